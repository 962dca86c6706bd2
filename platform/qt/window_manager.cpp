// SPDX-License-Identifier: MIT
#include "platform/qt/window_manager.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb) && defined(VERNALUX_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// The window a window's _NET_SUPPORTING_WM_CHECK property names, or 0.
xcb_window_t CheckWindow(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t check) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
  if (!reply) return 0;
  xcb_window_t named = 0;
  if (reply->type == XCB_ATOM_WINDOW && reply->format == 32 &&
      xcb_get_property_value_length(reply) >= int(sizeof(xcb_window_t)))
    std::memcpy(&named, xcb_get_property_value(reply), sizeof named);
  std::free(reply);
  return named;
}

} // namespace

bool X11WindowManagerRunning() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return false;
  const char name[] = "_NET_SUPPORTING_WM_CHECK";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
  if (!atom) return false;
  const xcb_atom_t check = atom->atom;
  std::free(atom);
  if (check == XCB_ATOM_NONE) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return false;
  // The manager's own window names itself: a stale property left by a manager that ended
  // names a window that is gone or names nothing.
  const xcb_window_t manager = CheckWindow(connection, screen->root, check);
  return manager != 0 && CheckWindow(connection, manager, check) == manager;
}

#else

bool X11WindowManagerRunning() {
  return false;
}

#endif
