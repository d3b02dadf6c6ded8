// SysColor.xml from arbitrary bytes, read into a fresh parameter store against a fixed field table and category
// list. Colours that load are written back in the current form and must load again as the same texts.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/SysParam.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/config/SysParamSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = PrepareSysParamSources();
  (void)prepared;
  FuzzFolder::Write("SysColor.xml", data, size);
  CSysParam param;
  param.SetFolder(FuzzFolder::Path().string());
  if (param.LoadColors() != kSysColorLoaded) return 0;
  if (!param.WriteSysColor(FALSE)) std::abort();
  CSysParam again;
  again.SetFolder(FuzzFolder::Path().string());
  if (again.LoadColors() != kSysColorLoaded || again.GetSymbolColorText() != param.GetSymbolColorText() ||
      again.GetFieldColorText() != param.GetFieldColorText())
    std::abort();
  return 0;
}
