/*
 * Manages device contexts and the bitmaps, pens and fonts selected into them. A context holds each
 * selected object as a handle with a shared pointer, so an object deleted while selected keeps its
 * data until it is replaced. New contexts start as copies of one stock state, whose objects they
 * share. The tables are used under the graphics lock, which some functions take again while they
 * hold it, so it must allow that.
 */
#include "platform/graphics/device_context.h"

#include "platform/core/immortal.h"
#include "platform/graphics/internal/objects.h"
#include "platform/graphics/internal/screen.h"

using platform::DeviceContext;
using platform::DrawingState;
using platform::LockGraphics;
using platform::Objects;
using platform::Pixmap;

namespace {

template <typename ObjectHandle, typename Object>
platform::Selected<ObjectHandle, Object> AddStockObject(platform::HandleTable<ObjectHandle, Object>& table,
                                                        Object object) {
    auto shared = std::make_shared<Object>(std::move(object));
    return {table.Add(shared), shared};
}

/// What a new context starts with.
struct Stock : DrawingState {
    Stock() {
        // One pixel, so that a context has a bitmap before the caller selects one.
        bitmap = AddStockObject(Objects().bitmaps, Pixmap({1, 1}, platform::kScreenDepth));
        pen = AddStockObject(Objects().pens, platform::Pen{});
        font = AddStockObject(Objects().fonts, platform::Font{});
    }
};

// Building the stock state adds its objects to the shared tables, so callers must hold the
// graphics lock.
const DrawingState& StockState() {
    return platform::Immortal<Stock>();
}

// The member pointers pick the table and the stock object that go with the handle's type.
template <typename ObjectHandle, typename Object>
bool Delete(ObjectHandle handle, platform::HandleTable<ObjectHandle, Object> platform::GraphicsObjects::*table,
            platform::Selected<ObjectHandle, Object> DrawingState::*stock) {
    const auto lock = LockGraphics();
    // Deleting a stock object reports success but leaves it in place, because other contexts start
    // with it.
    return handle == (StockState().*stock).handle || (Objects().*table).Remove(handle);
}

template <typename ObjectHandle, typename Object>
ObjectHandle Select(HDC dc, ObjectHandle handle,
                    platform::HandleTable<ObjectHandle, Object> platform::GraphicsObjects::*table,
                    platform::Selected<ObjectHandle, Object> DrawingState::*selection) {
    const auto lock = LockGraphics();
    const auto context = Objects().contexts.Find(dc);
    auto object = (Objects().*table).Find(handle);
    // Both are looked up before anything changes, so a failure leaves the selection as it was.
    if (!context || !object) {
        return nullptr;
    }
    // Returns the earlier handle, which the caller can select again later to restore it.
    return std::exchange((*context).*selection, {handle, std::move(object)}).handle;
}

// Returns the earlier value, or `failure` when there is no such context.
template <typename Value>
Value ExchangeSetting(HDC dc, Value DrawingState::*setting, Value value, Value failure) {
    const auto lock = LockGraphics();
    const auto context = Objects().contexts.Find(dc);
    return context ? std::exchange((*context).*setting, value) : failure;
}

}  // namespace

HDC platform::CreateDCOn(std::shared_ptr<Pixmap> pixels, const RECT& viewport) {
    const auto lock = LockGraphics();
    DeviceContext context{StockState(), viewport};
    // Braces are evaluated left to right, so the table gets the pointer before it is moved from.
    // The new handle belongs to the context, and DeleteDC removes it.
    context.bitmap = {Objects().bitmaps.Add(pixels), std::move(pixels)};
    return Objects().contexts.Add(std::make_shared<DeviceContext>(std::move(context)));
}

bool DeleteObject(HBITMAP bitmap) {
    return Delete(bitmap, &platform::GraphicsObjects::bitmaps, &DrawingState::bitmap);
}

bool DeleteObject(HPEN pen) {
    return Delete(pen, &platform::GraphicsObjects::pens, &DrawingState::pen);
}

bool DeleteObject(HFONT font) {
    return Delete(font, &platform::GraphicsObjects::fonts, &DrawingState::font);
}

HDC CreateCompatibleDC(HDC like) {
    const auto lock = LockGraphics();
    // The other context is only checked for existence; nothing is copied from it, and null is
    // accepted.
    if (like && !Objects().contexts.Find(like)) {
        return nullptr;
    }
    return Objects().contexts.Add(std::make_shared<DeviceContext>(DeviceContext{StockState()}));
}

bool DeleteDC(HDC dc) {
    const auto lock = LockGraphics();
    // A viewport marks a context from CreateDCOn, which owns its bitmap's handle. In other
    // contexts the bitmap is the caller's or the stock one and must stay.
    if (const auto context = Objects().contexts.Find(dc); context && context->viewport) {
        Objects().bitmaps.Remove(context->bitmap.handle);
    }
    return Objects().contexts.Remove(dc);
}

HBITMAP SelectObject(HDC dc, HBITMAP bitmap) {
    const auto lock = LockGraphics();
    // Such a context keeps its bitmap, because DeleteDC removes whichever one is selected and
    // would otherwise delete the caller's.
    if (const auto context = Objects().contexts.Find(dc); context && context->viewport) {
        return nullptr;
    }
    return Select(dc, bitmap, &platform::GraphicsObjects::bitmaps, &DrawingState::bitmap);
}

HPEN SelectObject(HDC dc, HPEN pen) {
    return Select(dc, pen, &platform::GraphicsObjects::pens, &DrawingState::pen);
}

HFONT SelectObject(HDC dc, HFONT font) {
    return Select(dc, font, &platform::GraphicsObjects::fonts, &DrawingState::font);
}

HBITMAP GetCurrentBitmap(HDC dc) {
    const auto lock = LockGraphics();
    const auto context = Objects().contexts.Find(dc);
    return context ? context->bitmap.handle : nullptr;
}

HFONT GetCurrentFont(HDC dc) {
    const auto lock = LockGraphics();
    const auto context = Objects().contexts.Find(dc);
    return context ? context->font.handle : nullptr;
}

int GetDeviceCaps(HDC dc, DeviceCapability capability) {
    const auto lock = LockGraphics();
    // The answers describe the screen for every context, even one that draws into a bitmap of
    // another size or depth.
    if (!Objects().contexts.Find(dc)) {
        return 0;
    }
    switch (capability) {
        case HORZRES:
            return platform::kScreenSize.cx;
        case VERTRES:
            return platform::kScreenSize.cy;
        case BITSPIXEL:
            return platform::kScreenDepth;
    }
    return 0;
}

BackgroundMode SetBkMode(HDC dc, BackgroundMode mode) {
    return ExchangeSetting(dc, &DrawingState::backgroundMode, mode, BackgroundMode{});
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    // CLR_INVALID cannot be mistaken for an earlier colour of the form 0x00BBGGRR, whose top byte
    // is zero.
    return ExchangeSetting(dc, &DrawingState::backgroundColor, color, CLR_INVALID);
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    return ExchangeSetting(dc, &DrawingState::textColor, color, CLR_INVALID);
}

bool SaveDC(HDC dc) {
    const auto lock = LockGraphics();
    const auto context = Objects().contexts.Find(dc);
    if (context) {
        // Saves nest, and RestoreDC takes back the latest first. The copy shares ownership of the
        // selected objects, so they outlive a deletion until then.
        context->saved.push_back(*context);
    }
    return context != nullptr;
}

bool RestoreDC(HDC dc) {
    const auto lock = LockGraphics();
    const auto context = Objects().contexts.Find(dc);
    // More restores than saves fail without changing the context.
    if (!context || context->saved.empty()) {
        return false;
    }
    // Assigns only the drawing state. The viewport stays, and so does the stack of saved states,
    // which is being read here.
    static_cast<DrawingState&>(*context) = std::move(context->saved.back());
    context->saved.pop_back();
    return true;
}
