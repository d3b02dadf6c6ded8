// The strategy board offscreen: one tile per strategy entry of its layout (one naming no rule too), buttons only on
// type 0 tiles and only up to the 25th, tiles laid out in rows that the click counts alike, scrolling, the buttons'
// tips, and a tile's first button building its strategy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/TempFolder.h"
#include "trade/KvtPropExchangeXMLNode.h"
#include "trade/strategy/StrategySettingPage.h"
#include "trade/strategy/ViewStrategy.h"
#include "trade/strategy/WizardRules.h"
#include "trade/strategy/tests/StrategyRuleFixture.h"

namespace strategy_rule_test {

const char* const kStrategyViewLayout = R"(<Holder><View-0 Class='CViewStrategy' Description='選擇權策略'>
  <Strategy Name='買進買權' Description='預期短期大漲' IconIndex='0' ClassRule='CRule00' />
  <Strategy Name='買權多頭價差' Description='預期緩漲，這段說明寫得很長很長，長到卡片放不下而以省略號結束' IconIndex='2' ClassRule='CRule02' />
  <Strategy Name='不是範本' Description='' ClassRule='CKvtView' />
  <Strategy Name='沒有類別' Description='' ClassRule='CRuleNone' />
  <Strategy Name='多面向策略快選' Description='多面向策略快選' IconIndex='1' Type='1' ClassRule='CRule34' />
</View-0></Holder>)";

class ViewStrategyTest : public StrategyRuleFixture {
 protected:
  void SetUp() override {
    StrategyRuleFixture::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(VK_SOURCE_DIR "/res", "TW"));
    SetResBitmapFolder(VK_SOURCE_DIR "/res/bitmaps");
    EnsureApplicationInstance();
    RegisterStrategyViews();
    AddClass("TXO", kStrategyTarget, "TX", {{2027, 1, ""}}, 17000, 18000, 100);
    Price(kStrategyTarget, 17530);
    ASSERT_TRUE(view_.CreateView(nullptr, CRect(0, 0, 720, 520), 100));
    CXTPPropExchangeXMLNode holder(TRUE, "Holder");
    ASSERT_TRUE(holder.LoadFromString(kStrategyViewLayout));
    CKvtPropExchangeXMLNode node(TRUE, holder, "View-0");
    view_.DoPropExchange(&node);
  }
  void TearDown() override {
    view_.DestroyWindow();
    SetModalResponder(nullptr);
    SetResBitmapFolder(std::string());
    kvRCFileFini();
    StrategyRuleFixture::TearDown();
  }
  CViewStrategy view_;
};

TEST_F(ViewStrategyTest, EveryStrategyEntryMakesATileAndTypeZeroTilesHaveButtons) {
  ASSERT_EQ(view_.GetPaneCount(), 5) << "an entry naming no strategy rule still makes a tile";
  EXPECT_EQ(view_.GetPane(0)->m_strName, "買進買權");
  EXPECT_EQ(view_.GetPane(0)->m_nIconIndex, 0);
  EXPECT_EQ(view_.GetPane(2)->GetRule(), nullptr);
  EXPECT_EQ(view_.GetPane(4)->m_nType, 1);
  EXPECT_TRUE(view_.GetPane(0)->HasButtons());
  EXPECT_TRUE(view_.GetPane(1)->HasButtons());
  EXPECT_FALSE(view_.GetPane(4)->HasButtons()) << "a type other than 0 has no buttons";
  EXPECT_EQ(view_.GetPane(1)->GetButton(0)->GetDlgCtrlID(), 742);
  EXPECT_EQ(view_.GetPane(1)->GetButton(1)->GetDlgCtrlID(), 743);
  EXPECT_TRUE(view_.GetPane(0)->GetButton(1)->IsWindowEnabled()) << "the look dialog is offered";
  // A tile without a rule: its buttons do nothing (no dialog opens).
  int dialogs = 0;
  SetModalResponder([&](const ModalRequest&) {
    ++dialogs;
    return IDCANCEL;
  });
  view_.GetPane(2)->GetButton(1)->Click();
  view_.GetPane(2)->GetButton(0)->Click();
  SpinFor(20);
  EXPECT_EQ(dialogs, 0);
  // Tiles of 232 x 243, three a row in 720 pixels.
  EXPECT_EQ(view_.GetPane(1)->GetCardRect(), CRect(232, 0, 464, 243));
  EXPECT_EQ(view_.GetPane(2)->GetCardRect(), CRect(464, 0, 696, 243));
  EXPECT_EQ(view_.GetPane(3)->GetCardRect(), CRect(0, 243, 232, 486));
  CRect button;
  view_.GetPane(1)->GetButton(0)->GetWindowRect(&button);
  EXPECT_EQ(button.Width(), kStrategyButtonWidth);
  EXPECT_EQ(button.Height(), kStrategyButtonHeight);
  EXPECT_TRUE(RenderToPng(&view_, (PictureFolder() / "strategy-tiles.png").string()));
  // Each button tells what it does: an even id takes the suggestion, an odd one lists the packs.
  CRect take;
  view_.GetPane(0)->GetButton(0)->GetWindowRect(&take);
  ::ScreenToClient(view_.GetSafeHwnd(), &take);
  EXPECT_EQ(view_.GetTips().GetTipTextAt(take.CenterPoint()), CViewStrategy::ButtonTip(740));
  EXPECT_EQ(CViewStrategy::ButtonTip(740), LoadString(38977) + "\n" + LoadString(38979));
  EXPECT_EQ(CViewStrategy::ButtonTip(743), LoadString(38978) + "\n" + LoadString(38980));
  EXPECT_FALSE(LoadString(38979).empty());
  EXPECT_TRUE(CViewStrategy::ButtonTip(739).empty());
}

// The click counts the layout's columns: at a width that is a multiple of 232 both give one column fewer than
// the width divides into, and a click beside the last column finds no tile.
TEST_F(ViewStrategyTest, AClickFindsTheTileTheLayoutShowsUnderIt) {
  const struct {
    int width;
    int columns;
  } widths[] = {{464, 1}, {465, 2}, {696, 2}, {697, 3}, {200, 1}};
  for (const auto& row : widths) {
    view_.MoveWindow(CRect(0, 0, row.width, 1200));
    SpinFor(20);
    EXPECT_EQ(CViewStrategy::ColumnsForWidth(row.width), row.columns) << row.width;
    for (int i = 0; i < view_.GetPaneCount(); ++i) {
      const CRect card = view_.GetPane(i)->GetCardRect();
      EXPECT_EQ(card.left, i % row.columns * kStrategyCardWidth) << row.width << " tile " << i;
      // A point inside the tile as drawn (narrow windows cut the tile; its left part still counts).
      const CPoint inside(card.left + std::min(30, row.width / 2), card.top + 30);
      EXPECT_EQ(view_.TileAt(inside), i) << row.width << " tile " << i;
    }
    EXPECT_EQ(view_.TileAt(CPoint(row.columns * kStrategyCardWidth + 5, 30)), -1) << row.width;
  }
}

// A layout of 27 strategies: the tiles from index 25 on show without buttons (their ids would pass 789), told once
// in the log.
TEST_F(ViewStrategyTest, TilesPastTheTwentyFifthGetNoButtonsAndOneLogLine) {
  TempFolder temp("view-strategy-log");
  ASSERT_TRUE(KVLogInit(temp / "Log", KVLOG_OPT_ALL, 255, FALSE, TRUE, 30));
  CKVLog trade;
  ASSERT_TRUE(trade.storage(temp / "Log", "Trade", "Trade", TRUE, FALSE));
  std::string layout = "<Holder><View-1 Class='CViewStrategy'>";
  for (int i = 0; i < 27; ++i)
    layout += "<Strategy Name='T" + std::to_string(i) + "' Type='0' ClassRule='CRule00' />";
  layout += "</View-1></Holder>";
  CViewStrategy many;
  ASSERT_TRUE(many.CreateView(nullptr, CRect(0, 0, 720, 520), 101));
  CXTPPropExchangeXMLNode holder(TRUE, "Holder");
  ASSERT_TRUE(holder.LoadFromString(layout));
  CKvtPropExchangeXMLNode node(TRUE, holder, "View-1");
  many.DoPropExchange(&node);
  ASSERT_EQ(many.GetPaneCount(), 27);
  EXPECT_TRUE(many.GetPane(24)->HasButtons());
  EXPECT_EQ(many.GetPane(24)->GetButton(1)->GetDlgCtrlID(), 789);
  EXPECT_FALSE(many.GetPane(25)->HasButtons());
  EXPECT_FALSE(many.GetPane(26)->HasButtons());
  many.DestroyWindow();
  const std::string log = ReadWholeFile(trade.GetFilePath());
  KVLogFini();
  EXPECT_NE(log.find("tiles from T25 on"), std::string::npos) << log;
  EXPECT_EQ(log.find("T26"), std::string::npos) << "one line for them all: " << log;
}

// Three rows scroll: the wheel by three lines (a hundredth of the rows' height each), Page Down and Up by a page
// (a tenth) from the keyboard, never past the last row; the buttons move with the tiles.
TEST_F(ViewStrategyTest, TheWheelAndThePageKeysScrollTheBoard) {
  // Two columns in the 480 pixels the scroll bar leaves the tiles.
  view_.MoveWindow(CRect(0, 0, 480 + kStrategyScrollBarWidth, 300));
  SpinFor(20);
  const int rows = 3 * kStrategyCardHeight;
  EXPECT_EQ(view_.GetMaxScroll(), rows - 300);
  EXPECT_EQ(view_.GetLineStep(), rows / 100);
  EXPECT_EQ(view_.GetPageStep(), rows / 10);
  CRect before;
  view_.GetPane(0)->GetButton(0)->GetWindowRect(&before);
  view_.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
  EXPECT_EQ(view_.GetScrollY(), 3 * view_.GetLineStep());
  CRect after;
  view_.GetPane(0)->GetButton(0)->GetWindowRect(&after);
  EXPECT_EQ(after.top, before.top - 3 * view_.GetLineStep());
  MSG key{view_.GetSafeHwnd(), WM_KEYDOWN, VK_NEXT, 0};
  EXPECT_FALSE(view_.PreTranslateMessage(&key)) << "the key goes on to the view";
  EXPECT_EQ(view_.GetScrollY(), 3 * view_.GetLineStep() + view_.GetPageStep());
  key.wParam = VK_UP;
  view_.PreTranslateMessage(&key);
  EXPECT_EQ(view_.GetScrollY(), 2 * view_.GetLineStep() + view_.GetPageStep());
  key.wParam = VK_NEXT;
  for (int i = 0; i < 10; ++i) view_.PreTranslateMessage(&key);
  EXPECT_EQ(view_.GetScrollY(), view_.GetMaxScroll());
  key.wParam = VK_PRIOR;
  for (int i = 0; i < 10; ++i) view_.PreTranslateMessage(&key);
  EXPECT_EQ(view_.GetScrollY(), 0);
}

// The scroll bar shows along the right edge while the rows are taller than the board and its width is taken
// from the tiles (the tiles flow into fewer columns when they no longer fit beside it); its arrow and its thumb
// scroll the board, and every scroll moves its thumb.
TEST_F(ViewStrategyTest, TheScrollBarShowsWhileTheRowsDoNotFitAndScrollsTheBoard) {
  CFlatScrollbar* bar = view_.GetScrollBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->IsWindowVisible()) << "two rows fit in 520 pixels";
  EXPECT_EQ(view_.GetBoardWidth(), 720);

  struct Row {
    int width;
    int height;
    bool shown;
    int columns;
  };
  const Row rows[] = {{720, 300, true, 3}, {697, 300, true, 2}, {697, 1200, false, 3}, {720, 486, false, 3},
                      {720, 485, true, 3}, {200, 1200, true, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.width << "x" << row.height);
    view_.MoveWindow(CRect(0, 0, row.width, row.height));
    SpinFor(20);
    EXPECT_EQ(bar->IsWindowVisible() != FALSE, row.shown);
    EXPECT_EQ(view_.GetBoardWidth(), row.width - (row.shown ? kStrategyScrollBarWidth : 0));
    EXPECT_EQ(view_.GetPane(row.columns - 1)->GetCardRect().top, 0);
    if (row.columns < view_.GetPaneCount()) {
      EXPECT_EQ(view_.GetPane(row.columns)->GetCardRect(),
                CRect(0, kStrategyCardHeight, kStrategyCardWidth, 2 * kStrategyCardHeight));
    }
    if (!row.shown) continue;
    CRect place;
    bar->GetWindowRect(&place);
    ::ScreenToClient(view_.GetSafeHwnd(), &place);
    EXPECT_EQ(place, CRect(row.width - kStrategyScrollBarWidth, 0, row.width, row.height));
    EXPECT_EQ(bar->GetMaxReachable(), view_.GetMaxScroll());
    EXPECT_EQ(bar->GetPageSize(), row.height);
  }

  // 697 x 300: two columns, three rows.
  view_.MoveWindow(CRect(0, 0, 697, 300));
  SpinFor(20);
  ASSERT_TRUE(bar->IsWindowVisible());
  ASSERT_EQ(view_.GetMaxScroll(), 3 * kStrategyCardHeight - 300);
  auto press = [bar](CPoint point) {
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  };
  press(bar->GetPartRect(CFlatScrollbar::Part::kDownArrow).CenterPoint());
  EXPECT_EQ(view_.GetScrollY(), view_.GetLineStep());
  EXPECT_EQ(bar->GetScrollPos(), view_.GetScrollY());
  press(bar->GetPartRect(CFlatScrollbar::Part::kPageDown).CenterPoint());
  EXPECT_EQ(view_.GetScrollY(), view_.GetLineStep() + view_.GetPageStep());
  EXPECT_EQ(bar->GetScrollPos(), view_.GetScrollY());

  // The thumb dragged to the bottom shows the last row; the buttons go with their tiles.
  CRect before;
  view_.GetPane(0)->GetButton(0)->GetWindowRect(&before);
  const CPoint grab = bar->GetPartRect(CFlatScrollbar::Part::kThumb).CenterPoint();
  bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grab.x, grab.y));
  bar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grab.x, 299));
  bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(grab.x, 299));
  EXPECT_EQ(view_.GetScrollY(), view_.GetMaxScroll());
  CRect after;
  view_.GetPane(0)->GetButton(0)->GetWindowRect(&after);
  EXPECT_EQ(before.top - after.top, view_.GetMaxScroll() - view_.GetLineStep() - view_.GetPageStep());
  EXPECT_TRUE(RenderToPng(&view_, (PictureFolder() / "strategy-scrollbar.png").string()));

  // The wheel moves the thumb too.
  view_.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(120)), 0);
  EXPECT_EQ(view_.GetScrollY(), view_.GetMaxScroll() - 3 * view_.GetLineStep());
  EXPECT_EQ(bar->GetScrollPos(), view_.GetScrollY());
}

TEST_F(ViewStrategyTest, TheFirstButtonBuildsThePanesStrategy) {
  CRuleBase* rule = view_.GetPane(1)->GetRule();
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->m_pack.GetCount(), 0);
  view_.GetPane(1)->GetButton(0)->Click();
  SpinFor(20);
  ASSERT_EQ(rule->m_pack.GetCount(), 2);
  EXPECT_EQ(rule->m_pack.m_arrLegs[0]->m_strSymbolID, "TXO17600C.TF");
  EXPECT_EQ(rule->m_pack.m_arrLegs[1]->m_strSymbolID, "TXO17500C.TF");
  EXPECT_EQ(StockMgr()->GetPoolRefCount(kStrategyTarget), 3) << "each card's rule holds the target";
}

TEST_F(ViewStrategyTest, AWizardCardRunsItsWizardWhenClickedAndACancelledOneHandsNothingOn) {
  std::vector<std::string> shown;
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CPropertySheet*>(request.dialog);
    shown.push_back(sheet != nullptr && dynamic_cast<C3VStrategySetting*>(sheet->GetActivePage()) != nullptr
                        ? "quick wizard"
                        : request.text);
    return IDCANCEL;
  });
  auto clickCard = [&](int pane) {
    const CRect card = view_.GetPane(pane)->GetCardRect();
    view_.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(card.left + 30, card.top + 30));
  };
  clickCard(0);
  EXPECT_TRUE(shown.empty()) << "a card with buttons is not a button itself";
  clickCard(4);
  EXPECT_EQ(shown, std::vector<std::string>{"quick wizard"});
  auto* rule = dynamic_cast<CRule34*>(view_.GetPane(4)->GetRule());
  ASSERT_NE(rule, nullptr);
  EXPECT_FALSE(rule->m_bFinished);
  EXPECT_EQ(rule->m_pack.GetCount(), 0) << "no proposal was made";
  // The first page's cards show the bullish strip's pictures.
  EXPECT_TRUE(GetStrategyIcon(kFirstStrategyPictures, view_.GetPane(1)->m_nIconIndex));
}

}  // namespace strategy_rule_test
