// The trade views' footer base on the offscreen platform: the first update turns dealing on only while the
// active trade service is logged in or connected, a view without a footer keeps its whole client area, the
// check-box heading of its report ticks and clears every row, and orders go nowhere without a container.

#include "trade/views/ViewStrategyBaseFooter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/tests/TradeTestFixture.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/ReportItems.h"
#include "ext/ui/ViewConstants.h"
#include "ext/ui/tests/WebTestSettings.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace {

const bool kFooterEngineSettings = PrepareUiWebTests();
constexpr int kCheckItem = 0;
constexpr UINT kFooterId = 3;
// The footer's page: an address nobody answers, so no test waits on the network.
constexpr const char* kFooterAddress = "https://127.0.0.1:1/footer3";

// A trade view that records how its first update set dealing, and whose report has a check-box column.
class RecordingView : public CViewStrategyBaseFooter {
 public:
  std::vector<std::pair<std::string, int>> enabled;
  CKvtReportCtrl report;

  void EnableDeal(const std::string& tsid, int flag) override { enabled.emplace_back(tsid, flag); }
  int GetCheckColumn() override { return kCheckItem; }

  void BuildReport(int rows) {
    ASSERT_TRUE(report.Create(WS_BORDER, CRect(0, 0, 380, 200), this, CKvtReportCtrl::kControlId));
    report.AddColumn(std::make_unique<CReportColumn>(kCheckItem, "", 30, FALSE, FALSE));
    report.AddColumn(std::make_unique<CReportColumn>(1, "Symbol", 150, FALSE, TRUE));
    report.AddColumn(std::make_unique<CReportColumn>(2, "Note", 150, FALSE, FALSE));
    for (int i = 0; i < rows; ++i) {
      auto order = std::make_unique<COrder>();
      order->symbolId = "S" + std::to_string(i);
      auto row = std::make_unique<CStockTradeRec>(std::move(order));
      row->AddItem(std::make_unique<CKvtRecordItemCheck>(i == 0));
      row->AddItem(std::make_unique<CReportRecordItemText>("S" + std::to_string(i)));
      row->AddItem(std::make_unique<CReportRecordItemText>("note"));
      report.AddRecord2(std::move(row), FALSE);
    }
    report.Populate();
  }

  std::vector<BOOL> Ticks() const {
    std::vector<BOOL> ticks;
    for (int i = 0; i < report.GetRecordCount(); ++i)
      ticks.push_back(static_cast<CStockTradeRec*>(report.GetRecord(i))->IsItemChecked(kCheckItem));
    return ticks;
  }

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
    const auto* nm = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
    if (nm->hdr.code == NM_CLICK) ToggleCheckAllFromHeader(nm);
    return TRUE;
  }
};

class FooterBaseTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    WriteServers(R"(<TradeServers>
  <Server TSID="SEC" Name="Securities" Server="127.0.0.1:1" Path="t"><Value Name="ServiceType">0x1</Value>
    <Value Name="Footer3">https://127.0.0.1:1/footer3</Value></Server>
</TradeServers>)");
    Start();
    deal = StartDealMgr();
    ASSERT_TRUE(deal->SetActService(0));
    ASSERT_TRUE(frame.Create("Frame", "trade view host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300),
                             nullptr, 0));
  }
  void TearDown() override {
    frame.DestroyWindow();
    StopDealMgr();
    TradeTest::TearDown();
  }

  CDealMgr* deal = nullptr;
  CWnd frame;
};

TEST_F(FooterBaseTest, TheFirstUpdateEnablesDealingOnlyWhileTheActiveServiceIsLoggedIn) {
  const struct {
    int state;
    int flag;
  } kStates[] = {{kTradeStateLoggedOut, 0}, {kTradeStateChanging, 0}, {kTradeStateLoggedIn, 1}, {kTradeStateLoggedOut, 0}};
  for (const auto& s : kStates) {
    ITSObject* object = Object("SEC");
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->SetState(s.state));
    object->Release();
    ASSERT_EQ(CDealMgr::TradeConnState("SEC"), s.state);

    RecordingView view;
    ASSERT_TRUE(view.CreateView(&frame, CRect(0, 0, 400, 300), 0xE900));
    EXPECT_FALSE(view.IsInitialised());
    view.SendMessage(WM_INITIALUPDATE);
    EXPECT_TRUE(view.IsInitialised());
    ASSERT_EQ(view.enabled.size(), 1u) << "state " << s.state;
    EXPECT_EQ(view.enabled[0], (std::pair<std::string, int>("SEC", s.flag))) << "state " << s.state;
  }
}

TEST_F(FooterBaseTest, AViewWithoutFooterKeepsItsWholeClientArea) {
  RecordingView view;
  view.SetFooterID(0);
  ASSERT_TRUE(view.CreateView(&frame, CRect(0, 0, 400, 300), 0xE900));
  view.SendMessage(WM_INITIALUPDATE);
  EXPECT_EQ(view.GetFooterWnd(), nullptr);
  EXPECT_EQ(view.GetFooterHeight(), 0);
  CRect rect(0, 0, 400, 300);
  view.ExcludeFooter(&rect);
  EXPECT_EQ(rect, CRect(0, 0, 400, 300));
  // A footer id the service does not configure makes no footer either.
  EXPECT_TRUE(view.LoadFooter(7));
  EXPECT_EQ(view.GetFooterWnd(), nullptr);
}

TEST_F(FooterBaseTest, AConfiguredFooterShowsItsAddressAlongTheBottomAndTheBodyKeepsTheRest) {
  ASSERT_TRUE(kFooterEngineSettings);
  RecordingView view;
  view.SetFooterID(kFooterId);
  ASSERT_TRUE(view.CreateView(&frame, CRect(0, 0, 400, 300), 0xE900));
  CHtmlMessageWnd* footer = view.GetFooterWnd();
  ASSERT_NE(footer, nullptr) << "made when the view was created";
  EXPECT_EQ(footer->GetDlgCtrlID(), static_cast<int>(kViewFooterWndId));
  EXPECT_EQ(footer->GetShownUrl(), kFooterAddress);
  EXPECT_EQ(footer->GetShownHtml(), "");

  view.SendMessage(WM_INITIALUPDATE);
  CRect client, placed;
  view.GetClientRect(&client);
  footer->GetWindowRect(&placed);
  ::ScreenToClient(view.GetSafeHwnd(), &placed);
  const int height = view.GetFooterHeight();
  ASSERT_GT(height, 0);
  EXPECT_EQ(placed, CRect(0, client.bottom - height, client.Width(), client.bottom));

  const struct {
    CRect in;
    CRect out;
  } kRects[] = {{CRect(0, 0, 400, 300), CRect(0, 0, 400, 300 - height)},
                {CRect(10, 20, 200, 20 + height), CRect(10, 20, 200, 20)},
                {CRect(10, 20, 200, 21), CRect(10, 20, 200, 20)},
                {CRect(), CRect()}};
  for (const auto& r : kRects) {
    CRect rect = r.in;
    view.ExcludeFooter(&rect);
    EXPECT_EQ(rect, r.out);
  }

  // A new size keeps the footer at the bottom, as wide as the view.
  view.MoveWindow(0, 0, 300, 200);
  footer->GetWindowRect(&placed);
  ::ScreenToClient(view.GetSafeHwnd(), &placed);
  EXPECT_EQ(placed, CRect(0, 200 - height, 300, 200));
}

TEST_F(FooterBaseTest, TwoClicksOnTheCheckBoxHeadingTickThenClearEveryRowAndOtherHeadingsChangeNothing) {
  RecordingView view;
  ASSERT_TRUE(view.CreateView(&frame, CRect(0, 0, 400, 300), 0xE900));
  view.BuildReport(3);
  ASSERT_EQ(view.Ticks(), (std::vector<BOOL>{TRUE, FALSE, FALSE}));

  ASSERT_TRUE(view.report.ClickHeaderAsUser(view.report.GetColumn(0)));
  EXPECT_EQ(view.Ticks(), (std::vector<BOOL>{TRUE, TRUE, TRUE}));
  EXPECT_TRUE(view.IsAllChecked());
  // A heading that does not sort reaches the view too, but it is not the check-box column.
  ASSERT_TRUE(view.report.ClickHeaderAsUser(view.report.GetColumn(2)));
  EXPECT_EQ(view.Ticks(), (std::vector<BOOL>{TRUE, TRUE, TRUE}));
  ASSERT_TRUE(view.report.ClickHeaderAsUser(view.report.GetColumn(0)));
  EXPECT_EQ(view.Ticks(), (std::vector<BOOL>{FALSE, FALSE, FALSE}));
  EXPECT_FALSE(view.IsAllChecked());

  // The ticked rows' orders, in record order.
  view.report.ToggleCheckItem(2, kCheckItem);
  std::vector<COrder*> checked;
  ASSERT_TRUE(CollectCheckedOrders(&view.report, &checked, kCheckItem));
  ASSERT_EQ(checked.size(), 1u);
  EXPECT_EQ(checked[0]->symbolId, "S2");
  std::vector<std::unique_ptr<COrder>> copies;
  ASSERT_TRUE(CopyOrders(checked, &copies));
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(copies[0].get(), checked[0]);
  EXPECT_EQ(copies[0]->symbolId, "S2");
}

TEST_F(FooterBaseTest, OrdersGoToNoBucketWithoutAContainer) {
  RecordingView view;
  ASSERT_TRUE(view.CreateView(&frame, CRect(0, 0, 400, 300), 0xE900));
  std::vector<COrder*> orders;
  EXPECT_FALSE(view.Order2Bucket(&orders));
  EXPECT_FALSE(view.Order2Bucket(nullptr));
}

}  // namespace
