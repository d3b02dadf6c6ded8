#include "plugins/certificate/CAHelperORK.h"

#include <cstdlib>
#include <ctime>

#include <json/value.h>

#include "ext/secucomp/WideString.h"
#include "platform/core/Module.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "plugins/certificate/CAConstants.h"
#include "plugins/certificate/CAStrings.h"
#include "plugins/certificate/CertRequestQuery.h"
#include "plugins/certificate/ComponentJson.h"
#include "plugins/certificate/ModuleFolder.h"

namespace {

// A wide text made for one call of the component and freed after it.
class WideArg {
 public:
  explicit WideArg(const std::string& text) : text_(AllocWideFromUtf8(text)) {}
  ~WideArg() { FreeWideString(text_); }
  WideArg(const WideArg&) = delete;
  WideArg& operator=(const WideArg&) = delete;
  const char16_t* get() const { return text_; }

 private:
  char16_t* text_;
};

// The component's answer as UTF-8; the wide answer is freed here, once.
std::string TakeAnswer(char16_t* answer) {
  std::string text;
  try {
    text = WideToUtf8(answer);
  } catch (...) {
    FreeWideString(answer);
    throw;
  }
  FreeWideString(answer);
  return text;
}

// The RA function a suggestion of the state query leads to; an unknown suggestion is kept as it came.
std::string PendingFunction(const std::string& suggestion) {
  if (EqualNoCaseAscii(suggestion, kSuggestApply)) return kRAFuncApply;
  if (EqualNoCaseAscii(suggestion, kSuggestRenew)) return kRAFuncRenew;
  return suggestion;
}

bool IsEmpty(const char* text) { return text == nullptr || *text == '\0'; }

int StringIdOfComponentCode(int code) {
  switch (code) {
    case kCompNoComponent:
      return IDS_CA_NO_COMPONENT;
    case kCompCertNotFound:
    case kCompCertNotFound2:
      return IDS_CA_CERT_NOT_FOUND;
    case kCompCertExpired:
      return IDS_CA_CERT_EXPIRED;
    case kCompCertMaybeExpired:
      return IDS_CA_CERT_MAYBE_EXPIRED;
    case kCompSignFailed:
      return IDS_CA_SIGN_FAILED;
    case kCompNoSignerSelected:
      return IDS_CA_NO_SIGNER_SELECTED;
    case kCompWrongPassword:
    case kCompWrongPassword2:
      return IDS_CA_WRONG_PASSWORD;
    default:
      return IDS_CA_SIGN_ERROR;
  }
}

const char* const kCallSignError = "call sign function error!!";

}  // namespace

CCAHelperORK::CCAHelperORK(std::string installFolder) : installFolder_(std::move(installFolder)) {}

CCAHelperORK& CCAHelperORK::Instance() {
  static CCAHelperORK helper(ModuleFolderOf(reinterpret_cast<const void*>(&LoadCAString)));
  return helper;
}

int CCAHelperORK::LoadComponent() {
  if (ready_) return 1;
  CASettings settings;
  if (!CASettings::Load(installFolder_ + "/" + kCASettingsFile, settings)) {
    SetError(kCAErrSystem, LoadCAString(IDS_CA_MODULE_FAIL));
    return 0;
  }
  // Only the install folder is searched: a component found through the library search path could be anyone's.
  if (module_ == nullptr) module_ = LoadLibraryFromFolder(installFolder_, kSecuCompModuleName);
  if (module_ == nullptr) {
    module_ = LoadLibraryFromFolder(installFolder_ + "/" + kCAComponentSubfolder, kSecuCompModuleName);
  }
  if (module_ == nullptr) {
    SetError(kCAErrSystem, LoadCAString(IDS_CA_MODULE_FAIL));
    return 0;
  }
  initWeb_ = reinterpret_cast<SecuCompInitWebFn>(GetProcAddress(module_, kSecuCompInitWeb));
  queryState_ = reinterpret_cast<SecuCompQueryStateFn>(GetProcAddress(module_, kSecuCompQueryState));
  invoke_ = reinterpret_cast<SecuCompInvokeFn>(GetProcAddress(module_, kSecuCompInvoke));
  selectSigner_ = reinterpret_cast<SecuCompSelectSignerFn>(GetProcAddress(module_, kSecuCompSelectSigner));
  signPkcs7_ = reinterpret_cast<SecuCompSignPkcs7Fn>(GetProcAddress(module_, kSecuCompSignPkcs7));
  if (initWeb_ == nullptr || queryState_ == nullptr || invoke_ == nullptr || selectSigner_ == nullptr ||
      signPkcs7_ == nullptr) {
    // Not ready: the next attempt loads again from the start.
    module_ = nullptr;
    SetError(kCAErrSystem, LoadCAString(IDS_CA_MODULE_FAIL));
    return 0;
  }
  settings_ = settings;
  WideArg businessNo(settings_.caBusinessNo);
  WideArg brokerWord(LowerAscii(settings_.brokerWord));
  FreeWideString(initWeb_(businessNo.get(), brokerWord.get()));
  ready_ = true;
  return 1;
}

int CCAHelperORK::QueryState(const std::string& signerId, const std::string& signerKey, bool& certExists,
                             std::string& suggestion) {
  if (!ready_) {
    SetError(kCAErrInput, LoadCAString(IDS_CA_MODULE_FAIL));
    return 0;
  }
  std::string answer;
  {
    WideArg id(signerId);
    WideArg key(signerKey);
    answer = TakeAnswer(queryState_(id.get(), key.get()));
  }
  Json::Value root;
  if (!ParseJson(answer, root, "WebCAQueryState Result JSON Parser Error!!")) return 0;
  std::string errCode;
  if (!ReadString("errCode", root, errCode)) return 0;
  if (!ReadString("suggestAction", root, suggestion)) {
    SetError(kCAErrInput, StrFormat("WebCAQueryState Json parse Error, json name: %s", "suggestAction"));
    return 0;
  }
  bool exists = false;
  if (!ReadBool("isCertExist", root, exists)) {
    SetError(kCAErrInput, StrFormat("WebCAQueryState Json parse Error, json name: %s", "isCertExist"));
    return 0;
  }
  certExists = exists;
  lastErrorCode_ = std::atoi(errCode.c_str());
  if (lastErrorCode_ != kCAErrNone) SetComponentError();
  return 1;
}

std::string CCAHelperORK::CallSelectSigner(const std::string& signerId, const std::string& signerKey) {
  WideArg key(signerKey);
  WideArg id(signerId);
  return TakeAnswer(selectSigner_(key.get(), id.get(), kSelectSignerDialogFlags, kSelectSignerStoreKinds));
}

int CCAHelperORK::SelectSigner(const std::string& signerId, const std::string& signerKey, std::string& serialNo) {
  if (!ready_) {
    SetError(kCAErrInput, LoadCAString(IDS_CA_MODULE_FAIL));
    return 0;
  }
  Json::Value root;
  if (!ParseJson(CallSelectSigner(signerId, signerKey), root, "SelectSignerEx Result JSON Parser Error!!")) return 0;
  int code = 0;
  if (!ReadInt("errCode", root, code)) {
    SetError(kCAErrInput, StrFormat("SelectSignerEx Json parse Error, json name: %s", "errCode"));
    return 0;
  }
  lastErrorCode_ = code;
  if (code != 0) {
    SetComponentError();
    return 0;
  }
  if (!ReadString("sn", root, serialNo)) {
    SetError(kCAErrInput, StrFormat("SelectSignerEx Json parse Error, json name: %s", "sn"));
    return 0;
  }
  return 1;
}

int CCAHelperORK::SignPkcs7(const std::string& data, std::string& signature) {
  if (!ready_) {
    SetError(kCAErrInput, LoadCAString(IDS_CA_MODULE_FAIL));
    return 0;
  }
  std::string answer;
  {
    WideArg text(data);
    answer = TakeAnswer(signPkcs7_(text.get(), kSignPkcs7Flags));
  }
  Json::Value root;
  if (!ParseJson(answer, root, "SignPkcs7 Result JSON Parser Error!!")) return 0;
  int code = 0;
  if (!ReadInt("errCode", root, code)) {
    SetError(kCAErrInput, StrFormat("SignPkcs7 Json parse Error, json name: %s", "errCode"));
    return 0;
  }
  lastErrorCode_ = code;
  if (code != 0) {
    SetComponentError();
    return 0;
  }
  if (!ReadString("signature", root, signature)) {
    SetError(kCAErrInput, StrFormat("SignPkcs7 Json parse Error, json name: %s", "signature"));
    return 0;
  }
  return 1;
}

bool CCAHelperORK::StartSignerCall(const char* signerId, const char* signerKey) {
  lastErrorText_.clear();
  lastErrorCode_ = kCAErrNone;
  if (!ready_) {
    SetError(kCAErrInput, LoadCAString(IDS_CA_MODULE_FAIL));
    return false;
  }
  if (IsEmpty(signerId)) {
    SetError(kCAErrInput, LoadCAString(IDS_CA_SIGNER_ID_NULL));
    return false;
  }
  if (IsEmpty(signerKey)) {
    SetError(kCAErrInput, LoadCAString(IDS_CA_SIGNER_KEY_NULL));
    return false;
  }
  return true;
}

int CCAHelperORK::Sign(const char* signerId, const char* signerKey, const char* data, std::string* signature,
                       std::string* serialNo) {
  if (!StartSignerCall(signerId, signerKey)) return 0;
  if (IsEmpty(data)) {
    SetError(kCAErrInput, LoadCAString(IDS_CA_NULL_DATA));
    return 0;
  }
  std::string signedText;
  std::string serial;
  try {
    bool exists = false;
    std::string suggestion;
    if (!QueryState(signerId, signerKey, exists, suggestion)) return 0;
    if (!exists) {
      pending_[signerId] = PendingFunction(suggestion);
      lastErrorCode_ = kCAErrNeedCert;
      return 0;
    }
    if (!SelectSigner(signerId, signerKey, serial)) return 0;
    if (!SignPkcs7(data, signedText)) return 0;
    if (signedText.empty()) {
      SetError(kCAErrInput, "Sign Result is Empty!!");
      return 0;
    }
  } catch (...) {
    SetError(kCAErrInput, kCallSignError);
    return 0;
  }
  try {
    if (signature != nullptr) *signature = signedText;
    if (serialNo != nullptr) *serialNo = serial;
  } catch (...) {
    SetError(kCAErrInput, LoadCAString(IDS_CA_MEMORY_COPY));
    return 0;
  }
  return 1;
}

int CCAHelperORK::ReadExpiry(const std::string& signerId, const std::string& signerKey, std::time_t& expiry) {
  Json::Value root;
  if (!ParseJson(CallSelectSigner(signerId, signerKey), root, "SelectSignerEx Result JSON Parser Error!!")) return 0;
  int code = 0;
  if (!ReadInt("errCode", root, code)) return 0;
  if (code != 0) {
    lastErrorCode_ = code;
    SetComponentError();
    return 0;
  }
  std::string nta;
  if (!ReadString("nta", root, nta)) return 0;
  if (nta.size() < 8) return -1;
  for (size_t i = 0; i < 8; ++i) {
    if (nta[i] < '0' || nta[i] > '9') return -1;
  }
  const int year = std::atoi(nta.substr(0, 4).c_str());
  const int month = std::atoi(nta.substr(4, 2).c_str());
  const int day = std::atoi(nta.substr(6, 2).c_str());
  if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31) return -1;
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_isdst = -1;
  expiry = std::mktime(&tm);
  return 1;
}

int CCAHelperORK::CheckExpiry(const std::string& signerId, const std::string& signerKey, int days) {
  try {
    return ExpiryState(signerId, signerKey, days);
  } catch (...) {
    SetError(kCAErrInput, kCallSignError);
    return CA_CERT_UNKNOWN;
  }
}

int CCAHelperORK::ExpiryState(const std::string& signerId, const std::string& signerKey, int days) {
  bool exists = false;
  std::string suggestion;
  // A state that cannot be read is no valid certificate: the failure stays as the last error.
  if (!QueryState(signerId, signerKey, exists, suggestion)) return CA_CERT_UNKNOWN;
  if (EqualNoCaseAscii(suggestion, kSuggestNone)) return CA_CERT_VALID;
  if (EqualNoCaseAscii(suggestion, kSuggestApply)) {
    pending_[signerId] = kRAFuncApply;
    return CA_CERT_UNKNOWN;
  }
  std::time_t expiry = 0;
  // The same for a selection the component refuses (a wrong signer key among them).
  if (ReadExpiry(signerId, signerKey, expiry) != 1) return CA_CERT_UNKNOWN;
  const std::time_t now = std::time(nullptr);
  const std::time_t limit = now + static_cast<std::time_t>(days) * kSecondsPerDay;
  if (limit < expiry) return CA_CERT_VALID;
  if (limit > expiry && expiry > now) return CA_CERT_EXPIRING;
  if (now > expiry) return CA_CERT_EXPIRED;
  return CA_CERT_UNKNOWN;
}

int CCAHelperORK::CheckCertificate(const char* signerId, const char* signerKey) {
  if (!StartSignerCall(signerId, signerKey)) return 0;
  try {
    bool exists = false;
    std::string suggestion;
    if (!QueryState(signerId, signerKey, exists, suggestion) || lastErrorCode_ != kCAErrNone) return 0;
    if (!exists) {
      pending_[signerId] = PendingFunction(suggestion);
      lastErrorCode_ = kCAErrNeedCert;
      return 0;
    }
    std::time_t expiry = 0;
    const int read = ReadExpiry(signerId, signerKey, expiry);
    if (read == 0) return 0;
    if (read < 0) {
      SetError(kCAErrInput, LoadCAString(IDS_CA_CERT_MAYBE_EXPIRED));
      return 0;
    }
    if (std::time(nullptr) >= expiry) {
      SetError(kCAErrNeedCert, LoadCAString(IDS_CA_CERT_EXPIRED));
      return 0;
    }
  } catch (...) {
    SetError(kCAErrInput, kCallSignError);
    return 0;
  }
  return 1;
}

int CCAHelperORK::ApplyOrRenew(const std::string& text1, const std::string& text2, std::string& resultText) {
  resultText.clear();
  try {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d%H%M%S", &local);
    const std::string verifyNo = stamp;

    const std::string memberNo = ExtractSubString(text1, 0, kRAFieldSeparator);
    const std::string returnParams = ExtractSubString(text1, 1, kRAFieldSeparator);
    const std::string signerKey = ExtractSubString(text1, 2, kRAFieldSeparator);
    const std::string prefix = ExtractSubString(text2, 0, kRAFieldSeparator);
    std::string raFunc = ExtractSubString(text2, 1, kRAFieldSeparator);
    const int second = std::atoi(ExtractSubString(text2, 2, kRAFieldSeparator).c_str());
    const int first = std::atoi(ExtractSubString(text2, 3, kRAFieldSeparator).c_str());

    bool exists = false;
    std::string suggestion;
    if (!QueryState(memberNo, signerKey, exists, suggestion)) return 0;
    if (EqualNoCaseAscii(raFunc, kRAFuncApply) && exists) {
      resultText = LoadCAString(IDS_CA_CERT_EXISTS);
      return 0;
    }
    if (EqualNoCaseAscii(raFunc, kRAFuncRenew) && EqualNoCaseAscii(suggestion, kSuggestNone)) {
      resultText = LoadCAString(IDS_CA_NO_RENEW_NEEDED);
      return 0;
    }
    if (EqualNoCaseAscii(raFunc, kRAFuncRenew) && EqualNoCaseAscii(suggestion, kSuggestApply)) {
      resultText = LoadCAString(IDS_CA_PLEASE_APPLY);
      return 0;
    }
    if (raFunc.empty()) {
      const auto it = pending_.find(memberNo);
      if (it != pending_.end() && !it->second.empty()) {
        raFunc = it->second;
        pending_.erase(it);
      } else {
        raFunc = kRAFuncApply;
      }
    }

    // The digest is over the raw values; only the query text carries them encoded.
    const std::string hashInput = settings_.raBusinessNo + kRAApiVersion + kRAHashKeyNo + verifyNo + returnParams +
                                  memberNo + raFunc + settings_.hashKey;
    const std::string identifyNo = Sha256Utf16LeHex(hashInput);
    const std::string query = StrFormat(
        "BusinessNo=%s&ApiVersion=%s&VerifyNo=%s&HashKeyNo=%s&ReturnParams=%s&MemberNo=%s&RAFunc=%s&IdentifyNo=%s",
        settings_.raBusinessNo.c_str(), kRAApiVersion, verifyNo.c_str(), kRAHashKeyNo,
        EncodeQueryValue(returnParams).c_str(), EncodeQueryValue(memberNo).c_str(), EncodeQueryValue(raFunc).c_str(),
        identifyNo.c_str());
    resultText = query;

    std::string answer;
    {
      WideArg address(prefix + query);
      answer = TakeAnswer(invoke_(first, second, address.get()));
    }
    Json::Value root;
    if (!ParseJson(answer, root, nullptr)) return 0;
    int code = 0;
    if (!ReadInt("errCode", root, code)) return 0;
    if (code == 0) return 1;
    std::string message;
    if (ReadString("errMsg", root, message)) resultText = StrFormat("%s(%d)", message.c_str(), code);
    return 0;
  } catch (...) {
    SetError(kCAErrInput, kCallSignError);
    return 0;
  }
}

int CCAHelperORK::GetLastError(std::int32_t* code, std::string* text) const {
  if (lastErrorCode_ == kCAErrNone) return 0;
  if (code != nullptr) *code = lastErrorCode_;
  if (text != nullptr) *text = lastErrorText_;
  return 1;
}

void CCAHelperORK::SetError(std::int32_t code, std::string text) {
  lastErrorCode_ = code;
  lastErrorText_ = std::move(text);
}

int CCAHelperORK::CheckSigner(const char* signerId, const char* signerKey) {
  if (IsEmpty(signerId)) {
    SetError(kCAErrInput, LoadCAString(IDS_CA_SIGNER_ID_NULL));
  } else if (IsEmpty(signerKey)) {
    SetError(kCAErrInput, LoadCAString(IDS_CA_SIGNER_KEY_NULL));
  }
  return 0;
}

void CCAHelperORK::SetComponentError() {
  const int componentCode = lastErrorCode_;
  lastErrorText_ = StrFormat("%s(%d)", LoadCAString(StringIdOfComponentCode(componentCode)).c_str(), componentCode);
  lastErrorCode_ = kCAErrInput;
}

bool CCAHelperORK::ParseJson(const std::string& text, Json::Value& root, const char* parserError) {
  if (ReadComponentJson(text, root)) return true;
  if (parserError != nullptr) SetError(kCAErrInput, parserError);
  return false;
}

bool CCAHelperORK::ReadBool(const char* key, const Json::Value& root, bool& out) {
  if (root.isObject() && root.isMember(key) && root[key].type() == Json::booleanValue) {
    out = root[key].asBool();
    return true;
  }
  SetError(kCAErrInput, StrFormat("%s : Error Json Type", key));
  return false;
}

bool CCAHelperORK::ReadInt(const char* key, const Json::Value& root, int& out) {
  if (root.isObject() && root.isMember(key)) {
    const Json::Value& value = root[key];
    if ((value.type() == Json::intValue || value.type() == Json::uintValue) && value.isInt()) {
      out = value.asInt();
      return true;
    }
  }
  SetError(kCAErrInput, StrFormat("%s : Error Json Type", key));
  return false;
}

bool CCAHelperORK::ReadString(const char* key, const Json::Value& root, std::string& out) {
  if (root.isObject() && root.isMember(key) && root[key].type() == Json::stringValue) {
    out = root[key].asString();
    return true;
  }
  SetError(kCAErrInput, StrFormat("%s : Error Json Type", key));
  return false;
}
