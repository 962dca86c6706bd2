// SPDX-License-Identifier: MIT
// The screen object of a frame window in the page: the canvas shows the paint cycle's surface
// 1:1 in device pixels, the menu bar above it is HTML built from the menu resource, and the
// canvas's mouse and keys become the messages the window's event table routes. To assistive
// technologies the canvas is what the frame tells of its client area: a group with its name
// and description, holding a slider for each of its parts.
#include "platform/accelerators.h"
#include "platform/constants.h"
#include "platform/paint_cycle.h"
#include "platform/resource.h"
#include "platform/web/web_page.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vx {

namespace {

// clang-format off
EM_JS(void, vx_frame_create, (int handle), { Module.page.frameCreate(handle); });
EM_JS(void, vx_menu_add, (int handle, int kind, const char* text, int command, const char* key),
      { Module.page.menuAdd(handle, kind, UTF8ToString(text), command, UTF8ToString(key)); });
EM_JS(void, vx_accelerator_add, (int handle, int flags, int key),
      { Module.page.acceleratorAdd(handle, flags, key); });
EM_JS(int, vx_frame_size, (int handle, int width, int height, int deviceWidth, int deviceHeight),
      { return Module.page.frameSize(handle, width, height, deviceWidth, deviceHeight); });
EM_JS(void, vx_frame_present, (int handle, const unsigned char* rgba, int x, int y, int w, int h), {
  Module.page.framePresent(handle, new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + w * h * 4)), x,
                        y, w, h);
});
EM_JS(void, vx_post, (int kind, int handle), { Module.page.postLater([ kind, handle ]); });
EM_JS(void, vx_frame_title, (const char* text), { Module.page.frameTitle(UTF8ToString(text)); });
EM_JS(void, vx_frame_focus, (), { Module.page.frameFocus(); });
EM_JS(double, vx_device_ratio, (), { return window.devicePixelRatio || 1; });
EM_JS(void, vx_client_describe, (int handle, const char* name, const char* description), {
  Module.page.clientDescribe(handle, UTF8ToString(name), UTF8ToString(description));
});
EM_JS(void, vx_part_show, (int handle, int part, const char* name, int value, int minimum,
                           int maximum, int step, const char* text, const int* bounds,
                           int becameActive), {
  const rect = Array.from(HEAP32.subarray(bounds >> 2, (bounds >> 2) + 4));
  Module.page.partShow(handle, part, UTF8ToString(name), value, minimum, maximum, step,
                       UTF8ToString(text), rect, !!becameActive);
});
EM_JS(void, vx_settle_later, (int handle, int delay), { Module.page.settleLater(handle, delay); });
// clang-format on

class TWebFramePeer : public TPageWindowPeer {
 public:
  TWebFramePeer(TWindow& owner, TPaintCycle& cycle) : Owner(owner), Cycle(cycle) {
    vx_frame_create(Handle());
    BuildMenu(MenuOf(owner));
    if (const TAcceleratorTable* table = FindAcceleratorTable(AcceleratorTableOf(owner)))
      for (const TAccelerator& a : table->Entries) vx_accelerator_add(Handle(), a.Flags, a.Key);
    const TRect r = CreationRect(owner);
    Cycle.Attach(*this, std::max(r.Width(), 1), std::max(r.Height() - FrameExtraHeight, 1),
                 DeviceRatio());
    SetPos(r.left, r.top, r.Width(), r.Height(), 0);
  }
  ~TWebFramePeer() override { Cycle.Detach(); }

  TRect WindowRect() const override { return TRect(X, Y, X + OuterW, Y + OuterH); }
  TRect ClientRect() const override { return TRect(0, 0, OuterW, ClientHeight()); }
  void SetPos(int x, int y, int w, int h, uint flags) override {
    if (!(flags & SWP_NOSIZE)) {
      OuterW = std::max(w, 0);
      OuterH = std::max(h, 0);
      Cycle.Resize(std::max(OuterW, 1), ClientHeight());
      FitCanvas();
    }
    if (!(flags & SWP_NOMOVE)) {
      X = x;
      Y = y;
    }
  }
  void SetText(const std::string& text) override {
    Title = text;
    const std::string page = PageText(text);
    vx_frame_title(page.c_str());
  }
  std::string Text() const override { return Title; }
  void Show() override {
    Visible = true;
    SetText(WindowCaption(Owner));
    PostPaint();
  }
  bool SetFocus() override {
    vx_frame_focus();
    return true;
  }

  void PostPaint() override {
    // Like a paint message: runs when the queue reaches it, unless UpdateWindow comes first.
    if (PaintPosted) return;
    PaintPosted = true;
    vx_post(int(TPageMessageKind::Paint), Handle());
  }
  void Present(const TRegion& region) override {
    if (FitCanvas()) return;
    const TSurface& surface = Cycle.GetSurface();
    for (const TRect& r : region.GetRects()) {
      const TRect d = surface.ToDevice(r);
      const int w = d.Width(), h = d.Height();
      if (w <= 0 || h <= 0) continue;
      Scratch.resize(std::size_t(w) * std::size_t(h) * 4);
      unsigned char* out = Scratch.data();
      for (int y = d.top; y < d.bottom; ++y) {
        const uint32* row = surface.Row(y) + d.left;
        for (int x = 0; x < w; ++x, out += 4) {
          const uint32 p = row[x];
          out[0] = (p >> 16) & 0xFF;
          out[1] = (p >> 8) & 0xFF;
          out[2] = p & 0xFF;
          out[3] = 0xFF;
        }
      }
      vx_frame_present(Handle(), Scratch.data(), d.left, d.top, w, h);
    }
  }
  void PartChanged(int part, bool becameActive) override {
    const TAccessibleClient client = TellClient();
    if (part >= 0 && part < int(client.Parts.size()))
      ShowPart(part, client.Parts[std::size_t(part)], becameActive);
  }
  void SettleChange() override {
    TellClient();
    vx_settle_later(Handle(), ChangeSettleTime);
  }
  double DeviceRatio() const override {
    // The browser's own ratio (it changes with the zoom), to a thousandth: the surface is
    // drawn on the device grid at it and the canvas holds its device pixels.
    return std::round(vx_device_ratio() * 1000) / 1000;
  }

  void Receive(const TPageMessage& m) override {
    switch (m.Kind) {
    case TPageMessageKind::Paint:
      PaintPosted = false;
      Cycle.PaintPending();
      break;
    case TPageMessageKind::Mouse: {
      TMessage message{uint(m.Args[0]), 0, uint(m.Args[1]), {m.Args[2], m.Args[3]}};
      if (Enabled) Dispatch(Owner, message);
      break;
    }
    case TPageMessageKind::Command:
      if (Enabled) Dispatch(Owner, {WM_COMMAND, uint(m.Args[0]), 0, {}});
      break;
    case TPageMessageKind::Key:
      if (Enabled) KeyPressed(Owner, std::uint16_t(m.Args[0]), uint8(m.Args[1]));
      break;
    case TPageMessageKind::Close:
      CloseFrame(Owner);
      break;
    case TPageMessageKind::Screen:
      SetPageScreenSize({m.Args[0], m.Args[1]});
      Dispatch(Owner, {WM_DISPLAYCHANGE, 0, 0, {}});
      break;
    case TPageMessageKind::Settled:
      ChangeSettled(Owner);
      break;
    case TPageMessageKind::PartValue:
      if (Enabled) SetPartValue(Owner, m.Args[0], m.Args[1]);
      break;
    default:
      break;
    }
  }

 private:
  int ClientHeight() const { return std::max(OuterH - FrameExtraHeight, 0); }

  // Gives the canvas the client's size in the surface's device pixels. A canvas given a new
  // size is cleared: it shows the whole client from the surface again, and true is returned.
  bool FitCanvas() {
    if (InFit) return false;
    const TSurface& surface = Cycle.GetSurface();
    if (!vx_frame_size(Handle(), OuterW, ClientHeight(), surface.ToDevice(OuterW),
                       surface.ToDevice(ClientHeight())))
      return false;
    InFit = true;
    Present(TRegion(TRect(0, 0, OuterW, ClientHeight())));
    InFit = false;
    return true;
  }

  // What the frame tells of its client area; the first time the page is given its name, its
  // description and every part (client_parts.js).
  TAccessibleClient TellClient() {
    TAccessibleClient client = DescribeClient(Owner);
    if (ClientTold) return client;
    ClientTold = true;
    vx_client_describe(Handle(), PageText(client.Name).c_str(),
                       PageText(client.Description).c_str());
    for (std::size_t k = 0; k < client.Parts.size(); ++k) ShowPart(int(k), client.Parts[k], false);
    return client;
  }
  void ShowPart(int index, const TAccessiblePart& part, bool becameActive) {
    const TRect& b = part.Bounds;
    const int bounds[4] = {b.left, b.top, b.right, b.bottom};
    vx_part_show(Handle(), index, PageText(part.Name).c_str(), part.Value, part.Minimum,
                 part.Maximum, part.Step, PageText(part.Text).c_str(), bounds, becameActive);
  }

  // An entry with the name of the accelerator key that sends its command, if any, which the
  // menu shows.
  void AddMenuEntry(TPageMenuEntry entry, const std::string& text, uint command) {
    const TAccelerator* a =
        command ? FindAcceleratorOf(AcceleratorTableOf(Owner), command) : nullptr;
    vx_menu_add(Handle(), int(entry), text.c_str(), int(command), a ? KeyName(*a).c_str() : "");
  }

  void BuildMenu(int menuResId) {
    const TMenuResource* menu = FindMenuResource(menuResId);
    if (!menu) return;
    for (const TMenuItem& item : menu->Items) {
      const std::string text = PageText(item.Text ? item.Text : "");
      if (item.Popup.empty()) {
        AddMenuEntry(TPageMenuEntry::BarCommand, text, item.Command);
        continue;
      }
      AddMenuEntry(TPageMenuEntry::BarDropDown, text, 0);
      for (const TMenuItem& sub : item.Popup)
        AddMenuEntry(sub.Text ? TPageMenuEntry::DropDownCommand : TPageMenuEntry::DropDownSeparator,
                     PageText(sub.Text ? sub.Text : ""), sub.Command);
    }
  }

  TWindow& Owner;
  TPaintCycle& Cycle;
  std::string Title;
  int X = 0, Y = 0, OuterW = 0, OuterH = 0;
  bool PaintPosted = false;
  bool InFit = false;
  bool ClientTold = false; // whether the page has the client's description
  std::vector<unsigned char> Scratch;
};

} // namespace

std::unique_ptr<TWindowPeer> MakeFramePeer(TWindow& frame, TPaintCycle& cycle) {
  return std::make_unique<TWebFramePeer>(frame, cycle);
}

} // namespace vx
