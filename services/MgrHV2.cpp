#include "services/MgrHV2.h"

#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "ext/base/RcFile.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "services/TickMeter.h"
#include "trade/LoginInfo.h"

BOOL CMgrHV2::InitPre(int* keepRunning) {
  CTickMeter meter("MgrHV InitPre");
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return FALSE;
  std::string text1 = LoadString(IDS_HV_INIT_1);
  std::string text2 = LoadString(IDS_HV_INIT_2);
  if (text1.empty() || text2.empty()) return FALSE;
  if (!HVInit(nullptr, text1.c_str(), text2.c_str(), nullptr)) return FALSE;
  libraryStarted_ = true;
  HVSetVersionNum(theApp.GetVersionLong().c_str());
  if (HVProcessCmdLine(theApp.GetCommandLine().c_str(), keepRunning, &cmdLineFlag_) == 0) return TRUE;

  // The first primary server is the main address; the last of all other entries is the backup address.
  std::string mainAddress, backupAddress;
  CKvcMgr& host = KvcMgr();
  bool haveMain = false;
  if (CLoginInfo* info = host.GetLoginInfo()) {
    for (const KvsServerEntry* server : info->GetServers()) {
      std::string address = StrFormat("%s/%s", server->address.c_str(), server->path.c_str());
      if (!haveMain && server->backup == 0) {
        mainAddress = address;
        haveMain = true;
      } else {
        backupAddress = address;
      }
    }
  }
  if (!HVInitData(host.GetKvsRegPath().c_str(), host.GetIdentity().c_str(), host.GetLocalIP().c_str(),
                  GetEditionCode().c_str(), mainAddress.c_str(), backupAddress.c_str()))
    return FALSE;
  return HVRegisterClassFactory() != 0 ? TRUE : FALSE;
}

BOOL CMgrHV2::TermPos() {
  CTickMeter meter("MgrHV TermPos");
  if (libraryStarted_) {
    HVFini();
    libraryStarted_ = false;
  }
  return CMgrObj::TermPos();
}
