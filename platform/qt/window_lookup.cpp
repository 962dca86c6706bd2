// SPDX-License-Identifier: MIT
#include "platform/qt/window_lookup.h"

#include "platform/qt/frame_peer.h"
#include "platform/qt/widget_peer.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace vx {

// Finds widgets through a window's peer, or by the id properties that mark dialogs and controls;
// nothing is cached, so a call sees the widgets as they are then.
QWidget* WidgetOf(const TWindow& window) {
  TWidgetPeer* peer = WidgetPeerOf(&window);
  return peer ? peer->Widget() : nullptr;
}

QWidget* ClientWidgetOf(const TWindow& window) {
  TWidgetPeer* peer = WidgetPeerOf(&window);
  return peer ? peer->ClientWidget() : nullptr;
}

TFramePeer* FramePeerOf(const TWindow* window) {
  return dynamic_cast<TFramePeer*>(PeerOf(window));
}

// The search goes through all depths and the first match wins. The id must not be 0, for a widget
// without the property also reads as 0.
QWidget* DialogControl(QWidget* dialog, int id) {
  if (!dialog) return nullptr;
  // Controls in a group box are the box's children.
  for (QWidget* child : dialog->findChildren<QWidget*>())
    if (child->property(ControlIdProperty).toInt() == id) return child;
  return nullptr;
}

// Hidden windows are left out.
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

} // namespace vx
