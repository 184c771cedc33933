/*
 * Collects the controls of a screen in the order in which they are stacked. Each control is a
 * common record in one list plus an entry in the list of its type, and the record's index joins
 * the two. The refining calls change whatever was added last, so they must directly follow the
 * control they are meant for.
 */
#include "osd/descriptors/set_builder.h"

#include "osd/picture_ids.h"

// The index must be the size of the type's list before the new entry is pushed, so callers run
// this first. The size stays as in landscape; only the position is turned: {672, 200, 128, 80}
// gives 480 - 200 - 80 = 200 and 672 in portrait.
void SetBuilder::Add(OsdControlType type, UINT id, DWORD style, Place place, std::size_t index) {
    m_set.controls.push_back({.type = type,
                              .id = id,
                              .style = style,
                              .transparentColor = m_transparentColor,
                              .size = {place.width, place.height},
                              .position = {.portrait = place.Portrait(), .landscape = {place.x, place.y}},
                              .index = index});
}

SetBuilder& SetBuilder::Icon(UINT id, DWORD style, Place place, UINT pictureId, int stateCount) {
    Add(OsdControlType::Icon, id, style, place, m_set.icons.size());
    m_set.icons.push_back({.pictureId = pictureId, .stateCount = stateCount});
    return *this;
}

SetBuilder& SetBuilder::Text(UINT id, DWORD style, Place place, Font font, std::u16string_view initialText) {
    Add(OsdControlType::Text, id, style, place, m_set.texts.size());
    m_set.texts.push_back({.fontHeight = font.height,
                           .weight = font.weight,
                           .faceName = u"Roboto",
                           .initialText = std::u16string(initialText)});
    return *this;
}

SetBuilder& SetBuilder::Bar(UINT id, DWORD style, Place place) {
    Add(OsdControlType::Bar, id, style, place, m_set.bars.size());
    m_set.bars.push_back({.value = place.width});
    return *this;
}

void SetBuilder::Button(UINT id, UINT labelId, Place place) {
    constexpr int kStates = 4;

    Icon(id, OSDS_ICON_PRESS_LOOK, place, IDP_BUTTON, kStates);
    // Added after the icon, so it lies on top, and a refining call made now would reach the label.
    Text(labelId, OSDS_TEXT_CENTER, place, kButtonFont);
}

SetBuilder& SetBuilder::LayerCopy(UINT id, UINT originalId) {
    // The original must already be in the set, since the result is used unchecked. It is copied by
    // value because the list grows below.
    OsdControlDesc copy = *m_set.Find(originalId);
    copy.id = id;
    copy.secondLayer = true;
    if (copy.type == OsdControlType::Icon) {
        copy.style = 0;
        // The exchange returns the original's index for reading and stores the new entry's in the
        // copy. With index 3 and ten icons, entry 3 is duplicated as entry 10.
        m_set.icons.push_back(m_set.icons[std::exchange(copy.index, m_set.icons.size())]);
    } else {
        m_set.texts.push_back(m_set.texts[std::exchange(copy.index, m_set.texts.size())]);
    }
    m_set.controls.push_back(copy);
    return *this;
}

SetBuilder& SetBuilder::Style(DWORD style) {
    m_set.controls.back().style = style;
    return *this;
}

SetBuilder& SetBuilder::Visible() {
    m_set.controls.back().visible = true;
    return *this;
}

SetBuilder& SetBuilder::SecondLayer() {
    m_set.controls.back().secondLayer = true;
    return *this;
}

SetBuilder& SetBuilder::TransparentColor(COLORREF color) {
    m_set.controls.back().transparentColor = color;
    return *this;
}

SetBuilder& SetBuilder::LandscapeAt(POINT position) {
    m_set.controls.back().position.landscape = position;
    return *this;
}

SetBuilder& SetBuilder::LoadedAtCreation() {
    // Changes the last icon, even if a text or a bar was added after it.
    m_set.icons.back().loaded = true;
    return *this;
}

SetBuilder& SetBuilder::MirroredBy(UINT id) {
    m_set.icons.back().mirrorId = id;
    return *this;
}

SetBuilder& SetBuilder::InOsdColor() {
    if (m_set.controls.back().type == OsdControlType::Icon) {
        m_set.icons.back().replacementColor = kWhite;
    } else {
        m_set.texts.back().colorToReplace = kBlack;
    }
    return *this;
}
