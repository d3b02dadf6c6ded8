// The registry store's file: any content loads without a crash and in time proportional to its size, and a
// file that loads is saved as one that loads again and saves to the same bytes. Inputs whose first byte is odd
// get a right checksum line added, so the parser behind the checksum is reached.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/core/ScratchFiles.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/StrFormat.h"

namespace {

// FNV-1a (64 bits), written here apart from the store's own.
std::uint64_t Fnv1a64(const std::string& s) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads every key and value below path.
void Walk(const CRegistryStore& store, const std::string& path, size_t depth) {
  if (depth > CRegistryStore::kMaxKeyDepth) std::abort();
  if (auto names = store.ValueNames(path))
    for (const auto& name : *names)
      if (!store.GetValue(path, name)) std::abort();
  if (auto subKeys = store.SubKeyNames(path))
    for (const auto& sub : *subKeys) Walk(store, path.empty() ? sub : path + "\\" + sub, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string content(reinterpret_cast<const char*>(data), size);
  if (size > 0 && (data[0] & 1) != 0) {
    content.erase(0, 1);
    content += StrFormat("end %016llx\n", static_cast<unsigned long long>(Fnv1a64(content)));
  }
  const std::string file =
      WriteScratchFile("CurrentUser.reg", reinterpret_cast<const std::uint8_t*>(content.data()), content.size());
  CRegistryStore store(file);
  if (!store.Load()) return 0;
  Walk(store, "", 0);
  if (!store.Save()) std::abort();
  const std::string saved = ReadAll(file);
  CRegistryStore again(file);
  if (!again.Load() || !again.Save() || ReadAll(file) != saved) std::abort();
  return 0;
}
