// The application object: creates the main window through its hook, runs the message loop.
#pragma once

#include "platform/types.h"
#include "platform/window.h"

#include <string>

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

  TFrameWindow* SetMainWindow(TFrameWindow* window);
  TFrameWindow* GetMainWindow() const { return MainWindow; }

  // A modal message box owned by the window; returns the id of the button that closed it.
  int MessageBox(HWND owner, const char* text, const char* caption, uint type = MB_OK);

  static TApplication* Current();

 private:
  TFrameWindow* MainWindow = nullptr;
};

// The program's main routine, called by the platform's start-up with the runtime's arguments.
int ProgramMain(int argc, char* argv[]);

// Start-up of the window system: must run before any window is made. An empty platform name
// takes the platform's default.
struct TPlatformOptions {
  const char* PlatformName = nullptr; // e.g. "offscreen"
  int ScreenWidth = 0;                // with "offscreen": the primary screen's size
  int ScreenHeight = 0;
  double DevicePixelRatio = 1.0; // with "offscreen": the primary screen's device pixel ratio
};
// False, with the reason in `error` when it is given, when the offscreen screen cannot be set
// up; the window system is then not started.
bool StartPlatform(int& argc, char** argv, const TPlatformOptions& options,
                   std::string* error = nullptr);
void StopPlatform();
// SIGTERM, SIGHUP, SIGINT and a session manager's request to save close the main window as its
// close control does, through the event loop.
void CloseMainWindowAtSessionEnd();
