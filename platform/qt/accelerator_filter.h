// SPDX-License-Identifier: MIT
// The keys that reach a frame become its accelerator commands and its key messages.
#pragma once

#include <QObject>

namespace vx {

// Hands the key presses that reach a frame, any window inside it or a modeless window it owns
// to the frame: its accelerator table's commands, and in its client area its key messages.
// Installed on the application.
class TAcceleratorFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
};

} // namespace vx
