// SPDX-License-Identifier: MIT
#include "platform/qt/window_manager.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb) && defined(VERNALUX_HAVE_XCB)
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace vx {

namespace {

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

const xcb_screen_t* Screen(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

template <typename T> using TReply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> TReply<T> Reply(T* reply) {
  return TReply<T>(reply, &std::free);
}

// The atom of the name, or XCB_ATOM_NONE while the server has none of that name. An atom, once
// there, stays for the server's life: it is asked for once.
xcb_atom_t ExistingAtom(xcb_connection_t* connection, const char* name, xcb_atom_t& known) {
  if (known != XCB_ATOM_NONE) return known;
  const auto reply = Reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr));
  if (reply) known = reply->atom;
  return known;
}

// The first `count` 32-bit values of the window's property of that type, or false.
bool Property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                xcb_atom_t type, uint32_t* values, int count) {
  const auto reply = Reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, uint32_t(count)),
      nullptr));
  if (!reply || reply->type != type || reply->format != 32 ||
      xcb_get_property_value_length(reply.get()) < count * 4)
    return false;
  std::memcpy(values, xcb_get_property_value(reply.get()), std::size_t(count) * 4);
  return true;
}

// The window a window's _NET_SUPPORTING_WM_CHECK property names, or 0.
xcb_window_t CheckWindow(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t check) {
  uint32_t named = 0;
  return Property32(connection, window, check, XCB_ATOM_WINDOW, &named, 1) ? named : 0;
}

// WM_SIZE_HINTS as the ICCCM lays it out: flags, then 17 values.
enum : uint32_t {
  USPosition = 1,
  USSize = 2,
  PMinSize = 16,
  PMaxSize = 32,
  PWinGravity = 512,
};
struct TSizeHints {
  uint32_t Flags, X, Y, Width, Height, MinWidth, MinHeight, MaxWidth, MaxHeight, WidthInc,
      HeightInc, MinAspectNum, MinAspectDen, MaxAspectNum, MaxAspectDen, BaseWidth, BaseHeight,
      Gravity;
};

} // namespace

bool X11WindowManagerRunning() {
  xcb_connection_t* connection = Connection();
  if (!connection) return false;
  static xcb_atom_t known = XCB_ATOM_NONE;
  const xcb_atom_t check = ExistingAtom(connection, "_NET_SUPPORTING_WM_CHECK", known);
  const xcb_screen_t* screen = Screen(connection);
  if (check == XCB_ATOM_NONE || !screen) return false;
  // The manager's own window names itself: a stale property left by a manager that ended
  // names a window that is gone or names nothing.
  const xcb_window_t manager = CheckWindow(connection, screen->root, check);
  return manager != 0 && CheckWindow(connection, manager, check) == manager;
}

bool X11FrameExtents(unsigned long window, QMargins& extents) {
  xcb_connection_t* connection = Connection();
  if (!connection) return false;
  static xcb_atom_t known = XCB_ATOM_NONE;
  const xcb_atom_t property = ExistingAtom(connection, "_NET_FRAME_EXTENTS", known);
  uint32_t v[4]; // left, right, top, bottom
  if (property == XCB_ATOM_NONE ||
      !Property32(connection, xcb_window_t(window), property, XCB_ATOM_CARDINAL, v, 4))
    return false;
  extents = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
  return true;
}

QPoint X11WindowOrigin(unsigned long window) {
  xcb_connection_t* connection = Connection();
  const xcb_screen_t* screen = connection ? Screen(connection) : nullptr;
  if (!screen) return {};
  const auto reply = Reply(xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, xcb_window_t(window), screen->root, 0, 0),
      nullptr));
  return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
}

QSize X11ScreenSize() {
  xcb_connection_t* connection = Connection();
  const xcb_screen_t* screen = connection ? Screen(connection) : nullptr;
  return screen ? QSize(screen->width_in_pixels, screen->height_in_pixels) : QSize();
}

void X11SetBackground(unsigned long window, unsigned int rgb) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  // A true-colour pixel; the server keeps as many of its bits as the window's depth holds.
  const uint32_t pixel = 0xFF000000u | rgb;
  xcb_change_window_attributes(connection, xcb_window_t(window), XCB_CW_BACK_PIXEL, &pixel);
  xcb_flush(connection);
}

void X11PlaceWindow(unsigned long window, QPoint frameTopLeft, QSize clientSize) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const auto w = uint32_t(std::max(clientSize.width(), 1));
  const auto h = uint32_t(std::max(clientSize.height(), 1));
  // North-west gravity: the window manager puts the frame's outer top left at the point, so
  // the place is exact whatever frame it draws.
  TSizeHints hints{};
  hints.Flags = USPosition | USSize | PMinSize | PMaxSize | PWinGravity;
  hints.X = uint32_t(frameTopLeft.x());
  hints.Y = uint32_t(frameTopLeft.y());
  hints.Width = hints.MinWidth = hints.MaxWidth = w;
  hints.Height = hints.MinHeight = hints.MaxHeight = h;
  hints.Gravity = XCB_GRAVITY_NORTH_WEST;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window),
                      XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                      sizeof hints / sizeof(uint32_t), &hints);
  const uint32_t values[] = {uint32_t(frameTopLeft.x()), uint32_t(frameTopLeft.y()), w, h};
  xcb_configure_window(connection, xcb_window_t(window),
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                           XCB_CONFIG_WINDOW_HEIGHT,
                       values);
  xcb_flush(connection);
}

#else

bool X11WindowManagerRunning() {
  return false;
}
bool X11FrameExtents(unsigned long, QMargins&) {
  return false;
}
QPoint X11WindowOrigin(unsigned long) {
  return {};
}
QSize X11ScreenSize() {
  return {};
}
void X11SetBackground(unsigned long, unsigned int) {}
void X11PlaceWindow(unsigned long, QPoint, QSize) {}

#endif

} // namespace vx
