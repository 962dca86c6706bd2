// SPDX-License-Identifier: MIT
// The dialog font: its average character is the 6-pixel base unit that dialog units are
// converted by, so the templates' texts fit the rectangles they were laid out for.
#include "platform/dialog_units.h"
#include "platform/qt/look.h"
#include "platform/qt/qt_text.h"
#include "platform/resource.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>

#include <cmath>

using namespace vx;

namespace {

const QString Alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

// The average width of the letters, as a dialog's base unit is measured.
double AverageLetterWidth(const QFont& font) {
  return QFontMetrics(font).horizontalAdvance(Alphabet) / 52.0;
}

TEST(DialogFontTest, ItsAverageCharacterIsTheBaseUnit) {
  const QFont font = DialogFont();
  const QFontMetrics fm(font);
  EXPECT_EQ(QFontInfo(font).family(), font.family()) << "the face is installed";
  EXPECT_EQ(std::lround(AverageLetterWidth(font)), 6) << AverageLetterWidth(font);
  EXPECT_EQ(fm.averageCharWidth(), 6);
  EXPECT_LE(fm.height(), 13) << "a line fits the 13-pixel vertical base unit";
  EXPECT_EQ(DialogUnitsToPixelsX(4), 6);
  EXPECT_EQ(DialogUnitsToPixelsY(8), 13);
}

// Of the faces the program ships with, at the sizes whose line fits 13 pixels, the dialog font
// is the one whose average letter comes nearest to 6 pixels.
TEST(DialogFontTest, NoOtherFaceOrSizeComesNearerTheBaseUnit) {
  const double chosen = std::fabs(AverageLetterWidth(DialogFont()) - 6);
  for (const char* family : {"Liberation Sans", "DejaVu Sans", "DejaVu Sans Condensed"}) {
    for (int size = 8; size <= 13; ++size) {
      QFont font = DialogFont();
      font.setFamily(QString::fromLatin1(family));
      font.setPixelSize(size);
      if (QFontMetrics(font).height() > 13) continue;
      EXPECT_GE(std::fabs(AverageLetterWidth(font) - 6), chosen)
          << family << " " << size << " px averages " << AverageLetterWidth(font);
    }
  }
}

// Every text of the templates the program shows fits inside its control: a static text in its
// rectangle, a check box's or radio button's text beside its mark.
TEST(DialogFontTest, EveryTextFitsItsControl) {
  const QFontMetrics fm(DialogFont());
  QStyle* style = QApplication::style();
  const int checkMark = style->pixelMetric(QStyle::PM_IndicatorWidth) +
                        style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
  const int radioMark = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                        style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  for (int id :
       {IDD_LARGE_PANEL, IDD_SMALL_PANEL, IDD_PREFERENCES, IDD_LEGEND, IDD_TABLEM, IDD_TABLEP}) {
    const TDialogTemplate* t = FindDialogTemplate(id);
    ASSERT_NE(t, nullptr) << id;
    for (const TDialogItem& item : t->Items) {
      if (!item.Text) continue;
      int mark = 0;
      switch (item.Kind) {
      case TControlKind::Static:
        break;
      case TControlKind::CheckBox:
      case TControlKind::AutoCheckBox:
        mark = checkMark;
        break;
      case TControlKind::RadioButton:
      case TControlKind::AutoRadioButton:
        mark = radioMark;
        break;
      default:
        continue;
      }
      const int room = DialogUnitsToPixelsX(item.Width) - mark;
      EXPECT_LE(fm.horizontalAdvance(FromAnsi(item.Text)), room)
          << "template " << id << ", control " << item.Id << " \"" << item.Text << "\"";
    }
  }
}

} // namespace
