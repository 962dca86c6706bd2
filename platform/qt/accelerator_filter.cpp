// SPDX-License-Identifier: MIT
#include "platform/qt/accelerator_filter.h"

#include "platform/accelerators.h"
#include "platform/constants.h"
#include "platform/dialog_layout.h"
#include "platform/qt/frame_peer.h"
#include "platform/qt/virtual_keys.h"
#include "platform/qt/window_lookup.h"
#include "platform/resource.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace vx {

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

// Whether the window is a reference window, one that only shows texts: it uses no key but
// Escape, which closes it.
bool IsReferenceWindow(const QWidget* window) {
  const TDialogTemplate* t = FindDialogTemplate(window->property(TemplateIdProperty).toInt());
  return t && ShowsTextsOnly(*t);
}

// Alt with the underlined letter of an item of the frame's menu bar: the item's command, or its
// drop-down menu opened.
bool ChooseMenuItem(QMenuBar* bar, const QKeyEvent* event) {
  if (!bar || !(event->modifiers() & Qt::AltModifier)) return false;
  for (QAction* action : bar->actions()) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
    if (mnemonic.isEmpty() || mnemonic[0] != event->keyCombination()) continue;
    if (action->menu()) {
      bar->window()->activateWindow();
      bar->setActiveAction(action);
    } else {
      action->trigger();
    }
    return true;
  }
  return false;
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
  // message). So is a key in a reference window that keeps the keyboard (a compositor may give
  // it the keyboard when it opens), but Escape, which closes it: the rule's keys and the menu
  // bar's letters work there as in the main window. Elsewhere in the frame, or in another
  // window it owns, only its accelerators take it.
  if (widget == peer->ClientWidget()) return KeyPressed(peer->Owner, key, flags);
  QWidget* window = widget->window();
  if (window != peer->Widget() && IsReferenceWindow(window) && key != VK_ESCAPE)
    return KeyPressed(peer->Owner, key, flags) ||
           ChooseMenuItem(peer->MenuBar(), static_cast<QKeyEvent*>(event));
  return AcceleratorPressed(peer->Owner, key, flags);
}

} // namespace vx
