// SPDX-License-Identifier: MIT
// The keys of a frame's accelerator table become its commands.
#pragma once

#include <QObject>

// Translates the keys of a frame's accelerator table into commands, for key presses that reach
// the frame, any window inside it or a modeless window it owns. Installed on the application.
class TAcceleratorFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
};
