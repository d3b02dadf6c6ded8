// Report lines of any bytes, as the broker's order-report channel might send them: each is decoded by every
// decoder of its record type and inserted into a show list. Never a crash and never a read past the line (the
// sanitizers see it); the list stays newest first and within its limit.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "controls/MatchReportConstants.h"
#include "controls/MatchReportShowList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CMatchReportShowList list;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // One input may carry several lines, one to a line feed.
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    CMatchReportShowItem items[5];
    if (items[0].ParseStockRecord(line, 0, "F")) list.Insert(items[0]);
    if (items[1].ParseStockStateRecord(line, 1, "F")) list.Insert(items[1]);
    if (items[2].ParseFutureLeg(line, 0, 2, "F")) list.Insert(items[2]);
    if (items[3].ParseFutureLeg(line, 1, 3, "F")) list.Insert(items[3]);
    if (items[4].ParseFutureSpread(line, 4, "F")) list.Insert(items[4]);
    for (const CMatchReportShowItem& item : items) {
      if (!item.AccountText.empty() && item.AccountText.size() < 7) std::abort();
      if (item.OrderNo.size() > 5 || item.StateText.size() > 46) std::abort();
    }
  }
  if (list.Items().size() > kMatchShowListMax) std::abort();
  for (std::size_t i = 1; i < list.Items().size(); ++i) {
    if (list.Items()[i - 1].Time < list.Items()[i].Time) std::abort();
  }
  if (list.GetSize() == static_cast<int>(kMatchShowListMax)) list.Clear();
  return 0;
}
