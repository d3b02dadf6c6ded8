// An order file of any bytes, read for a list of each market: never a crash, and every order kept fits the
// list's market (without a trade service none is kept, as no account can be matched).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ext/trade/DealConstants.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/QuietLog.h"
#include "trade/views/OrderFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = QuietMainLog();
  (void)quiet;
  const std::string path = FuzzFolder::Write("orders.xml", data, size).string();
  for (int market : {kDealTypeStock, kDealTypeFutures, kDealTypeHongKong, kDealTypeEmerging}) {
    std::vector<COrder> orders;
    ReadOrderFile(path, market, &orders);
    if (!orders.empty()) std::abort();
  }
  return 0;
}
