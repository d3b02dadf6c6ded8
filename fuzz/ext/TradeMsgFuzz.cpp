// A trade-message page's answer from arbitrary bytes, as the channel reads it: never a crash; every record kept
// has a key that fits its field, a row within the channel's rows and exactly one record's length, and an answer
// is taken only with its newest change.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ext/trade/TradeMsgReader.h"
#include "ext/trade/TradeProxyConstants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string answer(reinterpret_cast<const char*>(data), size);
  TradeMsgAnswer read;
  const bool taken = CTradeMsgReader::Read("M01", answer, &read);
  if (taken && read.last < 0) std::abort();
  // A refused answer hands on no record.
  if (!taken && !read.records.empty()) std::abort();
  if (read.dropped < 0) std::abort();
  for (const TradeMsgRecord& r : read.records) {
    if (r.key.empty() || r.key.size() > static_cast<std::size_t>(HVM_MAX_KEY) || r.key.find(',') != std::string::npos) {
      std::abort();
    }
    if (r.index < 1 || r.index > HVM_MAX_ROWS) std::abort();
    if (r.data.size() != static_cast<std::size_t>(HVM_RECORD_LENGTH)) std::abort();
  }
  return 0;
}
