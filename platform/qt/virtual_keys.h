// SPDX-License-Identifier: MIT
// Qt's keys as the virtual keys that accelerator tables and key messages name.
#pragma once

#include <cstdint>

class QKeyEvent;

namespace vx {

// The virtual key of a Qt key (a letter, a digit, F1 to F24, Escape, an arrow, Home, End);
// false for a key that has none.
bool VirtualKeyOf(const QKeyEvent& event, std::uint16_t& key);

} // namespace vx
