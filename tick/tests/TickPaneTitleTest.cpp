// The tick pane's title on a real page: the trading-state mark and its tip, the symbol-alert mark with the
// pane's registration at the symbol-alert manager, and the hover and clicks over the symbol text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "config/ColorSet.h"
#include "config/FontSize.h"
#include "controls/KVSymbolEditComboBox.h"
#include "controls/KVSymbolEditToolBar.h"
#include "controls/SymbolBoxIds.h"
#include "data/MarketFeed.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolTip.h"
#include "tick/QuoteBoardWnd.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneConstants.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/tests/TickPageTestBase.h"

namespace {

constexpr const char* kTitleSymbol = "2330.TW";
constexpr const char* kTitleOtherSymbol = "2317.TW";

class TickPaneTitleTest : public TickPageTestBase {
 protected:
  void SetUp() override {
    TickPageTestBase::SetUp();
    AddPageSymbol(kTitleSymbol, 1, 1);
    AddPageSymbol(kTitleOtherSymbol, 1, 1);
    GetIZRSymbolAlertMgr()->ClearAllAlerts();
  }
  void TearDown() override {
    GetIZRSymbolAlertMgr()->ClearAllAlerts();
    GetIZRSymbolAlertMgr()->SetClickHandler(nullptr);
    TickPageTestBase::TearDown();
  }
  // A tick pane of the given width with its title in measurable fonts.
  CTickPaneWnd* OpenTitlePage(const std::string& symbol, int width, int layout = 1, int frames = 1) {
    Open(std::vector<std::vector<int>>(frames, {PM_TICK}), [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(symbol, TRUE, 0);
      data->SetLayout(layout);
      data->SetRotatePaneID({3, 5, 6});
      data->SetSubchart(5);
      data->SetTextFontFace("DejaVu Sans");
      data->SetDigitFontFace("DejaVu Sans");
      data->SetFontSize(12);
      data->SetShowTitle(1);
    });
    auto* pane = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
    if (pane != nullptr) {
      pane->MoveWindow(0, 0, width, 300);
      pane->LayoutTitleMarks();
    }
    return pane;
  }
  static CPoint Centre(const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  static LPARAM At(CPoint p) { return MAKELPARAM(p.x, p.y); }
};

}  // namespace

TEST_F(TickPaneTitleTest, StateMarkFollowsTheSymbolsStateAndItsTipNamesIt) {
  const struct {
    int field5, field12;
    UINT tip;  // 0: no mark
  } cases[] = {{'2', 0, 40114}, {'3', '1', 40115}, {'7', 0, 40118}, {0, '1', 64795}, {'0', '2', 64796},
               {0, 0, 0},       {'5', '3', 0}};
  CTickPaneWnd* pane = OpenTitlePage(kTitleSymbol, 900);
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(pane->GetStockKey(), nullptr);
  for (const auto& c : cases) {
    CQuoteStore::SetField(kTitleSymbol, kFieldStatus, c.field5, std::string());
    CQuoteStore::SetField(kTitleSymbol, kFieldPhase, c.field12, std::string());
    pane->GetStockKey()->UpdateQuote();
    pane->LayoutTitleMarks();
    const CRect mark = pane->GetStateMarkRect();
    const CRect text = pane->GetSymbolTextRect();
    ASSERT_FALSE(text.IsRectEmpty());
    if (c.tip == 0) {
      EXPECT_TRUE(mark.IsRectEmpty()) << c.field5 << "/" << c.field12;
      EXPECT_EQ(pane->GetStateTipText(), "") << c.field5;
      continue;
    }
    // A square 4 pixels past the text's advance (its width plus 8), inside the title.
    ASSERT_FALSE(mark.IsRectEmpty()) << c.field5 << "/" << c.field12;
    EXPECT_EQ(mark.left, text.right + kTickTitleMarkGap + kTickStateMarkOffset);
    EXPECT_EQ(mark.Width(), mark.Height());
    EXPECT_LE(mark.bottom, pane->CalcTitleRect().bottom);
    EXPECT_EQ(pane->GetStateTipText(), LoadString(c.tip)) << c.field5 << "/" << c.field12;
  }
  // A title too narrow for the square shows no mark and no tip.
  CQuoteStore::SetField(kTitleSymbol, kFieldStatus, '2', std::string());
  pane->GetStockKey()->UpdateQuote();
  pane->LayoutTitleMarks();
  const int needed = pane->GetStateMarkRect().right;
  ASSERT_GT(needed, 0);
  pane->MoveWindow(0, 0, needed - 1, 300);
  pane->LayoutTitleMarks();
  EXPECT_TRUE(pane->GetStateMarkRect().IsRectEmpty());
  EXPECT_EQ(pane->GetStateTipText(), "");
}

TEST_F(TickPaneTitleTest, TheStateTipWrapsAt500PixelsAndKeepsAmpersands) {
  CTickPaneWnd* pane = OpenTitlePage(kTitleSymbol, 900);
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(pane->GetStockKey(), nullptr);
  CQuoteStore::SetField(kTitleSymbol, kFieldStatus, '2', std::string());
  pane->GetStockKey()->UpdateQuote();
  pane->LayoutTitleMarks();
  ASSERT_FALSE(pane->GetStateMarkRect().IsRectEmpty());
  ASSERT_NE(pane->GetTitleToolTip(), nullptr);
  CToolTipCtrl* thread = GetThreadToolTip();
  thread->SetMaxTipWidth(-1);
  thread->ModifyStyle(TTS_NOPREFIX, 0);
  EXPECT_EQ(pane->GetTitleToolTip()->GetTipTextAt(pane->GetStateMarkRect().CenterPoint()), LoadString(40114));
  EXPECT_EQ(thread->GetMaxTipWidth(), kTickTipMaxWidth);
  EXPECT_EQ(thread->GetStyle() & TTS_NOPREFIX, TTS_NOPREFIX);
  thread->SetMaxTipWidth(-1);
  thread->ModifyStyle(TTS_NOPREFIX, 0);
}

TEST_F(TickPaneTitleTest, AlertMarkComesBeforeTheSymbolAndTheRegistrationFollowsTheSymbol) {
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  CTickPaneWnd* pane = OpenTitlePage(kTitleSymbol, 900);
  ASSERT_NE(pane, nullptr);
  const HWND wnd = pane->GetSafeHwnd();
  // Without alerts: registered, no mark, the symbol text 2 pixels in.
  EXPECT_TRUE(alerts->IsRegistered(wnd));
  EXPECT_TRUE(pane->GetAlertMarkRect().IsRectEmpty());
  const int plainLeft = pane->GetSymbolTextRect().left;
  EXPECT_EQ(plainLeft, pane->CalcTitleRect().left + 2);

  alerts->AddSymbolAlert(kTitleSymbol, {"a1", "over 600", 1});
  pane->LayoutTitleMarks();
  const CRect mark = pane->GetAlertMarkRect();
  ASSERT_FALSE(mark.IsRectEmpty());
  EXPECT_EQ(mark.left, plainLeft);
  EXPECT_EQ(mark.Width(), mark.Height());
  EXPECT_EQ(pane->GetSymbolTextRect().left, mark.right + kTickTitleMarkGap);
  std::string hit;
  ASSERT_TRUE(alerts->HitTest(wnd, Centre(mark), &hit));
  EXPECT_EQ(hit, kTitleSymbol);

  // A click on the mark: the alert inspector's flag cleared and the manager's click handler told.
  std::vector<std::string> clicked;
  std::vector<std::pair<HWND, CPoint>> clickedAt;
  alerts->SetClickHandler([&](HWND clickedWnd, const std::string& symbol, CPoint point) {
    clicked.push_back(symbol);
    clickedAt.emplace_back(clickedWnd, point);
  });
  main.inspectorHidden.clear();
  main.alertInspectorHides = 0;
  pane->SendMessage(WM_LBUTTONDOWN, 0, At(Centre(mark)));
  EXPECT_EQ(clicked, std::vector<std::string>{kTitleSymbol});
  EXPECT_EQ(clickedAt, (std::vector<std::pair<HWND, CPoint>>{{wnd, Centre(mark)}})) << "the window and the point";
  EXPECT_EQ(main.alertInspectorHides, 1);
  EXPECT_TRUE(main.inspectorHidden.empty()) << "the chart inspector stays";

  // Another symbol without alerts replaces the registration: the old symbol's square is gone.
  ASSERT_TRUE(pane->SetSymbol(kTitleOtherSymbol, FALSE, FALSE));
  EXPECT_TRUE(pane->GetAlertMarkRect().IsRectEmpty());
  EXPECT_FALSE(alerts->HitTest(wnd, Centre(mark), &hit));
  EXPECT_TRUE(alerts->IsRegistered(wnd));

  // In bare full screen the mark is not shown.
  ASSERT_TRUE(pane->SetSymbol(kTitleSymbol, FALSE, FALSE));
  EXPECT_FALSE(pane->GetAlertMarkRect().IsRectEmpty());
  main.bareFullScreen = TRUE;
  pane->LayoutTitleMarks();
  EXPECT_TRUE(pane->GetAlertMarkRect().IsRectEmpty());
  main.bareFullScreen = FALSE;

  // Destroying the pane removes the registration.
  page->DestroyWindow();
  EXPECT_FALSE(alerts->IsRegistered(wnd));
}

TEST_F(TickPaneTitleTest, HoverUnderlinesTheSymbolTextAndAClickSendsTheSymbolToLinkedPanes) {
  CTickPaneWnd* pane = OpenTitlePage(kTitleSymbol, 900);
  ASSERT_NE(pane, nullptr);
  const CRect text = pane->GetSymbolTextRect();
  ASSERT_FALSE(text.IsRectEmpty());
  const struct {
    CPoint point;
    bool hovered;
  } moves[] = {{Centre(text), true}, {CPoint(text.right + 40, text.top + 2), false}, {Centre(text), true}};
  for (const auto& m : moves) {
    pane->SendMessage(WM_MOUSEMOVE, 0, At(m.point));
    EXPECT_EQ(pane->IsTitleHovered() != FALSE, m.hovered) << m.point.x;
  }
  pane->SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(pane->IsTitleHovered());

  page->synced.clear();
  pane->SendMessage(WM_LBUTTONDOWN, 0, At(Centre(text)));
  EXPECT_EQ(page->synced, std::vector<std::string>{kTitleSymbol});
  // Below the title nothing is sent.
  pane->SendMessage(WM_LBUTTONDOWN, 0, At(CPoint(text.left + 2, 200)));
  EXPECT_EQ(page->synced.size(), 1u);
}

TEST_F(TickPaneTitleTest, ADoubleClickedSymbolBecomesActiveAndOnAPageOfSeveralPanesTheMainFrameOpensIt) {
  const struct {
    int frames;
    std::vector<std::pair<int, std::string>> functions;
  } cases[] = {
      {1, {}},
      {2, {{kTickOpenSymbolFunction, kTitleSymbol}}},
  };
  for (const auto& c : cases) {
    CTickPaneWnd* pane = OpenTitlePage(kTitleSymbol, 900, 1, c.frames);
    ASSERT_NE(pane, nullptr);
    const CRect text = pane->GetSymbolTextRect();
    ASSERT_FALSE(text.IsRectEmpty());
    page->synced.clear();
    page->doubleClicks.clear();
    main.functions.clear();
    pane->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(Centre(text)));
    EXPECT_EQ(page->synced, std::vector<std::string>{kTitleSymbol}) << c.frames;
    EXPECT_EQ(page->doubleClicks, std::vector<BOOL>{TRUE}) << c.frames;
    EXPECT_EQ(main.functions, c.functions) << c.frames;
    // Below the title the base pane's double click sends nothing.
    pane->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(CPoint(text.left + 2, 200)));
    EXPECT_EQ(page->synced.size(), 1u) << c.frames;
    page->DestroyWindow();
  }
}

// End to end on the simulated market: the pane follows WM_PANE_SYMBOL, and as the feed's trades reach the store
// and the pane is notified, its title repaints with the store's newest values and the quote board repaints with
// it; another symbol's trades and a notification with nothing new leave the title alone.
TEST_F(TickPaneTitleTest, TitleFollowsThePageSymbolAndRepaintsAsSimulatedTradesArrive) {
  HQTestReset(7);
  CQuoteStore::Clear();
  ASSERT_TRUE(LoadMarketSymbols(stockMgr));
  HQTestAdvance(5 * 60000);
  ASSERT_TRUE(ApplyMarketQuote(kTitleSymbol));
  ASSERT_TRUE(ApplyMarketQuote(kTitleOtherSymbol));
  CTickPaneWnd* pane = OpenTitlePage(kTitleSymbol, 900, 4);
  ASSERT_NE(pane, nullptr);
  pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(kTitleOtherSymbol), 0);
  ASSERT_NE(pane->GetStockKey(), nullptr);
  ASSERT_EQ(pane->GetStockKey()->GetSymbolID(), kTitleOtherSymbol);
  auto* board = dynamic_cast<CTickQuoteWnd*>(pane->GetChild(kTickKindQuote));
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(pane->GetPlaceChild(1), board);
  auto shownText = [pane](int field) {
    for (const CTickPaneWnd::TitleValue& value : pane->GetTitleValues())
      if (value.field == field) return value.text;
    return std::string("(not shown)");
  };
  for (int step = 0; step < 4; ++step) {
    HQTestAdvance(3 * 60000);
    ASSERT_TRUE(ApplyMarketQuote(kTitleSymbol));
    ASSERT_TRUE(ApplyMarketQuote(kTitleOtherSymbol));
    const int titleBefore = pane->GetTitleRepaintCount();
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kTitleSymbol));
    EXPECT_EQ(pane->GetTitleRepaintCount(), titleBefore) << "the page's former symbol, step " << step;

    const int boardBefore = board->GetRepaintRequests();
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kTitleOtherSymbol));
    EXPECT_EQ(pane->GetTitleRepaintCount(), titleBefore + 1) << step;
    EXPECT_GT(board->GetRepaintRequests(), boardBefore) << step;
    const std::optional<QuoteSymbol> stored = CQuoteStore::Find(kTitleOtherSymbol);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(shownText(kFieldLast), stored->fields.at(kFieldLast).text) << step;
    // The total volume has no text of its own in the store: the title shows its number.
    const auto& volume = stored->fields.at(52);
    EXPECT_EQ(shownText(52), volume.hasText ? volume.text : std::to_string(volume.number)) << step;

    // Nothing new since: the title stays.
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kTitleOtherSymbol));
    EXPECT_EQ(pane->GetTitleRepaintCount(), titleBefore + 1) << step;
  }
  pane->UpdateWindow();
  EXPECT_TRUE(RenderToPng(pane, (std::filesystem::path(::testing::TempDir()) / "vk_tick_title_simulated.png").string()));
  HQTestReset(7);
}

TEST_F(TickPaneTitleTest, RightClickOnTheSymbolOpensTheSymbolMenuAtTheTextsBottomLeft) {
  CTickPaneWnd* pane = OpenTitlePage(kTitleSymbol, 900);
  ASSERT_NE(pane, nullptr);
  const CRect text = pane->GetSymbolTextRect();
  ASSERT_FALSE(text.IsRectEmpty());
  CRect window;
  pane->GetWindowRect(&window);
  auto screen = [&window](CPoint p) { return CPoint(window.left + p.x, window.top + p.y); };
  const struct {
    CPoint at;  // client point of the click
    bool symbolMenu;
  } cases[] = {{Centre(text), true}, {CPoint(text.left + 4, 200), false}};
  std::vector<std::string> added;
  CTickPaneWnd::SetSymbolAddHook(
      [&added](CTickPaneWnd*, const std::string& symbol, const std::string&) { added.push_back(symbol); });
  for (const auto& c : cases) {
    // A symbol picked in a child before: the title's symbol menu is about the bound symbol, so it forgets it.
    pane->SetPickedSymbol("2317.TW");
    std::vector<UINT> items;
    bool kindsMenu = false;
    CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) items.push_back(menu.GetMenuItemID(i));
      kindsMenu = menu.GetSubMenu(kTickMenuKindPosition) != nullptr;
      return c.symbolMenu ? ID_PANE_ADD_TO_LIST : 0;
    });
    main.commands.clear();
    const CPoint click = screen(c.at);
    pane->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(click.x, click.y));
    CMenu::SetTrackResponder(previous);
    const bool hasAddItem = std::find(items.begin(), items.end(), ID_PANE_ADD_TO_LIST) != items.end();
    EXPECT_EQ(hasAddItem, c.symbolMenu) << c.at.y;
    EXPECT_EQ(kindsMenu, !c.symbolMenu) << c.at.y;
    EXPECT_EQ(pane->GetPickedSymbol(), c.symbolMenu ? "" : "2317.TW") << c.at.y;
    added.clear();
    pane->SendMessage(WM_COMMAND, ID_PANE_ADD_TO_LIST, 0);
    EXPECT_EQ(added, (std::vector<std::string>{c.symbolMenu ? kTitleSymbol : "2317.TW"})) << c.at.y;
    if (!c.symbolMenu) continue;
    EXPECT_NE(std::find(items.begin(), items.end(), ID_PANE_SEND_PRICE), items.end());
    EXPECT_EQ(CMenu::GetLastTrackPoint(), screen(CPoint(text.left, text.bottom)));
    // The chosen item goes on to the main frame.
    EXPECT_NE(std::find(main.commands.begin(), main.commands.end(), ID_PANE_ADD_TO_LIST), main.commands.end());
  }
  CTickPaneWnd::SetSymbolAddHook(nullptr);
}

// The main frame's symbol edit bar over the title: resting on the symbol lends the bar to the page's active pane
// and arms its show delay; when the delay runs out the bar moves into the title, which grows to its height and
// lays its marks out past it; WM_USER+616 gives it back to the main frame.
TEST_F(TickPaneTitleTest, HoverArmsTheEditBarAndItsDelayPutsItIntoTheTitleUntilGivenBack) {
  CTickPaneWnd* pane = OpenTitlePage(kTitleSymbol, 900);
  ASSERT_NE(pane, nullptr);
  CQuoteStore::SetField(kTitleSymbol, kFieldStatus, '2', std::string());
  pane->GetStockKey()->UpdateQuote();
  pane->LayoutTitleMarks();
  const CRect text = pane->GetSymbolTextRect();
  ASSERT_FALSE(text.IsRectEmpty());
  const int plainTitle = pane->GetTitleHeight();
  ASSERT_EQ(main.symbolEditBar, nullptr) << "the bar is made only when a pane first asks for it";

  pane->SendMessage(WM_MOUSEMOVE, 0, At(Centre(text)));
  CKVSymbolEditToolBar* bar = main.symbolEditBar.get();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetOwnerHwnd(), pane->GetSafeHwnd());
  EXPECT_TRUE(bar->IsArmed());
  EXPECT_FALSE(bar->IsWindowVisible()) << "hovering only arms the delay";
  EXPECT_EQ(bar->GetEditText(), kTitleSymbol);
  EXPECT_EQ(bar->GetBackColor(), main.colors.GetColor(kTickEditBarBackColor));
  EXPECT_EQ(bar->GetTextColor(), main.colors.GetColor(kTickEditBarTextColor));
  // Off the symbol the delay is disarmed; back on it arms again.
  pane->SendMessage(WM_MOUSEMOVE, 0, At(CPoint(text.right + 40, 200)));
  EXPECT_FALSE(bar->IsArmed());
  pane->SendMessage(WM_MOUSEMOVE, 0, At(Centre(text)));
  ASSERT_TRUE(bar->IsArmed());

  // The delay runs out: the bar's own timer sends WM_PANE_REBIND to the pane.
  bar->SendMessage(WM_TIMER, kSymbolBarShowTimerId, 0);
  ASSERT_TRUE(pane->IsEditBarInTitle());
  EXPECT_EQ(bar->GetParent(), pane);
  EXPECT_TRUE(bar->IsWindowVisible());
  const CRect barRect = pane->GetEditBarRect();
  CRect shown;
  bar->GetWindowRect(&shown);
  CRect paneRect;
  pane->GetWindowRect(&paneRect);
  shown.OffsetRect(-paneRect.left, -paneRect.top);
  EXPECT_EQ(shown, barRect) << "the bar lies over the symbol at the title's top";
  EXPECT_EQ(barRect.left, pane->GetSymbolTextRect().left);
  EXPECT_EQ(barRect.top, pane->CalcTitleRect().top);
  EXPECT_GE(barRect.Width(), bar->CalcWidth(kTitleSymbol));
  EXPECT_GE(barRect.Width(), pane->GetSymbolTextRect().Width());
  EXPECT_GT(barRect.Height(), plainTitle) << "the bar in the larger text font is taller than the plain title";
  EXPECT_EQ(pane->GetTitleHeight(), barRect.Height()) << "the title grows to the bar's height";
  // The children start below the taller title; the state mark follows the bar, not the text.
  CRect child;
  pane->GetPlaceChild(0)->GetWindowRect(&child);
  EXPECT_GE(child.top - paneRect.top, barRect.bottom);
  EXPECT_EQ(pane->GetStateMarkRect().left, barRect.right + kTickTitleMarkGap + kTickStateMarkOffset);
  pane->UpdateWindow();
  EXPECT_TRUE(RenderToPng(pane, (std::filesystem::path(::testing::TempDir()) / "vk_tick_title_edit_bar.png").string()));
  // Leaving the symbol keeps the bar in the title.
  pane->SendMessage(WM_MOUSEMOVE, 0, At(CPoint(text.right + 40, 200)));
  pane->SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_TRUE(pane->IsEditBarInTitle());
  EXPECT_TRUE(bar->IsWindowVisible());

  EXPECT_EQ(pane->SendMessage(WM_PANE_RETURN_EDIT_BAR, 0, 0), 1);
  EXPECT_FALSE(pane->IsEditBarInTitle());
  EXPECT_EQ(bar->GetParent(), static_cast<CWnd*>(&main));
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_FALSE(bar->IsArmed());
  EXPECT_EQ(pane->GetTitleHeight(), plainTitle);
  EXPECT_TRUE(pane->GetEditBarRect().IsRectEmpty());
  EXPECT_EQ(pane->GetStateMarkRect().left,
            pane->GetSymbolTextRect().right + kTickTitleMarkGap + kTickStateMarkOffset);
}

// What the user enters in the bar is resolved by the main frame and becomes the pane's symbol, which goes on to
// the page; a text that names no symbol changes nothing.
TEST_F(TickPaneTitleTest, ASymbolEnteredInTheEditBarBecomesThePanesSymbolAndGoesToThePage) {
  CTickPaneWnd* pane = OpenTitlePage(kTitleSymbol, 900);
  ASSERT_NE(pane, nullptr);
  main.resolvable = {{"2317", kTitleOtherSymbol}};
  pane->SendMessage(WM_MOUSEMOVE, 0, At(Centre(pane->GetSymbolTextRect())));
  CKVSymbolEditToolBar* bar = main.symbolEditBar.get();
  ASSERT_NE(bar, nullptr);
  bar->SendMessage(WM_TIMER, kSymbolBarShowTimerId, 0);
  ASSERT_TRUE(pane->IsEditBarInTitle());
  CKVSymbolEditComboBox* box = bar->GetSymbolBox();
  ASSERT_NE(box, nullptr);

  const struct {
    const char* typed;
    std::string symbol;  // the pane's symbol afterwards
    bool sent;
  } cases[] = {{"XYZ", kTitleSymbol, false}, {"2317", kTitleOtherSymbol, true}};
  for (const auto& c : cases) {
    main.resolveAsked.clear();
    page->shownInPage.clear();
    page->paneSymbols.clear();
    bar->SetEditText(c.typed);
    box->Execute();  // what Enter or a picked row does
    EXPECT_EQ(main.resolveAsked, std::vector<std::string>{c.typed});
    ASSERT_NE(pane->GetStockKey(), nullptr);
    EXPECT_EQ(pane->GetStockKey()->GetSymbolID(), c.symbol) << c.typed;
    const std::vector<std::string> sent = c.sent ? std::vector<std::string>{c.symbol} : std::vector<std::string>{};
    EXPECT_EQ(page->shownInPage, sent) << c.typed;
    EXPECT_EQ(page->paneSymbols, sent) << c.typed;
  }
  // The bar in the title shows the new symbol and is measured for it.
  EXPECT_EQ(bar->GetEditText(), kTitleOtherSymbol);
  EXPECT_GE(pane->GetEditBarRect().Width(), bar->CalcWidth(kTitleOtherSymbol));
}

// Every way the pane lets go of the bar puts it back in the main frame: hiding the pane, a left click elsewhere
// in the pane, and the pane's destruction (the bar must outlive the pane that borrowed it). Colour and font
// changes reach the bar the pane holds.
TEST_F(TickPaneTitleTest, TheEditBarGoesBackWhenThePaneIsHiddenClickedOrDestroyedAndFollowsColoursAndFonts) {
  CTickPaneWnd* pane = OpenTitlePage(kTitleSymbol, 900);
  ASSERT_NE(pane, nullptr);
  auto lend = [&]() -> CKVSymbolEditToolBar* {
    pane->SendMessage(WM_MOUSEMOVE, 0, At(Centre(pane->GetSymbolTextRect())));
    CKVSymbolEditToolBar* bar = main.symbolEditBar.get();
    if (bar == nullptr) return nullptr;
    bar->SendMessage(WM_TIMER, kSymbolBarShowTimerId, 0);
    pane->SendMessage(WM_MOUSELEAVE, 0, 0);
    return pane->IsEditBarInTitle() ? bar : nullptr;
  };
  auto isBack = [&](CKVSymbolEditToolBar* bar) {
    return !pane->IsEditBarInTitle() && bar->GetParent() == &main && !bar->IsWindowVisible() && !bar->IsArmed();
  };

  CKVSymbolEditToolBar* bar = lend();
  ASSERT_NE(bar, nullptr);
  // A colour scheme whose background differs: the bar takes the new colours 20 and 21.
  int scheme = 1;
  while (scheme <= 5 && main.colors.GetSchemeColor(kTickEditBarBackColor, scheme) ==
                            main.colors.GetColor(kTickEditBarBackColor))
    ++scheme;
  ASSERT_LE(scheme, 5);
  ASSERT_TRUE(main.colors.LoadScheme(scheme));
  pane->SendMessage(WM_PANE_COLORS_CHANGED, 0, 0);
  EXPECT_EQ(bar->GetBackColor(), main.colors.GetColor(kTickEditBarBackColor));
  EXPECT_EQ(bar->GetTextColor(), main.colors.GetColor(kTickEditBarTextColor));
  // A larger font: the bar, and with it the title, grow.
  const int before = pane->GetEditBarRect().Height();
  ASSERT_TRUE(pane->ChangeFontSize(ID_FONT_LARGER));
  EXPECT_GT(pane->GetEditBarRect().Height(), before);
  EXPECT_EQ(pane->GetTitleHeight(), pane->GetEditBarRect().Height());

  pane->ActivateData(FALSE);
  EXPECT_TRUE(isBack(bar)) << "a hidden pane gives the bar back";
  pane->ActivateData(TRUE);
  ASSERT_EQ(lend(), bar);
  pane->OnViewVisible(FALSE);
  EXPECT_TRUE(isBack(bar)) << "a hidden page view gives the bar back";
  pane->OnViewVisible(TRUE);

  ASSERT_EQ(lend(), bar);
  MSG click;
  click.hwnd = pane->GetPlaceChild(0)->GetSafeHwnd();
  click.message = WM_LBUTTONUP;
  EXPECT_FALSE(CWnd::WalkPreTranslateTree(&click));
  EXPECT_TRUE(isBack(bar)) << "a left click in a child of the pane gives the bar back";
  ASSERT_EQ(lend(), bar);
  click.hwnd = bar->GetSymbolBox()->GetSafeHwnd();
  CWnd::WalkPreTranslateTree(&click);
  EXPECT_TRUE(pane->IsEditBarInTitle()) << "a click in the bar's own box keeps it";

  page->DestroyWindow();
  ASSERT_NE(bar->GetSafeHwnd(), nullptr) << "the bar outlives the pane that borrowed it";
  EXPECT_EQ(bar->GetParent(), static_cast<CWnd*>(&main));
  EXPECT_FALSE(bar->IsWindowVisible());
}

// Only the page's active pane takes the bar, and a pane that takes it from another pane's title has that pane
// give it back first.
TEST_F(TickPaneTitleTest, OnlyTheActivePaneTakesTheEditBarAndTakingItFromAnotherTitleSendsItBack) {
  ASSERT_NE(OpenTitlePage(kTitleSymbol, 900, 1, 2), nullptr);
  auto* first = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
  auto* second = dynamic_cast<CTickPaneWnd*>(page->Frame(1)->GetCurPane());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second->GetTickModeData(), nullptr);
  second->GetTickModeData()->SetShowTitle(1);
  ASSERT_TRUE(second->SetSymbol(kTitleOtherSymbol, TRUE, TRUE));
  second->LayoutTitleMarks();
  ASSERT_FALSE(second->GetSymbolTextRect().IsRectEmpty());
  page->active = page->Frame(1);
  first->SendMessage(WM_MOUSEMOVE, 0, At(Centre(first->GetSymbolTextRect())));
  EXPECT_TRUE(first->IsTitleHovered());
  EXPECT_TRUE(main.symbolEditBar == nullptr || main.symbolEditBar->GetOwnerHwnd() != first->GetSafeHwnd())
      << "a pane that is not the page's active one leaves the bar alone";

  page->active = page->Frame(0);
  first->SendMessage(WM_MOUSEMOVE, 0, At(CPoint(1, 250)));
  first->SendMessage(WM_MOUSEMOVE, 0, At(Centre(first->GetSymbolTextRect())));
  CKVSymbolEditToolBar* bar = main.symbolEditBar.get();
  ASSERT_NE(bar, nullptr);
  bar->SendMessage(WM_TIMER, kSymbolBarShowTimerId, 0);
  ASSERT_TRUE(first->IsEditBarInTitle());

  page->active = page->Frame(1);
  second->SendMessage(WM_MOUSEMOVE, 0, At(Centre(second->GetSymbolTextRect())));
  EXPECT_FALSE(first->IsEditBarInTitle()) << "the first pane was asked to give the bar back";
  EXPECT_EQ(bar->GetOwnerHwnd(), second->GetSafeHwnd());
  EXPECT_EQ(bar->GetParent(), static_cast<CWnd*>(&main));
  EXPECT_TRUE(bar->IsArmed());
  bar->SendMessage(WM_TIMER, kSymbolBarShowTimerId, 0);
  EXPECT_TRUE(second->IsEditBarInTitle());
  EXPECT_EQ(bar->GetParent(), second);
}
