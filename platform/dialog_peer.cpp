#include "platform/dialog_peer.h"

#include "platform/dialog.h"
#include "platform/qt/look.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <vector>

namespace {

// Widgets whose repaint waits for the next pass of the event loop, released together.
class TRepaintHold : public QObject {
 public:
  using QObject::QObject;

  void Hold(QWidget* widget) {
    if (!widget->updatesEnabled()) return;
    widget->setUpdatesEnabled(false);
    if (Held.empty()) QTimer::singleShot(0, this, [this] { Release(); });
    Held.emplace_back(widget);
  }

 private:
  void Release() {
    const std::vector<QPointer<QWidget>> held = std::move(Held);
    Held.clear();
    for (const QPointer<QWidget>& widget : held)
      if (widget) widget->setUpdatesEnabled(true);
  }

  std::vector<QPointer<QWidget>> Held;
};

TRepaintHold* RepaintHold() {
  static QPointer<TRepaintHold> hold;
  if (!hold) hold = new TRepaintHold(qApp);
  return hold;
}

} // namespace

QWidget* DialogControl(QWidget* dialog, int id) {
  if (!dialog) return nullptr;
  for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->property(ControlIdProperty).toInt() == id) return child;
  return nullptr;
}

TDialogWidget::TDialogWidget(TDialogPeer& peer, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), Peer(&peer) {}

void TDialogWidget::reject() {
  if (Peer) Peer->Command(IDCANCEL);
}

void TDialogWidget::accept() {
  if (Peer) Peer->Command(IDOK);
}

void TDialogWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  // Leave the close event before the dialog may be destroyed; further requests that arrive
  // meanwhile are the same close.
  if (!Peer || ClosePending) return;
  ClosePending = true;
  QTimer::singleShot(0, this, [this] {
    ClosePending = false;
    if (Peer) Peer->Command(IDCANCEL);
  });
}

TDialogPeer::TDialogPeer(TDialog& owner, const TDialogTemplate& dialogTemplate, bool modal)
    : TWindowPeer(owner), Template(dialogTemplate) {
  TWindow* parent = owner.GetParentO();
  TWindowPeer* parentPeer = parent ? parent->GetPeer() : nullptr;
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
  Dialog = new TDialogWidget(*this, parentWidget, flags);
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
  BindControls();
}

TDialogPeer::~TDialogPeer() {
  // The controls' objects keep their C++ life; their screen objects go with the dialog.
  for (TWindow* child : Owner.GetChildren())
    if (dynamic_cast<TControl*>(child)) child->Destroy();
  Dialog->ForgetPeer();
  Dialog->hide();
  Dialog->deleteLater();
}

QWidget* TDialogPeer::Widget() const {
  return Dialog;
}

QWidget* TDialogPeer::MakeControl(const TDialogItem& item) {
  const QString text = FromAnsi(item.Text);
  switch (item.Kind) {
  case TControlKind::Static: {
    auto* label = new QLabel(text, Dialog);
    const Qt::Alignment horizontal = (item.Style & SS_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    if (item.Style & WS_EX_STATICEDGE) {
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setLineWidth(1);
      label->setAlignment(horizontal | Qt::AlignVCenter);
    } else {
      label->setAlignment(horizontal | Qt::AlignTop);
    }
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
    QObject::connect(radio, &QAbstractButton::clicked, Dialog,
                     [this, id = item.Id] { Command(id); });
    return radio;
  }
  case TControlKind::CheckBox:
  case TControlKind::AutoCheckBox: {
    auto* box = new QCheckBox(text, Dialog);
    QObject::connect(box, &QAbstractButton::clicked, Dialog, [this, id = item.Id] { Command(id); });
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
    QObject::connect(button, &QAbstractButton::clicked, Dialog,
                     [this, id = item.Id] { Command(id); });
    return button;
  }
  }
  return new QWidget(Dialog);
}

void TDialogPeer::BindControls() {
  for (TWindow* child : Owner.GetChildren()) {
    auto* control = dynamic_cast<TControl*>(child);
    if (!control) continue;
    if (QWidget* widget = DialogControl(Dialog, control->Attr.Id))
      TWindowPeer::BindPeer(*control, std::make_unique<TControlPeer>(*control, widget));
  }
}

void TDialogPeer::Show() {
  // A child dialog is painted by the next pass of the event loop, as its controls are, after
  // the window it lies in has presented the paint that may have made it.
  if (!Popup) RepaintHold()->Hold(Dialog);
  Dialog->show();
  // Once shown, the window manager places the outer frame where it was asked to.
  if (Popup) PlaceFrame(Dialog, Position);
}

int TDialogPeer::RunModal() {
  QTimer::singleShot(0, Dialog, [this] { PlaceFrame(Dialog, Position); });
  return Dialog->exec();
}

void TDialogPeer::EndModal(int result) {
  Dialog->done(result);
}

void TDialogPeer::Command(int id) {
  TDialog& dialog = static_cast<TDialog&>(Owner);
  if (!dialog.Dispatch({WM_COMMAND, uint(id), 0, {}}) && (id == IDOK || id == IDCANCEL))
    dialog.CloseWindow(id);
}

void TControlPeer::SetText(const std::string& text) {
  QWidget* w = Widget();
  const QString q = FromAnsi(text.c_str());
  if (auto* label = qobject_cast<QLabel*>(w)) {
    // A static control keeps its picture while its text stays the same; a new text reads
    // back at once and shows with the next paint of the event loop, after the window whose
    // handler set it has presented its own repaint.
    if (label->text() == q) return;
    RepaintHold()->Hold(label);
    label->setText(q);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w))
    button->setText(q);
  else if (auto* group = qobject_cast<QGroupBox*>(w))
    group->setTitle(q);
}

std::string TControlPeer::Text() const {
  QWidget* w = Widget();
  if (auto* label = qobject_cast<QLabel*>(w)) return ToAnsi(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return ToAnsi(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(w)) return ToAnsi(group->title());
  return std::string();
}
