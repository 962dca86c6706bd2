// SPDX-License-Identifier: MIT
#include "platform/dialog.h"

#include "platform/peer.h"
#include "platform/resource.h"

namespace vx {

// Ties a dialog to the screen object built from its template and turns button commands into
// closing it. Execute sets Modal first because MakePeer passes it on to the new peer; MakePeer
// also hands each matching control its own peer. CloseWindow reads the same flag to choose between
// ending the modal loop and destroying the dialog.
TDialog::TDialog(TWindow* parent, int resId, TModule* module)
    : TWindow(parent, nullptr, module), ResId(resId) {
  // An unknown id leaves Attr as the base class set it; the failure surfaces later, when MakePeer
  // returns null.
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
  std::unique_ptr<TWindowPeer> peer = MakeDialogPeer(*this, *t, Modal);
  if (!peer) return nullptr;
  // The controls' objects bind to the template's items with their ids.
  for (TWindow* child : GetChildren()) {
    auto* control = dynamic_cast<TControl*>(child);
    if (!control) continue;
    // A control that gets no peer here stays unbound, and a check box in that state reads as
    // BF_UNCHECKED.
    if (std::unique_ptr<TWindowPeer> controlPeer = peer->ControlPeer(*control, control->Attr.Id))
      control->Bind(std::move(controlPeer));
  }
  return peer;
}

bool TDialog::Create() {
  Modal = false;
  return TWindow::Create();
}

int TDialog::Execute() {
  if (GetHandle()) return -1;
  Modal = true;
  SetPeer(MakePeer());
  TWindowPeer* peer = GetPeer();
  if (!peer) {
    Modal = false;
    return -1;
  }
  // Runs once the controls are bound and before the modal loop, so an override can already fill
  // them in.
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
  TWindowPeer* peer = GetPeer();
  if (!peer) return;
  if (Modal) {
    // Only the loop ends here: Execute is still on the stack and destroys the dialog once RunModal
    // returns.
    peer->EndModal(retValue);
    return;
  }
  // A modeless popup must come from new, and callers must not touch it after this call.
  Destroy(retValue);
  // A modeless popup lives until it is closed; its object goes with it.
  if (Attr.Style & WS_POPUP) delete this;
}

void TDialog::Command(int id) {
  if (!Dispatch({WM_COMMAND, uint(id), 0, {}}) && (id == IDOK || id == IDCANCEL)) CloseWindow(id);
}

TControl::TControl(TWindow* parent, int resourceId, TModule* module)
    : TWindow(parent, nullptr, module) {
  Attr.Id = resourceId;
}

TControl::~TControl() = default;

void TControl::Bind(std::unique_ptr<TWindowPeer> peer) {
  SetPeer(std::move(peer));
}

std::unique_ptr<TWindowPeer> TControl::MakePeer() {
  // A control makes no peer itself; its dialog supplies one through Bind.
  return nullptr;
}

TEdit::TEdit(TWindow* parent, int resourceId, uint, TModule* module)
    : TControl(parent, resourceId, module) {}

TCheckBox::TCheckBox(TWindow* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module) {}

void TCheckBox::SetCheck(uint state) {
  if (TWindowPeer* peer = GetPeer()) peer->SetCheck(state == BF_CHECKED);
}

uint TCheckBox::GetCheck() const {
  const TWindowPeer* peer = GetPeer();
  return peer && peer->IsChecked() ? BF_CHECKED : BF_UNCHECKED;
}

TRadioButton::TRadioButton(TWindow* parent, int resourceId, TModule* module)
    : TCheckBox(parent, resourceId, module) {}

} // namespace vx
