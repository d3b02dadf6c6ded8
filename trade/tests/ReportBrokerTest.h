#pragma once
// The fixture of the report models' tests against the simulated broker: the broker's service logged in, the
// Traditional Chinese texts, message boxes answered and kept, the report host window made; a report model's
// full query run until its answer came.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "trade/tests/ReportHostWindow.h"

class ReportBrokerTest : public BrokerTradeTest {
 protected:
  void SetUp() override {
    BrokerTradeTest::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetModalResponder([this](const ModalRequest& request) {
      boxes.push_back(request.text);
      return IDOK;
    });
    LogIn();
    ASSERT_TRUE(host.Make());
    host.SetForcedQuery(TRUE);
  }
  void TearDown() override {
    host.Unmake();
    SetModalResponder(nullptr);
    kvRCFileFini();
    BrokerTradeTest::TearDown();
  }
  // The two reports' headings and models of a market group, the account of that kind selected.
  template <class Orders, class Fills>
  void SetUpReports(int kind, const char* id) {
    int count = 0;
    const VeskaFieldReport* table = Orders::GetColumnTable(&count);
    ASSERT_TRUE(host.orders.GetReportHeader()->InitHeader(table, count));
    table = Fills::GetColumnTable(&count);
    ASSERT_TRUE(host.fills.GetReportHeader()->InitHeader(table, count));
    host.orderModel = std::make_unique<Orders>(&host.orders, &host);
    host.matchModel = std::make_unique<Fills>(&host.fills, &host);
    AccInfo account{};
    account.kind = kind;
    std::strcpy(account.tradeId, id);
    host.SetSelectedAccount(&account);
  }
  // A full query of one report, answered to the host window.
  void Query(CTradeAuthMatchReportInterface* model, int tag) {
    const std::size_t before = host.answers.size();
    ASSERT_TRUE(model->RequestQuery(TRUE));
    ASSERT_TRUE(SpinUntil([&] { return host.answers.size() > before; }, 30000));
    ASSERT_EQ(host.answers.back(), tag);
  }
  static int ColumnOf(const CKvtReportCtrl& report, int item) {
    for (int c = 0; c < report.GetColumnCount(); ++c)
      if (report.GetColumn(c)->GetItemIndex() == item) return c;
    return -1;
  }

  ReportHostWindow host;
  std::vector<std::string> boxes;
};
