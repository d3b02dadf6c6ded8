/*
 * Turns the program's interface calls into calls on the shared signing helper. Calls that reach
 * the helper first take the process-wide lock, because its last error and dialog hook are shared
 * by all plug-in objects. Exceptions from signing and information requests are turned into a
 * stored error and a result of 0, which the program then reads through GetLastError. Returned
 * signature and serial texts are new[] arrays that pass to the caller.
 */
#include "plugins/certificate/Plugin.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "plugins/certificate/CAConstants.h"
#include "plugins/certificate/CAHelperORK.h"
#include "plugins/certificate/CAStrings.h"

namespace {

// The signer identity kept for the whole process (GetInfo kind 0), guarded by the plug-in lock.
std::string& SignerIdentity() {
  static std::string identity;
  return identity;
}

// Copies at most 2048 bytes and the terminator, never cutting a UTF-8 character in two.
void CopyInfoText(char (&target)[kCAInfoTextSize], const std::string& text) {
  size_t length = std::min(text.size(), static_cast<size_t>(kCAInfoTextSize - 1));
  // text[length] is the first byte left out; while it is a continuation byte, the cut moves back
  // to the start of its character. A three-byte character starting at offset 2047 is dropped
  // whole, leaving 2047 bytes.
  if (length < text.size()) {
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  }
  std::memcpy(target, text.data(), length);
  target[length] = '\0';
}

// The bounded length keeps the read inside the array even when the program filled it without a
// terminator.
std::string InfoText(const char (&source)[kCAInfoTextSize]) { return std::string(source, strnlen(source, kCAInfoTextSize)); }

char* NewText(const std::string& text) {
  char* copy = new char[text.size() + 1];
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// Installs the user-interface hook for one operation and removes it on every way out.
class UIHookScope {
 public:
  // The hook lives in the shared helper, so a scope may exist only while the plug-in lock is held.
  explicit UIHookScope(CCAHelperORK& helper) : helper_(helper) { helper_.SetUIHook(&RunDialogWithWindowLock); }
  ~UIHookScope() { helper_.SetUIHook(nullptr); }
  UIHookScope(const UIHookScope&) = delete;
  UIHookScope& operator=(const UIHookScope&) = delete;

 private:
  CCAHelperORK& helper_;
};

}  // namespace

CPlugin::CPlugin(CCAHelperORK& helper) : helper_(helper) {}

std::recursive_mutex& CPlugin::Lock() {
  static std::recursive_mutex lock;
  return lock;
}

// A successful query adds a reference that the receiver must release; an unknown interface leaves
// a null pointer behind.
std::int32_t CPlugin::QueryInterface(const CAInterfaceId& iid, void** object) {
  if (object == nullptr) return CA_E_POINTER;
  if (iid == IID_ICAPlugin || iid == IID_CAUnknown) {
    AddRef();
    *object = static_cast<ICAPlugin*>(this);
    return CA_S_OK;
  }
  *object = nullptr;
  return CA_E_NOINTERFACE;
}

std::uint32_t CPlugin::AddRef() { return references_.fetch_add(1) + 1; }

std::uint32_t CPlugin::Release() {
  // The count comes from the atomic result, not from a second read: once this reference is given
  // up, another thread may delete the object.
  const std::uint32_t left = references_.fetch_sub(1) - 1;
  if (left == 0) delete this;
  return left;
}

int CPlugin::Init(const char* /*parameter*/) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  return helper_.LoadComponent();
}

// Expects the plug-in lock to be held. Either output pointer may be null, and on failure neither
// output is written.
int CPlugin::SignLocked(const char* signerId, const char* signerKey, const char* data, char** signature,
                        char** serialNo) {
  UIHookScope hook(helper_);
  std::string signedText;
  std::string serial;
  try {
    if (!helper_.Sign(signerId, signerKey, data, &signedText, &serial)) return 0;
  } catch (...) {
    helper_.SetError(kCAErrInput, "SignData error!!");
    return 0;
  }
  char* signatureCopy = nullptr;
  try {
    if (signature != nullptr) signatureCopy = NewText(signedText);
    // If this second copy cannot be allocated, nothing has reached the caller yet, so the handler
    // only has to free the signature copy.
    if (serialNo != nullptr) *serialNo = NewText(serial);
  } catch (const std::bad_alloc&) {
    delete[] signatureCopy;
    helper_.SetError(kCAErrSystem, LoadCAString(IDS_CA_MEMORY));
    return 0;
  }
  // Written last, once both allocations have succeeded.
  if (signature != nullptr) *signature = signatureCopy;
  return 1;
}

int CPlugin::SignData(const char* signerId, const char* signerKey, const char* data, char** signature,
                      char** serialNo) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  return SignLocked(signerId, signerKey, data, signature, serialNo);
}

int CPlugin::SignDataEx(const char* signerId, const char* signerKey, const char* /*unused*/, ICASignCaller* caller,
                        const char** dataText, char** signature, char** serialNo) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  if (caller == nullptr) return 0;
  const char* localData = nullptr;
  // The data text is needed for signing even when the program does not ask for it, so a local
  // pointer then receives it.
  const char** target = dataText != nullptr ? dataText : &localData;
  try {
    if (caller->GetStdSignString(target) == 0) {
      helper_.SetError(kCAErrSystem, LoadCAString(IDS_CA_NO_SIGN_DATA));
      return 0;
    }
  } catch (...) {
    helper_.SetError(kCAErrInput, "GetStdSignString error!!");
    return 0;
  }
  return SignLocked(signerId, signerKey, *target, signature, serialNo);
}

int CPlugin::CheckCert(const char* signerId, const char* signerKey) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  UIHookScope hook(helper_);
  return helper_.CheckCertificate(signerId, signerKey);
}

int CPlugin::GetLastError(std::string& text, std::int32_t& code) {
  // Code and text are read under one lock, so they belong to the same error.
  std::lock_guard<std::recursive_mutex> lock(Lock());
  std::int32_t storedCode = kCAErrNone;
  std::string storedText;
  if (!helper_.GetLastError(&storedCode, &storedText)) {
    text.clear();
    code = kCAErrNone;
    return 0;
  }
  text = storedText;
  code = storedCode;
  return 1;
}

void CPlugin::ClearError() {}

int CPlugin::GetInfo(CA_INFO_REQUEST* request) {
  if (request == nullptr) return 0;
  std::lock_guard<std::recursive_mutex> lock(Lock());
  // Nothing may leave the module through its C boundary, whatever the component answered.
  try {
    return AnswerInfo(request);
  } catch (...) {
    helper_.SetError(kCAErrInput, "GetInfo error!!");
    return 0;
  }
}

// Kinds share one request structure, whose fields serve as input and output; inputs are therefore
// copied out before a result overwrites them.
int CPlugin::AnswerInfo(CA_INFO_REQUEST* request) {
  switch (request->kind) {
    case CA_INFO_SIGNER_IDENTITY: {
      const std::string text2 = InfoText(request->text2);
      // Value 1 stores text2, even an empty one; value 0 with an empty text2 reads the identity
      // back. Other combinations change nothing but still return 1.
      if (request->value == 1) {
        SignerIdentity() = text2;
      } else if (request->value == 0 && text2.empty()) {
        CopyInfoText(request->text2, SignerIdentity());
      }
      return 1;
    }
    case CA_INFO_CERT_EXPIRY:
      // The value goes in as the number of warning days and comes out as the state: 30 for a
      // certificate with 10 days left becomes -1.
      request->value = helper_.CheckExpiry(InfoText(request->text1), InfoText(request->text2), request->value);
      return 1;
    case CA_INFO_CERT_CHECKED:
      // The flag belongs to this object and is set by GetCertStatus; no code here resets it.
      if (certChecked_) {
        request->text1[0] = '\0';
        request->text2[0] = '\0';
        request->value = 1;
      } else {
        request->value = 0;
      }
      return 1;
    case CA_INFO_CERT_CHECKED_ONE:
      // Unlike the kind above, an unset flag leaves the request as it came, and text2 is not
      // touched in either case.
      if (certChecked_) {
        request->text1[0] = '\0';
        request->value = 1;
      }
      return 1;
    case CA_INFO_APPLY_RENEW: {
      std::string result;
      request->value = helper_.ApplyOrRenew(InfoText(request->text1), InfoText(request->text2), result);
      // The query text or refusal reason replaces the input in text1, shortened if it does not
      // fit.
      CopyInfoText(request->text1, result);
      return 1;
    }
    default:
      return 0;
  }
}

int CPlugin::SetSigner(const char* signerId, const char* signerKey, int /*unused1*/, int /*unused2*/) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  // CheckSigner only records a missing ID or key as the last error, so the result is 0 for
  // complete input too.
  return helper_.CheckSigner(signerId, signerKey);
}

int CPlugin::SetCertificate(const char*, const char*, const char*, int) { return 0; }

void CPlugin::CleanModule() {}

int CPlugin::GetCertStatus(const char*, const char*) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  certChecked_ = true;
  return 0;
}
