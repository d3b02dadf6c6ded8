#pragma once
// A test-only key store of the signing component, built in a folder by tests: signers with their key and
// certificate files, and the state and faults the component should report for them. Saving writes the store
// file the component reads on its next call.

#include <ctime>
#include <string>

#include <json/value.h>

class CTestKeyStore {
 public:
  explicit CTestKeyStore(std::string folder);

  // Makes a signer whose certificate is valid from ten days ago until notAfter; false when OpenSSL fails.
  bool AddSigner(const std::string& signerId, const std::string& signerKey, std::time_t notAfter);
  // The signer's entry, to set "isCertExist", "suggestAction", "errors", "faults", "nta", "emptySignature".
  Json::Value& Signer(const std::string& signerId) { return root_["signers"][signerId]; }
  // The whole store ("callLog", "invoke", store-wide "faults").
  Json::Value& Root() { return root_; }
  std::string CertificatePath(const std::string& signerId) const;
  bool Save() const;

 private:
  std::string folder_;
  Json::Value root_{Json::objectValue};
  long nextSerial_ = 0x1001;
};
