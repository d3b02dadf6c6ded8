// Full screen and the print preview's bars on a real offscreen main frame: 6251 twice gives back the frame's
// place, caption and bars; 6207 shows the full-screen tool bar, whose leave button ends it; a print preview
// hides the bars until it closes and keeps the full-screen commands off meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/BarStateStore.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/document/kvView.h"
#include "pages/modules/ChildFrame.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/testing/Spin.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFullScreenFrameKey = "Software\\Veska\\Terminal\\TEST\\1";

// What a person sees of the frame: where it is, whether it has a caption, and which bars show.
struct FrameLook {
  CRect rect;
  bool caption = false;
  bool menuBar = false;
  bool statusBar = false;
  std::vector<UINT> toolBars;
  bool operator==(const FrameLook&) const = default;
};

class FrameFullScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainFrameServices services;
    services.loadString = [](UINT id) { return StrFormat("<%u>", id); };
    services.appInitDone = [] { return false; };
    services.isServiceConnected = [] { return true; };
    services.symbolSources.submit = [](std::function<void()>) { return TRUE; };
    services.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
    services.tradeBarState = [] { return 1; };
    services.resolvePageFile = [](const std::string& path, std::string& link) {
      link = "page://" + path;
      return true;
    };
    SetMainFrameServices(std::move(services));
    SetModalResponderRequired(true);
    SetModalResponder([](const ModalRequest&) { return static_cast<int>(IDOK); });
  }
  void TearDown() override {
    if (frame_ != nullptr) frame_->DestroyWindow();
    SetModalResponder({});
    SetModalResponderRequired(false);
    SetMainFrameServices({});
  }
  CMainFrame* Open() {
    frame_ = ShowTestMainFrame(new CMainFrame(), 1, kFullScreenFrameKey);
    return frame_;
  }
  FrameLook Look() const {
    FrameLook look;
    frame_->GetWindowRect(&look.rect);
    look.caption = (frame_->GetStyle() & WS_CAPTION) != 0;
    look.menuBar = frame_->GetMenuBar() != nullptr && frame_->GetMenuBar()->IsVisible();
    look.statusBar = frame_->GetStatusBar() != nullptr && frame_->GetStatusBar()->IsWindowVisible();
    for (UINT id : {6992u, 7010u, 7011u, kBarFullScreen, 1013u})
      if (frame_->GetBarState().IsBarShown(id)) look.toolBars.push_back(id);
    return look;
  }

  MainFrameTestWorld world_{"frame-fullscreen-"};
  CMainFrame* frame_ = nullptr;
};

TEST_F(FrameFullScreenTest, BareFullScreenTwiceGivesBackThePlaceCaptionAndBars) {
  ASSERT_NE(Open(), nullptr);
  frame_->MoveWindow(40, 30, 900, 640);
  const FrameLook before = Look();
  ASSERT_TRUE(before.caption);
  ASSERT_TRUE(before.statusBar);

  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
  EXPECT_EQ(frame_->GetFullScreenState(), 2);
  EXPECT_TRUE(frame_->IsBareFullScreen());
  const FrameLook full = Look();
  EXPECT_FALSE(full.caption);
  EXPECT_FALSE(full.menuBar);
  EXPECT_FALSE(full.statusBar);
  EXPECT_TRUE(full.toolBars.empty()) << "not even the full-screen tool bar in the bare state";

  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
  EXPECT_EQ(frame_->GetFullScreenState(), 0);
  ASSERT_TRUE(SpinUntil([&] { return Look().rect == before.rect; }));
  EXPECT_EQ(Look(), before);
}

TEST_F(FrameFullScreenTest, FullScreenWithItsToolBarEndsWithTheLeaveButton) {
  ASSERT_NE(Open(), nullptr);
  const FrameLook before = Look();
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBars, 0);
  EXPECT_TRUE(frame_->IsFullScreen());
  EXPECT_EQ(Look().toolBars, std::vector<UINT>{kBarFullScreen});
  // From one full screen to the other only the tool bar changes.
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
  EXPECT_TRUE(Look().toolBars.empty());
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenLeave, 0);
  EXPECT_EQ(frame_->GetFullScreenState(), 2) << "leave is a button of the full-screen tool bar only";
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBars, 0);
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenLeave, 0);
  EXPECT_EQ(frame_->GetFullScreenState(), 0);
  EXPECT_EQ(Look().caption, before.caption);
  EXPECT_EQ(Look().toolBars, before.toolBars);
}

TEST_F(FrameFullScreenTest, APrintPreviewHidesTheBarsUntilItClosesAndKeepsFullScreenOff) {
  ASSERT_NE(Open(), nullptr);
  const std::string file = (world_.dir() / "tw.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(file, "tw").empty());
  ASSERT_TRUE(frame_->OpenPageURL(file, 0));
  CkvView* view = frame_->GetActiveView();
  ASSERT_NE(view, nullptr);
  const FrameLook before = Look();
  frame_->SendMessage(WM_COMMAND, 6007, 0);
  ASSERT_NE(view->GetPreviewWnd(), nullptr);
  EXPECT_TRUE(frame_->IsInPrintPreview());
  const FrameLook preview = Look();
  EXPECT_FALSE(preview.menuBar);
  EXPECT_FALSE(preview.statusBar);
  EXPECT_TRUE(preview.toolBars.empty());
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
  EXPECT_EQ(frame_->GetFullScreenState(), 0) << "no full screen during a print preview";

  view->GetPreviewWnd()->GetButton(kPreviewCloseButton)->Click();
  ASSERT_TRUE(SpinUntil([&] { return view->GetPreviewWnd() == nullptr; }));
  EXPECT_FALSE(frame_->IsInPrintPreview());
  EXPECT_EQ(Look(), before);
}

}  // namespace
