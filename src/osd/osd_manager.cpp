/*
 * Builds the on-screen controls from a descriptor set, and passes drawing, mouse input, rotation
 * and commands on to them. Their order in the list matters: drawing runs from first to last, so
 * that later controls lie on top, and the mouse is offered from last to first. Nothing is drawn
 * until SetupControls has succeeded. Screen size and rotation are read from the first control,
 * which stands for all because the setters give each control the same values. A control that
 * captures the mouse is offered events before the others, and calls by id answer 0 or false when
 * no control has it.
 */
#include "osd/osd_manager.h"

#include <algorithm>
#include <map>

#include "foundation/error.h"
#include "foundation/log.h"
#include "foundation/registry_helpers.h"
#include "imaging/display/paint_coalescer.h"
#include "osd/controls/bar.h"
#include "osd/controls/icon.h"
#include "osd/controls/text.h"
#include "osd/controls/text_buffer.h"
#include "osd/resource_manager.h"
#include "platform/graphics/drawing.h"
#include "platform/window/system_info.h"

namespace {

// Chooses one of two registry values by the user's interface language and falls back on ClearType.
// Whole language ids are compared, not primary languages, so another regional variant of Chinese
// counts as western. Only the low byte of the value is kept.
BYTE ReadFontQuality() {
    constexpr LANGID kTraditionalChinese = 1028;
    constexpr LANGID kJapanese = 1041;
    constexpr LANGID kSimplifiedChinese = 2052;

    const LANGID language = GetUserDefaultUILanguage();
    const bool eastern = language == kTraditionalChinese || language == kJapanese || language == kSimplifiedChinese;
    const DWORD quality = ReadRegDwordOr(eastern ? u"SOFTWARE\\Ombrix\\SharedResource\\Common\\QualityForEastern"
                                                 : u"SOFTWARE\\Ombrix\\SharedResource\\Common\\QualityForWestern",
                                         CLEARTYPE_QUALITY);
    AppLog(eastern ? u": Get font type from SharedResource eastern: %d"
                   : u": Get font type from SharedResource western: %d",
           quality);
    return static_cast<BYTE>(quality);
}

// Reserves one buffer that is large enough for each text of the set. Width and height are
// maximised separately: texts of 200 x 20 and 50 x 60 need 200 x 60. Gives false only when a
// reservation is wanted and fails; a set without texts needs none.
bool PrepareTextBuffer(const OsdDescriptorSet& set) {
    SIZE largest;
    for (const OsdControlDesc& desc : set.controls) {
        if (desc.type == OsdControlType::Text) {
            largest = {std::max(largest.cx, desc.size.cx), std::max(largest.cy, desc.size.cy)};
        }
    }
    const bool wanted = ReadRegDwordOr(u"SOFTWARE\\Ombrix\\Camera\\General\\TuneFontQualityInARGBSurface", 0) == 1;
    return !wanted || largest == SIZE{} || ReserveSharedTextBuffer(largest);
}

// Gives the constructors of the control classes one common signature, so that ClassOf can return
// them as plain function pointers.
template <typename Control>
std::unique_ptr<COsdControl> MakeControl(COsdMgr& manager) {
    return std::make_unique<Control>(manager);
}

struct ControlClass {
    std::unique_ptr<COsdControl> (*make)(COsdMgr&);
    std::u16string_view createFailure;
};

ControlClass ClassOf(OsdControlType type) {
    switch (type) {
        case OsdControlType::Icon:
            return {MakeControl<COsdIcon>, u": create icon failed: %d"};
        case OsdControlType::Text:
            return {MakeControl<COsdText>, u": create text failed: %d"};
        // Any type other than icon and text is made as a bar, so a new type needs its own case
        // here.
        default:
            return {MakeControl<COsdBar>, u": create bar failed: %d"};
    }
}

}  // namespace

COsdMgr::COsdMgr() = default;

COsdMgr::~COsdMgr() {
    DestroyControls();
}

bool COsdMgr::SetupControls(HWND owner, HMODULE module, const OsdDescriptorSet& set, CRcMgr* resources) {
    m_hOwner = owner;
    if (!module || resources == nullptr) {
        return false;
    }
    m_pResources = resources;
    m_hModule = module;
    m_byFontQuality = ReadFontQuality();

    bool created = false;
    // Creation may throw as well as return false. The text buffer is reserved only after all
    // controls exist, and if that fails the controls are destroyed again.
    if (CatchError([&] { created = CreateControls(set); }) || (created && !PrepareTextBuffer(set))) {
        DestroyControls();
        return false;
    }
    m_bReady = created;
    return m_bReady;
}

bool COsdMgr::CreateControls(const OsdDescriptorSet& set) {
    // m_pCaptured points into the list without owning anything, so it is reset before the controls
    // go.
    m_pCaptured = nullptr;
    m_controls.clear();
    std::map<OsdControlType, std::size_t> nextIndex;
    for (const OsdControlDesc& desc : set.controls) {
        const ControlClass controlClass = ClassOf(desc.type);
        std::unique_ptr<COsdControl> control = controlClass.make(*this);
        // Counts each type separately, because the set keeps the details of each type in a list of
        // its own. Descriptors in the order icon, text, icon get the indexes 0, 0, 1, and the
        // second icon reads set.icons[1].
        const std::size_t index = nextIndex[desc.type]++;
        if (!control->Create(desc, set, index)) {
            AppLog(controlClass.createFailure, desc.id);
            return false;
        }
        if (auto* icon = dynamic_cast<COsdIcon*>(control.get()); icon != nullptr && set.icons[index].mirrorId != 0) {
            // Find sees only the controls that are already in the list, so a mirror has to come
            // before its icon in the descriptor set.
            icon->SetMirror(Find(set.icons[index].mirrorId));
        }
        m_controls.push_back(std::move(control));
    }
    return true;
}

// Also releases the shared text buffer that SetupControls may have reserved, and leaves the
// manager not ready, so that Draw refuses until the next setup.
void COsdMgr::DestroyControls() {
    m_bReady = false;
    m_pCaptured = nullptr;
    m_controls.clear();
    FreeSharedTextBuffer();
}

bool COsdMgr::ReloadResource(UINT pictureId, OsdImageKind kind, HMODULE module) {
    if (m_pResources == nullptr || m_controls.empty() || !module) {
        return false;
    }
    // Only strips are handed to the icons; other kinds report success without loading anything.
    if (kind != OsdImageKind::Strip) {
        return true;
    }
    const CDibImage* picture = m_pResources->GetGifResource(pictureId, module);
    if (picture == nullptr) {
        AppLog(u": Load resource failed ResID : %d", pictureId);
        return false;
    }
    for (const auto& control : m_controls) {
        if (auto* icon = dynamic_cast<COsdIcon*>(control.get())) {
            // The picture is offered to every icon together with its id, because several icons may
            // use the same one.
            icon->OfferPicture(pictureId, *picture);
        }
    }
    return true;
}

void COsdMgr::SetScreenSize(SIZE size) {
    for (const auto& control : m_controls) {
        control->SetScreenSize(size);
    }
}

void COsdMgr::SetScreenRotation(Rotation rotation) {
    // None is tested apart from the quarter turns; any other value is ignored and the controls
    // keep their rotation.
    if (rotation != Rotation::None && !IsQuarterTurn(rotation)) {
        return;
    }
    for (const auto& control : m_controls) {
        control->SetScreenRotation(rotation);
    }
}

void COsdMgr::SetOrientation(Rotation rotation, OsdCoordinates coordinates, bool redraw) {
    // Has to be read before the loop, which changes the control that GetRotation asks.
    const Rotation before = GetRotation();
    for (const auto& control : m_controls) {
        control->SetOrientation(rotation, coordinates);
    }
    // Only a new rotation repaints, and at once. A change of the coordinates alone leaves the
    // repainting to the caller.
    if (redraw && m_hOwner && GetRotation() != before) {
        COmbrixPaint::InvalidateRect(m_hOwner, std::nullopt, false);
        COmbrixPaint::UpdateWindow(m_hOwner);
    }
}

Rotation COsdMgr::GetRotation() const {
    return m_controls.empty() ? Rotation::None : m_controls.front()->GetRotation();
}

OsdCoordinates COsdMgr::GetCoordinates() const {
    return m_controls.empty() ? OsdCoordinates::Portrait : m_controls.front()->GetCoordinates();
}

/// Checks the context, and turns its update rectangle into the frame of the controls.
bool COsdMgr::BeginDraw(OsdDrawContext& context) const {
    if (!m_bReady || m_controls.empty() || !m_hOwner || context.updateRect.IsEmpty() || !context.dc ||
        !context.workBitmap || (context.orientation != Rotation::None && !IsQuarterTurn(context.orientation))) {
        return false;
    }
    const COsdControl& first = *m_controls.front();
    // Overwrites the rectangle in the caller's context. A context that is used for another draw
    // needs its update rectangle set anew, or it would be turned twice.
    context.updateRect =
        CamGFunc::RotateRectByOrientation(first.GetScreenSize(), context.updateRect, first.GetScreenRotation());
    return true;
}

bool COsdMgr::Draw(OsdDrawContext& context) {
    if (!BeginDraw(context)) {
        return false;
    }
    bool allDrawn = true;
    for (const auto& control : m_controls) {
        // Draw stands before the && so that a control which fails does not keep the later ones
        // from being drawn.
        allDrawn = control->Draw(context) && allDrawn;
    }
    return allDrawn;
}

// Draws a single control, picked by its place in the descriptor set and not by its id. The control
// is shown just for this call and is hidden afterwards, whatever it was before. An empty text
// leaves the label's present one, and a new text stays set after the call.
bool COsdMgr::DrawControlWithText(OsdDrawContext& context, std::size_t index, const std::u16string& text) {
    if (index >= m_controls.size() || !BeginDraw(context)) {
        return false;
    }
    COsdControl& control = *m_controls[index];
    if (auto* label = dynamic_cast<COsdText*>(&control); label != nullptr && !text.empty()) {
        label->SetText(text);
    }
    control.SetHidden(false);
    const bool drawn = control.Draw(context);
    control.SetHidden(true);
    return drawn;
}

void COsdMgr::FillBackground(HDC dc, const RECT& area) {
    if (dc && !m_controls.empty()) {
        FillRect(dc, area, m_controls.front()->GetTransparentColor());
    }
}

bool COsdMgr::OnMouseDown(POINT point) {
    return RouteMouse(MouseEvent::Down, point);
}

bool COsdMgr::OnMouseMove(POINT point) {
    return RouteMouse(MouseEvent::Move, point);
}

bool COsdMgr::OnMouseUp(POINT point) {
    return RouteMouse(MouseEvent::Up, point);
}

bool COsdMgr::RouteMouse(MouseEvent event, POINT point) {
    if (m_controls.empty()) {
        return false;
    }
    const COsdControl& first = *m_controls.front();
    // Turns the point from the window's frame into that of the controls, as BeginDraw does with
    // the update rectangle.
    point = CamGFunc::RotatePointByOrientation(first.GetScreenSize(), point, first.GetScreenRotation());
    const bool moves = event == MouseEvent::Move;
    const auto offer = [&](COsdControl& control) {
        return moves                       ? control.OnMouseMove(point)
               : event == MouseEvent::Down ? control.OnMouseDown(point)
                                           : control.OnMouseUp(point);
    };

    // A captured control that has been hidden or has let go no longer gets precedence, and the
    // event is offered around as usual.
    if (COsdControl* captured = m_pCaptured; captured != nullptr && !captured->IsHidden() && captured->IsCaptured()) {
        offer(*captured);
        m_pCaptured = captured->IsCaptured() || (moves && captured->IsPressed()) ? captured : nullptr;
        // The event counts as handled even if the control did not want it, so nothing beneath a
        // captured control reacts.
        return true;
    }
    m_pCaptured = nullptr;
    // Runs backwards so that the topmost control is asked first. The index is tested before it is
    // decremented, which ends the loop at 0 without an unsigned wrap.
    for (std::size_t index = m_controls.size(); index-- > 0;) {
        COsdControl& control = *m_controls[index];
        // Moves are offered to every visible control, but presses and releases only to those that
        // take input. The first that accepts ends the search.
        if (!control.IsHidden() && (moves || control.IsInputTarget()) && offer(control)) {
            m_pCaptured = control.IsCaptured() ? &control : nullptr;
            return true;
        }
    }
    return false;
}

// Gives the first control with the id, or null. The list keeps ownership, so the pointer must not
// outlive the next setup or DestroyControls.
COsdControl* COsdMgr::Find(UINT id) const {
    const auto found = std::ranges::find(m_controls, id, &COsdControl::GetId);
    return found != m_controls.end() ? found->get() : nullptr;
}

// An unknown id gives 0, which a caller cannot tell from a control that answers 0.
int COsdMgr::Command(UINT id, OsdCommand op, LPARAM a, LPARAM b) {
    COsdControl* control = Find(id);
    return control != nullptr ? control->Command(op, a, b) : 0;
}

bool COsdMgr::SetControlStyle(UINT id, DWORD style) {
    COsdControl* control = Find(id);
    if (control != nullptr) {
        control->SetStyle(style);
    }
    return control != nullptr;
}

DWORD COsdMgr::GetControlStyle(UINT id) const {
    const COsdControl* control = Find(id);
    return control != nullptr ? control->GetStyle() : 0;
}

void COsdMgr::Show(std::initializer_list<UINT> ids, bool visible) {
    for (const UINT id : ids) {
        Show(id, visible);
    }
}

// Needs consecutive ids: a first id of 100 and a count of 3 reach 100, 101 and 102. A count of 0
// or less does nothing.
void COsdMgr::ShowRange(UINT first, int count, bool visible) {
    for (int offset = 0; offset < count; ++offset) {
        Show(first + offset, visible);
    }
}

// Both commands go to the icon, which recolours the label: the first names the label and its
// normal colour, the second the colours while the icon is pressed.
void COsdMgr::LinkLabel(UINT iconId, UINT labelId, COLORREF labelColor) {
    Command(iconId, OSDCMD_LINK_LABEL, labelId, labelColor);
    Command(iconId, OSDCMD_SET_LINK_COLORS, kPressedLabelColor, kPressedLabelKeyColor);
}

// Only a pointer is sent, without a length, so the text ends at its first null character.
void COsdMgr::SetText(UINT id, const std::u16string& text) {
    Command(id, OSDCMD_SET_TEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Changes the caller's string, which gets blanks where a path may break.
bool COsdMgr::WrapText(UINT id, std::u16string& text, int width) {
    return Command(id, OSDCMD_WRAP_TEXT, width, reinterpret_cast<LPARAM>(&text)) != 0;
}
