// Child frames in a client area on real offscreen windows: one active and shown at a time, filling the area,
// WM_MDIACTIVATE to the frame losing and the one gaining the activation on every switch, always maximised,
// and a destroyed active frame leaving none active.
#include "platform/ui/ChildFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records each activation message a child frame receives and compares the record with the exact
// sequence expected. The fixture builds a main window, a client area inside it and three logging
// frames in that area, which starts with no active frame. The frames append to one shared log,
// g_log, so the order of messages between different frames can be checked too. Tests clear that
// log just before the action they examine.
struct Activation {
  std::string frame;
  BOOL activate;
  std::string activated;
  std::string deactivated;
  bool operator==(const Activation&) const = default;
};

std::vector<Activation> g_log;

// A null window becomes "-", which lets the expected entries spell out "no frame" as text.
std::string Name(CWnd* w) { return w ? w->GetWindowText() : "-"; }

class CLoggingChild : public CMDIChildWnd {
 public:
  // Starts at a value other than SIZE_MAXIMIZED, so the check on it passes only if OnSize really
  // ran.
  UINT lastSizeType = 99;

 protected:
  void OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated) override {
    g_log.push_back({GetWindowText(), activate, Name(activated), Name(deactivated)});
  }
  void OnSize(UINT type, int, int) override { lastSizeType = type; }
};

class ChildFrameTest : public ::testing::Test {
 protected:
  // Parents come first: each window is created with the one before it as its parent.
  void SetUp() override {
    g_log.clear();
    ASSERT_TRUE(main_.Create("MainFrame", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
    ASSERT_TRUE(client_.Create(CRect(0, 30, 500, 380), &main_, 0xE900));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(frames_[i].Create("ws" + std::to_string(i), &client_));
  }
  void TearDown() override { main_.DestroyWindow(); }
  CWnd main_;
  CMDIClientWnd client_;
  CLoggingChild frames_[3];
};

TEST_F(ChildFrameTest, EachSwitchDeactivatesTheOldAndActivatesTheNew) {
  EXPECT_EQ(client_.GetChildFrames().size(), 3u);
  EXPECT_EQ(client_.MDIGetActive(), nullptr);
  for (auto& f : frames_) EXPECT_FALSE(f.IsWindowVisible()) << "hidden until activated";

  struct Step {
    int to;  // -1: none
    std::vector<Activation> heard;
  };
  // Going from 0 to 2, ws0 hears FALSE before ws2 hears TRUE, and both messages name the same
  // pair. With target -1 a null frame is activated, so only the loser is told.
  const Step steps[] = {
      {0, {{"ws0", TRUE, "ws0", "-"}}},
      {2, {{"ws0", FALSE, "ws2", "ws0"}, {"ws2", TRUE, "ws2", "ws0"}}},
      {2, {}},  // the active one again: nothing
      {1, {{"ws2", FALSE, "ws1", "ws2"}, {"ws1", TRUE, "ws1", "ws2"}}},
      {-1, {{"ws1", FALSE, "-", "ws1"}}},
  };
  for (const Step& s : steps) {
    g_log.clear();
    CMDIChildWnd* target = s.to >= 0 ? &frames_[s.to] : nullptr;
    ASSERT_TRUE(client_.MDIActivate(target));
    EXPECT_EQ(g_log, s.heard) << "to " << s.to;
    EXPECT_EQ(client_.MDIGetActive(), target);
    for (int i = 0; i < 3; ++i) {
      // For -1 no index matches, so all three frames must be hidden and inactive.
      EXPECT_EQ(frames_[i].IsWindowVisible(), i == s.to) << "to " << s.to << " frame " << i;
      EXPECT_EQ(frames_[i].IsActiveFrame(), i == s.to);
    }
  }
  CMDIChildWnd stranger;
  EXPECT_FALSE(client_.MDIActivate(&stranger)) << "not a frame of this area";
}

TEST_F(ChildFrameTest, FramesFillTheAreaAndStayMaximised) {
  ASSERT_TRUE(client_.MDIActivate(&frames_[1]));
  CRect frame, area;
  frames_[1].GetClientRect(&frame);
  client_.GetClientRect(&area);
  EXPECT_EQ(frame, area);
  client_.MoveWindow(0, 30, 420, 300);
  // Frames 0 and 2 were never activated, yet they must be resized as well, or they would appear at
  // the old size when switched to.
  for (auto& f : frames_) {
    f.GetClientRect(&frame);
    EXPECT_EQ(frame, CRect(0, 0, 420, 300)) << "every frame follows the area";
  }
  EXPECT_EQ(frames_[1].lastSizeType, SIZE_MAXIMIZED);
}

TEST_F(ChildFrameTest, DestroyingTheActiveFrameLeavesNoneActive) {
  ASSERT_TRUE(client_.MDIActivate(&frames_[0]));
  g_log.clear();
  frames_[0].DestroyWindow();
  EXPECT_EQ(client_.MDIGetActive(), nullptr);
  // The dying frame still hears its deactivation while its title can be read, and no remaining
  // frame is activated in its place.
  EXPECT_EQ(g_log, (std::vector<Activation>{{"ws0", FALSE, "-", "ws0"}}));
  EXPECT_EQ(client_.GetChildFrames().size(), 2u);
  {
    // No DestroyWindow call here: leaving the scope runs the destructor, which must take the frame
    // off the area's list so that no dangling pointer stays there.
    CLoggingChild temporary;
    ASSERT_TRUE(temporary.Create("temp", &client_));
    EXPECT_EQ(client_.GetChildFrames().size(), 3u);
  }
  EXPECT_EQ(client_.GetChildFrames().size(), 2u) << "a deleted frame leaves the list";
  CMDIChildWnd orphan;
  EXPECT_FALSE(orphan.Create("orphan", nullptr));
}

}  // namespace
