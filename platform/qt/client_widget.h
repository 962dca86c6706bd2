// SPDX-License-Identifier: MIT
// The client area of a frame: shows the frame's surface and turns mouse input into the window's
// messages (its keys reach the window through the accelerator filter).
#pragma once

#include "platform/types.h"

#include <QWidget>

#include <functional>

namespace vx {

class TPaintCycle;
class TWindow;

class TClientWidget : public QWidget {
 public:
  TClientWidget(TWindow& owner, TPaintCycle& cycle, QWidget* parent);
  // Whether its paint event is running (a paint it starts cannot be presented by a repaint).
  bool InPaintEvent() const { return Painting; }
  TWindow& GetOwner() const { return Owner; }
  // Called as a paint event begins, before the surface is looked at.
  std::function<void()> BeforePaint;
  // While set, a paint event shows the surface as it is and leaves its pending paint to the
  // frame (the first paint waits for the frame to be placed).
  bool HoldPaints = false;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // The mouse message with the event's keys and position, to the window.
  void SendMouse(uint msg, const QMouseEvent* event);

  TWindow& Owner;
  TPaintCycle& Cycle;
  bool Painting = false;
};

} // namespace vx
