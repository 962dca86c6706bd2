// SPDX-License-Identifier: MIT
#include "platform/qt/dialog_peer.h"

#include "platform/dialog_units.h"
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
  if (Template.Caption) Dialog->setWindowTitle(FromAnsi(Template.Caption));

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

  for (const TDialogItem& item : Template.Items) {
    QWidget* control = MakeControl(item);
    control->setProperty(ControlIdProperty, item.Id);
    control->setGeometry(DialogUnitsToPixelsX(item.X), DialogUnitsToPixelsY(item.Y),
                         DialogUnitsToPixelsX(item.Width), DialogUnitsToPixelsY(item.Height));
  }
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

QWidget* TDialogPeer::MakeControl(const TDialogItem& item) {
  const QString text = FromAnsi(item.Text);
  switch (item.Kind) {
  case TControlKind::Static: {
    const Qt::Alignment horizontal = (item.Style & SS_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    if (item.Style & WS_EX_STATICEDGE) return new TStaticEdgeText(text, horizontal, Dialog);
    auto* label = new QLabel(text, Dialog);
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
  }
  case TControlKind::EtchedFrame: {
    auto* frame = new QFrame(Dialog);
    const bool vertical = item.Width <= 2;
    const bool horizontalLine = item.Height <= 2;
    frame->setFrameStyle((vertical         ? QFrame::VLine
                          : horizontalLine ? QFrame::HLine
                                           : QFrame::Box) |
                         QFrame::Sunken);
    return frame;
  }
  case TControlKind::GroupBox:
    return new QGroupBox(text, Dialog);
  case TControlKind::RadioButton:
  case TControlKind::AutoRadioButton: {
    auto* radio = new QRadioButton(text, Dialog);
    radio->setAutoExclusive(false); // the dialog's handlers set every mark themselves
    SendsCommand(radio, item.Id);
    return radio;
  }
  case TControlKind::CheckBox:
  case TControlKind::AutoCheckBox: {
    auto* box = new QCheckBox(text, Dialog);
    SendsCommand(box, item.Id);
    return box;
  }
  case TControlKind::PushButton:
  case TControlKind::DefPushButton: {
    // A focused push button is the default one while it has the focus; otherwise the
    // template's default button (or OK) is. Return presses the default button, Space the
    // focused one.
    auto* button = new QPushButton(text, Dialog);
    button->setAutoDefault(true);
    button->setDefault(item.Kind == TControlKind::DefPushButton || item.Id == IDOK);
    SendsCommand(button, item.Id);
    return button;
  }
  }
  return new QWidget(Dialog);
}

void TDialogPeer::Show() {
  // A child dialog is painted by the next pass of the event loop, as its controls are, after
  // the window it lies in has presented the paint that may have made it.
  if (!Popup) HoldRepaint(Dialog);
  Dialog->show();
  // Once shown, the window manager places the outer frame where it was asked to.
  if (Popup) PlaceFrame(Dialog, Position);
}

int TDialogPeer::RunModal() {
  QTimer::singleShot(0, Dialog, [this] { PlaceFrame(Dialog, Position); });
  return ::RunModal(*Dialog);
}

void TDialogPeer::EndModal(int result) {
  Dialog->done(result);
}
