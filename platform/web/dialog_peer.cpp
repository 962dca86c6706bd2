// SPDX-License-Identifier: MIT
// The screen objects of dialogs in the page, built from their templates in dialog units: a
// child dialog (the values panel) as HTML elements over the client area, a modeless popup (a
// reference window) as a movable window of the page at its place relative to the client
// area, a modal one as a <dialog> shown modally, whose run waits inside the call. The page
// follows the conventions the template carries (platform/dialog_layout.h): the group box that
// holds a control, the groups of radio buttons, the Tab stops, a field's label and the order
// in which a window of texts alone is read.
#include "platform/constants.h"
#include "platform/dialog_layout.h"
#include "platform/dialog_units.h"
#include "platform/resource.h"
#include "platform/web/web_page.h"

#include <emscripten.h>

#include <cstdlib>
#include <vector>

namespace vx {

namespace {

// clang-format off
EM_JS(void, vx_dialog_create,
      (int handle, int kind, const char* caption, int x, int y, int w, int h),
      { Module.page.dialogCreate(handle, kind, UTF8ToString(caption), x, y, w, h); });
EM_JS(void, vx_control_create,
      (int dialog, int index, int id, int kind, const char* text, int x, int y, int w, int h,
       int style, int holder, int group, int label), {
  Module.page.controlCreate(dialog, index, id, kind, UTF8ToString(text), x, y, w, h, style,
                            holder, group, label);
});
EM_JS(void, vx_dialog_order, (int dialog, const int* order, int count), {
  Module.page.dialogOrder(dialog, Array.from(HEAP32.subarray(order >> 2, (order >> 2) + count)));
});
EM_JS(void, vx_window_set_text, (int handle, const char* text),
      { Module.page.windowSetText(handle, UTF8ToString(text)); });
EM_JS(void, vx_window_announce, (int handle, const char* text),
      { Module.page.windowAnnounce(handle, UTF8ToString(text)); });
EM_JS(void, vx_control_set_text, (int dialog, int id, const char* text),
      { Module.page.controlSetText(dialog, id, UTF8ToString(text)); });
EM_JS(char*, vx_control_text, (int dialog, int id), {
  const text = Module.page.controlText(dialog, id);
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
EM_JS(int, vx_control_state, (int dialog, int id, int request, int value),
      { return Module.page.controlState(dialog, id, request, value); });
EM_JS(void, vx_window_show, (int handle), { Module.page.windowShow(handle); });
EM_JS(void, vx_window_destroy, (int handle), { Module.page.windowDestroy(handle); });
EM_JS(void, vx_window_rect, (int handle, int* out), {
  const r = Module.page.windowRect(handle);
  for (let i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = r[i];
});
// clang-format on

// How the page builds a control of the kind.
TPageControlKind PageKind(TControlKind kind) {
  switch (kind) {
  case TControlKind::Static:
    return TPageControlKind::Text;
  case TControlKind::EtchedFrame:
    return TPageControlKind::EtchedFrame;
  case TControlKind::GroupBox:
    return TPageControlKind::GroupBox;
  case TControlKind::RadioButton:
  case TControlKind::AutoRadioButton:
    return TPageControlKind::RadioButton;
  case TControlKind::CheckBox:
  case TControlKind::AutoCheckBox:
    return TPageControlKind::CheckBox;
  case TControlKind::PushButton:
    return TPageControlKind::PushButton;
  case TControlKind::DefPushButton:
    return TPageControlKind::DefaultPushButton;
  }
  return TPageControlKind::Text;
}

// The looks of a text control (right-aligned, with a sunken edge) and whether the Tab key
// stops at the control: a radio button's group has one stop, its checked button, when an item
// of the group has WS_TABSTOP.
int PageStyle(const TDialogTemplate& dialog, std::size_t index) {
  const TDialogItem& item = dialog.Items[index];
  int style = 0;
  if (item.Style & SS_RIGHT) style |= int(TPageControlStyle::RightAligned);
  if (item.ExStyle & WS_EX_STATICEDGE) style |= int(TPageControlStyle::SunkenEdge);
  const bool radio =
      item.Kind == TControlKind::RadioButton || item.Kind == TControlKind::AutoRadioButton;
  if (radio ? GroupHasTabStop(dialog, index) : (item.Style & WS_TABSTOP) != 0)
    style |= int(TPageControlStyle::TabStop);
  return style;
}

// An item's rectangle in pixels of its dialog.
TRect PixelRect(const TDialogItem& item) {
  const int x = DialogUnitsToPixelsX(item.X), y = DialogUnitsToPixelsY(item.Y);
  return TRect(x, y, x + DialogUnitsToPixelsX(item.Width), y + DialogUnitsToPixelsY(item.Height));
}

// Asks the control in the page, and returns its answer.
int AskControl(int dialog, int id, TPageControlRequest request, int value = 0) {
  return vx_control_state(dialog, id, int(request), value);
}

class TWebControlPeer : public TWindowPeer {
 public:
  TWebControlPeer(int dialog, int id, TRect rect) : Dialog(dialog), Id(id), Rect(rect) {}

  TRect WindowRect() const override { return Rect; }
  TRect ClientRect() const override { return TRect(0, 0, Rect.Width(), Rect.Height()); }
  void SetPos(int, int, int, int, uint) override {}
  void SetText(const std::string& text) override {
    vx_control_set_text(Dialog, Id, PageText(text).c_str());
  }
  std::string Text() const override {
    char* text = vx_control_text(Dialog, Id);
    const std::string ansi = AnsiOfPageText(text ? text : "");
    free(text);
    return ansi;
  }
  void Show() override {}
  bool SetFocus() override { return AskControl(Dialog, Id, TPageControlRequest::Focus) != 0; }
  bool Enable(bool enable) override {
    return AskControl(Dialog, Id, TPageControlRequest::Enable, enable) != 0;
  }
  bool IsEnabled() const override {
    return AskControl(Dialog, Id, TPageControlRequest::IsEnabled) != 0;
  }
  bool IsVisible() const override { return true; }
  void SetCheck(bool checked) override {
    AskControl(Dialog, Id, TPageControlRequest::SetCheck, checked);
  }
  bool IsChecked() const override {
    return AskControl(Dialog, Id, TPageControlRequest::IsChecked) != 0;
  }

 private:
  int Dialog;
  int Id;
  TRect Rect;
};

class TWebDialogPeer : public TPageWindowPeer {
 public:
  TWebDialogPeer(TWindow& owner, const TDialogTemplate& dialogTemplate, bool modal)
      : Owner(owner), Template(dialogTemplate) {
    const bool child = (Template.Style & WS_CHILD) && !modal;
    const TPageDialogKind kind = modal   ? TPageDialogKind::Modal
                                 : child ? TPageDialogKind::Child
                                         : TPageDialogKind::Popup;
    // The window text names it, a child dialog without a caption too.
    Caption = WindowCaption(owner);
    X = DialogUnitsToPixelsX(Template.X);
    Y = DialogUnitsToPixelsY(Template.Y);
    W = DialogUnitsToPixelsX(Template.Width);
    H = DialogUnitsToPixelsY(Template.Height);
    vx_dialog_create(Handle(), int(kind), PageText(Caption).c_str(), X, Y, W, H);
    std::vector<TRect> rects;
    for (std::size_t k = 0; k < Template.Items.size(); ++k) {
      const TDialogItem& item = Template.Items[k];
      const std::string text = PageText(item.Text ? item.Text : "");
      const TRect r = PixelRect(item);
      rects.push_back(r);
      vx_control_create(Handle(), int(k), item.Id, int(PageKind(item.Kind)), text.c_str(), r.left,
                        r.top, r.Width(), r.Height(), PageStyle(Template, k),
                        GroupBoxOf(Template, k), int(GroupStartOf(Template, k)),
                        LabelOf(Template, k));
    }
    if (ShowsTextsOnly(Template)) {
      std::vector<int> order;
      for (std::size_t k : ReadingOrder(rects)) order.push_back(int(k));
      vx_dialog_order(Handle(), order.data(), int(order.size()));
    }
  }
  ~TWebDialogPeer() override { vx_window_destroy(Handle()); }

  TRect WindowRect() const override {
    int r[4] = {};
    vx_window_rect(Handle(), r);
    return TRect(r[0], r[1], r[2], r[3]);
  }
  TRect ClientRect() const override { return TRect(0, 0, W, H); }
  void SetPos(int x, int y, int, int, uint flags) override {
    if (flags & SWP_NOMOVE) return;
    X = x;
    Y = y;
  }
  void SetText(const std::string& text) override {
    Caption = text;
    vx_window_set_text(Handle(), PageText(text).c_str());
  }
  std::string Text() const override { return Caption; }
  void Announce(const std::string& text) override {
    vx_window_announce(Handle(), PageText(text).c_str());
  }
  void Show() override {
    Visible = true;
    vx_window_show(Handle());
  }
  bool SetFocus() override { return true; }

  std::unique_ptr<TWindowPeer> ControlPeer(TWindow&, int id) override {
    for (const TDialogItem& item : Template.Items)
      if (item.Id == id) return std::make_unique<TWebControlPeer>(Handle(), id, PixelRect(item));
    return nullptr;
  }
  int RunModal() override {
    Show();
    Running = true;
    while (Running && !MessageLoopEnded()) ProcessPageMessage();
    return Result;
  }
  void EndModal(int result) override {
    Result = result;
    Running = false;
  }

  void Receive(const TPageMessage& m) override {
    if (m.Kind == TPageMessageKind::Control)
      DialogCommand(Owner, m.Args[0]);
    else if (m.Kind == TPageMessageKind::Close)
      DialogCommand(Owner, IDCANCEL);
  }

 private:
  TWindow& Owner;
  const TDialogTemplate& Template;
  std::string Caption;
  int X = 0, Y = 0, W = 0, H = 0;
  bool Running = false;
  int Result = -1;
};

} // namespace

std::unique_ptr<TWindowPeer> MakeDialogPeer(TWindow& dialog, const TDialogTemplate& dialogTemplate,
                                            bool modal) {
  return std::make_unique<TWebDialogPeer>(dialog, dialogTemplate, modal);
}

} // namespace vx
