/*
 * Shows callers' pixel buffers as layers on the screen. Handles are resolved in two steps: a
 * service handle leads to a table, and a surface handle leads to a PlaneSlot in that table, so a
 * surface is only found through its own service. Every entry point takes the graphics lock before
 * it touches the tables. MDP_DrawSurface copies the buffer into a new plane, so the caller's
 * memory is needed only during the call.
 */
#include "platform/graphics/display_processor.h"

#include <algorithm>
#include <cstring>

#include "platform/core/immortal.h"
#include "platform/graphics/internal/objects.h"
#include "platform/graphics/internal/screen.h"

using platform::LockGraphics;
using platform::Pixmap;
using platform::PlaneSlot;

namespace {

using Service = platform::HandleTable<HMDPSURFACE, PlaneSlot>;

platform::HandleTable<HMDP, Service>& Services() {
    return platform::Immortal<platform::HandleTable<HMDP, Service>>();
}

int DepthOf(const MdpSurfaceDesc& description) {
    // Every format value other than MDP_FORMAT_XRGB8888 counts as 16 bits.
    return description.format == MDP_FORMAT_XRGB8888 ? 32 : 16;
}

bool IsValid(const MdpSurfaceDesc& description) {
    // The product is computed in 64 bits so that large sizes cannot wrap round and pass. A layer
    // of 100 by 50 in XRGB8888 needs at least 100 * 50 * 4 = 20000 bytes.
    return description.size == sizeof description && description.bits != nullptr && description.width > 0 &&
           description.height > 0 &&
           description.byteSize >= LONGLONG{description.width} * description.height * (DepthOf(description) / 8);
}

platform::Plane PlaneOf(const MdpSurfaceDesc& description) {
    const auto pixels = std::make_shared<Pixmap>(SIZE{description.width, description.height}, DepthOf(description));
    // The length comes from the new pixmap, not from byteSize, so IsValid must have accepted the
    // description first.
    std::memcpy(pixels->Bytes().data(), description.bits, pixels->Bytes().size());
    return {.pixels = pixels,
            .from = pixels->Bounds(),
            .to = pixels->Bounds(),
            .blend = {.key = pixels->Decode(description.colorKey),
                      .weight = static_cast<DWORD>(std::clamp(description.alpha, 0, MDP_ALPHA_OPAQUE))}};
}

}  // namespace

HRESULT MDP_Init(HMDP& service) {
    const auto lock = LockGraphics();
    service = Services().Add(std::make_shared<Service>());
    return S_OK;
}

HRESULT MDP_Deinit(HMDP service) {
    const auto lock = LockGraphics();
    return Services().Remove(service) ? S_OK : E_INVALIDARG;
}

HRESULT MDP_CreateSurface(HMDP service, HMDPSURFACE& surface, const MdpSurfaceDesc& description) {
    const auto lock = LockGraphics();
    const auto surfaces = Services().Find(service);
    // The description is checked but not stored; each draw brings its own, which may differ in
    // size or format.
    if (!surfaces || !IsValid(description)) {
        return E_INVALIDARG;
    }
    surface = surfaces->Add(std::make_shared<PlaneSlot>(PlaneSlot::Level::Layer));
    return S_OK;
}

HRESULT MDP_DrawSurface(HMDP service, HMDPSURFACE surface, const MdpSurfaceDesc& description) {
    const auto lock = LockGraphics();
    const auto surfaces = Services().Find(service);
    // A bad service handle gives a null slot too, so one test below covers both handles.
    const auto slot = surfaces ? surfaces->Find(surface) : nullptr;
    if (!slot || !IsValid(description)) {
        return E_INVALIDARG;
    }
    slot->Show(PlaneOf(description));
    return S_OK;
}

HRESULT MDP_DestroySurface(HMDP service, HMDPSURFACE surface) {
    const auto lock = LockGraphics();
    const auto surfaces = Services().Find(service);
    return surfaces && surfaces->Remove(surface) ? S_OK : E_INVALIDARG;
}
