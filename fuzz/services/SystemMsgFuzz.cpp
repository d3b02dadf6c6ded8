// A system message of the data service from arbitrary bytes, in either of its two forms: it loads or is
// dropped, never a crash; a loaded one has its language and, for a notice, a key only when its date is a stamp.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "ext/base/KvcUtil.h"
#include "services/HqSystemMsg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<BYTE> bytes(data, data + size);
  const std::optional<HqSystemMsg> msg = ParseHqSystemMsg(bytes);
  if (!msg) return 0;
  if (msg->lang.empty()) std::abort();
  const bool stamped = CKvcUtil::ReadStrDate(msg->date, nullptr, nullptr) != FALSE;
  if (HqNoticeKey(*msg).empty() == stamped) std::abort();
  return 0;
}
