// The trade settings sheet in the demo program after its trade login, opened from the trade menu: the pages the
// main frame shows and their Alt keys, the after-order page's futures word (its own bits replaced, the library's
// kept), the copy committed and saved only with OK, and the defaults' button; the next futures order from the trade
// pane is asked or not as the word says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "config/Config.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "frame/MainFrame.h"
#include "frame/TradePaneManager.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "services/MgrHV2.h"
#include "services/TradeSettingDlg.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"

namespace trade_settings_test {

void Press(CWnd& window, int id) { window.SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0); }
void Click(CDialog& page, int id) { page.GetDlgItemAs<CButton>(id)->Click(); }

std::vector<std::string> MarketTexts(CDialog& page) {
  std::vector<std::string> texts;
  auto* box = page.GetDlgItemAs<CComboBox>(IDC_TRADE_SETTING_MARKET);
  for (int i = 0; box != nullptr && i < box->GetCount(); ++i) texts.push_back(box->GetLBText(i));
  return texts;
}

// A futures buy of one contract sent from the frame's trade pane, as its order bar sends one; the questions the
// user was asked (answered Yes) are counted.
struct PaneSend {
  int sent = 0;
  int questions = 0;
};
PaneSend SendFuturesFromPane(CMainFrame& frame) {
  COrder order;
  order.account = kDemoFuturesAccount;
  order.symbolId = std::string(kDemoFuturesContract) + ".TF";
  order.dealType = kDealTypeFutures;
  order.side = kOrderSideBuy;
  order.quantity = 1;
  order.priceKind = kOrderPriceMarket;
  order.condition = kOrderConditionIOC;
  PaneSend out;
  const ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    if ((request.type & MB_YESNO) == MB_YESNO) ++out.questions;
    return static_cast<int>(IDYES);
  });
  std::vector<COrder*> orders{&order};
  out.sent = frame.GetTradePaneManager()->SendOrders(&orders);
  SetModalResponder(previous);
  return out;
}

// Runs the menu's trade settings item; the sheet is answered by `answer`, message boxes by Yes.
int RunSheet(CMainFrame& frame, const std::function<int(CTradeSettingDlg&)>& answer) {
  int runs = 0;
  const ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    if (auto* sheet = dynamic_cast<CTradeSettingDlg*>(request.dialog)) {
      ++runs;
      return answer(*sheet);
    }
    return request.kind == ModalRequest::Kind::MessageBox ? static_cast<int>(IDYES) : static_cast<int>(IDCANCEL);
  });
  const UINT command = MenuBarCommand(frame.GetMenuBarMenu(), "交易設定");
  EXPECT_NE(command, 0u);
  frame.SendMessage(WM_COMMAND, command, 0);
  PumpMessagesUntil([&] { return runs > 0; }, kDemoWaitMs);
  SetModalResponder(previous);
  return runs;
}

TEST(TradeSettingsEndToEndTest, TheSheetEditsACopyThatOnlyOKCommitsAndSaves) {
  DemoProgram program{"trade-settings"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CDealMgr* deal = DealMgr();
  ASSERT_NE(deal, nullptr);
  // The futures word as the library left it: the page's own bits and the library's 0x001 and 0x080.
  CTradePriceSetting start = *deal->GetTradeSetting();
  start.confirm[CTradePriceSetting::kConfirmFutures] = 0x2332 | 0x081;
  deal->SetTradeSetting(start);
  const std::string file = CConfig::GetUserDataPath() + "/" + CDealMgr::kSettingFile;

  // Cancel keeps everything, whatever the pages did.
  ASSERT_EQ(RunSheet(*frame,
                     [](CTradeSettingDlg& sheet) {
                       sheet.SetActivePage(2);
                       Click(*sheet.GetActivePage(), IDC_TRADE_SETTING_CHECK_6);
                       Press(sheet, IDCANCEL);
                       return IDCANCEL;
                     }),
            1);
  EXPECT_EQ(deal->GetTradeSetting()->confirm[CTradePriceSetting::kConfirmFutures], 0x2332 | 0x081);
  EXPECT_FALSE(PathExists(file));

  struct Seen {
    int pages = 0;
    bool barPagePresent = true;
    int afterAltT = -1, afterAltQ = -1;
    std::vector<std::string> markets;
    int futuresWord = -1;
  } seen;
  ASSERT_EQ(RunSheet(*frame,
                     [&](CTradeSettingDlg& sheet) {
                       seen.pages = sheet.GetPageCount();
                       seen.barPagePresent = sheet.IsPagePresent(1);
                       // The demo user's accounts trade securities, futures (and so options) and Hong Kong
                       // securities.
                       seen.markets = MarketTexts(*sheet.GetActivePage());
                       EXPECT_TRUE(RenderToPng(&sheet, (PictureFolder() / "trade-settings-prices.png").string()));
                       // Alt+T names the absent page: nothing; Alt+Q the pane page, the second shown.
                       Press(sheet, IDC_TRADE_SETTING_SHORTCUT_FIRST + 1);
                       seen.afterAltT = sheet.GetActiveIndex();
                       Press(sheet, IDC_TRADE_SETTING_SHORTCUT_FIRST + 2);
                       seen.afterAltQ = sheet.GetActiveIndex();
                       // The after-order page, futures: the page's boxes off, "no confirmation" on.
                       Press(sheet, IDC_TRADE_SETTING_SHORTCUT_FIRST + 3);
                       CDialog& after = *sheet.GetActivePage();
                       after.GetDlgItemAs<CComboBox>(IDC_TRADE_SETTING_MARKET)->SelectAsUser(1);
                       for (int id : {IDC_TRADE_SETTING_CHECK_3, IDC_TRADE_SETTING_CHECK_4, IDC_TRADE_SETTING_CHECK_5})
                         if (after.IsDlgButtonChecked(id) == BST_CHECKED) Click(after, id);
                       Click(after, IDC_TRADE_SETTING_CHECK_6);
                       EXPECT_TRUE(RenderToPng(&sheet, (PictureFolder() / "trade-settings-after.png").string()));
                       Press(sheet, IDOK);
                       return IDOK;
                     }),
            1);
  EXPECT_EQ(seen.pages, 5);
  EXPECT_FALSE(seen.barPagePresent);
  EXPECT_EQ(seen.afterAltT, 0);
  EXPECT_EQ(seen.afterAltQ, 1);
  EXPECT_EQ(seen.markets, (std::vector<std::string>{"證券", "期貨", "選擇權", "港股"}));
  // 0x2332 cleared, 0x001 and 0x080 kept, 0x400 set: futures orders go without the library's confirmation.
  EXPECT_EQ(deal->GetTradeSetting()->confirm[CTradePriceSetting::kConfirmFutures], 0x481);
  EXPECT_TRUE(deal->GetTradeSetting()->SkipsConfirmation(kDealTypeFutures));
  EXPECT_FALSE(deal->GetTradeSetting()->SkipsConfirmation(kDealTypeStock));
  // The next futures order from the trade pane goes to the broker without a question.
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  const size_t booked = broker->FutureOrders().size();
  const PaneSend unasked = SendFuturesFromPane(*frame);
  EXPECT_EQ(unasked.sent, 1);
  EXPECT_EQ(unasked.questions, 0);
  EXPECT_EQ(broker->FutureOrders().size(), booked + 1);
  // Saved: the next start reads the same.
  std::string saved;
  ASSERT_TRUE(ReadFileContent(file, &saved));
  EXPECT_NE(saved.find("FuturesConfirm=\"1153\""), std::string::npos) << saved;

  // The defaults' button, answered yes, resets the copy, and the made pages show the defaults; OK commits it.
  struct Restored {
    int copyWord = -1;
    UINT noConfirmShown = BST_CHECKED;
  } restored;
  ASSERT_EQ(RunSheet(*frame,
                     [&](CTradeSettingDlg& sheet) {
                       Press(sheet, IDC_TRADE_SETTING_SHORTCUT_FIRST + 3);
                       Press(sheet, IDC_TRADE_SETTING_RESTORE);
                       restored.copyWord = sheet.GetSetting()->confirm[CTradePriceSetting::kConfirmFutures];
                       CDialog& after = *sheet.GetActivePage();
                       after.GetDlgItemAs<CComboBox>(IDC_TRADE_SETTING_MARKET)->SelectAsUser(1);
                       restored.noConfirmShown = after.IsDlgButtonChecked(IDC_TRADE_SETTING_CHECK_6);
                       Press(sheet, IDOK);
                       return IDOK;
                     }),
            1);
  EXPECT_EQ(restored.copyWord, 0);
  EXPECT_EQ(restored.noConfirmShown, static_cast<UINT>(BST_UNCHECKED));
  EXPECT_EQ(deal->GetTradeSetting()->confirm[CTradePriceSetting::kConfirmFutures], 0);
  EXPECT_FALSE(deal->GetTradeSetting()->SkipsConfirmation(kDealTypeFutures));
  // With the defaults the user confirms the next order again.
  const PaneSend asked = SendFuturesFromPane(*frame);
  EXPECT_EQ(asked.sent, 1);
  EXPECT_EQ(asked.questions, 1);
  EXPECT_EQ(broker->FutureOrders().size(), booked + 2);
}

}  // namespace trade_settings_test

// The trade bar the settings ask for reaches the main frame at the next trade login: with pane type 1 the active
// service's trade pane shows the keyboard bar, with 0 the order-entry bar again.
TEST(TradeSettingsEndToEndTest, TheNextTradeLoginShowsTheTradeBarOfTheSettingsPaneType) {
  DemoProgram program{"trade-bar-type"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CDealMgr* deal = DealMgr();
  ASSERT_NE(deal, nullptr);
  CMgrHV2* bridge = KvcMgr().GetMgrHV2();
  ASSERT_NE(bridge, nullptr);
  ASSERT_NE(frame->GetTradePaneManager(), nullptr);
  for (const int paneType : {1, 0}) {
    CTradePriceSetting setting = *deal->GetTradeSetting();
    setting.tradeBarPaneType = paneType;
    deal->SetTradeSetting(setting);
    ASSERT_TRUE(deal->SaveTradeSetting());
    ASSERT_EQ(bridge->Connect(0, FALSE, TRUE), 1);
    ASSERT_EQ(bridge->Connect(0, TRUE, TRUE), 1) << bridge->GetLastError();
    CTradePane* pane = frame->GetTradePaneManager()->FindPaneByTSID(deal->GetActServiceTSID());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetKind(), paneType == 1 ? CTradePaneManager::kKindKBBar : CTradePaneManager::kKindOrder)
        << paneType;
  }
}

// The trade menu's item shows every main frame's trade pane of the active service again, docked at its side,
// after the user closed it; before the trade login there is no pane to show and the item is greyed.
TEST(TradeSettingsEndToEndTest, TheTradeMenusItemShowsTheClosedTradePaneAgain) {
  DemoProgram program{"show-trade-panes"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CDealMgr* deal = DealMgr();
  ASSERT_NE(deal, nullptr);
  CTradePaneManager* panes = frame->GetTradePaneManager();
  ASSERT_NE(panes, nullptr);
  CTradePane* pane = panes->FindPaneByTSID(deal->GetActServiceTSID());
  ASSERT_NE(pane, nullptr);
  // The configured item's own id, which the frame maps to its command.
  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), "顯示下單窗格");
  ASSERT_NE(command, 0u);
  auto enabled = [&] {
    CCmdUI ui;
    ui.m_nID = command;
    frame->UpdateCommand(ui);
    return ui.m_enabled != FALSE;
  };
  EXPECT_TRUE(enabled());
  ASSERT_TRUE(panes->ShowPane(pane->GetID(), FALSE));
  ASSERT_FALSE(panes->IsTradePaneShown(pane->GetID())) << "the user closed it";
  frame->SendMessage(WM_COMMAND, command, 0);
  EXPECT_TRUE(PumpMessagesUntil([&] { return panes->IsTradePaneShown(pane->GetID()) != FALSE; }, kDemoWaitMs));
  EXPECT_EQ(panes->FindPane(-1), pane) << "it is the frame's current trade pane";
  // After the trade logout the active service has no pane: the item is greyed.
  ASSERT_EQ(KvcMgr().GetMgrHV2()->Connect(0, FALSE, TRUE), 1);
  EXPECT_TRUE(PumpMessagesUntil([&] { return !enabled(); }, kDemoWaitMs));
}
