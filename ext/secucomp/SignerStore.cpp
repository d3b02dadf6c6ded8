#include "ext/secucomp/SignerStore.h"

#include <fstream>
#include <sstream>

#include <json/reader.h>

#include "ext/secucomp/SecuCompApi.h"

CSignerStore CSignerStore::Load(const std::string& folder) {
  CSignerStore store;
  store.folder_ = folder;
  std::ifstream in(folder + "/" + kSecuCompStoreFile, std::ios::binary);
  if (!in) return store;
  std::stringstream text;
  text << in.rdbuf();
  Json::Value root;
  Json::Reader reader;
  // The shipped store opens with a comment line saying what it is, so comments are allowed.
  if (reader.parse(text.str(), root, false) && root.isObject()) store.root_ = root;
  return store;
}

const Json::Value* CSignerStore::Signer(const std::string& signerId) const {
  const Json::Value& signers = root_["signers"];
  if (!signers.isObject() || !signers.isMember(signerId)) return nullptr;
  const Json::Value& signer = signers[signerId];
  return signer.isObject() ? &signer : nullptr;
}

std::string CSignerStore::ResolvePath(const std::string& name) const {
  if (name.empty() || name.front() == '/') return name;
  return folder_ + "/" + name;
}

Json::Value CSignerStore::Fault(const std::string& entryPoint, const Json::Value* signer) const {
  if (signer != nullptr && (*signer)["faults"].isObject() && (*signer)["faults"].isMember(entryPoint)) {
    return (*signer)["faults"][entryPoint];
  }
  if (root_["faults"].isObject() && root_["faults"].isMember(entryPoint)) return root_["faults"][entryPoint];
  return Json::Value();
}

int CSignerStore::ForcedError(const std::string& entryPoint, const Json::Value* signer) const {
  if (signer == nullptr) return 0;
  const Json::Value& errors = (*signer)["errors"];
  if (!errors.isObject() || !errors[entryPoint].isInt()) return 0;
  return errors[entryPoint].asInt();
}

std::string CSignerStore::CallLogPath() const {
  const Json::Value& log = root_["callLog"];
  return log.isString() ? ResolvePath(log.asString()) : std::string();
}
