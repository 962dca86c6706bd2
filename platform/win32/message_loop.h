// SPDX-License-Identifier: MIT
// The message loop of Win32 and the modal runs inside it. Keys go first to the accelerators:
// those of the frame they are pressed in, or of the frame that owns the modeless window they
// are pressed in; then a modeless dialog's own keys (Tab, Return, Escape) to the dialog; a modal
// run keeps its keys to itself.
#pragma once

#include <windows.h>

namespace vx {

// Takes the messages for the modal dialog until `running` is cleared, or the message loop is
// ended (its end then reaches the loops outside).
void RunModalLoop(::HWND dialog, const bool& running);

} // namespace vx
