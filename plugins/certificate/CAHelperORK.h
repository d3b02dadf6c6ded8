#pragma once
// The certificate plug-in's one signing helper: loads the certificate authority's signing component from the
// install folder, calls its five entry points with wide texts, reads their JSON answers with strict types, keeps
// the last error as a code and a text, and remembers which signers must apply for or renew a certificate.
// Every operation runs under the plug-in lock, which its callers hold.

#include <cstdint>
#include <ctime>
#include <map>
#include <string>

#include "ext/secucomp/SecuCompApi.h"
#include "plugins/certificate/CASettings.h"
#include "platform/core/WinTypes.h"
#include "plugins/certificate/LockProcessWindow.h"

namespace Json {
class Value;
}

class CCAHelperORK {
 public:
  using UIHook = int (*)(ICADialog& dialog);

  // A helper that looks for the component and its settings in installFolder.
  explicit CCAHelperORK(std::string installFolder);
  CCAHelperORK(const CCAHelperORK&) = delete;
  CCAHelperORK& operator=(const CCAHelperORK&) = delete;

  // The process's helper, over the folder of the plug-in's own module.
  static CCAHelperORK& Instance();

  // 1 when the component is ready; loads it and calls initWeb once, the first time it succeeds.
  int LoadComponent();
  bool IsReady() const { return ready_; }

  // 1 when the state answer was read (the component's own error, if any, is then the last error).
  int QueryState(const std::string& signerId, const std::string& signerKey, bool& certExists,
                 std::string& suggestion);
  // 1 when the component selected the signer's certificate.
  int SelectSigner(const std::string& signerId, const std::string& signerKey, std::string& serialNo);
  // 1 when the component signed the data with the selected certificate.
  int SignPkcs7(const std::string& data, std::string& signature);
  // 1 signed; 0 failed with the reason as the last error. Either result may be null.
  int Sign(const char* signerId, const char* signerKey, const char* data, std::string* signature,
           std::string* serialNo);
  // The certificate's state against a warning of days: 1 valid, 0 nothing to tell or unreadable (the reason as
  // the last error), -1 expiring within the days, -2 expired.
  int CheckExpiry(const std::string& signerId, const std::string& signerKey, int days);
  // 1 when the signer's certificate is present and not expired; 0 with the reason as the last error.
  int CheckCertificate(const char* signerId, const char* signerKey);
  // The certificate apply or renew request; resultText receives the query text or the reason of a refusal.
  int ApplyOrRenew(const std::string& text1, const std::string& text2, std::string& resultText);

  // 0 while no error is stored (outputs untouched); else 1 with the code and text copied to the outputs given.
  int GetLastError(std::int32_t* code, std::string* text) const;
  void SetError(std::int32_t code, std::string text);
  // Always 0: stores the error of a missing signer ID, else of a missing signer key.
  int CheckSigner(const char* signerId, const char* signerKey);

  void SetUIHook(UIHook hook) { uiHook_ = hook; }
  UIHook GetUIHook() const { return uiHook_; }

 private:
  // Clears the error slot and checks the module and the signer inputs every signer call starts with.
  bool StartSignerCall(const char* signerId, const char* signerKey);
  // Maps the component's code standing in the last error code to the plug-in's text; the code becomes -4.
  void SetComponentError();
  bool ParseJson(const std::string& text, Json::Value& root, const char* parserError);
  bool ReadBool(const char* key, const Json::Value& root, bool& out);
  bool ReadInt(const char* key, const Json::Value& root, int& out);
  bool ReadString(const char* key, const Json::Value& root, std::string& out);
  // Reads the expiry of the signer's certificate from the component's signer selection (local midnight of the
  // "nta" date); 1 read, 0 failed (the reason as the last error), -1 no date given.
  int ReadExpiry(const std::string& signerId, const std::string& signerKey, std::time_t& expiry);
  std::string CallSelectSigner(const std::string& signerId, const std::string& signerKey);
  // CheckExpiry's work; it may throw, CheckExpiry catches.
  int ExpiryState(const std::string& signerId, const std::string& signerKey, int days);

  UIHook uiHook_ = nullptr;
  std::string lastErrorText_;
  std::int32_t lastErrorCode_ = 0;
  std::map<std::string, std::string> pending_;  // signer ID -> RA function to run for that signer
  HMODULE module_ = nullptr;
  bool ready_ = false;

  std::string installFolder_;
  CASettings settings_;
  SecuCompInitWebFn initWeb_ = nullptr;
  SecuCompQueryStateFn queryState_ = nullptr;
  SecuCompInvokeFn invoke_ = nullptr;
  SecuCompSelectSignerFn selectSigner_ = nullptr;
  SecuCompSignPkcs7Fn signPkcs7_ = nullptr;
};
