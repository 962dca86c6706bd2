// SPDX-License-Identifier: MIT
// The top-level widget of a frame window: its close control, its size and its native window's
// placement are handed to the frame's screen object.
#pragma once

#include "platform/qt/deferred_close.h"

#include <QWidget>

#include <functional>

namespace vx {

class TFrameWidget : public QWidget {
 public:
  explicit TFrameWidget(QWidget* parent);

  // The close control was used (once, however many requests arrive before it runs); the
  // widget was resized; the window system has shown or moved the native window (decorated,
  // placed). The native window must have the widget as its event filter for the last.
  std::function<void()> OnClose;
  std::function<void()> OnResize;
  std::function<void()> OnPlaced;
  // The screen object is gone: the widget only waits for its deletion.
  void ForgetPeer();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  TDeferredClose Close;
};

} // namespace vx
