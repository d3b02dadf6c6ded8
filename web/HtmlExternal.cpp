#include "web/HtmlExternal.h"

#include <cstdlib>

#include "web/JsonText.h"

namespace {

// The page's arguments by position: a missing one reads as an empty text, 0 or no character.
class Args {
 public:
  explicit Args(const std::vector<std::string>& args) : args_(args) {}
  const std::string& Text(size_t i) const { return i < args_.size() ? args_[i] : empty_; }
  int Number(size_t i) const { return static_cast<int>(std::strtol(Text(i).c_str(), nullptr, 10)); }
  char Char(size_t i) const { return Text(i).empty() ? '\0' : Text(i)[0]; }

 private:
  const std::vector<std::string>& args_;
  const std::string empty_;
};

std::string Bool(BOOL value) { return value ? "true" : "false"; }

std::string Both(BOOL result, const std::string& text) {
  return "{\"result\":" + Bool(result) + ",\"text\":" + JsonString(text) + "}";
}

}  // namespace

void CHtmlExternal::OnBeforeNavigate(const std::string& url) {
  BOOL cancel = FALSE;
  OnBeforeNavigate(url, 0, std::string(), std::string(), std::string(), &cancel);
}

std::string CHtmlExternal::OnScriptCall(int slot, const std::string& /*method*/, const std::vector<std::string>& list) {
  const Args a(list);
  std::string out;
  int result = 0;
  switch (slot) {
    case 1: SetPageContext(a.Text(0), a.Text(1), a.Text(2)); break;
    case 2: QuerySymbol(a.Text(0), a.Text(1), a.Text(2), out); return JsonString(out);
    case 3: PostPageFunction(a.Text(0), a.Char(1)); break;
    case 4: OpenChartPage(a.Text(0), a.Char(1)); break;
    case 5: AddSymbolsToGroup(a.Text(0), a.Text(1)); break;
    case 6: SetSymbolBoxText(a.Text(0)); break;
    case 7: SetWorkspaceValues(a.Text(0), a.Text(1), a.Text(2)); break;
    case 8: GetWorkspaceValue(a.Number(0), out); return JsonString(out);
    case 9: SetNeighbourSymbols(a.Text(0), a.Text(1)); break;
    case 10: GetViewSize(out); return JsonString(out);
    case 14: IsActiveWorkspace(&result); return std::to_string(result);
    case 15: ShowSymbolMenu(a.Text(0)); break;
    case 16: SetWorkspaceText(a.Text(0), a.Text(1)); break;
    case 17: GetWorkspaceText(a.Text(0), out); return JsonString(out);
    case 18: OnWriteLog(a.Text(0)); break;
    case 19: GetHtmlData(a.Text(0), a.Text(1), a.Text(2), out); return JsonString(out);
    case 20: AddHtmlData(a.Text(0), a.Text(1), a.Text(2)); break;
    case 21: RemoveHtmlData(a.Text(0), a.Text(1), a.Text(2)); break;
    case 22: ClearHtmlDataItem(a.Text(0), a.Text(1), a.Text(2)); break;
    case 23: GetAppValue(a.Text(0), a.Text(1), a.Text(2), out); return JsonString(out);
    case 24: EnableCss(a.Number(0), a.Number(1)); break;
    case 25: OpenPageLink(a.Text(0)); break;
    case 26: OpenPageSpec(a.Text(0)); break;
    case 27: HostCallA(a.Text(0), a.Text(1), a.Text(2)); break;
    case 28: HostCallB(a.Text(0), a.Text(1), a.Text(2), out); return JsonString(out);
    case 29: RegValueExists(a.Text(0), &result); return std::to_string(result);
    case 30: DownloadFile(a.Text(0), a.Text(1), a.Text(2), &result); return std::to_string(result);
    case 31: RefreshLayout(); break;
    case 32: return Bool(SubscribeQuotes(a.Text(0)));
    case 33: return Bool(SubscribeTick(a.Text(0), a.Text(1)));
    case 34: UnsubscribeQuotes(); break;
    case 35: UnsubscribeTick(a.Text(0), a.Text(1)); break;
    case 36: ReadQuoteText(a.Text(0), a.Text(1), out); return JsonString(out);
    case 37: ReadTickText(a.Text(0), a.Text(1), a.Text(2), out); return JsonString(out);
    case 38: OpenTemplatePage(a.Text(0)); break;
    case 39: HostCallC(a.Text(0), a.Text(1), a.Text(2)); break;
    case 40: HostCallD(a.Text(0), a.Text(1), a.Text(2), out); return JsonString(out);
    case 41: GetUserSymbolLists(a.Text(0), out); return JsonString(out);
    case 42: GetHoldings(a.Text(0), out); return JsonString(out);
    case 43: SetPaneListID(a.Text(0)); break;
    case 44: HostCallE(a.Text(0)); break;
    case 45: SetHostValue(a.Text(0), a.Text(1)); break;
    case 46: GetHostValue(a.Text(0), out); return JsonString(out);
    case 47: RequestMenu(a.Text(0), a.Text(1)); break;
    case 48: SetMenuXml(a.Text(0)); break;
    case 49: SetMenuReplaceRules(a.Text(0)); break;
    case 50: SetMenuSelection(a.Text(0)); break;
    case 51: GetSymbolName(a.Text(0), out); return JsonString(out);
    case 52: SetSymbolPageMap(a.Text(0)); break;
    case 53: return Bool(SubscribeQuotesJson(a.Text(0)));
    case 54: return Bool(SubscribeTickJson(a.Text(0)));
    case 55: EndQuoteList(); break;
    case 56: HostCallF(a.Text(0), a.Text(1)); break;
    case 57: return Both(ReadQuoteJson(a.Text(0), out), out);
    case 58: return Both(ReadTickJson(a.Text(0), out), out);
    case 59: return Bool(ExecCommand(a.Text(0), a.Text(1), a.Text(2)));
    case 60: SaveHtmlData(a.Text(0), a.Text(1)); break;
    case 61: LoadHtmlData(a.Text(0), out); return JsonString(out);
    default: break;
  }
  return "null";
}
