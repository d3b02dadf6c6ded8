/*
 * Requests take one of two routes, and both need the manager that Init creates. RequestAll and
 * RequestAllEx go through RunRequests, which builds, posts and parses in one call. PrepareRequest
 * and PrepareRequestEx go through Prepare, which fills a TSRequestData for the caller to send; the
 * caller puts the answer into it and passes it to FinishRequest. The setters change members that
 * later requests read, so they affect the next call and not one already built.
 */
#pragma once
// The trade-service object: the one ITSObj of the module. It keeps the configuration (TSInitData), the
// servers, switches and time-outs, runs the request flow (post and parse, or prepare for the caller's own
// channel and finish), and answers the getters, setters, daily reset gates and the connection check.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "plugins/interface/ITSObj.h"
#include "plugins/tradeservice/RequestFactory.h"
#include "plugins/tradeservice/TSConstants.h"

// Forward declarations are enough for the pointer and reference uses below, but they force the
// destructor to be defined where CReqMgr is complete.
class CReqMgr;
class CTarvFmt;

// Reached through TheTSObj, which holds the single shared instance.
class ZIVObj : public ITSObj {
 public:
  ZIVObj();
  ~ZIVObj();

  // ITSObj.
  void Release() override;
  // The buffer of this call and of GetBrandName must hold kTSNameBufferSize bytes.
  int GetBrokerCode(char* buffer) override;
  int GetBrandName(char* buffer) override;
  // Reads the secrets file from the module folder, so SetModuleFolder has to come first. Keys
  // absent from the configuration leave their members as they were. Returns 1 on success and 0 on
  // failure.
  int Init(const char* initData) override;
  int SetProxy(const char* server, const char* bypass, const char* user, const char* password) override;
  int RequestAll(int market, int command, const TSAccountList* accounts, const TSTextList* certificate,
                 const TSParamSets* parameterSets, const TSOrderList* orders, std::string* result,
                 TSResultData* resultData) override;
  // Works only for a command that yields exactly one order request. The result text is written on
  // failure only; on success the output is in the TSRequestData.
  int PrepareRequest(int market, int command, const TSAccountList* accounts, const TSTextList* certificate,
                     const TSParamSets* parameterSets, const TSOrderList* orders, TSRequestData* request,
                     std::string* result, TSResultData* resultData) override;
  // A null callerText counts as an empty one.
  int RequestAllEx(int market, int command, const char* callerText, const TSAccountList* accounts,
                   const TSParamSets* parameterSets, const TSGroupMap* groups, std::string* result,
                   TSResultData* resultData, const TSTextList* extraCertificate) override;
  int RequestAllDefault(int market, int command, const char* callerText, const TSAccountList* accounts,
                        const TSParamSets* parameterSets, const TSGroupMap* groups, std::string* result,
                        TSResultData* resultData) override;
  int PrepareRequestEx(int market, int command, const char* callerText, const TSAccountList* accounts,
                       const TSParamSets* parameterSets, const TSGroupMap* groups, TSRequestData* request,
                       std::string* result, TSResultData* resultData) override;
  // Expects the structure filled by the prepare call, with its headers, bytes and length now
  // holding the answer. Market and command must be the same as before.
  int FinishRequest(int market, int command, TSRequestData* request, std::string* result,
                    TSResultData* resultData) override;
  int GetSocketOrder() override { return m_socketOrder; }
  void CheckTradeConnection(int market) override;
  int CheckResetTime(int market) override;
  TSBitmap* GetLogo() override;
  const char* GetConfigText(int index) override;
  // Handed to CreateRequestObjects for each request, so it helps decide which request objects a
  // command gets.
  void SetServiceMask(int mask) override { m_serviceMask = mask; }
  int* GetServiceMask(int* out) override;
  void SetServerTimeOffset(int seconds) override;
  void SetReservedText(const char* text) override { m_reservedText = text ? text : ""; }
  void SetRequestTag(const char* tag) override { m_requestTag = tag ? tag : ""; }
  void SetRequestLists(const TSTextList* first, const TSTextList* second, const char* text) override;
  int LoadConfigTexts() override;
  int GetKVSEncrypt() override { return m_kvsEncrypt; }
  std::string GetKVSEncryptMethod() override { return m_kvsEncryptMethod; }
  int GetStockOrderExpireTime() override { return m_stockExpire; }
  int GetFutureOrderExpireTime() override { return m_futureExpire; }
  std::string GetTextValueA() override;
  // The callback is not owned: it must outlive its use here, or be taken away again by passing
  // null.
  void SetLotSizeCallback(ITSLotSizeCallback* callback) override { m_lotSize = callback; }
  void SetServers(const char* stock, const char* stockTrade, const char* hk, const char* hkTrade) override;
  std::string GetTextValueB() override;
  // Nonzero sends stock, futures and mixed requests to the simulated servers; the Hong Kong
  // addresses are not affected.
  void SetSimulation(int on) override { m_simulation = on; }

  // For the other parts of the module.
  int GetLotSize(const std::string& symbol, void* context);
  std::string GetBrokerCodeText();
  void MarkTradeActivity(int market);
  bool IsConnectionCheckDue(int market, int period);
  // The first serves requests posted by this module, the second those prepared for the caller's
  // own channel.
  int GetHttpTimeout(const CXMLParser& request, int market, int command) const;
  int GetBuildTimeout(int market, int command) const;
  // The folder that holds the module; the secrets file lies in it and the logs in its parent's Log.
  void SetModuleFolder(const std::string& folder) { m_moduleFolder = folder; }
  const std::string& ModuleFolder() const { return m_moduleFolder; }
  std::string LogFolder() const;

  // Read-only views of the configuration, for the trade library's diagnostics and for tests.
  struct Settings {
    std::string stockServer, hkServer, stockTradeServer, hkTradeServer, simStockServer, simStockTradeServer;
    int stockCheckPeriod, hkCheckPeriod, stockPwdLevel, futurePwdLevel, hkPwdLevel;
    int httpEncrypt, socketEncrypt, logLevel, stockResetTime, futureResetTime;
    int httpTimeout, socketTimeout, tradeHttpTimeout, tradeSocketTimeout, multiHttpTimeout, multiSocketTimeout;
    int64_t nextStockReset, nextFutureReset;
    std::string encryptMethod, caFile;
    size_t answerLimit;
    bool hasRequestManager;
  };
  Settings GetSettings() const;

 private:
  struct Call;
  void GiveContext(CXMLParser& request, const TSOrderList* orders, const char* callerText) const;
  // With byCommand set, the mixed-market commands 3, 4 and 6 count as Hong Kong ones; otherwise
  // they get the stock level.
  int PasswordLevel(int market, int command, bool byCommand) const;
  void BaseUrls(int market, int command, bool byCommand, std::string& query, std::string& trade) const;
  int RunRequests(int market, int command, bool ex, const TSAccountList* accounts, const TSTextList* certificate,
                  const TSParamSets* sets, const TSOrderList* orders, const char* callerText,
                  const TSGroupMap* groups, const TSTextList* extraCertificate, std::string* result,
                  TSResultData* resultData);
  int Prepare(int market, int command, bool ex, const TSAccountList* accounts, const TSTextList* certificate,
              const TSParamSets* sets, const TSOrderList* orders, const char* callerText,
              const TSGroupMap* groups, TSRequestData* request, std::string* result, TSResultData* resultData);
  // Moves the records text out of the document, so call it after everything that still reads that
  // text.
  void WriteResult(CTarvFmt& fmt, std::string* result) const;
  // Sets resetInvalid when a reset time is no valid clock time, to tell that failure from
  // unreadable XML.
  bool ReadInitKeys(const std::string& text, bool& resetInvalid);
  void FreeConfigTexts();

  std::string m_stockServer, m_hkServer, m_stockTradeServer, m_hkTradeServer;
  std::string m_brokerCode, m_textA, m_textB;
  // Seconds without trade activity before a check is due; 0 switches the check off.
  int m_stockCheckPeriod = 0, m_hkCheckPeriod = 0;
  int m_stockPwdLevel = 0, m_futurePwdLevel = 0, m_hkPwdLevel = 0;
  int m_httpEncrypt = 1, m_socketEncrypt = 0, m_logLevel = 7;
  // Clock times written as HHMM: 200 is 02:00 and 130 is 01:30.
  int m_stockResetTime = 200, m_futureResetTime = 130;
  // Seconds. Init gives the trade and multi-request time-outs the general value first, then lets
  // their own keys override it.
  int m_httpTimeout = 120, m_socketTimeout = 120, m_tradeHttpTimeout = 120, m_tradeSocketTimeout = 120;
  int m_multiHttpTimeout = 120, m_multiSocketTimeout = 120;
  // The next reset moments in seconds since 1970, moved on by a day each time CheckResetTime opens
  // the gate.
  int64_t m_nextStockReset = 0, m_nextFutureReset = 0;
  std::string m_encryptMethod;
  std::unique_ptr<CReqMgr> m_reqMgr;
  int m_socketOrder = 0, m_stockExpire = 30, m_futureExpire = 30, m_kvsEncrypt = 1;
  std::string m_kvsEncryptMethod;
  std::unique_ptr<std::string> m_configTexts[ts::kConfigTextCount];
  int m_serviceMask = 0;
  std::string m_reservedText;
  std::string m_requestTag;
  // Seconds since 1970 of the last activity: slot 0 for stock and futures, slot 1 for Hong Kong.
  int64_t m_lastTrade[2] = {0, 0};
  // Not recursive: a method that holds it must not call another one that locks it, such as
  // GetBrokerCodeText or MarkTradeActivity.
  mutable std::mutex m_lock;
  ITSLotSizeCallback* m_lotSize = nullptr;
  TSTextList m_listA, m_listB;
  std::string m_listText;
  int m_simulation = 0;
  std::string m_simStockServer, m_simStockTradeServer;
  std::string m_caFile;
  // 64 MiB unless the configuration gives a positive MaxAnswerSize.
  size_t m_answerLimit = ts::kDefaultAnswerLimit;
  std::string m_moduleFolder;
};

ZIVObj& TheTSObj();
