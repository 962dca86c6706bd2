// SPDX-License-Identifier: MIT
// Whether the window system has a window manager that decorates and places top-level windows.
#pragma once

// True under X11 while a window manager announces itself on the root window
// (_NET_SUPPORTING_WM_CHECK); false on other platforms and on a bare X server.
bool X11WindowManagerRunning();
