// The quote table of the demo's quote page (501) through its settings command (6115), as a user drives the
// sheet: another column set, two rows of two grids and page cycling, OK: the pane draws four grids with the set's
// columns, and the page saved and opened again keeps them; Cancel after the same changes leaves the pane as it
// was. The time-and-sales pane of page 511 through the same command: the other view kind, OK, and the pane shows
// that view. Pictures for a person to look at (quote-settings.png, time-sales-settings.png).

#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/StockMgr.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "frame/MainFrame.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_Quote.h"
#include "modes/ModePS_TS.h"
#include "pages/model/ZIVModeData.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "pages/panes/ZIVViewInterface.h"
#include "tick/ZIVMatchGrids.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "util/TitleList.h"

namespace {

constexpr int kQuoteSettingsWaitMs = 20000;
// A shipped column set the demo page does not show.
constexpr const char* kQuoteSettingsSetName = "開高低收";

// The quote table of page 501 once its rows are there.
CQuotePaneWnd* OpenSettingsQuotePage(CMainFrame* frame, const char* number = "501") {
  CPageViewWnd* page = OpenDemoPage(frame, number);
  if (page == nullptr) return nullptr;
  for (int i = 0; i < page->GetPaneFrameCount(); ++i)
    if (auto* pane = dynamic_cast<CQuotePaneWnd*>(page->GetPaneFrame(i)->GetCurPane())) {
      if (!PumpMessagesUntil([pane] { return !pane->GetRows().empty(); }, kQuoteSettingsWaitMs)) return nullptr;
      return pane;
    }
  return nullptr;
}

// The grids the pane shows: made, visible and of some size.
int ShownQuoteGrids(CQuotePaneWnd* pane) {
  int shown = 0;
  for (int i = 0; CQuoteGrid* grid = pane->GetGrid(i); ++i) {
    CRect rect;
    grid->GetWindowRect(&rect);
    if (grid->IsWindowVisible() && rect.Width() > 0 && rect.Height() > 0) ++shown;
  }
  return shown;
}

// The row-0 fields of the pane's column set.
std::vector<int> QuoteSetFields(CQuotePaneWnd* pane) {
  std::vector<int> fields;
  CTitleList* titles = pane->GetTitleList();
  for (int c = 0; titles != nullptr && c < titles->GetCount(); ++c) fields.push_back(titles->GetFieldID(0, c));
  return fields;
}

// Whether every grid shows the fields, in their order, among its columns.
bool QuoteGridsShow(CQuotePaneWnd* pane, const std::vector<int>& fields) {
  for (int i = 0; CQuoteGrid* grid = pane->GetGrid(i); ++i) {
    size_t next = 0;
    for (int c = 0; c < grid->GetColumnCount() && next < fields.size(); ++c)
      if (grid->GetColumnField(c) == fields[next]) ++next;
    if (next != fields.size()) return false;
  }
  return true;
}

// The sheet's first page set as a user sets it: the column set by its name, the matrix typed, cycling clicked
// on; then OK or Cancel.
int DriveQuoteSheet(CModePS_Quote* sheet, int button) {
  CPropertyPage* page = sheet->GetActivePage();
  auto* sets = page->GetDlgItemAs<CComboBox>(IDC_QUOTE_TITLE_LIST);
  for (int i = 0; sets != nullptr && i < sets->GetCount(); ++i)
    if (sets->GetLBText(i) == kQuoteSettingsSetName) sets->SelectAsUser(i);
  page->GetDlgItemAs<CKVSpinBox>(IDC_QUOTE_GRID_ROWS)->TypeAsUser("2");
  page->GetDlgItemAs<CKVSpinBox>(IDC_QUOTE_GRID_COLUMNS)->TypeAsUser("2");
  page->CheckDlgButton(IDC_QUOTE_CYCLE_MODE, 1);
  page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_CYCLE_MODE, BN_CLICKED), 0);
  page->GetDlgItemAs<CKVSpinBox>(IDC_QUOTE_CYCLE_TIME)->TypeAsUser("5");
  sheet->SendMessage(WM_COMMAND, button, 0);
  return button;
}

// Whether the login's exchange authorisations hold the market.
bool Authorised(int market) {
  BYTE* auth = nullptr;
  int count = 0;
  if (!KVSGetLoginInfoAuth(KVS_AUTH_EXCH, &auth, &count)) return false;
  std::unique_ptr<BYTE[]> owned(auth);
  const auto* records = reinterpret_cast<const KVS_AUTHINFO*>(auth);
  for (int i = 0; i < count; ++i)
    if (KvsAuthExchange(records[i]) == market) return true;
  return false;
}

// Runs the pane's settings command with the sheet answered by DriveSheet.
void RunQuoteSettings(CQuotePaneWnd* pane, int button) {
  bool shown = false;
  const ModalResponder before = SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CModePS_Quote*>(request.dialog) : nullptr;
    if (sheet == nullptr) return request.kind == ModalRequest::Kind::MessageBox ? IDOK : IDCANCEL;
    shown = true;
    return DriveQuoteSheet(sheet, button);
  });
  pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  SetModalResponder(before);
  EXPECT_TRUE(shown) << "6115 opens the quote sheet";
}

}  // namespace

TEST(DemoQuoteSettingsTest, TheSheetsMatrixColumnSetAndCyclingReachThePaneAndItsPageFile) {
  DemoProgram program{"quote-settings"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(20, 20, 1100, 760);
  CQuotePaneWnd* pane = OpenSettingsQuotePage(frame);
  ASSERT_NE(pane, nullptr) << "page 501 shows a quote table";
  CQuoteModeData* data = pane->GetQuoteModeData();
  const std::string shippedSet = data->GetTitleListID();
  const int shippedGrids = ShownQuoteGrids(pane);
  ASSERT_EQ(shippedGrids, data->GetRow() * data->GetColumn());
  ASSERT_NE(shippedGrids, 4) << "the demo page starts with another matrix";

  // Cancel: the pane stays as it was.
  RunQuoteSettings(pane, IDCANCEL);
  EXPECT_EQ(ShownQuoteGrids(pane), shippedGrids);
  EXPECT_EQ(data->GetTitleListID(), shippedSet);
  EXPECT_EQ(data->GetCycleMode(), 0);

  // OK: four grids with the chosen set's columns, cycling every five seconds.
  RunQuoteSettings(pane, IDOK);
  pane->UpdateWindow();
  EXPECT_EQ(ShownQuoteGrids(pane), 4);
  EXPECT_NE(data->GetTitleListID(), shippedSet);
  const std::vector<int> fields = QuoteSetFields(pane);
  ASSERT_FALSE(fields.empty());
  EXPECT_TRUE(QuoteGridsShow(pane, fields));
  EXPECT_EQ(data->GetCycleMode(), 1);
  EXPECT_EQ(data->GetCycleTime(), 5);
  EXPECT_TRUE(RenderToPng(pane, (PictureFolder() / "quote-settings.png").string()));
  const std::string chosenSet = data->GetTitleListID();

  // Saved with the page and read back from its file.
  frame->SendMessage(WM_COMMAND, ID_PAGE_SAVE, 0);
  ASSERT_NE(OpenDemoPage(frame, "502"), nullptr);
  CQuotePaneWnd* reopened = OpenSettingsQuotePage(frame);
  ASSERT_NE(reopened, nullptr);
  CQuoteModeData* again = reopened->GetQuoteModeData();
  EXPECT_EQ(again->GetRow(), 2);
  EXPECT_EQ(again->GetColumn(), 2);
  EXPECT_EQ(again->GetTitleListID(), chosenSet);
  EXPECT_EQ(again->GetCycleMode(), 1);
  EXPECT_EQ(again->GetCycleTime(), 5);
  EXPECT_EQ(ShownQuoteGrids(reopened), 4);
  EXPECT_TRUE(QuoteGridsShow(reopened, fields));
}

// Whether the active trade service has an account trading Hong Kong securities.
bool TradesHongKong() {
  CDealMgr* deals = DealMgr();
  return deals != nullptr && (deals->GetAccountSupportTrade(deals->GetActServiceTSID()) & kAccountTradesHongKong) != 0;
}

// Opens the pane's sheet on its alert page and hands the page to `look`; FALSE when no sheet opened.
bool LookAtAlertPage(CQuotePaneWnd* pane, const std::function<void(CModePS_Quote*, CPropertyPage*)>& look) {
  bool shown = false;
  const ModalResponder before = SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CModePS_Quote*>(request.dialog) : nullptr;
    if (sheet == nullptr) return request.kind == ModalRequest::Kind::MessageBox ? IDOK : IDCANCEL;
    shown = true;
    sheet->SetActivePage(2);
    look(sheet, sheet->GetActivePage());
    return IDCANCEL;
  });
  pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  SetModalResponder(before);
  return shown;
}

// The alert page as the demo user meets it: the demo account's features bring the second family of alert groups,
// and the Hong Kong and Shanghai conditions show only when the active trade service trades Hong Kong securities.
TEST(DemoQuoteSettingsTest, TheAlertPageShowsTheDemoUsersAlertGroupsAndConditions) {
  DemoProgram program{"quote-alert-page"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CQuotePaneWnd* pane = OpenSettingsQuotePage(frame);
  ASSERT_NE(pane, nullptr);
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  const int groups = lists->GetGroupCount(kGroupAlert) + lists->GetGroupCount(kGroupAlert2);
  ASSERT_GT(lists->GetGroupCount(kGroupAlert), 0) << "the feed lists its alert groups";
  ASSERT_GT(lists->GetGroupCount(kGroupAlert2), 0) << "and those of the second family, which ZEP04 offers";
  const bool hongKong = TradesHongKong();
  EXPECT_TRUE(LookAtAlertPage(pane, [&](CModePS_Quote* sheet, CPropertyPage* page) {
    EXPECT_EQ(page->GetDlgItemAs<CComboBox>(IDC_QUOTE_ALERT_GROUP)->GetCount(), groups);
    EXPECT_GT(page->GetDlgItemAs<CListBox>(IDC_QUOTE_ALERT_AVAILABLE)->GetCount(), 0);
    EXPECT_TRUE(page->GetDlgItem(IDC_QUOTE_ALERT_MARKET_TW)->IsWindowVisible());
    for (const auto& [id, market] : {std::pair{IDC_QUOTE_ALERT_MARKET_HK, 7}, std::pair{IDC_QUOTE_ALERT_VALUE_HK, 7},
                                     std::pair{IDC_QUOTE_ALERT_MARKET_SH, 8}})
      EXPECT_EQ(page->GetDlgItem(id)->IsWindowVisible() != FALSE, hongKong && Authorised(market)) << id;
    page->UpdateWindow();
    EXPECT_TRUE(RenderToPng(sheet, (PictureFolder() / "quote-alert-page.png").string()));
  }));
}

// The quote edition logs in without a trade service, so no account trades Hong Kong securities: the Hong Kong and
// Shanghai conditions stay hidden though the login holds those markets; Taiwan's shows.
TEST(DemoQuoteSettingsTest, WithoutAnAccountTradingHongKongItsConditionsStayHidden) {
  DemoProgram program{"quote-alert-no-hk", DemoEdition::Quote};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CQuotePaneWnd* pane = OpenSettingsQuotePage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_FALSE(TradesHongKong()) << "the quote edition trades nothing";
  ASSERT_TRUE(Authorised(7)) << "the login holds Hong Kong";
  EXPECT_TRUE(LookAtAlertPage(pane, [](CModePS_Quote*, CPropertyPage* page) {
    EXPECT_TRUE(page->GetDlgItem(IDC_QUOTE_ALERT_MARKET_TW)->IsWindowVisible());
    for (int id : {IDC_QUOTE_ALERT_MARKET_HK, IDC_QUOTE_ALERT_VALUE_HK, IDC_QUOTE_ALERT_MARKET_SH})
      EXPECT_FALSE(page->GetDlgItem(id)->IsWindowVisible()) << id;
  }));
}

TEST(DemoQuoteSettingsTest, TheTimeAndSalesPaneShowsTheViewKindChosenInItsSheet) {
  DemoProgram program{"time-sales-settings"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(20, 20, 1100, 760);
  CPageViewWnd* page = OpenDemoPage(frame, "511");
  ASSERT_NE(page, nullptr);
  auto* pane = dynamic_cast<ZIVPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr) << "page 511 shows a time-and-sales pane";
  ASSERT_NE(dynamic_cast<ZIVMatchGrids*>(pane->GetView()), nullptr) << "the demo shows the match grids";
  bool shown = false;
  const ModalResponder before = SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CModePS_TS*>(request.dialog) : nullptr;
    if (sheet == nullptr) return request.kind == ModalRequest::Kind::MessageBox ? IDOK : IDCANCEL;
    shown = true;
    auto* kinds = sheet->GetActivePage()->GetDlgItemAs<CComboBox>(IDC_TS_UI_TYPE);
    if (kinds != nullptr) kinds->SelectAsUser(1);
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  SetModalResponder(before);
  ASSERT_TRUE(shown) << "6115 opens the time-and-sales sheet";
  EXPECT_EQ(pane->GetZIVModeData()->GetUIType(), 1);
  EXPECT_EQ(dynamic_cast<ZIVMatchGrids*>(pane->GetView()), nullptr);
  EXPECT_NE(dynamic_cast<IZIVMonitorRows*>(pane->GetView()), nullptr) << "the alert monitor shows";
  page->UpdateWindow();
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "time-sales-settings.png").string()));
}
