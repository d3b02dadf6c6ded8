// The demo's shipped page files (install/User/Page) in the program the demo user starts: each file is exactly
// what the program's page writer writes for the settings the demo gives its panes, so the files carry the
// program's own form and check sum; the start page's panes open on their symbol, list and column set; the quote
// page's columns show a code, a name and a price whole; the pages open in Simplified Chinese too.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "controls/NUXSymbolComboBox.h"
#include "controls/QuoteCell.h"
#include "data/QuoteDataBuf.h"
#include "data/QuoteDataBufSource.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/BarModeData.h"
#include "pages/model/MatchReportModeData.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/model/QuoteModeData.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/Wait.h"
#include "quote/QuoteGrid.h"
#include "quote/option/OptionModeData.h"
#include "quote/QuoteListSource.h"
#include "quote/QuotePaneWnd.h"
#include "ta/chartwnd/KChartPaneConstants.h"
#include "ta/compare/EffectModeData.h"
#include "ta/kchart/KChartModeData.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"

namespace fs = std::filesystem;

namespace {

// The demo's column set shows the code, the name and the last price first.
constexpr int kCodeColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kPriceColumn = 2;
// Names up to four characters show whole; longer ones may be cut. The demo list's names are shorter or longer.
constexpr size_t kWholeNameLength = 4;
constexpr const char* kFourCharacterName = "國泰金控";
// A cell wide enough for any value, for measuring.
constexpr int kWideCell = 1000;
// The pixels the grid keeps free on each side of a cell's text, and the cell drawer's margin of a text field.
constexpr int kGridTextInset = 1;
constexpr int kTextFieldMargin = 2;
constexpr const char* kDemoSymbol = "2330.TW";
// The market's own index: the start page set's second page follows the market as a whole.
constexpr const char* kMarketIndex = "TSE.TW";
constexpr const char* kDemoList = "DEMO1";
constexpr const char* kDemoColumnSet = "DEMOQ";
// Widths of the quote tables' columns in pixels, one per column of the demo's column set (code, name, last,
// change, bid, ask, volume, K bar): the code column takes the cursor mark and a whole id, the name four
// characters, the prices and changes their figures with the last price's mark and the change's triangle; the
// bid still shows whole in each of the two grids of a frame 772 pixels wide.
const std::vector<UINT> kQuoteWidths = {76, 62, 74, 74, 66, 66, 56, 40};
// The start page's time-and-sales tab is a quarter of the frame: one column of match grids fits it.
constexpr int kStartPageTradeColumns = 1;
// The comparison page's range: six months back from today.
constexpr int kCompareRangeSixMonths = 3;
// The market statistics page's bars: the orders bar of each of the six indices (WNEI.TE's first bar).
const std::vector<UINT> kMarketStatsBars = {1, 101, 201, 301, 401, 601};
// The font size those widths are measured for, the smallest a screen gets by default.
constexpr int kPageFontSize = 14;

fs::path ShippedPage(const std::string& name) { return fs::path(VK_SOURCE_DIR) / "install" / "User" / "Page" / name; }

size_t CharacterCount(const std::string& utf8) {
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string ReadWholeFile(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileContent(path.string(), &bytes)) << path;
  return bytes;
}

// A pane's settings of its mode as a user gives them when choosing the mode: a new settings object of the mode's
// class, checked and marked as set, then the symbol and list.
template <typename Setup>
void GiveSettings(CPaneData& pane, Setup&& setup) {
  const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), pane.GetModeNo());
  ASSERT_NE(cls, nullptr) << pane.GetModeNo();
  std::unique_ptr<CModeData> data = cls->CreateObject();
  data->Validate();
  data->SetInit(TRUE);
  setup(*data);
  const int mode = pane.GetModeNo();
  pane.AddModeData(std::move(data), mode);
}

void OnSymbol(CPaneData& pane, const std::string& symbol, const std::string& list) {
  GiveSettings(pane, [&](CModeData& data) {
    data.SetSymbolID(symbol, TRUE, 0);
    if (!list.empty()) data.SetListID(CListID(kListUser, list));
  });
}

void GiveWidths(CQuoteModeData& quote) {
  quote.SetColumnWidthCount(static_cast<int>(kQuoteWidths.size()));
  for (size_t c = 0; c < kQuoteWidths.size(); ++c)
    quote.SetColumnWidth(static_cast<int>(c), static_cast<int>(kQuoteWidths[c]), FALSE);
}

void OnList(CPaneData& pane) {
  GiveSettings(pane, [](CModeData& data) {
    auto& quote = dynamic_cast<CQuoteModeData&>(data);
    quote.SetListID(CListID(kListUser, kDemoList));
    quote.SetTitleListID(kDemoColumnSet);
    GiveWidths(quote);
  });
}

CPaneData* PaneAt(CMultiPageData& set, int page, int frame, int tab) {
  CPageData* p = set.GetPage(page);
  CMultiPaneDataSet* f = p != nullptr ? p->GetFrame(frame) : nullptr;
  return f != nullptr ? f->GetPane(tab) : nullptr;
}

// The shipped pages' panes are laid out for one font size: the quote tables' column widths are pixels, and a
// tick pane's board fits a quarter of the frame at it. The faces are left to the language (loading fills them in
// from the running program).
void ShippedFonts(CMultiPageData& set) {
  for (int p = 0; p < set.GetPageCount(); ++p) {
    CPageData* page = set.GetPage(p);
    for (int f = 0; page != nullptr && f < page->GetPaneCount(); ++f) {
      CMultiPaneDataSet* frame = page->GetFrame(f);
      for (int t = 0; frame != nullptr && t < frame->GetPaneCount(); ++t) {
        CModeData* data = frame->GetPane(t)->GetCurModeData();
        if (data == nullptr) continue;
        data->SetFontSize(kPageFontSize);
        data->SetTextFontFace(std::string());
        data->SetDigitFontFace(std::string());
      }
    }
  }
}

// The demo list's latest trades in one column of match grids: a quarter of the frame holds one.
void DemoListTrades(CModeData& data) {
  auto& trades = dynamic_cast<ZIVModeData&>(data);
  trades.SetListID(CListID(kListUser, kDemoList));
  trades.SetType(kZIVTypeMatchGrids);
  trades.SetColumn(kStartPageTradeColumns);
}

// The start page set: the chart frame (intraday, K line) on the demo symbol, the quote frame on the demo list
// and its column set, the market's K line on the second page, the bid/ask tab on its mode's defaults, the
// time-and-sales tab on the demo list in one column of match grids. The sector and news panes keep what their
// modes' own settings will choose.
void DemoSettings(CMultiPageData& set) {
  struct Row {
    int page, frame, tab, mode;
    std::function<void(CPaneData&)> give;
  };
  const Row kRows[] = {
      {0, 0, 0, PM_TICK, [](CPaneData& p) { OnSymbol(p, kDemoSymbol, kDemoList); }},
      {0, 0, 1, PM_KCHART, [](CPaneData& p) { OnSymbol(p, kDemoSymbol, kDemoList); }},
      {0, 1, 0, PM_QUOTE, OnList},
      {1, 0, 0, PM_KCHART, [](CPaneData& p) { OnSymbol(p, kMarketIndex, std::string()); }},
      // The bid/ask tab on its mode's own defaults: the listed market (TSE.TW) with chart and table.
      {0, 2, 1, PM_BIDASK, [](CPaneData& p) { GiveSettings(p, [](CModeData&) {}); }},
      // A time-and-sales pane with no settings has no list to follow and shows nothing at all.
      {0, 2, 0, PM_TS, [](CPaneData& p) { GiveSettings(p, DemoListTrades); }},
  };
  for (const Row& row : kRows) {
    CPaneData* pane = PaneAt(set, row.page, row.frame, row.tab);
    ASSERT_NE(pane, nullptr) << row.page << "/" << row.frame << "/" << row.tab;
    ASSERT_EQ(pane->GetModeNo(), row.mode) << row.page << "/" << row.frame << "/" << row.tab;
    row.give(*pane);
  }
}

// A performance pane of the demo symbol against other symbols, day by day over the last six months.
void GivePerformanceSettings(CPaneData& effect, const std::vector<std::string>& others) {
  GiveSettings(effect, [&](CModeData& data) {
    auto& performance = dynamic_cast<CEffectModeData&>(data);
    performance.SetSymbolID(kDemoSymbol, TRUE, 0);
    performance.SetListID(CListID(kListUser, kDemoList));
    performance.SetOthersID(others);
    performance.SetFreqTypeCode(0);
    performance.SetRangeMode(CEffectModeData::kRangeRelative);
    performance.SetRangeType(kCompareRangeSixMonths);
    // The dates a fixed range would take, written whatever the range mode: fixed ones, so the file does not
    // depend on the day it is written.
    performance.SetHistDate(CTime(2026, 1, 2, 0, 0, 0));
    performance.SetStartDate(CTime(2026, 1, 2, 0, 0, 0));
    performance.SetEndDate(CTime(2026, 12, 31, 0, 0, 0));
  });
}

// The comparison page: the demo symbol against the market's index in the two-symbol chart (main chart type 4)
// above the performance of seven demo stocks, day by day over the last six months.
void CompareSettings(CMultiPageData& set) {
  CPaneData* chart = PaneAt(set, 0, 0, 0);
  CPaneData* effect = PaneAt(set, 0, 1, 0);
  ASSERT_NE(chart, nullptr);
  ASSERT_NE(effect, nullptr);
  ASSERT_EQ(chart->GetModeNo(), PM_KCHART);
  ASSERT_EQ(effect->GetModeNo(), PM_EFFECT);
  GiveSettings(*chart, [](CModeData& data) {
    auto& kchart = dynamic_cast<CKChartModeData&>(data);
    kchart.SetSymbolID(kDemoSymbol, TRUE, 0);
    kchart.SetListID(CListID(kListUser, kDemoList));
    kchart.SetMainChartTypeAll(kpane::kMainTypeDuel);
    kchart.SetCompareSymbol(kMarketIndex);
  });
  GivePerformanceSettings(*effect, {"2454.TW", "2303.TW", "3711.TW", "2882.TW", "2881.TW", "1301.TW"});
}

// The market statistics page: one bar of each of the six indices above the demo symbol's performance against two
// stocks, day by day over the last six months.
void MarketStatsSettings(CMultiPageData& set) {
  CPaneData* bars = PaneAt(set, 0, 0, 0);
  CPaneData* effect = PaneAt(set, 0, 1, 0);
  ASSERT_NE(bars, nullptr);
  ASSERT_NE(effect, nullptr);
  ASSERT_EQ(bars->GetModeNo(), PM_BAR);
  ASSERT_EQ(effect->GetModeNo(), PM_EFFECT);
  GiveSettings(*bars, [](CModeData& data) {
    auto& bar = dynamic_cast<CBarModeData&>(data);
    bar.SetShowTitle(TRUE);
    bar.SetBarIDs(kMarketStatsBars);
    bar.SetSelection(kMarketStatsBars);
  });
  GivePerformanceSettings(*effect, {"2454.TW", "2303.TW"});
}

// The orders page: the fills page's panes, the first showing its lines as the order report rows, and a third
// showing the futures account's lines as the futures and options order rows.
void OrdersSettings(CMultiPageData& set) {
  CPageData* page = set.GetPage(0);
  CPaneData* rows = PaneAt(set, 0, 0, 0);
  CPaneData* futures = PaneAt(set, 0, 2, 0);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(rows, nullptr);
  ASSERT_NE(futures, nullptr);
  auto* data = dynamic_cast<CMatchReportModeData*>(rows->GetCurModeData());
  auto* futuresData = dynamic_cast<CMatchReportModeData*>(futures->GetCurModeData());
  ASSERT_NE(data, nullptr);
  ASSERT_NE(futuresData, nullptr);
  page->SetName("委託回報");
  data->SetShowType(CMatchReportModeData::kShowOrderRows);
  futuresData->SetShowType(CMatchReportModeData::kShowFutOptOrderRows);
  const std::vector<std::string> accounts = {"SIMNF000123"};
  futuresData->SetAccounts(&accounts);
}

// The quote page keeps its settings and gets its column widths.
void QuoteWidths(CMultiPageData& set) {
  CPaneData* pane = PaneAt(set, 0, 0, 0);
  ASSERT_NE(pane, nullptr);
  auto* quote = dynamic_cast<CQuoteModeData*>(pane->GetCurModeData());
  ASSERT_NE(quote, nullptr);
  GiveWidths(*quote);
}

// The option page shows the chosen call's and put's boards with the contract table between them.
void OptionBoards(CMultiPageData& set) {
  CPaneData* pane = PaneAt(set, 0, 0, 0);
  ASSERT_NE(pane, nullptr);
  auto* option = dynamic_cast<COptionModeData*>(pane->GetCurModeData());
  ASSERT_NE(option, nullptr);
  option->SetShowQuote(1);
}

// The program's first main frame after the demo's start and login, with a page number typed into its symbol box;
// the page window it shows, or null.
CPageViewWnd* OpenPage(DemoProgram& program, const std::string& number) {
  return OpenDemoPage(program.MainFrame(0), number);
}

// The shipped files are what the page writer of the running program writes for their settings. For a file that
// differs the program's text goes to the temporary folder, for a person to look at and take over.
TEST(DemoPageFilesTest, EveryShippedPageIsWhatThePageWriterWritesForItsSettings) {
  DemoProgram program("demo-page-files");
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  struct Row {
    const char* file;
    std::function<void(CMultiPageData&)> settings;
  };
  const Row kRows[] = {
      // The fills page keeps its pane's accounts, display types and font.
      {"Fills.kvp", [](CMultiPageData&) {}},
      {"Demo.kvp", DemoSettings},
      {"Quotes.kvp", QuoteWidths},
      // The option page: the index options, the default columns, and the chosen contracts' boards.
      {"Options.kvp", OptionBoards},
      // The spread page: the same chain in the spread view.
      {"OptionSpread.kvp", [](CMultiPageData&) {}},
      // The news page keeps its two news panes: every provider, and provider 2 alone.
      {"News.kvp", [](CMultiPageData&) {}},
      // The multi-chart page keeps its settings: the demo list on 3 x 3 with volumes and the index as its mark.
      {"MultiChart.kvp", [](CMultiPageData&) {}},
      // The bid/ask detail page keeps its four panes' symbols and tabs.
      {"BATables.kvp", [](CMultiPageData&) {}},
      // The time-and-sales page keeps its panes: the demo list's trades in two grids beside the user's page.
      {"TimeSales.kvp", [](CMultiPageData&) {}},
      // The book and brokers page keeps its four panes' symbols and tabs.
      {"BookAndBrokers.kvp", [](CMultiPageData&) {}},
      // The quick report page keeps its K chart and its orders, fills and holdings panes.
      {"QuickReport.kvp", [](CMultiPageData&) {}},
      // The mini trade page keeps its mini trade view, its K chart and its working orders and open interest panes.
      {"MiniTrade.kvp", [](CMultiPageData&) {}},
      // The market-breadth page keeps its three panes' views: 1, 3 and 11.
      {"Breadth.kvp", [](CMultiPageData&) {}},
      // The Hong Kong page keeps its tick pane on 0005.HK with the Hong Kong page's tab and the news list's.
      {"HongKong.kvp", [](CMultiPageData&) {}},
      {"Compare.kvp", CompareSettings},
      {"MarketStats.kvp", MarketStatsSettings},
      {"Orders.kvp", OrdersSettings},
      // The signal page keeps its pane's three sources in the grid, its rotation and its conditions.
      {"Signals.kvp", [](CMultiPageData&) {}},
      // The warrant search page keeps its warrant page's items and chosen item beside the quote table.
      {"WarrantSearch.kvp", [](CMultiPageData&) {}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.file);
    const fs::path file = ShippedPage(row.file);
    CkvDoc document;
    ASSERT_TRUE(document.OnOpenDocument("page://" + file.string())) << "the shipped file loads with its check sum";
    CMultiPageData* set = document.GetMultiPageData();
    ASSERT_NE(set, nullptr);
    row.settings(*set);
    if (HasFatalFailure()) return;
    ShippedFonts(*set);
    std::string written;
    ASSERT_TRUE(CkvDoc::WritePageSetText(*set, written));
    if (written != ReadWholeFile(file)) {
      const fs::path wanted = program.Root().parent_path() / (std::string("written-") + row.file);
      std::ofstream(wanted, std::ios::binary) << written;
      ADD_FAILURE() << "the shipped file is not what the program writes; the program's text is in " << wanted;
    }
  }
}

// Typing 500 opens the start page set with every pane on its settings: the chart frame's two tabs on the demo
// symbol, the quote frame on the demo list and its column set, the second page's chart on the market index.
TEST(DemoPageFilesTest, TheStartPageSetOpensItsPanesOnTheirSymbolsAndList) {
  DemoProgram program("demo-page-settings");
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CPageViewWnd* page = OpenPage(program, "500");
  ASSERT_NE(page, nullptr);
  struct Row {
    int page, frame, tab;
    const char* symbol;
    const char* list;
  };
  const Row kRows[] = {
      {0, 0, 0, kDemoSymbol, nullptr},
      {0, 0, 1, kDemoSymbol, nullptr},
      {0, 1, 0, nullptr, kDemoList},
      {1, 0, 0, kMarketIndex, nullptr},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(::testing::Message() << "page " << row.page << " frame " << row.frame << " tab " << row.tab);
    page->SendMessage(WM_PAGE_TAB_CHANGED, static_cast<WPARAM>(row.page), 0);
    CPaneFrame* frame = page->GetPaneFrame(row.frame);
    ASSERT_NE(frame, nullptr);
    frame->SelectTab(row.tab, TRUE);
    CPaneWnd* pane = frame->GetCurPane();
    ASSERT_NE(pane, nullptr);
    if (row.symbol != nullptr) {
      std::string symbol;
      EXPECT_TRUE(pane->GetSymbol(symbol));
      EXPECT_EQ(symbol, row.symbol);
    }
    if (row.list != nullptr) {
      auto* quote = dynamic_cast<CQuotePaneWnd*>(pane);
      ASSERT_NE(quote, nullptr);
      ASSERT_NE(quote->GetListID(), nullptr);
      EXPECT_EQ(quote->GetListID()->GetText(), row.list);
      ASSERT_NE(quote->GetTitleList(), nullptr) << "the column set loads";
      EXPECT_EQ(quote->GetQuoteModeData()->GetTitleListID(), kDemoColumnSet);
      EXPECT_GT(quote->GetRows().size(), 10u) << "the list's symbols and headings";
    }
  }
}

// Started in Simplified Chinese, the program opens every demo page number: the page files' check sums do not
// depend on the language.
TEST(DemoPageFilesTest, EveryDemoPageOpensInSimplifiedChinese) {
  DemoProgram program("demo-pages-cn");
  const fs::path ini = program.Install() / "kv.ini";
  std::string text = ReadWholeFile(ini);
  const size_t lang = text.find("Lang=0");
  ASSERT_NE(lang, std::string::npos);
  text.replace(lang, 6, "Lang=2");
  std::ofstream(ini, std::ios::binary | std::ios::trunc) << text;
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  ASSERT_EQ(theApp.GetLang(), "CN");
  struct Row {
    const char* number;
    int pages;
  };
  const Row kRows[] = {{"500", 2}, {"501", 1}, {"502", 6}, {"503", 1}, {"504", 1},
                       {"506", 1}, {"511", 1}, {"513", 1}, {"514", 1}, {"515", 1}, {"518", 1}, {"519", 1}, {"521", 1},
                       {"522", 1}, {"528", 1}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.number);
    CPageViewWnd* page = OpenPage(program, row.number);
    ASSERT_NE(page, nullptr);
    CkvDoc* document = program.MainFrame(0)->GetWorkspaceDocument(0);
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->GetMultiPageData(), nullptr);
    EXPECT_EQ(document->GetMultiPageData()->GetPageCount(), row.pages);
    EXPECT_GT(page->GetPaneFrameCount(), 0);
  }
}

// The width a cell of a grid line needs to show its value whole, by the cell drawer's own measure (the one the
// column fit takes), plus what the grid keeps around the text: a pixel each side and, in the first column, the
// cursor mark.
int NeededWidth(CQuotePaneWnd& pane, CQuoteGrid& grid, int line, int column) {
  const int index = grid.GetTopRow() + line;
  const QuoteRow& row = pane.GetRows()[static_cast<size_t>(index)];
  const int field = grid.GetColumnField(column);
  const bool text = IsTextField(field);
  CFontRef font = text ? pane.GetQuoteTextFont() : pane.GetQuoteDigitFont();
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap surface;
  if (!surface.CreateCompatibleBitmap(&dc, kWideCell, kWideCell)) return -1;
  CBitmap* old = dc.SelectObject(&surface);
  const CRect cell(0, 0, kWideCell, kWideCell / 10);
  CQuoteListSource list(pane.GetStockList());
  CQuoteDataBufSource buffer(pane.GetQuoteDataBuffer());
  CQuoteModeData* settings = pane.GetQuoteModeData();
  QuoteCellOptions options;
  options.triangle = settings->GetShowUpDownSymbol();
  options.statusMark = settings->GetShowSuttle();
  std::string drawn;
  int width = 0;
  DrawQuoteCell(&grid, &dc, grid.GetColorSet(), field, row.entry, pane.GetEntryStockKey(row.entry), &list, cell,
                font, cell, drawn, &buffer, &width, options);
  dc.SelectObject(old);
  const int prefix = column == kCodeColumn ? pane.GetQuoteTextFont()->CalcTextSizeCached(&dc, pane.GetCornerText()).cx : 0;
  return width + 2 * kGridTextInset + prefix;
}

TEST(DemoPageFilesTest, TheQuotePageShowsCodesNamesAndPricesWhole) {
  DemoProgram program("demo-page-widths");
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CPageViewWnd* page = OpenPage(program, "501");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetPaneFrameCount(), 1);
  auto* pane = dynamic_cast<CQuotePaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  // The visible symbol rows of every grid, as (grid, line); their quotes come from the market after the login.
  auto symbolLines = [pane] {
    std::vector<std::pair<CQuoteGrid*, int>> lines;
    for (int g = 0; g < pane->GetGridCount(); ++g) {
      CQuoteGrid* grid = pane->GetGrid(g);
      for (int line = 0; line < grid->GetRowCount(); ++line) {
        const int index = grid->GetTopRow() + line;
        if (index < 0 || index >= static_cast<int>(pane->GetRows().size())) break;
        if (pane->GetRows()[static_cast<size_t>(index)].IsSymbol()) lines.emplace_back(grid, line);
      }
    }
    return lines;
  };
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        const auto lines = symbolLines();
        if (lines.empty()) return false;
        for (const auto& [grid, line] : lines) {
          const std::string price = grid->GetCellText(line, kPriceColumn);
          if (price.empty() || price == "--") return false;
        }
        return true;
      },
      kDemoWaitMs))
      << "every symbol row on screen shows its last price";
  const auto lines = symbolLines();
  for (const auto& [grid, line] : lines) {
    const QuoteRow& row = pane->GetRows()[static_cast<size_t>(grid->GetTopRow() + line)];
    const std::string id = pane->GetEntryStockKey(row.entry)->GetSymbolID();
    SCOPED_TRACE(id);
    EXPECT_EQ(grid->GetCellText(line, kCodeColumn), id) << "the code column shows the symbol's whole id";
    std::vector<UINT> widths;
    grid->GetColumnWidths(widths);
    for (int column = kCodeColumn; column <= kPriceColumn; ++column) {
      const std::string shown = grid->GetCellText(line, column);
      if (column == kNameColumn && CharacterCount(shown) > kWholeNameLength) continue;
      EXPECT_LE(NeededWidth(*pane, *grid, line, column), static_cast<int>(widths[static_cast<size_t>(column)]))
          << "column " << column << " shows " << shown;
    }
  }
  EXPECT_GT(lines.size(), 8u) << "both grids show symbol rows";
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  std::vector<UINT> widths;
  pane->GetGrid(0)->GetColumnWidths(widths);
  EXPECT_LE(pane->GetQuoteTextFont()->CalcTextSizeCached(&dc, kFourCharacterName).cx + kTextFieldMargin +
                2 * kGridTextInset,
            static_cast<int>(widths[kNameColumn]))
      << "a name of four characters";
}

}  // namespace
