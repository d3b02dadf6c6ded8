#include "app/KvIni.h"

#include <algorithm>

#include "platform/core/Profile.h"
#include "platform/core/TextTrim.h"

namespace {

constexpr const char* kApp = "App";
constexpr const char* kRT = "RT";
constexpr const char* kUser = "User";
constexpr const char* kWeb = "Web";

}  // namespace

int CKvIni::Int(const char* section, const char* key, int def) const {
  return static_cast<int>(GetPrivateProfileIntA(section, key, def, path_.c_str()));
}

int CKvIni::Lang() const { return Int(kApp, "Lang", 0); }
int CKvIni::ShowSplash() const { return Int(kApp, "ShowSplash", 1); }
int CKvIni::QuoteApi() const { return Int(kRT, "QuoteAPI", 1); }

void CKvIni::ReadLogValues(KvIniValues& v) const {
  v.logEncrypt = Int(kApp, "LogEncrypt", 1);
  v.logLevel = Int(kApp, "LogLevel", 255);
  v.logPeriod = Int(kApp, "LogPeriod", 30);
}

void CKvIni::ReadAppValuesBeforeExecOrder(KvIniValues& v) const {
  v.checkSanity = Int(kApp, "CheckSanity", 1);
  v.editSystemPage = Int(kApp, "EditSystemPage", 0);
  v.debugPage = Int(kApp, "DebugPage", 0);
  v.rtVersion = Int(kApp, "VELTRTVersion", -1);
  v.systemTimeInterval = Int(kApp, "SystemTimeInterval", 200);
  v.execOrder = Int(kApp, "ExecOrder", 0);
}

void CKvIni::ReadAppValuesAfterExecOrder(KvIniValues& v) const {
  v.addOnFrames = std::clamp(Int(kApp, "AddAP", 0), 0, kMaxAddOnFrames);
  v.connMsg = Int(kApp, "ConnMsg", 1);
  v.quoteApiEnable = Int(kRT, "QuoteAPIEnable", -1);
  v.quoteApiCount = Int(kRT, "QuoteAPICount", -1);
  v.multiInstance = Int(kApp, "MultiInst", -1);
  v.userLevel = Int(kUser, "UserLevel", 0);
  v.logCpu = Int(kApp, "LogCPU", 0) != 0;
  v.logPerformance = Int(kApp, "LogPerformance", 0) != 0;
}

void CKvIni::ReadRealTimeValues(KvIniValues& v) const {
  v.echo = Int(kRT, "Echo", 1);
  v.noDelay = Int(kRT, "NoDelay", 0);
  v.echoPeriod = Int(kRT, "EchoPeriod", 100);
  std::string monitor = GetPrivateProfileStringA(kRT, "Monitor", "", path_.c_str());
  if (monitor.size() > kMonitorSymbolMax) monitor.resize(kMonitorSymbolMax);
  v.monitorSymbol = TrimWhitespace(monitor);
  v.supportHkDelayRt = Int(kRT, "SupportHKDelayRT", 0) != 0;
}

void CKvIni::ReadWebValues(KvIniValues& v) const {
  v.portalAddress = TrimWhitespace(GetPrivateProfileStringA(kWeb, "PortalAddress", "", path_.c_str()));
  v.lineQRAddress = TrimWhitespace(GetPrivateProfileStringA(kWeb, "LineQRAddress", "", path_.c_str()));
}
