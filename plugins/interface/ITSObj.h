#pragma once
// The interface through which the trade library drives the trade-service plug-in (libtsVELT.so): the one
// trade-service object handed out by GetTSObject, its exchange records and the caller's typed result holder.
// The 32 operations keep their order; the caller relies on it.
//
// Texts are UTF-8 except the result document, which is the Big5 text the document declares
// (encoding='big5'), and the prepared request body, which is the wire form.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plugins/interface/ResultCache.h"

using TSTextList = std::vector<std::string>;     // a string array of the caller
using TSAccountList = std::vector<TSTextList>;   // account records, at least eight texts each
using TSParamSets = std::vector<TSTextList>;     // one string list per order or query item
using TSOrderList = std::vector<TSTextList>;     // the caller's order records that go with the sets

// One account group of a mixed-market batch: seven certificate texts, the parameter sets (entry 0 of a set is
// the account), the order records, and the block info whose first record is (block id, market 1/2/3).
struct TSGroup {
  TSTextList certificate;
  TSParamSets parameterSets;
  TSOrderList orders;
  std::vector<TSTextList> blockInfo;
};
using TSGroupMap = std::map<std::string, TSGroup>;  // keyed by "0", "1" ...

// A typed block of the caller's result holder (mixed-market orders).
struct TSResultBlock {
  std::string id;
  std::string market;
  std::vector<std::unique_ptr<CResultCache>> rows;
};

// The caller's typed result holder: the five texts of the document and the typed rows the request classes
// hand over (they belong to the holder; free them before unloading the module).
struct TSResultData {
  std::string code;
  std::string errCode;
  std::string desc;
  std::string serverTime;
  std::string clientError;
  std::vector<std::unique_ptr<CResultCache>> rows;
  std::vector<TSResultBlock> blocks;
};

// One request prepared for the caller's own channel, and its answer.
struct TSRequestData {
  std::string apiName;
  std::string params;         // form-encoded parameter text
  std::string decodedParams;  // URL-decoded, for log lines
  TSTextList headers;         // flat pairs: name, value, name, value ...
  int length = 0;             // body length (prepare) or answer length (finish)
  std::vector<char> bytes;    // the body to send (prepare) or the answer received (finish)
  int timeout = 0;            // seconds
  int duration = 0;           // milliseconds the caller's send took
};

// Answers the number of units in one lot of a symbol.
class ITSLotSizeCallback {
 public:
  virtual int GetLotSize(const char* symbol, void* context) = 0;

 protected:
  ~ITSLotSizeCallback() = default;
};

// The logo picture: 32-bit pixels 0xAARRGGBB, top row first; the caller owns it.
struct TSBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// GetBrokerCode and GetBrandName copy fixed texts: the caller's buffer needs at least this many bytes.
constexpr int kTSNameBufferSize = 32;

class ITSObj {
 public:
  virtual void Release() = 0;
  virtual int GetBrokerCode(char* buffer) = 0;  // buffer of at least kTSNameBufferSize bytes
  virtual int GetBrandName(char* buffer) = 0;   // buffer of at least kTSNameBufferSize bytes
  virtual int Init(const char* initData) = 0;
  virtual int SetProxy(const char* server, const char* bypass, const char* user, const char* password) = 0;
  virtual int RequestAll(int market, int command, const TSAccountList* accounts, const TSTextList* certificate,
                         const TSParamSets* parameterSets, const TSOrderList* orders, std::string* result,
                         TSResultData* resultData) = 0;
  virtual int PrepareRequest(int market, int command, const TSAccountList* accounts,
                             const TSTextList* certificate, const TSParamSets* parameterSets,
                             const TSOrderList* orders, TSRequestData* request, std::string* result,
                             TSResultData* resultData) = 0;
  // extraCertificate stands in for the extra value: a certificate record for market 6 command 5, or null (0).
  virtual int RequestAllEx(int market, int command, const char* callerText, const TSAccountList* accounts,
                           const TSParamSets* parameterSets, const TSGroupMap* groups, std::string* result,
                           TSResultData* resultData, const TSTextList* extraCertificate) = 0;
  virtual int RequestAllDefault(int market, int command, const char* callerText, const TSAccountList* accounts,
                                const TSParamSets* parameterSets, const TSGroupMap* groups, std::string* result,
                                TSResultData* resultData) = 0;
  virtual int PrepareRequestEx(int market, int command, const char* callerText, const TSAccountList* accounts,
                               const TSParamSets* parameterSets, const TSGroupMap* groups,
                               TSRequestData* request, std::string* result, TSResultData* resultData) = 0;
  virtual int FinishRequest(int market, int command, TSRequestData* request, std::string* result,
                            TSResultData* resultData) = 0;
  virtual int GetSocketOrder() = 0;
  virtual void CheckTradeConnection(int market) = 0;
  virtual int CheckResetTime(int market) = 0;
  virtual TSBitmap* GetLogo() = 0;  // a new picture the caller deletes, or null
  virtual const char* GetConfigText(int index) = 0;
  virtual void SetServiceMask(int mask) = 0;
  virtual int* GetServiceMask(int* out) = 0;
  virtual void SetServerTimeOffset(int seconds) = 0;
  virtual void SetReservedText(const char* text) = 0;
  virtual void SetRequestTag(const char* tag) = 0;
  virtual void SetRequestLists(const TSTextList* first, const TSTextList* second, const char* text) = 0;
  virtual int LoadConfigTexts() = 0;
  virtual int GetKVSEncrypt() = 0;
  virtual std::string GetKVSEncryptMethod() = 0;
  virtual int GetStockOrderExpireTime() = 0;
  virtual int GetFutureOrderExpireTime() = 0;
  virtual std::string GetTextValueA() = 0;
  virtual void SetLotSizeCallback(ITSLotSizeCallback* callback) = 0;
  virtual void SetServers(const char* stock, const char* stockTrade, const char* hk, const char* hkTrade) = 0;
  virtual std::string GetTextValueB() = 0;
  virtual void SetSimulation(int on) = 0;

 protected:
  ~ITSObj() = default;
};

// The module's one export: stores the trade-service object into *out and returns 1; 0 for a null pointer.
extern "C" int GetTSObject(ITSObj** out);
using GetTSObjectFn = int (*)(ITSObj**);
