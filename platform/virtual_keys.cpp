// Qt's keys as the virtual keys that accelerator tables and key messages name.
#include "platform/qt_peer.h"
#include "platform/resource.h"

#include <QKeyEvent>

// Contiguous key ranges are mapped by their offset from the first key, the rest one by one; for
// any other key the result is false and `key` keeps its old value.
bool VirtualKeyOf(const QKeyEvent& event, std::uint16_t& key) {
  const int k = event.key();
  // Qt::Key_C lies 2 past Key_A, so it gives 'A' + 2 = 'C'.
  if (k >= Qt::Key_A && k <= Qt::Key_Z)
    key = std::uint16_t('A' + (k - Qt::Key_A));
  else if (k >= Qt::Key_0 && k <= Qt::Key_9)
    key = std::uint16_t('0' + (k - Qt::Key_0));
  else if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
    key = std::uint16_t(VK_F1 + (k - Qt::Key_F1));
  else if (k == Qt::Key_Escape)
    key = VK_ESCAPE;
  else if (k == Qt::Key_Left)
    key = VK_LEFT;
  else if (k == Qt::Key_Right)
    key = VK_RIGHT;
  else if (k == Qt::Key_Up)
    key = VK_UP;
  else if (k == Qt::Key_Down)
    key = VK_DOWN;
  else if (k == Qt::Key_Home)
    key = VK_HOME;
  else if (k == Qt::Key_End)
    key = VK_END;
  else
    return false;
  return true;
}
