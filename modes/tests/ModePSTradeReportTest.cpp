// The quick report pane's settings sheet over a copy of its settings: the market rows the active trade
// service's accounts support, the layout a radio stores, a stored layout kept when nothing is touched, and the
// mini-trade layout's sync type.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modes/ModePS_TradeReport.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "pages/model/QuickReportModeData.h"
#include "platform/ui/DlgControls.h"

namespace trade_report_sheet_test {

// The markets of the active service's account, as the start-up's hook answers them, for one test.
class SupportScope {
 public:
  explicit SupportScope(int support) {
    QuickReportModeHooks hooks;
    hooks.activeAccountSupport = [support] { return support; };
    before_ = SetQuickReportModeHooks(std::move(hooks));
  }
  ~SupportScope() { SetQuickReportModeHooks(std::move(before_)); }

 private:
  QuickReportModeHooks before_;
};

class ModePSTradeReportTest : public ModeSheetTestBase {
 protected:
  // Runs the sheet over a copy of the layout (and sync type); the body acts on the page, then OK.
  CQuickReportModeData Run(int layout, int syncType, const std::function<void(CPropertyPage&)>& body) {
    auto copy = std::make_unique<CQuickReportModeData>();
    copy->SetLayout(layout);
    copy->SetSyncType(syncType);
    CModePS_TradeReport sheet(nullptr, std::move(copy));
    std::vector<std::string> boxes;
    const INT_PTR result = RunSettingsSheet(sheet, boxes, IDYES, [&] {
      body(*sheet.GetActivePage());
      sheet.SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    });
    EXPECT_EQ(result, IDOK);
    CQuickReportModeData out;
    out.Copy(*sheet.GetQuickReportData());
    return out;
  }
  static int Rows(CPropertyPage& page, int combo) { return page.GetDlgItemAs<CComboBox>(combo)->GetCount(); }
  static void Click(CPropertyPage& page, int radio) { page.GetDlgItemAs<CButton>(radio)->Click(); }
};

TEST_F(ModePSTradeReportTest, AFuturesOnlyServiceGivesOneRowAndRadio1178StoresItsOrders) {
  const SupportScope support(CQuickReportModeData::kSupportFutOpt);
  const CQuickReportModeData data = Run(QRL_STOCK_FILLS, -1, [](CPropertyPage& page) {
    EXPECT_EQ(Rows(page, IDC_TRADE_REPORT_COMBO_ORDERS), 1);
    EXPECT_EQ(Rows(page, IDC_TRADE_REPORT_COMBO_WORKING), 1);
    EXPECT_EQ(Rows(page, IDC_TRADE_REPORT_COMBO_FILLS), 1);
    EXPECT_EQ(Rows(page, IDC_TRADE_REPORT_COMBO_HOLDINGS), 0);
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_TRADE_REPORT_RADIO_FILLS), BST_CHECKED);
    EXPECT_FALSE(page.GetDlgItem(IDC_TRADE_REPORT_RADIO_HOLDINGS)->IsWindowVisible()) << "no securities accounts";
    EXPECT_FALSE(page.GetDlgItem(IDC_TRADE_REPORT_RADIO_EQUITY)->IsWindowVisible());
    Click(page, IDC_TRADE_REPORT_RADIO_ORDERS);
  });
  EXPECT_EQ(data.GetLayout(), QRL_FUTOPT_ORDERS);
}

TEST_F(ModePSTradeReportTest, AStoredLayoutAppliedUntouchedStaysAndEachRadioStoresItsLayout) {
  const SupportScope support(CQuickReportModeData::kSupportStock | CQuickReportModeData::kSupportFutOpt);
  EXPECT_EQ(Run(QRL_OVERSEAS_ORDERS_EX, -1, [](CPropertyPage& page) {
              EXPECT_EQ(page.IsDlgButtonChecked(IDC_TRADE_REPORT_RADIO_ORDERS), BST_CHECKED);
              EXPECT_EQ(page.GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_COMBO_ORDERS)->GetCurSel(), 0);
            }).GetLayout(),
            QRL_OVERSEAS_ORDERS_EX);
  struct Row {
    int radio;
    int want;
  };
  for (const Row& row : {Row{IDC_TRADE_REPORT_RADIO_ORDERS, QRL_STOCK_ORDERS}, Row{IDC_TRADE_REPORT_RADIO_WORKING, QRL_STOCK_WORKING_ORDERS},
                         Row{IDC_TRADE_REPORT_RADIO_FILLS, QRL_STOCK_FILLS}, Row{IDC_TRADE_REPORT_RADIO_HOLDINGS, QRL_STOCK_HOLDINGS},
                         Row{IDC_TRADE_REPORT_RADIO_POSITIONS, QRL_FUTOPT_POSITIONS}, Row{IDC_TRADE_REPORT_RADIO_VIEWS, QRL_STOCK_UNREALIZED},
                         Row{IDC_TRADE_REPORT_RADIO_MINI_TRADE, QRL_MINI_TRADE}}) {
    EXPECT_EQ(Run(QRL_STOCK_HOLDINGS, -1, [&](CPropertyPage& page) { Click(page, row.radio); }).GetLayout(), row.want)
        << row.radio;
  }
}

TEST_F(ModePSTradeReportTest, TheMiniTradeLayoutsSyncTypeSetsOrClearsSyncTradeBar) {
  const SupportScope support(CQuickReportModeData::kSupportStock);
  const CQuickReportModeData cleared = Run(QRL_MINI_TRADE, 1, [](CPropertyPage& page) {
    EXPECT_TRUE(page.GetDlgItem(IDC_TRADE_REPORT_COMBO_SYNC)->IsWindowEnabled());
    page.GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_COMBO_SYNC)->SelectAsUser(0);
  });
  EXPECT_FALSE(cleared.GetSyncTradeBar());
  EXPECT_EQ(cleared.GetEffectiveSyncType(), -1);
  const CQuickReportModeData set = Run(QRL_MINI_TRADE, -1, [](CPropertyPage& page) {
    page.GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_COMBO_SYNC)->SelectAsUser(1);
  });
  EXPECT_TRUE(set.GetSyncTradeBar());
  EXPECT_EQ(set.GetEffectiveSyncType(), 0);
  const CQuickReportModeData other = Run(QRL_STOCK_ORDERS, 2, [](CPropertyPage& page) {
    EXPECT_FALSE(page.GetDlgItem(IDC_TRADE_REPORT_COMBO_SYNC)->IsWindowEnabled()) << "only for the mini-trade layout";
  });
  EXPECT_EQ(other.GetEffectiveSyncType(), 2) << "another layout leaves the sync type as it was";
}

}  // namespace trade_report_sheet_test
