// Build-time tool for the test-only signer of downloaded programs.
// Usage: update_signer make <certificate> <key> <name> <passphrase> <days valid>
//        update_signer sign <certificate> <key> <passphrase> <file>   (writes <file>.p7s)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "util/UpdateSigner.h"

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  std::string error;
  bool ok = false;
  if (command == "make" && argc == 7) {
    const std::filesystem::path certificate = argv[2];
    std::filesystem::create_directories(certificate.parent_path());
    ok = MakeUpdateSigner(argv[2], argv[3], argv[4], argv[5], std::atoi(argv[6]), &error);
  } else if (command == "sign" && argc == 6) {
    ok = SignFileDetached(argv[5], argv[2], argv[3], argv[4], &error);
  } else {
    std::fprintf(stderr,
                 "usage: %s make <certificate> <key> <name> <passphrase> <days>\n"
                 "       %s sign <certificate> <key> <passphrase> <file>\n",
                 argv[0], argv[0]);
    return 2;
  }
  if (!ok) std::fprintf(stderr, "update_signer: %s\n", error.c_str());
  return ok ? 0 : 1;
}
