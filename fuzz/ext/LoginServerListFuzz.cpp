// The login-server list (Kvs.cfg) from arbitrary bytes, read into a fresh list: every listed server has an
// address and a path, and no text passes its field's byte limit in the code page.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzFiles.h"
#include "platform/core/CodePage.h"
#include "trade/LoginInfo.h"

namespace {

bool Fits(const std::string& text, size_t maxBytes) { return CodePageByteLength(text, CodePage::Big5) <= maxBytes; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFolder::Write("Kvs.cfg", data, size);
  CLoginInfo info;
  info.SetPath(FuzzFolder::Path().string());
  if (!info.LoadFile()) return 0;
  for (const KvsServerEntry* entry : info.GetServers()) {
    if (entry == nullptr || entry->address.empty() || entry->path.empty()) std::abort();
    if (!Fits(entry->name, KvsServerEntry::kNameMax) || !Fits(entry->address, KvsServerEntry::kAddressMax) ||
        !Fits(entry->path, KvsServerEntry::kPathMax))
      std::abort();
  }
  return 0;
}
