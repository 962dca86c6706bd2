// SPDX-License-Identifier: MIT
// Windows: the base window, the frame window with menu and icon, and the module that owns
// the resources.
#pragma once

#include "platform/accessible.h"
#include "platform/constants.h"
#include "platform/paint_cycle.h"
#include "platform/response_table.h"
#include "platform/types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vx {

class TDC;
class TWindowPeer;

// The program's module: the owner of its resources.
class TModule {
 public:
  explicit TModule(const char* name = nullptr);
  virtual ~TModule();
  const std::string& GetName() const { return Name; }

  // The program's own module.
  static TModule* Program();

 private:
  std::string Name;
};

class TWindow {
 public:
  struct TWindowAttr {
    uint32 Style = WS_CHILD | WS_VISIBLE;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    int AccelTable = 0; // accelerator table resource id, 0 for none
    int Id = 0;         // control id of a child
  };
  TWindowAttr Attr;

  TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  // Event-table lookup: fills info.Handler and returns true when a table entry matches.
  virtual bool Find(TEventInfo& info);
  // Draws the window; the surface accepts only pixels inside the region being repainted.
  virtual void Paint(TDC& dc, bool erase, TRect& rect);
  // Runs once the screen object exists, before the window is shown.
  virtual void SetupWindow();
  // Creates the screen object (and those of the children); true on success.
  virtual bool Create();
  // Destroys the screen object; the C++ object lives on until it is deleted.
  virtual void Destroy(int retVal = 0);
  // Runs when the screen object is about to be destroyed, while it still exists.
  virtual void CleanupWindow();
  // Called while the message loop has nothing to do; idleCount counts the calls since the loop
  // last had work. True asks for another call before the loop waits for the next message.
  virtual bool IdleAction(long idleCount);

  HWND GetHandle() const;
  operator HWND() const { return GetHandle(); }
  static TWindow* FromHandle(HWND hwnd);
  TWindow* GetParentO() const { return Parent; }
  TModule* GetModule() const { return Module; }
  const std::string& GetCaption() const { return Title; }
  const std::vector<TWindow*>& GetChildren() const { return Children; }

  // Outer rectangle in screen coordinates; an empty rectangle when there is no screen object.
  TRect GetWindowRect() const;
  TRect GetClientRect() const;
  // Before creation, sets the creation position and size; afterwards moves and sizes.
  bool SetWindowPos(HWND insertAfter, int x, int y, int w, int h, uint flags);
  void InvalidateRect(const TRect& rect, bool erase = true);
  void UpdateWindow();
  HWND SetFocus();
  bool EnableWindow(bool enable);
  bool IsWindowEnabled() const;
  bool IsWindowVisible() const;
  void SetWindowText(const char* text); // Windows-1252
  std::string GetWindowText() const;
  // Tells assistive technologies the text once, politely (a screen reader says it when it has
  // finished what it is saying), as a status line of this window that shows it.
  void Announce(const std::string& text);
  // Loads the accelerator table named by Attr.AccelTable; its keys become commands.
  bool LoadAcceleratorTable();
  int GetAcceleratorTable() const { return LoadedAccelTable; }
  // Sends the command of the loaded accelerator table's entry for the virtual key with its
  // FVIRTKEY, FSHIFT, FCONTROL and FALT flags; false when the table has none.
  bool TranslateAccelerator(std::uint16_t key, uint8 flags);

  // Routes a message through the event tables; false when no table lists it.
  bool Dispatch(const TMessage& message);

  // The screen object, for the platform's own use.
  TWindowPeer* GetPeer() const { return Peer.get(); }
  // The paint cycle of a window that has one (a frame), or null.
  virtual TPaintCycle* GetPaintCycle() { return nullptr; }

 protected:
  // Makes the screen object of this kind of window; called by Create.
  virtual std::unique_ptr<TWindowPeer> MakePeer();
  void SetPeer(std::unique_ptr<TWindowPeer> peer);

 private:
  void AddChild(TWindow* child);
  void RemoveChild(TWindow* child);

  TWindow* Parent;
  TModule* Module;
  std::string Title;
  std::vector<TWindow*> Children;
  std::unique_ptr<TWindowPeer> Peer;
  int LoadedAccelTable = 0;
};

class TFrameWindow : public TWindow {
 public:
  TFrameWindow(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
               bool shrinkToClient = false, TModule* module = nullptr);
  ~TFrameWindow() override;

  void Paint(TDC& dc, bool erase, TRect& rect) override;
  // The menu resource becomes the menu bar.
  bool AssignMenu(int menuResId);
  int GetMenuResId() const { return MenuResId; }
  // The icon resource becomes the frame's small icon.
  bool SetIconSm(TModule* module, int iconResId);
  int GetIconSmResId() const { return IconSmResId; }
  TPaintCycle* GetPaintCycle() override { return &Cycle; }

  // What assistive technologies are told of the client area (by default nothing beyond its
  // screen object), and their request to set one of its parts to a value.
  virtual TAccessibleClient DescribeClient();
  virtual void SetPartValue(int part, int value);
  // Tells assistive technologies that the client area shows a change: of each part whose
  // description is another than at the last call; ChangeSettled runs once no further change has
  // followed for a moment.
  void ClientChanged();
  virtual void ChangeSettled();
  // The part whose value the last change moved, the one the user works on; -1 before any.
  int GetActivePart() const { return ActivePart; }

 protected:
  std::unique_ptr<TWindowPeer> MakePeer() override;

 private:
  int MenuResId = 0;
  int IconSmResId = 0;
  std::vector<TAccessiblePart> ToldParts; // the parts as ClientChanged last described them
  int ActivePart = -1;
  TPaintCycle Cycle{[this](TDC& dc, bool erase, TRect& rect) { Paint(dc, erase, rect); }};
};

} // namespace vx
