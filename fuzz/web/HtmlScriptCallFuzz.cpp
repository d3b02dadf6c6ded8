// A trusted page's call on window.external from arbitrary bytes (the first byte picks the method, the rest is
// the JSON its script hands over), through the control's reading of the arguments and the bridge's dispatch to
// the HTML view's own operations over a live quote list: never a throw or a crash, arguments only as read, and
// every answer to the page's promise is JSON text. The same bytes as the operations' own texts: the menu-type
// command, the page map's answer and an old server link.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ext/ui/HtmlScriptMethods.h"
#include "fuzz/web/PageFuzzSetup.h"
#include "web/HtmlMenuData.h"
#include "web/HtmlViewWnd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = SetUpQuoteUniverse();
  (void)ready;
  // One view for the whole run, as one page calls its view again and again; it shows no page, so the
  // operations that open windows find no frame and do nothing.
  static CHtmlViewWnd* view = [] {
    auto* made = new CHtmlViewWnd;
    made->SubscribeQuotes("2330.TW,1101.TW");
    made->SubscribeTick("2330.TW", "1");
    return made;
  }();
  if (size == 0) return 0;
  const std::vector<HtmlScriptMethod>& methods = HtmlScriptMethods();
  const HtmlScriptMethod& method = methods[data[0] % methods.size()];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  std::vector<std::string> args;
  const ScriptArguments read = ReadScriptArguments(text, &args);
  if (read != ScriptArguments::Read && !args.empty()) std::abort();
  if (args.size() > text.size()) std::abort();
  if (HtmlScriptMethodSlot(method.name) != method.slot) std::abort();
  if (read == ScriptArguments::Read) {
    const std::string answer = view->OnScriptCall(method.slot, method.name, args);
    if (!ParsesAsJson(answer)) std::abort();
  }
  // A page that sends its text as the one argument meets the same operation.
  const std::string answer = view->OnScriptCall(method.slot, method.name, {text, text, text});
  if (!ParsesAsJson(answer)) std::abort();

  CHtmlViewWnd::MenuTypeRequest request;
  if (CHtmlViewWnd::ReadMenuTypeRequest(text, &request)) {
    CHtmlMenuData menu([](const std::string& address) { return address; });
    if (request.selection) menu.SetSelection(*request.selection);
    if (request.menuType) menu.SetMenuType(*request.menuType);
    if (request.menuKey) menu.SetMenuKey(*request.menuKey);
    for (const auto* field : {&request.selection, &request.menuType, &request.menuKey})
      if (*field && (*field)->size() > text.size()) std::abort();
  }
  CHtmlViewWnd::PageMapAnswer mapped;
  if (CHtmlViewWnd::ReadPageMapAnswer(text, &mapped) && mapped.path.size() > text.size()) std::abort();
  int parameters = -1;
  const std::vector<std::string> values = CHtmlViewWnd::OldLinkValues(text, &parameters);
  if (values.size() != 3 || parameters < 0) std::abort();
  for (const std::string& value : values)
    if (value.size() > text.size()) std::abort();
  std::string link = text;
  CHtmlViewWnd::StripLinkTail(link);
  if (link.size() > text.size()) std::abort();
  return 0;
}
