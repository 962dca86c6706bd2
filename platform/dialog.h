// SPDX-License-Identifier: MIT
// Dialogs built from templates, and the controls that bind to a template's items by id.
#pragma once

#include "platform/constants.h"
#include "platform/response_table.h"
#include "platform/window.h"

namespace vx {

class TDialog : public TWindow {
 public:
  TDialog(TWindow* parent, int resId, TModule* module = nullptr);
  ~TDialog() override;

  // Creates the dialog modeless from its template and shows it at once (unless the template
  // asks for a hidden window); returns without waiting.
  bool Create() override;
  // Runs the dialog modally; returns the id that closed it (IDOK, IDCANCEL, ...).
  virtual int Execute();
  void SetupWindow() override;
  bool Find(TEventInfo& info) override;

  // The standard buttons: OK and Cancel end the dialog with their id.
  virtual void CmOk();
  virtual void CmCancel();
  // Ends a modal dialog with the value, or destroys a modeless one.
  void CloseWindow(int retValue = IDCANCEL);
  // The command of a control or a standard button: the event table's handler, and for OK and
  // Cancel that the table does not list, the dialog's close.
  void Command(int id);

 protected:
  std::unique_ptr<TWindowPeer> MakePeer() override;

 private:
  int ResId;
  bool Modal = false;
};

// A control of a dialog template, bound to the template item with the same id.
class TControl : public TWindow {
 public:
  TControl(TWindow* parent, int resourceId, TModule* module = nullptr);
  ~TControl() override;

 protected:
  std::unique_ptr<TWindowPeer> MakePeer() override;

 private:
  // The dialog gives its controls the screen objects it made from its template.
  friend class TDialog;
  void Bind(std::unique_ptr<TWindowPeer> peer);
};

// A text control bound to a template item. It shows the texts it is given; the text limit is
// taken as the platform's constructor takes it and enforces nothing.
class TEdit : public TControl {
 public:
  TEdit(TWindow* parent, int resourceId, uint textLimit = 0, TModule* module = nullptr);
  void SetText(const char* text) { SetWindowText(text); }
};

constexpr uint BF_UNCHECKED = 0;
constexpr uint BF_CHECKED = 1;

class TCheckBox : public TControl {
 public:
  TCheckBox(TWindow* parent, int resourceId, TModule* module = nullptr);
  void SetCheck(uint state);
  uint GetCheck() const;
};

class TRadioButton : public TCheckBox {
 public:
  TRadioButton(TWindow* parent, int resourceId, TModule* module = nullptr);
};

} // namespace vx
