#include "services/MgrAlert.h"

#include <exception>

#include "config/Config.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "services/TickMeter.h"

BOOL CMgrAlert::InitPos(CWnd* parent) {
  CTickMeter meter(MainLog(), "MgrAlert InitPos");
  CMgrObj::InitPos(parent);
  try {
    return CKvAlertMgr::Init(CConfig::GetUserDataPath(), Host().GetEditionCode(), parent,
                             CConfig::GetBaseFolder() + "/Sound/");
  } catch (const std::exception& e) {
    MainLog()(KVLOG_FAILURE).Write("MgrAlert InitPos: the alert library failed: %s", e.what());
    return FALSE;
  }
}

LRESULT CMgrAlert::OnNotify(WPARAM wParam, LPARAM lParam) {
  return CKvAlertMgr::OnHQSDataNotify(static_cast<UINT>(wParam), lParam);
}

BOOL CMgrAlert::FilterMessage(void* msg) { return CKvAlertMgr::FilterAlertMsg(static_cast<MSG*>(msg)); }

BOOL CMgrAlert::TermPre() {
  CTickMeter meter(MainLog(), "MgrAlert TermPre");
  CKvAlertMgr::Fini();
  CMgrObj::TermPre();
  return TRUE;
}

CKVSymbolListMgr* CMgrAlert::GetSymbolListMgr() {
  return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
}

BOOL CMgrAlert::SetZRAlertConditionInfo(const std::string& symbol, const std::string& alertId,
                                        const std::string& condition) {
  return CKvAlertMgr::SetZRAlertConditionInfo(symbol, alertId, condition);
}
