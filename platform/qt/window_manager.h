// SPDX-License-Identifier: MIT
// What the X11 window system does with a top-level window, in device pixels: whether a window
// manager runs, the frame it draws, and the window placed and sized on the device grid.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

namespace vx {

// True under X11 while a window manager announces itself on the root window
// (_NET_SUPPORTING_WM_CHECK); false on other platforms and on a bare X server.
bool X11WindowManagerRunning();

// The frame the window manager has drawn around the native window (_NET_FRAME_EXTENTS), or
// false while it has drawn none.
bool X11FrameExtents(unsigned long window, QMargins& extents);
// The native window's top left on the screen.
QPoint X11WindowOrigin(unsigned long window);
// The size of the X screen.
QSize X11ScreenSize();
// The colour the window system fills the native window with where nothing is drawn.
void X11SetBackground(unsigned long window, unsigned int rgb);
// Asks for the window's outer top left (its frame's, once it has one) at `frameTopLeft` and for
// a client of exactly `clientSize`, which the user cannot resize.
void X11PlaceWindow(unsigned long window, QPoint frameTopLeft, QSize clientSize);

} // namespace vx
