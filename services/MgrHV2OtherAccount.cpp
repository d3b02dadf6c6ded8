// The trade bridge's commands that log in with another account of the active trade service.
#include <cstring>
#include <string>

#include "config/TradeLoginSettings.h"
#include "config/UserSettings.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "platform/ui/MessageBox.h"
#include "services/LoginfutureDlg.h"
#include "services/MgrHV2.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"
#include "services/TradeSvcKvc2.h"
#include "services/ZIVReLoginDlg.h"

namespace {

constexpr UINT IDS_HV_NO_SERVICE_CONFIG = 37060;
constexpr int kOtherAccountServer = 0;

}  // namespace

BOOL CMgrHV2::LoginOtherAccount(OtherAccountForm form) {
  CWnd* frame = Host().GetOwnerMainFrame();
  CSingleDBChecker guard;
  if (!guard.Check(frame)) return FALSE;
  CDealMgr* deal = DealMgr();
  const std::string tsid = deal != nullptr ? deal->GetActServiceTSID() : std::string();
  CTradeSvcKvc2* server = FindServer(tsid);
  ITSObject* object = server != nullptr ? server->GetTSObject() : nullptr;
  ITSConfig* config = nullptr;
  if (object == nullptr || !object->GetConfig(&config) || config == nullptr) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV2::LoginOtherAccount GetConfig fail.");
    Host().ShowTopMessage(LoadString(IDS_HV_NO_SERVICE_CONFIG), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  int result = IDCANCEL;
  if (form == OtherAccountForm::Futures) {
    config->Release();
    CLoginfutureDlg dialog(*this, frame);
    dialog.SetTradeServiceId(tsid);
    dialog.SetAccountId(GetUserSettings().LoginName());
    result = Host().RunDialogOverFrames(dialog);
  } else {
    ZIVReLoginDlg dialog(*this, frame);
    dialog.SetService(kOtherAccountServer, config, tsid);
    config->Release();
    result = Host().RunDialogOverFrames(dialog);
  }
  if (result != IDOK) return TRUE;
  // The account just logged in: its trade id is the branch, a hyphen and the login id of the method.
  const CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
  const std::string key = trade.bid + "-" + trade.MethodLoginID();
  ITSObject* first = GetServerTSObject(kOtherAccountServer);
  AccInfo found;
  std::memset(&found, 0, sizeof found);
  bool have = false;
  for (int i = 0; first != nullptr && !have && i < first->GetAccountCount(); ++i) {
    if (!first->GetAccount(i, &found)) continue;
    have = RecordFieldText(found.tradeId, sizeof found.tradeId) == key;
    if (!have) WipeBytes(&found, sizeof found);
  }
  CheckPasswordChange(kOtherAccountServer, TRUE, have ? &found : nullptr);
  WipeBytes(&found, sizeof found);
  return TRUE;
}
