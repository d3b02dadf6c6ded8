/*
 * Drives the symbol input with typed texts and follows each to what the frame is asked to do. A
 * text may turn out to be a keyboard command, a page number, a known symbol or a question for the
 * search dialog, and a symbol goes to the active pane or opens a page. The host behind the input
 * answers from plain members and records the calls, so a test sets the members first, runs one
 * input call and then compares the records. Most expected lists are compared whole, so an extra
 * call fails a test as surely as a missing one.
 */
#include "frame/SymbolInput.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "frame/MainFrameIds.h"
#include "frame/SymbolInputHost.h"

namespace {
// A main frame reduced to what the symbol input reaches: a page-number table, a symbol table, a search dialog
// answered from a table, an active pane that takes or refuses symbols, and a record of what was sent.
class FrameStandIn : public ISymbolInputHost {
 public:
  // From here to answerYes are the answers a test may change; the vectors and counters after them
  // are the record.
  bool activeView = true;
  bool loggedIn = false;
  int orderReturnType = 0;
  int tabKind = 1;
  int workspace = 0;
  std::map<int, std::string> pageNumbers;
  std::set<std::string> symbols{"2330.TW", "AAPL.US", ".2330"};
  // A text without an entry acts as a cancelled dialog.
  std::map<std::string, std::string> dialogAnswers;
  // The pane's reply to a symbol sent to it; quoteTableActive decides earlier whether one is sent
  // at all.
  bool paneTakesSymbol = true;
  bool quoteTableActive = false;
  bool viewHandlesKeys = false;
  std::map<std::string, int> keyMap{{"*3", 3}, {"/3", 3}};
  // Empty means every page opens. A test that wants failures puts in at least one address, and
  // then only the listed ones open.
  std::set<std::string> openablePages;
  bool answerYes = true;

  std::vector<UINT> commands;
  std::vector<std::string> paneSymbols;
  std::vector<std::string> opened;
  std::vector<std::string> recent;
  std::vector<std::string> pages;
  std::vector<std::string> dialogs;
  std::vector<std::string> broadcasts;
  std::vector<std::string> shownInBox;
  int beeps = 0;
  int questions = 0;
  int failures = 0;
  int saves = 0;

  bool HasActiveView() override { return activeView; }
  bool IsInMainFrame() override { return true; }
  bool IsLoggedIn() override { return loggedIn; }
  int GetOrderReturnAccountType() override { return orderReturnType; }
  int GetCurrentTabKind() override { return tabKind; }
  int GetCurrentWorkspace() override { return workspace; }
  bool LookupPageNumber(int n, std::string& address) override {
    auto it = pageNumbers.find(n);
    if (it == pageNumbers.end()) return false;
    address = it->second;
    return true;
  }
  void SendCommand(UINT id) override { commands.push_back(id); }
  // The prefix "doc:", "url:" or "ws:" in the one opened list tells which of the three ways a page
  // was opened.
  bool OpenPageDocument(const std::string& address, int) override {
    opened.push_back("doc:" + address);
    return true;
  }
  std::string ExpandUrlMacros(const std::string& a) override { return a; }
  // The fixed suffix makes it visible in the opened address that the active symbol was added.
  std::string AddActiveSymbolToAddress(const std::string& a) override { return a + ";PG,2330.TW"; }
  // Recorded before the answer is known, so failed attempts show up in the list too.
  bool OpenPageURL(const std::string& address, int) override {
    opened.push_back("url:" + address);
    return openablePages.empty() || openablePages.count(address) != 0;
  }
  bool LookUpSymbol(const std::string& text, std::string& id) override {
    if (symbols.count(text) == 0) return false;
    id = text;
    return true;
  }
  // One string for each call, text/mode/order with a comma after every exchange: "ab" in mode 0
  // with order 3, 1 becomes "ab/0/3,1,".
  bool RunSearchDialog(const std::string& text, int mode, const std::vector<UINT>& order, std::string& id) override {
    std::string o;
    for (UINT e : order) o += std::to_string(e) + ",";
    dialogs.push_back(text + "/" + std::to_string(mode) + "/" + o);
    auto it = dialogAnswers.find(text);
    if (it == dialogAnswers.end()) return false;
    id = it->second;
    return true;
  }
  // Item 6 differs from the rest so that a test can see how the two lists are merged.
  std::string GetLoginExchangeIds(int item) override { return item == 6 ? "3,1" : "1,2,3,4"; }
  void ShowInSymbolBox(const std::string& id) override { shownInBox.push_back(id); }
  void AddRecentSymbol(const std::string& id) override { recent.push_back(id); }
  void AddTypedPageNumber(const std::string& number) override { pages.push_back(number); }
  bool ActivePaneTakesSymbol() override { return !quoteTableActive; }
  bool ViewHandlesKeyboardCommand(const std::string&) override { return viewHandlesKeys; }
  bool MapKeyboardCommand(const std::string& text, int& number) override {
    auto it = keyMap.find(text);
    if (it == keyMap.end()) return false;
    number = it->second;
    return true;
  }
  bool OpenLinkedPage(const std::string&) override { return false; }
  bool ViewAcceptsSymbol() override { return true; }
  // A refused symbol, answered with -1, is recorded as well.
  LRESULT SendPaneSymbol(const std::string& symbol) override {
    paneSymbols.push_back(symbol);
    return paneTakesSymbol ? 0 : -1;
  }
  void Beep() override { ++beeps; }
  void BroadcastSymbol(const std::string& id, int) override { broadcasts.push_back(id); }
  bool QualifySymbolWithList(std::string&) override { return false; }
  // The kind is part of the page name, so the opened address shows which default page was asked
  // for.
  std::string GetDefaultSymbolPage(const std::string& symbol, int kind) override {
    return "page://default" + std::to_string(kind) + ".kvp?" + symbol;
  }
  std::string ExpandSymbolMacros(const std::string& address, const std::string& link) override {
    std::string out = address;
    const std::string macro = "[VESKA.SYMBOL]";
    out.replace(out.find(macro), macro.size(), link);
    return out;
  }
  void OpenLinkInWorkspace(const std::string& address) override { opened.push_back("ws:" + address); }
  bool AskUseDefaultPage() override {
    ++questions;
    return answerYes;
  }
  void ShowPageOpenFailed(int) override { ++failures; }
  void SaveSettings() override { ++saves; }
};
}  // namespace

TEST(SymbolInputTest, KeyboardCommandsFollowTheKeyboardType) {
  // Kind 0 is a dot with at least two characters after it, 2 a command sign with one character, 1
  // a sign with more, and -1 no command. Type 0 takes the star as its sign and type 1 the slash.
  struct Row {
    const char* text;
    BOOL keyBoardType;
    BOOL ok;
    int kind;
  } rows[] = {{".2330", 0, TRUE, 0}, {".ab", 1, TRUE, 0}, {".a", 0, FALSE, -1}, {"*x", 0, TRUE, 2},
              {"*xy", 0, TRUE, 1},  {"*", 0, FALSE, -1},  {"/x", 0, FALSE, -1}, {"/x", 1, TRUE, 2},
              {"/xyz", 1, TRUE, 1}, {"*x", 1, FALSE, -1}, {"", 0, FALSE, -1},   {"2330", 0, FALSE, -1},
              // The page window's mode keys keep their star under the other keyboard type.
              {"*21", 1, TRUE, 1},  {"*", 1, FALSE, -1}};
  for (const Row& row : rows) {
    // A value the function never returns here, so the rows expecting -1 prove that it is written
    // on failure too.
    int kind = 99;
    EXPECT_EQ(CSymbolInput::ClassifyKeyboardCommand(row.text, row.keyBoardType, &kind), row.ok) << row.text;
    EXPECT_EQ(kind, row.kind) << row.text << " type " << row.keyBoardType;
  }
  const struct {
    const char* text;
    BOOL found;
    const char* mapped;
  } codes[] = {{"98", TRUE, "981"}, {"89", TRUE, "891"}, {"981", FALSE, ""}, {"*98", FALSE, ""}, {"", FALSE, ""}};
  // The mapping is the same for both keyboard types: 98 becomes 981 and 89 becomes 891, while an
  // already mapped 981 is not found.
  for (BOOL keyBoardType : {0, 1}) {
    for (const auto& code : codes) {
      // Starts filled, to show that a text that is not found empties the output.
      std::string mapped = "left over";
      EXPECT_EQ(CSymbolInput::MapKeyboardText(code.text, keyBoardType, mapped), code.found) << code.text;
      EXPECT_EQ(mapped, code.mapped) << code.text;
    }
  }
}

TEST(SymbolInputTest, PageNumbersIncludingTheMappedSpecialOnes) {
  // 98 and 89 need a login and an order return type other than 0. Ordinary numbers need neither,
  // but are refused on tab kind 3, and on kind 2 the first workspace is selected before the page
  // opens. Leading zeros do not count, so 007 opens page 7.
  struct Row {
    const char* text;
    bool loggedIn;
    int orderReturn;
    int tabKind;
    BOOL ok;
    std::vector<UINT> commands;
    std::vector<std::string> opened;
  } rows[] = {
      {"98", true, 1, 1, TRUE, {kCmdModulePage981}, {}},
      {"89", true, 2, 3, TRUE, {kCmdModulePage891}, {}},
      {"98", false, 1, 1, FALSE, {}, {}},
      {"98", true, 0, 1, FALSE, {}, {}},
      {"7", false, 0, 1, TRUE, {}, {"url:page://seven.kvp;PG,2330.TW"}},
      {"007", false, 0, 1, TRUE, {}, {"url:page://seven.kvp;PG,2330.TW"}},
      {"7", false, 0, 2, TRUE, {kCmdFirstWorkspace}, {"url:page://seven.kvp;PG,2330.TW"}},
      {"7", false, 0, 3, FALSE, {}, {}},
      {"501", false, 0, 1, TRUE, {}, {"doc:user501.kvp"}},
      {"1234", false, 0, 1, FALSE, {}, {}},
      {"8", false, 0, 1, FALSE, {}, {}},
  };
  for (const Row& row : rows) {
    FrameStandIn frame;
    // With no symbols and no dialog answers, a text that fails as a page number has no other way
    // to succeed.
    frame.symbols.clear();
    // The table holds 981 and 891 but not 98 and 89, so the short forms are reached only by the
    // mapping.
    frame.pageNumbers = {{7, "page://seven.kvp"}, {501, "user501.kvp"}, {981, "module://981"}, {891, "module://891"}};
    frame.loggedIn = row.loggedIn;
    frame.orderReturnType = row.orderReturn;
    frame.tabKind = row.tabKind;
    CSymbolInput input(&frame);
    const BOOL ok = input.ExecuteSymbolText(row.text, kSymbolGoId);
    EXPECT_EQ(ok, row.ok) << row.text;
    EXPECT_EQ(frame.commands, row.commands) << row.text;
    EXPECT_EQ(frame.opened, row.opened) << row.text;
    // Only a number that opened its page is listed again by the box.
    EXPECT_EQ(frame.pages, ok ? std::vector<std::string>{row.text} : std::vector<std::string>{}) << row.text;
  }
}

TEST(SymbolInputTest, TheEmptyBoxIsClearedAndAFailedTextIsSelectedAgain) {
  FrameStandIn frame;
  CSymbolInput input(&frame);
  // Neither 0 nor 1, so both expected results must really be written.
  LRESULT result = 7;
  bool clear = false;
  bool refocus = false;
  input.OnSymbolBoxNotify(kSymbolBoxId, "   ", &result, &clear, &refocus);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(clear);
  EXPECT_TRUE(frame.paneSymbols.empty());
  // The blanks around the text are cut off before lookup; the symbol then goes to the pane and is
  // broadcast.
  input.OnSymbolBoxNotify(kSymbolBoxId, " 2330.TW ", &result, &clear, &refocus);
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(refocus);
  EXPECT_EQ(frame.paneSymbols, (std::vector<std::string>{"2330.TW"}));
  EXPECT_EQ(frame.broadcasts, (std::vector<std::string>{"2330.TW"}));
  input.OnSymbolBoxNotify(kSymbolBoxId, "nothing", &result, &clear, &refocus);
  EXPECT_TRUE(refocus) << "the dialog was cancelled";
}

TEST(SymbolInputTest, DotCodesAndStarCommands) {
  FrameStandIn frame;
  // The answer is stored without the dot, so the search succeeds only if the dot was removed.
  frame.dialogAnswers["ab"] = "AB.US";
  CSymbolInput input(&frame);
  EXPECT_TRUE(input.ExecuteSymbolText(".2330", kSymbolGoId)) << "a digit after the dot: the whole text";
  EXPECT_TRUE(input.ExecuteSymbolText(".ab", kSymbolGoId)) << "letters after the dot: the letters alone";
  // The list of item 6, 3 and 1, comes first; then 2 and 4 follow from 1,2,3,4, with nothing
  // repeated.
  EXPECT_EQ(frame.dialogs, (std::vector<std::string>{"ab/0/3,1,2,4,"})) << "exchange order from the login";
  EXPECT_EQ(frame.paneSymbols, (std::vector<std::string>{".2330", "AB.US"}));
  EXPECT_TRUE(input.ExecuteSymbolText("*3", kSymbolGoId));
  // The key map turns "*3" into 3, which is added to the first workspace command.
  EXPECT_EQ(frame.commands, (std::vector<UINT>{kCmdFirstWorkspace + 3}));
  input.Settings().keyBoardType = TRUE;
  frame.commands.clear();
  EXPECT_TRUE(input.ExecuteSymbolText("/3", kSymbolGoId));
  EXPECT_EQ(frame.commands, (std::vector<UINT>{kCmdFirstWorkspace + 3}));
  // "/abc" is not in the key map, so only the view can have taken it.
  frame.viewHandlesKeys = true;
  EXPECT_TRUE(input.ExecuteSymbolText("/abc", kSymbolGoId));
}

TEST(SymbolInputTest, AfterMoreResultsTheNextTextGoesStraightToTheDialog) {
  FrameStandIn frame;
  frame.pageNumbers[7] = "page://seven.kvp";
  // "7" is both a page number and a dialog answer, so the result shows which was tried first.
  frame.dialogAnswers["7"] = "0007.TW";
  CSymbolInput input(&frame);
  input.SetSearchRequested(TRUE);
  EXPECT_TRUE(input.ExecuteSymbolText("7", kSymbolGoId));
  EXPECT_FALSE(input.IsSearchRequested());
  EXPECT_TRUE(frame.opened.empty()) << "not taken as a page number";
  EXPECT_EQ(frame.paneSymbols, (std::vector<std::string>{"0007.TW"}));
  EXPECT_EQ(frame.shownInBox, (std::vector<std::string>{"0007.TW"}));
  // The request lasts for one text, so it has to be set again for the second.
  input.SetSearchRequested(TRUE);
  frame.dialogAnswers["2330.TW"] = "2330.TW";
  EXPECT_TRUE(input.ExecuteSymbolText("2330.TW", kSymbolGoId));
  EXPECT_EQ(frame.dialogs.size(), 2u) << "even an exact symbol";
}

TEST(SymbolInputTest, ASymbolNoPaneTakesFollowsInvalidIdType) {
  // Type 0 beeps and fails, 3 fails silently. The numbers cross over for the others: type 1 opens
  // the page of kind 1, type 2 that of kind 0. With postOpen a command is sent instead and nothing
  // is opened yet.
  struct Row {
    int type;
    BOOL postOpen;
    BOOL ok;
    int beeps;
    std::vector<UINT> commands;
    std::vector<std::string> opened;
  } rows[] = {
      {0, FALSE, FALSE, 1, {}, {}},
      {1, FALSE, TRUE, 0, {}, {"url:page://default1.kvp?2330.TW"}},
      {2, FALSE, TRUE, 0, {}, {"url:page://default0.kvp?2330.TW"}},
      {1, TRUE, TRUE, 0, {kCmdPostOpenLinkKind1}, {}},
      {2, TRUE, TRUE, 0, {kCmdPostOpenLinkKind0}, {}},
      {3, FALSE, FALSE, 0, {}, {}},
  };
  for (const Row& row : rows) {
    FrameStandIn frame;
    frame.paneTakesSymbol = false;
    CSymbolInput input(&frame);
    input.Settings().invalidIdType = row.type;
    EXPECT_EQ(input.SetActiveSymbol("2330.TW", row.postOpen), row.ok) << row.type;
    EXPECT_EQ(frame.beeps, row.beeps) << row.type;
    EXPECT_EQ(frame.commands, row.commands) << row.type;
    EXPECT_EQ(frame.opened, row.opened) << row.type;
    if (row.postOpen) {
      // The symbol has to be kept for the posted command, which carries only an id.
      EXPECT_EQ(input.GetPendingLinkText(), "2330.TW");
    }
  }
}

TEST(SymbolInputTest, AQuoteTableMakesTheGoButtonOpenTheFirstKindPage) {
  FrameStandIn frame;
  // The symbol is not offered to the pane, so this path does not depend on invalidIdType.
  frame.quoteTableActive = true;
  CSymbolInput input(&frame);
  EXPECT_TRUE(input.ExecuteSymbolText("2330.TW", kSymbolGoId));
  EXPECT_TRUE(frame.paneSymbols.empty());
  EXPECT_EQ(frame.opened, (std::vector<std::string>{"url:page://default1.kvp?2330.TW"}));
  EXPECT_TRUE(frame.recent.empty()) << "the go button adds no recent symbol with RemRecentSymbol 0";
  input.Settings().remRecentSymbol = TRUE;
  input.ExecuteSymbolText("AAPL.US", kSymbolGoId);
  // Only the second symbol is listed; turning the setting on does not add the earlier one.
  EXPECT_EQ(frame.recent, (std::vector<std::string>{"AAPL.US"}));
}

TEST(SymbolInputTest, TheSearchButtonAlwaysAddsTheChosenSymbolToTheRecentList) {
  FrameStandIn frame;
  frame.dialogAnswers["tsmc"] = "2330.TW";
  CSymbolInput input(&frame);
  // The user's order is passed on as it stands. The button searches in mode 1, where typed text
  // uses mode 0.
  input.Settings().userDefExchOrder = {2, 1};
  input.SearchSymbol(" tsmc ");
  EXPECT_EQ(frame.dialogs, (std::vector<std::string>{"tsmc/1/2,1,"}));
  EXPECT_EQ(frame.paneSymbols, (std::vector<std::string>{"2330.TW"}));
  // RemRecentSymbol is still at its default here, which keeps the go button from adding anything.
  EXPECT_EQ(frame.recent, (std::vector<std::string>{"2330.TW"}));
  input.Settings().userDefExchOrder.clear();
  input.SearchSymbol("tsmc");
  EXPECT_EQ(frame.dialogs.back(), "tsmc/1/") << "the search button does not fill the order from the login";
}

TEST(SymbolInputTest, AMissingCustomPageAsksOnceAndFallsBackToTheDefault) {
  FrameStandIn frame;
  // Only the default page opens, so the custom page must fail first.
  frame.openablePages = {"page://default1.kvp?2330.TW"};
  CSymbolInput input(&frame);
  // The custom pages cross over as well: customPage0 serves kind 1 and customPage1 kind 0.
  input.Settings().customPage0 = "gone.kvp";
  EXPECT_TRUE(input.OpenLink("2330.TW", 1));
  EXPECT_EQ(frame.questions, 1);
  EXPECT_EQ(frame.saves, 1);
  // A yes clears the setting and saves it, so the next link goes to the default page without a
  // question.
  EXPECT_EQ(input.Settings().customPage0, "");
  EXPECT_EQ(frame.opened, (std::vector<std::string>{"url:page://gone.kvp?2330.TW", "url:page://default1.kvp?2330.TW"}));

  FrameStandIn no;
  no.openablePages = {"none"};
  no.answerYes = false;
  CSymbolInput keep(&no);
  keep.Settings().customPage1 = "gone.kvp";
  // After a no the link still counts as handled, and the custom page stays set.
  EXPECT_TRUE(keep.OpenLink("2330.TW|list", 0));
  EXPECT_EQ(keep.Settings().customPage1, "gone.kvp");

  FrameStandIn broken;
  broken.openablePages = {"none"};
  CSymbolInput def(&broken);
  // With no custom page there is nothing to fall back from, so the failure is shown without a
  // question.
  EXPECT_FALSE(def.OpenLink("2330.TW", 1));
  EXPECT_EQ(broken.failures, 1);
  EXPECT_EQ(broken.questions, 0);

  FrameStandIn trade;
  // On tab kind 3 the page goes through OpenLinkInWorkspace instead of OpenPageURL; an empty link
  // fails there without opening anything.
  trade.tabKind = 3;
  CSymbolInput inTrade(&trade);
  EXPECT_TRUE(inTrade.OpenLink("2330.TW", 1));
  EXPECT_EQ(trade.opened, (std::vector<std::string>{"ws:page://default1.kvp?2330.TW"}));
  EXPECT_FALSE(inTrade.OpenLink("", 1));
}
