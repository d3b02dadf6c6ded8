// Init: reads the TSInitData configuration, the deployment secrets beside the module, creates the request
// manager and opens the two logs.

#include <ctime>

#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/ReqMgr.h"
#include "plugins/tradeservice/TSConstants.h"
#include "plugins/tradeservice/TSObj.h"
#include "plugins/tradeservice/TSSecrets.h"
#include "plugins/tradeservice/TarvoltApp.h"
#include "plugins/tradeservice/XmlDoc.h"

namespace {
// The next moment today (or tomorrow when it has passed) at the HHMM clock time; false for an invalid time.
bool NextResetMoment(int hhmm, int64_t& out) {
  int hour = hhmm / 100;
  int minute = hhmm % 100;
  if (hour > 23 || minute > 59) return false;
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = 0;
  t.tm_isdst = -1;
  int64_t moment = static_cast<int64_t>(std::mktime(&t));
  if (moment < static_cast<int64_t>(now)) moment += ts::kSecondsPerDay;
  out = moment;
  return true;
}
}  // namespace

bool ZIVObj::ReadInitKeys(const std::string& text, bool& resetInvalid) {
  CXmlDoc doc;
  if (!doc.LoadXml(text.c_str())) return false;
  pugi::xml_node root = doc.Root();
  auto textKey = [&](const char* path, std::string& field) { XmlGetText(root, path, field); };
  auto numberKey = [&](const char* path, int& field) {
    unsigned long value = 0;
    if (XmlGetUInt(root, path, value)) field = static_cast<int>(value);
  };
  textKey("/TSInitData/StockServer", m_stockServer);
  textKey("/TSInitData/HKStockServer", m_hkServer);
  numberKey("/TSInitData/StockTradeCheckPeriod", m_stockCheckPeriod);
  numberKey("/TSInitData/HKStockTradeCheckPeriod", m_hkCheckPeriod);
  numberKey("/TSInitData/StockPwdLevel", m_stockPwdLevel);
  numberKey("/TSInitData/FuturePwdLevel", m_futurePwdLevel);
  numberKey("/TSInitData/HKPwdLevel", m_hkPwdLevel);
  numberKey("/TSInitData/Encrypt", m_httpEncrypt);
  textKey("/TSInitData/EncryptMethod", m_encryptMethod);
  numberKey("/TSInitData/LogLevel", m_logLevel);
  numberKey("/TSInitData/SocketOrder", m_socketOrder);
  numberKey("/TSInitData/SocketEncrypt", m_socketEncrypt);
  numberKey("/TSInitData/StockOrderExpireTime", m_stockExpire);
  numberKey("/TSInitData/FutureOrderExpireTime", m_futureExpire);
  numberKey("/TSInitData/StockResetTime", m_stockResetTime);
  numberKey("/TSInitData/FutureResetTime", m_futureResetTime);
  if (!NextResetMoment(m_stockResetTime, m_nextStockReset) ||
      !NextResetMoment(m_futureResetTime, m_nextFutureReset)) {
    resetInvalid = true;
    return false;
  }
  numberKey("/TSInitData/KVSEncrypt", m_kvsEncrypt);
  textKey("/TSInitData/KVSEncryptMethod", m_kvsEncryptMethod);
  m_stockTradeServer = m_stockServer;
  textKey("/TSInitData/StockServerForTrade", m_stockTradeServer);
  m_hkTradeServer = m_hkServer;
  textKey("/TSInitData/HKStockServerForTrade", m_hkTradeServer);
  textKey("/TSInitData/StockServerSim", m_simStockServer);
  m_simStockTradeServer = m_simStockServer;
  textKey("/TSInitData/StockServerSimForTrade", m_simStockTradeServer);
  numberKey("/TSInitData/SocketTimeout", m_socketTimeout);
  numberKey("/TSInitData/HttpTimeout", m_httpTimeout);
  m_tradeSocketTimeout = m_socketTimeout;
  numberKey("/TSInitData/TradeSocketTimeout", m_tradeSocketTimeout);
  m_tradeHttpTimeout = m_httpTimeout;
  numberKey("/TSInitData/TradeHttpTimeout", m_tradeHttpTimeout);
  m_multiSocketTimeout = m_socketTimeout;
  numberKey("/TSInitData/MultiTradeSocketTimeout", m_multiSocketTimeout);
  m_multiHttpTimeout = m_httpTimeout;
  numberKey("/TSInitData/MultiTradeHttpTimeout", m_multiHttpTimeout);
  // The CA file that https answers may also be verified against (the simulated broker's test certificate).
  textKey("/TSInitData/CAFile", m_caFile);
  // The most bytes an answer may have, received or inflated (0 or absent: the default).
  unsigned long answerLimit = 0;
  if (XmlGetUInt(root, "/TSInitData/MaxAnswerSize", answerLimit) && answerLimit > 0) m_answerLimit = answerLimit;
  return true;
}

int ZIVObj::Init(const char* initData) {
  if (!theApp().EnsureEncryptEngine()) return 0;
  // The pass-phrase table, field key and signature salt are the deployment's: without them no request could
  // be signed or encrypted, so Init fails.
  TSSecrets secrets;
  std::string reason;
  if (!LoadTSSecrets(m_moduleFolder + "/" + kTSSecretsFileName, secrets, reason)) {
    ts::CKVLog& log = theApp().TransportLog();
    if (log.storage(LogFolder(), "KV", GetBrokerCodeText(), true)) {
      log.Write(ts::kLogFailure, "TSDLL Init failed: " + reason);
    }
    return 0;
  }
  theApp().SetSecrets(secrets);
  if (!initData || !*initData) return 0;
  bool resetInvalid = false;
  if (!ReadInitKeys(initData, resetInvalid)) return 0;
  m_reqMgr = std::make_unique<CReqMgr>(m_httpEncrypt, m_socketEncrypt, m_encryptMethod, m_caFile);
  m_reqMgr->SetAnswerLimit(m_answerLimit);
  std::string folder = LogFolder();
  std::string broker = GetBrokerCodeText();
  ts::CKVLog& kv = theApp().TransportLog();
  kv.storage(folder, "KV", broker, true);
  kv.Write(ts::kLogInfo, StrFormat("TSDLL Init OK Enc=%d EncMethod=%s", m_httpEncrypt, m_encryptMethod.c_str()));
  theApp().RequestLog().storage(folder, "TS", broker, true);
  return 1;
}
