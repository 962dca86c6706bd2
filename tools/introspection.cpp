/*
 * Finds windows by the template id property on Qt's visible top-level widgets; the counting and
 * the closing both rest on that one lookup, and closing ends by processing the pending events.
 */
#include "tools/introspection.h"

#include "platform/dialog_peer.h"
#include "resources/resource_ids.h"

#include <QApplication>
#include <QWidget>

std::vector<QWidget*> WindowsOfTemplate(int templateId) {
  std::vector<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->property(TemplateIdProperty).toInt() == templateId)
      windows.push_back(w);
  return windows;
}

int OpenWindows(int templateId) {
  return int(WindowsOfTemplate(templateId).size());
}

void CloseReferenceWindows() {
  for (int templateId : {IDD_LEGEND, IDD_TABLEM, IDD_TABLEP})
    for (QWidget* w : WindowsOfTemplate(templateId)) w->close();
  QApplication::processEvents();
}
