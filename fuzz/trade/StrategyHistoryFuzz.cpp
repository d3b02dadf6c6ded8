// The strategy history file of any bytes: the store reads what it can, and what it writes of that reads back to
// the same file text. Never a crash; a file that does not read leaves the store empty and is kept aside.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzFiles.h"
#include "fuzz/QuietLog.h"
#include "trade/strategy/StrategyMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = QuietMainLog();
  (void)quiet;
  const std::string folder = FuzzFolder::Path().string();
  const std::string aside = std::string(kStrategyHistoryFile) + ".unreadable";
  FuzzFolder::Remove(aside);
  FuzzFolder::Write(kStrategyHistoryFile, data, size);
  CStrategyMgr store;
  if (!store.Load(folder)) {
    if (store.GetCount() != 0) std::abort();
    return 0;
  }
  const std::string written = store.Compose();
  if (!store.Save("")) std::abort();
  CStrategyMgr again;
  if (!again.Load(folder) || again.Compose() != written) std::abort();
  return 0;
}
