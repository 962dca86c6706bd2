// SPDX-License-Identifier: MIT
// The base of the Qt screen objects: a window's operations on the widget that stands for it.
#pragma once

#include "platform/peer.h"

class QWidget;

namespace vx {

class TWidgetPeer : public TWindowPeer {
 public:
  explicit TWidgetPeer(TWindow& owner) : Owner(owner) {}

  // The widget that stands for the whole window, and the one its children and drawing use.
  virtual QWidget* Widget() const = 0;
  virtual QWidget* ClientWidget() const { return Widget(); }

  TRect WindowRect() const override;
  TRect ClientRect() const override;
  void SetPos(int x, int y, int w, int h, uint flags) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void Show() override;
  bool SetFocus() override;
  bool Enable(bool enable) override;
  bool IsEnabled() const override;
  bool IsVisible() const override;
  void SetCheck(bool checked) override;
  bool IsChecked() const override;

  TWindow& Owner;
};

// The widget peer of a window, or null (no screen object yet, or none that is a widget).
TWidgetPeer* WidgetPeerOf(const TWindow* window);

} // namespace vx
