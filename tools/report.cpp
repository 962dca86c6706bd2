// SPDX-License-Identifier: MIT
#include "tools/report.h"
#include "tools/reference_windows.h"

#include "app/options.h"
#include "app/wndw.h"
#include "platform/qt/frame_peer.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/surface_image.h"
#include "platform/qt/window_lookup.h"
#include "readings/reading_texts.h"
#include "readings/values_panel.h"
#include "resources/resource_ids.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <sstream>

using namespace vx;

namespace {

bool MessageBoxOpen() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->property(MessageBoxProperty).toBool()) return true;
  return false;
}

// Whether a panel lies wholly inside the visible client area.
bool PanelVisible(TDialog* panel, int clientHeight) {
  // A panel that was never made and one without a widget both count as not visible.
  QWidget* w = panel ? WidgetOf(*panel) : nullptr;
  if (!w) return false;
  // Qt calls a widget visible even when it lies beyond its parent's edge, so the bounds are
  // checked too: at y 300 with height 100 a panel passes in a client 400 high and fails in one of
  // 399.
  return w->isVisible() && w->y() >= 0 && w->y() + w->height() <= clientHeight;
}

std::string Utf8(const char* ansi) {
  return FromAnsi(ansi).toUtf8().toStdString();
}

// Draws the client's child windows over a picture of the client itself.
void DrawChildren(QWidget* client, QImage& picture) {
  QPainter painter(&picture);
  // Direct children only: the DrawChildren flag makes each render() draw its own descendants,
  // which would otherwise be drawn twice.
  for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisible())
      child->render(&painter, child->pos(), QRegion(),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

// The client area in device pixels: the surface down to the client's height, its child
// windows drawn over it at the same resolution.
QImage DevicePicture(const TSurface& surface, int clientHeight, QWidget* client) {
  // The smaller of the two heights, because copy() past the image's last row would add empty rows.
  const int height = std::min(surface.ToDevice(clientHeight), surface.Height());
  QImage picture = SurfaceImage(surface).copy(0, 0, surface.Width(), height);
  // With the ratio set the painter takes client pixels, so a child at (10, 20) lands at device
  // (15, 30) when the ratio is 1.5.
  picture.setDevicePixelRatio(surface.Ratio());
  DrawChildren(client, picture);
  // Back to 1, so that whoever cuts or draws the picture counts its size in device pixels.
  picture.setDevicePixelRatio(1.0);
  return picture;
}

} // namespace

std::string ReportFacts(TWndw& w, TReportedPlace place) {
  std::ostringstream out;
  for (int slot = 0; slot < ReadingCount; ++slot)
    out << ReadingSlots[slot].Label << '\t' << Utf8(ReadingTexts[slot]) << '\n';
  const std::pair<const char*, long> numbers[] = {
      {"StripOffset", w.StripOffset},         {"CursorOffset", w.CursorOffset},
      {"StripIndexX", w.StripIndexX},         {"CursorX", w.CursorX},
      {"PrevStripIndexX", w.PrevStripIndexX}, {"LeftIndexMode", w.LeftIndexMode ? 1 : 0},
      {"ValuesShown", w.ValuesShown ? 1 : 0}, {"TrigShown", w.TrigShown ? 1 : 0},
      {"ScaleLength", w.ScaleLength},         {"RightEnd", w.RightEnd},
  };
  for (const auto& [name, value] : numbers) out << name << '\t' << value << '\n';
  // The rule's parts as assistive technologies are told of them.
  for (const TAccessiblePart& part : w.DescribeClient().Parts) {
    // Each part gives three lines, told apart by the suffix after its name.
    out << part.Name << '\t' << part.Value << '\n';
    out << part.Name << " range\t" << part.Minimum << ' ' << part.Maximum << '\n';
    out << part.Name << " words\t" << Utf8(part.Text.c_str()) << '\n';
  }
  out << "Options\t";
  // Without the cast a uint8 would be streamed as a character. Flags 1, 0, 1 print as 101.
  for (uint8 flag : Options) out << int(flag);
  out << '\n';
  // Null when the window has no frame: the height then comes from Attr.H, and the client height 0
  // leaves no room for a panel.
  TFramePeer* frame = FramePeerOf(&w);
  if (place == TReportedPlace::Stored) {
    const TConfigRecord stored = w.SettingsRecord();
    out << "WindowLeft\t" << stored.WindowLeft << '\n';
    out << "WindowTop\t" << stored.WindowTop << '\n';
  } else {
    out << "WindowLeft\t" << w.WindowLeft << '\n';
    out << "WindowTop\t" << w.WindowTop << '\n';
  }
  out << "WindowHeight\t" << (frame ? frame->OuterHeight() : w.Attr.H) << '\n';
  const int clientHeight = frame ? frame->ClientHeight() : 0;
  // The large panel is tried first, so it is the one named if both fit.
  const char* panel = PanelVisible(w.LargePanel.get(), clientHeight)   ? "large"
                      : PanelVisible(w.SmallPanel.get(), clientHeight) ? "small"
                                                                       : "none";
  out << "Panel\t" << panel << '\n';
  out << "Legend\t" << OpenWindows(IDD_LEGEND) << '\n';
  out << "TableM\t" << OpenWindows(IDD_TABLEM) << '\n';
  out << "TableP\t" << OpenWindows(IDD_TABLEP) << '\n';
  out << "Preferences\t" << (OpenWindows(IDD_PREFERENCES) > 0 ? 1 : 0) << '\n';
  // Any marked message box counts here; its text is not looked at.
  out << "About\t" << (MessageBoxOpen() ? 1 : 0) << '\n';
  out << "Help\t" << (IsHelpViewerOpen() ? 1 : 0) << '\n';
  return out.str();
}

QImage ClientPicture(TWndw& w) {
  TFramePeer* frame = FramePeerOf(&w);
  // The driver encodes a null picture to empty bytes and then reports that the file cannot be
  // written.
  if (!frame) return QImage();
  QWidget* client = frame->ClientWidget();
  return DevicePicture(w.GetPaintCycle()->GetSurface(), frame->ClientHeight(), client);
}

QImage FreshClientPicture(TWndw& w) {
  TFramePeer* frame = FramePeerOf(&w);
  if (!frame) return QImage();
  // Only the rule is drawn afresh: the readings, the panel, the window's place, the focus and
  // the Legend stay as they are. The drawn positions the paint records are put back.
  const int cursorX = w.CursorX, prevStripIndexX = w.PrevStripIndexX;
  const TSurface fresh =
      w.GetPaintCycle()->DrawFresh([&w](TDC& dc, TRect& rect) { w.DrawRule(dc, true, rect); });
  // ReportFacts prints both members, so the values left by this extra drawing could otherwise show
  // up in a later report.
  w.CursorX = cursorX;
  w.PrevStripIndexX = prevStripIndexX;
  return DevicePicture(fresh, frame->ClientHeight(), frame->ClientWidget());
}
