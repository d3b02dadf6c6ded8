// The help panel's kept state ("szZRHelpState" in the registry, which anyone may edit): its pieces read from
// arbitrary text. A provider read is a number an int holds, and every tab of the order one the text named.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/QuietLog.h"
#include "web/ZRHelpDialog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (QuietMainLog(), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const CZRHelpDialog::State state = CZRHelpDialog::ReadState(text);
  // Three pieces at most are read: nothing is set from a text without a first piece.
  if (text.empty() && (state.tabOrder || state.provider)) std::abort();
  if (state.tabOrder && state.tabOrder->size() > text.size()) std::abort();
  return 0;
}
