// A page package from arbitrary bytes, imported into a fresh target folder: whatever its entries say, every
// file the import leaves lies inside the target folder or the favourite folder its link files go to.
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
  const std::filesystem::path favorites = root / "User/Favorite";
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  std::filesystem::create_directories(target, ec);
  std::filesystem::create_directories(favorites, ec);
  const std::string package = FuzzFolder::Write("p.kvo", data, size).string();
  CPagePackage({target.string(), favorites.string(), "quote.example", {}}).ImportPages(package, target.string());
  const auto inside = [](const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::filesystem::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
  };
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const bool folderOfTheTest = it->path() == root / "User" || it->path() == target || it->path() == favorites;
    if (!folderOfTheTest && !inside(it->path(), target) && !inside(it->path(), favorites)) std::abort();
  }
  return 0;
}
