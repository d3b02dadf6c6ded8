// The quick-trade settings file (QTBarSetting.xml) of any bytes, read by the program's reader for each of the
// five slots: never a crash, and what the writer then writes is read back as it was written, so the settings
// a user keeps stay the same from one run to the next (the first save may tidy what a hand-made file held).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzFiles.h"
#include "fuzz/QuietLog.h"
#include "trade/quicktrade/QTModeData4.h"

namespace {

// The slot as the file at path gives it, starting from the slot's defaults.
CQTModeData4 Loaded(int slot, const std::string& path) {
  CQTModeData4 data(slot);
  data.LoadFile(slot, path);
  return data;
}

// The slot written to the file at path and read back.
CQTModeData4 SavedAndLoaded(const CQTModeData4& data, const std::string& path) {
  if (!CQTModeData4::SaveSlots(path, {&data})) std::abort();
  return Loaded(data.GetIndex(), path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = QuietMainLog();
  (void)quiet;
  const std::string input = FuzzFolder::Write("QTBarSetting.xml", data, size).string();
  const std::string saved = (FuzzFolder::Path() / "saved.xml").string();
  for (int slot = 0; slot < 5; ++slot) {
    const CQTModeData4 first = SavedAndLoaded(Loaded(slot, input), saved);
    const CQTModeData4 second = SavedAndLoaded(first, saved);
    if (second.GetXml() != first.GetXml()) std::abort();
  }
  return 0;
}
