#include "services/MgrKvs.h"

#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "platform/core/StrFormat.h"
#include "services/TickMeter.h"
#include "trade/LoginInfo.h"

BOOL CMgrKvs::InitPre(int* keepRunning) {
  CTickMeter meter("MgrKvs InitPre");
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return FALSE;
  std::string text1 = LoadString(IDS_KVS_INIT_1);
  std::string text2 = LoadString(IDS_KVS_INIT_2);
  if (text1.empty() || text2.empty()) return FALSE;
  if (!KVSInit(nullptr, text1.c_str(), text2.c_str())) return FALSE;
  libraryStarted_ = true;
  int out = 0;
  if (KVSProcessCmdLine(theApp.GetCommandLine().c_str(), keepRunning, &out) == 0) return TRUE;

  CKvcMgr& host = KvcMgr();
  if (!KVSInitData2(host.GetIdentity().c_str(), host.GetLocalIP().c_str(), IsTradeEdition(),
                    host.GetIdentityWithLangCode().c_str()))
    return FALSE;
  if (CLoginInfo* info = host.GetLoginInfo()) {
    for (const KvsServerEntry* server : info->GetServers()) {
      std::string address = StrFormat("%s//%s", server->address.c_str(), server->path.c_str());
      KVSAddIP(address.c_str(), server->name.c_str(), server->spare.c_str(), server->backup != 0);
    }
  }
  return KVSRegisterClassFactory();
}

BOOL CMgrKvs::TermPos() {
  CTickMeter meter("MgrKvs TermPos");
  if (!IsTerminated() && libraryStarted_) {
    KVSFiniData();
    KVSFini();
    libraryStarted_ = false;
  }
  return CMgrObj::TermPos();
}
