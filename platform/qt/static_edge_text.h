// SPDX-License-Identifier: MIT
// A static text with a sunken edge, as a dialog template's reading fields have: a label that
// paints every pixel of itself, so that a new text repaints the field alone, with the picture
// of its empty field (ground and edge) kept, so that a new text costs only its text. It shows
// what a QLabel with the same edge shows, pixel for pixel.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace vx {

class TStaticEdgeText : public QLabel {
 public:
  TStaticEdgeText(const QString& text, Qt::Alignment horizontal, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The field without its text at the device pixel ratio, made when first needed there.
  const QPixmap& EmptyField(double ratio);
  // Where QLabel puts a plain text.
  QRect TextRect() const;

  QPixmap Empty;
};

} // namespace vx
