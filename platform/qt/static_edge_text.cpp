// SPDX-License-Identifier: MIT
#include "platform/qt/static_edge_text.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTransform>

#include <cmath>

namespace vx {

namespace {

bool Whole(double v) {
  return std::abs(v - std::round(v)) < 1e-9;
}

// Whether the field is drawn on the device at a whole scale from a whole device pixel, where a
// picture of it made once lands exactly as drawing it there would.
bool WholeScale(const QTransform& toDevice) {
  return toDevice.type() <= QTransform::TxScale && toDevice.m11() == toDevice.m22() &&
         Whole(toDevice.m11()) && toDevice.m11() >= 1 && Whole(toDevice.dx()) &&
         Whole(toDevice.dy());
}

} // namespace

TStaticEdgeText::TStaticEdgeText(const QString& text, Qt::Alignment horizontal, QWidget* parent)
    : QLabel(text, parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAlignment(horizontal | Qt::AlignVCenter);
  // The field paints its ground itself: what lies under it is never painted for it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStaticEdgeText::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
    Empty = QPixmap();
  QLabel::changeEvent(event);
}

void TStaticEdgeText::resizeEvent(QResizeEvent* event) {
  Empty = QPixmap();
  QLabel::resizeEvent(event);
}

const QPixmap& TStaticEdgeText::EmptyField(double ratio) {
  if (!Empty.isNull() && Empty.devicePixelRatio() == ratio) return Empty;
  Empty = QPixmap(size() * ratio);
  Empty.setDevicePixelRatio(ratio);
  QPainter painter(&Empty);
  painter.fillRect(rect(), palette().brush(backgroundRole()));
  drawFrame(&painter);
  return Empty;
}

QRect TStaticEdgeText::TextRect() const {
  // Inside the edge and the margin, indented by half an 'x' where the label has an edge.
  QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  int indent = this->indent();
  if (indent < 0 && frameWidth())
    indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
  if (indent > 0) {
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (align & Qt::AlignLeft) r.setLeft(r.left() + indent);
    if (align & Qt::AlignRight) r.setRight(r.right() - indent);
    if (align & Qt::AlignTop) r.setTop(r.top() + indent);
    if (align & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
  }
  return r;
}

void TStaticEdgeText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Elsewhere the field is drawn anew, for there its device pixels depend on where it stands.
  // The picture is made at the widget's own ratio, where the style draws the edge for it.
  const QTransform toDevice = painter.deviceTransform();
  if (WholeScale(toDevice) && toDevice.m11() == devicePixelRatioF()) {
    painter.drawPixmap(0, 0, EmptyField(toDevice.m11()));
  } else {
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    drawFrame(&painter);
  }
  QStyleOption option;
  option.initFrom(this);
  const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                    (text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
  style()->drawItemText(&painter, TextRect(), flags, option.palette, isEnabled(), text(),
                        foregroundRole());
}

} // namespace vx
