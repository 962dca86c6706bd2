// SPDX-License-Identifier: MIT
// The page that shows the program: its queue of input messages, which the message loop takes
// one at a time (waiting inside the call, through Asyncify, while the queue is empty), and the
// screen objects that receive them, found by handle.
#pragma once

#include "platform/peer.h"
#include "platform/web/page_kinds.h"

#include <string>

namespace vx {

// One message of the page's queue (message_queue.js).
struct TPageMessage {
  TPageMessageKind Kind{};
  int Handle = 0; // the screen object it is for
  int Args[4] = {};
};

// A screen object of the page: it has a handle the page's elements name it by, and receives
// the messages sent to it.
class TPageObject {
 public:
  TPageObject();
  virtual ~TPageObject();
  TPageObject(const TPageObject&) = delete;
  TPageObject& operator=(const TPageObject&) = delete;

  int Handle() const { return Id; }
  virtual void Receive(const TPageMessage& message) = 0;

 private:
  int Id;
};

// A window of the page (a frame or a dialog): a screen object that keeps whether it is enabled
// and shown itself; it has no check mark.
class TPageWindowPeer : public TWindowPeer, public TPageObject {
 public:
  bool Enable(bool enable) override {
    const bool wasDisabled = !Enabled;
    Enabled = enable;
    return wasDisabled;
  }
  bool IsEnabled() const override { return Enabled; }
  bool IsVisible() const override { return Visible; }
  void SetCheck(bool) override {}
  bool IsChecked() const override { return false; }

 protected:
  bool Visible = false;
  bool Enabled = true;
};

// Takes the next message of the page's queue, waiting for one, and hands it to its object.
void ProcessPageMessage();
// Whether EndMessageLoop has been called: every loop, modal ones too, returns.
bool MessageLoopEnded();

// A Windows-1252 text as UTF-8, for the page.
std::string PageText(const std::string& ansi);
std::string AnsiOfPageText(const std::string& utf8);

// The size of the browser window's inner area: the program's screen. Set at load and whenever
// the window has changed its size.
TPoint PageScreenSize();
void SetPageScreenSize(TPoint size);

} // namespace vx
