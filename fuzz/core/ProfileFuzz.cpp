// Profile (ini) files: any content reads without a crash, and a key written is read back as written, whatever
// the rest of the file holds. The section and key names come from the input's first line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/core/ScratchFiles.h"
#include "platform/core/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string file = WriteScratchFile("kv.ini", data, size);

  // Names as a caller passes them: C strings, so they end at a NUL.
  const std::string firstLine = input.substr(0, input.find('\n')).c_str();
  const size_t split = firstLine.find('|');
  const std::string section = firstLine.substr(0, split);
  const std::string key = split == std::string::npos ? std::string("Key") : firstLine.substr(split + 1);

  for (const std::string& s : {section, std::string("App"), std::string()}) {
    (void)GetPrivateProfileStringA(s, key, "", file);
    (void)GetPrivateProfileIntA(s, key, -1, file);
  }
  const std::string value = "written value";
  if (WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file)) {
    if (GetPrivateProfileStringA(section, key, "<missing>", file) != value) std::abort();
    (void)WritePrivateProfileStringA(section.c_str(), key.c_str(), nullptr, file);
    (void)WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, file);
  }
  return 0;
}
