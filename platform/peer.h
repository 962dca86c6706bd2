// SPDX-License-Identifier: MIT
// The contract between the platform's core and a toolkit's backend, whole. A backend implements
// the screen objects of the platform's windows (the operations a window asks of the window
// system), the functions that make them and the window system's few plain services; besides
// these the core uses only the toolkit's font engine, BuildToolkitFontFace
// (platform/font_face.h), and the settings store (platform/settings_store.h). A backend calls
// into the core only through the calls at the end of this file and the paint cycle it is given
// (platform/paint_cycle.h); it needs no other header of the core's windows. None of the headers
// a backend needs spells a name that <windows.h> defines as a macro (the system has those names
// from platform/constants.h), so that a Windows backend includes them beside it. platform/qt/
// implements the contract on Qt 6 Widgets, platform/web/ in the page.
#pragma once

#include "platform/accessible.h"
#include "platform/paint_cycle.h"
#include "platform/types.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vx {

class TWindow;
struct TDialogTemplate;

// The classic outer frame of a main window: caption, menu bar and borders. The client area
// keeps the size it has inside such a frame, whatever the window manager draws.
constexpr int FrameBorder = 3;
constexpr int FrameCaption = 18;
constexpr int FrameMenuBar = 19;
constexpr int FrameExtraHeight = FrameCaption + FrameMenuBar + 2 * FrameBorder; // 43
constexpr int FrameExtraWidth = 2 * FrameBorder;                                // 6

// How long a change of a frame's client area stands before it counts as settled, in
// milliseconds: long enough for the steps of a held key to come one after the other, short
// enough to follow at once when they stop.
constexpr int ChangeSettleTime = 400;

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
  // A frame: memory for its surface of that many device pixels, where the toolkit's own
  // picture of the window can hold it (so that the window's pixels are kept once), or none.
  // What it lends stays valid until the peer calls the cycle's SurfaceMemoryChanged.
  virtual TPixelMemory SurfaceMemory(int /*deviceWidth*/, int /*deviceHeight*/) { return {}; }
  // A frame: its small icon, a resource id.
  virtual void SetIcon(int /*iconResId*/) {}

  // Assistive technologies. A frame: the part of its client area (TFrameWindow::DescribeClient)
  // has changed, and whether it is the part the user works on now while it was not before; the
  // frame's ChangeSettled is to run once no SettleChange has followed for ChangeSettleTime. Any
  // window: says the text once, politely, as a status line of the window that shows it.
  virtual void PartChanged(int /*part*/, bool /*becameActive*/) {}
  virtual void SettleChange() {}
  virtual void Announce(const std::string& /*text*/) {}
};

// The screen objects the toolkit makes: a frame window's (a top-level window with its menu bar
// and a client area that shows the cycle's surface) and a dialog's, made from its template,
// modal or modeless. The frame's peer drives the cycle: Attach when its client area begins
// (Detach when it ends), Resize when the client area changes, PaintPending when a paint it
// posted comes, Expose when the window system asks to show a region.
std::unique_ptr<TWindowPeer> MakeFramePeer(TWindow& frame, TPaintCycle& cycle);
std::unique_ptr<TWindowPeer> MakeDialogPeer(TWindow& dialog, const TDialogTemplate& dialogTemplate,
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

// The calls a backend makes into the core. A backend knows the windows it is given by what
// they are (a frame, a dialog, a control), and calls the core on them as plain windows.

// What a window's screen object is made from: the window's caption (Windows-1252); the outer
// rectangle asked for before the window was created (screen coordinates); its accelerator table
// (0 for none); and a frame's menu and small icon, resource ids (0 for none).
const std::string& WindowCaption(const TWindow& window);
TRect CreationRect(const TWindow& window);
int AcceleratorTableOf(const TWindow& window);
int MenuOf(const TWindow& frame);
int SmallIconOf(const TWindow& frame);
// A window's screen object (null while it has none), and the window's parent (a popup's owner;
// null for none).
TWindowPeer* PeerOf(const TWindow* window);
TWindow* ParentOf(const TWindow& window);

// Input. A mouse message, a key message or a command for the window, routed through its event
// tables; false when none lists it.
bool Dispatch(TWindow& window, const TMessage& message);
// A key pressed in the window (a virtual key; FVIRTKEY with FSHIFT, FCONTROL and FALT as they
// are held): the command of the window's accelerator table for it, or else, without Alt, the
// key message; false when neither takes it.
bool KeyPressed(TWindow& window, std::uint16_t key, uint8 flags);
// A key pressed in a window that the frame owns (a modeless window that keeps the keyboard):
// the command of the frame's accelerator table for it, if it has one.
bool AcceleratorPressed(TWindow& frame, std::uint16_t key, uint8 flags);
// The command of a dialog's control or of a standard button (IDOK, IDCANCEL: Return, Escape
// and the close control).
void DialogCommand(TWindow& dialog, int id);
// A frame's close control: the frame is destroyed; closing the main window ends the message
// loop.
void CloseFrame(TWindow& frame);

// Assistive technologies, on a frame: what it tells of its client area
// (TFrameWindow::DescribeClient), their request to set a part to a value, the
// part the user works on (-1 before any), and the frame's settled change, which the frame's
// screen object runs a moment after the last SettleChange.
TAccessibleClient DescribeClient(TWindow& frame);
void SetPartValue(TWindow& frame, int part, int value);
int ActivePartOf(const TWindow& frame);
void ChangeSettled(TWindow& frame);

// The application: its main window (null before there is one and after it has gone), and the
// idle action that the message loop runs whenever it has nothing to do (idleCount counts the
// calls since it last had work; true asks for another call before the loop waits).
TWindow* ApplicationMainWindow();
bool RunIdleAction(long idleCount);
// Closes the main window as its close control does and deletes it at once, for a platform
// whose program may end before the message loop runs again.
void CloseMainWindowNow();

} // namespace vx

// The program's main routine, which the platform's start-up calls with the runtime's arguments
// (the program's own, outside the core's namespace).
int ProgramMain(int argc, char* argv[]);
