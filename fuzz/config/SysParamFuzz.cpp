// SysParam.xml from arbitrary bytes, read into a fresh parameter store (its old colour attributes then move to a
// new SysColor.xml). What a load gives is a fixed point: saved, loaded again and saved once more, it writes the
// same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/SysParam.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/config/SysParamSetup.h"
#include "platform/core/FileSystem.h"

namespace {

std::string SavedText(CSysParam& param, const std::string& name) {
  FuzzFolder::Remove(name);
  const std::string path = (FuzzFolder::Path() / name).string();
  std::string text;
  if (!param.Save(path) || !ReadFileContent(path, &text)) std::abort();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = PrepareSysParamSources();
  (void)prepared;
  FuzzFolder::Remove("SysColor.xml");
  const std::string path = FuzzFolder::Write("SysParam.xml", data, size).string();
  CSysParam param;
  param.SetFolder(FuzzFolder::Path().string());
  if (!param.LoadFile(path)) return 0;
  const std::string first = SavedText(param, "Saved.xml");
  CSysParam again;
  again.SetFolder(FuzzFolder::Path().string());
  if (!again.LoadFile((FuzzFolder::Path() / "Saved.xml").string())) std::abort();
  if (SavedText(again, "Again.xml") != first) std::abort();
  return 0;
}
