// The main frame's accelerators on a real offscreen frame window: the keyboard type chooses table 15 or 16,
// loading again swaps the table, keys typed into the symbol box stay its own.
#include "frame/KeyboardAccelerators.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "frame/AcceleratorTables.h"
#include "platform/ui/ComboEdit.h"
#include "platform/ui/testing/RecordingWnd.h"
#include "platform/ui/testing/Spin.h"

namespace {

WPARAM AccelCommand(UINT cmd) { return static_cast<WPARAM>(MAKELONG(static_cast<WORD>(cmd), kAccelNotifyCode)); }

std::vector<WPARAM> Accelerated(const std::vector<WPARAM>& received) {
  std::vector<WPARAM> out;
  for (WPARAM wp : received) {
    if (HIWORD(wp) == kAccelNotifyCode) out.push_back(wp);
  }
  return out;
}

// A frame window with a view child and a symbol box.
class KeyboardAcceleratorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame_.Create("MainFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr,
                              0));
    ASSERT_TRUE(view_.Create("View", "", WS_CHILD | WS_VISIBLE, CRect(0, 40, 640, 480), &frame_, 1));
    ASSERT_TRUE(symbolBox_.CreateComboEdit(&frame_, kSymbolBoxPlaceholder, CRect(0, 0, 160, 24)));
  }
  void TearDown() override {
    accelerators_.Unload();
    symbolBox_.DestroyWindow();
    view_.DestroyWindow();
    frame_.DestroyWindow();
  }

  // The accelerator commands the frame got for one key pressed in the view.
  std::vector<WPARAM> Press(UINT vk, BYTE flags, CWnd* where = nullptr) {
    frame_.received.clear();
    EXPECT_TRUE(SendKeyToWindow(where ? where : &view_, vk, flags));
    return Accelerated(frame_.received);
  }

  CRecordingWnd frame_{WM_COMMAND};
  CRecordingWnd view_{WM_KEYDOWN};
  CComboEdit symbolBox_;
  CKeyboardAccelerators accelerators_;
};

}  // namespace

TEST(AcceleratorTablesTest, KeyboardTypeOneSelectsResource16AndEveryOtherValue15) {
  const std::pair<int, UINT> rows[] = {{0, 15}, {1, 16}, {2, 15}, {6, 15}, {-1, 15}};
  for (const auto& [type, resource] : rows) {
    EXPECT_EQ(AcceleratorResourceId(type), resource) << "keyboard type " << type;
    EXPECT_EQ(&AcceleratorTable(type), &AcceleratorResource(resource));
  }
  EXPECT_TRUE(AcceleratorResource(17).empty());
}

TEST(AcceleratorTablesTest, TablesHaveOneCommandPerKeyAndLeaveTheWindowsFunctionKeysUnderType1) {
  for (UINT resource : {kAccelResourceDefault, kAccelResourceKeyboard1}) {
    std::set<std::pair<UINT, BYTE>> keys;
    for (const AccelEntry& e : AcceleratorResource(resource)) {
      EXPECT_NE(e.cmd, 0u);
      EXPECT_TRUE(keys.insert({e.key, static_cast<BYTE>(e.fVirt & kAccelModifierMask)}).second)
          << "resource " << resource << " lists key " << e.key << " twice";
    }
  }
  // Under keyboard type 1 the page window maps these keys to its own commands; a frame accelerator would
  // take them first.
  const UINT windowKeys[] = {VK_F2, VK_F5, VK_F7, VK_F8, VK_F9, VK_F10, VK_F12, VK_INSERT, VK_ADD, VK_SUBTRACT};
  for (const AccelEntry& e : AcceleratorResource(kAccelResourceKeyboard1)) {
    if ((e.fVirt & kAccelModifierMask) != 0) continue;
    for (UINT vk : windowKeys) EXPECT_NE(e.key, vk);
  }
}

TEST_F(KeyboardAcceleratorsTest, EachKeyboardTypeSendsItsTablesCommands) {
  struct Row {
    int type;
    UINT vk;
    BYTE flags;
    UINT cmd;  // 0: nothing
  };
  const Row rows[] = {
      {0, VK_F5, 0, kCmdReload},
      {0, VK_ESCAPE, 0, kCmdEscapeKey},
      {0, '1', FCONTROL, kCmdActivateWorkspaceFirst},
      {0, '0', FCONTROL, kCmdActivateWorkspaceLast},
      {0, '1', FALT, kCmdKeyTabFirst},
      {0, '9', FALT, kCmdKeyTabLast},
      {0, '0', FALT, 0},
      {0, VK_F6, 0, 0},
      {1, VK_F5, 0, 0},
      {1, VK_ESCAPE, 0, kCmdEscapeKey},
      {1, '5', FCONTROL, kCmdActivateWorkspaceFirst + 4},
      {1, '1', FALT, kCmdPageKeyTabFirst},
      {1, '0', FALT, kCmdPageKeyTabFirst + 9},
      {3, VK_F5, 0, kCmdReload},
      {3, '1', FALT, kCmdKeyTabFirst},
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(accelerators_.Load(&frame_, r.type));
    const std::vector<WPARAM> expected = r.cmd ? std::vector<WPARAM>{AccelCommand(r.cmd)} : std::vector<WPARAM>{};
    EXPECT_EQ(Press(r.vk, r.flags), expected) << "type " << r.type << " vk " << r.vk << " flags " << int(r.flags);
  }
}

TEST_F(KeyboardAcceleratorsTest, LoadingAgainSwapsTheTable) {
  ASSERT_TRUE(accelerators_.Load(&frame_, 0));
  EXPECT_EQ(accelerators_.GetLoadedResource(), kAccelResourceDefault);
  EXPECT_EQ(Press(VK_F5, 0), std::vector<WPARAM>{AccelCommand(kCmdReload)});

  // The system parameters changed to keyboard type 1: F5 belongs to the windows now.
  ASSERT_TRUE(accelerators_.Load(&frame_, 1));
  EXPECT_EQ(accelerators_.GetLoadedResource(), kAccelResourceKeyboard1);
  view_.received.clear();
  EXPECT_TRUE(Press(VK_F5, 0).empty());
  EXPECT_EQ(view_.received, std::vector<WPARAM>{VK_F5}) << "the view gets F5 itself";
  EXPECT_EQ(Press('3', FALT), std::vector<WPARAM>{AccelCommand(kCmdPageKeyTabFirst + 2)});

  // And back; loading twice never doubles a command.
  ASSERT_TRUE(accelerators_.Load(&frame_, 0));
  ASSERT_TRUE(accelerators_.Load(&frame_, 0));
  EXPECT_EQ(Press(VK_F5, 0), std::vector<WPARAM>{AccelCommand(kCmdReload)});
  EXPECT_EQ(Press('3', FALT), std::vector<WPARAM>{AccelCommand(kCmdKeyTabFirst + 2)});
}

TEST_F(KeyboardAcceleratorsTest, TheSymbolBoxKeepsTypedCharacters) {
  ASSERT_TRUE(accelerators_.Load(&frame_, 0));
  frame_.SetForegroundWindow();
  symbolBox_.FocusEdit();
  ASSERT_TRUE(SpinUntil([this] { return symbolBox_.HasEditFocus() != FALSE; }));
  // A table key that is a plain character would be stolen from the box; there is none, and digits and letters
  // typed into it stay text while the frame's combinations still work from inside it.
  for (UINT vk : {UINT('2'), UINT('3'), UINT('3'), UINT('0')}) EXPECT_TRUE(Press(vk, 0, &symbolBox_).empty());
  EXPECT_EQ(symbolBox_.GetEditText(), "2330");
  EXPECT_EQ(Press('2', FCONTROL, &symbolBox_), std::vector<WPARAM>{AccelCommand(kCmdActivateWorkspaceFirst + 1)});
  EXPECT_EQ(Press(VK_ESCAPE, 0, &symbolBox_), std::vector<WPARAM>{AccelCommand(kCmdEscapeKey)});
}

TEST_F(KeyboardAcceleratorsTest, UnloadAndAFrameWithoutWindowLeaveNoAccelerator) {
  ASSERT_TRUE(accelerators_.Load(&frame_, 0));
  accelerators_.Unload();
  EXPECT_EQ(accelerators_.GetLoadedResource(), 0u);
  EXPECT_TRUE(accelerators_.GetTable().GetEntries().empty());
  EXPECT_TRUE(Press(VK_F5, 0).empty());

  ASSERT_TRUE(accelerators_.Load(&frame_, 1));
  EXPECT_FALSE(accelerators_.Load(nullptr, 0));
  EXPECT_EQ(accelerators_.GetLoadedResource(), 0u);
  EXPECT_TRUE(accelerators_.GetTable().GetEntries().empty()) << "a failed load leaves the manager empty";
  EXPECT_TRUE(Press(VK_ESCAPE, 0).empty()) << "the earlier table is gone too";

  CWnd hidden;
  ASSERT_TRUE(hidden.CreateHidden("HiddenFrame"));
  EXPECT_FALSE(accelerators_.Load(&hidden, 0));
  hidden.DestroyWindow();
}
