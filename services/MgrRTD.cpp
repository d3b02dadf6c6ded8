#include "services/MgrRTD.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/RcFile.h"
#include "ext/excel/ZRRTD.h"
#include "platform/ui/WinApp.h"
#include "services/ServiceConstants.h"
#include "services/TickMeter.h"

BOOL CMgrRTD::InitPre(int* keepRunning) {
  CTickMeter meter(MainLog(), "MgrRTD InitPre");
  if (keepRunning) *keepRunning = 1;
  if (AfxGetApp() == nullptr) return FALSE;
  const std::string name = LoadString(IDS_RTD_INIT_1);
  const std::string key = LoadString(IDS_RTD_INIT_2);
  if (!ZRRTDInit(nullptr, CKvcUtil::GetModulePath(nullptr).c_str(), name.c_str(), key.c_str(),
                 Host().GetEditionCode().c_str())) {
    MainLog()(KVLOG_FAILURE).Write("MgrRTD InitPre: the real-time data server does not start");
    return FALSE;
  }
  if (ZRRTDProcessCmdLine(Host().GetCommandLine().c_str(), keepRunning, &commandLineOut_) == 0) return TRUE;
  return ZRRTDRegisterClassFactory();
}

LRESULT CMgrRTD::OnNotify(WPARAM wParam, LPARAM lParam) {
  OnZRRTDNotify(static_cast<UINT>(wParam), lParam);
  return 0;
}

BOOL CMgrRTD::TermPos() {
  CTickMeter meter(MainLog(), "MgrRTD TermPos");
  ZRRTDFini();
  return TRUE;
}
