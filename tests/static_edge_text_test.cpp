// SPDX-License-Identifier: MIT
// A static text with a sunken edge shows what a QLabel with that edge shows, pixel for pixel,
// at whole and fractional device pixel ratios, and again after its text changes.
#include "platform/qt/look.h"
#include "platform/qt/static_edge_text.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <memory>

using namespace vx;

namespace {

// The widget drawn alone, its ground included, at the ratio.
QImage Picture(QWidget& widget, double ratio) {
  QImage image(widget.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::magenta);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return image;
}

TEST(StaticEdgeTextTest, ShowsWhatAQLabelWithASunkenEdgeShows) {
  QWidget dialog;
  ApplyDialogLook(&dialog);
  const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignRight};
  const char* const texts[] = {"", "0", "119.11", "no number", "-1.5e-05", "89\u00B059'", "W"};
  for (Qt::Alignment horizontal : alignments) {
    auto* field = new TStaticEdgeText(QString(), horizontal, &dialog);
    auto* label = new QLabel(&dialog);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(horizontal | Qt::AlignVCenter);
    for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(label)})
      w->setGeometry(20, 30, 60, 16);
    for (const char* text : texts)
      for (double ratio : {1.0, 2.0, 1.25, 1.5}) {
        field->setText(QString::fromUtf8(text));
        label->setText(QString::fromUtf8(text));
        EXPECT_TRUE(Picture(*field, ratio) == Picture(*label, ratio))
            << "\"" << text << "\" at ratio " << ratio << ", aligned "
            << (horizontal == Qt::AlignLeft ? "left" : "right");
      }
    delete field;
    delete label;
  }
}

} // namespace
