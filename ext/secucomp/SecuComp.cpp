// The signing component of the certificate authority, as this system provides it: the five entry points the
// certificate plug-in resolves, answering JSON objects and signing PKCS#7 (CMS) with OpenSSL from the key store
// beside the module. Per signer the store sets the state the component reports; it can also ask for answers of
// the wrong JSON type or not JSON at all, the faults a real component may show.

#include <dlfcn.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

#include <json/value.h>
#include <json/writer.h>

#include "ext/secucomp/CmsSigner.h"
#include "ext/secucomp/SecuCompApi.h"
#include "ext/secucomp/SignerStore.h"
#include "ext/secucomp/WideString.h"

#define SECUCOMP_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// A certificate this close to its end is reported with the suggestion to renew it.
constexpr std::time_t kRenewWindowSeconds = 30 * 86400;

struct ComponentState {
  std::mutex mutex;
  bool initialised = false;
  std::string selectedSignerId;
  std::unique_ptr<CCmsSigner> selected;
};

ComponentState& State() {
  static ComponentState state;
  return state;
}

std::string ModuleFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ModuleFolder), &info) == 0 || info.dli_fname == nullptr) return ".";
  std::string path = info.dli_fname;
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string Compact(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, value);
}

void RecordCall(const CSignerStore& store, const Json::Value& call) {
  const std::string path = store.CallLogPath();
  if (path.empty()) return;
  std::ofstream(path, std::ios::app) << Compact(call) << '\n';
}

// Applies the fault the store asks for and turns the answer into a new wide string.
char16_t* Answer(const Json::Value& answer, const Json::Value& fault) {
  if (fault.isObject() && fault["notJson"].isBool() && fault["notJson"].asBool()) return AllocWideFromUtf8("component failure <no answer>");
  Json::Value out = answer;
  if (fault.isObject() && fault["wrongType"].isString()) {
    const std::string key = fault["wrongType"].asString();
    if (out.isMember(key)) {
      const Json::Value& v = out[key];
      if (v.isString()) {
        out[key] = std::atoi(v.asCString());
      } else if (v.isBool()) {
        out[key] = v.asBool() ? "true" : "false";
      } else {
        out[key] = v.asString();
      }
    }
  }
  if (fault.isObject() && fault["omit"].isString()) out.removeMember(fault["omit"].asString());
  return AllocWideFromUtf8(Compact(out));
}

std::string LocalStamp(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &tm);
  return text;
}

}  // namespace

SECUCOMP_EXPORT char16_t* initWeb(const char16_t* businessNo, const char16_t* brokerWord) {
  const CSignerStore store = CSignerStore::Load(ModuleFolder());
  Json::Value call;
  call["call"] = kSecuCompInitWeb;
  call["businessNo"] = WideToUtf8(businessNo);
  call["brokerWord"] = WideToUtf8(brokerWord);
  RecordCall(store, call);
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().initialised = true;
  }
  Json::Value answer;
  answer["errCode"] = kSecuCompOk;
  return Answer(answer, store.Fault(kSecuCompInitWeb, nullptr));
}

SECUCOMP_EXPORT char16_t* WebCAQueryState(const char16_t* signerId, const char16_t* /*signerKey*/) {
  const CSignerStore store = CSignerStore::Load(ModuleFolder());
  const std::string id = WideToUtf8(signerId);
  Json::Value call;
  call["call"] = kSecuCompQueryState;
  call["signerId"] = id;
  RecordCall(store, call);

  const Json::Value* signer = store.Signer(id);
  Json::Value answer;
  bool initialised = false;
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    initialised = State().initialised;
  }
  int errCode = initialised ? store.ForcedError(kSecuCompQueryState, signer) : kSecuCompNotInitialised;
  CertificateInfo info;
  const bool haveCertificate =
      signer != nullptr && CCmsSigner::ReadCertificate(store.ResolvePath((*signer)["certificate"].asString()), info);
  bool exists = haveCertificate;
  std::string suggestion = "None";
  if (!haveCertificate) {
    suggestion = "Apply";
  } else if (info.notAfter - std::time(nullptr) < kRenewWindowSeconds) {
    suggestion = "Renew";
  }
  if (signer != nullptr && (*signer)["isCertExist"].isBool()) exists = (*signer)["isCertExist"].asBool();
  if (signer != nullptr && (*signer)["suggestAction"].isString()) suggestion = (*signer)["suggestAction"].asString();
  answer["errCode"] = std::to_string(errCode);
  answer["suggestAction"] = suggestion;
  answer["isCertExist"] = exists;
  return Answer(answer, store.Fault(kSecuCompQueryState, signer));
}

SECUCOMP_EXPORT char16_t* WebCAInvoke(int first, int second, const char16_t* address) {
  const CSignerStore store = CSignerStore::Load(ModuleFolder());
  Json::Value call;
  call["call"] = kSecuCompInvoke;
  call["first"] = first;
  call["second"] = second;
  call["address"] = WideToUtf8(address);
  RecordCall(store, call);
  const Json::Value& settings = store.Invoke();
  Json::Value answer;
  answer["errCode"] = settings["errCode"].isInt() ? settings["errCode"].asInt() : kSecuCompOk;
  answer["errMsg"] = settings["errMsg"].isString() ? settings["errMsg"].asString() : std::string();
  return Answer(answer, store.Fault(kSecuCompInvoke, nullptr));
}

SECUCOMP_EXPORT char16_t* selectSignerEx(const char16_t* signerKey, const char16_t* signerId, int dialogFlags,
                                         int storeKinds) {
  const CSignerStore store = CSignerStore::Load(ModuleFolder());
  const std::string id = WideToUtf8(signerId);
  Json::Value call;
  call["call"] = kSecuCompSelectSigner;
  call["signerId"] = id;
  call["dialogFlags"] = dialogFlags;
  call["storeKinds"] = storeKinds;
  RecordCall(store, call);

  const Json::Value* signer = store.Signer(id);
  Json::Value answer;
  answer["errCode"] = kSecuCompOk;
  answer["sn"] = "";
  answer["nta"] = "";
  std::lock_guard<std::mutex> lock(State().mutex);
  int errCode = State().initialised ? store.ForcedError(kSecuCompSelectSigner, signer) : kSecuCompNotInitialised;
  if (errCode == kSecuCompOk) {
    if (signer == nullptr) {
      errCode = kSecuCompCertNotFound;
    } else {
      auto chosen = std::make_unique<CCmsSigner>();
      switch (chosen->Load(store.ResolvePath((*signer)["certificate"].asString()),
                           store.ResolvePath((*signer)["privateKey"].asString()), WideToUtf8(signerKey))) {
        case CCmsSigner::LoadResult::Ok:
          answer["sn"] = chosen->Info().serialHex;
          answer["nta"] = (*signer)["nta"].isString() ? (*signer)["nta"].asString()
                                                       : LocalStamp(chosen->Info().notAfter);
          State().selectedSignerId = id;
          State().selected = std::move(chosen);
          break;
        case CCmsSigner::LoadResult::CertificateMissing:
          errCode = kSecuCompCertNotFound;
          break;
        case CCmsSigner::LoadResult::WrongKey:
          errCode = kSecuCompWrongPassword;
          break;
      }
    }
  }
  answer["errCode"] = errCode;
  return Answer(answer, store.Fault(kSecuCompSelectSigner, signer));
}

SECUCOMP_EXPORT char16_t* signPkcs7(const char16_t* data, int flags) {
  const CSignerStore store = CSignerStore::Load(ModuleFolder());
  const std::string content = WideToUtf8(data);
  std::lock_guard<std::mutex> lock(State().mutex);
  Json::Value call;
  call["call"] = kSecuCompSignPkcs7;
  call["signerId"] = State().selectedSignerId;
  call["dataBytes"] = static_cast<Json::UInt64>(content.size());
  call["flags"] = flags;
  RecordCall(store, call);

  const Json::Value* signer = State().selected ? store.Signer(State().selectedSignerId) : nullptr;
  Json::Value answer;
  answer["errCode"] = kSecuCompOk;
  answer["signature"] = "";
  int errCode = kSecuCompOk;
  if (!State().initialised) {
    errCode = kSecuCompNotInitialised;
  } else if (!State().selected) {
    errCode = kSecuCompNoSignerSelected;
  } else if (const int forced = store.ForcedError(kSecuCompSignPkcs7, signer); forced != kSecuCompOk) {
    errCode = forced;
  } else if (State().selected->Info().notAfter <= std::time(nullptr)) {
    errCode = kSecuCompCertExpired;
  } else if (signer == nullptr || !(*signer)["emptySignature"].isBool() || !(*signer)["emptySignature"].asBool()) {
    std::string signature;
    if (State().selected->Sign(content, (flags & kSecuCompSignDetached) != 0, signature)) {
      answer["signature"] = signature;
    } else {
      errCode = kSecuCompSignFailed;
    }
  }
  answer["errCode"] = errCode;
  return Answer(answer, store.Fault(kSecuCompSignPkcs7, signer));
}
