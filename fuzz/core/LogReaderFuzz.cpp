// The encrypted log reader (KVLogReadFile, what kvlogread prints): any file reads without a crash, giving
// lines and a reason. Inputs whose first byte is odd are turned into lines sealed with the installation's key
// (a fixed one here), the file cut where the second byte says: what is read back is a prefix of what was
// written, all of it when nothing was cut.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/base/LogCipher.h"
#include "fuzz/core/ScratchFiles.h"

namespace {

// The head of an encrypted log file: its format's magic line, then the key's fingerprint.
constexpr char kMagic[] = "KVLOGENC1\n";

const std::string& KeyFolder() {
  static const std::string folder = [] {
    const std::string path = ScratchFolder() + "/key";
    std::filesystem::create_directories(path);
    std::ofstream(path + "/" + CLogCipher::kKeyFileName, std::ios::binary) << std::string(CLogCipher::kKeySize, 'K');
    return path;
  }();
  return folder;
}

std::string SealedFile(const std::vector<std::string>& lines) {
  CLogCipher cipher;
  std::string error;
  if (!cipher.LoadKey(KeyFolder(), FALSE, error)) std::abort();
  const std::string head = std::string(kMagic) + cipher.GetKeyId();
  std::string file = head;
  for (const std::string& line : lines) {
    const std::string record = cipher.Seal(line, head);
    for (int i = 0; i < 4; ++i) file += static_cast<char>((record.size() >> (8 * i)) & 0xFF);
    file += record;
  }
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines;
  std::string error;
  if (size < 2 || (data[0] & 1) == 0) {
    const std::string file = WriteScratchFile("kv.elog", data, size);
    (void)KVLogReadFile(file, KeyFolder(), lines, error);
    CLogCipher cipher;
    std::string plain;
    if (cipher.LoadKey(KeyFolder(), FALSE, error))
      (void)cipher.Open(std::string(reinterpret_cast<const char*>(data), size), kMagic, plain);
    return 0;
  }
  std::vector<std::string> written;
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    written.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::string file = SealedFile(written);
  const bool cut = data[1] != 0;
  if (cut) file.resize(file.size() * data[1] / 256);
  const std::string path = WriteScratchFile("kv.elog", reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
  const BOOL ok = KVLogReadFile(path, KeyFolder(), lines, error);
  if (!cut && (!ok || !error.empty() || lines != written)) std::abort();
  if (lines.size() > written.size()) std::abort();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] != written[i]) std::abort();
  return 0;
}
