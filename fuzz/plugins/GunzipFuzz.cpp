// The transport's gunzip over arbitrary bytes with a small limit: never a crash, and never more than the limit
// out, however the stream claims to inflate.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "plugins/tradeservice/Gunzip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr size_t kLimit = 1 << 20;
  std::vector<unsigned char> out;
  const GunzipResult result = GunzipBytes(data, size, out, kLimit);
  if (out.size() > kLimit) std::abort();
  if (result != GunzipResult::Ok && !out.empty()) std::abort();
  return 0;
}
