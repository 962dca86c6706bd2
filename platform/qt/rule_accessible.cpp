// SPDX-License-Identifier: MIT
#include "platform/qt/rule_accessible.h"

#include "platform/peer.h"
#include "platform/qt/qt_text.h"

#include <QWidget>

namespace vx {

namespace {

// One part of the client area: a slider that has no widget of its own.
class TPartAccessible : public QAccessibleInterface, public QAccessibleValueInterface {
 public:
  // Keeps only the parent and an index, and asks for the part's data again on each call, so no
  // value here can go stale. The reference stays good because the parent deletes its parts in its
  // own destructor.
  TPartAccessible(const TClientAccessible& client, int index) : Client(client), Index(index) {}

  bool isValid() const override { return Client.isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return Client.window(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Client.Client());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    const TAccessiblePart part = Client.Part(Index);
    switch (t) {
    case QAccessible::Name:
      return FromAnsi(part.Name.c_str());
    // The value in words: where a toolkit has no place for it, the description carries it.
    case QAccessible::Value:
    case QAccessible::Description:
      return FromAnsi(part.Text.c_str());
    default:
      return QString();
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return Client.ScreenRect(Client.Part(Index)); }
  QAccessible::Role role() const override { return QAccessible::Slider; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    // Keyboard focus belongs to the client widget, so a part counts as focused only when the
    // widget has it and the part is the active one. TClientAccessible::focusChild applies the same
    // two tests.
    state.focused = Client.Client()->hasFocus() && ActivePartOf(Client.Frame) == Index;
    return state;
  }
  // The cast is needed because the class has two bases: the caller reads the untyped pointer as a
  // value interface, and a plain this would give it the wrong address.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                               : nullptr;
  }

  QVariant currentValue() const override { return Client.Part(Index).Value; }
  void setCurrentValue(const QVariant& value) override {
    SetPartValue(Client.Frame, Index, value.toInt());
  }
  QVariant maximumValue() const override { return Client.Part(Index).Maximum; }
  QVariant minimumValue() const override { return Client.Part(Index).Minimum; }
  QVariant minimumStepSize() const override { return Client.Part(Index).Step; }

 private:
  const TClientAccessible& Client;
  const int Index;
};

} // namespace

// The frame is kept by reference and described afresh on each query, so it must live as long as
// this object is asked anything.
TClientAccessible::TClientAccessible(QWidget* client, TWindow& frame)
    : QAccessibleWidget(client, QAccessible::Grouping), Frame(frame) {}

// The registered parts belong to Qt's accessibility cache and would outlive this object, each
// holding a reference to it, if they were not deleted here by id.
TClientAccessible::~TClientAccessible() {
  for (QAccessible::Id id : PartIds) QAccessible::deleteAccessibleInterface(id);
}

QAccessible::Role TClientAccessible::role() const {
  return QAccessible::Grouping;
}

QString TClientAccessible::text(QAccessible::Text t) const {
  switch (t) {
  case QAccessible::Name:
    return FromAnsi(DescribeClient(Frame).Name.c_str());
  case QAccessible::Description:
    return FromAnsi(DescribeClient(Frame).Description.c_str());
  default:
    return QAccessibleWidget::text(t);
  }
}

int TClientAccessible::PartCount() const {
  return int(DescribeClient(Frame).Parts.size());
}

// The parts first, then the windows inside the client area (the values panel).
int TClientAccessible::childCount() const {
  return PartCount() + QAccessibleWidget::childCount();
}

// Part interfaces are made on first request and then reused, so a client sees the same object for
// the same index.
QAccessibleInterface* TClientAccessible::child(int index) const {
  const int parts = PartCount();
  if (index < 0) return nullptr;
  // Indexes past the parts belong to the child widgets: with 3 parts, index 4 is widget child 1.
  if (index >= parts) return QAccessibleWidget::child(index - parts);
  // Fills every gap up to the index, which keeps PartIds[k] the id of part k. A first request for
  // child 2 creates parts 0, 1 and 2.
  while (int(PartIds.size()) <= index)
    PartIds.push_back(
        QAccessible::registerAccessibleInterface(new TPartAccessible(*this, int(PartIds.size()))));
  return QAccessible::accessibleInterface(PartIds[std::size_t(index)]);
}

// The reverse of child. Searching the parts made so far is enough, since a caller cannot hold one
// that was never made. Widget children are shifted up by the number of parts, and -1 means not a
// child.
int TClientAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (std::size_t k = 0; k < PartIds.size(); ++k)
    if (QAccessible::accessibleInterface(PartIds[k]) == child) return int(k);
  const int index = QAccessibleWidget::indexOfChild(child);
  return index < 0 ? -1 : PartCount() + index;
}

// Takes screen coordinates, as rect does, and gives null where no child lies under the point.
QAccessibleInterface* TClientAccessible::childAt(int x, int y) const {
  // The later lies over the earlier: the windows over the rule, the hairline over the strip.
  for (int k = childCount(); k-- > 0;)
    if (QAccessibleInterface* c = child(k); c && c->rect().contains(x, y)) return c;
  return nullptr;
}

// A negative active part means that none is active; the answer is then null, as it is when the
// widget lacks the focus.
QAccessibleInterface* TClientAccessible::focusChild() const {
  const int active = ActivePartOf(Frame);
  return widget()->hasFocus() && active >= 0 ? child(active) : nullptr;
}

// The number of parts can shrink while an interface for a later one still exists, so an index out
// of range gives a default part instead of reading past the end.
TAccessiblePart TClientAccessible::Part(int index) const {
  const std::vector<TAccessiblePart> parts = DescribeClient(Frame).Parts;
  return index >= 0 && index < int(parts.size()) ? parts[std::size_t(index)] : TAccessiblePart();
}

// Bounds are in client coordinates and are cut to the widget before being mapped to the screen. In
// a widget 200 wide, a part at left 150 with width 100 is reported 50 wide, and a part wholly
// outside comes out empty.
QRect TClientAccessible::ScreenRect(const TAccessiblePart& part) const {
  const TRect b = part.Bounds;
  const QRect local = QRect(b.left, b.top, b.Width(), b.Height()) & widget()->rect();
  return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
}

} // namespace vx
