// SPDX-License-Identifier: MIT
// The keys a backend hands the core: a key pressed in a window is its accelerator table's
// command if the table has one, or else, unless Alt is held, its key message with the Shift
// and Ctrl keys as modifiers; a key pressed in a window the frame owns is only ever an
// accelerator. Checked on a window without a screen object, as every backend sees it.
#include "platform/peer.h"
#include "platform/resource.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx;

namespace {

// A window that records the commands and key messages its event table receives.
class TKeyRecorder : public TWindow {
 public:
  TKeyRecorder() : TWindow(nullptr) {
    Attr.AccelTable = IDA_ENGLISH;
    LoadAcceleratorTable();
  }
  bool Find(TEventInfo& info) override;
  void CmLegend() { Received.push_back("command Legend"); }
  void EvKeyDown(uint key, uint modifiers) {
    Received.push_back("key " + std::to_string(key) + " modifiers " + std::to_string(modifiers));
  }
  std::vector<std::string> Received;
};

const TResponseTableEntry<TKeyRecorder> KeyRecorderTable[] = {
    EvCommand(CM_LEGEND, &TKeyRecorder::CmLegend),
    EvKey(WM_KEYDOWN, &TKeyRecorder::EvKeyDown),
};

bool TKeyRecorder::Find(TEventInfo& info) {
  return SearchEntries(this, KeyRecorderTable, info) || TWindow::Find(info);
}

struct TKeyCase {
  const char* What;
  std::uint16_t Key;
  uint8 Flags;
  bool InOwnedWindow;
  bool Taken;
  std::vector<std::string> Received;
};

TEST(KeyPressedTest, AcceleratorsComeFirstThenTheKeyMessageWithoutAlt) {
  const std::string left = std::to_string(VK_LEFT);
  const TKeyCase cases[] = {
      {"Shift+L, an accelerator", 'L', FVIRTKEY | FSHIFT, false, true, {"command Legend"}},
      {"Left", VK_LEFT, FVIRTKEY, false, true, {"key " + left + " modifiers 0"}},
      {"Shift+Left", VK_LEFT, FVIRTKEY | FSHIFT, false, true, {"key " + left + " modifiers 4"}},
      {"Ctrl+Shift+Left",
       VK_LEFT,
       FVIRTKEY | FSHIFT | FCONTROL,
       false,
       true,
       {"key " + left + " modifiers 12"}},
      {"L without Shift, no accelerator", 'L', FVIRTKEY, false, true, {"key 76 modifiers 0"}},
      {"Alt+Left belongs to the menu bar", VK_LEFT, FVIRTKEY | FALT, false, false, {}},
      {"Shift+L in an owned window", 'L', FVIRTKEY | FSHIFT, true, true, {"command Legend"}},
      {"Left in an owned window", VK_LEFT, FVIRTKEY, true, false, {}},
  };
  for (const TKeyCase& c : cases) {
    SCOPED_TRACE(c.What);
    TKeyRecorder window;
    const bool taken = c.InOwnedWindow ? AcceleratorPressed(window, c.Key, c.Flags)
                                       : KeyPressed(window, c.Key, c.Flags);
    EXPECT_EQ(taken, c.Taken);
    EXPECT_EQ(window.Received, c.Received);
  }
}

TEST(KeyPressedTest, AKeyNoTableTakesIsLeftToTheToolkit) {
  TWindow window(nullptr);
  EXPECT_FALSE(KeyPressed(window, VK_LEFT, FVIRTKEY));
  EXPECT_FALSE(KeyPressed(window, 'L', FVIRTKEY | FSHIFT));
}

} // namespace
