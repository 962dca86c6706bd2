#include "platform/dialog.h"

#include "platform/dialog_peer.h"
#include "platform/resource.h"

#include <QAbstractButton>

TDialog::TDialog(TWindow* parent, int resId, TModule* module)
    : TWindow(parent, nullptr, module), ResId(resId) {
  if (const TDialogTemplate* t = FindDialogTemplate(resId)) {
    Attr.Style = t->Style;
    Attr.X = t->X;
    Attr.Y = t->Y;
    Attr.W = t->Width;
    Attr.H = t->Height;
    SetWindowText(t->Caption);
  }
}

TDialog::~TDialog() = default;

namespace {
const TResponseTableEntry<TDialog> DialogTable[] = {
    EvCommand(IDOK, &TDialog::CmOk),
    EvCommand(IDCANCEL, &TDialog::CmCancel),
};
} // namespace

bool TDialog::Find(TEventInfo& info) {
  return SearchEntries(this, DialogTable, info) || TWindow::Find(info);
}

std::unique_ptr<TWindowPeer> TDialog::MakePeer() {
  const TDialogTemplate* t = FindDialogTemplate(ResId);
  if (!t) return nullptr;
  return std::make_unique<TDialogPeer>(*this, *t, Modal);
}

bool TDialog::Create() {
  Modal = false;
  return TWindow::Create();
}

int TDialog::Execute() {
  if (GetHandle()) return -1;
  Modal = true;
  SetPeer(MakePeer());
  auto* peer = dynamic_cast<TDialogPeer*>(GetPeer());
  if (!peer) {
    Modal = false;
    return -1;
  }
  SetupWindow();
  const int result = peer->RunModal();
  Destroy(result);
  Modal = false;
  return result;
}

void TDialog::SetupWindow() {
  TWindow::SetupWindow();
}

void TDialog::CmOk() {
  CloseWindow(IDOK);
}

void TDialog::CmCancel() {
  CloseWindow(IDCANCEL);
}

void TDialog::CloseWindow(int retValue) {
  auto* peer = dynamic_cast<TDialogPeer*>(GetPeer());
  if (!peer) return;
  if (Modal) {
    peer->EndModal(retValue);
    return;
  }
  Destroy(retValue);
  // A modeless popup lives until it is closed; its object goes with it.
  if (Attr.Style & WS_POPUP) delete this;
}

TControl::TControl(TWindow* parent, int resourceId, TModule* module)
    : TWindow(parent, nullptr, module) {
  Attr.Id = resourceId;
}

TControl::~TControl() = default;

std::unique_ptr<TWindowPeer> TControl::MakePeer() {
  return nullptr;
}

TEdit::TEdit(TWindow* parent, int resourceId, uint textLimit, TModule* module)
    : TControl(parent, resourceId, module), TextLimit(textLimit) {}

TCheckBox::TCheckBox(TWindow* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module) {}

void TCheckBox::SetCheck(uint state) {
  if (auto* button = qobject_cast<QAbstractButton*>(GetPeer() ? GetPeer()->Widget() : nullptr))
    button->setChecked(state == BF_CHECKED);
}

uint TCheckBox::GetCheck() const {
  auto* button = qobject_cast<QAbstractButton*>(GetPeer() ? GetPeer()->Widget() : nullptr);
  return button && button->isChecked() ? BF_CHECKED : BF_UNCHECKED;
}

TRadioButton::TRadioButton(TWindow* parent, int resourceId, TModule* module)
    : TCheckBox(parent, resourceId, module) {}
