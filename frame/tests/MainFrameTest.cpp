// A main frame as a real window on the offscreen platform: its place is saved in its registry key when its
// window goes and taken again by the next frame of that key, maximised again when it closed maximised; a frame
// without a readable place shows maximised on the work area of a free monitor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/FrameConstants.h"
#include "frame/MainFrame.h"
#include "frame/Monitor.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSimpleFrameKey = "Software\\Veska\\Terminal\\TEST\\1-Simple";

class MainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRegistryFolder(dir_.string());
    CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1920, 1080), CRect(1920, 0, 3840, 1080)}; });
    ASSERT_TRUE(CMonitor::Init());
  }
  void TearDown() override {
    CMonitor::SetSource({});
    SetRegistryFolder("");
  }

  // A frame object deletes itself with its window; the test keeps only what the handler reports.
  CMainFrame* Open(int number, const std::string& key) {
    auto* frame = new CMainFrame();
    frame->SetFrameNumber(number);
    frame->SetSettingsKey(key);
    frame->SetTitle("Veska");
    frame->SetDestroyedHandler([this](CMainFrame* gone) { destroyed_.push_back(gone->GetFrameNumber()); });
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
      delete frame;
      return nullptr;
    }
    frame->RestoreFrame(0, nullptr);
    return frame;
  }
  static CRect RectOf(CWnd* wnd) {
    CRect rect;
    wnd->GetWindowRect(&rect);
    return rect;
  }
  void WriteStored(const std::string& text) {
    CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
    ASSERT_NE(store, nullptr);
    store->SetValue(std::string(kSimpleFrameKey) + "\\" + kFrameSettingSection, kFrameWindowRectValue, RegValue::Text(text));
    ASSERT_TRUE(store->Save());
  }

  TempFolder temp_{"mainframe"};  // removed with what the test left in it
  const fs::path dir_ = temp_.Path();
  std::vector<int> destroyed_;
};

TEST_F(MainFrameTest, AFrameComesBackWhereItWasLeft) {
  CMainFrame* first = Open(1, kSimpleFrameKey);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsWindowVisible());
  first->MoveWindow(CRect(200, 150, 1000, 750));
  CRect moved = RectOf(first);
  first->DestroyWindow();
  EXPECT_EQ(destroyed_, std::vector<int>{1});

  CMainFrame* again = Open(1, kSimpleFrameKey);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(RectOf(again), moved);
  // Stored as the frame was placed, without the border the shown window adds.
  CRect loaded;
  ASSERT_TRUE(again->LoadWindowRect(&loaded));
  EXPECT_EQ(loaded, CRect(200, 150, 1000, 750));
  again->DestroyWindow();
  EXPECT_EQ(destroyed_, (std::vector<int>{1, 1}));
}

TEST_F(MainFrameTest, AFrameKeepsItsPlaceAndSizeOverRestarts) {
  const CRect placed(200, 150, 1000, 750);
  CMainFrame* frame = Open(1, kSimpleFrameKey);
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(placed);
  for (int restart = 0; restart < 4; ++restart) {
    SCOPED_TRACE(restart);
    frame->DestroyWindow();
    frame = Open(1, kSimpleFrameKey);
    ASSERT_NE(frame, nullptr);
    const CRect outer = RectOf(frame);
    CRect client;
    frame->GetClientRect(&client);
    // The frame's corner, not its client area's, is where it was placed; the window manager's frame (the
    // offscreen platform draws one too) adds to the client area instead of eating into it or moving it.
    EXPECT_EQ(outer.TopLeft(), placed.TopLeft());
    EXPECT_EQ(client.Size(), placed.Size());
    EXPECT_GT(outer.Height(), placed.Height());
  }
  frame->DestroyWindow();
}

TEST_F(MainFrameTest, AKeptPlaceOffItsScreenComesBackInsideAFreeMonitor) {
  struct Case {
    const char* stored;
    CRect place;
  };
  const Case cases[] = {
      {"5000,5000,5800,5600", CRect(1120, 480, 1920, 1080)},  // on no screen: into the primary one's corner
      {"-300,-200,500,400", CRect(0, 0, 800, 600)},           // partly above and left of the screen
      {"100,-8,1124,737", CRect(100, 0, 1124, 745)},          // its title bar above the screen
      {"2000,40,2900,740", CRect(2000, 40, 2900, 740)},       // inside the second monitor: kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    WriteStored(c.stored);
    CMainFrame* frame = Open(1, kSimpleFrameKey);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(CMainFrame::PlaceOf(*frame), c.place);
    frame->SetSettingsKey("");
    frame->DestroyWindow();
  }
  // With frame 1 on the primary monitor, frame 2's place on no screen comes back on the second one.
  const char* secondKey = "Software\\Veska\\Terminal\\TEST\\2-Simple";
  WriteStored("100,100,900,700");
  CMainFrame* one = Open(1, kSimpleFrameKey);
  ASSERT_NE(one, nullptr);
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  ASSERT_NE(store, nullptr);
  store->SetValue(std::string(secondKey) + "\\" + kFrameSettingSection, kFrameWindowRectValue,
                  RegValue::Text("-5000,100,-4200,700"));
  ASSERT_TRUE(store->Save());
  CMainFrame* two = Open(2, secondKey);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(CMainFrame::PlaceOf(*two), CRect(1920, 100, 2720, 700));
  two->DestroyWindow();
  one->DestroyWindow();
}

TEST_F(MainFrameTest, FramesOfOtherKeysKeepTheirOwnPlaces) {
  CMainFrame* one = Open(1, kSimpleFrameKey);
  CMainFrame* two = Open(2, "Software\\Veska\\Terminal\\TEST\\2-Simple");
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  one->MoveWindow(CRect(10, 20, 810, 620));
  two->MoveWindow(CRect(2000, 40, 2900, 740));
  CRect rectOne = RectOf(one), rectTwo = RectOf(two);
  two->DestroyWindow();
  one->DestroyWindow();

  CMainFrame* twoAgain = Open(2, "Software\\Veska\\Terminal\\TEST\\2-Simple");
  CMainFrame* oneAgain = Open(1, kSimpleFrameKey);
  ASSERT_NE(twoAgain, nullptr);
  ASSERT_NE(oneAgain, nullptr);
  EXPECT_EQ(RectOf(oneAgain), rectOne);
  EXPECT_EQ(RectOf(twoAgain), rectTwo);
  oneAgain->DestroyWindow();
  twoAgain->DestroyWindow();
}

TEST_F(MainFrameTest, WithoutAReadablePlaceAFrameShowsMaximisedOnAFreeMonitor) {
  // The place under the maximised frame (what its restore button gives back) is the work area of the monitor.
  auto expectOnWorkArea = [](CMainFrame* frame, const CRect& work, const std::string& what) {
    EXPECT_TRUE(frame->IsZoomed()) << what;
    frame->ShowWindow(SW_RESTORE);
    EXPECT_EQ(CMainFrame::PlaceOf(*frame), work) << what;
  };
  const CRect first(0, 0, 1920, 1080);
  const CRect second(1920, 0, 3840, 1080);
  const char* stored[] = {nullptr, "", "1,2,3", "10,10,5,5", "10,10,10,90", "a,b,c,d", "1,2,300,400x"};
  for (const char* text : stored) {
    if (text != nullptr) WriteStored(text);
    CMainFrame* frame = Open(1, kSimpleFrameKey);
    ASSERT_NE(frame, nullptr);
    CRect loaded;
    EXPECT_FALSE(frame->LoadWindowRect(&loaded));
    expectOnWorkArea(frame, first, text != nullptr ? text : "nothing stored");
    frame->SetSettingsKey("");  // leaves nothing behind
    frame->DestroyWindow();
  }

  // With frame 1 on the first monitor, frame 2 starts on the second one.
  CMainFrame* one = Open(1, kSimpleFrameKey);
  ASSERT_NE(one, nullptr);
  one->SetSettingsKey("");
  CMainFrame* two = Open(2, "Software\\Veska\\Terminal\\TEST\\2-Simple");
  ASSERT_NE(two, nullptr);
  expectOnWorkArea(two, second, "frame 2");
  two->DestroyWindow();
  one->DestroyWindow();
}

TEST_F(MainFrameTest, AFrameClosedMaximisedComesBackMaximisedOverThePlaceItHadBefore) {
  const CRect placed(200, 150, 1000, 750);
  CMainFrame* frame = Open(1, kSimpleFrameKey);
  ASSERT_NE(frame, nullptr);
  frame->ShowWindow(SW_RESTORE);
  frame->MoveWindow(placed);
  frame->DestroyWindow();

  frame = Open(1, kSimpleFrameKey);
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->IsZoomed()) << "closed at its place, it opens there";
  frame->ShowWindow(SW_SHOWMAXIMIZED);
  frame->DestroyWindow();

  frame = Open(1, kSimpleFrameKey);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsZoomed()) << "closed maximised, it opens maximised";
  CRect loaded;
  ASSERT_TRUE(frame->LoadWindowRect(&loaded));
  EXPECT_EQ(loaded, placed) << "the maximised frame did not overwrite the place under it";
  frame->ShowWindow(SW_RESTORE);
  EXPECT_EQ(CMainFrame::PlaceOf(*frame), placed);
  frame->DestroyWindow();
}

}  // namespace
