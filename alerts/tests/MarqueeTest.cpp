// The marquee's strip on a real window (offscreen): loading, stepping and wrapping, hit codes, the mouse holding
// and dragging the strip, trimming at a cycle's end, drawing into another DC and the tool tips. Ticks are sent
// to the window one by one, so the strip moves only when the test says (the timer thread's own ticks wait in
// the queue and each sent tick drops them).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alerts/Marquee.h"
#include "alerts/MarqueeConstants.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/testing/MemoryCanvas.h"
#include "platform/ui/testing/Spin.h"
#include "util/TimerThread.h"

namespace {

// A marquee of plain items with the texts a test gives; it counts its loads and refreshes.
class TextMarquee : public CMarquee {
 public:
  std::vector<std::string> texts = {"alpha", "beta"};
  std::vector<std::string> appended;
  bool loadFails = false;
  int loads = 0;
  int refreshes = 0;

  void Refresh() override {
    ++refreshes;
    CMarquee::Refresh();
  }

 protected:
  BOOL LoadItems(ItemArray& items) override {
    ++loads;
    if (loadFails) return FALSE;
    if (!CreateItems(items, static_cast<int>(texts.size()))) return FALSE;
    for (size_t i = 0; i < texts.size(); ++i) items[i]->SetText(texts[i]);
    return TRUE;
  }
  void AppendItems(ItemArray& items) override {
    for (const std::string& text : appended) {
      auto item = NewItem();
      item->SetText(text);
      items.push_back(std::move(item));
    }
  }
};

class MarqueeTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 300;
  static constexpr int kHeight = 30;

  void SetUp() override {
    // The mouse rests far from the strip, so no hover holds it unless a test moves there.
    SetCursorPos(5000, 5000);
    ASSERT_TRUE(host.CreateEx(0, "MarqueeHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, kWidth, kHeight),
                              nullptr, 0));
    ASSERT_TRUE(marquee.Create(&host, 9082));
    CRect client;
    host.GetClientRect(&client);
    marquee.MoveWindow(0, 0, kWidth, kHeight);
  }
  void TearDown() override {
    marquee.DestroyWindow();
    host.DestroyWindow();
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) marquee.SendMessage(WM_MARQUEE_TICK);
  }
  // Activated and loaded: the strip stands just right of the window.
  void Start() {
    marquee.SetActive(1);
    Tick();
    ASSERT_TRUE(marquee.IsLoaded());
  }
  LPARAM At(int x, int y) const { return MAKELPARAM(x, y); }
  // The client x of an item's left edge now.
  int ItemX(int index) const {
    int x = -marquee.GetOffset();
    for (int j = 0; j < index; ++j) x += marquee.GetGroup(0)[j]->GetWidth();
    return x;
  }

  CWnd host;
  TextMarquee marquee;
};

TEST_F(MarqueeTest, NeverActivatedNeverLoadsAndAFailedLoadIsRetriedEachTick) {
  Tick(5);
  EXPECT_EQ(marquee.loads, 0);
  EXPECT_FALSE(marquee.IsLoaded());
  EXPECT_EQ(marquee.GetOffset(), 0);

  marquee.loadFails = true;
  marquee.SetActive(1);
  Tick(3);
  EXPECT_EQ(marquee.loads, 3);
  EXPECT_FALSE(marquee.IsLoaded());
  marquee.loadFails = false;
  Tick();
  EXPECT_TRUE(marquee.IsLoaded());
  EXPECT_EQ(marquee.GetGroupCount(), 1);
  EXPECT_EQ(marquee.GetOffset(), -kWidth);
}

TEST_F(MarqueeTest, StepsBySpeedAndWrapsModuloTheCycle) {
  Start();
  const struct {
    int speed, fontSize, step;
  } rows[] = {{0, 12, 4}, {3, 12, 2}, {6, 12, 1}, {3, 24, 4}, {0, 18, 6}};
  for (const auto& row : rows) {
    marquee.GetMarqueeData().SetSpeed(row.speed);
    marquee.GetMarqueeData().SetFontSize(row.fontSize);
    const int before = marquee.GetOffset();
    Tick();
    EXPECT_EQ(marquee.GetOffset() - before, row.step) << row.speed << " at " << row.fontSize;
  }
  marquee.GetMarqueeData().SetFontSize(12);
  marquee.GetMarqueeData().SetSpeed(0);
  const int cycle = marquee.GetCycleWidth();
  ASSERT_GT(cycle, 0);
  // Run past the strip's start and more than one cycle: the offset stays within one cycle.
  int last = marquee.GetOffset();
  bool wrapped = false;
  for (int i = 0; i < (kWidth + 2 * cycle) / 4 + 2; ++i) {
    Tick();
    wrapped = wrapped || marquee.GetOffset() < last;
    last = marquee.GetOffset();
    if (last > 0) {
      ASSERT_LT(last, marquee.GetCycleWidth());
    }
  }
  EXPECT_TRUE(wrapped);
  EXPECT_GE(marquee.refreshes, 1);
}

TEST_F(MarqueeTest, HitCodesFollowGroupIndexAndKind) {
  marquee.texts = {"one", "two", "three"};
  Start();
  // Bring the strip's start to the window's left edge.
  marquee.GetMarqueeData().SetSpeed(0);
  while (marquee.GetOffset() < 0) Tick();
  const int y = marquee.GetTopMargin() + marquee.GetGroup(0)[0]->GetRect().Height() / 2;
  for (int index = 0; index < 3; ++index) {
    const int x = ItemX(index) + 1;
    if (x < 0 || x >= kWidth) continue;
    EXPECT_EQ(marquee.HitTest(x, y), index * kMarqueeHitIndex + kMarqueeKindItem) << index;
    int group = -1, at = -1;
    EXPECT_TRUE(marquee.HitTestItem(x, y, &group, &at));
    EXPECT_EQ(group, 0);
    EXPECT_EQ(at, index);
  }
  // The spacing after an item's text is background.
  const CMarqueeItem& first = *marquee.GetGroup(0)[0];
  EXPECT_EQ(marquee.HitTest(ItemX(0) + first.GetRect().right + 2, y), 0);
}

TEST_F(MarqueeTest, TheMouseOnAnItemHoldsTheStripAndLeavingLetsItGo) {
  Start();
  marquee.GetMarqueeData().SetSpeed(0);
  while (ItemX(0) > 50) Tick();
  const int y = marquee.GetTopMargin() + 2;
  marquee.SendMessage(WM_MOUSEMOVE, 0, At(ItemX(0) + 2, y));
  EXPECT_EQ(marquee.GetHoverCode(), kMarqueeKindItem);
  const int held = marquee.GetOffset();
  Tick(5);
  EXPECT_EQ(marquee.GetOffset(), held);
  marquee.SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(marquee.GetHoverCode(), 0);
  Tick();
  EXPECT_EQ(marquee.GetOffset(), held + 4);
}

TEST_F(MarqueeTest, DraggingMovesTheStripButNotBeyondTheRightEdge) {
  Start();
  ASSERT_EQ(marquee.GetOffset(), -kWidth);
  // On the background (the strip has not entered yet) the left button starts a drag.
  marquee.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(100, 10));
  ASSERT_TRUE(marquee.IsDragging());
  marquee.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(160, 10));
  EXPECT_EQ(marquee.GetOffset(), -kWidth);
  marquee.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(40, 10));
  EXPECT_EQ(marquee.GetOffset(), -kWidth + 120);
  const int dragged = marquee.GetOffset();
  Tick(3);
  EXPECT_EQ(marquee.GetOffset(), dragged);
  marquee.SendMessage(WM_LBUTTONUP, 0, At(40, 10));
  EXPECT_FALSE(marquee.IsDragging());
  Tick();
  EXPECT_GT(marquee.GetOffset(), dragged);
}

TEST_F(MarqueeTest, ShrinkingBringsTheEnteringStripToTheNewRightEdge) {
  Start();
  marquee.MoveWindow(0, 0, 120, kHeight);
  EXPECT_EQ(marquee.GetOffset(), -120);
}

// Trimming removes the items wholly left of the view at a cycle's end; the picture stays as it was.
TEST_F(MarqueeTest, TrimmingAtACycleEndRendersTheSame) {
  marquee.texts.clear();
  for (int i = 0; i < 12; ++i) marquee.texts.push_back("item" + std::to_string(i));
  Start();
  marquee.GetMarqueeData().SetSpeed(0);
  while (ItemX(3) > 0) Tick();
  ASSERT_EQ(marquee.GetGroup(0).size(), 12u);
  MemoryCanvas before(kWidth, kHeight), after(kWidth, kHeight);
  marquee.DrawTo(&before.dc);
  marquee.Refresh();
  EXPECT_LT(marquee.GetGroup(0).size(), 12u);
  EXPECT_EQ(marquee.GetGroup(0)[0]->GetText().substr(0, 4), "item");
  marquee.DrawTo(&after.dc);
  int differing = 0;
  for (int x = 0; x < kWidth; ++x)
    for (int y = 0; y < kHeight; ++y) differing += before.dc.GetPixel(x, y) != after.dc.GetPixel(x, y) ? 1 : 0;
  EXPECT_EQ(differing, 0);

  // With fewer than ten items nothing goes.
  TextMarquee few;
  ASSERT_TRUE(few.Create(&host, 9083));
  few.MoveWindow(0, 0, kWidth, kHeight);
  few.SetActive(1);
  few.SendMessage(WM_MARQUEE_TICK);
  ASSERT_TRUE(few.IsLoaded());
  for (int i = 0; i < 200; ++i) few.SendMessage(WM_MARQUEE_TICK);
  few.Refresh();
  EXPECT_EQ(few.GetGroup(0).size(), 2u);
  few.DestroyWindow();
}

TEST_F(MarqueeTest, NewItemsJoinTheEndBeforeTheyShow) {
  marquee.appended = {"late"};
  Start();
  marquee.GetMarqueeData().SetSpeed(0);
  for (int i = 0; i < 200 && marquee.refreshes == 0; ++i) Tick();
  ASSERT_GE(marquee.refreshes, 1);
  ASSERT_EQ(marquee.GetGroup(0).size(), 3u);
  EXPECT_EQ(marquee.GetGroup(0)[2]->GetText(), "late");
  EXPECT_GT(marquee.GetGroupWidth(0), marquee.GetGroup(0)[0]->GetWidth() + marquee.GetGroup(0)[1]->GetWidth());
}

// A pane printing itself while its menu holds the strip: the strip stays held after the print.
TEST_F(MarqueeTest, DrawingIntoAnotherDCKeepsTheFreeze) {
  Start();
  MemoryCanvas canvas(kWidth, kHeight);
  marquee.DrawTo(&canvas.dc);
  EXPECT_EQ(marquee.IsFrozen(), 0);
  EXPECT_EQ(marquee.SetFreeze(1), 0);
  marquee.DrawTo(&canvas.dc);
  EXPECT_EQ(marquee.IsFrozen(), 1);
  const int held = marquee.GetOffset();
  Tick(3);
  EXPECT_EQ(marquee.GetOffset(), held);
  // The plain marquee's ground is black.
  EXPECT_EQ(canvas.dc.GetPixel(1, 1), RGB(0, 0, 0));
}

TEST_F(MarqueeTest, PauseSuspendsTheTimerOnceAndTicksAreIgnoredMeanwhile) {
  Start();
  const int balance = marquee.GetTimer()->GetResumeBalance();
  marquee.Pause(1);
  marquee.Pause(1);
  EXPECT_EQ(marquee.GetTimer()->GetResumeBalance(), balance - 1);
  const int held = marquee.GetOffset();
  Tick(3);
  EXPECT_EQ(marquee.GetOffset(), held);
  marquee.Pause(0);
  marquee.Pause(0);
  EXPECT_EQ(marquee.GetTimer()->GetResumeBalance(), balance);
  // The timer thread's own ticks move it again.
  EXPECT_TRUE(SpinUntil([&] { return marquee.GetOffset() != held; }));
}

TEST_F(MarqueeTest, ToolTipsOnlyOverItems) {
  Start();
  marquee.GetMarqueeData().SetSpeed(0);
  while (ItemX(0) > 20) Tick();
  const int y = marquee.GetTopMargin() + 2;
  EXPECT_EQ(marquee.GetToolTipTextAt(CPoint(ItemX(0) + 2, y)), kMarqueeItemTipText);
  EXPECT_EQ(marquee.GetToolTipTextAt(CPoint(ItemX(0) - 5, y)), "");
}

}  // namespace
