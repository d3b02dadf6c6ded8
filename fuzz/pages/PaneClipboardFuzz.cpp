// Pane sets pasted from the clipboard, from arbitrary text: a set that reads is written back and must read
// again with the same tabs in the same modes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/QuietLog.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/modules/ChildViewWndClipboard.h"
#include "platform/ui/MessageBox.h"

namespace {

// A mode whose settings do not load tells the user with a message box: answered at once. Nothing is logged.
bool Prepare() {
  QuietMainLog();
  SetModalResponder([](const ModalRequest&) { return IDOK; });
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = Prepare();
  (void)prepared;
  CMultiPaneDataSet set;
  if (!PaneSetFromClipboardText(std::string(reinterpret_cast<const char*>(data), size), set)) return 0;
  const std::string text = PaneSetToClipboardText(set);
  CMultiPaneDataSet again;
  if (text.empty() || !PaneSetFromClipboardText(text, again) || again.GetPaneCount() != set.GetPaneCount()) std::abort();
  for (int i = 0; i < set.GetPaneCount(); ++i)
    if (again.GetPane(i)->GetModeNo() != set.GetPane(i)->GetModeNo()) std::abort();
  return 0;
}
