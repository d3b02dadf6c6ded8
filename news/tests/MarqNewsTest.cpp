// The news pane's marquee (type 3) on a real page (offscreen) over the news store of the real market-data
// service: it scrolls the pane's newest headlines with their times, the pane's speed commands change its step at
// once, the headline's tip shows it whole, the pane's menu holds the strip and printing draws it. Ticks are sent
// one by one, so the strip moves only when the test says.
#include <string>

#include <gtest/gtest.h>

#include "alerts/MarqueeConstants.h"
#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "data/NewsArray.h"
#include "ext/base/RcFile.h"
#include "news/MarqNews.h"
#include "news/MarqNewsItem.h"
#include "news/NewsPaneConstants.h"
#include "news/tests/NewsPaneFixture.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/MemoryCanvas.h"

namespace {

class MarqNewsTest : public NewsPaneTestBase {
 protected:
  void SetUp() override {
    SetCursorPos(5000, 5000);
    NewsPaneTestBase::SetUp();
    if (HasFatalFailure()) return;
    data = pane->GetNewsModeData();
    ASSERT_NE(data, nullptr);
    data->SetType(kNewsTypeMarquee);
    pane->ApplySettings();
    marquee = pane->GetMarquee();
    ASSERT_NE(marquee, nullptr);
    ASSERT_EQ(marquee->GetDlgCtrlID(), static_cast<int>(kNewsMarqueeId));
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) marquee->SendMessage(WM_MARQUEE_TICK);
  }
  // Loaded, with its first headline brought well into view.
  void Bring(int x) {
    Tick();
    ASSERT_TRUE(marquee->IsLoaded());
    while (-marquee->GetOffset() > x) Tick();
  }
  const CMarqNewsItem* First() const {
    return dynamic_cast<const CMarqNewsItem*>(marquee->GetGroup(0).at(0).get());
  }

  CNewsModeData* data = nullptr;
  CMarqNews* marquee = nullptr;
};

TEST(MarqNewsItemTest, TheTimeShowsHoursAndMinutes) {
  const struct {
    const char* time;
    const char* shown;
  } rows[] = {{"093512", "09:35"}, {"0935", "09:35"}, {"12", "12:--"}, {"", "--:--"}};
  for (const auto& row : rows) EXPECT_EQ(CMarqNewsItem::FormatTime(row.time), row.shown) << row.time;
}

TEST_F(MarqNewsTest, TypeThreeShowsTheMarqueeAndScrollsTheNewestHeadline) {
  EXPECT_TRUE(marquee->IsWindowVisible());
  EXPECT_FALSE(pane->GetSplitWnd()->IsWindowVisible());
  EXPECT_EQ(marquee->IsActive(), 1);
  EXPECT_EQ(marquee->IsPaused(), 0);
  CRect client, strip;
  pane->GetClientRect(&client);
  marquee->GetClientRect(&strip);
  EXPECT_EQ(strip.Size(), client.Size());

  Tick();
  ASSERT_TRUE(marquee->IsLoaded());
  EXPECT_EQ(marquee->GetOffset(), -client.Width()) << "the strip enters from the right edge";
  const CNewsArray& news = *pane->GetNewsArray();
  ASSERT_GT(news.GetCount(), 0);
  const CMarqNewsItem* item = First();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetTime(), CMarqNewsItem::FormatTime(news.GetItemPtr(0)->TimeText()));
  std::string headline = news.GetItemPtr(0)->Headline();
  headline.erase(headline.find_last_not_of(' ') + 1);
  EXPECT_EQ(item->GetHeadline(), headline);
  EXPECT_EQ(item->GetSymbols(), news.GetItemPtr(0)->Symbols);
  EXPECT_GT(item->GetHeadlineRect().left, item->GetTimeRect().right);

  const int before = marquee->GetOffset();
  Tick(3);
  EXPECT_EQ(marquee->GetOffset(), before + 3 * marquee->GetMarqueeData().GetStepPixels());
  // Going back to the headline list pauses the marquee and hides it.
  data->SetType(1);
  pane->ApplySettings();
  EXPECT_FALSE(marquee->IsWindowVisible());
  EXPECT_EQ(marquee->IsPaused(), 1);
  EXPECT_EQ(marquee->IsActive(), 0);
}

TEST_F(MarqNewsTest, TheSpeedCommandsChangeTheStepAtOnce) {
  // The pane's font (16 points here) scales the step table's pixels.
  const struct {
    UINT command;
    int speed, pixels;
    const char* label;  // the menu's word for it: the largest step is the fast one
  } rows[] = {{kNewsCmdSpeedFirst, 0, 4 * 16 / 12, "快速"},
              {kNewsCmdSpeedFirst + 1, 3, 2 * 16 / 12, "中速"},
              {kNewsCmdSpeedLast, 6, 1, "慢速"}};
  Tick();
  for (const auto& row : rows) {
    pane->SendMessage(WM_COMMAND, row.command, 0);
    EXPECT_EQ(LoadString(row.command), row.label) << row.command;
    EXPECT_EQ(marquee->GetMarqueeData().GetSpeed(), row.speed) << row.command;
    EXPECT_EQ(marquee->GetMarqueeData().GetStepPixels(), row.pixels) << row.command;
    const int before = marquee->GetOffset();
    Tick();
    EXPECT_EQ(marquee->GetOffset() - before, row.pixels) << row.command;
  }
}

TEST_F(MarqNewsTest, TimeAndHeadlineHitAndTheHeadlinesTipShowsItWhole) {
  Bring(40);
  const CMarqNewsItem* item = First();
  ASSERT_NE(item, nullptr);
  const int top = marquee->GetTopMargin();
  const int x0 = -marquee->GetOffset();
  const CPoint onTime(x0 + item->GetTimeRect().left + 1, top + 2);
  const CPoint onHeadline(x0 + item->GetHeadlineRect().left + 2, top + 2);
  EXPECT_EQ(marquee->HitTest(onTime.x, onTime.y), CMarqNewsItem::kHitTime);
  EXPECT_EQ(marquee->HitTest(onHeadline.x, onHeadline.y), CMarqNewsItem::kHitHeadline);
  EXPECT_EQ(marquee->HitTest(x0 + 2, top + 2), 0) << "the room before the time is background";
  EXPECT_EQ(marquee->GetToolTipTextAt(onHeadline), CToolTipCtrl::CutToChars(item->GetHeadline(), kMarqueeTipMaxChars));
  EXPECT_EQ(marquee->GetToolTipTextAt(onTime), "");
  // The mouse on the headline holds the strip.
  marquee->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onHeadline.x, onHeadline.y));
  const int held = marquee->GetOffset();
  Tick(4);
  EXPECT_EQ(marquee->GetOffset(), held);

  // Over an item the colour style's link cursor, over the background the cursor of a strip that can be dragged.
  SetCursorFolder(std::string(VK_SOURCE_DIR) + "/res/cursors");
  const CColorSet* colors = GetWndColorSet(marquee);
  ASSERT_NE(colors, nullptr);
  const struct {
    CPoint at;
    int cursor;
  } places[] = {{onHeadline, colors->GetCursorID()}, {CPoint(x0 + 2, top + 2), kMarqueeBackgroundCursor}};
  for (const auto& place : places) {
    CPoint screen = place.at;
    ::ClientToScreen(marquee->GetSafeHwnd(), &screen);
    SetCursorPos(screen.x, screen.y);
    marquee->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(marquee->GetSafeHwnd()), HTCLIENT);
    ASSERT_NE(LoadCursorResource(place.cursor), nullptr) << place.cursor;
    EXPECT_EQ(GetCursor(), LoadCursorResource(place.cursor)) << place.cursor;
  }
  SetCursorPos(5000, 5000);
  SetCursorFolder(std::string());
}

TEST_F(MarqNewsTest, ThePanesMenuHoldsTheStripAndGivesBackItsFreeze) {
  Bring(40);
  int frozenWhileOpen = -1;
  const auto previous = CMenu::SetTrackResponder([&](const CMenu&) {
    frozenWhileOpen = marquee->IsFrozen();
    return 0u;
  });
  // A right click on the strip's background opens the pane's menu.
  CPoint screen(2, 2);
  ClientToScreen(marquee->GetSafeHwnd(), &screen);
  marquee->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(marquee->GetSafeHwnd()), MAKELPARAM(screen.x, screen.y));
  EXPECT_EQ(frozenWhileOpen, 1);
  EXPECT_EQ(marquee->IsFrozen(), 0);
  // A pane suspended before keeps its strip held after a menu.
  pane->OnSuspend(TRUE);
  frozenWhileOpen = -1;
  marquee->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(marquee->GetSafeHwnd()), MAKELPARAM(screen.x, screen.y));
  EXPECT_EQ(frozenWhileOpen, 1);
  EXPECT_EQ(marquee->IsFrozen(), 1);
  pane->OnSuspend(FALSE);
  EXPECT_EQ(marquee->IsFrozen(), 0);
  CMenu::SetTrackResponder(previous);
}

TEST_F(MarqNewsTest, PrintingDrawsTheStripAndAHiddenPagePausesIt) {
  Bring(20);
  CRect strip;
  marquee->GetClientRect(&strip);
  MemoryCanvas canvas(strip.Width(), strip.Height(), RGB(1, 2, 3));
  pane->PrintContent(&canvas.dc, 1);
  const COLORREF ground = main.colors.GetColor(CLR_BACKGROUND);
  const COLORREF text = main.colors.GetColor(CLR_TEXT);
  int groundPixels = 0, otherPixels = 0;
  for (int x = 0; x < strip.Width(); x += 2)
    for (int y = 0; y < strip.Height(); ++y) {
      const COLORREF pixel = canvas.dc.GetPixel(x, y);
      ASSERT_NE(pixel, RGB(1, 2, 3)) << "the whole strip is drawn";
      (pixel == ground ? groundPixels : otherPixels) += 1;
    }
  EXPECT_GT(groundPixels, 0);
  EXPECT_GT(otherPixels, 0) << "the headline's text in colour " << text;
  EXPECT_EQ(marquee->IsFrozen(), 0);

  pane->OnViewShow(FALSE);
  EXPECT_EQ(marquee->IsPaused(), 1);
  pane->OnViewShow(TRUE);
  EXPECT_EQ(marquee->IsPaused(), 0);
}

}  // namespace
