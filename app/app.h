// SPDX-License-Identifier: MIT
// The application object: its main-window hook makes the rule's main window.
#pragma once

#include "platform/application.h"

using namespace vx;

class TApp : public TApplication {
 public:
  TApp();
  ~TApp() override;
  void InitMainWindow() override;
};
