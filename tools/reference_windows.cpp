// SPDX-License-Identifier: MIT
#include "tools/reference_windows.h"

#include "resources/resource_ids.h"

#include <QApplication>
#include <QWidget>

using namespace vx;

void CloseReferenceWindows() {
  // Each of the three templates may have several windows open, and all those found are closed.
  for (int templateId : {IDD_LEGEND, IDD_TABLEM, IDD_TABLEP})
    for (QWidget* w : WindowsOfTemplate(templateId)) w->close();
  QApplication::processEvents();
}
