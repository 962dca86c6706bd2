// SPDX-License-Identifier: MIT
// A frame's client area as assistive technologies see it: an object with the name and
// description the frame gives (DescribeClient, platform/peer.h), whose children are the frame's
// parts, each a slider with its value and that value in words.
#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace vx {

class TWindow;
struct TAccessiblePart;

class TClientAccessible : public QAccessibleWidget {
 public:
  TClientAccessible(QWidget* client, TWindow& frame);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // The frame's description of part `index` now; the part's rectangle on the screen.
  TAccessiblePart Part(int index) const;
  QRect ScreenRect(const TAccessiblePart& part) const;
  TWindow& Frame;
  QWidget* Client() const { return widget(); }

 protected:
  ~TClientAccessible() override;

 private:
  int PartCount() const;
  // The interfaces of the parts, made when first asked for, registered with Qt.
  mutable std::vector<QAccessible::Id> PartIds;
};

} // namespace vx
