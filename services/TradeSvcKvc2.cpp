#include "services/TradeSvcKvc2.h"

#include <cstring>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxy.h"
#include "services/MgrHV2.h"

CTradeSvcKvc2::CTradeSvcKvc2(const std::string& tsid, const std::string& name) : CTradeService(tsid), name_(name) {}

CTradeSvcKvc2::~CTradeSvcKvc2() {
  if (tsObject_ != nullptr) tsObject_->Release();
}

const std::string& CTradeSvcKvc2::TSName(const std::string& value) {
  if (!value.empty()) name_ = value;
  return name_;
}

const std::string& CTradeSvcKvc2::TradeUID(const std::string& value) {
  if (!value.empty()) tradeUid_ = value;
  return tradeUid_;
}

BOOL CTradeSvcKvc2::InitTSObject(CMgrHV2* bridge) {
  if (bridge == nullptr) return FALSE;
  if (tsObject_ != nullptr) return TRUE;
  // The proxy hands out a server's object as soon as its list is read, so no notify parameter is waited on.
  if (!HVPGetTSObject(GetTSID().c_str(), &tsObject_, nullptr) || tsObject_ == nullptr) {
    tsObject_ = nullptr;
    bridge->Host().MainLog()(KVLOG_FAILURE).Write("CTradeSvcKvc2::InitTSObject() HVPGetTSObject fails.\n");
    return FALSE;
  }
  return TRUE;
}

void CTradeSvcKvc2::UpdateNameFromService() {
  if (tsObject_ == nullptr) return;
  ITSConfig* config = nullptr;
  if (!tsObject_->GetConfig(&config) || config == nullptr) return;
  HVP_CONFIGTEXT text;
  std::memset(&text, 0, sizeof text);
  text.kind = HVP_CONFIG_TEXT_NAME;
  if (config->GetText(&text)) {
    text.text[sizeof text.text - 1] = '\0';
    TSName(text.text);
  }
  config->Release();
}
