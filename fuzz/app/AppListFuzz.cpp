// The AppList records over arbitrary bytes: each line "value name=text" becomes a value of an application's
// History key beside its program; the load never crashes, keeps the application, and every earlier version it
// keeps has both a date and a version, in the order of the value numbers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/AppUpdates.h"
#include "ext/base/KvcUtil.h"
#include "platform/core/RegistryStore.h"

namespace {

constexpr const char* kFuzzAppList = "Software\\Maker\\Product\\AppList";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // Nothing is saved: the store stays in memory.
  CRegistryStore store("/nonexistent/vk-fuzz/user.reg");
  const std::string app = std::string(kFuzzAppList) + "\\fuzz";
  store.SetValue(app, "Executable", RegValue::Text("veskavelt"));
  store.SetValue(app, "Version", RegValue::Text("1.0"));
  size_t start = 0;
  while (start < input.size()) {
    const size_t end = std::min(input.find('\n', start), input.size());
    const std::string line = input.substr(start, end - start);
    const size_t equals = line.find('=');
    if (equals != std::string::npos && equals > 0)
      store.SetValue(app + "\\History", line.substr(0, equals), RegValue::Text(line.substr(equals + 1)));
    start = end + 1;
  }
  CAppUpdates apps;
  if (apps.Load(store, kFuzzAppList) != 1) std::abort();
  for (const auto& [date, version] : apps.Entries().front().history)
    if (date.empty() || version.empty() || date.find(',') != std::string::npos) std::abort();

  // The network test's host check over the same bytes: what it takes can never be read as an option or hold a
  // character a shell or a tool would act on.
  if (CKvcUtil::IsNetworkHost(input)) {
    if (input.front() == '-') std::abort();
    for (char c : input) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                         c == '-' || c == ':' || c == '%';
      if (!plain) std::abort();
    }
  }
  return 0;
}
