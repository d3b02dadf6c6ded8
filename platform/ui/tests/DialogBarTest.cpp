// A dialog bar floated for good in its mini frame, on real offscreen windows: it leaves the main frame for the
// floating frame, is shown and hidden with it, is asked for its size as the frame changes width or height,
// survives the frame's closing hidden, and takes its frame with it when it goes.
#include "platform/ui/DialogBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/MiniDockFrameWnd.h"

namespace {

constexpr UINT kTestBarId = 59441;

// Notes every layout request and answers what it was asked.
class NotingBar : public CDialogBar {
 public:
  std::vector<std::pair<int, DWORD>> asked;
  CSize CalcDynamicLayout(int length, DWORD mode) override {
    asked.emplace_back(length, mode);
    return CDialogBar::CalcDynamicLayout(length, mode);
  }
};

class DialogBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(main_.Create("MainHost", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    bar_ = std::make_unique<NotingBar>();
    ASSERT_TRUE(bar_->Create(&main_, "values", kTestBarId));
  }
  void TearDown() override {
    bar_.reset();
    main_.DestroyWindow();
  }
  CWnd main_;
  std::unique_ptr<NotingBar> bar_;
};

TEST_F(DialogBarTest, FloatedTheBarLivesInItsFrameAndIsShownAndHiddenWithIt) {
  EXPECT_EQ(bar_->GetParent(), &main_) << "made in the main frame";
  EXPECT_EQ(bar_->GetBarID(), kTestBarId);
  EXPECT_FALSE(bar_->IsFloatingShown());
  EXPECT_EQ(bar_->GetDockingFrame(), nullptr);

  ASSERT_TRUE(bar_->FloatIn(std::make_unique<CMiniDockFrameWnd>(), CPoint(40, 50)));
  CMiniDockFrameWnd* frame = bar_->GetDockingFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(bar_->GetParent(), frame);
  EXPECT_EQ(frame->GetBar(), bar_.get());
  EXPECT_EQ(frame->GetMainFrame(), &main_);
  EXPECT_EQ(frame->GetWindowText(), "values") << "the frame carries the bar's caption";
  EXPECT_FALSE(frame->IsWindowVisible()) << "floated hidden";
  EXPECT_FALSE(bar_->FloatIn(std::make_unique<CMiniDockFrameWnd>(), CPoint(0, 0))) << "floating already";

  bar_->ShowFloating(TRUE);
  EXPECT_TRUE(frame->IsWindowVisible());
  EXPECT_TRUE(bar_->IsFloatingShown());

  // The frame's close hides both and destroys nothing; the bar comes back on the next show.
  frame->SendMessage(WM_CLOSE);
  EXPECT_NE(frame->GetSafeHwnd(), nullptr);
  EXPECT_NE(bar_->GetSafeHwnd(), nullptr);
  EXPECT_FALSE(frame->IsWindowVisible());
  EXPECT_FALSE(bar_->IsFloatingShown());
  bar_->ShowFloating(TRUE);
  EXPECT_TRUE(frame->IsWindowVisible());
  EXPECT_TRUE(bar_->IsFloatingShown());
  bar_->ShowFloating(FALSE);
  EXPECT_FALSE(frame->IsWindowVisible());
}

TEST_F(DialogBarTest, TheFrameAsksTheBarForEachChangedSideAndLaysItOverItsClientArea) {
  ASSERT_TRUE(bar_->FloatIn(std::make_unique<CMiniDockFrameWnd>(), CPoint(40, 50)));
  CMiniDockFrameWnd* frame = bar_->GetDockingFrame();
  bar_->ShowFloating(TRUE);
  struct Case {
    CSize size;
    std::vector<std::pair<int, DWORD>> asked;
  };
  const Case cases[] = {
      {{220, 140}, {{220, LM_HORZ | LM_COMMIT}, {140, LM_LENGTHY | LM_COMMIT}}},
      {{220, 160}, {{160, LM_LENGTHY | LM_COMMIT}}},
      {{250, 160}, {{250, LM_HORZ | LM_COMMIT}}},
  };
  for (const Case& c : cases) {
    bar_->asked.clear();
    frame->SetClientSize(c.size);
    EXPECT_EQ(bar_->asked, c.asked) << c.size.cx << "x" << c.size.cy;
    CRect client;
    bar_->GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, c.size.cx, c.size.cy)) << "the bar fills the frame";
  }
  // Moved, the frame keeps its size.
  frame->MoveTo(CPoint(90, 70));
  CRect outer;
  frame->GetWindowRect(&outer);
  EXPECT_EQ(outer.TopLeft(), CPoint(90, 70));
  CRect client;
  frame->GetClientRect(&client);
  EXPECT_EQ(client.Size(), CSize(250, 160));
}

TEST_F(DialogBarTest, TheBarTakesItsFloatingFrameWithIt) {
  ASSERT_TRUE(bar_->FloatIn(std::make_unique<CMiniDockFrameWnd>(), CPoint(40, 50)));
  const HWND frame = bar_->GetDockingFrame()->GetSafeHwnd();
  ASSERT_TRUE(IsWindow(frame));
  bar_.reset();
  EXPECT_FALSE(IsWindow(frame));
}

// A main frame that is a hidden message window has no face for a bar: a bar made inside it cannot float, and one made
// straight in its floating frame lives there from the start, hidden, the frame owned by the main frame.
TEST(DialogBarFacelessFrameTest, ABarIsMadeStraightInItsFloatingFrame) {
  CWnd manager;
  ASSERT_TRUE(manager.CreateHidden("Manager"));
  NotingBar inside;
  ASSERT_TRUE(inside.Create(&manager, "inside", kTestBarId));
  EXPECT_FALSE(inside.FloatIn(std::make_unique<CMiniDockFrameWnd>(), CPoint(10, 10)));

  NotingBar bar;
  ASSERT_TRUE(bar.CreateFloatingIn(&manager, "book", kTestBarId, std::make_unique<CMiniDockFrameWnd>(), CPoint(40, 50)));
  CMiniDockFrameWnd* frame = bar.GetDockingFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(bar.GetParent(), frame);
  EXPECT_EQ(frame->GetBar(), &bar);
  EXPECT_EQ(frame->GetMainFrame(), &manager);
  EXPECT_EQ(frame->GetWindowText(), "book");
  EXPECT_EQ(bar.GetBarID(), kTestBarId);
  EXPECT_FALSE(bar.IsFloatingShown());
  EXPECT_FALSE(bar.CreateFloatingIn(&manager, "again", kTestBarId, std::make_unique<CMiniDockFrameWnd>(), CPoint()))
      << "made already";
  bar.ShowFloating(TRUE);
  EXPECT_TRUE(frame->IsWindowVisible());
  EXPECT_TRUE(bar.IsFloatingShown());
  frame->SetClientSize(CSize(300, 200));
  CRect laid;
  bar.GetClientRect(&laid);
  EXPECT_EQ(laid.Size(), CSize(300, 200)) << "laid over the frame's client area";
  manager.DestroyWindow();
}

}  // namespace
