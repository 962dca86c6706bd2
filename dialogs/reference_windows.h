// SPDX-License-Identifier: MIT
// The reference windows: the Legend of the scales, mathematical constants, physical
// quantities. Their whole content comes from their dialog templates.
#pragma once

#include "platform/dialog.h"

using namespace vx;

class TDlgD : public TDialog {
 public:
  TDlgD(TWindow* parent, int resId);
  ~TDlgD() override;
};

class TDlgE : public TDialog {
 public:
  TDlgE(TWindow* parent, int resId);
  ~TDlgE() override;
};

class TDlgF : public TDialog {
 public:
  TDlgF(TWindow* parent, int resId);
  ~TDlgF() override;
};
