// The performance pane's fuller form (offscreen, on a real page over the quote and history stores): its
// comparison symbols as the symbol box adds and removes them, with the pane's messages; duplicates emptied and
// saved; the watch list it steps through, wrapping, and a locked symbol; the title line's bar, values and colours
// over the newest bars merged with today's quote; the layout of title, chart and range strip; the range bar that
// follows the settings and the presets; the settings sheet through the hook; and the menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/FontMgr2.h"
#include "config/QuoteStatusCaption.h"
#include "config/SysParam.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "market/MarketConstants.h"
#include "market/panes/EffectPaneWnd.h"
#include "market/panes/EffectTitleBars.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "market/tests/PageCommandsPosted.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "ta/compare/EffectCompareData.h"
#include "ta/compare/EffectCompareWnd.h"
#include "ta/compare/EffectModeData.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"

namespace {

constexpr const char* kMain = "1101.TW";
constexpr const char* kSymbols[] = {"1101.TW", "1102.TW", "1103.TW", "1104.TW", "1105.TW",
                                    "1106.TW", "1107.TW", "1108.TW", "1109.TW"};
// A symbol whose history holds one bar only.
constexpr const char* kYoung = "1110.TW";
constexpr int kExchange = 1;
constexpr int kStockType = 1;
constexpr int kHistoryDays = 400;
// A pane wide enough for the whole title line.
constexpr int kWideTitle = 1600;

int DateOf(const CTime& t) { return CEffectCompareData::DateOf(t); }

class EffectPaneWndTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    // The stock manager with its symbol lists, which the pane's watch list is made from.
    ASSERT_TRUE(stockMgr.Init());
    ASSERT_TRUE(CEffectPaneWnd::Register());
    ASSERT_TRUE(RegisterEffectModeDataClass());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(14);
    CQuoteStore::Clear();
    std::vector<std::string> ids(std::begin(kSymbols), std::end(kSymbols));
    ids.push_back(kYoung);
    for (const std::string& id : ids) {
      CStockAttr attr(id, kExchange, kStockType);
      attr.SetDecimalPt(2);
      CQuoteStore::AddSymbol(SymbolRecord::Make(kExchange, id, id.substr(0, 4), id), attr);
    }
    HistDataService service;
    service.bars = [](const std::string& id, int frequency, std::vector<KBar>& bars) {
      if (!CFrequencyUtility::IsDAdjustD(frequency) && !CFrequencyUtility::IsWAdjustW(frequency)) return FALSE;
      const CTime today = CTime::GetCurrentTime();
      for (int back = id == kYoung ? 1 : kHistoryDays; back >= 1; --back) {
        KBar bar;
        bar.date = bar.tradingDate = DateOf(today - CTimeSpan(back, 0, 0, 0));
        bar.close = bar.open = bar.high = bar.low = id == kYoung ? 10000 : 10000 + (kHistoryDays - back) * 10;
        bar.volume = 1000;
        bars.push_back(bar);
      }
      return TRUE;
    };
    CHistStore::SetService(service);
    SetModalResponder([this](const ModalRequest& request) {
      messages.push_back(request.text);
      return IDOK;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    CMenu::SetTrackResponder({});
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_EFFECT, RUNTIME_CLASS(CPlaceholderPaneWnd));
    CHistStore::SetService({});
    CHistStore::Clear();
    CQuoteStore::Clear();
    CFontMgr2::SetUserDefaultSize(0);
  }
  void OpenPane(const std::string& symbol, const std::vector<std::string>& others,
                const std::function<void(CEffectModeData&)>& adjust = {}, int frames = 1) {
    std::vector<std::vector<int>> layout(static_cast<size_t>(frames), std::vector<int>{PM_EFFECT});
    Open(layout, [&](CMultiPageData&, CPageData& pageData) {
      for (int f = 0; f < frames; ++f) {
        auto* data = dynamic_cast<CEffectModeData*>(pageData.GetFrame(f)->GetPanes()[0]->GetModeData(PM_EFFECT));
        ASSERT_NE(data, nullptr);
        data->Validate();
        data->SetSymbolID(symbol, TRUE, 0);
        data->SetOthersID(others);
        data->SetRangeMode(CEffectModeData::kRangeRelative);
        data->SetRangeType(2);
        data->SetFreqTypeCode(0);
        if (adjust) adjust(*data);
      }
    });
    ASSERT_NE(Pane(), nullptr);
  }
  CEffectPaneWnd* Pane(int frame = 0) const {
    return dynamic_cast<CEffectPaneWnd*>(page->Frame(frame)->GetCurPane());
  }
  CEffectModeData* Data() const { return Pane()->GetEffectModeData(); }
  // The symbol box holds a text that names a symbol, and a command runs.
  void Command(UINT id, const std::string& box = std::string()) {
    main.symbolBoxText = box;
    if (!box.empty()) main.resolvable[box] = box;
    Pane()->SendMessage(WM_COMMAND, id, 0);
  }
  std::vector<std::string> Others(std::vector<std::string> six) const {
    six.resize(CEffectModeData::kOtherCount);
    return six;
  }
  // Paints the pane into a memory picture of its size, as its window paints.
  void Paint() {
    CRect client;
    Pane()->GetClientRect(&client);
    CDC dc;
    CBitmap bitmap;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, std::max(1, client.Width()), std::max(1, client.Height())));
    CBitmap* old = dc.SelectObject(&bitmap);
    Pane()->OnDraw(&dc);
    dc.SelectObject(old);
  }
  const CEffectPaneWnd::DrawnItem* Drawn(int item) const {
    for (const CEffectPaneWnd::DrawnItem& drawn : Pane()->GetDrawnTitleItems())
      if (drawn.item == item) return &drawn;
    return nullptr;
  }
  COLORREF Colour(int index) const { return main.colors.GetColor(index); }
  // The title item drawn last with its text, its colour (an index of the colour set) and its triangle.
  void ExpectDrawn(int item, const std::string& text, int colour, int triangle) const {
    SCOPED_TRACE(item);
    const CEffectPaneWnd::DrawnItem* drawn = Drawn(item);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->text, text);
    EXPECT_EQ(drawn->color, Colour(colour));
    EXPECT_EQ(drawn->triangle, triangle);
  }
  // Today's quote of a symbol: a trade at price, after the open.
  static void Trade(const std::string& id, int price, int status = '0') {
    CQuoteStore::SetField(id, kFieldQuoteTime, static_cast<int>(CTime::GetCurrentTime().GetTime()));
    CQuoteStore::SetField(id, kFieldLast, price);
    CQuoteStore::SetField(id, kFieldOpen, price);
    CQuoteStore::SetField(id, kFieldHigh, price);
    CQuoteStore::SetField(id, kFieldLow, price);
    CQuoteStore::SetField(id, kFieldTotalVolume, 500);
    CQuoteStore::SetField(id, kTickFieldVolume, 7);
    CQuoteStore::SetField(id, kFieldStatus, status);
    QuoteFields tick;
    tick[kFieldLast].number = price;
    tick[kFieldTotalVolume].number = 500;
    CQuoteStore::AddTick(id, CFrequencyUtility::kTick, tick);
  }

  std::vector<std::string> messages;
};

// The symbol box's symbol joins the first empty place or leaves its own; each refusal names its reason once.
TEST_F(EffectPaneWndTest, TheSymbolBoxAddsAndRemovesComparisonSymbolsWithTheirMessages) {
  OpenPane(kMain, {kSymbols[1]});
  struct Step {
    UINT command;
    const char* box;
    UINT message;  // 0: none
    std::vector<std::string> others;
  };
  const std::vector<std::string> six = {kSymbols[1], kSymbols[2], kSymbols[3], kSymbols[4], kSymbols[5], kSymbols[6]};
  const Step steps[] = {
      {kCmdEffectAddCompare, kMain, IDS_EFFECT_OWN_SYMBOL, Others({kSymbols[1]})},
      {kCmdEffectAddCompare, kSymbols[1], IDS_EFFECT_ALREADY_COMPARED, Others({kSymbols[1]})},
      {kCmdEffectAddCompare, kSymbols[2], 0, Others({kSymbols[1], kSymbols[2]})},
      {kCmdEffectAddCompare, kSymbols[3], 0, Others({kSymbols[1], kSymbols[2], kSymbols[3]})},
      {kCmdEffectAddCompare, kSymbols[4], 0, Others({kSymbols[1], kSymbols[2], kSymbols[3], kSymbols[4]})},
      {kCmdEffectAddCompare, kSymbols[5], 0, Others({kSymbols[1], kSymbols[2], kSymbols[3], kSymbols[4], kSymbols[5]})},
      {kCmdEffectAddCompare, kSymbols[6], 0, six},
      {kCmdEffectAddCompare, kSymbols[7], IDS_EFFECT_SIX_COMPARED, six},
      {kCmdEffectRemoveCompare, kSymbols[8], IDS_EFFECT_NOT_COMPARED, six},
      {kCmdEffectRemoveCompare, kSymbols[2], 0, {kSymbols[1], "", kSymbols[3], kSymbols[4], kSymbols[5], kSymbols[6]}},
      {kCmdEffectAddCompare, kSymbols[8], 0, {kSymbols[1], kSymbols[8], kSymbols[3], kSymbols[4], kSymbols[5], kSymbols[6]}},
      {kCmdEffectAddCompare, "", 0, {kSymbols[1], kSymbols[8], kSymbols[3], kSymbols[4], kSymbols[5], kSymbols[6]}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.command << " " << step.box);
    messages.clear();
    Command(step.command, step.box);
    if (step.message == 0) {
      EXPECT_TRUE(messages.empty()) << messages.front();
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages.front(), LoadString(step.message));
    }
    EXPECT_EQ(Pane()->GetCompareSymbols(), step.others);
    EXPECT_EQ(Data()->GetOthersID(), step.others) << "the settings keep the pane's list";
    // Each place's key follows its symbol, and the chart holds the main symbol's and theirs.
    int held = 1;
    for (int i = 0; i < CEffectModeData::kOtherCount; ++i) {
      CStockKey* key = Pane()->GetOtherKey(i);
      if (step.others[static_cast<size_t>(i)].empty()) {
        EXPECT_EQ(key, nullptr) << i;
      } else {
        ASSERT_NE(key, nullptr) << i;
        EXPECT_EQ(key->GetSymbolID(), step.others[static_cast<size_t>(i)]);
        ++held;
      }
    }
    EXPECT_EQ(Pane()->GetChart()->GetHistoryCount(), held);
  }
  // Removing every one, then once more: there is none to remove.
  for (const std::string& symbol : Pane()->GetCompareSymbols())
    if (!symbol.empty()) Command(kCmdEffectRemoveCompare, symbol);
  messages.clear();
  Command(kCmdEffectRemoveCompare, kSymbols[1]);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.front(), LoadString(IDS_EFFECT_NONE_TO_REMOVE));
  // The Delete key removes as 6134 does.
  Command(kCmdEffectAddCompare, kSymbols[3]);
  main.symbolBoxText = kSymbols[3];
  Pane()->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(Pane()->GetCompareSymbols(), Others({}));
}

// Duplicates and the pane's own symbol leave the list in one pass; the message waits for the initial update.
TEST_F(EffectPaneWndTest, DuplicateComparisonSymbolsAreEmptiedAndSavedWithoutThem) {
  OpenPane(kMain, {kSymbols[2], kMain, kSymbols[2], kSymbols[3], kSymbols[3], kSymbols[4]});
  const std::vector<std::string> cleaned = {kSymbols[2], "", "", kSymbols[3], "", kSymbols[4]};
  EXPECT_EQ(Pane()->GetCompareSymbols(), cleaned);
  EXPECT_EQ(Data()->GetOthersID(), cleaned);
  EXPECT_TRUE(messages.empty()) << "not before the pane's initial update";
  // Shown again with the tab, after the initial update: the message once, however many went.
  Data()->SetOthersID({kSymbols[5], kSymbols[5], kSymbols[5]});
  Pane()->ActivateData(FALSE);
  EXPECT_EQ(Pane()->GetMainKey(), nullptr) << "a hidden tab lets its keys go";
  Pane()->ActivateData(TRUE);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.front(), LoadString(IDS_EFFECT_DUPLICATES_REMOVED));
  EXPECT_EQ(Data()->GetOthersID(), Others({kSymbols[5]}));
  ASSERT_NE(Pane()->GetMainKey(), nullptr);
  // A clean list says nothing.
  messages.clear();
  Pane()->ActivateData(FALSE);
  Pane()->ActivateData(TRUE);
  EXPECT_TRUE(messages.empty());
}

// 6204 and 6205 step through the watch list, wrapping at its ends; a symbol outside it goes to the first; a
// locked symbol neither steps nor takes the page's symbols.
TEST_F(EffectPaneWndTest, TheSymbolStepsThroughItsListWrappingAndALockedSymbolStays) {
  const std::string list = StrFormat("%s,%s,%s", kSymbols[1], kSymbols[2], kSymbols[3]);
  OpenPane(kSymbols[3], {}, [&](CEffectModeData& data) { data.SetListID(CListID(kListSymbols, list)); });
  struct Row {
    const char* from;
    UINT command;
    const char* to;
  } rows[] = {
      {kSymbols[3], ID_PANE_NEXT_SYMBOL, kSymbols[1]},  // the last wraps to the first
      {kSymbols[1], ID_PANE_PREV_SYMBOL, kSymbols[3]},  // and the first back to the last
      {kSymbols[1], ID_PANE_NEXT_SYMBOL, kSymbols[2]},
      {kSymbols[3], ID_PANE_PREV_SYMBOL, kSymbols[2]},
      {kSymbols[6], ID_PANE_NEXT_SYMBOL, kSymbols[1]},  // not in the list: the first either way
      {kSymbols[6], ID_PANE_PREV_SYMBOL, kSymbols[1]},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.from << " " << row.command);
    Data()->SetSymbolID(row.from, TRUE, 0);
    page->synced.clear();
    Pane()->SendMessage(WM_COMMAND, row.command, 0);
    std::string now;
    Data()->GetSymbolID(now);
    EXPECT_EQ(now, row.to);
    ASSERT_NE(Pane()->GetMainKey(), nullptr);
    EXPECT_EQ(Pane()->GetMainKey()->GetSymbolID(), row.to);
    EXPECT_EQ(page->synced, std::vector<std::string>({row.to})) << "the user's step goes to the linked panes";
  }
  // The rotation steps forward without telling the linked panes.
  Data()->SetSymbolID(kSymbols[2], TRUE, 0);
  page->synced.clear();
  Pane()->SendMessage(WM_TIMER, kEffectRotateTimer, 0);
  std::string now;
  Data()->GetSymbolID(now);
  EXPECT_EQ(now, kSymbols[3]);
  EXPECT_TRUE(page->synced.empty());

  // Locked: the steps are disabled and do nothing, the page's symbols are refused unless forced.
  Data()->SetLockSymbol(1);
  for (UINT id : {ID_PANE_PREV_SYMBOL, ID_PANE_NEXT_SYMBOL}) {
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, id, "step");
    menu.UpdateCommandUI([this](CCmdUI& ui) { Pane()->OnUpdateEffectCommand(ui); });
    EXPECT_NE(menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u) << id;
    Pane()->SendMessage(WM_COMMAND, id, 0);
    Data()->GetSymbolID(now);
    EXPECT_EQ(now, kSymbols[3]);
  }
  Pane()->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(kSymbols[5]), 0);
  Data()->GetSymbolID(now);
  EXPECT_EQ(now, kSymbols[3]);
  EXPECT_EQ(Pane()->HasSymbol(kSymbols[5]), nullptr);
  EXPECT_EQ(Pane()->HasSymbol(kSymbols[3]), Pane());
  EXPECT_TRUE(Pane()->SetSymbol(kSymbols[5], TRUE));
  EXPECT_EQ(Pane()->GetMainKey()->GetSymbolID(), kSymbols[5]);
  // Unlocked, the page's symbol is taken, and a symbol differing only in case is not taken again.
  Data()->SetLockSymbol(0);
  Pane()->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(kSymbols[6]), 0);
  EXPECT_EQ(Pane()->GetMainKey()->GetSymbolID(), kSymbols[6]);
  EXPECT_FALSE(Pane()->SetSymbol("1107.tw", FALSE));
  EXPECT_EQ(Pane()->HasSymbol(kSymbols[8]), Pane());
}

// A week runs from Sunday to Saturday, a month is its month; the other codes start a new bar every day.
TEST(EffectTitleBarsTest, TodayFallsInANewPeriodByTheWeekOrMonthOfTheAcknowledgedDate) {
  constexpr int kWeek = 9, kMonth = 10, kDay = 8, kAdjustedWeek = 12;
  const struct {
    int ack, today, f;
    bool fresh;
  } rows[] = {
      {20240105, 20240106, kWeek, false},  // Friday, then Saturday: one week
      {20240106, 20240107, kWeek, true},   // Saturday, then Sunday: two
      {20240107, 20240113, kWeek, false},  // Sunday to Saturday
      {20240106, 20240106, kAdjustedWeek, false},
      {20231231, 20240101, kWeek, false},  // a week across the year's end
      {20240131, 20240201, kMonth, true},
      {20240201, 20240229, kMonth, false},
      {20230215, 20240215, kMonth, true},  // the same month of another year
      {20240105, 20240105, kDay, true},
      {0, 20240105, kWeek, true},
      {20240105, 0, kWeek, false},
      {20240105, 19700101, kWeek, true},
      {19700101, 20240105, kWeek, false},
  };
  for (const auto& row : rows)
    EXPECT_EQ(CEffectTitleBars::IsNewPeriod(row.ack, row.today, row.f), row.fresh)
        << row.ack << " " << row.today << " " << row.f;
}

// The title's values come from the newest bar against the one before, today's trade merged in; a symbol with a
// single bar of history still has its title.
TEST_F(EffectPaneWndTest, TheTitleShowsTheNewestBarAgainstTheOneBeforeEvenWithOneBarOfHistory) {
  Trade(kYoung, 10200);
  CQuoteStore::SetField(kYoung, kFieldLimitUp, 11000);
  CQuoteStore::SetField(kYoung, kFieldLimitDown, 9000);
  OpenPane(kYoung, {});
  Pane()->MoveWindow(CRect(0, 0, kWideTitle, 300));
  const CEffectTitleBars::Quote& quote = Pane()->GetTitleQuote();
  EXPECT_EQ(quote.reference, 10000) << "the one bar of history";
  EXPECT_DOUBLE_EQ(quote.close, 10200);
  EXPECT_EQ(quote.change, 200);
  EXPECT_DOUBLE_EQ(quote.percent, 200.0);
  EXPECT_EQ(DateOf(quote.barDate), DateOf(CTime::GetCurrentTime()));
  EXPECT_EQ(quote.limitUp, 11000);
  Paint();
  const struct {
    int item;
    std::string text;
    int colour;
    int triangle;
  } rows[] = {
      {kEffectItemDate, StrFormat("%04d/%02d/%02d", CTime::GetCurrentTime().GetYear(), CTime::GetCurrentTime().GetMonth(),
                                  CTime::GetCurrentTime().GetDay()), CLR_TEXT, 0},
      {kEffectItemClose, "102.00", CLR_UP, 0},
      {kEffectItemChange, "2.00", CLR_UP, 1},
      {kEffectItemPercent, "+2.00%", CLR_UP, 0},
      {kEffectItemTotalVolume, "500", CLR_TEXT, 0},
  };
  for (const auto& row : rows) ExpectDrawn(row.item, row.text, row.colour, row.triangle);
  // A trade moves the title; a trade of another symbol does not.
  Trade(kYoung, 9900);
  EXPECT_EQ(Pane()->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_TICK, reinterpret_cast<LPARAM>(kYoung)), 1);
  EXPECT_EQ(Pane()->GetTitleQuote().change, -100);
  Paint();
  ASSERT_NE(Drawn(kEffectItemChange), nullptr);
  EXPECT_EQ(Drawn(kEffectItemChange)->text, "1.00");
  EXPECT_EQ(Drawn(kEffectItemChange)->triangle, 2);
  EXPECT_EQ(Drawn(kEffectItemPercent)->text, "-1.00%");
  EXPECT_EQ(Drawn(kEffectItemPercent)->color, Colour(CLR_DOWN));
  Trade(kSymbols[2], 1);
  EXPECT_EQ(Pane()->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_TICK, reinterpret_cast<LPARAM>(kSymbols[2])), 0);
  EXPECT_EQ(Pane()->GetTitleQuote().change, -100);
}

// The title's alert mark registers its symbol with the symbol-alert manager only while the frame has its alert
// inspector window, and lets it go in bare full screen.
TEST_F(EffectPaneWndTest, TheAlertMarkRegistersOnlyWithTheFramesAlertInspector) {
  Trade(kSymbols[1], 10500);
  OpenPane(kSymbols[1], {});
  Pane()->MoveWindow(CRect(0, 0, kWideTitle, 300));
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  ASSERT_NE(alerts, nullptr);
  Paint();
  EXPECT_TRUE(Pane()->GetAlertSymbol().empty()) << "no alert inspector, no mark";
  EXPECT_FALSE(alerts->IsRegistered(Pane()->GetSafeHwnd()));
  CWnd inspector;
  ASSERT_TRUE(inspector.CreateHidden(std::string(), "alerts"));
  main.alertInspector = &inspector;
  Paint();
  EXPECT_EQ(Pane()->GetAlertSymbol(), kSymbols[1]);
  EXPECT_TRUE(alerts->IsRegistered(Pane()->GetSafeHwnd()));
  EXPECT_GE(alerts->GetSquareCount(Pane()->GetSafeHwnd()), 1);
  main.bareFullScreen = TRUE;
  Paint();
  EXPECT_TRUE(Pane()->GetAlertSymbol().empty()) << "bare full screen lets the mark go";
  EXPECT_EQ(alerts->GetSquareCount(Pane()->GetSafeHwnd()), 0);
  main.bareFullScreen = FALSE;
  main.alertInspector = nullptr;
  inspector.DestroyWindow();
}

// A symbol in a trading state of its own shows the status icon before its name, whose tip spells the state out;
// a plain state shows none.
TEST_F(EffectPaneWndTest, TheStatusIconShowsTheTradingStateAndItsTipSpellsItOut) {
  const struct {
    int status, phase;
    bool shown;
  } rows[] = {{'2', '0', true}, {'3', '0', true}, {'7', '0', true}, {'0', '1', true}, {'0', '2', true}, {'0', '0', false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<char>(row.status) << static_cast<char>(row.phase));
    Trade(kSymbols[1], 10500, row.status);
    CQuoteStore::SetField(kSymbols[1], kFieldPhase, row.phase);
    OpenPane(kSymbols[1], {});
    Paint();
    const CRect icon = Pane()->GetStatusIconRect();
    EXPECT_EQ(!icon.IsRectEmpty(), row.shown);
    EXPECT_EQ(CEffectPaneWnd::IsStatusIconShown(Pane()->GetMainKey()) != FALSE, row.shown);
    std::string caption;
    const bool captioned = GetQuoteStatusCaption(static_cast<char>(row.status), static_cast<char>(row.phase), caption);
    if (row.shown) {
      ASSERT_TRUE(captioned);
      EXPECT_EQ(Pane()->GetStatusTipText(icon.CenterPoint()), caption);
      EXPECT_LT(icon.right, Pane()->GetNameRect().left + 1) << "the icon stands before the name";
    }
    EXPECT_TRUE(Pane()->GetStatusTipText(CPoint(Pane()->GetNameRect().right + 200, 5)).empty());
    page->DestroyWindow();
  }
}

// The close at the limit-up price: its own colours on a daily pane, the rising colour on the plain background on
// a weekly one.
TEST_F(EffectPaneWndTest, ACloseAtLimitUpIsMarkedOnlyAtADailyFrequency) {
  // Above every close of the history, so that the close rises against any bar before it.
  Trade(kSymbols[1], 14500);
  CQuoteStore::SetField(kSymbols[1], kFieldLimitUp, 14500);
  const struct {
    int freq;
    int back, text;
  } rows[] = {{0, CLR_LIMIT_UP_BACK, CLR_LIMIT_UP}, {1, CLR_BACKGROUND, CLR_UP}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.freq);
    OpenPane(kSymbols[1], {}, [&](CEffectModeData& data) { data.SetFreqTypeCode(row.freq); });
    Paint();
    const CEffectPaneWnd::DrawnItem* close = Drawn(kEffectItemClose);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text, "145.00");
    EXPECT_EQ(close->background, Colour(row.back));
    EXPECT_EQ(close->color, Colour(row.text));
    page->DestroyWindow();
  }
}

// Without a reference the change and percent are unknown; a stock in quote state 52 shows no last volume.
TEST_F(EffectPaneWndTest, UnknownValuesShowDashesAndAStockInState52ShowsNoLastVolume) {
  CQuoteStore::SetField(kSymbols[4], kFieldStatus, 52);
  CQuoteStore::SetField(kSymbols[4], kTickFieldVolume, 9);
  CHistStore::SetService({});
  OpenPane(kSymbols[4], {});
  Paint();
  const struct {
    int item;
    const char* text;
    int colour;
  } rows[] = {{kEffectItemChange, "--", kEffectColorUnchanged},
              {kEffectItemPercent, "--", CLR_DOWN},
              {kEffectItemTradeVolume, "0", CLR_TEXT}};
  for (const auto& row : rows) ExpectDrawn(row.item, row.text, row.colour, 0);
}

// A narrow pane ends its title at the first item that does not fit; the name is always drawn.
TEST_F(EffectPaneWndTest, ANarrowTitleStopsAtTheFirstItemThatDoesNotFit) {
  Trade(kSymbols[1], 10500);
  OpenPane(kSymbols[1], {});
  Pane()->MoveWindow(CRect(0, 0, kWideTitle, 300));
  Paint();
  std::vector<int> wide;
  for (const auto& drawn : Pane()->GetDrawnTitleItems()) wide.push_back(drawn.item);
  ASSERT_EQ(wide, std::vector<int>({kEffectItemName, kEffectItemDate, kEffectItemClose, kEffectItemChange,
                                    kEffectItemPercent, kEffectItemTradeVolume, kEffectItemTotalVolume}));
  for (int width : {60, 200, 320, 420}) {
    SCOPED_TRACE(width);
    Pane()->MoveWindow(CRect(0, 0, width, 300));
    Paint();
    std::vector<int> narrow;
    for (const auto& drawn : Pane()->GetDrawnTitleItems()) narrow.push_back(drawn.item);
    ASSERT_FALSE(narrow.empty());
    EXPECT_EQ(narrow.front(), kEffectItemName);
    EXPECT_LT(narrow.size(), wide.size());
    EXPECT_TRUE(std::equal(narrow.begin(), narrow.end(), wide.begin())) << "a leading part of the line";
  }
}

// The title, the chart and the strip share the pane; the range bar sits at the strip's right end and shows the
// settings' range; a preset from the bar's menu sets it and reloads the chart; 60075 gives the chart the title's rows.
TEST_F(EffectPaneWndTest, TheLayoutAndTheRangeBarFollowTheSettingsAndThePresets) {
  OpenPane(kMain, {kSymbols[2]});
  CRect client;
  Pane()->GetClientRect(&client);
  EXPECT_EQ(Pane()->GetStripRect(), CRect(0, client.bottom - kEffectStripHeight, client.right, client.bottom));
  EXPECT_EQ(Pane()->GetChartRect().bottom, Pane()->GetStripRect().top - 1);
  EXPECT_EQ(Pane()->GetChartRect().top, Pane()->GetTitleRect().bottom + 1);
  EXPECT_GT(Pane()->GetTitleRect().Height(), 10);
  CRect bar, pane;
  Pane()->GetRangeBar().GetWindowRect(&bar);
  Pane()->GetWindowRect(&pane);
  EXPECT_EQ(bar.right, pane.right);
  EXPECT_EQ(bar.Width(), Pane()->GetRangeBar().GetPreferredWidth());
  EXPECT_EQ(bar.top - pane.top, Pane()->GetStripRect().top);
  const CTime today = CTime::GetCurrentTime();
  const auto expected = [&](int period) {
    int y = 0, m = 0, d = 0;
    CEffectCompareData::PeriodStart(period, today.GetYear(), today.GetMonth(), today.GetDay(), y, m, d);
    return CPFEdit::FormatRange(y, m, d, today.GetYear(), today.GetMonth(), today.GetDay());
  };
  EXPECT_EQ(Pane()->GetRangeBar().GetRangeText(), expected(3)) << "RangeType 2: three months";
  // The chart's range is the bar's.
  CTime start, end;
  Pane()->GetRangeDates(start, end);
  EXPECT_EQ(Pane()->GetRangeBar().GetRangeText(),
            CPFEdit::FormatRange(start.GetYear(), start.GetMonth(), start.GetDay(), end.GetYear(), end.GetMonth(),
                                 end.GetDay()));
  // The bar's menu: six months. The menu is the main frame's: the preset reaches it, and its command routing hands
  // it to the active pane, this one.
  CMenu::SetTrackResponder([](const CMenu&) -> UINT { return kCmdEffectRangeFirst + 3; });
  Pane()->GetRangeBar().SendMessage(WM_COMMAND, kPFTimePeriodButtonId, 0);
  CMenu::SetTrackResponder({});
  ASSERT_FALSE(main.commands.empty());
  EXPECT_EQ(main.commands.back(), kCmdEffectRangeFirst + 3);
  EXPECT_EQ(Data()->GetRangeType(), 2) << "nothing changes before the main frame routes the preset";
  Pane()->SendMessage(WM_COMMAND, main.commands.back(), 0);
  EXPECT_EQ(Data()->GetRangeType(), 3);
  EXPECT_EQ(Pane()->GetRangeBar().GetRangeText(), expected(4));
  // The chart makes its calendar as it paints.
  {
    CDC chartDc;
    CBitmap chartBitmap;
    ASSERT_TRUE(chartDc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(chartBitmap.CreateCompatibleBitmap(&chartDc, Pane()->GetChartRect().Width(), Pane()->GetChartRect().Height()));
    CBitmap* oldBitmap = chartDc.SelectObject(&chartBitmap);
    Pane()->GetChart()->DrawTo(&chartDc);
    chartDc.SelectObject(oldBitmap);
  }
  ASSERT_FALSE(Pane()->GetChart()->GetCalendar().empty());
  // The first kept day is the period's start, or the last day before it.
  EXPECT_GE(Pane()->GetChart()->GetCalendar().front(), DateOf(today - CTimeSpan(6 * 31 + 2, 0, 0, 0)));
  EXPECT_LE(Pane()->GetChart()->GetCalendar().front(), DateOf(today - CTimeSpan(6 * 28 - 1, 0, 0, 0)));
  // A fixed range shows its own dates.
  Data()->SetRangeMode(CEffectModeData::kRangeStartToEnd);
  Data()->SetStartDate(CTime(2026, 3, 2, 0, 0, 0));
  Data()->SetEndDate(CTime(2026, 9, 30, 0, 0, 0));
  Pane()->ActivateData(TRUE);
  // Title off: the chart takes its rows at once; on again: they come back.
  const CRect withTitle = Pane()->GetChartRect();
  Pane()->SendMessage(WM_COMMAND, kCmdEffectDrawTitle, 0);
  EXPECT_EQ(Data()->GetDrawTitle(), 0);
  EXPECT_EQ(Pane()->GetChartRect().top, 0);
  EXPECT_EQ(Pane()->GetChartRect().bottom, withTitle.bottom);
  Pane()->SendMessage(WM_COMMAND, kCmdEffectDrawTitle, 0);
  EXPECT_EQ(Pane()->GetChartRect(), withTitle);
  // A pane too low for its title above the strip draws no title line.
  Pane()->MoveWindow(CRect(0, 0, 600, kEffectStripHeight + 5));
  Paint();
  EXPECT_TRUE(Pane()->GetDrawnTitleItems().empty());
}

// 6115 runs the mode's sheet from the hook on a copy; the copy is taken on any result but Cancel.
TEST_F(EffectPaneWndTest, TheSettingsSheetsCopyIsTakenOnAnyResultButCancel) {
  OpenPane(kMain, {kSymbols[2]});
  const CPaneWnd::SheetFactory previous =
      SetModeSettingsSheet(PM_EFFECT, [](CPaneWnd* pane, std::unique_ptr<CModeData> copy) {
        return std::make_unique<CModeSettingsSheet>(pane, std::move(copy));
      });
  const struct {
    int result;
    bool taken;
  } rows[] = {{IDCANCEL, false}, {IDOK, true}, {IDYES, true}};
  int rangeType = 5;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.result);
    const std::vector<std::string> before = Pane()->GetCompareSymbols();
    const int typeBefore = Data()->GetRangeType();
    const std::string added = kSymbols[rangeType];
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CModeSettingsSheet*>(request.dialog);
      auto* copy = sheet != nullptr ? dynamic_cast<CEffectModeData*>(sheet->GetModeDataCopy()) : nullptr;
      if (copy == nullptr) return IDCANCEL;
      copy->SetOthersID({added});
      copy->SetRangeType(rangeType);
      return row.result;
    });
    Pane()->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
    SetModalResponder(nullptr);
    if (row.taken) {
      EXPECT_EQ(Pane()->GetCompareSymbols(), Others({added}));
      EXPECT_EQ(Data()->GetRangeType(), rangeType);
      ASSERT_NE(Pane()->GetOtherKey(0), nullptr);
      EXPECT_EQ(Pane()->GetOtherKey(0)->GetSymbolID(), added);
      const CTime today = CTime::GetCurrentTime();
      int y = 0, m = 0, d = 0;
      CEffectCompareData::PeriodStart(rangeType + 1, today.GetYear(), today.GetMonth(), today.GetDay(), y, m, d);
      EXPECT_EQ(Pane()->GetRangeBar().GetRangeText(),
                CPFEdit::FormatRange(y, m, d, today.GetYear(), today.GetMonth(), today.GetDay()));
    } else {
      EXPECT_EQ(Pane()->GetCompareSymbols(), before);
      EXPECT_EQ(Data()->GetRangeType(), typeBefore);
    }
    ++rangeType;
  }
  SetModeSettingsSheet(PM_EFFECT, previous);
  // Without a sheet handed down the command does nothing.
  int asked = 0;
  SetModalResponder([&](const ModalRequest&) {
    ++asked;
    return IDOK;
  });
  Pane()->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  EXPECT_EQ(asked, 0);
}

// The pane's menu checks its frequency and its preset; a right click makes its pane the active one; on the title's
// name the symbol's menu opens at the name's lower left corner with the add-to-list item.
TEST_F(EffectPaneWndTest, TheMenusCheckTheSettingsAndActivateTheirPane) {
  Trade(kSymbols[1], 10500);
  OpenPane(kSymbols[1], {}, [](CEffectModeData& data) { data.SetFreqTypeCode(2); }, 2);
  page->ActivateFrame(page->Frame(0));
  Paint();
  std::vector<UINT> checked;
  bool hasAddToList = false;
  CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    checked.clear();
    hasAddToList = menu.ContainsCommand(ID_PANE_ADD_TO_LIST) != FALSE;
    for (UINT id = kCmdEffectFreqFirst; id <= kCmdEffectFreqLast; ++id)
      if (menu.GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) checked.push_back(id);
    for (UINT id = kCmdEffectRangeFirst; id <= kCmdEffectRangeLast; ++id)
      if (menu.GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) checked.push_back(id);
    return 0;
  });
  CEffectPaneWnd* second = Pane(1);
  CRect pane;
  second->GetWindowRect(&pane);
  second->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(pane.left + 200, pane.top + 150));
  EXPECT_EQ(page->GetActiveFrame(), page->Frame(1)) << "the pane's frame became the active one";
  EXPECT_EQ(checked, std::vector<UINT>({kCmdEffectFreqFirst + 2, kCmdEffectRangeFirst + 2}));
  EXPECT_FALSE(hasAddToList);
  EXPECT_EQ(CMenu::GetLastTrackPoint(), CPoint(pane.left + 200, pane.top + 150));
  // On the name.
  main.symbolMenuCommand = 9999;
  const CRect name = Pane(0)->GetNameRect();
  ASSERT_FALSE(name.IsRectEmpty());
  CRect first;
  Pane(0)->GetWindowRect(&first);
  Pane(0)->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(first.left + name.left + 2, first.top + name.top + 2));
  EXPECT_TRUE(hasAddToList);
  EXPECT_EQ(CMenu::GetLastTrackPoint(), CPoint(first.left + name.left, first.top + name.bottom));
  EXPECT_EQ(page->GetActiveFrame(), page->Frame(0));
}

// The page's reload (6121) and the system fonts (6198) of the pane's menu go to the main frame as its commands.
TEST_F(EffectPaneWndTest, PageCommandsArePostedToTheMainFrame) {
  OpenPane(kMain, {kSymbols[1]});
  ExpectPageCommandsPostedToMainFrame(Pane(), main);
}

}  // namespace
