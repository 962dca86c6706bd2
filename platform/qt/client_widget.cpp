// SPDX-License-Identifier: MIT
#include "platform/qt/client_widget.h"

#include "platform/constants.h"
#include "platform/peer.h"
#include "platform/qt/surface_image.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

namespace vx {

namespace {

// The modifier keys and buttons of a mouse event as MK_ flags.
uint MouseKeys(const QMouseEvent* event) {
  uint keys = 0;
  if (event->buttons() & Qt::LeftButton) keys |= MK_LBUTTON;
  if (event->buttons() & Qt::RightButton) keys |= MK_RBUTTON;
  if (event->modifiers() & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (event->modifiers() & Qt::ControlModifier) keys |= MK_CONTROL;
  return keys;
}

// Whether the surface's pixels lie in the image's own memory.
bool LivesIn(const TSurface& surface, const QPaintDevice* device) {
  if (!device || device->devType() != QInternal::Image || !surface.Data()) return false;
  const QImage& image = *static_cast<const QImage*>(device);
  const uchar* first = image.constBits();
  const auto* pixels = reinterpret_cast<const uchar*>(surface.Data());
  return pixels >= first && pixels < first + image.sizeInBytes();
}

} // namespace

TClientWidget::TClientWidget(TWindow& owner, TPaintCycle& cycle, QWidget* parent)
    : QWidget(parent), Owner(owner), Cycle(cycle) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void TClientWidget::paintEvent(QPaintEvent* event) {
  if (BeforePaint) BeforePaint();
  Painting = true;
  if (!HoldPaints) Cycle.Expose(ToTRegion(event->region()));
  Painting = false;
  const TSurface& surface = Cycle.GetSurface();
  if (!surface.Data()) return; // it waits for Qt's picture of the window, which repaints then
  QPainter painter(this);
  // Where the surface lives in the picture being painted, its pixels are there already.
  if (LivesIn(surface, painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr))
    return;
  const QImage image = SurfaceImage(surface);
  const double ratio = surface.Ratio();
  // Rectangle by rectangle, each under a clip of its own: a plain rectangular clip keeps
  // the raster engine on its fast copy, where the region's many rectangles take a slow path.
  for (const QRect& r : event->region()) {
    // The surface's device pixels of the logical rectangle, put 1:1 on the device.
    const TRect d = surface.ToDevice(TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
    const QRect source(d.left, d.top, d.Width(), d.Height());
    const QRectF target(d.left / ratio, d.top / ratio, d.Width() / ratio, d.Height() / ratio);
    painter.setClipRect(target.toAlignedRect());
    painter.drawImage(target, image, source);
  }
}

void TClientWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    SendMouse(WM_LBUTTONDOWN, event);
  else if (event->button() == Qt::RightButton)
    SendMouse(WM_RBUTTONDOWN, event);
}

void TClientWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click is a message of its own: it does not repeat the press.
  if (event->button() == Qt::LeftButton)
    SendMouse(WM_LBUTTONDBLCLK, event);
  else if (event->button() == Qt::RightButton)
    SendMouse(WM_RBUTTONDBLCLK, event);
}

void TClientWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) SendMouse(WM_LBUTTONUP, event);
}

void TClientWidget::mouseMoveEvent(QMouseEvent* event) {
  // Without mouse tracking Qt reports moves only while a button is held, and keeps reporting
  // them to the widget the button was pressed on, wherever the pointer goes.
  SendMouse(WM_MOUSEMOVE, event);
}

void TClientWidget::SendMouse(uint msg, const QMouseEvent* event) {
  Dispatch(Owner, {msg, 0, MouseKeys(event), {event->pos().x(), event->pos().y()}});
}

} // namespace vx
