// Build-time tool: makes one signer of the signing component's test-only key store.
// Usage: secucomp_keygen <folder> <signer ID> <signer key> <days valid>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "ext/secucomp/SignerKeyGen.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <folder> <signer ID> <signer key> <days valid>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  SignerKeyRequest request;
  request.signerId = argv[2];
  request.signerKey = argv[3];
  request.notBefore = std::time(nullptr) - 86400;
  request.notAfter = std::time(nullptr) + static_cast<std::time_t>(std::atol(argv[4])) * 86400;
  std::filesystem::create_directories(folder);
  std::string error;
  if (!MakeSignerFiles(request, folder + "/" + request.signerId + ".crt.pem",
                       folder + "/" + request.signerId + ".key.pem", &error)) {
    std::fprintf(stderr, "secucomp_keygen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
