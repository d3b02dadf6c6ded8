#include "services/MgrNEB.h"

#include <cstring>

#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/messaging/NEBObj.h"
#include "ext/messaging/NEBProxy.h"
#include "ext/trade/OrderUtil.h"
#include "platform/ui/WinApp.h"
#include "services/FeeSchedules.h"
#include "services/SecretWipe.h"
#include "services/TickMeter.h"

namespace {

// The rate texts the login service hands over per user.
constexpr int kRateBufferSize = 1024;

std::string ReadRate(const char* key) {
  char buffer[kRateBufferSize] = {};
  KVSGetUserInfo(KVS_USER_BY_KEY, buffer, sizeof buffer, key);
  return std::string(buffer, strnlen(buffer, sizeof buffer));
}

}  // namespace

BOOL CMgrNEB::InitPre(int* keepRunning) {
  CTickMeter meter(MainLog(), "MgrNEB InitPre");
  if (keepRunning) *keepRunning = 1;
  // A start begins the manager's life anew (a host started again in one process, as tests do).
  terminated_ = FALSE;
  if (AfxGetApp() == nullptr) return FALSE;
  const std::string name = LoadString(IDS_NEB_INIT_1);
  const std::string key = LoadString(IDS_NEB_INIT_2);
  if (name.empty() || key.empty()) {
    MainLog()(KVLOG_FAILURE).Write("MgrNEB InitPre without the service's resource texts");
    return FALSE;
  }
  if (!NEBInit(nullptr, CKvcUtil::GetModulePath(nullptr).c_str(), name.c_str(), key.c_str())) return FALSE;
  libraryStarted_ = true;
  if (NEBProcessCmdLine(Host().GetCommandLine().c_str(), keepRunning, 0) == 0) return TRUE;
  if (!NEBInitData()) return FALSE;
  return NEBRegisterClassFactory();
}

BOOL CMgrNEB::InitPos(CWnd* parent) {
  CMgrObj::InitPos(parent);
  const std::string key = LoadString(IDS_NEB_INIT_2);
  if (key.empty()) return FALSE;
  return NEBProxyInit(m_hWnd, 1, Host().GetEditionCode().c_str(), key.c_str());
}

BOOL CMgrNEB::TermPre() {
  Connect(FALSE, 0);
  NEBProxyFini();
  CMgrObj::TermPre();
  return TRUE;
}

BOOL CMgrNEB::TermPos() {
  CTickMeter meter(MainLog(), "MgrNEB TermPos");
  if (libraryStarted_) {
    NEBFiniData();
    NEBFini();
    libraryStarted_ = false;
  }
  CMgrObj::TermPos();
  return TRUE;
}

void CMgrNEB::SplitAddress(const std::string& address, std::string* host, std::string* table) {
  *host = address;
  *table = kNebDefaultTable;
  std::size_t separator = address.find('\\');
  if (separator == std::string::npos) separator = address.find('/');
  if (separator == std::string::npos || separator == 0) return;
  *host = address.substr(0, separator);
  *table = address.substr(separator + 1);
}

BOOL CMgrNEB::Connect(BOOL connect, int) {
  if (!connect) {
    NEBDisConnect();
    return TRUE;
  }
  KVS_NEBINFO record;
  std::memset(&record, 0, sizeof record);
  record.Clear();
  KVSGetNEBInfo(&record);
  std::string host, table;
  SplitAddress(std::string(record.address, strnlen(record.address, sizeof record.address)), &host, &table);

  const std::string fee = ReadRate(kFeeSpecKind);
  const std::string tax = ReadRate(kTaxSpecKind);
  COrderUtil::SetFeeSpec(fee);
  COrderUtil::SetTaxSpec(tax);
  SetupFeeSpec(fee.c_str());
  SetupTaxSpec(tax.c_str());

  NEBConnect(host.c_str(), table.c_str());
  if (g_pStockMgr != nullptr && g_pStockMgr->GetSafeHwnd() != nullptr) g_pStockMgr->LoadSalesAccounts(1);
  // The record leaves nothing of the user's order-return server behind in freed memory.
  record.Free();
  WipeBytes(&record, sizeof record);
  return TRUE;
}

LRESULT CMgrNEB::OnNotify(WPARAM wParam, LPARAM lParam) {
  if (g_pStockMgr != nullptr && g_pStockMgr->GetSafeHwnd() != nullptr)
    ::SendMessage(g_pStockMgr->GetSafeHwnd(), WM_NEB_NOTIFY, wParam, lParam);
  return 0;
}
