// A page's calls reach the operation of their place with their arguments in order, and each answers the
// page's promise in its own shape: every script method of the control against an external that writes down
// what it was asked.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ext/ui/HtmlScriptMethods.h"
#include "web/HtmlExternal.h"
#include "web/HtmlViewWnd.h"
#include "web/JsonText.h"

namespace {

// Writes each call as "name a|b|c" and answers out texts "out:<name>", results 7, Booleans TRUE.
class WritingExternal : public CHtmlExternal {
 public:
  std::string last;

  void Note(const char* name, std::initializer_list<std::string> args) {
    last = name;
    for (const std::string& a : args) last += (last.find(' ') == std::string::npos ? " " : "|") + a;
  }
  void Out(const char* name, std::string& out) { out = std::string("out:") + name; }

  void OnTitleChange(const std::string& u, const std::string& t) override { Note("OnTitleChange", {u, t}); }
  void SetPageContext(const std::string& a, const std::string& s, const std::string& m) override { Note("SetPageContext", {a, s, m}); }
  void QuerySymbol(const std::string& k, const std::string& a, const std::string& b, std::string& o) override { Note("QuerySymbol", {k, a, b}); Out("QuerySymbol", o); }
  void PostPageFunction(const std::string& t, char m) override { Note("PostPageFunction", {t, std::string(1, m ? m : '0')}); }
  void OpenChartPage(const std::string& s, char k) override { Note("OpenChartPage", {s, std::string(1, k ? k : '0')}); }
  void AddSymbolsToGroup(const std::string& s, const std::string& u) override { Note("AddSymbolsToGroup", {s, u}); }
  void SetSymbolBoxText(const std::string& t) override { Note("SetSymbolBoxText", {t}); }
  void SetWorkspaceValues(const std::string& a, const std::string& b, const std::string& c) override { Note("SetWorkspaceValues", {a, b, c}); }
  void GetWorkspaceValue(int n, std::string& o) override { Note("GetWorkspaceValue", {std::to_string(n)}); Out("GetWorkspaceValue", o); }
  void SetNeighbourSymbols(const std::string& p, const std::string& n) override { Note("SetNeighbourSymbols", {p, n}); }
  void GetViewSize(std::string& o) override { Note("GetViewSize", {}); Out("GetViewSize", o); }
  void OnProgressChange(int p, int m) override { Note("OnProgressChange", {std::to_string(p), std::to_string(m)}); }
  void OnDocumentComplete(const std::string& u) override { Note("OnDocumentComplete", {u}); }
  void OnBeforeNavigate(const std::string& u, int, const std::string& t, const std::string&, const std::string&, BOOL* cancel) override { Note("OnBeforeNavigate", {u, t, cancel != nullptr ? "cancel" : "none"}); }
  void IsActiveWorkspace(int* r) override { Note("IsActiveWorkspace", {}); *r = 7; }
  void ShowSymbolMenu(const std::string& s) override { Note("ShowSymbolMenu", {s}); }
  void SetWorkspaceText(const std::string& n, const std::string& v) override { Note("SetWorkspaceText", {n, v}); }
  void GetWorkspaceText(const std::string& n, std::string& o) override { Note("GetWorkspaceText", {n}); Out("GetWorkspaceText", o); }
  void OnWriteLog(const std::string& t) override { Note("OnWriteLog", {t}); }
  void GetHtmlData(const std::string& s, const std::string& k, const std::string& p, std::string& o) override { Note("GetHtmlData", {s, k, p}); Out("GetHtmlData", o); }
  void AddHtmlData(const std::string& s, const std::string& k, const std::string& p) override { Note("AddHtmlData", {s, k, p}); }
  void RemoveHtmlData(const std::string& s, const std::string& k, const std::string& p) override { Note("RemoveHtmlData", {s, k, p}); }
  void ClearHtmlDataItem(const std::string& s, const std::string& k, const std::string& p) override { Note("ClearHtmlDataItem", {s, k, p}); }
  void GetAppValue(const std::string& k, const std::string& s, const std::string& u, std::string& o) override { Note("GetAppValue", {k, s, u}); Out("GetAppValue", o); }
  void EnableCss(int a, int b) override { Note("EnableCss", {std::to_string(a), std::to_string(b)}); }
  void OpenPageLink(const std::string& l) override { Note("OpenPageLink", {l}); }
  void OpenPageSpec(const std::string& t) override { Note("OpenPageSpec", {t}); }
  void HostCallA(const std::string& a, const std::string& b, const std::string& c) override { Note("HostCallA", {a, b, c}); }
  void HostCallB(const std::string& a, const std::string& b, const std::string& c, std::string& o) override { Note("HostCallB", {a, b, c}); Out("HostCallB", o); }
  void RegValueExists(const std::string& p, int* r) override { Note("RegValueExists", {p}); *r = 7; }
  void DownloadFile(const std::string& u, const std::string& url, const std::string& m, int* r) override { Note("DownloadFile", {u, url, m}); *r = 7; }
  void RefreshLayout() override { Note("RefreshLayout", {}); }
  BOOL SubscribeQuotes(const std::string& i) override { Note("SubscribeQuotes", {i}); return TRUE; }
  BOOL SubscribeTick(const std::string& s, const std::string& t) override { Note("SubscribeTick", {s, t}); return TRUE; }
  void UnsubscribeQuotes() override { Note("UnsubscribeQuotes", {}); }
  void UnsubscribeTick(const std::string& s, const std::string& u) override { Note("UnsubscribeTick", {s, u}); }
  BOOL ReadQuoteText(const std::string& i, const std::string& f, std::string& o) override { Note("ReadQuoteText", {i, f}); Out("ReadQuoteText", o); return TRUE; }
  BOOL ReadTickText(const std::string& s, const std::string& f, const std::string& t, std::string& o) override { Note("ReadTickText", {s, f, t}); Out("ReadTickText", o); return TRUE; }
  void OpenTemplatePage(const std::string& t) override { Note("OpenTemplatePage", {t}); }
  void HostCallC(const std::string& a, const std::string& b, const std::string& c) override { Note("HostCallC", {a, b, c}); }
  void HostCallD(const std::string& a, const std::string& b, const std::string& c, std::string& o) override { Note("HostCallD", {a, b, c}); Out("HostCallD", o); }
  void GetUserSymbolLists(const std::string& u, std::string& o) override { Note("GetUserSymbolLists", {u}); Out("GetUserSymbolLists", o); }
  void GetHoldings(const std::string& a, std::string& o) override { Note("GetHoldings", {a}); Out("GetHoldings", o); }
  void SetPaneListID(const std::string& t) override { Note("SetPaneListID", {t}); }
  void HostCallE(const std::string& t) override { Note("HostCallE", {t}); }
  void SetHostValue(const std::string& n, const std::string& v) override { Note("SetHostValue", {n, v}); }
  void GetHostValue(const std::string& n, std::string& o) override { Note("GetHostValue", {n}); Out("GetHostValue", o); }
  void RequestMenu(const std::string& k, const std::string& t) override { Note("RequestMenu", {k, t}); }
  void SetMenuXml(const std::string& x) override { Note("SetMenuXml", {x}); }
  void SetMenuReplaceRules(const std::string& r) override { Note("SetMenuReplaceRules", {r}); }
  void SetMenuSelection(const std::string& c) override { Note("SetMenuSelection", {c}); }
  void GetSymbolName(const std::string& s, std::string& o) override { Note("GetSymbolName", {s}); Out("GetSymbolName", o); }
  void SetSymbolPageMap(const std::string& l) override { Note("SetSymbolPageMap", {l}); }
  BOOL SubscribeQuotesJson(const std::string& j) override { Note("SubscribeQuotesJson", {j}); return TRUE; }
  BOOL SubscribeTickJson(const std::string& j) override { Note("SubscribeTickJson", {j}); return FALSE; }
  void EndQuoteList() override { Note("EndQuoteList", {}); }
  void HostCallF(const std::string& a, const std::string& b) override { Note("HostCallF", {a, b}); }
  BOOL ReadQuoteJson(const std::string& j, std::string& o) override { Note("ReadQuoteJson", {j}); Out("ReadQuoteJson", o); return TRUE; }
  BOOL ReadTickJson(const std::string& j, std::string&) override { Note("ReadTickJson", {j}); return FALSE; }
  BOOL ExecCommand(const std::string& n, const std::string& a, const std::string& u) override { Note("ExecCommand", {n, a, u}); return TRUE; }
  void SaveHtmlData(const std::string& k, const std::string& v) override { Note("SaveHtmlData", {k, v}); }
  void LoadHtmlData(const std::string& k, std::string& o) override { Note("LoadHtmlData", {k}); Out("LoadHtmlData", o); }
};

TEST(HtmlExternalTest, EveryScriptMethodReachesItsOperationAndAnswersInItsShape) {
  // The arguments the page passes: three texts, so every operation gets its in-arguments filled.
  const std::vector<std::string> args = {"a\"1", "2", "c"};
  const struct {
    const char* method;
    std::string call;
    std::string answer;
  } cases[] = {
      {"SetPageContext", "SetPageContext a\"1|2|c", "null"},
      {"QuerySymbol", "QuerySymbol a\"1|2|c", "\"out:QuerySymbol\""},
      {"PostPageFunction", "PostPageFunction a\"1|2", "null"},
      {"OpenChartPage", "OpenChartPage a\"1|2", "null"},
      {"AddSymbolsToGroup", "AddSymbolsToGroup a\"1|2", "null"},
      {"SetSymbolBoxText", "SetSymbolBoxText a\"1", "null"},
      {"SetWorkspaceValues", "SetWorkspaceValues a\"1|2|c", "null"},
      {"GetWorkspaceValue", "GetWorkspaceValue 0", "\"out:GetWorkspaceValue\""},
      {"SetNeighbourSymbols", "SetNeighbourSymbols a\"1|2", "null"},
      {"GetViewSize", "GetViewSize", "\"out:GetViewSize\""},
      {"IsActiveWorkspace", "IsActiveWorkspace", "7"},
      {"ShowSymbolMenu", "ShowSymbolMenu a\"1", "null"},
      {"SetWorkspaceText", "SetWorkspaceText a\"1|2", "null"},
      {"GetWorkspaceText", "GetWorkspaceText a\"1", "\"out:GetWorkspaceText\""},
      {"OnWriteLog", "OnWriteLog a\"1", "null"},
      {"GetHtmlData", "GetHtmlData a\"1|2|c", "\"out:GetHtmlData\""},
      {"AddHtmlData", "AddHtmlData a\"1|2|c", "null"},
      {"RemoveHtmlData", "RemoveHtmlData a\"1|2|c", "null"},
      {"ClearHtmlDataItem", "ClearHtmlDataItem a\"1|2|c", "null"},
      {"GetAppValue", "GetAppValue a\"1|2|c", "\"out:GetAppValue\""},
      {"EnableCss", "EnableCss 0|2", "null"},
      {"OpenPageLink", "OpenPageLink a\"1", "null"},
      {"OpenPageSpec", "OpenPageSpec a\"1", "null"},
      {"HostCallA", "HostCallA a\"1|2|c", "null"},
      {"HostCallB", "HostCallB a\"1|2|c", "\"out:HostCallB\""},
      {"RegValueExists", "RegValueExists a\"1", "7"},
      {"DownloadFile", "DownloadFile a\"1|2|c", "7"},
      {"RefreshLayout", "RefreshLayout", "null"},
      {"SubscribeQuotes", "SubscribeQuotes a\"1", "true"},
      {"SubscribeTick", "SubscribeTick a\"1|2", "true"},
      {"UnsubscribeQuotes", "UnsubscribeQuotes", "null"},
      {"UnsubscribeTick", "UnsubscribeTick a\"1|2", "null"},
      {"ReadQuoteText", "ReadQuoteText a\"1|2", "\"out:ReadQuoteText\""},
      {"ReadTickText", "ReadTickText a\"1|2|c", "\"out:ReadTickText\""},
      {"OpenTemplatePage", "OpenTemplatePage a\"1", "null"},
      {"HostCallC", "HostCallC a\"1|2|c", "null"},
      {"HostCallD", "HostCallD a\"1|2|c", "\"out:HostCallD\""},
      {"GetUserSymbolLists", "GetUserSymbolLists a\"1", "\"out:GetUserSymbolLists\""},
      {"GetHoldings", "GetHoldings a\"1", "\"out:GetHoldings\""},
      {"SetPaneListID", "SetPaneListID a\"1", "null"},
      {"HostCallE", "HostCallE a\"1", "null"},
      {"SetHostValue", "SetHostValue a\"1|2", "null"},
      {"GetHostValue", "GetHostValue a\"1", "\"out:GetHostValue\""},
      {"RequestMenu", "RequestMenu a\"1|2", "null"},
      {"SetMenuXml", "SetMenuXml a\"1", "null"},
      {"SetMenuReplaceRules", "SetMenuReplaceRules a\"1", "null"},
      {"SetMenuSelection", "SetMenuSelection a\"1", "null"},
      {"GetSymbolName", "GetSymbolName a\"1", "\"out:GetSymbolName\""},
      {"SetSymbolPageMap", "SetSymbolPageMap a\"1", "null"},
      {"SubscribeQuotesJson", "SubscribeQuotesJson a\"1", "true"},
      {"SubscribeTickJson", "SubscribeTickJson a\"1", "false"},
      {"EndQuoteList", "EndQuoteList", "null"},
      {"HostCallF", "HostCallF a\"1|2", "null"},
      {"ReadQuoteJson", "ReadQuoteJson a\"1", "{\"result\":true,\"text\":\"out:ReadQuoteJson\"}"},
      {"ReadTickJson", "ReadTickJson a\"1", "{\"result\":false,\"text\":\"\"}"},
      {"ExecCommand", "ExecCommand a\"1|2|c", "true"},
      {"SaveHtmlData", "SaveHtmlData a\"1|2", "null"},
      {"LoadHtmlData", "LoadHtmlData a\"1", "\"out:LoadHtmlData\""},
  };
  ASSERT_EQ(std::size(cases), HtmlScriptMethods().size()) << "every script method has its row";
  WritingExternal external;
  for (const auto& c : cases) {
    external.last.clear();
    const int slot = HtmlScriptMethodSlot(c.method);
    ASSERT_GE(slot, 0) << c.method;
    EXPECT_EQ(external.OnScriptCall(slot, c.method, args), c.answer) << c.method;
    EXPECT_EQ(external.last, c.call) << c.method;
  }
  // Missing arguments read as empty texts and 0; the control's navigation event takes the operation's shape.
  external.OnScriptCall(HtmlScriptMethodSlot("EnableCss"), "EnableCss", {"0"});
  EXPECT_EQ(external.last, "EnableCss 0|0");
  external.OnScriptCall(HtmlScriptMethodSlot("SetWorkspaceText"), "SetWorkspaceText", {});
  EXPECT_EQ(external.last, "SetWorkspaceText |");
  static_cast<IHtmlCtrlHost&>(external).OnBeforeNavigate("http://x/");
  EXPECT_EQ(external.last, "OnBeforeNavigate http://x/||cancel");
  external.last.clear();
  EXPECT_EQ(external.OnScriptCall(12, "OnDocumentComplete", args), "null") << "events are no script methods";
  EXPECT_EQ(external.last, "");
}

// A page's call's arguments as the control hands them to the host: plain values become texts, anything else
// refuses the call, and a text nested deeper than any reader goes is refused like one that does not parse.
TEST(HtmlExternalTest, ACallsArgumentsReadAsTextsOrTheCallIsRefused) {
  const std::string deep = std::string(1100, '[') + std::string(1100, ']');
  const struct {
    std::string json;
    ScriptArguments read;
    std::vector<std::string> args;
  } cases[] = {
      {R"(["a\"1", 7, -2, true, false, null, 2.5, 18446744073709551615])", ScriptArguments::Read,
       {"a\"1", "7", "-2", "1", "0", "", "2.5", "18446744073709551615"}},
      {"[]", ScriptArguments::Read, {}},
      {R"(["a", [1]])", ScriptArguments::NoTextForm, {}},
      {R"([{"a": 1}])", ScriptArguments::NoTextForm, {}},
      {"[1e999]", ScriptArguments::Unreadable, {}},  // beyond a double: no number the reader takes
      {R"({"a": 1})", ScriptArguments::Unreadable, {}},
      {R"("a")", ScriptArguments::Unreadable, {}},
      {"[1,", ScriptArguments::Unreadable, {}},
      {deep, ScriptArguments::Unreadable, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"left over"};
    EXPECT_EQ(ReadScriptArguments(c.json, &args), c.read) << c.json.substr(0, 40);
    EXPECT_EQ(args, c.args) << c.json.substr(0, 40);
  }
}

// The view's own texts from the page and the page map: what they name, or nothing for a text that does not
// read as one (nested too deep, or a help mark beyond any int, among them).
TEST(HtmlExternalTest, TheViewReadsTheMenuTypeCommandAndThePageMapsAnswer) {
  const std::string deep = std::string(1100, '[') + std::string(1100, ']');
  const struct {
    std::string text;
    bool read;
    std::optional<std::string> selection, type, key;
  } commands[] = {
      {R"({"param":["s","t","k"]})", true, "s", "t", "k"},
      {R"({"param":["s",2,"k","extra"]})", true, "s", std::nullopt, "k"},
      {R"({"param":"s"})", true, std::nullopt, std::nullopt, std::nullopt},
      {R"(["s"])", false, std::nullopt, std::nullopt, std::nullopt},
      {R"({"param":)" + deep + "}", false, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : commands) {
    CHtmlViewWnd::MenuTypeRequest request;
    EXPECT_EQ(CHtmlViewWnd::ReadMenuTypeRequest(c.text, &request), c.read) << c.text.substr(0, 40);
    EXPECT_EQ(request.selection, c.selection) << c.text.substr(0, 40);
    EXPECT_EQ(request.menuType, c.type) << c.text.substr(0, 40);
    EXPECT_EQ(request.menuKey, c.key) << c.text.substr(0, 40);
  }
  const struct {
    std::string text;
    bool read;
    std::string path;
    bool withHelp;
  } answers[] = {
      {R"({"url":"/p/a.htm","hMenu":1})", true, "/p/a.htm", true},
      {R"({"url":"/p/a.htm","hMenu":0})", true, "/p/a.htm", false},
      {R"({"url":"/p/a.htm","hMenu":1e20})", true, "/p/a.htm", false},
      {R"({"url":"/p/a.htm","hMenu":4294967297})", true, "/p/a.htm", false},
      {R"({"url":7})", false, "", false},
      {R"({"url":"/p",)" + deep + "}", false, "", false},
  };
  for (const auto& c : answers) {
    CHtmlViewWnd::PageMapAnswer answer;
    EXPECT_EQ(CHtmlViewWnd::ReadPageMapAnswer(c.text, &answer), c.read) << c.text.substr(0, 40);
    EXPECT_EQ(answer.path, c.path) << c.text.substr(0, 40);
    EXPECT_EQ(answer.withHelp, c.withHelp) << c.text.substr(0, 40);
  }
}

TEST(JsonTextTest, TextsAreQuotedAsJsonRequires) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"", "\"\""},
      {"台積電", "\"台積電\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"line\nnext\r\ttab", "\"line\\nnext\\r\\ttab\""},
      {std::string("nul\0bell\x07", 9), "\"nul\\u0000bell\\u0007\""},
      {"</script>", "\"</script>\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

}  // namespace
