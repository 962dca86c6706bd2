// SPDX-License-Identifier: MIT
#include "platform/qt/accelerator_filter.h"

#include "platform/accelerators.h"
#include "platform/qt/frame_peer.h"
#include "platform/qt/virtual_keys.h"
#include "platform/qt/window_lookup.h"
#include "platform/resource.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

// The virtual key and shift flags of a key press, as the accelerator tables name them.
bool VirtualKey(const QKeyEvent* event, std::uint16_t& key, uint8& flags) {
  if (!VirtualKeyOf(*event, key)) return false;
  flags = FVIRTKEY;
  if (event->modifiers() & Qt::ShiftModifier) flags |= FSHIFT;
  if (event->modifiers() & Qt::ControlModifier) flags |= FCONTROL;
  if (event->modifiers() & Qt::AltModifier) flags |= FALT;
  return true;
}

// The frame whose accelerators a key press in this top-level window is for: the frame itself,
// or the owner of a modeless window that the frame owns (a compositor may keep the keyboard in
// such a window while it is open). Modal windows keep their keys.
TFramePeer* FrameOfKeys(QWidget* window) {
  if (TFramePeer* frame = FramePeerOfWidget(window)) return frame;
  if (!window->property(TemplateIdProperty).isValid() || window->isModal()) return nullptr;
  QWidget* owner = window->parentWidget();
  return owner ? FramePeerOfWidget(owner->window()) : nullptr;
}

// The frame whose menu shows the shortcuts of a key press in this top-level window: the frame
// of its keys (above), or of a drop-down menu of its menu bar, where Qt would act on them.
TFramePeer* FrameOfShortcuts(QWidget* window) {
  if (TFramePeer* frame = FrameOfKeys(window)) return frame;
  QWidget* owner = window;
  while (qobject_cast<QMenu*>(owner) || qobject_cast<QMenuBar*>(owner))
    owner = owner->parentWidget();
  return owner && owner != window ? FramePeerOfWidget(owner->window()) : nullptr;
}

} // namespace

bool TAcceleratorFilter::eventFilter(QObject* object, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (event->type() == QEvent::ShortcutOverride) {
    // The menus show the accelerators as their items' shortcuts, but Qt is not to act on
    // them: the key goes on as a key press, for the accelerator table or the window that has
    // the keyboard.
    TFramePeer* frame = widget ? FrameOfShortcuts(widget->window()) : nullptr;
    std::uint16_t key = 0;
    uint8 flags = 0;
    if (frame && VirtualKey(static_cast<QKeyEvent*>(event), key, flags) &&
        FindAcceleratorFor(AcceleratorTableOf(frame->Owner), key, flags)) {
      event->accept();
      return true;
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  TFramePeer* peer = widget ? FrameOfKeys(widget->window()) : nullptr;
  if (!peer) return false;
  std::uint16_t key = 0;
  uint8 flags = 0;
  if (!VirtualKey(static_cast<QKeyEvent*>(event), key, flags)) return false;
  // A key in the frame's client area is the frame's own (its accelerators, then its key
  // message); elsewhere in the frame, or in a window it owns, only its accelerators take it.
  if (widget == peer->ClientWidget()) return KeyPressed(peer->Owner, key, flags);
  return AcceleratorPressed(peer->Owner, key, flags);
}
