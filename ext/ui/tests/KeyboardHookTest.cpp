// The keyboard hook over real windows: a registered key pressed in any window of the thread is taken from it
// and posted to the target with its virtual-key code, other keys go on to the window; a removed key, a stopped
// hook, and an older hook stopped after a newer one started leave the keys as they should.
#include "ext/ui/KeyboardHook.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Accelerator.h"
#include "platform/ui/testing/Spin.h"

namespace {

constexpr UINT kF1 = 112;
constexpr UINT kF2 = 113;
constexpr UINT kF5 = 116;

// Records the hook's reports and the key presses that reach it as a window.
class KeyWindow : public CWnd {
 public:
  std::vector<UINT> reported;
  std::vector<UINT> pressed;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CKeyboardHook::kHotkeyPressedMessage) reported.push_back(static_cast<UINT>(wParam));
    if (message == WM_KEYDOWN) pressed.push_back(static_cast<UINT>(wParam));
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class KeyboardHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(target_.CreateHidden("HookTarget"));
    ASSERT_TRUE(typing_.CreateEx(0, "HookTyping", "typing", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  }
  // Presses each key in the typing window and lets the posted reports arrive.
  void Press(std::initializer_list<UINT> keys) {
    for (UINT vk : keys) ASSERT_TRUE(SendKeyToWindow(&typing_, vk));
    SpinFor(50);
  }

  KeyWindow target_;
  KeyWindow typing_;
};

TEST_F(KeyboardHookTest, RegisteredKeysGoToTheTargetAndOthersToTheWindow) {
  CKeyboardHook hook;
  hook.SetTarget(target_.GetSafeHwnd());
  hook.AddKey(kF1);
  hook.AddKey(kF2);
  Press({kF1});
  EXPECT_TRUE(target_.reported.empty()) << "not before it starts";
  hook.Start();
  Press({kF1, kF5, kF2});
  EXPECT_EQ(target_.reported, (std::vector<UINT>{kF1, kF2}));
  EXPECT_EQ(typing_.pressed, (std::vector<UINT>{kF1, kF5})) << "the hot keys are taken from the window";

  hook.RemoveKey(kF1);
  Press({kF1});
  EXPECT_EQ(target_.reported.size(), 2u);
  hook.Stop();
  Press({kF2});
  EXPECT_EQ(target_.reported.size(), 2u);
  EXPECT_EQ(typing_.pressed.back(), kF2);
}

TEST_F(KeyboardHookTest, AnOlderHookStoppedLaterLeavesTheNewerOneRunning) {
  CKeyboardHook older;
  older.SetTarget(target_.GetSafeHwnd());
  older.AddKey(kF1);
  older.Start();
  {
    CKeyboardHook newer;
    newer.SetTarget(target_.GetSafeHwnd());
    newer.AddKey(kF2);
    newer.Start();
    older.Stop();
    Press({kF1, kF2});
    EXPECT_EQ(target_.reported, std::vector<UINT>{kF2});
  }
  Press({kF2});
  EXPECT_EQ(target_.reported, std::vector<UINT>{kF2}) << "the newer hook's end removes it";
}

}  // namespace
