// The tick chart module pages: the rules they go by (symbols from page links, the one chart class, the print
// factor, the terms and the rate texts), and the two term-rate module windows on real windows, offscreen, opened
// from module documents in a view: the symbol each opens on, the bar's term, choosing another term, the trade date
// in the bar, and printing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteFields.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "platform/core/Time.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/testing/Spin.h"
#include "tick/TickChartChequeAccRateBaseModuleWnd.h"
#include "tick/TickChartChequeSymbolRateBaseModuleWnd.h"
#include "tick/TickChartModuleWnd.h"
#include "tick/TickChartTermRateWnd.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartTypes.h"
#include "tick/TickModuleRules.h"
#include "tick/TickPaneTSModuleWnd.h"
#include "tick/TickTSBaseModuleWnd.h"
#include "tick/TickTSModuleWnd.h"
#include "tick/tests/TickPageTestBase.h"
#include "pages/tests/TypedTool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "testsupport/PictureFolder.h"
#include "util/PageURL.h"

namespace tickchartmoduletest {

TEST(TickModuleRules, AModuleTakesTheLinksQueryOrItsKindsDefault) {
  struct Case {
    int kind;
    const char* query;
    const char* symbol;
  };
  const Case cases[] = {{1, "", "SIRQ.TW"},       {2, "", "rit01.TW"},        {3, "", "ri01.TW"},
                        {2, "   ", "rit01.TW"},   {3, " \t", "ri01.TW"},     {3, " ri06.TW ", "ri06.TW"},
                        {2, "RIT12.TW", "RIT12.TW"}, {0, "2330.TW", ""},      {7, "", ""},
                        {4, "", "SIRQ.TW"},       {4, " SIRQ.TW ", "SIRQ.TW"}};
  for (const Case& c : cases) EXPECT_EQ(CTickModuleRules::ModuleSymbol(c.kind, c.query), c.symbol) << c.kind << c.query;
}

TEST(TickModuleRules, OnlyTheFirstChildHasAClassAndItFollowsTheKind) {
  EXPECT_STREQ(CTickModuleRules::ChildClassName(0, 1), "CTickChartModuleWnd");
  EXPECT_STREQ(CTickModuleRules::ChildClassName(1, 1), "CTickChartChequeRateModuleWnd");
  EXPECT_STREQ(CTickModuleRules::ChildClassName(2, 1), "CTickChartChequeSymbolRateModuleWnd");
  EXPECT_STREQ(CTickModuleRules::ChildClassName(3, 1), "CTickChartChequeAccRateModuleWnd");
  EXPECT_STREQ(CTickModuleRules::ChildClassName(4, 1), "CTickTSModuleWnd");
  EXPECT_STREQ(CTickModuleRules::ChildClassName(9, 1), "CTickChartModuleWnd");
  for (int number : {0, 2, 3, 50, 51, 52}) EXPECT_EQ(CTickModuleRules::ChildClassName(2, number), nullptr) << number;
}

TEST(TickModuleRules, ThePrintFactorFollowsTheNarrowerSideAndIsNeverBelowOne) {
  struct Case {
    int vert, horz, width, height, factor;
  };
  const Case cases[] = {
      {4800, 6600, 600, 400, (6600 - 300) / 600},  // V/h = 12 is not below H/w = 11: by the width
      {3000, 6600, 600, 400, (3000 - 400) / 400},  // V/h = 7.5 below H/w = 11: by the height
      {300, 200, 600, 400, 1},                     // a device smaller than the pane
      {5000, 5000, 0, 400, 1},                     // no pane
  };
  for (const Case& c : cases)
    EXPECT_EQ(CTickModuleRules::PrintFactor(c.vert, c.horz, c.width, c.height, 400, 300), c.factor) << c.vert;
}

TEST(TickModuleRules, TheDealModulesDetailBandIsEightLinesOfAtLeastTwelvePixelsPlusTwelve) {
  struct Case {
    int titleHeight;
    int band;
  };
  for (const Case& c : {Case{0, 108}, Case{11, 108}, Case{12, 108}, Case{13, 116}, Case{20, 172}})
    EXPECT_EQ(CTickPaneTSModuleWnd::DetailBandHeight(c.titleHeight), c.band) << c.titleHeight;
}

TEST(TickModuleRules, TermsAreFoundWhateverTheirCase) {
  EXPECT_EQ(CTickModuleRules::TermIndex(CTickModuleRules::SymbolRateTerms(), "RIT06.TW"), 2);
  EXPECT_EQ(CTickModuleRules::TermIndex(CTickModuleRules::AccRateTerms(), "ri12.tw"), 4);
  EXPECT_EQ(CTickModuleRules::TermIndex(CTickModuleRules::AccRateTerms(), "rit01.TW"), -1);
  EXPECT_EQ(CTickChartChequeSymbolRateBaseModuleWnd::CommandOfSymbol("RIT06.TW"), 3205u);
  EXPECT_EQ(CTickChartChequeSymbolRateBaseModuleWnd::CommandOfSymbol("2330.TW"), 3203u);
}

TEST(TickModuleRules, RatesShowTheFieldTimesAHundredOverTheDecimals) {
  struct Case {
    int value, decimals;
    const char* rate;
    const char* change;
    const char* axis;
  };
  const Case cases[] = {
      {145, 4, "1.4500", "+1.4500", "1.450"},  {0, 4, "0.0000", "0.0000", "0.000"},
      {-5, 4, "--", "-0.0500", "--"},          {145, 1, "1450.0000", "+1450.0000", "145.000"},
      {kChartMissing, 4, "--", "--", "--"},   {1, 2, "1.0000", "+1.0000", "1.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CTickModuleRules::RateText(c.value, c.decimals), c.rate);
    EXPECT_EQ(CTickModuleRules::RateChangeText(c.value, c.decimals), c.change);
    EXPECT_EQ(CTickModuleRules::RateAxisText(c.value, c.decimals), c.axis);
  }
}

// ---- The module windows in a view ----------------------------------------------------------------------------

constexpr int kRateDecimals = 4;

class TickChartModuleTest : public TickPageTestBase {
 protected:
  void SetUp() override {
    TickPageTestBase::SetUp();
    CTickChartBaseModuleWnd::Register();
    for (const auto* terms : {&CTickModuleRules::SymbolRateTerms(), &CTickModuleRules::AccRateTerms()})
      for (const char* term : *terms) {
        const std::string id = term;
        CStockAttr attr(id, 1, 1);
        attr.SetDecimalPt(kRateDecimals);
        CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, id.find('.')), id), attr);
        CQuoteStore::SetField(id, kFieldQuoteTime, static_cast<int>(CTime(2026, 12, 21, 9, 30, 0).GetTime()));
      }
  }
  void TearDown() override {
    if (view && view->GetSafeHwnd() != nullptr) view->DestroyWindow();
    view.reset();
    TickPageTestBase::TearDown();
  }
  template <class Module>
  Module* Open(int kind, const std::string& query) {
    if (!doc.OnOpenDocument(CPageURL::Format(kSchemeModule, std::to_string(kind), query))) return nullptr;
    view = std::make_unique<CkvView>();
    if (!view->Create(&doc, CRect(0, 0, kWidth, kHeight), &main, 2)) return nullptr;
    view->ShowWindow(SW_SHOW);
    view->OnInitialUpdate();
    return dynamic_cast<Module*>(view->GetContentWnd());
  }
  // The bills market's traded rate, of the cheque-rate family, quoted on the test's day.
  static void AddBillsSymbol() {
    CStockAttr attr("SIRQ.TW", 1, 32);
    attr.SetDecimalPt(kRateDecimals);
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, "SIRQ.TW", "SIRQ", "SIRQ.TW"), attr);
    CQuoteStore::SetField("SIRQ.TW", kFieldQuoteTime, static_cast<int>(CTime(2026, 12, 21, 9, 30, 0).GetTime()));
  }
  // A printer page on white with a module printed onto it (info: the print loop's page, null for a picture of the
  // window). Wide enough for a factor of 2 by the width: (2000 - 300) / 640, centred 360 in, 200 from the top.
  static constexpr int kPageWidth = 2000, kPageHeight = 3000, kPageLeft = 360, kPageTop = 200, kPageFactor = 2;
  struct PrintedPage {
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
    ~PrintedPage() {
      if (old != nullptr) dc.SelectObject(old);
    }
  };
  void PrintOnto(CTickChartBaseModuleWnd* module, PrintedPage& page, CPrintInfo* info) {
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    ASSERT_TRUE(page.dc.CreateCompatibleDC(&screen));
    ASSERT_TRUE(page.bitmap.CreateCompatibleBitmap(&screen, kPageWidth, kPageHeight));
    page.old = page.dc.SelectObject(&page.bitmap);
    page.dc.FillSolidRect(CRect(0, 0, kPageWidth, kPageHeight), RGB(255, 255, 255));
    module->PrintView(&page.dc, 1, 0, info);
    EXPECT_EQ(module->GetPane().GetLastPrintFactor(), kPageFactor);
  }
  // Of the band of the title and time lines on a printed page: the points on white and those inked.
  static void CountTitleBand(const PrintedPage& page, int band, int& white, int& inked, int& total) {
    white = inked = total = 0;
    for (int y = kPageTop; y < kPageTop + band; y += 2)
      for (int x = kPageLeft; x < kPageLeft + kWidth * kPageFactor; x += 3) {
        ++total;
        (page.dc.GetPixel(x, y) == RGB(255, 255, 255) ? white : inked)++;
      }
  }
  // A window picture and a printed first page of the module; the height of the printed page's title and time lines.
  int PrintPictureAndPage(CTickChartBaseModuleWnd* module, PrintedPage& picture, PrintedPage& printed) {
    PrintOnto(module, picture, nullptr);
    CPrintInfo info;
    info.m_nCurPage = 1;
    PrintOnto(module, printed, &info);
    CFontRef font = module->GetModeData()->GetLargerFontRef(0);
    EXPECT_TRUE(font);
    return font ? 2 * (font->GetHeight() + 4) * kPageFactor : 0;
  }
  // How many of the sampled points of a height below the printed page's band equal the picture's from its top.
  static std::pair<int, int> SameBelowBand(const PrintedPage& printed, const PrintedPage& picture, int band,
                                           int height, int step) {
    int same = 0, compared = 0;
    for (int y = 0; y < height; y += step)
      for (int x = kPageLeft; x < kPageLeft + kWidth * kPageFactor; x += 7) {
        ++compared;
        if (printed.dc.GetPixel(x, kPageTop + band + y) == picture.dc.GetPixel(x, kPageTop + y)) ++same;
      }
    return {same, compared};
  }
  static std::string BoundSymbol(CTickChartBaseModuleWnd& module) {
    CStockKey* key = module.GetPane().GetStockKey();
    return key != nullptr ? key->GetSymbolID() : std::string();
  }
  CkvDoc doc;
  std::unique_ptr<CkvView> view;
};

TEST_F(TickChartModuleTest, EachTermRatePageOpensOnItsSymbolWithOneChart) {
  struct Case {
    int kind;
    const char* query;
    const char* symbol;
  };
  for (const Case& c : {Case{20, "", "rit01.TW"}, Case{21, "", "ri01.TW"}, Case{21, "ri06.TW", "ri06.TW"}}) {
    SCOPED_TRACE(c.kind);
    auto* module = Open<CTickChartBaseModuleWnd>(c.kind, c.query);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->GetModuleKind(), c.kind - 18);
    std::string symbol;
    ASSERT_TRUE(module->GetModuleSymbol(symbol));
    EXPECT_EQ(symbol, c.symbol);
    EXPECT_TRUE(EqualsNoCase(BoundSymbol(*module), c.symbol)) << BoundSymbol(*module);
    std::string query;
    EXPECT_TRUE(module->GetNavParamText(query));
    EXPECT_EQ(query, c.symbol);
    // One chart of the kind's class, in the pane's only place; no other kind is a chart.
    CTickChildWnd* chart = module->GetPane().GetPlaceChild(0);
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->IsKindOf(c.kind == 20 ? "CTickChartChequeSymbolRateModuleWnd" : "CTickChartChequeAccRateModuleWnd"));
    EXPECT_TRUE(chart->IsWindowVisible());
    for (int kind = 2; kind <= kTickKindLast; ++kind)
      EXPECT_EQ(dynamic_cast<CTickChartWnd*>(module->GetPane().GetChild(kind)), nullptr) << kind;
    EXPECT_EQ(module->GetPane().GetPlaceChild(1), nullptr);
    // The page window's commands have nothing to act on: greyed.
    for (UINT command : {6109u, 6206u}) {
      CCmdUI state;
      state.m_nID = command;
      EXPECT_TRUE(module->UpdateCommand(state)) << command;
      EXPECT_FALSE(state.m_enabled) << command;
    }
    // The module never takes a symbol typed into the frame.
    EXPECT_FALSE(CTickChartBaseModuleWnd::AcceptsSymbol("2330.TW", TRUE));
    view->DestroyWindow();
    view.reset();
  }
}

TEST_F(TickChartModuleTest, TheDealModuleShowsItsListOverThePaneWhenTheProgramOffersNoDetailPage) {
  AddBillsSymbol();
  auto* module = Open<CTickTSBaseModuleWnd>(19, "");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->GetModuleKind(), kTickModuleTS);
  // The web page's class is not in this program: the list still shows, over the whole module.
  EXPECT_EQ(module->GetDetailWnd(), nullptr);
  CTickTSModuleWnd* list = module->GetList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(module->GetPane().GetPlaceChild(0), list);
  EXPECT_TRUE(list->IsWindowVisible());
  EXPECT_TRUE(EqualsNoCase(BoundSymbol(*module), "SIRQ.TW")) << BoundSymbol(*module);
  CRect pane, client;
  module->GetPane().GetWindowRect(&pane);
  module->GetClientRect(&client);
  EXPECT_EQ(pane.Height(), client.Height());
  EXPECT_EQ(module->GetTradeDateText(), "2026/12/21");
  // The history keeps the list's kinds and class: every kind, every class until a page narrows them.
  std::string state;
  ASSERT_TRUE(module->GetNavStateText(state));
  EXPECT_EQ(state, "63&0");
  // The page's filter text, as the page would send it to the module, is the list's.
  const std::string text = "10,3,60-2,4-1,1";
  module->SendMessage(WM_CHEQUERATE_SETTINGS, 0, reinterpret_cast<LPARAM>(text.c_str()));
  EXPECT_EQ(list->GetFilter().GetRangeLow(), 3);
  EXPECT_EQ(list->GetFilter().GetRangeHigh(), 60);
  EXPECT_EQ(list->GetFilter().GetKindMask(), 0x14);
  EXPECT_EQ(list->GetFilter().GetClassFilter(), 1);
  ASSERT_TRUE(module->GetNavStateText(state));
  EXPECT_EQ(state, "20&1");
}

TEST_F(TickChartModuleTest, TheFirstModuleChecksTheLinkedTermAndSwitchesTerms) {
  auto* module = Open<CTickChartChequeSymbolRateBaseModuleWnd>(20, "RIT06.TW");
  ASSERT_NE(module, nullptr);
  // A capitalised six-month query selects the third button.
  EXPECT_EQ(module->GetBar().GetSelected(), 2);
  EXPECT_EQ(module->GetBar().GetButton(2)->GetCheck(), static_cast<UINT>(BST_CHECKED));
  EXPECT_TRUE(EqualsNoCase(BoundSymbol(*module), "rit06.TW")) << BoundSymbol(*module);
  // The bar lies above the pane, as high as its rows need.
  CRect bar, pane;
  module->GetBar().GetWindowRect(&bar);
  module->GetPane().GetWindowRect(&pane);
  EXPECT_EQ(bar.bottom, pane.top);
  EXPECT_EQ(bar.Height(), module->GetBar().GetNeededRect().bottom);
  module->GetBar().GetButton(4)->Click();
  EXPECT_TRUE(EqualsNoCase(BoundSymbol(*module), "rit12.TW")) << BoundSymbol(*module);
  std::string query;
  module->GetNavParamText(query);
  EXPECT_TRUE(EqualsNoCase(query, "rit12.tw"));
  // The font commands enlarge the bar's own size too; the bar grows and the pane moves down with it.
  const int before = CModuleBarWnd::MeasureIn(module->GetBar().GetBodyFont(), "X").cy;
  module->SendMessage(WM_COMMAND, 6105, 0);
  EXPECT_GT(CModuleBarWnd::MeasureIn(module->GetBar().GetBodyFont(), "X").cy, before);
  module->GetBar().GetWindowRect(&bar);
  module->GetPane().GetWindowRect(&pane);
  EXPECT_EQ(bar.bottom, pane.top);
  EXPECT_EQ(bar.Height(), module->GetBar().GetNeededRect().bottom);
  // The chart tells the bar the trade date after a notification, once per new date.
  CTickChildWnd* chart = module->GetPane().GetPlaceChild(0);
  ASSERT_NE(chart, nullptr);
  chart->OnDataNotify(0, nullptr, 1);
  EXPECT_EQ(module->GetBar().GetDateText(), LoadString(kStrCtrlBarDate) + "2026/12/21");
}

TEST_F(TickChartModuleTest, TheSecondModulesButtonsSwitchTermsAndTheChartWritesTheDate) {
  auto* module = Open<CTickChartChequeAccRateBaseModuleWnd>(21, "");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->GetBar().GetSelectedButton(), 0);
  EXPECT_EQ(module->GetBar().GetDlgCtrlID(), 10009);
  CRect bar, pane;
  module->GetBar().GetWindowRect(&bar);
  module->GetPane().GetWindowRect(&pane);
  EXPECT_EQ(bar.bottom, pane.top);
  EXPECT_GT(bar.Height(), 0);
  module->GetBar().GetButton(3)->Click();
  EXPECT_TRUE(EqualsNoCase(BoundSymbol(*module), "ri09.TW")) << BoundSymbol(*module);
  EXPECT_EQ(module->GetBar().GetControl(kBtnBarDateId)->GetText(), LoadString(kStrBtnBarDate) + "2026/12/21");
  // A symbol none of the five leaves every button unchecked.
  view->DestroyWindow();
  view.reset();
  module = Open<CTickChartChequeAccRateBaseModuleWnd>(21, "2330.TW");
  ASSERT_NE(module, nullptr);
  for (int i = 0; i < kModuleBarButtonCount; ++i)
    EXPECT_EQ(module->GetBar().GetButton(i)->GetCheck(), static_cast<UINT>(BST_UNCHECKED)) << i;
}

TEST_F(TickChartModuleTest, TheChartLabelsItsScaleAsRates) {
  auto* module = Open<CTickChartBaseModuleWnd>(21, "");
  ASSERT_NE(module, nullptr);
  auto* chart = dynamic_cast<CTickChartTermRateWnd*>(module->GetPane().GetPlaceChild(0));
  ASSERT_NE(chart, nullptr);
  CStockKey* key = module->GetPane().GetStockKey();
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(chart->PriceLabelText(key, 145), "1.450");
  std::string text;
  chart->FormatPrice(key, 145, text);
  EXPECT_EQ(text, "1.4500");
  EXPECT_EQ(chart->GetDateText(), "2026/12/21");
  // The information rows: a trade's rate and change, and a price at the cursor, as rates of four decimals.
  QuoteFields tick;
  tick[kTickFieldTime].number = 9 * 3600;
  tick[kFieldLast].number = 0;
  tick[kFieldChange].number = 5;
  tick[kTickFieldVolume].number = 3;
  key->AddTick(kTickFreqTrade, tick);
  std::vector<InspectorRow> rows;
  chart->FillPriceInspectorRows(key->GetTickCurrentIndex(kTickFreqTrade) - 1, key, rows, TRUE, 146, TRUE, FALSE);
  auto valueOf = [&rows](UINT label) {
    for (const InspectorRow& row : rows)
      if (row.label == LoadString(label)) return row.value;
    return std::string("(none)");
  };
  EXPECT_EQ(valueOf(kTermRateRowPrice), "0.0000") << "a rate of 0 shows four decimals";
  EXPECT_EQ(valueOf(kTermRateRowChange), "+0.0500");
  EXPECT_EQ(valueOf(kTermRateRowCursor), "1.4600");
  // A trade's volume and the day's, without the rows of the trade's minute.
  EXPECT_NE(valueOf(kBillsRowTickVolume), "(none)");
  EXPECT_NE(valueOf(kBillsRowVolume), "(none)");
  EXPECT_EQ(valueOf(kBillsRowMinuteTime), "(none)");
  EXPECT_EQ(valueOf(kBillsRowMinuteVolume), "(none)");
  // The drawing tools' text of a trade: its rate and the day's open, high, low and reference as rates.
  CQuoteStore::SetField(key->GetSymbolID(), kFieldOpen, 141);
  CQuoteStore::SetField(key->GetSymbolID(), kFieldHigh, 152);
  CQuoteStore::SetField(key->GetSymbolID(), kFieldLow, 139);
  CQuoteStore::SetField(key->GetSymbolID(), kFieldReference, 140);
  key->UpdateQuote();
  QuoteFields rated = tick;
  rated[kFieldLast].number = 147;
  key->AddTick(kTickFreqTrade, rated);
  TickToolPoint point;
  point.absIndex = key->GetTickCurrentIndex(kTickFreqTrade) - 1;
  std::string tool;
  chart->GetToolPointText(0, point, tool);
  for (const char* rate : {"1.4700", "1.4100", "1.5200", "1.3900", "1.4000"})
    EXPECT_NE(tool.find(rate), std::string::npos) << rate << " in " << tool;
}

// A day of one-minute trades of a term rate from 09:00, its reference and its rates as field values.
static CTickChartTermRateWnd* RateDay(CTickChartBaseModuleWnd* module, int reference, const std::vector<int>& rates) {
  CStockKey* key = module->GetPane().GetStockKey();
  auto* chart = dynamic_cast<CTickChartTermRateWnd*>(module->GetPane().GetPlaceChild(0));
  if (key == nullptr || chart == nullptr) return nullptr;
  const std::string id = key->GetSymbolID();
  CQuoteStore::SetField(id, kFieldReference, reference);
  for (size_t i = 0; i < rates.size(); ++i) {
    QuoteFields tick;
    tick[kTickFieldTime].number = 9 * 3600 + static_cast<int>(i) * 60;
    tick[kFieldLast].number = rates[i];
    tick[kTickFieldVolume].number = 5;
    CQuoteStore::AddTick(id, kTickFreqTrade, tick);
    // The minute of the trade, as the feed gives the time chart its minutes.
    QuoteFields minute;
    minute[kTickFieldTime].number = tick[kTickFieldTime].number + 60;
    for (int field : {kMinuteFieldOpen, kMinuteFieldHigh, kMinuteFieldLow, kMinuteFieldClose})
      minute[field].number = rates[i];
    minute[kMinuteFieldVolume].number = 5;
    CQuoteStore::AddTick(id, kTickFreqMinute, minute);
  }
  key->UpdateQuote();
  key->UpdateTick(kTickFreqTrade, 0, 0);
  key->UpdateTick(kTickFreqMinute, 0, 0);
  chart->ReloadChartSetup();
  chart->RecalcScales(nullptr, key, FALSE);
  return chart;
}

TEST_F(TickChartModuleTest, TheRateScaleStepsUpFromItsLowWhenTheReferenceDoesNotSplitIt) {
  struct Case {
    const char* symbol;
    bool limits;   // the range is the day's limits (one band, whatever the reference)
    bool fromLow;  // the rate chart's own labels from the low, else the intraday chart's around the reference
  };
  // The same day's rates, 14.00 rising to 16.00, reference 15.00, limits 13.00 and 17.00.
  const Case cases[] = {{"ri01.TW", true, true}, {"ri03.TW", false, false}};
  constexpr int kReference = 1500, kLimitDown = 1300, kLimitUp = 1700;
  std::vector<int> rates;
  for (int m = 0; m <= 200; m += 2) rates.push_back(1400 + m);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    CQuoteStore::SetTradeTimes(c.symbol, {9001330});
    CQuoteStore::SetField(c.symbol, kFieldLimitUp, kLimitUp);
    CQuoteStore::SetField(c.symbol, kFieldLimitDown, kLimitDown);
    auto* module = Open<CTickChartBaseModuleWnd>(21, c.symbol);
    ASSERT_NE(module, nullptr);
    // The scale setting of the day's limits.
    if (c.limits) module->GetModeData()->SetYScale(2);
    CTickChartTermRateWnd* chart = RateDay(module, kReference, rates);
    ASSERT_NE(chart, nullptr);
    CStockKey* key = module->GetPane().GetStockKey();
    const int high = chart->GetPriceTop(), low = chart->GetPriceBottom();
    ASSERT_LE(low, 1400);
    ASSERT_GE(high, 1600);
    if (c.limits) {
      EXPECT_EQ(low, kLimitDown);
      EXPECT_EQ(high, kLimitUp);
    }
    std::vector<int> labels;
    for (int level : chart->GetPriceLabels())
      if (level != kChartMissing) labels.push_back(level);
    ASSERT_GE(labels.size(), 3u);
    TickChartLayout layout;
    ASSERT_TRUE(chart->CalcInsetLayout(nullptr, layout));
    PriceScaleParams scale;
    ASSERT_TRUE(chart->GetPriceScaleParams(key, layout.price, scale));
    if (c.fromLow) {
      // From the low by the tick step, each label more than a label height above the one below, the high last.
      EXPECT_EQ(labels.front(), low);
      EXPECT_EQ(labels.back(), high);
      int step = 0, count = 0;
      ASSERT_TRUE(chart->CalcPriceStepByTick(layout.price, chart->RowHeight(), step, count));
      for (size_t i = 1; i < labels.size(); ++i) {
        EXPECT_GT(labels[i], labels[i - 1]);
        EXPECT_GT(chart->PriceToY(labels[i - 1], scale) - chart->PriceToY(labels[i], scale), chart->RowHeight() + 1);
        if (i + 1 < labels.size()) { EXPECT_EQ((labels[i] - low) % step, 0) << labels[i]; }
      }
    } else {
      EXPECT_EQ(labels.front(), kReference) << "the intraday chart's labels start at the reference";
    }
    // Every label below the top has its dotted grid line, the one at the reference too.
    chart->UpdateWindow();
    WindowPicture picture(chart);
    ASSERT_TRUE(picture.ok);
    const COLORREF grid = chart->GetColorSet()->GetColor(kChartColorGrid);
    int gridded = 0, inside = 0;
    for (int level : labels) {
      const int y = chart->PriceToY(level, scale);
      if (y - layout.price.top <= 3 || y >= layout.price.bottom - 1) continue;
      ++inside;
      int dots = 0;
      for (int x = layout.price.left + 1; x < layout.price.right; ++x)
        if (picture.At(x, y) == grid) ++dots;
      if (dots > layout.price.Width() / 4) ++gridded;
      else ADD_FAILURE() << "no grid line at " << level << " (y " << y << ", " << dots << " dots)";
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(gridded, inside);
    view->DestroyWindow();
    view.reset();
  }
}

TEST_F(TickChartModuleTest, OnThePercentScaleOnlyTheSecondChartLabelsTheChangeToTheReference) {
  struct Case {
    int kind;
    const char* label;  // of 15.15 against a reference of 15.00
  };
  for (const Case& c : {Case{20, "15.150"}, Case{21, "1.00%"}}) {
    SCOPED_TRACE(c.kind);
    auto* module = Open<CTickChartBaseModuleWnd>(c.kind, "");
    ASSERT_NE(module, nullptr);
    constexpr int kPercentScale = 4;
    module->GetModeData()->SetYScale(kPercentScale);
    CTickChartTermRateWnd* chart = RateDay(module, 1500, {1500, 1515});
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->PriceLabelText(module->GetPane().GetStockKey(), 1515), c.label);
    view->DestroyWindow();
    view.reset();
  }
}

TEST_F(TickChartModuleTest, ASmallPrinterPrintsAtFactorOneAndALargeOneScalesUp) {
  auto* module = Open<CTickChartBaseModuleWnd>(21, "");
  ASSERT_NE(module, nullptr);
  struct Case {
    int width, height;
    bool scaled;
  };
  for (const Case& c : {Case{200, 150, false}, Case{3000, 2400, true}}) {
    SCOPED_TRACE(c.width);
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    CDC dc;
    CBitmap page;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    ASSERT_TRUE(page.CreateCompatibleBitmap(&screen, c.width, c.height));
    CBitmap* old = dc.SelectObject(&page);
    module->PrintView(&dc, 1, 0, nullptr);
    EXPECT_EQ(module->GetPane().GetLastPrintFactor() > 1, c.scaled) << module->GetPane().GetLastPrintFactor();
    dc.SelectObject(old);
  }
}

TEST_F(TickChartModuleTest, APrintedPageOfTheSecondModuleHasItsTitleAndTimeAboveTheBar) {
  auto* module = Open<CTickChartChequeAccRateBaseModuleWnd>(21, "");
  ASSERT_NE(module, nullptr);
  PrintedPage picture, printed;
  const int band = PrintPictureAndPage(module, picture, printed);
  ASSERT_GT(band, 0);
  CRect bar;
  module->GetBar().GetClientRect(&bar);
  ASSERT_GT(bar.Height(), 0);
  // The two lines stand on white with their texts; a picture of the window starts with the bar there instead.
  int white = 0, inked = 0, total = 0;
  CountTitleBand(printed, band, white, inked, total);
  EXPECT_GT(white, total / 2);
  EXPECT_GT(inked, 20) << "the title and the time are written";
  // Below them the bar is printed as the picture prints it at the top.
  const auto [same, compared] = SameBelowBand(printed, picture, band, bar.Height() * kPageFactor, 3);
  EXPECT_EQ(same, compared);
  // Kept for a person to look at.
  EXPECT_TRUE(printed.bitmap.SaveToFile((PictureFolder() / "term-rate-printed.png").string()));
}

TEST_F(TickChartModuleTest, APrintedPageOfTheDealModuleHasItsTitleAndTimeAboveTheList) {
  AddBillsSymbol();
  auto* module = Open<CTickTSBaseModuleWnd>(19, "");
  ASSERT_NE(module, nullptr);
  PrintedPage picture, printed;
  const int band = PrintPictureAndPage(module, picture, printed);
  ASSERT_GT(band, 0);
  int white = 0, inked = 0, total = 0;
  CountTitleBand(printed, band, white, inked, total);
  EXPECT_GT(white, total / 2);
  EXPECT_GT(inked, 20) << "the title and the time are written";
  // A picture of the window has no such lines: the list's titles print at the top instead.
  CountTitleBand(picture, band, white, inked, total);
  EXPECT_LT(white, total / 2);
  // Below them the list is printed as the picture prints it at the top.
  CRect list;
  module->GetList()->GetClientRect(&list);
  ASSERT_GT(list.Height(), band);
  const auto [same, compared] = SameBelowBand(printed, picture, band, (list.Height() - band) * kPageFactor, 5);
  EXPECT_EQ(same, compared);
}

TEST_F(TickChartModuleTest, AChosenTermGivesThePaneTheFocusBackOnlyWithTheInspector) {
  CToolMgr* tools = main.GetToolMgr();
  ASSERT_NE(tools, nullptr);
  tools->RegisterTool(kToolTypeInspector, std::make_shared<TypedTool>(kToolTypeInspector));
  struct Case {
    int kind;
    int tool;
    bool paneFocused;
  };
  for (const Case& c : {Case{20, kToolTypeInspector, true}, Case{20, kToolTypeNone, false},
                        Case{21, kToolTypeInspector, true}, Case{21, kToolTypeNone, false}}) {
    SCOPED_TRACE(c.kind * 100 + c.tool);
    auto* module = Open<CTickChartBaseModuleWnd>(c.kind, "");
    ASSERT_NE(module, nullptr);
    main.ShowWindow(SW_SHOW);
    // The click on the bar's button leaves the focus on the button.
    CButton* button = c.kind == 20 ? dynamic_cast<CTickChartChequeSymbolRateBaseModuleWnd*>(module)->GetBar().GetButton(2)
                                   : dynamic_cast<CTickChartChequeAccRateBaseModuleWnd*>(module)->GetBar().GetButton(2);
    ASSERT_NE(button, nullptr);
    button->SetFocus();
    ASSERT_TRUE(SpinUntil([&] { return GetFocusWnd() == button; }));
    tools->SetCurToolType(c.tool);
    ASSERT_EQ(tools->GetCurToolType(), c.tool);
    button->Click();
    if (c.paneFocused) {
      EXPECT_TRUE(SpinUntil([&] { return GetFocusWnd() == &module->GetPane(); }));
    } else {
      SpinUntil([] { return false; }, 100);
      EXPECT_EQ(GetFocusWnd(), button);
    }
    tools->SetCurToolType(kToolTypeNone);
    view->DestroyWindow();
    view.reset();
  }
}

TEST_F(TickChartModuleTest, ChoosingTheCurrentDrawingToolAgainPutsItDown) {
  auto* module = Open<CTickChartBaseModuleWnd>(21, "");
  ASSERT_NE(module, nullptr);
  CToolMgr* tools = main.GetToolMgr();
  ASSERT_NE(tools, nullptr);
  // A drawing tool of the kinds the intraday chart takes.
  struct ChartTool : TypedTool {
    ChartTool() : TypedTool(3) {}
    int GetKindFlags() const override { return static_cast<int>(kToolFlagsIntradayChart); }
  };
  tools->RegisterTool(3, std::make_shared<ChartTool>());
  constexpr UINT kLine = 7153;
  CCmdUI state;
  state.m_nID = kLine;
  ASSERT_TRUE(module->UpdateCommand(state));
  EXPECT_TRUE(state.m_enabled) << "the module's chart takes the line";
  module->SendMessage(WM_COMMAND, kLine, 0);
  EXPECT_EQ(tools->GetCurToolType(), 3);
  state = CCmdUI();
  state.m_nID = kLine;
  module->UpdateCommand(state);
  EXPECT_TRUE(state.m_checked);
  module->SendMessage(WM_COMMAND, kLine, 0);
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeNone);
  EXPECT_FALSE(main.inspectorHidden.empty());
  // A tool the manager does not have is refused.
  module->SendMessage(WM_COMMAND, 7155, 0);
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeNone);
  tools->SetCurToolType(kToolTypeNone);
}

}  // namespace tickchartmoduletest
