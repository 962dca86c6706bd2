// SPDX-License-Identifier: MIT
#include "app/app.h"

#include "app/wndw.h"
#include "platform/peer.h"

using namespace vx;

TApp::TApp() : TApplication(nullptr, nullptr, nullptr) {}

TApp::~TApp() = default;

// The window's constructor already reads the stored settings.
void TApp::InitMainWindow() {
  SetMainWindow(new TWndw(nullptr, " Vernalux"));
}

// CmExit ends through std::exit, so app's destructor does not run then.
int ProgramMain(int, char*[]) {
  TApp app;
  return app.Run();
}
