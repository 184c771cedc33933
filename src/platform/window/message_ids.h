// The system's messages and what they carry.
#pragma once

#include "platform/core/geometry.h"

inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;  ///< lParam: CREATESTRUCT*. The result -1 refuses the window.
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;  ///< wParam: WA_ACTIVE or WA_INACTIVE
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SETTINGCHANGE = 0x001A;
inline constexpr UINT WM_CANCELMODE = 0x001F;
inline constexpr UINT WM_COPYDATA = 0x004A;  ///< lParam: COPYDATASTRUCT*. It can only be sent.
inline constexpr UINT WM_HELP = 0x0053;
inline constexpr UINT WM_NCACTIVATE = 0x0086;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_TIMER = 0x0113;  ///< wParam: the timer's id
inline constexpr UINT WM_INITMENUPOPUP = 0x0117;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_MOUSEFIRST = WM_MOUSEMOVE;
inline constexpr UINT WM_MOUSELAST = 0x020D;
inline constexpr UINT WM_ENTERMENULOOP = 0x0211;
inline constexpr UINT WM_EXITMENULOOP = 0x0212;
inline constexpr UINT WM_DEVICECHANGE = 0x0219;  ///< wParam: a DBT_ event; lParam: DEV_BROADCAST_PORT*
inline constexpr UINT WM_HOTKEY = 0x0312;
inline constexpr UINT WM_HIBERNATE = 0x03FF;
inline constexpr UINT WM_USER = 0x0400;
inline constexpr UINT WM_APP = 0x8000;
inline constexpr UINT WM_FILECHANGEINFO = WM_APP + 0x101;  ///< lParam: for SHChangeNotifyRecord

inline constexpr WPARAM WA_INACTIVE = 0;
inline constexpr WPARAM WA_ACTIVE = 1;

/// The wParam of a mouse message while the finger is down.
inline constexpr WPARAM MK_LBUTTON = 1;

/// The wParam of WM_SETTINGCHANGE after the screen was turned.
inline constexpr WPARAM SETTINGCHANGE_RESET = 0x3002;

inline constexpr WPARAM DBT_DEVICEARRIVAL = 0x8000;
inline constexpr WPARAM DBT_DEVICEREMOVECOMPLETE = 0x8004;
inline constexpr DWORD DBT_DEVTYP_PORT = 3;

struct DEV_BROADCAST_PORT {
    DWORD dbcp_devicetype = DBT_DEVTYP_PORT;
    WCHAR dbcp_name[16] = {};  ///< Such as "DSK1:".
};

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
};

/// The receiver may read the bytes until it returns. Without bytes, lpData is null.
struct COPYDATASTRUCT {
    DWORD dwData = 0;
    DWORD cbData = 0;
    const void* lpData = nullptr;
};

constexpr WPARAM MAKEWPARAM(int low, int high) {
    return MAKELONG(low, high);
}

constexpr LPARAM MAKELPARAM(int low, int high) {
    return static_cast<LPARAM>(MAKELONG(low, high));
}

/// The place of a mouse message in its window. It is negative left of or above a window that has the capture.
constexpr POINT PointFromLParam(LPARAM lParam) {
    return {static_cast<std::int16_t>(LOWORD(lParam)), static_cast<std::int16_t>(HIWORD(lParam))};
}

/// The record that a message's lParam points to.
template <typename Record>
const Record* RecordFromLParam(LPARAM lParam) {
    return reinterpret_cast<const Record*>(lParam);
}

template <typename Record>
LPARAM LParamFromRecord(const Record& record) {
    return reinterpret_cast<LPARAM>(&record);
}
