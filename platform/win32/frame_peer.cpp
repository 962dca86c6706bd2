// SPDX-License-Identifier: MIT
#include "platform/win32/frame_peer.h"

#include "platform/accelerators.h"
#include "platform/resource.h"
#include "platform/win32/icon.h"

#include <windowsx.h>

#include <algorithm>

namespace vx {

namespace {

constexpr wchar_t FrameClass[] = L"VernaluxFrame";
// The posted paint: the paint cycle's PaintPending when the queue comes to it.
constexpr UINT PaintMessage = WM_APP;
// A caption, a close control and a minimize box; neither a sizing border nor a maximize box.
constexpr DWORD FrameStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

void RegisterFrameClass(WNDPROC procedure) {
  static bool registered = false;
  if (registered) return;
  registered = true;
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  c.style = CS_DBLCLKS; // a double click is a message of its own
  c.lpfnWndProc = procedure;
  c.hInstance = GetModuleHandleW(nullptr);
  // The program's icon (vernalux.rc) for the taskbar and the task switcher.
  c.hIcon = LoadIconW(c.hInstance, MAKEINTRESOURCEW(1));
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.lpszClassName = FrameClass;
  RegisterClassExW(&c);
}

// The menu bar of the menu resource: its plain commands, then its drop-downs. Each command
// shows its key from the accelerator table beside it, as Windows menus do.
HMENU BuildMenu(int menuResId, int acceleratorTable) {
  const TMenuResource* menu = FindMenuResource(menuResId);
  if (!menu) return nullptr;
  auto add = [acceleratorTable](HMENU into, const TMenuItem& item, bool withKey) {
    std::wstring text = WideOf(item.Text ? item.Text : "");
    const TAccelerator* key = withKey ? FindAcceleratorOf(acceleratorTable, item.Command) : nullptr;
    if (key) text += L"\t" + WideOf(KeyName(*key));
    AppendMenuW(into, MF_STRING, item.Command, text.c_str());
  };
  HMENU bar = CreateMenu();
  for (const TMenuItem& item : menu->Items) {
    if (item.Popup.empty()) {
      add(bar, item, false);
      continue;
    }
    HMENU popup = CreatePopupMenu();
    for (const TMenuItem& sub : item.Popup) {
      if (sub.Text)
        add(popup, sub, true);
      else
        AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    }
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), WideOf(item.Text).c_str());
  }
  return bar;
}

// The modifier keys and buttons of a mouse message as the event tables name them.
uint MouseKeys(WPARAM wParam) {
  return uint(wParam) & (MK_LBUTTON | MK_RBUTTON | MK_SHIFT | MK_CONTROL);
}

} // namespace

std::unique_ptr<TWindowPeer> MakeFramePeer(TWindow& frame, TPaintCycle& cycle) {
  return std::make_unique<TWin32FramePeer>(frame, cycle);
}

TWin32FramePeer* FramePeerOfNative(::HWND window) {
  wchar_t name[32] = {};
  if (!window || !GetClassNameW(window, name, 32) || std::wstring(name) != FrameClass)
    return nullptr;
  return reinterpret_cast<TWin32FramePeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

TWin32FramePeer::TWin32FramePeer(TWindow& owner, TPaintCycle& cycle) : Frame(owner), Cycle(cycle) {
  RegisterFrameClass(&Procedure);
  Menu = BuildMenu(MenuOf(owner), AcceleratorTableOf(owner));
  const TRect asked = CreationRect(owner);
  const double ratio = SystemRatio();
  Window = CreateWindowExW(0, FrameClass, WideOf(WindowCaption(owner)).c_str(), FrameStyle,
                           ToDevice(asked.left, ratio), ToDevice(asked.top, ratio), 0, 0,
                           NativeOf(ParentOf(owner)), Menu, GetModuleHandleW(nullptr), nullptr);
  // Messages before this one (those of the window's creation) had the default handling.
  SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (const int icon = SmallIconOf(owner)) SetIcon(icon);
  OuterW = std::max(asked.Width(), 0);
  OuterH = std::max(asked.Height(), 0);
  // The surface grows with the client area (SetPos); it starts with at least one row, so that
  // there is a first paint.
  Cycle.Attach(*this, 1, std::max(ClientHeight(), 1), DeviceRatio());
  Fit(asked.left, asked.top, true);
}

TWin32FramePeer::~TWin32FramePeer() {
  Cycle.Detach();
  SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
  DestroyWindow(Window);
  if (SmallIcon) DestroyIcon(SmallIcon);
}

int TWin32FramePeer::ClientHeight() const {
  return std::max(OuterH - FrameExtraHeight, 0);
}

void TWin32FramePeer::Fit(int x, int y, bool move) {
  const double ratio = RatioOf(Window);
  const UINT dpi = GetDpiForWindow(Window);
  const int clientHeight = ToDevice(ClientHeight(), ratio);
  RECT frame{0, 0, 0, clientHeight};
  AdjustWindowRectExForDpi(&frame, FrameStyle, Menu != nullptr, 0, dpi);
  const int outerWidth = ToDevice(OuterW, ratio);
  int outerHeight = frame.bottom - frame.top;
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (move ? 0 : SWP_NOMOVE);
  SetWindowPos(Window, nullptr, ToDevice(x, ratio), ToDevice(y, ratio), outerWidth, outerHeight,
               flags);
  // A menu bar that wraps onto a second line takes its room from the client: the window is
  // made higher by as much.
  RECT client{};
  GetClientRect(Window, &client);
  if (client.bottom < clientHeight) {
    outerHeight += clientHeight - client.bottom;
    SetWindowPos(Window, nullptr, 0, 0, outerWidth, outerHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    GetClientRect(Window, &client);
  }
  Cycle.Resize(std::max(ToLogical(client.right, ratio), 1), ClientHeight());
}

TRect TWin32FramePeer::WindowRect() const {
  RECT r{};
  GetWindowRect(Window, &r);
  if (IsIconic(Window)) {
    // A minimized window stands where it is restored to; the placement counts from the work
    // area of its monitor.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(Window, &placement);
    r = placement.rcNormalPosition;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTOPRIMARY), &monitor))
      OffsetRect(&r, monitor.rcWork.left - monitor.rcMonitor.left,
                 monitor.rcWork.top - monitor.rcMonitor.top);
  }
  const double ratio = RatioOf(Window);
  const int x = ToLogical(r.left, ratio), y = ToLogical(r.top, ratio);
  return TRect(x, y, x + OuterW, y + OuterH);
}

TRect TWin32FramePeer::ClientRect() const {
  return TRect(0, 0, Cycle.SurfaceWidth(), ClientHeight());
}

void TWin32FramePeer::SetPos(int x, int y, int w, int h, uint flags) {
  const TRect now = WindowRect();
  if (!(flags & SWP_NOSIZE)) {
    OuterW = std::max(w, 0);
    OuterH = std::max(h, 0);
  }
  if (flags & SWP_NOMOVE) {
    x = now.left;
    y = now.top;
  }
  Fit(x, y, !(flags & SWP_NOMOVE));
}

void TWin32FramePeer::Show() {
  // The main window shows as the program was started (normal, or minimized from a shortcut).
  ShowWindow(Window, Shown ? SW_SHOW : SW_SHOWDEFAULT);
  Shown = true;
  PostPaint();
}

void TWin32FramePeer::PostPaint() {
  // Like a paint message: runs when the queue comes to it, unless UpdateWindow comes first.
  if (PaintPosted) return;
  PaintPosted = true;
  PostMessageW(Window, PaintMessage, 0, 0);
}

double TWin32FramePeer::DeviceRatio() const {
  // The window's own: the surface is drawn on its device pixels, the rule's text from the
  // glyph table at that ratio or the one below it.
  return RatioOf(Window);
}

void TWin32FramePeer::Blit(::HDC dc, const RECT& device) {
  const TSurface& surface = Cycle.GetSurface();
  if (surface.Width() <= 0 || surface.Height() <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  // The surface's rows as they lie in memory: top-down, Stride pixels apart.
  info.bmiHeader.biWidth = LONG(surface.Stride());
  info.bmiHeader.biHeight = -surface.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  const RECT d{device.left, device.top, std::min<LONG>(device.right, surface.Width()),
               std::min<LONG>(device.bottom, surface.Height())};
  if (d.right <= d.left || d.bottom <= d.top) return;
  // For a top-down picture the source's y is counted from its bottom row.
  SetDIBitsToDevice(dc, d.left, d.top, DWORD(d.right - d.left), DWORD(d.bottom - d.top), d.left,
                    surface.Height() - d.bottom, 0, UINT(surface.Height()), surface.Data(), &info,
                    DIB_RGB_COLORS);
  // What lies right of the surface, less than a logical pixel, repeats its last column.
  if (device.right > surface.Width())
    StretchDIBits(dc, surface.Width(), d.top, device.right - surface.Width(), d.bottom - d.top,
                  surface.Width() - 1, surface.Height() - d.bottom, 1, d.bottom - d.top,
                  surface.Data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

void TWin32FramePeer::Present(const TRegion& region) {
  ::HDC dc = GetDC(Window);
  const double ratio = RatioOf(Window);
  for (const TRect& r : region.GetRects()) {
    const RECT device{ToDevice(r.left, ratio), ToDevice(r.top, ratio), ToDevice(r.right, ratio),
                      ToDevice(r.bottom, ratio)};
    Blit(dc, device);
  }
  ReleaseDC(Window, dc);
}

void TWin32FramePeer::Paint() {
  PAINTSTRUCT paint;
  ::HDC dc = BeginPaint(Window, &paint);
  const RECT& d = paint.rcPaint;
  const double ratio = RatioOf(Window);
  // The window system asks to show these pixels: the paint cycle paints first if they touch
  // its update region.
  const TRect logical(ToLogical(d.left, ratio), ToLogical(d.top, ratio),
                      ToLogical(d.right, ratio) + 1, ToLogical(d.bottom, ratio) + 1);
  Cycle.Expose(TRegion(logical));
  Blit(dc, d);
  EndPaint(Window, &paint);
}

::COLORREF TWin32FramePeer::ColourAt(POINT point) const {
  const TSurface& surface = Cycle.GetSurface();
  if (surface.Width() <= 0 || surface.Height() <= 0) return GetSysColor(COLOR_3DFACE);
  const int x = std::clamp(int(point.x), 0, surface.Width() - 1);
  const int y = std::clamp(int(point.y), 0, surface.Height() - 1);
  const uint32 pixel = surface.Pixel(x, y);
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

void TWin32FramePeer::SetIcon(int iconResId) {
  HICON icon = NativeIcon(iconResId);
  if (!icon) return;
  SendMessageW(Window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  if (SmallIcon) DestroyIcon(SmallIcon);
  SmallIcon = icon;
}

void TWin32FramePeer::Mouse(UINT message, WPARAM wParam, LPARAM lParam) {
  const double ratio = RatioOf(Window);
  const TPoint point{ToLogical(GET_X_LPARAM(lParam), ratio),
                     ToLogical(GET_Y_LPARAM(lParam), ratio)};
  // A drag goes on wherever the pointer goes while the button is held.
  if (message == WM_LBUTTONDOWN) SetCapture(Window);
  if (message == WM_LBUTTONUP && GetCapture() == Window) ReleaseCapture();
  Dispatch(Frame, {message, 0, MouseKeys(wParam), point});
}

void TWin32FramePeer::ChangeRatio(const RECT& suggested) {
  // On a monitor of another DPI the window keeps its logical size; the surface is made again
  // at the new ratio by the next paint, which paints it whole.
  Fit(ToLogical(suggested.left, RatioOf(Window)), ToLogical(suggested.top, RatioOf(Window)), true);
  InvalidateRect(Window, nullptr, FALSE);
  Cycle.Invalidate(TRect(0, 0, Cycle.SurfaceWidth(), ClientHeight()), true);
}

LRESULT TWin32FramePeer::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_LBUTTONDBLCLK:
  case WM_RBUTTONDOWN:
  case WM_RBUTTONDBLCLK:
  case WM_MOUSEMOVE:
    Mouse(message, wParam, lParam);
    return 0;
  case WM_COMMAND:
    // A menu item (a control's command would name the control in lParam).
    if (lParam == 0) Dispatch(Frame, {WM_COMMAND, LOWORD(wParam), 0, {}});
    return 0;
  case PaintMessage:
    PaintPosted = false;
    Cycle.PaintPending();
    return 0;
  case WM_PAINT:
    Paint();
    return 0;
  case WM_ERASEBKGND:
    return 1; // every pixel comes from the surface
  case WM_CLOSE:
    // Not while a modal window runs over the frame (it disables the frame): the taskbar's close
    // comes here even then.
    if (IsWindowEnabled(Window)) CloseFrame(Frame);
    return 0;
  case WM_DPICHANGED:
    ChangeRatio(*reinterpret_cast<const RECT*>(lParam));
    return 0;
  case WM_DISPLAYCHANGE:
    // The screen has another size: the window follows it.
    Dispatch(Frame, {WM_DISPLAYCHANGE, 0, 0, {}});
    return 0;
  case WM_QUERYENDSESSION:
    return TRUE;
  case WM_ENDSESSION:
    // Windows ends the session (log off, shut down): the program may be ended at any moment
    // after this, so its settings are saved now.
    if (wParam) Dispatch(Frame, {WM_ENDSESSION, 0, 0, {}});
    return 0;
  }
  return DefWindowProcW(Window, message, wParam, lParam);
}

LRESULT CALLBACK TWin32FramePeer::Procedure(::HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  auto* peer = reinterpret_cast<TWin32FramePeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!peer) return DefWindowProcW(window, message, wParam, lParam);
  return peer->Handle(message, wParam, lParam);
}

} // namespace vx
