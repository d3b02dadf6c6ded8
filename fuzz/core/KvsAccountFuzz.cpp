// The login service's account file: any content loads or is refused with a reason, never a crash; a file that
// loads takes a new password and then loads again with the new account and the accounts it had.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ext/login/KvsServiceFile.h"
#include "fuzz/core/ScratchFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = WriteScratchFile(CKvsServiceFile::kFileName, data, size);
  CKvsServiceFile service;
  std::string error;
  if (!service.Load(file, &error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  const bool hadDemo = service.FindAccount("demo") != nullptr;
  (void)service.GetDataServers();
  (void)service.GetUpdates();
  (void)service.GetMessages();
  // One hash round: the fuzzer is after the file, not the hash.
  if (!CKvsServiceFile::SetPassword(file, "fuzzer", "secret", &error, 1)) return 0;
  CKvsServiceFile after;
  if (!after.Load(file, &error)) std::abort();
  const KvsAccount* account = after.FindAccount("fuzzer");
  if (account == nullptr || account->hash.empty() || account->iterations != 1) std::abort();
  if (hadDemo && after.FindAccount("demo") == nullptr) std::abort();
  return 0;
}
