// SPDX-License-Identifier: MIT
#include "platform/qt/dialog_peer.h"

#include "platform/constants.h"
#include "platform/dialog_layout.h"
#include "platform/dialog_units.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/control_peer.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/frame_placement.h"
#include "platform/qt/look.h"
#include "platform/qt/modal_run.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/repaint_hold.h"
#include "platform/qt/static_edge_text.h"
#include "platform/qt/window_lookup.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <vector>

namespace vx {

namespace {

// The group of a radio button: the index of the template item that starts it.
constexpr char RadioGroupProperty[] = "radioGroup";

} // namespace

std::unique_ptr<TWindowPeer> MakeDialogPeer(TWindow& dialog, const TDialogTemplate& dialogTemplate,
                                            bool modal) {
  return std::make_unique<TDialogPeer>(dialog, dialogTemplate, modal);
}

TDialogPeer::TDialogPeer(TWindow& owner, const TDialogTemplate& dialogTemplate, bool modal)
    : TWidgetPeer(owner), Template(dialogTemplate) {
  TWidgetPeer* parentPeer = WidgetPeerOf(ParentOf(owner));
  const bool child = (Template.Style & WS_CHILD) && !modal;
  QWidget* parentWidget = nullptr;
  if (parentPeer)
    parentWidget = child ? parentPeer->ClientWidget() : parentPeer->Widget()->window();

  Qt::WindowFlags flags = Qt::Widget;
  if (!child) {
    flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (Template.Style & WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (Template.Style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!(Template.Style & WS_CAPTION)) flags |= Qt::FramelessWindowHint;
  }
  Dialog = new TDialogWidget(owner, parentWidget, flags);
  // A dialog is a window of its own unless it is told otherwise. A child dialog is a window
  // of its own for the mouse: a click on it, its fields or its labels goes no further.
  if (child) {
    Dialog->setWindowFlags(Qt::Widget);
    Dialog->setAttribute(Qt::WA_NoMousePropagation);
  }
  Dialog->setProperty(TemplateIdProperty, Template.Id);
  Dialog->setModal(modal);
  ApplyDialogLook(Dialog);
  // The window text, which a dialog inside a window has too: assistive technologies name it by it.
  Dialog->setWindowTitle(FromAnsi(WindowCaption(owner).c_str()));

  const QSize size(DialogUnitsToPixelsX(Template.Width), DialogUnitsToPixelsY(Template.Height));
  Dialog->setFixedSize(size);
  QPoint pos(DialogUnitsToPixelsX(Template.X), DialogUnitsToPixelsY(Template.Y));
  // A popup's position is relative to its owner's client area.
  if (!child && parentPeer && parentPeer->ClientWidget())
    pos = parentPeer->ClientWidget()->mapToGlobal(pos);
  Position = pos;
  Popup = !child;
  if (child)
    Dialog->move(pos);
  else
    PlaceFrame(Dialog, pos);

  std::vector<QWidget*> made(Template.Items.size(), nullptr);
  for (std::size_t k = 0; k < Template.Items.size(); ++k) {
    const TDialogItem& item = Template.Items[k];
    // A control inside a group box is the box's: the box is the group that holds it.
    const int box = GroupBoxOf(Template, k);
    QWidget* parent = box >= 0 && made[std::size_t(box)] ? made[std::size_t(box)] : Dialog;
    QWidget* control = MakeControl(item, parent);
    control->setProperty(ControlIdProperty, item.Id);
    QPoint at(DialogUnitsToPixelsX(item.X), DialogUnitsToPixelsY(item.Y));
    if (parent != Dialog) at -= parent->pos();
    control->setGeometry(
        QRect(at, QSize(DialogUnitsToPixelsX(item.Width), DialogUnitsToPixelsY(item.Height))));
    if (auto* button = qobject_cast<QAbstractButton*>(control)) FollowTabConventions(button, k);
    // A label names the field after it.
    const int label = LabelOf(Template, k);
    if (auto* named = label >= 0 ? qobject_cast<QLabel*>(made[std::size_t(label)]) : nullptr)
      named->setBuddy(control);
    made[k] = control;
  }
}

void TDialogPeer::FollowTabConventions(QAbstractButton* button, std::size_t index) {
  const TDialogItem& item = Template.Items[index];
  button->setFocusPolicy((item.Style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  auto* radio = qobject_cast<QRadioButton*>(button);
  if (!radio || !GroupHasTabStop(Template, index)) return;
  // The Tab key stops at the checked button of a radio group; the arrow keys go from button
  // to button of the group (the buttons of a group box exclude each other), checking each.
  const int group = int(GroupStartOf(Template, index));
  radio->setProperty(RadioGroupProperty, group);
  QObject::connect(radio, &QAbstractButton::toggled, radio, [radio, group](bool checked) {
    if (!checked) return;
    for (QRadioButton* other : radio->parentWidget()->findChildren<QRadioButton*>())
      if (other->property(RadioGroupProperty).toInt() == group)
        other->setFocusPolicy(other == radio ? Qt::StrongFocus : Qt::ClickFocus);
  });
}

TDialogPeer::~TDialogPeer() {
  Dialog->ForgetOwner();
  Dialog->hide();
  Dialog->deleteLater();
}

QWidget* TDialogPeer::Widget() const {
  return Dialog;
}

std::unique_ptr<TWindowPeer> TDialogPeer::ControlPeer(TWindow& control, int id) {
  QWidget* widget = DialogControl(Dialog, id);
  if (!widget) return nullptr;
  return std::make_unique<TControlPeer>(control, widget);
}

void TDialogPeer::SendsCommand(QAbstractButton* button, int id) {
  QObject::connect(button, &QAbstractButton::clicked, Dialog,
                   [dialog = Dialog, id] { dialog->Command(id); });
}

QWidget* TDialogPeer::MakeControl(const TDialogItem& item, QWidget* parent) {
  const QString text = FromAnsi(item.Text);
  switch (item.Kind) {
  case TControlKind::Static: {
    const Qt::Alignment horizontal = (item.Style & SS_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    if (item.ExStyle & WS_EX_STATICEDGE) return new TStaticEdgeText(text, horizontal, parent);
    auto* label = new QLabel(text, parent);
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
  }
  case TControlKind::EtchedFrame: {
    auto* frame = new QFrame(parent);
    const bool vertical = item.Width <= 2;
    const bool horizontalLine = item.Height <= 2;
    frame->setFrameStyle((vertical         ? QFrame::VLine
                          : horizontalLine ? QFrame::HLine
                                           : QFrame::Box) |
                         QFrame::Sunken);
    return frame;
  }
  case TControlKind::GroupBox:
    return new QGroupBox(text, parent);
  case TControlKind::RadioButton:
  case TControlKind::AutoRadioButton: {
    auto* radio = new QRadioButton(text, parent);
    SendsCommand(radio, item.Id);
    return radio;
  }
  case TControlKind::CheckBox:
  case TControlKind::AutoCheckBox: {
    auto* box = new QCheckBox(text, parent);
    SendsCommand(box, item.Id);
    return box;
  }
  case TControlKind::PushButton:
  case TControlKind::DefPushButton: {
    // A focused push button is the default one while it has the focus; otherwise the
    // template's default button (or OK) is. Return presses the default button, Space the
    // focused one.
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(true);
    button->setDefault(item.Kind == TControlKind::DefPushButton || item.Id == IDOK);
    SendsCommand(button, item.Id);
    return button;
  }
  }
  return new QWidget(parent);
}

void TDialogPeer::Show() {
  // A child dialog is painted by the next pass of the event loop, as its controls are, after
  // the window it lies in has presented the paint that may have made it.
  if (!Popup) HoldRepaint(Dialog);
  if (Popup) Dialog->FocusFirstTabStop();
  Dialog->show();
  // Once shown, the window manager places the outer frame where it was asked to.
  if (Popup) PlaceFrame(Dialog, Position);
}

int TDialogPeer::RunModal() {
  Dialog->FocusFirstTabStop();
  QTimer::singleShot(0, Dialog, [this] { PlaceFrame(Dialog, Position); });
  return vx::RunModal(*Dialog);
}

void TDialogPeer::EndModal(int result) {
  Dialog->done(result);
}

void TDialogPeer::Announce(const std::string& text) {
  TellAnnouncement(Dialog, FromAnsi(text.c_str()));
}

} // namespace vx
