#include "ext/secucomp/TestKeyStore.h"

#include <filesystem>

#include <json/writer.h>

#include "ext/secucomp/SecuCompApi.h"
#include "ext/secucomp/SignerKeyGen.h"
#include "platform/core/FileSystem.h"

namespace {
constexpr const char* kKeyFolder = "SecuCompStore";
}

CTestKeyStore::CTestKeyStore(std::string folder) : folder_(std::move(folder)) {
  root_["signers"] = Json::Value(Json::objectValue);
}

std::string CTestKeyStore::CertificatePath(const std::string& signerId) const {
  return folder_ + "/" + kKeyFolder + "/" + signerId + ".crt.pem";
}

bool CTestKeyStore::AddSigner(const std::string& signerId, const std::string& signerKey, std::time_t notAfter) {
  std::filesystem::create_directories(folder_ + "/" + kKeyFolder);
  SignerKeyRequest request;
  request.signerId = signerId;
  request.signerKey = signerKey;
  request.notBefore = std::time(nullptr) - 10 * 86400;
  request.notAfter = notAfter;
  request.serial = nextSerial_++;
  const std::string relative = std::string(kKeyFolder) + "/" + signerId;
  if (!MakeSignerFiles(request, folder_ + "/" + relative + ".crt.pem", folder_ + "/" + relative + ".key.pem",
                       nullptr)) {
    return false;
  }
  Json::Value& signer = Signer(signerId);
  signer["certificate"] = relative + ".crt.pem";
  signer["privateKey"] = relative + ".key.pem";
  return true;
}

bool CTestKeyStore::Save() const {
  return WriteFileAtomic(folder_ + "/" + kSecuCompStoreFile,
                         "// Test-only key store made by a test.\n" + Json::StyledWriter().write(root_));
}
