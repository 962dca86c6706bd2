// SPDX-License-Identifier: MIT
#include "platform/qt/virtual_keys.h"

#include "platform/constants.h"
#include "platform/resource.h"

#include <QKeyEvent>

namespace vx {

namespace {

// Translates Qt key codes to virtual keys through a table of ranges; the first range that holds
// the code gives the result by the key's offset in it.
struct TKeyRange {
  int First, Last;            // Qt keys
  std::uint16_t FirstVirtual; // the virtual key of First; the others follow in order
};

// A row of several keys needs both numberings to run in step.
const TKeyRange KeyRanges[] = {
    {Qt::Key_A, Qt::Key_Z, 'A'},
    {Qt::Key_0, Qt::Key_9, '0'},
    {Qt::Key_F1, Qt::Key_F24, VK_F1},
    {Qt::Key_Escape, Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Left, Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, Qt::Key_Up, VK_UP},
    {Qt::Key_Right, Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, Qt::Key_Down, VK_DOWN},
    {Qt::Key_Home, Qt::Key_Home, VK_HOME},
    {Qt::Key_End, Qt::Key_End, VK_END},
};

} // namespace

bool VirtualKeyOf(const QKeyEvent& event, std::uint16_t& key) {
  const int k = event.key();
  for (const TKeyRange& range : KeyRanges)
    if (range.First <= k && k <= range.Last) {
      // Qt::Key_C lies 2 past Qt::Key_A, so it gives 'A' + 2, 'C'.
      key = std::uint16_t(range.FirstVirtual + (k - range.First));
      return true;
    }
  // The caller's key is left untouched here.
  return false;
}

} // namespace vx
