#pragma once
// The signing component's key store: a JSON file beside the component naming, for each signer ID, the files
// of its certificate and of its private key (encrypted with the signer key), and, for tests and the demo, the
// state and faults the component reports for that signer. The file is read again on every call, so a test
// can change a signer's state while the component stays loaded.

#include <string>

#include <json/value.h>

class CSignerStore {
 public:
  // Reads <folder>/SecuCompStore.json; a missing or unreadable file gives an empty store.
  static CSignerStore Load(const std::string& folder);

  // The signer's entry, or null when the store does not know the ID.
  const Json::Value* Signer(const std::string& signerId) const;
  // A file name of the store, relative to the store's folder unless absolute.
  std::string ResolvePath(const std::string& name) const;
  // The fault the store asks of an entry point: the signer's own first, then the store-wide one (null when none).
  Json::Value Fault(const std::string& entryPoint, const Json::Value* signer) const;
  // The error code the store forces on an entry point for the signer (0 when none).
  int ForcedError(const std::string& entryPoint, const Json::Value* signer) const;
  // Where the component records the calls it was asked (empty when the store keeps no call log).
  std::string CallLogPath() const;
  // The answer settings of WebCAInvoke ("errCode", "errMsg").
  const Json::Value& Invoke() const { return root_["invoke"]; }

 private:
  std::string folder_;
  Json::Value root_{Json::objectValue};
};
