#include "app/StrategyStoreURLMgrImp.h"

#include <json/value.h>

#include "app/UrlMacros.h"
#include "ext/base/EncryptEngine.h"
#include "ext/base/JsonReader.h"
#include "ext/base/KVLog.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/core/WebAddress.h"
#include "util/HttpFetcher.h"

namespace {

constexpr const char* kStoreMacro = "[VESKA.STRATEGYSTORE]";
constexpr const char* kTokenMacro = "[KV.STRATEGYTOKEN]";
constexpr const char* kHqKeyMacro = "[VESKA.HQKEY]";
constexpr const char* kAppIdMacro = "[KV.VESKAAPPID]";

}  // namespace

bool CStrategyStoreURLMgrImp::ParseTemplates() {
  if (templateText_.empty() || storeAddress_.empty()) return false;
  templates_ = SplitAll(templateText_, ';');
  return true;
}

std::string CStrategyStoreURLMgrImp::Template(size_t index) const {
  if (templates_.size() < kTemplateCount || index >= kTemplateCount) return std::string();
  std::string piece = templates_[index];
  const std::string label = kTemplateLabels[index];
  if (piece.compare(0, label.size(), label) == 0) piece.erase(0, label.size());
  return piece;
}

std::string CStrategyStoreURLMgrImp::PageWithToken(size_t index) const {
  std::string page = Template(index);
  if (page.empty()) return page;
  ReplaceAll(page, "{0}", kTokenMacro);
  // The token goes into an address: encoded, so no character of it can end the query field it stands in.
  ReplaceAll(page, kTokenMacro, UrlEncode(token_));
  return page;
}

std::string CStrategyStoreURLMgrImp::UserParameter() const {
  const std::string user = sources_.userId ? sources_.userId() : std::string();
  // Before a login there is nobody to ask a token for.
  if (user.empty()) return std::string();
  CEncryptEngine engine;
  std::string cipher;
  if (engine.Init() != kEncryptEngineOk || engine.GenSeed(sources_.tokenKey) != kEncryptEngineOk ||
      engine.EncryptMessage(user, cipher) != kEncryptEngineOk)
    return std::string();
  return kUserPrefix + UrlEncode(cipher);
}

std::string CStrategyStoreURLMgrImp::TokenAddress() const {
  std::string address = Template(0);
  if (address.empty()) return address;
  ReplaceAll(address, kStoreMacro, storeAddress_);
  ReplaceAll(address, "{0}", kHqKeyMacro);
  ReplaceAll(address, "{1}", UserParameter());
  ReplaceAll(address, "{2}", kAppIdMacro);
  return sources_.expandUrlMacros ? sources_.expandUrlMacros(address) : address;
}

bool CStrategyStoreURLMgrImp::TakeAnswer(const std::string& answer) {
  if (!Contains(answer, "Result") || !Contains(answer, "Success") || !Contains(answer, "token")) return false;
  Json::Value root;
  // The answer is the store's, read as any text from outside: one nested past the limit is refused as one that
  // does not parse, and the former token stays. Only its size is logged: the answer can hold a token.
  if (!ReadJsonText(answer, kAnswerDepthLimit, &root)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CStrategyStoreURLMgrImp the store's answer of %zu bytes does not read",
              answer.size());
    return false;
  }
  if (!root.isObject()) return false;
  const Json::Value& success = root["Success"];
  const Json::Value& result = root["Result"];
  if (!success.isBool() || !success.asBool() || !result.isObject() || !result["token"].isString()) return false;
  token_ = result["token"].asString();
  if (Contains(answer, "home") && Contains(answer, "logout")) {
    if (result["home"].isString()) home_ = result["home"].asString();
    if (result["logout"].isString()) logout_ = result["logout"].asString();
  }
  return true;
}

bool CStrategyStoreURLMgrImp::RequestToken() {
  if (sources_.tokenKey.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStrategyStoreURLMgrImp the installation sets no token key");
    return false;
  }
  const std::string address = TokenAddress();
  if (address.empty() || UserParameter().empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStrategyStoreURLMgrImp no token request could be made");
    return false;
  }
  CHttpFetcher fetcher;
  fetcher.SetCaFile(sources_.caFile);
  std::string answer, error;
  if (!fetcher.OpenSession()) {
    error = "no session";
  } else {
    // The fetcher logs the address without its query, which carries the enciphered user.
    const int status = fetcher.Request(address, nullptr, 0, std::string(), std::string(), kTokenTimeoutMs);
    fetcher.CloseSession();
    if (status == 0)
      error = "no answer";
    else if (status != 200)
      error = "status " + std::to_string(status);
    else
      answer.assign(fetcher.GetResponseData(), static_cast<size_t>(fetcher.GetResponseLength()));
  }
  if (!error.empty()) KVLogLine(KVLOG_MAIN, KVLOG_INFO, "雲端策略中心 GetJson Fail!!, Error: %s", error.c_str());
  if (!TakeAnswer(answer))
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CStrategyStoreURLMgrImp the store's answer carried no token: the last one stays");
  return true;
}
