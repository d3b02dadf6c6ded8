// The two-symbol chart on a real page's K-chart pane over the simulated market: the pane's stored figures find
// their bars again when new history arrives, except the ones still as the page file holds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/ToolData.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/trade/StockMgr2.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/tests/PageXml.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/tests/KChartMarketPageFixture.h"
#include "ta/compare/CompareConstants.h"
#include "ta/compare/DuelChartWnd.h"
#include "ta/kchart/KChartModeData.h"

namespace {

constexpr const char* kDpStock = "2330.TW";
constexpr const char* kDpIndex = "TSE.TW";
constexpr int kDpDaily = 8;
constexpr int kDpDuelType = 4;
constexpr std::uint64_t kDpSeed = 116;
constexpr int kDpPageVersion = 116;
// A bar index no bar of the chart has: a point holding it was not placed by this chart's bars.
constexpr int kDpFarIndex = 100000;

class DuelChartPageTest : public KChartMarketPageTestBase {
 protected:
  DuelChartPageTest() : KChartMarketPageTestBase(kDpSeed) {}
  void SetUp() override {
    KChartMarketPageTestBase::SetUp();
    ASSERT_TRUE(CDuelChartWnd::Register());
    // The pool the compare symbol's key comes from.
    ASSERT_NE(StartStockMgr2(), nullptr);
    HQTestAdvance(60000);
  }
  void TearDown() override {
    StopStockMgr2();
    KChartMarketPageTestBase::TearDown();
  }
  // A page of one K-chart pane showing the stock against the index; the pane's figures as the page file held
  // them when it was read: the pane data written and read back as a page is.
  void OpenDuelPage(const ToolData* saved) {
    Open({{PM_KCHART}}, [&](CMultiPageData&, CPageData& pageData) {
      CPaneData* pane = pageData.GetFrame(0)->GetPanes()[0].get();
      auto* data = dynamic_cast<CKChartModeData*>(pane->GetModeData(PM_KCHART));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(kDpStock, TRUE, 0);
      data->SetFreq(kDpDaily);
      data->Validate();
      data->GetMainParam(kDpDaily)->SetChartType(kDpDuelType);
      data->SetCompareSymbol(kDpIndex);
      pane->SetToolKey(kDpStock);
      if (saved != nullptr) pane->AddToolRecord(*saved);
      XmlDoc written;
      AttrSetPtr writer = written.Writer("Pane");
      ASSERT_TRUE(pane->Save(writer.get(), kDpPageVersion));
      XmlDoc read(written.RawText());
      AttrSetPtr reader = read.Reader();
      ASSERT_TRUE(pane->Load(reader.get(), kDpPageVersion));
    });
    ASSERT_NE(Pane(), nullptr);
    ASSERT_TRUE(SpinUntil([this] { return Chart() != nullptr && !Chart()->GetTimeAxis().empty(); }, 5000))
        << "the chart shows the stock's days";
  }
  CKChartPaneWnd* Pane() const { return dynamic_cast<CKChartPaneWnd*>(page->Frame(0)->GetCurPane()); }
  CDuelChartWnd* Chart() const { return dynamic_cast<CDuelChartWnd*>(Pane()->GetChartWnd()); }
};

// A trend line over two of the chart's days whose bar indexes were not counted on this chart's bars.
ToolData TrendOver(int firstDate, int secondDate) {
  ToolData figure;
  figure.nType = 1;
  figure.strAreaKey = compare::kDuelAreaKey;
  figure.nFreq = kDpDaily;
  const int dates[] = {firstDate, secondDate, secondDate};
  for (size_t i = 0; i < figure.points.size(); ++i) {
    figure.points[i].nDate = dates[i];
    figure.points[i].dPrice = 500 + static_cast<double>(i);
    figure.points[i].nBarIndex = kDpFarIndex;
  }
  return figure;
}

// After new history, a figure the user drew since the page was read finds its bars by their dates; a figure
// still as the page holds it stays as it is.
TEST_F(DuelChartPageTest, NewHistoryPlacesTheFiguresOnTheirBarsExceptThoseAsThePageHoldsThem) {
  // Two of the days the chart shows, from a first opening of the page.
  OpenDuelPage(nullptr);
  const std::vector<std::pair<int, int>> axis = Chart()->GetTimeAxis();
  ASSERT_GT(axis.size(), 20u);
  ASSERT_GT(axis[10].first, 0);
  const int firstDate = axis[5].first;
  const int secondDate = axis[10].first;

  const ToolData saved = TrendOver(firstDate, secondDate);
  OpenDuelPage(&saved);
  CDuelChartWnd* chart = Chart();
  CPaneData* data = chart->GetPaneData();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->GetToolDataCount(), 1) << "the page's figure";
  ToolData drawn = saved;
  drawn.points[0].dPrice += 10;  // drawn by the user after the page was read
  data->AddToolRecord(drawn);
  ASSERT_EQ(data->GetToolDataCount(), 2);

  chart->OnDataNotify(HQ_NOTIFY_HIST_DATA, nullptr, TRUE);
  ToolData kept, placed;
  ASSERT_TRUE(data->GetToolRecord(0, kept));
  ASSERT_TRUE(data->GetToolRecord(1, placed));
  EXPECT_TRUE(kept == saved) << "as the page holds it";
  // The axis' slots are the bars from the first shown one.
  EXPECT_EQ(placed.points[0].nBarIndex, chart->GetFirstShownSlot() + 5) << "found by its date";
  EXPECT_EQ(placed.points[1].nBarIndex, chart->GetFirstShownSlot() + 10);
}

}  // namespace
