// SPDX-License-Identifier: MIT
// The application object: creates the main window through its hook, runs the message loop.
#pragma once

#include "platform/constants.h"
#include "platform/types.h"
#include "platform/window.h"

#include <string>

namespace vx {

class TApplication : public TModule {
 public:
  explicit TApplication(const char* name = nullptr, TModule* module = nullptr,
                        void* dictionary = nullptr);
  ~TApplication() override;

  // The platform's own instance set-up: asks the hook for the main window, then creates and
  // shows it.
  virtual bool InitInstance();
  // The main-window hook: installs the main window with SetMainWindow.
  virtual void InitMainWindow();

  // Creates and shows the main window and runs the message loop until the main window is
  // closed; returns the exit status.
  int Run();
  // Called by the message loop whenever it has nothing to do: the main window's IdleAction.
  // True asks for another call before the loop waits for the next message.
  virtual bool IdleAction(long idleCount);

  TFrameWindow* SetMainWindow(TFrameWindow* window);
  TFrameWindow* GetMainWindow() const { return MainWindow; }

  // A modal message box owned by the window; returns the id of the button that closed it.
  int MessageBox(HWND owner, const char* text, const char* caption, uint type = MB_OK);

  static TApplication* Current();
  // The close control of a frame: the frame is destroyed; the destruction of the application's
  // main window ends the message loop.
  static void CloseFrame(TFrameWindow& frame);

 private:
  TFrameWindow* MainWindow = nullptr;
};

} // namespace vx
