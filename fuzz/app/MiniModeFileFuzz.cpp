// The hot keys' file over arbitrary bytes: never a crash; each key read is a virtual-key code (1 to 255), and
// the pair saved by a change reads back as it was saved.
#include <cstdint>
#include <cstdlib>

#include "app/FrameHotkeys.h"
#include "fuzz/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = FuzzFolder::Write(kMiniModeFile, data, size).string();
  CFrameHotkeys keys;
  keys.Load(path);
  for (int i = 0; i < 2; ++i)
    if (keys.GetHotkey(i) == 0 || keys.GetHotkey(i) > 0xFF) std::abort();
  // A change rewrites the file whatever it held; the next start reads the same pair.
  const UINT changed = size > 0 ? 1 + data[0] % 0xFF : CFrameHotkeys::kDefaultKey1;
  if (!keys.SetHotkey(1, changed)) std::abort();
  CFrameHotkeys again;
  again.Load(path);
  if (again.GetHotkey(0) != keys.GetHotkey(0) || again.GetHotkey(1) != changed) std::abort();
  return 0;
}
