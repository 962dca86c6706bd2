// SPDX-License-Identifier: MIT
// What the platform's core reads from a template beyond its items' places (groups, Tab stops,
// the group box of a control, the label of a field, the reading order), the names of keys, and
// how a frame tells of its client area's changes: the parts that changed, once each.
#include "platform/accelerators.h"
#include "platform/dialog_layout.h"
#include "platform/peer.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx;

namespace {

const TDialogTemplate& Template(int id) {
  const TDialogTemplate* t = FindDialogTemplate(id);
  EXPECT_NE(t, nullptr);
  return *t;
}

std::size_t IndexOf(const TDialogTemplate& t, int id) {
  for (std::size_t k = 0; k < t.Items.size(); ++k)
    if (t.Items[k].Id == id) return k;
  ADD_FAILURE() << "no item " << id;
  return 0;
}

TEST(DialogLayoutTest, PreferencesHasItsGroupsInTheirBoxes) {
  for (int id : {IDD_PREFERENCES, IDD_PREFERENCES_GERMAN}) {
    SCOPED_TRACE(id);
    const TDialogTemplate& t = Template(id);
    // Each control, the first of its group, and its group box.
    struct TRow {
      int Control, GroupFirst, Box;
    };
    const TRow rows[] = {
        {IDC_INPUT1, IDC_INPUT1, IDC_INPUT_GROUP},
        {IDC_INPUT4, IDC_INPUT1, IDC_INPUT_GROUP},
        {IDC_OUTPUT3, IDC_OUTPUT1, IDC_OUTPUT_GROUP},
        {IDC_ROUND_UP, IDC_ROUND_NEAREST, IDC_ROUND_GROUP},
        {IDC_ROUND_DOWN, IDC_ROUND_NEAREST, IDC_ROUND_GROUP},
        {IDC_SECONDS, IDC_DEGMIN, IDC_ANGLES_GROUP},
        {IDCANCEL, IDOK, 0},
        {IDC_DEFAULT, IDOK, 0},
    };
    for (const TRow& r : rows) {
      const std::size_t k = IndexOf(t, r.Control);
      EXPECT_EQ(t.Items[GroupStartOf(t, k)].Id, r.GroupFirst) << r.Control;
      EXPECT_TRUE(GroupHasTabStop(t, k)) << r.Control;
      const int box = GroupBoxOf(t, k);
      EXPECT_EQ(box < 0 ? 0 : t.Items[std::size_t(box)].Id, r.Box) << r.Control;
    }
    int stops = 0;
    for (const TDialogItem& item : t.Items) stops += (item.Style & WS_TABSTOP) != 0;
    EXPECT_EQ(stops, 8) << "a stop per radio group, the two boxes, the three buttons";
    EXPECT_FALSE(ShowsTextsOnly(t));
  }
}

TEST(DialogLayoutTest, APanelsFieldsAreNamedByTheLabelsBeforeThem) {
  const TDialogTemplate& panel = Template(IDD_LARGE_PANEL);
  EXPECT_TRUE(ShowsTextsOnly(panel));
  const int field = int(IndexOf(panel, IDC_CD));
  ASSERT_EQ(LabelOf(panel, std::size_t(field)), field - 1);
  EXPECT_STREQ(panel.Items[std::size_t(field - 1)].Text, "C * D' =");
  EXPECT_EQ(LabelOf(panel, std::size_t(field - 1)), -1) << "a label is no field";
  EXPECT_EQ(LabelOf(Template(IDD_LEGEND), 1), -1) << "a static without an edge is no field";
}

TEST(DialogLayoutTest, ItemsAreReadRowByRowLeftToRight) {
  // Table P's first row: the exponent stands 5 units above it; the next row below.
  const std::vector<TRect> rects = {
      {105, 10, 138, 18}, // unit
      {84, 5, 94, 13},    // exponent
      {15, 10, 42, 18},   // symbol
      {40, 10, 87, 18},   // mantissa
      {15, 25, 42, 33},   // next row's symbol
      {84, 20, 94, 28},   // next row's exponent
  };
  EXPECT_EQ(ReadingOrder(rects), (std::vector<std::size_t>{2, 3, 1, 0, 4, 5}));
  // Two columns with a line between them from top to bottom: still row by row.
  const std::vector<TRect> columns = {
      {50, 5, 79, 13}, {15, 5, 45, 13}, {95, 5, 96, 105}, {110, 5, 160, 13}, {15, 20, 40, 28}};
  EXPECT_EQ(ReadingOrder(columns), (std::vector<std::size_t>{1, 0, 2, 3, 4}));
  EXPECT_TRUE(ReadingOrder({}).empty());
  const std::vector<TRect> flat = {{0, 5, 10, 5}, {0, 5, 10, 5}};
  EXPECT_EQ(ReadingOrder(flat).size(), 2u) << "items without height end";
}

TEST(AcceleratorsTest, AreFoundByCommandAndByKeyAndNamedAsMenusShowThem) {
  const std::pair<TAccelerator, const char*> names[] = {
      {{FVIRTKEY, VK_F1, 0}, "F1"},
      {{FVIRTKEY | FSHIFT, 'L', 0}, "Shift+L"},
      {{FVIRTKEY | FCONTROL, 'X', 0}, "Ctrl+X"},
      {{FVIRTKEY | FCONTROL | FALT | FSHIFT, VK_HOME, 0}, "Ctrl+Alt+Shift+Home"},
      {{FVIRTKEY, VK_F1 + 11, 0}, "F12"},
      {{FVIRTKEY, 0x07, 0}, ""},
  };
  for (const auto& [accelerator, name] : names) EXPECT_EQ(KeyName(accelerator), name);

  // The program's table, by command and by key.
  const TAccelerator* legend = FindAcceleratorOf(IDA_ENGLISH, CM_LEGEND);
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(KeyName(*legend), "Shift+L");
  EXPECT_EQ(FindAcceleratorOf(IDA_ENGLISH, CM_VALUES), nullptr);
  const TAccelerator* exit = FindAcceleratorFor(IDA_ENGLISH, 'X', FVIRTKEY | FCONTROL);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->Command, CM_EXIT);
  EXPECT_EQ(FindAcceleratorFor(IDA_ENGLISH, 'X', FVIRTKEY), nullptr) << "without Ctrl";
  EXPECT_EQ(FindAcceleratorFor(IDA_ENGLISH, 'L', FVIRTKEY | FSHIFT | FCONTROL), nullptr);
}

// A screen object that only records what the frame tells it.
class TRecordingPeer : public TWindowPeer {
 public:
  TRect WindowRect() const override { return {}; }
  TRect ClientRect() const override { return {}; }
  void SetPos(int, int, int, int, uint) override {}
  void SetText(const std::string&) override {}
  std::string Text() const override { return {}; }
  void Show() override {}
  bool SetFocus() override { return true; }
  bool Enable(bool) override { return false; }
  bool IsEnabled() const override { return true; }
  bool IsVisible() const override { return true; }
  void SetCheck(bool) override {}
  bool IsChecked() const override { return false; }
  void PartChanged(int part, bool becameActive) override {
    Told.push_back(std::to_string(part) + (becameActive ? " active" : ""));
  }
  void SettleChange() override { ++Settles; }

  std::vector<std::string> Told;
  int Settles = 0;
};

class TTwoParts : public TFrameWindow {
 public:
  TTwoParts() : TFrameWindow(nullptr) {
    auto peer = std::make_unique<TRecordingPeer>();
    Peer = peer.get();
    SetPeer(std::move(peer));
  }
  TAccessibleClient DescribeClient() override {
    TAccessibleClient client;
    client.Parts.resize(2);
    for (int k = 0; k < 2; ++k) {
      client.Parts[std::size_t(k)].Value = Values[k];
      client.Parts[std::size_t(k)].Text = Texts[k];
    }
    return client;
  }
  int Values[2] = {0, 0};
  std::string Texts[2] = {"a", "b"};
  TRecordingPeer* Peer;
};

TEST(ClientChangesTest, EachPartThatChangedIsToldOnceAndTheOneThatMovedBecomesActive) {
  TTwoParts frame;
  frame.ClientChanged();
  EXPECT_TRUE(frame.Peer->Told.empty()) << "the first description is where changes count from";
  EXPECT_EQ(frame.GetActivePart(), -1);
  frame.ClientChanged();
  EXPECT_TRUE(frame.Peer->Told.empty()) << "nothing changed";
  frame.Values[1] = 5;
  frame.ClientChanged();
  frame.Values[1] = 6;
  frame.ClientChanged();
  EXPECT_EQ(frame.Peer->Told, (std::vector<std::string>{"1 active", "1"}));
  EXPECT_EQ(frame.GetActivePart(), 1);
  // New words alone (other decimals) are told, but move nothing.
  frame.Texts[0] = frame.Texts[1] = "new";
  frame.ClientChanged();
  EXPECT_EQ(frame.Peer->Told, (std::vector<std::string>{"1 active", "1", "0", "1"}));
  EXPECT_EQ(frame.GetActivePart(), 1);
  frame.Values[0] = 1;
  frame.ClientChanged();
  EXPECT_EQ(frame.Peer->Told.back(), "0 active");
  EXPECT_EQ(frame.Peer->Settles, 6) << "every change, and every look, settles";
}

} // namespace
