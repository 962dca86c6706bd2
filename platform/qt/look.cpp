// SPDX-License-Identifier: MIT
#include "platform/qt/look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

namespace vx {

namespace {

// Builds a grey palette and a small font, and applies both either to one widget or to the whole
// application. The palette starts as a copy of the application's current one, so roles not set
// here keep whatever values that has.
QPalette ClassicPalette() {
  QPalette palette = QApplication::palette();
  const QColor face(192, 192, 192);
  palette.setColor(QPalette::Window, face);
  palette.setColor(QPalette::Button, face);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
  palette.setColor(QPalette::Mid, QColor(160, 160, 160));
  palette.setColor(QPalette::Dark, QColor(128, 128, 128));
  palette.setColor(QPalette::Shadow, Qt::black);
  // Must follow the calls above: setting a role without a group sets it for all groups, and would
  // turn the disabled grey back to black.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
  return palette;
}

} // namespace

QFont DialogFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  // Given in pixels, so the size does not follow the screen's dots per inch.
  font.setPixelSize(10);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

void ApplyDialogLook(QWidget* widget) {
  widget->setPalette(ClassicPalette());
  // A child widget does not fill its own background by default, and its parent's would show
  // through.
  widget->setAutoFillBackground(true);
  widget->setFont(DialogFont());
}

void ApplyApplicationLook() {
  // A style that cannot be created leaves the current one in place.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(style);
  QApplication::setPalette(ClassicPalette());
  QApplication::setFont(DialogFont());
}

} // namespace vx
