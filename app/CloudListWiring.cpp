/*
 * Connects the cloud symbol lists to the rest of the program through callbacks, so the service
 * needs no direct knowledge of accounts or windows. InstallCloudLists hands over a factory and a
 * host record.
 */
#include "app/CloudListWiring.h"

#include <memory>

#include "alerts/CloudeSvc.h"
#include "app/FrameMgr.h"
#include "app/kvApp.h"
#include "data/StockMgr.h"
#include "platform/core/TextCompare.h"
#include "services/TradeSvcAccountVector.h"
#include "services/UserAcc.h"

namespace {

// The first account of the main identity of the trade service's record.
bool FirstAccountOf(const std::string& tsid, CloudAccount& out) {
  // Each lookup may end in null, and the function then returns false with out untouched.
  CTradeSvcAccount* record = g_pTradeSvcAccounts != nullptr ? g_pTradeSvcAccounts->Find(tsid) : nullptr;
  if (record == nullptr) return false;
  const std::string mainUid = record->UpdateMainUID();
  const CUserAcc* user = record->FindUserAcc(mainUid);
  // The count is checked before account 0 is asked for, so an identity without accounts gives
  // null.
  const AccInfo* account = user != nullptr && user->GetAccountCount() > 0 ? user->GetAccount(0) : nullptr;
  if (account == nullptr) return false;
  out.kind = account->kind;
  out.accountId = RecordFieldText(account->tradeId, sizeof(account->tradeId));
  out.uid = RecordFieldText(account->uid, sizeof(account->uid));
  return true;
}

}  // namespace

void InstallCloudLists() {
  CStockMgr::SetCloudSvcFactory([]() -> std::unique_ptr<ICloudListSvc> { return std::make_unique<CCloudeSvc>(); });
  CloudSvcHost host;
  host.accountOf = FirstAccountOf;
  host.showText = [](const std::string& text) {
    // The frame window is looked up at each call; without one the notice is dropped.
    if (CFrameMgr* frameMgr = ::GetFrameMgr(); frameMgr != nullptr && frameMgr->GetSafeHwnd() != nullptr)
      frameMgr->ShowPlainNotice(text);
  };
  SetCloudSvcHost(std::move(host));
}
