// The trade library's managers the frame manager starts and ends: the deal manager and the trade library's stock
// manager on the service managers' notify lists, the order buckets, the kept strategies, the account and
// certificate managers, and the broker's start and futures-password messages.
#include <memory>
#include <string>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/ProgramFacts.h"
#include "app/ShellConstants.h"
#include "config/Config.h"
#include "controls/UnLoginAnnounceDlg.h"
#include "data/StockMgr.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxy.h"
#include "platform/ui/Messages.h"
#include "services/AccountMgr.h"
#include "services/CAMgr.h"
#include "services/MgrHV2.h"
#include "services/MgrHq.h"
#include "services/MgrKvs.h"
#include "services/MgrMsg.h"
#include "services/TradeSvcAccountVector.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/strategy/StrategyMgr.h"

BOOL CFrameMgr::InitTradeLibrary() {
  // The deal manager and the trade library's stock manager; the stock manager's window takes the trade messages
  // and the trade notifications for the trade windows.
  if (StartDealMgr() == nullptr) return FALSE;
  CStockMgr2* stockMgr2 = StartStockMgr2();
  if (stockMgr2 == nullptr || !stockMgr2->Create(this, 1)) return FALSE;
  if (!stockMgr2->Init(program_.GetEditionCode(), std::string(), std::string(), 1)) return FALSE;
  HWND window = stockMgr2->GetSafeHwnd();
  // The login and data services' managers send their notices to the trade library's stock manager after the
  // program's, which hands it the market's trade data before its panes; it passes them on to the trade windows.
  if (g_pStockMgr != nullptr) g_pStockMgr->SetTradeStockMgrWnd(window);
  services_.GetMgrKvs()->SetTradeStockMgrWnd(window);
  services_.GetMgrHq()->SetTradeStockMgrWnd(window);
  CMgrMsg* msg = services_.GetMgrMsg();
  if (msg != nullptr && msg->GetSafeHwnd() != nullptr) msg->AddNotifyWnd(WM_TRADE_MSG_NOTIFY, window);
  CMgrHV2* bridge = services_.GetMgrHV2();
  if (bridge != nullptr && bridge->GetSafeHwnd() != nullptr) bridge->AddNotifyWnd(WM_TRADE_NOTIFY, window);
  // The trade-service plug-in asks the trade library for lot sizes.
  SetIHVLotSize(DealMgr()->GetLotSizeIF());
  // The order buckets first, as the trade managers are made in that order; empty until a trade login reads them.
  bucketOrderMgr_ = std::make_unique<CBucketOrderMgr>();
  // The trade views' own symbol fields are resolved by the program for the whole run.
  tradeServiceMgr_ = std::make_unique<CTradeServiceMgr>();
  CreateQuickTradeSlots();
  // Market-if-touched orders are the broker's grant to the trade login: the bridge keeps it from the login answer.
  CQTModeData4::SetMITGrantSource([this] {
    CMgrHV2* grant = services_.GetMgrHV2();
    return grant != nullptr && grant->HasExtTradePermission();
  });
  // Of the trade managers, the account manager exists: it keeps the identities of the active trade service and
  // is the trade library's account interface.
  // Both managers keep the identities of the active trade service, found afresh at each use.
  auto activeService = []() -> CTradeSvcAccount* {
    CDealMgr* deal = DealMgr();
    return deal != nullptr && g_pTradeSvcAccounts != nullptr ? g_pTradeSvcAccounts->Find(deal->GetActServiceTSID())
                                                             : nullptr;
  };
  accountMgr_ = std::make_unique<CAccountMgr>(activeService);
  DealMgr()->SetAccMgrIF(accountMgr_.get());
  // The certificate settings of the same identities, kept for the run; nothing is saved at the close.
  caMgr_ = std::make_unique<CCAMgr>(activeService, [] { return CConfig::GetUserDataPath(); });
  return TRUE;
}

std::string CFrameMgr::FuturesPasswordPage() const {
  const CDealMgr* deal = DealMgr();
  std::string url, text;
  int width = 0;
  int height = 0;
  if (deal == nullptr || !deal->GetHtmlTextMessage(deal->GetActServiceTSID(), kFutPasswordMessageId,
                                                   kFutPasswordMessageName, &url, &text, &width, &height))
    return std::string();
  return url;
}

BOOL CFrameMgr::ShowStartMessage(const std::string& tsid) {
  CDealMgr* deal = DealMgr();
  if (!startMessageDlg_ || deal == nullptr) return FALSE;
  std::string url, text;
  int width = 0;
  int height = 0;
  if (!deal->GetHtmlTextMessage(tsid, kStartMessageId, kStartMessageName, &url, &text, &width, &height)) return FALSE;
  startMessageDlg_->SetSize(width, height);
  if (!url.empty()) {
    startMessageDlg_->SetHtmlUrl(url);
  } else {
    startMessageDlg_->SetHtmlText(text);
  }
  if (startMessageDlg_->GetSafeHwnd() == nullptr) {
    if (!startMessageDlg_->Show()) {
      MainLog()(kLogFailure).Write("CFrameMgr::ShowStartMessage the start-message window cannot be made");
      return FALSE;
    }
  } else {
    if (startMessageDlg_->IsIconic()) startMessageDlg_->ShowWindow(SW_RESTORE);
    startMessageDlg_->ShowWindow(SW_SHOW);
  }
  startMessageDlg_->SetForegroundWindow();
  return TRUE;
}

void CFrameMgr::EndTradeManagers() {
  // The buckets are written to the file they were read from (none before a trade login read one).
  if (bucketOrderMgr_ != nullptr && !bucketOrderMgr_->GetFilePath().empty() && !bucketOrderMgr_->Save(std::string()))
    MainLog()(kLogFailure).Write("CFrameMgr::OnClose the order buckets are not saved");
  bucketOrderMgr_.reset();
  // The kept strategies go to the file they were read from (none before a login read one).
  if (strategyMgr_ != nullptr && !strategyMgr_->GetPath().empty() && !strategyMgr_->Save(std::string()))
    MainLog()(kLogFailure).Write("CFrameMgr::OnClose the kept strategies are not saved");
  strategyMgr_.reset();
  tradeServiceMgr_.reset();
  if (!accountMgr_) return;
  // The account file is written only when an active service names it.
  if (!accountMgr_->GetFilePath().empty() && !accountMgr_->SaveFile(std::string()))
    MainLog()(kLogFailure).Write("CFrameMgr::OnClose the account manager's file is not saved");
  if (CDealMgr* deal = DealMgr(); deal != nullptr && deal->GetAccMgrIF() == accountMgr_.get())
    deal->SetAccMgrIF(nullptr);
  accountMgr_.reset();
  caMgr_.reset();
}
