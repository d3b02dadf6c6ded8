// A settings package from arbitrary bytes, imported into a fresh user folder and key: whatever its entries say,
// every file the import leaves lies inside the user folder and every registry key below the user's key. The
// same bytes read as a symbol list's list form give, when they are one, a form that reads back to the same list.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ext/ssfile/SettingsPackage.h"
#include "ext/symbols/ListID.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/QuietLog.h"
#include "platform/core/Registry.h"

namespace {

constexpr char kUserKey[] = "Software\\VeskaFuzz";

// Every key of the root that is neither the user's key, below it, nor one of the folders above it.
bool KeysStayBelow(const CRegistryStore& store, const std::string& path) {
  for (const std::string& child : store.SubKeyNames(path).value_or(std::vector<std::string>{})) {
    const std::string key = path.empty() ? child : path + "\\" + child;
    const bool above = std::string(kUserKey).rfind(key + "\\", 0) == 0;
    const bool below = key == kUserKey || key.rfind(std::string(kUserKey) + "\\", 0) == 0;
    if (!above && !below) return false;
    if (above && !KeysStayBelow(store, key)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = QuietMainLog();
  (void)quiet;
  const std::filesystem::path root = FuzzFolder::Path() / "run";
  const std::filesystem::path user = root / "User";
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  std::filesystem::create_directories(user, ec);
  // The registry of the run is kept in memory only, emptied before each input.
  SetRegistryFolder(std::string());
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  store->DeleteTree("Software");
  const std::string package = FuzzFolder::Write("p.ksf", data, size).string();
  ImportSettingsPackage(package, {user.string(), kUserKey});
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const std::filesystem::path relative = it->path().lexically_relative(user);
    if (it->path() != user && (relative.empty() || *relative.begin() == "..")) std::abort();
  }
  if (!KeysStayBelow(*store, "")) std::abort();

  const std::string text(reinterpret_cast<const char*>(data), size);
  CListID list;
  if (list.FromStringForList(text)) {
    CListID again;
    if (!again.FromStringForList(list.ToStringForList()) || again.GetText() != list.GetText() ||
        again.GetName() != list.GetName() || again.GetListText() != list.GetListText())
      std::abort();
  }
  return 0;
}
