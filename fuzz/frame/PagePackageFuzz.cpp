// A page package from arbitrary bytes, imported into a fresh target folder: whatever its entries say, every
// file the import leaves lies inside the target folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "frame/PagePackage.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/QuietLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = QuietMainLog();
  (void)quiet;
  const std::filesystem::path root = FuzzFolder::Path() / "run";
  const std::filesystem::path target = root / "User/Page";
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  std::filesystem::create_directories(target, ec);
  const std::string package = FuzzFolder::Write("p.kvo", data, size).string();
  CPagePackage(target.string()).ImportPages(package, target.string());
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const std::filesystem::path relative = it->path().lexically_relative(target);
    const bool inside = !relative.empty() && *relative.begin() != "..";
    const bool targetParent = it->path() == root / "User" || it->path() == target;
    if (!inside && !targetParent) std::abort();
  }
  return 0;
}
