// The sector pane on a real page (offscreen) over sector symbols in the quote store and the sector configuration
// in the information lists: the grid's texts and colours by the quote's rules, its narrow widths, its change
// marks, clicks on value and bar cells, header sorting, a notice of an unchanged row, the national indices of the
// mainland group, the measure keys and rotation, the layout's tab strip and short chart, and the chart's empty,
// share and long lists. The pane class is registered here as start-up registers it (a unit test of the pane).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "controls/tests/WindowPicture.h"
#include "testsupport/GridHover.h"
#include "testsupport/PrintedPane.h"
#include "testsupport/TempFolder.h"
#include "data/StockList.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/sector/SectorChart.h"
#include "market/sector/SectorConstants.h"
#include "market/sector/SectorDynamic.h"
#include "market/sector/SectorMembers.h"
#include "platform/ui/ScreenDC.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "market/sector/SectorGrid.h"
#include "market/sector/SectorIdxInfo.h"
#include "market/sector/SectorIdxInfoGrid.h"
#include "market/sector/SectorPaneWnd.h"
#include "market/sector/SectorTab.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/SectorModeData.h"
#include "config/ColorSet.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Menu.h"
#include "market/sector/SectorCSTab.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowPlacement.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/StrFormat.h"

namespace sector_pane_test {

using namespace sector;

// One sector's quote as the store holds it; a field of kMissingInt is left out.
struct SectorQuote {
  std::string id;
  std::string name;
  int change = 0;  // field 78, in 1/100
  int rate = 0;    // field 79, in 1/100 %
  int volume = 0;  // field 52
  int share = kMissingInt;  // field 159, in 1/100 %
};

// A symbol in the store; with a name field its quote counts as valid.
void AddSymbol(const std::string& id, const std::string& name, int type, const std::string& subExchange,
               bool quoted = true) {
  CStockAttr attr(id, 1, type, 0);
  attr.SetSubExchange(subExchange);
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, id.find('.')), name, type), attr);
  if (quoted) CQuoteStore::SetField(id, kFieldName, 0, name);
}

// The price every test sector trades at.
constexpr int kPrice = 12345;

void SetQuote(const SectorQuote& q) {
  CQuoteStore::SetField(q.id, kFieldLast, kPrice, "123.45");
  CQuoteStore::SetField(q.id, kTickFieldTime, 34200, "09:30:00");
  if (q.change != kMissingInt) CQuoteStore::SetField(q.id, kFieldChange, q.change, StrFormat("%.2f", q.change / 100.0));
  CQuoteStore::SetField(q.id, kFieldChangeRatio, q.rate, StrFormat("%.2f%%", q.rate / 100.0));
  if (q.volume != kMissingInt) CQuoteStore::SetField(q.id, kFieldTotalVolume, q.volume);
  if (q.share != kMissingInt) CQuoteStore::SetField(q.id, kFieldSectorShare, q.share, StrFormat("%.2f", q.share / 100.0));
}

class SectorPaneTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    // The symbol lists the sector list is made by.
    ASSERT_TRUE(stockMgr.Init(folder.Path(), folder.Path()));
    ASSERT_TRUE(CSectorPaneWnd::Register());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(14);
    CQuoteStore::Clear();
    AddSymbol("TSE.TW", "加權指數", kSymbolTypeIndexFirst, "T");
    CQuoteStore::SetField("TSE.TW", kFieldLast, 2300000, "23000.00");
  }
  void TearDown() override {
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_SECTOR, RUNTIME_CLASS(CPlaceholderPaneWnd));
    CStockKey::SetInfoArray(CSectorConfig::kInfoTable, {});
    CQuoteStore::Clear();
    CFontMgr2::SetUserDefaultSize(0);
  }
  // The sectors of group 1's sub-group 1, their quotes in the store.
  void Sectors(const std::vector<SectorQuote>& quotes, const std::string& group = "1") {
    CInfoArray rows;
    for (const SectorQuote& q : quotes) {
      AddSymbol(q.id, q.name, kSymbolTypeIndexFirst, "T");
      SetQuote(q);
      rows.push_back({"台灣", group, "1", "上市", "1", q.id, q.name});
    }
    CStockKey::SetInfoArray(CSectorConfig::kInfoTable, rows);
  }
  void OpenPane(const std::function<void(CSectorModeData&)>& adjust = nullptr) {
    Open({{PM_SECTOR}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CSectorModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_SECTOR));
      ASSERT_NE(data, nullptr);
      data->SetInit(TRUE);
      data->SetFontSize(14);
      data->Validate();
      if (adjust) adjust(*data);
    });
    ASSERT_NE(Pane(), nullptr);
  }
  // The items of the menu a right click at a client point of a window opens, and whether the pane was busy while
  // it was open.
  struct RightClickMenu {
    std::vector<UINT> items;
    bool busy = false;
    bool Has(UINT id) const { return std::find(items.begin(), items.end(), id) != items.end(); }
  };
  RightClickMenu RightClick(CWnd* target, CPoint point) {
    RightClickMenu seen;
    CMenu::SetTrackResponder([&](const CMenu& menu) {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) seen.items.push_back(menu.GetMenuItemID(i));
      seen.busy = Pane()->IsBusy() != FALSE;
      return 0u;
    });
    ::ClientToScreen(target->GetSafeHwnd(), &point);
    target->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(target->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
    CMenu::SetTrackResponder(nullptr);
    return seen;
  }
  TempFolder folder;
  CSectorPaneWnd* Pane() const { return dynamic_cast<CSectorPaneWnd*>(page->Frame(0)->GetCurPane()); }
  CSectorModeData* Data() const { return Pane()->GetSectorModeData(); }
  CSectorGrid* Grid() const { return Pane()->GetGrid(); }
  // The position of a sector in the pane's order.
  int PositionOf(const std::string& id) const {
    for (int p = 0; p < Pane()->GetSectorCount(); ++p) {
      std::string symbol;
      if (Pane()->GetSectorSymbol(p, symbol) && symbol == id) return p;
    }
    return -1;
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> ids;
    for (int p = 0; p < Pane()->GetSectorCount(); ++p) {
      std::string symbol;
      Pane()->GetSectorSymbol(p, symbol);
      ids.push_back(symbol);
    }
    return ids;
  }
};

TEST_F(SectorPaneTest, GridCellsFollowTheQuotesRules) {
  Sectors({{"IX0001.TW", "水泥", 0, 0, 123456},
           {"IX0002.TW", "食品", -100001, -50, 123449},
           {"IX0003.TW", "塑膠", 120, 1000, 0},
           {"IX0004.TW", "紡織", -80, 1001, kMissingInt}});
  OpenPane([](CSectorModeData& d) { d.SetLayout(kLayoutBarColumn); });
  ASSERT_EQ(Pane()->GetSectorCount(), 4);
  const struct {
    const char* id;
    int column;
    const char* text;
    int color;
  } cases[] = {
      {"IX0001.TW", CSectorGrid::kPriceColumn, "123.45", kSectorColorFlat},   // change 0: the price flat
      {"IX0001.TW", CSectorGrid::kChangeColumn, "0.00", kSectorColorFlat},    // no triangle for it
      {"IX0001.TW", CSectorGrid::kValueColumn, "12.35", kSectorColorText},    // 123456
      {"IX0002.TW", CSectorGrid::kChangeColumn, "--", kSectorColorText},      // below -100000: missing
      {"IX0002.TW", CSectorGrid::kPriceColumn, "123.45", kSectorColorText},   // the price without a change
      {"IX0002.TW", CSectorGrid::kValueColumn, "12.34", kSectorColorText},    // 123449
      {"IX0003.TW", CSectorGrid::kRateColumn, "10.00%", kSectorColorRise},    // 1000 is a rate
      {"IX0003.TW", CSectorGrid::kChangeColumn, "1.20", kSectorColorRise},
      {"IX0004.TW", CSectorGrid::kRateColumn, "--", kSectorColorText},        // 1001 is none
      {"IX0004.TW", CSectorGrid::kValueColumn, "--", kSectorColorText},
      {"IX0004.TW", CSectorGrid::kPriceColumn, "123.45", kSectorColorFall},
  };
  for (const auto& c : cases) {
    std::string text;
    int color = -1;
    ASSERT_TRUE(Grid()->GetCellText(PositionOf(c.id), c.column, text, color));
    EXPECT_EQ(text, c.text) << c.id << " column " << c.column;
    EXPECT_EQ(color, c.color) << c.id << " column " << c.column;
  }
  // The bar of Type 1 is the rate in %; a rate of 1001 gives none.
  EXPECT_DOUBLE_EQ(Grid()->GetBarValue(PositionOf("IX0003.TW")), 10.0);
  EXPECT_DOUBLE_EQ(Grid()->GetBarValue(PositionOf("IX0004.TW")), 0.0);
  EXPECT_DOUBLE_EQ(Grid()->GetBarScale(), 10.0);
}

TEST_F(SectorPaneTest, ANarrowGridDropsTheTimeFirstAndThePriceLastAndNeverTheName) {
  Sectors({{"IX0001.TW", "水泥", 10, 10, 100}, {"IX0002.TW", "食品", 10, 10, 100}});
  OpenPane([](CSectorModeData& d) { d.SetShowChart(FALSE); });
  std::vector<std::vector<int>> shownByWidth;
  for (int width : {640, 420, 300, 200, 120, 40}) {
    page->Frame(0)->MoveWindow(0, 0, width, kHeight);
    Pane()->MoveWindow(0, 0, width, kHeight);
    Grid()->CalcColumnRects();
    std::vector<int> shown;
    for (int c = 0; c < Grid()->GetColumnCount(); ++c)
      if (Grid()->IsColumnShown(c)) shown.push_back(c);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0) << width << ": the name stays";
    shownByWidth.push_back(shown);
  }
  // Every narrower grid shows a subset; the order of leaving is 1, 3, 4, 5, 8, 7, 6, 2.
  const int order[] = {1, 3, 4, 5, 8, 7, 6, 2};
  for (const std::vector<int>& shown : shownByWidth) {
    int gone = 0;
    for (int c : order) gone += std::find(shown.begin(), shown.end(), c) == shown.end() ? 1 : 0;
    for (int i = 0; i < gone; ++i)
      EXPECT_EQ(std::find(shown.begin(), shown.end(), order[i]), shown.end()) << "column " << order[i] << " left first";
  }
  EXPECT_EQ(shownByWidth.back(), std::vector<int>{0}) << "at last the name alone";
  CRect name;
  Grid()->GetColumnRect(0, &name);
  CRect client;
  Grid()->GetClientRect(&client);
  EXPECT_EQ(name.Width(), client.Width()) << "one column takes the whole width";
}

TEST_F(SectorPaneTest, AChangeMarkLastsToTheEndOfTheNextSecond) {
  Sectors({{"IX0001.TW", "水泥", 10, 10, 100}});
  OpenPane();
  const std::int64_t s = 1800000000;
  ASSERT_TRUE(Grid()->MarkChangedAt(0, -1, s));
  EXPECT_FALSE(Grid()->MarkChangedAt(1, -1, s)) << "no such row";
  EXPECT_FALSE(Grid()->MarkChangedAt(0, 10, s)) << "no such column";
  EXPECT_EQ(Grid()->ExpireMarks(s), 0);
  EXPECT_EQ(Grid()->ExpireMarks(s + 1), 0) << "still within the next second";
  EXPECT_TRUE(Grid()->IsMarked(0, CSectorGrid::kPriceColumn));
  EXPECT_EQ(Grid()->ExpireMarks(s + 2), CSectorGrid::kColumnCount) << "all ten cells of the row clear at s + 2";
  EXPECT_FALSE(Grid()->IsMarked(0, CSectorGrid::kPriceColumn));
}

TEST_F(SectorPaneTest, AClickOnAValueCellNeitherSelectsNorSyncsOneOnABarCellDoes) {
  Sectors({{"IX0001.TW", "水泥", 10, 10, 100}, {"IX0002.TW", "食品", 20, 20, 200}, {"IX0003.TW", "塑膠", 30, 30, 300}});
  OpenPane([](CSectorModeData& d) { d.SetLayout(kLayoutBarColumn); });
  ASSERT_EQ(Grid()->GetSelectedRow(), 0);
  CRect value, bar;
  ASSERT_TRUE(Grid()->GetCellRect(2, CSectorGrid::kPriceColumn, &value));
  ASSERT_TRUE(Grid()->GetCellRect(2, CSectorGrid::kBarColumn, &bar));
  ASSERT_FALSE(bar.IsRectEmpty());
  page->synced.clear();
  Grid()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(value.CenterPoint().x, value.CenterPoint().y));
  Grid()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(value.CenterPoint().x, value.CenterPoint().y));
  EXPECT_EQ(Grid()->GetSelectedRow(), 0);
  EXPECT_TRUE(page->synced.empty());
  Grid()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bar.CenterPoint().x, bar.CenterPoint().y));
  Grid()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(bar.CenterPoint().x, bar.CenterPoint().y));
  EXPECT_EQ(Grid()->GetSelectedRow(), 2);
  std::string third;
  Pane()->GetSectorSymbol(2, third);
  EXPECT_EQ(page->synced, std::vector<std::string>{third});
  EXPECT_EQ(Data()->GetActiveSymbolID(0), third);
}

TEST_F(SectorPaneTest, HeaderClicksSortDescendingAscendingThenRestoreTheListWithTheMarkCleared) {
  Sectors({{"IX0001.TW", "水泥", 10, 10, 300}, {"IX0002.TW", "食品", 20, 20, 100}, {"IX0003.TW", "塑膠", 30, 30, 200}});
  OpenPane();
  const auto click = [&](int column) {
    NMHDR header{Grid()->GetSafeHwnd(), kGridId, static_cast<UINT>(column)};
    Pane()->SendMessage(WM_NOTIFY, GRID_NOTIFY_HEADER_CLICK, reinterpret_cast<LPARAM>(&header));
  };
  const std::vector<std::string> listed = Order();
  click(CSectorGrid::kValueColumn);
  EXPECT_EQ(Order(), (std::vector<std::string>{"IX0001.TW", "IX0003.TW", "IX0002.TW"}));
  EXPECT_EQ(Data()->GetSortType(), 1);
  EXPECT_EQ(Grid()->GetSortColumn(), CSectorGrid::kValueColumn);
  click(CSectorGrid::kValueColumn);
  EXPECT_EQ(Order(), (std::vector<std::string>{"IX0002.TW", "IX0003.TW", "IX0001.TW"}));
  EXPECT_EQ(Data()->GetSortType(), 2);
  click(CSectorGrid::kValueColumn);
  EXPECT_EQ(Order(), listed) << "the list order again";
  EXPECT_EQ(Data()->GetSortType(), 0);
  EXPECT_EQ(Data()->GetSortColumn(), -1);
  EXPECT_EQ(Grid()->GetSortColumn(), -1) << "the mark cleared";
  click(CSectorGrid::kValueColumn);
  click(CSectorGrid::kRateColumn);
  EXPECT_EQ(Data()->GetSortType(), 1) << "another header starts at descending";
  EXPECT_EQ(Order(), (std::vector<std::string>{"IX0003.TW", "IX0002.TW", "IX0001.TW"}));
}

TEST_F(SectorPaneTest, AShareSortCountsASectorWithoutVolumeAsNone) {
  Sectors({{"IX0001.TW", "水泥", 10, 10, 300}, {"IX0002.TW", "食品", 20, 20, kMissingInt},
           {"IX0003.TW", "塑膠", 30, 30, 100}});
  OpenPane();
  Pane()->OnSortColumn(CSectorGrid::kShareColumn);
  EXPECT_EQ(Order(), (std::vector<std::string>{"IX0001.TW", "IX0003.TW", "IX0002.TW"}));
  const std::vector<SectorEntry>& entries = Pane()->GetOrder().GetEntries();
  EXPECT_NEAR(entries[0].sortKey, 75.0, 1e-9);
  EXPECT_NEAR(entries[1].sortKey, 25.0, 1e-9);
  EXPECT_NEAR(entries[2].sortKey, 0.0, 1e-9);
}

TEST_F(SectorPaneTest, ANoticeOfAnUnchangedRowRepaintsNothingAndAChangedOneItsRowAndColumn) {
  Sectors({{"IX0001.TW", "水泥", 10, 10, 300}, {"IX0002.TW", "食品", 20, 20, 100}});
  OpenPane();
  ASSERT_NE(Pane()->GetIndexKey(0), nullptr);
  ASSERT_TRUE(WindowPicture(Pane()->GetChart()).ok) << "the chart drawn, its columns placed";
  std::map<HWND, std::vector<CRect>> invalidated;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) { invalidated[hwnd].push_back(rect); });
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>("IX0002.TW"));
  EXPECT_TRUE(invalidated[Grid()->GetSafeHwnd()].empty()) << "the row is unchanged";
  EXPECT_TRUE(invalidated[Pane()->GetChart()->GetSafeHwnd()].empty());
  SetQuote({"IX0002.TW", "食品", 15, 15, 120});
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>("IX0002.TW"));
  CWnd::SetInvalidateObserver(nullptr);
  const int row = PositionOf("IX0002.TW");
  EXPECT_EQ(Grid()->GetRow(row)->changeText, "0.15");
  EXPECT_TRUE(Grid()->IsMarked(row, CSectorGrid::kChangeColumn));
  EXPECT_FALSE(Grid()->IsMarked(1 - row, CSectorGrid::kChangeColumn));
  CRect column;
  ASSERT_TRUE(Pane()->GetChart()->GetColumnRect(row, &column));
  const std::vector<CRect>& chart = invalidated[Pane()->GetChart()->GetSafeHwnd()];
  ASSERT_EQ(chart.size(), 1u);
  EXPECT_EQ(chart[0], column) << "the range did not grow: the sector's column alone";
}

TEST_F(SectorPaneTest, TheMainlandGroupBindsBothNationalIndicesOrNone) {
  AddSymbol("000001.SH", "上证指数", kSymbolTypeOtherIndex, "");
  CQuoteStore::SetField("000001.SH", kFieldLast, 330000, "3300.00");
  Sectors({{"BK0001.SH", "银行", 10, 10, 300}}, "2");
  OpenPane();
  ASSERT_EQ(Pane()->GetSectorCount(), 1);
  EXPECT_EQ(Pane()->GetIndexKey(0), nullptr) << "399106.SZ is unknown: neither index is bound";
  EXPECT_EQ(Pane()->GetIndexKey(1), nullptr);
  AddSymbol("399106.SZ", "深证综指", kSymbolTypeOtherIndex, "");
  CQuoteStore::SetField("399106.SZ", kFieldLast, 200000, "2000.00");
  Pane()->BindIndexKeys();
  ASSERT_NE(Pane()->GetIndexKey(1), nullptr);
  EXPECT_EQ(Pane()->GetIndexKey(0)->GetSymbolID(), "000001.SH");
  EXPECT_EQ(Pane()->GetIndexKey(1)->GetSymbolID(), "399106.SZ");
}

TEST_F(SectorPaneTest, BackspaceAndSpaceStepTheMeasureAndRotationWaitsWhileBusy) {
  Sectors({{"IX0001.TW", "水泥", 10, 10, 300}});
  OpenPane();
  ASSERT_EQ(Data()->GetType(), 1);
  Pane()->SendMessage(WM_KEYDOWN, VK_BACK, 0);
  EXPECT_EQ(Data()->GetType(), 3) << "Backspace on the first measure gives the last";
  EXPECT_EQ(Pane()->GetTab()->GetCurSel(), 2);
  Pane()->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(Data()->GetType(), 1) << "Space on the last gives the first";
  Data()->SetChartRotate(TRUE);
  Pane()->SetBusy(TRUE);
  Pane()->SendMessage(WM_TIMER, kRotationTimer, 0);
  EXPECT_EQ(Data()->GetType(), 1) << "no rotation while the sheet or a menu is open";
  Pane()->SetBusy(FALSE);
  Pane()->SendMessage(WM_TIMER, kRotationTimer, 0);
  EXPECT_EQ(Data()->GetType(), 2);
}

TEST_F(SectorPaneTest, TheTabStripGoesWithTheChartAndAShortChartLeavesTheGridAlone) {
  Sectors({{"IX0001.TW", "水泥", 10, 10, 300}, {"IX0002.TW", "食品", 20, 20, 100}});
  OpenPane([](CSectorModeData& d) { d.SetShowChart(FALSE); });
  EXPECT_FALSE(Pane()->GetTab()->IsWindowVisible()) << "no chart, no tab strip, whatever ShowTab says";
  CRect grid, client;
  Grid()->GetWindowRect(&grid);
  Pane()->GetClientRect(&client);
  EXPECT_EQ(grid.Height(), client.Height() - Pane()->GetTitleHeight()) << "the strip takes no height";
  Data()->SetShowChart(TRUE);
  Pane()->RecalcLayout(kWidth, kHeight);
  EXPECT_TRUE(Pane()->GetChart()->IsWindowVisible());
  EXPECT_TRUE(Pane()->GetTab()->IsWindowVisible());
  Pane()->RecalcLayout(kWidth, 120);
  EXPECT_FALSE(Pane()->GetChart()->IsWindowVisible()) << "a chart of six text heights or less is not shown";
  EXPECT_FALSE(Pane()->GetTab()->IsWindowVisible());
  EXPECT_TRUE(Grid()->IsWindowVisible());
}

TEST_F(SectorPaneTest, TheChartDrawsItsScaleForNoSectorsASharesRangeWithoutIndexAndEverySectorOfALongList) {
  // No sectors: plot, border and scale, no columns.
  CStockKey::SetInfoArray(CSectorConfig::kInfoTable, {{"台灣", "1", "1", "上市", "1", "IX9999.TW", "無"}});
  OpenPane();
  CSectorChart* chart = Pane()->GetChart();
  ASSERT_EQ(Pane()->GetSectorCount(), 0);
  ASSERT_TRUE(chart->IsWindowVisible());
  ASSERT_TRUE(WindowPicture(chart).ok);
  EXPECT_GT(chart->GetScaleLabelCount(), 1) << "the scale is drawn";
  EXPECT_EQ(chart->GetDrawnColumnCount(), 0);
  CRect column;
  EXPECT_FALSE(chart->GetColumnRect(0, &column));
  EXPECT_TRUE(column.IsRectEmpty());
  page->DestroyWindow();
  page.reset();

  // 150 sectors, the index without a quote: Type 2 shows 0 to 100 and no bars, and every sector has its column.
  std::vector<SectorQuote> many;
  for (int i = 0; i < 150; ++i)
    many.push_back({StrFormat("IX%04d.TW", i), StrFormat("類%d", i), 10 + i, 10 + i, 100 + i, 50});
  Sectors(many);
  CQuoteStore::Clear();
  for (const SectorQuote& q : many) {
    AddSymbol(q.id, q.name, kSymbolTypeIndexFirst, "T");
    SetQuote(q);
  }
  AddSymbol("TSE.TW", "加權指數", kSymbolTypeIndexFirst, "T", false);  // no quote
  OpenPane([](CSectorModeData& d) { d.SetType(kTypeShare); });
  chart = Pane()->GetChart();
  ASSERT_EQ(Pane()->GetSectorCount(), 150);
  ASSERT_NE(Pane()->GetIndexKey(0), nullptr);
  EXPECT_FALSE(Pane()->GetIndexKey(0)->IsQuoteValid());
  ASSERT_TRUE(WindowPicture(chart).ok);
  EXPECT_DOUBLE_EQ(chart->GetScaleMin(), 0);
  EXPECT_DOUBLE_EQ(chart->GetScaleMax(), 100);
  EXPECT_EQ(chart->GetDrawnColumnCount(), 0) << "no shares without the index's quote";
  for (int p = 0; p < 150; ++p) EXPECT_TRUE(chart->GetColumnRect(p, &column) && !column.IsRectEmpty()) << p;
  // Type 1 draws all 150 values.
  Data()->SetType(kTypeChange);
  chart->CalcValues();
  ASSERT_TRUE(WindowPicture(chart).ok);
  EXPECT_EQ(chart->GetDrawnColumnCount(), 150);
  EXPECT_NEAR(chart->GetValue(149), (10 + 149) / 100.0, 1e-9);
}

TEST_F(SectorPaneTest, NamesAreCutToWholeCharactersAndTheCaptionStandsOneCharacterARow) {
  const struct {
    const char* name;
    int keep;
    const char* cut;
  } cases[] = {{"半導體業", 2, "半導"}, {"半導體業", 1, "半"}, {"半導體業", 3, "半導體業"},
               {"ETF", 1, "ET"}, {"AI伺服器", 2, "AI伺"}};
  for (const auto& c : cases) EXPECT_EQ(CSectorChart::CutName(c.name, c.keep), c.cut) << c.name << " " << c.keep;
  Sectors({{"IX0001.TW", "水泥", 10, 10, 300}});
  OpenPane();
  EXPECT_EQ(Pane()->GetChart()->GetCaptionRows(), (std::vector<std::string>{"漲", "跌", "幅", "%"}));
}

}  // namespace sector_pane_test

namespace sector_pane_test {

// The settings command: nothing until the mode's sheet is handed down or while the page is locked; a sheet that
// changes only the classification rebuilds the sector list, clears the sort and selects the first sector. The
// sheet here is the smallest the real one must pass too: it changes its copy and answers OK.
TEST_F(SectorPaneTest, TheSettingsCommandRebuildsExactlyWhatTheSheetChanged) {
  CInfoArray rows;
  for (const auto& [sub, id, name] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"1", "IX0001.TW", "水泥"}, {"1", "IX0002.TW", "食品"}, {"2", "IX0101.TW", "生技"},
           {"2", "IX0102.TW", "光電"}, {"2", "IX0103.TW", "通信"}}) {
    AddSymbol(id, name, kSymbolTypeIndexFirst, "T");
    SetQuote({id, name, 10, 10, 100 + static_cast<int>(rows.size())});
    rows.push_back({"台灣", "1", "1", sub == "1" ? "上市" : "上櫃", sub, id, name});
  }
  CStockKey::SetInfoArray(CSectorConfig::kInfoTable, rows);
  const CPaneWnd::SheetFactory previous = SetModeSettingsSheet(PM_SECTOR, nullptr);
  OpenPane();
  int sheets = 0;
  SetModalResponder([&](const ModalRequest&) {
    ++sheets;
    return IDCANCEL;
  });
  Pane()->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  EXPECT_EQ(sheets, 0) << "no sheet handed down: nothing";
  SetModeSettingsSheet(PM_SECTOR, [](CPaneWnd* pane, std::unique_ptr<CModeData> copy) {
    return std::make_unique<CModeSettingsSheet>(pane, std::move(copy));
  });
  page->pageSet.SetLock(TRUE);
  Pane()->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  EXPECT_EQ(sheets, 0) << "a locked page: nothing";
  page->pageSet.SetLock(FALSE);

  Pane()->OnSortColumn(CSectorGrid::kValueColumn);
  ASSERT_EQ(Data()->GetSortType(), 1);
  Grid()->SelectSymbol("IX0002.TW");
  SetModalResponder([&](const ModalRequest& request) {
    ++sheets;
    auto* sheet = dynamic_cast<CModeSettingsSheet*>(request.dialog);
    auto* copy = sheet != nullptr ? dynamic_cast<CSectorModeData*>(sheet->GetModeDataCopy()) : nullptr;
    if (copy == nullptr) return IDCANCEL;
    EXPECT_TRUE(Pane()->IsBusy()) << "rotation waits while the sheet is open";
    copy->SetGroupSubIdx("1,2");
    return IDOK;
  });
  Pane()->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  SetModalResponder(nullptr);
  EXPECT_EQ(sheets, 1);
  EXPECT_FALSE(Pane()->IsBusy());
  EXPECT_EQ(Order(), (std::vector<std::string>{"IX0101.TW", "IX0102.TW", "IX0103.TW"})) << "the OTC sectors in list order";
  EXPECT_EQ(Data()->GetSortType(), 0);
  EXPECT_EQ(Data()->GetSortColumn(), -1);
  EXPECT_EQ(Grid()->GetSortColumn(), -1);
  EXPECT_EQ(Grid()->GetSelectedRow(), 0);
  EXPECT_EQ(Data()->GetActiveSymbolID(0), "IX0101.TW") << "the first sector selected";
  EXPECT_EQ(Grid()->GetRowCount(), 3);
  EXPECT_EQ(Pane()->GetCaption(), "台灣上櫃");
  SetModeSettingsSheet(PM_SECTOR, previous);
}

}  // namespace sector_pane_test

namespace sector_pane_test {

// Auto-cycle pages through the sectors and from the last page back to the first; when all rows fit it moves
// nothing and no scroll bar shows.
TEST_F(SectorPaneTest, AutoCycleStepsPageByPageAndBackToTheFirst) {
  std::vector<SectorQuote> quotes;
  for (int i = 0; i < 30; ++i) quotes.push_back({StrFormat("IX%04d.TW", i), StrFormat("類%d", i), i, i, 100 + i});
  Sectors(quotes);
  OpenPane([](CSectorModeData& d) {
    d.SetShowChart(FALSE);
    d.SetCycleMode(TRUE);
  });
  ASSERT_TRUE(Grid()->IsScrollBarShown()) << "30 rows do not fit";
  ASSERT_TRUE(Grid()->IsCycling());
  const int page = Grid()->GetVisibleRowCount(0);
  ASSERT_GT(page, 2);
  ASSERT_LT(page, 30);
  std::vector<int> firstRows;
  for (int step = 0; step < 30 / page + 2; ++step) {
    Grid()->CycleStep();
    firstRows.push_back(Grid()->GetTopRow());
  }
  std::vector<int> expected;
  for (int next = page;; next += page) {
    if (next > 29) break;
    expected.push_back(std::min(next, 30 - page));
    if (next >= 30 - page) break;
  }
  expected.push_back(0);
  firstRows.resize(expected.size());
  EXPECT_EQ(firstRows, expected) << "page by page, the last page full, then the first row again";
  EXPECT_EQ(Data()->GetScreenStart(0), static_cast<UINT>(Grid()->GetTopRow()));
  // The cycle button switches it off and the settings keep it.
  Grid()->SendMessage(WM_KEYDOWN, VK_SCROLL, 0);
  EXPECT_FALSE(Grid()->IsCycling());
  EXPECT_FALSE(Data()->GetCycleMode());
}

// A reload takes the sectors' quotes as the store holds them now, with no notice of them, and leaves the user
// where he was in the list.
TEST_F(SectorPaneTest, AReloadTakesTheSectorsQuotesAnewAndKeepsTheFirstRow) {
  std::vector<SectorQuote> quotes;
  for (int i = 0; i < 30; ++i) quotes.push_back({StrFormat("IX%04d.TW", i), StrFormat("類%d", i), i, i, 100 + i});
  Sectors(quotes);
  OpenPane([](CSectorModeData& d) { d.SetShowChart(FALSE); });
  ASSERT_TRUE(Grid()->IsScrollBarShown());
  Grid()->ScrollTo(5);
  ASSERT_EQ(Grid()->GetTopRow(), 5);
  const int row = PositionOf("IX0007.TW");
  ASSERT_GE(row, 0);
  ASSERT_EQ(Grid()->GetRow(row)->priceText, "123.45");
  CQuoteStore::SetField("IX0007.TW", kFieldLast, 13579, "135.79");
  EXPECT_EQ(Pane()->SendMessage(WM_PANE_RELOAD, 0, 0), 1);
  EXPECT_EQ(Grid()->GetRow(row)->priceText, "135.79") << "the sector's quote taken anew";
  EXPECT_EQ(Grid()->GetTopRow(), 5) << "the first row kept";
  EXPECT_EQ(Data()->GetScreenStart(0), 5u);
}

TEST_F(SectorPaneTest, AutoCycleMovesNothingWhenAllRowsFit) {
  Sectors({{"IX0001.TW", "水泥", 10, 10, 300}, {"IX0002.TW", "食品", 20, 20, 100}});
  OpenPane([](CSectorModeData& d) { d.SetCycleMode(TRUE); });
  EXPECT_FALSE(Grid()->IsScrollBarShown());
  Grid()->CycleStep();
  EXPECT_EQ(Grid()->GetTopRow(), 0);
}

}  // namespace sector_pane_test

namespace sector_pane_test {

// A right click on the grid away from any sector opens the pane's own menu, with its settings, while the rotation
// waits.
TEST_F(SectorPaneTest, ARightClickAwayFromTheSectorsOpensThePanesOwnMenu) {
  Sectors({{"IX0001.TW", "水泥", 10, 10, 300}});
  OpenPane();
  CRect client;
  Grid()->GetClientRect(&client);
  const RightClickMenu menu = RightClick(Grid(), CPoint(client.left + 5, client.bottom - 3));
  EXPECT_TRUE(menu.Has(ID_PANE_SETTINGS)) << "the pane's menu";
  EXPECT_TRUE(menu.busy);
  EXPECT_FALSE(Pane()->IsBusy());
}

TEST_F(SectorPaneTest, TheMenusDisplayTogglesSwitchTheirSettingAndShowItChecked) {
  Sectors({{"IX0001.TW", "水泥", 10, 10, 300}});
  OpenPane();
  const struct {
    UINT command;
    BOOL (CSectorModeData::*get)() const;
  } toggles[] = {{kCmdToggleTitle, &CSectorModeData::GetShowTitle},
                 {kCmdToggleHeader, &CSectorModeData::GetShowHeader},
                 {kCmdToggleUpDownSymbol, &CSectorModeData::GetShowUpDownSymbol},
                 {kCmdToggleSuttle, &CSectorModeData::GetShowSuttle}};
  const auto menuChecks = [&] {
    std::map<UINT, bool> checks;
    CMenu::SetTrackResponder([&](const CMenu& menu) {
      for (const auto& t : toggles) checks[t.command] = (menu.GetMenuState(t.command, MF_BYCOMMAND) & MF_CHECKED) != 0;
      return 0u;
    });
    Pane()->OnPaneContextMenu(CPoint(10, 10));
    CMenu::SetTrackResponder(nullptr);
    return checks;
  };
  for (const auto& t : toggles) {
    const BOOL before = (Data()->*t.get)();
    EXPECT_EQ(menuChecks()[t.command], before != FALSE) << t.command;
    Pane()->SendMessage(WM_COMMAND, t.command, 0);
    EXPECT_NE((Data()->*t.get)() != FALSE, before != FALSE) << t.command;
    EXPECT_EQ(menuChecks()[t.command], before == FALSE) << t.command;
  }
  // The title strip and the grid's header follow their toggles.
  CRect grid;
  Grid()->GetWindowRect(&grid);
  CRect pane;
  Pane()->GetWindowRect(&pane);
  EXPECT_EQ(grid.top - pane.top, Pane()->GetTitleHeight());
  EXPECT_EQ(Grid()->GetHeaderHeight() > 0, Data()->GetShowHeader() != FALSE) << "the header goes with its toggle";
}

TEST_F(SectorPaneTest, TheCycleButtonAndEachChartColumnHaveTheirTips) {
  std::vector<SectorQuote> many;
  for (int i = 1; i <= 30; ++i) many.push_back({StrFormat("IX%04d.TW", i), "水泥", 10, 125 * i, 300});
  Sectors(many);
  OpenPane();
  ASSERT_TRUE(WindowPicture(Pane()->GetChart()).ok);
  // The chart: the sector under the pointer and its value of the measure, by Type.
  const struct {
    int type;
    std::string tip;
  } types[] = {{kTypeChange, "類股名稱 ： 水泥 \r\n漲跌幅     ： 1.25%"}, {kTypeShareChange, "類股名稱 ： 水泥 \r\n比重增減     ： 0.00%"}};
  for (const auto& t : types) {
    Data()->SetType(t.type);
    Pane()->GetChart()->CalcValues();
    ASSERT_TRUE(WindowPicture(Pane()->GetChart()).ok);
    CRect column;
    ASSERT_TRUE(Pane()->GetChart()->GetColumnRect(PositionOf("IX0001.TW"), &column));
    EXPECT_EQ(Pane()->GetChart()->GetToolTip()->GetTipTextAt(column.CenterPoint()), t.tip) << t.type;
  }
  EXPECT_EQ(Pane()->GetChart()->GetToolTip()->GetTipTextAt(CPoint(1, 1)), "") << "away from the columns";
  // The grid: its cycle button names itself.
  Data()->SetShowChart(FALSE);
  Pane()->RecalcLayout(kWidth, 120);
  CWnd* button = Grid()->GetCycleButton();
  ASSERT_TRUE(button->IsWindowVisible()) << "thirty rows do not fit";
  CRect place;
  button->GetWindowRect(&place);
  ::ScreenToClient(Grid()->GetSafeHwnd(), &place);
  EXPECT_EQ(Grid()->GetToolTip()->GetTipTextAt(place.CenterPoint()), LoadString(IDS_SECTOR_CYCLE_TIP));
  EXPECT_FALSE(LoadString(IDS_SECTOR_CYCLE_TIP).empty());
}

// ---- the separators and the scatter view ----------------------------------------------------------------------

// The market's sectors as the scatter view's group list names them, each a sector index (type 3) whose volume is
// a part of TSE.TW's.
class SectorScatterTest : public SectorPaneTest {
 protected:
  static constexpr int kMarketVolume = 10000;
  void ScatterSectors(const std::vector<SectorQuote>& quotes) {
    CInfoArray rows;
    std::vector<std::string> ids;
    for (const SectorQuote& q : quotes) {
      AddSymbol(q.id, q.name, kSectorIndexType, "T");
      SetQuote(q);
      rows.push_back({"台灣", "1", "1", "上市", "1", q.id, q.name});
      ids.push_back(q.id);
    }
    CStockKey::SetInfoArray(CSectorConfig::kInfoTable, rows);
    CQuoteStore::SetField("TSE.TW", kFieldTotalVolume, kMarketVolume);
    stockMgr.GetSymbolListMgr()->AddGroup(kGroupNormal, "G00010", "G10010050", ids);
  }
  void OpenScatter(int mode, BOOL idxInfo = FALSE) {
    OpenPane([&](CSectorModeData& d) {
      d.SetShowScatter(TRUE);
      d.SetShowIdxInfo(idxInfo);
      d.SetDynamic(mode);
    });
    PaintScatter();
  }
  CSectorDynamic* Scatter() const { return Pane()->GetDynamic(); }
  // The view computes what it plots as it paints.
  void PaintScatter() { ASSERT_TRUE(WindowPicture(Scatter()).ok); }
  static constexpr int kSectorIndexType = 3;
};

TEST_F(SectorScatterTest, TheScatterViewStandsRightOfTheGridAndItsSeparatorDragsWithinFiftyPixels) {
  ScatterSectors({{"IX0001.TW", "水泥", 10, 100, 1000}});
  OpenScatter(CSectorDynamic::kModeSectors);
  CRect client, scatter, grid;
  Pane()->GetClientRect(&client);
  Scatter()->GetWindowRect(&scatter);
  Grid()->GetWindowRect(&grid);
  const CRect vertical = Pane()->GetSplitterRect(CSectorPaneWnd::kSplitVertical);
  EXPECT_EQ(vertical.left, client.Width() / 2 - 1) << "half the width when nothing is saved";
  EXPECT_EQ(scatter.Width(), client.Width() - vertical.right);
  EXPECT_EQ(grid.Width(), vertical.left);
  EXPECT_EQ(scatter.Height(), client.Height()) << "without the index information the scatter view takes the column";
  EXPECT_TRUE(Pane()->GetSplitterRect(CSectorPaneWnd::kSplitUpper).IsRectEmpty());
  EXPECT_TRUE(Pane()->GetSplitterRect(CSectorPaneWnd::kSplitLower).IsRectEmpty());

  // A drag to each place: refused closer than 50 pixels to a side, else the separator and the ratio follow.
  const struct {
    int x;
    int expectedLeft;
  } drags[] = {{30, vertical.left}, {client.Width() - 30, vertical.left}, {200, 199}, {client.Width() - 50, client.Width() - 51}};
  for (const auto& d : drags) {
    const CPoint from = Pane()->GetSplitterRect(CSectorPaneWnd::kSplitVertical).CenterPoint();
    const int before = Pane()->GetSplitterRect(CSectorPaneWnd::kSplitVertical).left;
    Pane()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    Pane()->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(d.x, from.y));
    EXPECT_TRUE(Pane()->IsSplitterDragging());
    Pane()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(d.x, from.y));
    EXPECT_FALSE(Pane()->IsSplitterDragging());
    const int expected = d.expectedLeft == vertical.left ? before : d.expectedLeft;
    EXPECT_EQ(Pane()->GetSplitterRect(CSectorPaneWnd::kSplitVertical).left, expected) << "to " << d.x;
    EXPECT_DOUBLE_EQ(Pane()->GetVerticalRatio(), (expected + 1.0) / client.Width()) << "to " << d.x;
    EXPECT_EQ(Data()->GetSeparateRate(),
              (std::vector<UINT>{static_cast<UINT>(expected + 1), static_cast<UINT>(client.Width())}));
  }
  EXPECT_EQ(GetScreenInversionCount(), 0) << "no tracker is left on the screen";
}

TEST_F(SectorScatterTest, TheLowerSeparatorNeverDragsAndTheUpperOnlyWithTheIndexInformation) {
  ScatterSectors({{"IX0001.TW", "水泥", 10, 100, 1000}});
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  CRect client;
  Pane()->GetClientRect(&client);
  const int t = Pane()->GetTitleHeight();
  const CRect upper = Pane()->GetSplitterRect(CSectorPaneWnd::kSplitUpper);
  const CRect lower = Pane()->GetSplitterRect(CSectorPaneWnd::kSplitLower);
  EXPECT_EQ(upper.top, static_cast<int>((client.Height() - t) * 0.33) + t - 1) << "a third with the scatter view";
  EXPECT_EQ(lower.top, static_cast<int>((client.Height() - t) * 0.66) + t - 1);
  CRect scatter;
  Scatter()->GetWindowRect(&scatter);
  EXPECT_EQ(scatter.Height(), client.Height() - lower.bottom) << "the scatter view stands below the lower one";
  const auto drag = [&](const CRect& separator, int dy) {
    const CPoint from = separator.CenterPoint();
    Pane()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    Pane()->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(from.x, from.y + dy));
    const BOOL dragging = Pane()->IsSplitterDragging();
    Pane()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(from.x, from.y + dy));
    return dragging;
  };
  EXPECT_FALSE(drag(lower, -10)) << "the lower separator keeps its place";
  EXPECT_EQ(Pane()->GetSplitterRect(CSectorPaneWnd::kSplitLower), lower);
  EXPECT_TRUE(drag(upper, 10));
  EXPECT_EQ(Pane()->GetSplitterRect(CSectorPaneWnd::kSplitUpper).top, upper.CenterPoint().y + 10 - 1);
  EXPECT_DOUBLE_EQ(Pane()->GetUpperRatio(), (upper.CenterPoint().y + 10.0 - t) / (client.Height() - t));
  ASSERT_EQ(Data()->GetSeparateRate().size(), 4u) << "with the index information the parts' heights too";
  const CRect dragged = Pane()->GetSplitterRect(CSectorPaneWnd::kSplitUpper);
  drag(dragged, lower.top - dragged.top);
  EXPECT_EQ(Pane()->GetSplitterRect(CSectorPaneWnd::kSplitUpper), dragged)
      << "the upper separator stays 20 pixels above the lower one";

  // The ratios saved load back: the vertical one from the widths, the upper one as its part of the 0.66 above the
  // lower separator; too few entries or a width of 0 give the ratios of nothing saved.
  const struct {
    std::vector<UINT> saved;
    double vertical;  // -1: kept as it was
    double upperRatio;
  } loads[] = {{{}, -1, 0.33},
               {{300, 600}, 0.5, 0.33},
               {{200, 0, 1, 3}, 0.5, 1.0 / 3 * 0.66},
               {{150, 600, 1, 0}, 0.25, 0.33},
               {{150, 600, 1, 2}, 0.25, 0.5 * 0.66}};
  for (const auto& l : loads) {
    const double before = Pane()->GetVerticalRatio();
    Data()->SetSeparateRate(l.saved);
    Pane()->LoadSplitRatios();
    EXPECT_DOUBLE_EQ(Pane()->GetVerticalRatio(), l.vertical < 0 ? before : l.vertical) << l.saved.size();
    EXPECT_DOUBLE_EQ(Pane()->GetUpperRatio(), l.upperRatio) << l.saved.size();
    EXPECT_DOUBLE_EQ(Pane()->GetLowerRatio(), 0.66);
  }
}

TEST_F(SectorScatterTest, ASharesChangeOfZeroIsABubbleAndOneAtTheOriginIsNone) {
  // 1000 of TSE.TW's 10000 is a share of 10 %: the day before's share of 0.1 makes a change of exactly 0.
  ScatterSectors({{"IX0001.TW", "水泥", 10, 150, 1000}, {"IX0002.TW", "食品", 0, 0, 1000}, {"IX0003.TW", "塑膠", 10, -80, 2500}});
  for (const char* id : {"IX0001.TW", "IX0002.TW"}) CQuoteStore::SetField(id, kFieldSectorPrevShare, 1000, "0.1000");
  CQuoteStore::SetField("IX0003.TW", kFieldSectorPrevShare, 500, "0.0500");
  OpenScatter(CSectorDynamic::kModeSectorChange);
  const auto pointOf = [&](const std::string& id) {
    for (const SectorPoint& p : Scatter()->GetPoints())
      if (p.id == id) return p;
    return SectorPoint();
  };
  const struct {
    const char* id;
    double x;
    double y;
    bool bubble;
  } cases[] = {
      {"IX0001.TW", 0.0, 1.5, true},    // no change of share, but it rose: a bubble on the axis
      {"IX0002.TW", 0.0, 0.0, false},   // at the origin: neither drawing nor region
      {"IX0003.TW", 20.0, -0.8, true},  // 25 % against 5 %
  };
  for (const auto& c : cases) {
    const SectorPoint p = pointOf(c.id);
    EXPECT_DOUBLE_EQ(p.x, c.x) << c.id;
    EXPECT_DOUBLE_EQ(p.y, c.y) << c.id;
    EXPECT_EQ(Scatter()->GetBubbleRect(c.id, nullptr) != FALSE, c.bubble) << c.id;
  }
  const CPoint origin = Scatter()->GetOrigin();
  EXPECT_TRUE(Scatter()->HitTestBubble(origin).empty() || Scatter()->HitTestBubble(origin) != "IX0002.TW");
  EXPECT_EQ(Scatter()->GetBubbleCount(), 2);
  // By share alone, every sector that traded lies right of the axis.
  Scatter()->SelectMode(CSectorDynamic::kModeSectors);
  PaintScatter();
  EXPECT_DOUBLE_EQ(pointOf("IX0001.TW").x, 10.0);
  EXPECT_EQ(Scatter()->GetBubbleCount(), 3);
  const std::string tip = Scatter()->GetBubbleTip("IX0003.TW");
  EXPECT_EQ(tip.rfind("塑膠\r\n", 0), 0u) << tip;
  EXPECT_NE(tip.find(":25.00% "), std::string::npos) << tip;
  EXPECT_NE(tip.find(": 2500"), std::string::npos) << tip;
}

TEST_F(SectorScatterTest, ClickingThePickedBubbleAgainRemovesItsPathAndAnotherMovesIt) {
  ScatterSectors({{"IX0001.TW", "水泥", 10, 150, 1000}, {"IX0002.TW", "食品", 10, -120, 3000}});
  OpenScatter(CSectorDynamic::kModeSectors);
  const auto click = [&](const std::string& id) {
    CRect r;
    EXPECT_TRUE(Scatter()->GetBubbleRect(id, &r)) << id;
    const CPoint c = r.CenterPoint();
    EXPECT_EQ(Scatter()->HitTestBubble(c), id);
    Scatter()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, c.y));
    PaintScatter();
  };
  click("IX0001.TW");
  EXPECT_EQ(Scatter()->GetPicked(), "IX0001.TW");
  ASSERT_FALSE(Scatter()->GetTrail().empty()) << "the path ends where the sector stands now";
  CRect bubble;
  Scatter()->GetBubbleRect("IX0001.TW", &bubble);
  EXPECT_EQ(Scatter()->GetTrail().back(), bubble.CenterPoint());
  click("IX0002.TW");
  EXPECT_EQ(Scatter()->GetPicked(), "IX0002.TW");
  click("IX0002.TW");
  EXPECT_TRUE(Scatter()->GetPicked().empty());
  EXPECT_TRUE(Scatter()->GetTrail().empty());
  // A click beside every bubble drops the path too.
  click("IX0001.TW");
  Scatter()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
  EXPECT_TRUE(Scatter()->GetPicked().empty());
}

TEST_F(SectorScatterTest, BackspaceAndSpaceStepTheTabsRoundAndTheKeysFollowTheFocusedView) {
  ScatterSectors({{"IX0001.TW", "水泥", 10, 150, 1000}});
  OpenScatter(CSectorDynamic::kModeMembers);
  const struct {
    UINT key;
    int mode;
  } steps[] = {{VK_BACK, 3}, {VK_SPACE, 0}, {VK_SPACE, 1}, {VK_BACK, 0}};
  for (const auto& s : steps) {
    Scatter()->SendMessage(WM_KEYDOWN, s.key, 0);
    EXPECT_EQ(Scatter()->GetMode(), s.mode);
    EXPECT_EQ(Data()->GetDynamic(), s.mode) << "each tab is kept with the page";
    EXPECT_EQ(Scatter()->GetTab()->GetCurSel(), s.mode);
  }
  // A press in the scatter view sends the pane's keys there; the measure stays.
  const int type = Data()->GetType();
  MSG press{Scatter()->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1)};
  Pane()->PreTranslateMessage(&press);
  EXPECT_EQ(Pane()->GetFocusChild(), 3);
  Pane()->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(Scatter()->GetMode(), 1);
  EXPECT_EQ(Data()->GetType(), type);
  MSG elsewhere{Grid()->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0};
  Pane()->PreTranslateMessage(&elsewhere);
  Pane()->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(Scatter()->GetMode(), 1);
  EXPECT_EQ(Data()->GetType(), type % 3 + 1) << "with the grid focused Space steps the measure";
}

TEST_F(SectorScatterTest, WithoutAnActiveSectorTheMembersAreAskedAgainEveryHalfSecond) {
  // A sector the market-data service does not know: its members are the ones the store holds.
  ScatterSectors({{"IX0999.TW", "水泥", 10, 150, 1000}});
  for (const char* id : {"2330.TW", "2303.TW"}) {
    AddSymbol(id, id, kSymbolTypeStock, "T");
    SetQuote({id, id, 10, 200, 50});
  }
  CQuoteStore::SetDBItems("IX0999.TW", kDBSectorMembers, "", {{"2330.TW,2303.TW"}});
  OpenPane([](CSectorModeData& d) {
    d.SetShowScatter(TRUE);
    d.SetDynamic(CSectorDynamic::kModeMembers);
    d.SetActiveSymbolID(0, "IX9999.TW");
  });
  Data()->SetActiveSymbolID(0, "IX9999.TW");
  Scatter()->ReloadMembers();
  PaintScatter();
  EXPECT_TRUE(Scatter()->GetMembers().empty()) << "no such sector: nothing to plot";
  EXPECT_EQ(Scatter()->GetBubbleCount(), 0);
  Data()->SetActiveSymbolID(0, "IX0999.TW");
  Scatter()->SendMessage(WM_TIMER, CSectorDynamic::kMemberTimer, 0);
  EXPECT_EQ(Scatter()->GetMembers(), (std::vector<std::string>{"2330.TW", "2303.TW"}));
  // With one market index a quote notice waits for the ticks; a tick notice repaints.
  std::vector<HWND> invalidated;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect&) { invalidated.push_back(hwnd); });
  char payload[64] = "2330.TW";
  EXPECT_EQ(Scatter()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(payload)), 0);
  const bool quoteRepainted = std::count(invalidated.begin(), invalidated.end(), Scatter()->GetSafeHwnd()) != 0;
  EXPECT_EQ(Scatter()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(payload)), 1);
  const bool tickRepainted = std::count(invalidated.begin(), invalidated.end(), Scatter()->GetSafeHwnd()) != 0;
  CWnd::SetInvalidateObserver(nullptr);
  EXPECT_FALSE(quoteRepainted);
  EXPECT_TRUE(tickRepainted);
}

TEST_F(SectorScatterTest, APlotNarrowerThanTwoHundredPixelsShowsItsFrameAndScaleOnly) {
  ScatterSectors({{"IX0001.TW", "水泥", 10, 150, 1000}, {"IX0002.TW", "食品", 10, -120, 3000}});
  OpenScatter(CSectorDynamic::kModeSectors);
  EXPECT_EQ(Scatter()->GetBubbleCount(), 2);
  const struct {
    int plotWidth;
    int bubbles;
  } widths[] = {{199, 0}, {200, 2}};
  for (const auto& w : widths) {
    Scatter()->MoveWindow(0, 0, w.plotWidth + 20, 300);
    PaintScatter();
    EXPECT_EQ(Scatter()->GetPlotRect().Width(), w.plotWidth);
    EXPECT_EQ(Scatter()->GetBubbleCount(), w.bubbles) << w.plotWidth;
  }
}

}  // namespace sector_pane_test

namespace sector_pane_test {

TEST(SectorIdxInfoWidths, ColumnsShareTheRoomOrGoFromTheRightKeepingTwo) {
  const struct {
    std::vector<int> widths;
    int available;
    std::vector<int> expected;
  } cases[] = {
      // Room left: shared equally, the last column takes what the division left over.
      {{40, 30, 30, 30}, 200, {57, 47, 47, 49}},
      // Too wide: the last columns go until the rest fits, then the rest is shared.
      {{80, 60, 60, 60}, 150, {85, 65, 0, 0}},
      // Two left and still too wide: the second takes what the first leaves.
      {{100, 90, 50}, 120, {100, 20, 0}},
      // Narrower than the first column: the second gets no width, never a negative one.
      {{150, 90}, 100, {150, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CSectorIdxInfo::FitWidths(c.widths, c.available), c.expected) << "room " << c.available;
}

class SectorIdxInfoTest : public SectorScatterTest {
 protected:
  void Members() {
    for (const SectorQuote& q : {SectorQuote{"2330.TW", "台積電", 500, 125, 900}, SectorQuote{"2303.TW", "聯電", -30, -61, 400}}) {
      AddSymbol(q.id, q.name, kSymbolTypeStock, "T");
      SetQuote(q);
    }
  }
  CSectorIdxInfoFI* Upper() const { return Pane()->GetUpperInfo(); }
  CSectorIdxInfo* Lower() const { return Pane()->GetLowerInfo(); }
  // The text of a member's cell as the grid keeps it for sorting and drawing.
  std::string Cell(int display, int column, CSectorIdxInfo* view = nullptr) const {
    CSectorIdxInfoGrid* grid = (view != nullptr ? view : Upper())->GetGrid();
    grid->RebuildRowCache();
    return grid->GetCachedText(display, column);
  }
  // The members in the order the grid shows them.
  static std::vector<std::string> Shown(CSectorIdxInfo* view) {
    std::vector<std::string> ids;
    for (int r = 0; r < view->GetGrid()->GetRowCount(); ++r)
      ids.push_back(view->GetMembers()[static_cast<size_t>(view->GetGrid()->GetRowItem(r))]);
    return ids;
  }
  // The mouse on a member's name: its row is hot.
  static CPoint OntoName(CSectorIdxInfoGrid* grid, int row) { return MoveOntoHotCell(grid, row, 0); }
  static void Press(CWnd* grid, CPoint at) {
    grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  }
  static void ClickHeader(CSectorIdxInfo* view, int column) {
    CGridColumn info;
    ASSERT_TRUE(view->GetGrid()->GetColumnInfo(column, &info));
    const LPARAM at = MAKELPARAM(info.rect.CenterPoint().x, info.rect.CenterPoint().y);
    view->GetGrid()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    view->GetGrid()->SendMessage(WM_LBUTTONUP, 0, at);
  }
  // A sector of three members, each naming the other two as its peers.
  void ThreeMembers() {
    ScatterSectors({{"IX0001.TW", "水泥", 10, 100, 1000}});
    Members();
    AddSymbol("2454.TW", "聯發科", kSymbolTypeStock, "T");
    SetQuote({"2454.TW", "聯發科", 1000, 90, 700});
    CQuoteStore::SetDBItems("IX0001.TW", kDBSectorMembers, "", {{"2330.TW,2303.TW,2454.TW"}});
    CQuoteStore::SetDBItems("2330.TW", kDBMemberPeers, "", {{"2303.TW,2454.TW"}});
    CQuoteStore::SetDBItems("2303.TW", kDBMemberPeers, "", {{"2330.TW,2454.TW"}});
    CQuoteStore::SetDBItems("2454.TW", kDBMemberPeers, "", {{"2330.TW,2303.TW"}});
  }
};

TEST_F(SectorIdxInfoTest, TheUpperViewListsTheSelectedSectorsMembersWithTheirChangeRates) {
  ScatterSectors({{"IX0001.TW", "水泥", 10, 100, 1000}});
  Members();
  CQuoteStore::SetDBItems("IX0001.TW", kDBSectorMembers, "", {{"2330.TW,2303.TW"}});
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  ASSERT_TRUE(Upper()->IsLoaded());
  EXPECT_TRUE(Upper()->IsWindowVisible());
  CRect view;
  Upper()->GetWindowRect(&view);
  const CRect upper = Pane()->GetSplitterRect(CSectorPaneWnd::kSplitUpper);
  EXPECT_EQ(view.bottom - view.top, upper.top - Pane()->GetTitleHeight()) << "the view ends at the upper separator";
  EXPECT_EQ(Upper()->GetMembers(), (std::vector<std::string>{"2330.TW", "2303.TW"}));
  EXPECT_EQ(Cell(0, 1), "1.25%");
  EXPECT_EQ(Cell(1, 1), "-0.61%");
  EXPECT_EQ(Data()->GetActiveSymbolID(1), "2330.TW") << "the first member becomes the active one";
  // The columns fill the view: no gap at the right, none drawn past it.
  int total = 0;
  for (int c = 0; c < Upper()->GetGrid()->GetColumnCount(); ++c) {
    CGridColumn info;
    Upper()->GetGrid()->GetColumnInfo(c, &info);
    total += info.width;
  }
  EXPECT_EQ(total, view.Width());

  // A quote of a member reaches its row.
  CQuoteStore::SetField("2303.TW", kFieldChangeRatio, 88, "0.88%");
  char payload[64] = "2303.TW";
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(payload));
  EXPECT_EQ(Cell(1, 1), "0.88%");

  // The scatter view's pick of a member makes it the active one.
  Pane()->ShowSectorInfo("2303.TW");
  EXPECT_EQ(Data()->GetActiveSymbolID(1), "2303.TW");

  // A click on a member's name makes it active; one on a value cell changes nothing.
  CSectorIdxInfoGrid* grid = Upper()->GetGrid();
  CRect name, value;
  ASSERT_TRUE(grid->GetCellRect(0, 0, &name));
  ASSERT_TRUE(grid->GetCellRect(0, 1, &value));
  const std::string first = Upper()->GetMembers()[static_cast<size_t>(grid->GetRowItem(0))];
  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(value.CenterPoint().x, value.CenterPoint().y));
  grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(value.CenterPoint().x, value.CenterPoint().y));
  EXPECT_EQ(Data()->GetActiveSymbolID(1), "2303.TW") << "a value cell is no pick";
  Press(grid, OntoName(grid, 0));
  EXPECT_EQ(Data()->GetActiveSymbolID(1), first);
  EXPECT_EQ(grid->GetSelRow(), 0);
}

// A press picks a member only while its name is hot: the mouse resting on the name's text, not on the selection
// mark before it, not past the name's end, and not away from the grid since it last moved.
TEST_F(SectorIdxInfoTest, APressPicksAMemberOnlyWhileTheMouseRestsOnItsName) {
  ThreeMembers();
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  CSectorIdxInfoGrid* grid = Upper()->GetGrid();
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(1, 0, &cell));
  const CPoint name = OntoName(grid, 1);
  ASSERT_GT(name.x, cell.left + 2) << "the selection mark's room comes first";
  const std::string second = Upper()->GetMembers()[static_cast<size_t>(grid->GetRowItem(1))];
  ASSERT_NE(Data()->GetActiveSymbolID(1), second);
  const int y = cell.CenterPoint().y;
  const struct {
    const char* what;
    CPoint moveTo;  // (-1, -1): the mouse left the grid
    bool hot;
  } cases[] = {
      {"on the mark", CPoint(cell.left + 1, y), false},
      {"past the name's end", CPoint(cell.right - 2, y), false},
      {"away from the grid", CPoint(-1, -1), false},
      {"on the name", name, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.moveTo.x < 0) {
      OntoName(grid, 1);
      grid->SendMessage(WM_MOUSELEAVE, 0, 0);
    } else {
      grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(c.moveTo.x, c.moveTo.y));
    }
    EXPECT_EQ(grid->GetHoverRow() == 1, c.hot);
    Press(grid, name);
    EXPECT_EQ(Data()->GetActiveSymbolID(1) == second, c.hot);
    EXPECT_EQ(Upper()->GetSelectedRow() == 1, c.hot);
  }
}

TEST_F(SectorIdxInfoTest, ASectorWithoutItsMemberTextShowsNoneCachesNothingAndReloadsOnNotice) {
  ScatterSectors({{"IX0001.TW", "水泥", 10, 100, 1000}});
  Members();
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  EXPECT_TRUE(Upper()->GetMembers().empty());
  EXPECT_EQ(Upper()->GetGrid()->GetRowCount(), 0);
  EXPECT_TRUE(WindowPicture(Upper()).ok) << "an empty view paints";
  CQuoteStore::SetDBItems("IX0001.TW", kDBSectorMembers, "", {{"2303.TW"}});
  char payload[64] = "IX0001.TW";
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, 8, reinterpret_cast<LPARAM>(payload));
  EXPECT_EQ(Upper()->GetMembers(), (std::vector<std::string>{"2303.TW"})) << "the text is read again";
  EXPECT_EQ(Cell(0, 1), "-0.61%");
}

TEST_F(SectorIdxInfoTest, TheLowerViewListsThePeersOfTheUpperViewsMemberBetweenTheSeparators) {
  ThreeMembers();
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  ASSERT_TRUE(Lower()->IsLoaded());
  CRect pane, lower;
  Pane()->GetWindowRect(&pane);
  Lower()->GetWindowRect(&lower);
  EXPECT_EQ(lower.top - pane.top, Pane()->GetSplitterRect(CSectorPaneWnd::kSplitUpper).bottom);
  EXPECT_EQ(lower.bottom - pane.top, Pane()->GetSplitterRect(CSectorPaneWnd::kSplitLower).top);
  EXPECT_EQ(Lower()->GetType(), 1) << "the lower view opens on its quotes";
  EXPECT_EQ(Lower()->GetGrid()->GetColumnCount(), 8);
  EXPECT_EQ(Data()->GetActiveSymbolID(1), "2330.TW");
  EXPECT_EQ(Lower()->GetMembers(), (std::vector<std::string>{"2303.TW", "2454.TW"}));
  EXPECT_EQ(Data()->GetActiveSymbolID(2), "2303.TW");
  EXPECT_EQ(Cell(0, 5, Lower()), "-0.61%") << "column 5 is the change rate";

  // A pick of another member in the upper view lists that member's peers below.
  CSectorIdxInfoGrid* grid = Upper()->GetGrid();
  Press(grid, OntoName(grid, 1));
  EXPECT_EQ(Data()->GetActiveSymbolID(1), "2303.TW");
  EXPECT_EQ(Upper()->GetSelectedRow(), 1);
  EXPECT_EQ(Lower()->GetMembers(), (std::vector<std::string>{"2330.TW", "2454.TW"}));
  EXPECT_EQ(Data()->GetActiveSymbolID(2), "2330.TW") << "the lower view starts at its first member";

  // A quote of a peer reaches the lower view's row.
  CQuoteStore::SetField("2454.TW", kFieldChangeRatio, -45, "-0.45%");
  char payload[64] = "2454.TW";
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(payload));
  EXPECT_EQ(Cell(1, 5, Lower()), "-0.45%");
}

TEST_F(SectorIdxInfoTest, TabsAndKeysStepTheTypesRoundAndTheSettingsKeepThem) {
  ThreeMembers();
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  EXPECT_EQ(Upper()->GetTabs()->GetItemCount(), 2);
  EXPECT_EQ(Lower()->GetTabs()->GetItemCount(), 3);
  const struct {
    bool upper;
    UINT key;
    int type;
    size_t columns;
  } steps[] = {
      {false, VK_BACK, 3, 6},  // Backspace on the first tab selects the last
      {false, VK_SPACE, 1, 8},  // Space on the last goes round to the first
      {false, VK_SPACE, 2, 8},
      {true, VK_SPACE, 1, 4},
      {true, VK_BACK, 0, 4},
      {true, VK_BACK, 1, 4},
  };
  for (const auto& s : steps) {
    CSectorIdxInfo* view = s.upper ? static_cast<CSectorIdxInfo*>(Upper()) : Lower();
    view->SendMessage(WM_KEYDOWN, s.key, 0);
    EXPECT_EQ(view->GetType(), s.type) << (s.upper ? "upper" : "lower");
    EXPECT_EQ(s.upper ? Data()->GetFITabType() : Data()->GetCSTabType(), s.type) << "kept with the page";
    EXPECT_EQ(static_cast<size_t>(view->GetGrid()->GetColumnCount()), s.columns);
    EXPECT_EQ(view->GetTabs()->GetCurSel(), s.upper ? s.type : s.type - 1);
  }
  // A press in the lower view sends the pane's keys there; the measure stays.
  const int measure = Data()->GetType();
  MSG press{Lower()->GetGrid()->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1)};
  Pane()->PreTranslateMessage(&press);
  EXPECT_EQ(Pane()->GetFocusChild(), 2);
  Pane()->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(Lower()->GetType(), 3);
  EXPECT_EQ(Data()->GetType(), measure);
}

TEST_F(SectorIdxInfoTest, HeaderClicksCycleLargerSmallerSourceOrderAndATabKeepsTheSortOnItsField) {
  ThreeMembers();
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  // Change rates: 2330 1.25 %, 2303 -0.61 %, 2454 0.90 %.
  const std::vector<std::string> larger{"2330.TW", "2454.TW", "2303.TW"}, smaller{"2303.TW", "2454.TW", "2330.TW"},
      source{"2330.TW", "2303.TW", "2454.TW"};
  const std::vector<std::string>* expected[] = {&larger, &smaller, &source, &larger};
  for (const auto* order : expected) {
    ClickHeader(Upper(), 1);
    EXPECT_EQ(Shown(Upper()), *order);
  }
  EXPECT_EQ(Data()->GetSortFieldId(1), static_cast<UINT>(kFieldChangeRatio));
  EXPECT_EQ(Data()->GetSortState(1), 1u);
  // Another column starts larger first: the names compare as texts.
  ClickHeader(Upper(), 0);
  EXPECT_EQ(Upper()->GetGrid()->GetSortDirection(), 1);

  // The lower view sorted by its change rate keeps that sort on its ratios' tab, which shows the field too; its
  // bid and ask tab does not, and sorts by the first column without a direction.
  // Wide enough for all its columns, whatever their titles' texts.
  Lower()->MoveWindow(0, 0, 1400, 200);
  ASSERT_GT(Lower()->GetGrid()->GetColumnCount(), 5);
  CGridColumn rate;
  ASSERT_TRUE(Lower()->GetGrid()->GetColumnInfo(5, &rate));
  ASSERT_GT(rate.width, 0);
  ClickHeader(Lower(), 5);
  EXPECT_EQ(Shown(Lower()), (std::vector<std::string>{"2454.TW", "2303.TW"}));
  Lower()->SendMessage(WM_KEYDOWN, VK_BACK, 0);
  ASSERT_EQ(Lower()->GetType(), 3);
  EXPECT_EQ(Lower()->GetGrid()->GetSortColumn(), 1);
  EXPECT_EQ(Lower()->GetGrid()->GetSortDirection(), 1);
  EXPECT_EQ(Shown(Lower()), (std::vector<std::string>{"2454.TW", "2303.TW"}));
  Lower()->SendMessage(WM_KEYDOWN, VK_BACK, 0);
  ASSERT_EQ(Lower()->GetType(), 2);
  EXPECT_EQ(Lower()->GetGrid()->GetSortColumn(), 0);
  EXPECT_EQ(Lower()->GetGrid()->GetSortDirection(), 0);
  EXPECT_EQ(Shown(Lower()), (std::vector<std::string>{"2303.TW", "2454.TW"}));
}

TEST_F(SectorIdxInfoTest, PagesArrowsAndTheWheelMoveThroughManyMembersWithTheScrollBar) {
  ScatterSectors({{"IX0001.TW", "水泥", 10, 100, 1000}});
  // The Taiwan stocks the market-data service knows: the members a group text can name.
  const char* const kStocks[] = {"2330", "2317", "2454", "2412", "2882", "2881", "2891", "2886", "1301", "1303",
                                 "2002", "2308", "2303", "3711", "1101", "2603", "2609", "2615", "3008", "2357",
                                 "6488", "5347", "3105", "8299", "3293", "5483", "4966", "6274"};
  constexpr int kCount = static_cast<int>(std::size(kStocks));
  std::string text;
  for (int i = 0; i < kCount; ++i) {
    const std::string id = std::string(kStocks[i]) + ".TW";
    AddSymbol(id, StrFormat("股%d", i), kSymbolTypeStock, "T");
    SetQuote({id, "", i, i, 100 + i});
    text += (text.empty() ? "" : ",") + id;
  }
  CQuoteStore::SetDBItems("IX0001.TW", kDBSectorMembers, "", {{text}});
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  ASSERT_EQ(Upper()->GetMembers().size(), static_cast<size_t>(kCount));
  const int visible = Upper()->GetVisibleRows();
  ASSERT_GT(visible, 1);
  ASSERT_LT(visible, kCount);
  ASSERT_TRUE(Upper()->NeedsScrollBar());
  EXPECT_TRUE(Upper()->GetScrollBar()->IsWindowVisible());
  CRect view, grid;
  Upper()->GetClientRect(&view);
  Upper()->GetGrid()->GetWindowRect(&grid);
  EXPECT_EQ(grid.Width(), view.Width() - kGridScrollStrip) << "the bar stands right of the grid";

  struct Step {
    UINT key;  // 0: the wheel towards the user
    int selected;
    int top;
  };
  const Step steps[] = {
      {VK_NEXT, visible, visible},
      {VK_UP, visible - 1, visible - 1},  // from the first visible row a line up
      {VK_PRIOR, 0, 0},
      {VK_UP, 0, 0},  // nothing above the first
      {0, 0, visible},
      {VK_END, 0, visible},  // other keys do nothing
  };
  for (const Step& s : steps) {
    if (s.key == 0)
      Upper()->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    else
      Upper()->SendMessage(WM_KEYDOWN, s.key, 0);
    EXPECT_EQ(Upper()->GetSelectedRow(), s.selected) << "key " << s.key;
    EXPECT_EQ(Upper()->GetTopRow(), s.top) << "key " << s.key;
    EXPECT_EQ(Upper()->GetScrollBar()->GetScrollPos(), s.top);
  }
  // Page Down near the end stops at the last member, the last page full.
  for (int i = 0; i < kCount; ++i) Upper()->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_EQ(Upper()->GetSelectedRow(), kCount - 1);
  EXPECT_EQ(Upper()->GetTopRow(), kCount - visible);
  EXPECT_EQ(Data()->GetActiveSymbolID(1), Shown(Upper()).back()) << "the key's member becomes the active one";
  EXPECT_EQ(Data()->GetScreenStart(1), static_cast<UINT>(kCount - visible));
  Upper()->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(Upper()->GetSelectedRow(), kCount - 1);
}

// A member's weight is its stock value against the day volume of the sectors its V1 names (x 10000 for a stock),
// none unless each of them traded; the relative column is that weight less the day before's, none without it.
TEST_F(SectorIdxInfoTest, TheWeightIsTheStockValueAgainstTheMembersSectorsVolumeAndTheRelativeNeedsTheDayBefore) {
  ThreeMembers();  // IX0001.TW traded 1000
  AddSymbol("IX0002.TW", "塑膠", kSectorIndexType, "T");
  CQuoteStore::SetField("IX0002.TW", kFieldTotalVolume, 4000);
  AddSymbol("IX0003.TW", "紡織", kSectorIndexType, "T");
  CQuoteStore::SetField("IX0003.TW", kFieldTotalVolume, 0);
  const struct {
    const char* id;
    const char* related;
    double units;
    const char* prev;  // field 177, a fraction; null: none
    const char* weight;
    const char* relative;
  } rows[] = {
      {"2330.TW", "V1=IX0001.TW", 4567050, "0.4000", "45.67", "5.67"},               // 4567050 / 1000e4
      {"2303.TW", "V1=IX0001.TW,IX0002.TW", 6000250, "0.1250", "12.00", "-0.50"},    // 6000250 / 5000e4
      {"2454.TW", "V1=IX0001.TW,IX0003.TW", 3000000, "0.3000", "--", "--"},          // IX0003.TW did not trade
  };
  for (const auto& r : rows) {
    CQuoteStore::SetExtAttr(r.id, r.related, r.units);
    if (r.prev != nullptr) CQuoteStore::SetField(r.id, kFieldSectorPrevShare, 1, r.prev);
  }
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  ASSERT_NE(Upper()->GetRelatedList(), nullptr) << "the members' sectors are listed with their quotes";
  EXPECT_EQ(Upper()->GetRelatedList()->GetCount(), 3);
  EXPECT_EQ(Lower()->GetRelatedList(), nullptr) << "the lower view shows no weights";
  Upper()->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  ASSERT_EQ(Upper()->GetType(), 1);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(Cell(r, 2), rows[r].weight) << rows[r].id;
    EXPECT_EQ(Cell(r, 3), rows[r].relative) << rows[r].id;
  }
  // The relative column sorts by its values, a missing one last.
  ClickHeader(Upper(), 3);
  EXPECT_EQ(Shown(Upper()), (std::vector<std::string>{"2330.TW", "2303.TW", "2454.TW"}));
  EXPECT_TRUE(WindowPicture(Upper()).ok);

  // A sector's quote changes the weights of its members: both computed cells of each whose weight changed are
  // marked until the second after next; a member's own quote leaves its weight and marks nothing.
  CSectorIdxInfoGrid* grid = Upper()->GetGrid();
  const auto quote = [&](const char* id) {
    char payload[64] = {};
    std::snprintf(payload, sizeof payload, "%s", id);
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(payload));
  };
  quote("IX0001.TW");
  quote("2303.TW");
  EXPECT_FALSE(grid->IsComputedMarked("2303.TW", kFieldSectorShare)) << "its weight stayed";
  const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
  CQuoteStore::SetField("IX0001.TW", kFieldTotalVolume, 2000);
  quote("IX0001.TW");
  EXPECT_TRUE(grid->IsComputedMarked("2303.TW", kFieldSectorShare));
  EXPECT_TRUE(grid->IsComputedMarked("2303.TW", CSectorIdxInfoGrid::kFieldRelative));
  EXPECT_TRUE(grid->IsComputedMarked("2330.TW", kFieldSectorShare));
  EXPECT_FALSE(grid->IsComputedMarked("2454.TW", kFieldSectorShare)) << "still none";
  const auto weightOf = [&](const std::string& id) {
    Upper()->GetGrid()->RebuildRowCache();
    const std::vector<std::string> shown = Shown(Upper());
    const auto at = std::find(shown.begin(), shown.end(), id);
    return at == shown.end() ? std::string("<none>") : Cell(static_cast<int>(at - shown.begin()), 2);
  };
  EXPECT_EQ(weightOf("2330.TW"), "22.84") << "4567050 / 2000e4";
  EXPECT_EQ(weightOf("2303.TW"), "10.00") << "6000250 / 6000e4";
  EXPECT_TRUE(WindowPicture(Upper()).ok) << "a marked cell paints";
  grid->ExpireComputedMarks(before);
  EXPECT_TRUE(grid->IsComputedMarked("2303.TW", kFieldSectorShare)) << "kept in the second it was set";
  grid->ExpireComputedMarks(before + 60);
  EXPECT_FALSE(grid->IsComputedMarked("2303.TW", kFieldSectorShare));
  EXPECT_FALSE(grid->IsComputedMarked("2303.TW", CSectorIdxInfoGrid::kFieldRelative));
}

// The relative column is the weight less the day before's, in points: a change that rounds to nothing reads
// "0.00", neither a rise nor a fall; without either figure it is none.
TEST_F(SectorIdxInfoTest, TheRelativeColumnReadsTheWeightLessTheDayBeforesAndNoChangeAsNone) {
  const struct {
    const char* weight;  // field 159 as the view stores it; null: none
    const char* before;  // field 177, a fraction; null: none
    const char* relative;
  } rows[] = {
      {"12.00", "0.1150", "0.50"},
      {"12.00", "0.1250", "-0.50"},
      {"12.00", "0.1200", "0.00"},
      {"12.00", "0.12001", "0.00"},  // 12.00 - 12.001 rounds to nothing
      {"12.00", "0.11999", "0.00"},
      {"12.00", nullptr, "--"},
      {nullptr, "0.1200", "--"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(StrFormat("%s less %s", r.weight != nullptr ? r.weight : "none", r.before != nullptr ? r.before : "none"));
    CQuoteStore::Clear();
    AddSymbol("2330.TW", "台積電", kSymbolTypeStock, "T");
    if (r.weight != nullptr) CQuoteStore::SetField("2330.TW", kFieldSectorShare, std::atoi(r.weight) * 10000, r.weight);
    if (r.before != nullptr) CQuoteStore::SetField("2330.TW", kFieldSectorPrevShare, 1, r.before);
    CStockKey key;
    ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, std::string(), 1, 0));
    key.UpdateQuote();
    EXPECT_EQ(CSectorIdxInfoGrid::FormatComputed(&key, CSectorIdxInfoGrid::kFieldRelative), r.relative);
  }
}

// The weights a view shows as it (re)loads are what a change is told from: the reload itself marks nothing, and the
// first change of a weight after it is marked, whichever road reloaded the view.
TEST_F(SectorIdxInfoTest, AWeightsFirstChangeAfterAReloadIsMarkedAndTheReloadMarksNothing) {
  ThreeMembers();  // IX0001.TW traded 1000
  CQuoteStore::SetExtAttr("2330.TW", "V1=IX0001.TW", 4567050);
  CQuoteStore::SetExtAttr("2303.TW", "V1=IX0001.TW", 6000250);
  CQuoteStore::SetField("2330.TW", kFieldSectorPrevShare, 1, "0.4000");
  CQuoteStore::SetField("2303.TW", kFieldSectorPrevShare, 1, "0.1250");
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  CSectorIdxInfoGrid* grid = Upper()->GetGrid();
  int volume = 1000;
  const auto sectorTrades = [&] {
    volume += 1000;
    CQuoteStore::SetField("IX0001.TW", kFieldTotalVolume, volume);
    char payload[64] = "IX0001.TW";
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(payload));
  };
  const auto marked = [&](const char* id) {
    return grid->IsComputedMarked(id, kFieldSectorShare) && grid->IsComputedMarked(id, CSectorIdxInfoGrid::kFieldRelative);
  };
  const struct {
    const char* road;
    std::function<void()> reload;
  } roads[] = {
      {"the weights' tab chosen", [&] { Upper()->SendMessage(WM_KEYDOWN, VK_SPACE, 0); }},
      {"the pane's reload", [&] { Pane()->SendMessage(WM_PANE_RELOAD, 0, 0); }},
      {"another tab and back", [&] {
         Upper()->SendMessage(WM_KEYDOWN, VK_BACK, 0);
         Upper()->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
       }},
  };
  for (const auto& r : roads) {
    SCOPED_TRACE(r.road);
    if (Upper()->GetType() == 1) sectorTrades();  // a change just before the reload, marked while it lasts
    r.reload();
    ASSERT_EQ(Upper()->GetType(), 1);
    EXPECT_FALSE(marked("2330.TW")) << "a reload marks nothing";
    EXPECT_FALSE(marked("2303.TW"));
    const std::string before = Cell(0, 2);
    sectorTrades();
    EXPECT_NE(Cell(0, 2), before) << "the sector's trade moved the weight";
    EXPECT_TRUE(marked("2330.TW")) << "the first change after the reload";
    EXPECT_TRUE(marked("2303.TW"));
    EXPECT_FALSE(grid->IsComputedMarked("2454.TW", kFieldSectorShare)) << "no weight, no change";
  }
}

// Printing the pane draws the index views' rows where the views stand: each member's row in its even or odd
// background with its name's text on it, and the selection mark in the selected row alone.
TEST_F(SectorIdxInfoTest, PrintingThePaneDrawsTheIndexViewsRowsWithTheirTextsAndTheSelectionMark) {
  ThreeMembers();
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  CColorSet* colours = GetWndColorSet(Pane());
  ASSERT_NE(colours, nullptr);
  PrintedPane printed(Pane());
  ASSERT_TRUE(printed.Printed());
  CRect pane;
  Pane()->GetWindowRect(&pane);
  for (CSectorIdxInfo* view : {static_cast<CSectorIdxInfo*>(Upper()), Lower()}) {
    SCOPED_TRACE(view == Upper() ? "upper" : "lower");
    CSectorIdxInfoGrid* grid = view->GetGrid();
    CRect place;
    grid->GetWindowRect(&place);
    ASSERT_GT(grid->GetRowCount(), 1);
    for (int row = 0; row < grid->GetRowCount(); ++row) {
      CRect name;
      ASSERT_TRUE(grid->GetCellRect(row, 0, &name));
      name.OffsetRect(place.left - pane.left, place.top - pane.top);
      const COLORREF back = colours->GetColor(row % 2 == 0 ? kSectorColorRowEven : kSectorColorRowOdd);
      int background = 0, drawn = 0, mark = 0;
      for (int y = name.top + 1; y < name.bottom - 1; ++y)
        for (int x = name.left + 1; x < name.right - 1; ++x) {
          const COLORREF pixel = printed.Pixel(x, y);
          background += pixel == back ? 1 : 0;
          drawn += pixel != back ? 1 : 0;
          mark += pixel == colours->GetColor(kSectorColorSelectMark) ? 1 : 0;
        }
      EXPECT_GT(background, name.Width() * name.Height() / 2) << "row " << row << "'s background";
      EXPECT_GT(drawn, 0) << "row " << row << "'s name";
      EXPECT_EQ(mark > 0, row == grid->GetSelRow()) << "row " << row;
    }
  }
}

// (A member's own symbol menu needs the main frame: the program's end-to-end test opens it.)
TEST_F(SectorIdxInfoTest, ARightClickAwayFromAMembersNameOpensThePanesMenuWhileTheRotationWaits) {
  ThreeMembers();
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  CRect cell;
  ASSERT_TRUE(Lower()->GetGrid()->GetCellRect(0, 2, &cell));
  const RightClickMenu menu = RightClick(Lower()->GetGrid(), cell.CenterPoint());
  EXPECT_TRUE(menu.Has(ID_PANE_SETTINGS)) << "the pane's own menu";
  EXPECT_TRUE(menu.busy);
  EXPECT_FALSE(Pane()->IsBusy());
}

// A right click takes the default road (up to the view and the pane, whose own menu answers) away from the members'
// rows or while no name is hot; while a name is hot only the name itself offers a menu, the member's symbol menu
// (which needs the program's main frame: without one nothing opens, the pane's menu is no stand-in for it).
TEST_F(SectorIdxInfoTest, ARightClickWithNoNameHotTakesTheDefaultRoadAndWithOneHotOnlyItsNameOffersAMenu) {
  ThreeMembers();
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  // The lower view: the two peers of the upper view's member, with room below them.
  CSectorIdxInfoGrid* grid = Lower()->GetGrid();
  ASSERT_EQ(grid->GetRowCount(), 2);
  CRect name0, name1, value1, last;
  ASSERT_TRUE(grid->GetCellRect(0, 0, &name0));
  ASSERT_TRUE(grid->GetCellRect(1, 0, &name1));
  ASSERT_TRUE(grid->GetCellRect(1, 2, &value1));
  last = name1;
  CRect client;
  grid->GetClientRect(&client);
  // A row's place below the members.
  ASSERT_GT(grid->GetVisibleRowCount(0), grid->GetRowCount()) << "room below the members, client " << client.Height();
  const CPoint belowRows(last.CenterPoint().x, last.bottom + last.Height() / 2);
  CGridColumn header;
  ASSERT_TRUE(grid->GetColumnInfo(1, &header));
  // A click of kAtHotName lands where the mouse made the second member's name hot.
  const CPoint kAtHotName(-1, -1);
  enum Seen { kPanesMenu, kNothing };
  const struct {
    const char* what;
    bool nameHot;  // the mouse rests on the second member's name, else on one of its values
    CPoint at;
    Seen seen;
  } cases[] = {
      {"a name while none is hot", false, name1.CenterPoint(), kPanesMenu},
      {"below the members", false, belowRows, kPanesMenu},
      {"the header", false, header.rect.CenterPoint(), kPanesMenu},
      {"a value of the hot row", true, value1.CenterPoint(), kNothing},
      {"another member's name", true, name0.CenterPoint(), kNothing},
      {"the hot name, no main frame", true, kAtHotName, kNothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPoint hot = kAtHotName;
    if (c.nameHot)
      hot = OntoName(grid, 1);
    else
      grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(value1.CenterPoint().x, value1.CenterPoint().y));
    ASSERT_EQ(grid->GetHoverRow(), c.nameHot ? 1 : -1);
    const RightClickMenu menu = RightClick(grid, c.at == kAtHotName ? hot : c.at);
    EXPECT_EQ(menu.Has(ID_PANE_SETTINGS), c.seen == kPanesMenu) << "the pane's own menu";
    if (c.seen == kNothing) {
      EXPECT_TRUE(menu.items.empty()) << "no menu at all";
    }
    EXPECT_FALSE(Pane()->IsBusy());
  }
}

// A double click on a member's hot name opens it in the linked panes; on one of its values, or on a name the mouse
// does not rest on, it opens nothing.
TEST_F(SectorIdxInfoTest, ADoubleClickOpensAMemberOnlyFromItsHotName) {
  ThreeMembers();
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  CSectorIdxInfoGrid* grid = Upper()->GetGrid();
  CRect name, value;
  ASSERT_TRUE(grid->GetCellRect(1, 0, &name));
  ASSERT_TRUE(grid->GetCellRect(1, 1, &value));
  const std::string second = Upper()->GetMembers()[static_cast<size_t>(grid->GetRowItem(1))];
  const CPoint kAtHotName(-1, -1);
  const struct {
    const char* what;
    bool nameHot;
    CPoint at;
    bool opens;
  } cases[] = {
      {"a value", false, value.CenterPoint(), false},
      {"a name not hot", false, name.CenterPoint(), false},
      {"a value while the name is hot", true, value.CenterPoint(), false},
      {"the hot name", true, kAtHotName, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPoint at = c.at;
    if (c.nameHot) {
      const CPoint hot = OntoName(grid, 1);
      if (at == kAtHotName) at = hot;
    } else {
      grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(value.CenterPoint().x, value.CenterPoint().y));
    }
    page->synced.clear();
    page->doubleClicks.clear();
    grid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(page->synced, c.opens ? std::vector<std::string>{second} : std::vector<std::string>{});
    EXPECT_EQ(page->doubleClicks, c.opens ? std::vector<BOOL>{TRUE} : std::vector<BOOL>{});
  }
}

TEST_F(SectorIdxInfoTest, ThePanesHeaderToggleAndFontCommandsReachBothIndexViews) {
  ThreeMembers();
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  for (CSectorIdxInfo* view : {static_cast<CSectorIdxInfo*>(Upper()), Lower()})
    ASSERT_GT(view->GetGrid()->GetHeaderHeight(), 0);
  Pane()->SendMessage(WM_COMMAND, kCmdToggleHeader, 0);
  for (CSectorIdxInfo* view : {static_cast<CSectorIdxInfo*>(Upper()), Lower()})
    EXPECT_EQ(view->GetGrid()->GetHeaderHeight(), 0) << "the header goes from the index views too";
  Pane()->SendMessage(WM_COMMAND, kCmdToggleHeader, 0);
  const int rowHeight = Lower()->GetGrid()->GetRowHeight();
  Pane()->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  EXPECT_GT(Lower()->GetGrid()->GetRowHeight(), rowHeight) << "a larger font makes taller rows";
  EXPECT_GT(Upper()->GetGrid()->GetHeaderHeight(), 0);
}

// The login service's relayout notice (code 18) makes the views measure again at their next check (every third
// tick of timer 1); without it a check after the first finds nothing to do.
TEST_F(SectorIdxInfoTest, TheLoginServicesRelayoutNoticeMakesTheNextCheckMeasureAgain) {
  ThreeMembers();
  OpenScatter(CSectorDynamic::kModeSectors, TRUE);
  CSectorIdxInfo* const views[] = {Upper(), Lower()};
  const auto check = [&] {
    for (CSectorIdxInfo* view : views)
      for (int i = 0; i < 3; ++i) view->SendMessage(WM_TIMER, 1, 0);
  };
  check();
  const int rowHeight = Lower()->GetGrid()->GetRowHeight();
  ASSERT_EQ(Upper()->GetGrid()->GetRowHeight(), rowHeight);
  ASSERT_TRUE(Data()->EnlargeFont());
  check();
  for (CSectorIdxInfo* view : views)
    EXPECT_EQ(view->GetGrid()->GetRowHeight(), rowHeight) << "nothing asked for a new layout";
  std::vector<char> notice(KVS_NOTICE_BYTES, 0);
  const std::int32_t code = kKvsRelayout;
  std::memcpy(notice.data() + KVS_NOTICE_CODE_OFFSET, &code, sizeof code);
  Pane()->SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(notice.data()));
  check();
  for (CSectorIdxInfo* view : views)
    EXPECT_GT(view->GetGrid()->GetRowHeight(), rowHeight) << "the notice's check measured the larger font";
}

}  // namespace sector_pane_test
