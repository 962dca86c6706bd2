// SPDX-License-Identifier: MIT
// The entries of an accelerator table, found by the command they send or by their key, and keys
// by their names as menus show them: "Ctrl+X", "Shift+L", "F1".
#pragma once

#include "platform/resource.h"

#include <cstdint>
#include <string>

namespace vx {

// The entry of accelerator table `tableId` that sends the command, and the one for the virtual
// key with its FVIRTKEY, FSHIFT, FCONTROL and FALT flags; null for none.
const TAccelerator* FindAcceleratorOf(int tableId, uint command);
const TAccelerator* FindAcceleratorFor(int tableId, std::uint16_t key, uint8 flags);
// The name of an accelerator's key with its Ctrl, Alt and Shift; empty for a key without one.
std::string KeyName(const TAccelerator& accelerator);

} // namespace vx
