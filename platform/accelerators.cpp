// SPDX-License-Identifier: MIT
#include "platform/accelerators.h"

#include "platform/constants.h"

namespace vx {

namespace {

// Searches an accelerator table from its start, so the first matching entry wins, and an unknown
// table gives null just as a missing entry does. Key names are built from the key code: letters
// and digits stand for themselves, and function keys count from VK_F1, so VK_F1 + 4 gives "F5".
std::string BareKeyName(std::uint16_t key) {
  if (('A' <= key && key <= 'Z') || ('0' <= key && key <= '9')) return std::string(1, char(key));
  if (VK_F1 <= key && key < VK_F1 + 24) return "F" + std::to_string(key - VK_F1 + 1);
  switch (key) {
  case VK_ESCAPE:
    return "Esc";
  case VK_HOME:
    return "Home";
  case VK_END:
    return "End";
  case VK_LEFT:
    return "Left";
  case VK_RIGHT:
    return "Right";
  case VK_UP:
    return "Up";
  case VK_DOWN:
    return "Down";
  default:
    return std::string();
  }
}

} // namespace

const TAccelerator* FindAcceleratorOf(int tableId, uint command) {
  if (const TAcceleratorTable* table = FindAcceleratorTable(tableId))
    for (const TAccelerator& entry : table->Entries)
      if (entry.Command == command) return &entry;
  return nullptr;
}

// FVIRTKEY is added to the entry's flags but not to the argument, so the caller must pass it:
// FCONTROL alone matches nothing.
const TAccelerator* FindAcceleratorFor(int tableId, std::uint16_t key, uint8 flags) {
  if (const TAcceleratorTable* table = FindAcceleratorTable(tableId))
    for (const TAccelerator& entry : table->Entries)
      if (entry.Key == key && (entry.Flags | FVIRTKEY) == flags) return &entry;
  return nullptr;
}

std::string KeyName(const TAccelerator& accelerator) {
  const std::string key = BareKeyName(accelerator.Key);
  // A key without a name stays empty even with modifiers, never a bare "Ctrl+".
  if (key.empty()) return key;
  std::string name;
  if (accelerator.Flags & FCONTROL) name += "Ctrl+";
  if (accelerator.Flags & FALT) name += "Alt+";
  if (accelerator.Flags & FSHIFT) name += "Shift+";
  return name + key;
}

} // namespace vx
