// SPDX-License-Identifier: MIT
// The screen objects of the platform's windows, as every toolkit provides them: the operations a
// window asks of the window system, the functions that make a toolkit's screen objects, and the
// window system's few plain services. The platform's core uses nothing else of a toolkit
// besides the font engine's BuildToolkitFontFace (platform/font_face.h); platform/qt/ implements
// all of it on Qt 6 Widgets.
#pragma once

#include "platform/types.h"

#include <memory>
#include <string>

class TDialog;
class TFrameWindow;
class TPaintCycle;
class TRegion;
class TWindow;
struct TDialogTemplate;

// The classic outer frame of a main window: caption, menu bar and borders. The client area
// keeps the size it has inside such a frame, whatever the window manager draws.
constexpr int FrameBorder = 3;
constexpr int FrameCaption = 18;
constexpr int FrameMenuBar = 19;
constexpr int FrameExtraHeight = FrameCaption + FrameMenuBar + 2 * FrameBorder; // 43
constexpr int FrameExtraWidth = 2 * FrameBorder;                                // 6

// A window's screen object. The first group is every window's; the others are asked only of
// the kind of window they name, and do nothing elsewhere.
class TWindowPeer {
 public:
  virtual ~TWindowPeer() = default;

  // The outer rectangle in screen coordinates, and the client area's (0, 0, width, height).
  virtual TRect WindowRect() const = 0;
  virtual TRect ClientRect() const = 0;
  // Moves and sizes the window (SWP_NOMOVE, SWP_NOSIZE leave out either).
  virtual void SetPos(int x, int y, int w, int h, uint flags) = 0;
  // The window's text (a caption, a control's text), in Windows-1252.
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
  virtual void Show() = 0;
  // Gives the window the keyboard focus; false when it has nothing that takes it.
  virtual bool SetFocus() = 0;
  // Enables or disables input; returns whether the window was disabled before.
  virtual bool Enable(bool enable) = 0;
  virtual bool IsEnabled() const = 0;
  virtual bool IsVisible() const = 0;
  // The mark of a check box or radio button.
  virtual void SetCheck(bool checked) = 0;
  virtual bool IsChecked() const = 0;

  // A dialog: the screen object of its control with the id, made from the template (null when
  // the template has no such control); the modal run, which returns the value given to
  // EndModal.
  virtual std::unique_ptr<TWindowPeer> ControlPeer(TWindow& /*control*/, int /*id*/) {
    return nullptr;
  }
  virtual int RunModal() { return -1; }
  virtual void EndModal(int /*result*/) {}

  // A frame: the toolkit's side of its paint cycle (platform/paint_cycle.h). PostPaint has the
  // cycle's PaintPending run when the event loop comes to it (once, however often it is
  // asked before); Present puts the region of the surface on the screen; DeviceRatio is the
  // device pixel ratio of the screen the client area is on.
  virtual void PostPaint() {}
  virtual void Present(const TRegion& /*region*/) {}
  virtual double DeviceRatio() const { return 1.0; }
  // A frame: its small icon, a resource id.
  virtual void SetIcon(int /*iconResId*/) {}
};

// The screen objects the toolkit makes: a frame window's (a top-level window with its menu bar
// and a client area that shows the cycle's surface, attached to the cycle) and a dialog's,
// made from its template, modal or modeless.
std::unique_ptr<TWindowPeer> MakeFramePeer(TFrameWindow& frame, TPaintCycle& cycle);
std::unique_ptr<TWindowPeer> MakeDialogPeer(TDialog& dialog, const TDialogTemplate& dialogTemplate,
                                            bool modal);

// The message loop: runs until EndMessageLoop, and returns the status given there.
int RunMessageLoop();
void EndMessageLoop(int status);
// A modal message box owned by the window (or none); returns the id of the button that closed
// it. Lines of the text are separated by carriage returns.
int ShowMessageBox(TWindow* owner, const char* text, const char* caption, uint type);
// The help viewer: opens (or brings forward) the viewer on the named help file at its contents,
// owned by the window; a file that cannot be found is reported by the viewer. Closes it.
bool OpenHelpViewer(TWindow* owner, const std::string& fileName);
void CloseHelpViewer();
// The primary screen's size in pixels; (0, 0) without a screen.
TPoint PrimaryScreenSize();
// Puts the text, given in Windows-1252, on the clipboard as plain text; false without one.
bool PutClipboardText(const char* text);
