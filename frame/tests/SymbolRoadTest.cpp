// The road of a typed symbol through real windows: the frame's symbol box executes, the frame hands the text to
// the symbol input, and the active view receives WM_PANE_SYMBOL with the resolved symbol. Page numbers come
// from the program's page-number table, and the search dialog is the symbol library's own.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "controls/NUXSymbolComboBox.h"
#include "controls/SymbolBoxIds.h"
#include "controls/SymbolSearchRun.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolSearchDlg.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "pages/PageNoList.h"
#include "platform/ui/MessageBox.h"
#include "frame/MainFrameIds.h"
#include "frame/SymbolInput.h"
#include "frame/SymbolInputHost.h"
#include "testsupport/PaneSymbolWnd.h"
#include "testsupport/TempFolder.h"

namespace {
using ViewWnd = CPaneSymbolWnd;

// A frame window wired the way the main frame wires its symbol box: WM_NOTIFY code 100 of control 5013 goes
// to the symbol input, which reaches the view through the frame.
class SymbolFrame : public CWnd, public ISymbolInputHost {
 public:
  // Members are destroyed in reverse order, so the box, which is given a pointer to the table as
  // its search source, goes before the table does.
  CSymbolTableMgr table;
  CKVSymbolListMgr listMgr;
  ViewWnd view;
  CNUXSymbolComboBox box;
  CSymbolInput input{this};
  // What the input asks of its host is recorded in these three vectors, in call order, and the
  // tests read them instead of opening real pages. loggedIn is the one host answer a test can
  // switch.
  std::vector<UINT> commands;
  std::vector<std::string> documents;
  std::vector<std::string> searches;
  bool loggedIn = false;

  // False until the view window has been created, and false again once it is destroyed.
  bool HasActiveView() override { return IsWindow(view.GetSafeHwnd()); }
  bool IsInMainFrame() override { return true; }
  bool IsLoggedIn() override { return loggedIn; }
  int GetOrderReturnAccountType() override { return 1; }
  int GetCurrentTabKind() override { return 1; }
  int GetCurrentWorkspace() override { return 0; }
  // The command goes through the frame's own message handling and ends in OnCommand below.
  // SendMessage returns only after that, so the id is already in commands when the input
  // continues.
  void SendCommand(UINT id) override { SendMessage(WM_COMMAND, id, 0); }
  bool OpenPageDocument(const std::string& address, int) override {
    documents.push_back(address);
    return true;
  }
  std::string ExpandUrlMacros(const std::string& a) override { return a; }
  std::string AddActiveSymbolToAddress(const std::string& a) override { return a; }
  bool OpenPageURL(const std::string&, int) override { return false; }
  // Two steps, and both must succeed: the text is split into symbol and exchange, then the table
  // is asked for the id of that pair. Text that fails either step is not a known symbol, and id is
  // meaningful only when this returns true.
  bool LookUpSymbol(const std::string& text, std::string& id) override {
    std::string symbol;
    std::string exchange;
    if (!table.GetSymbolAndExchID(text, symbol, exchange)) return false;
    return table.LookUpSymbolGetString(kSymLookUpID, symbol, exchange, id) != 0;
  }
  bool RunSearchDialog(const std::string& text, int mode, const std::vector<UINT>& order, std::string& id) override {
    // Recorded before the dialog runs, so a search that ends in cancel is counted as well.
    searches.push_back(text);
    return RunSymbolSearch(&listMgr, this, text, mode, order, id) != FALSE;
  }
  std::string GetLoginExchangeIds(int) override { return std::string(); }
  void ShowInSymbolBox(const std::string& id) override { box.SetEditText(id); }
  void AddRecentSymbol(const std::string&) override {}
  void AddTypedPageNumber(const std::string&) override {}
  bool ActivePaneTakesSymbol() override { return true; }
  bool ViewHandlesKeyboardCommand(const std::string&) override { return false; }
  bool MapKeyboardCommand(const std::string&, int&) override { return false; }
  bool OpenLinkedPage(const std::string&) override { return false; }
  bool ViewAcceptsSymbol() override { return true; }
  LRESULT SendPaneSymbol(const std::string& symbol) override {
    // The text travels as a bare pointer in WPARAM. That works because SendMessage waits for the
    // view to finish while symbol is still alive; a posted message would arrive after the string
    // may be gone, and a view that wants to keep the text has to copy it.
    return view.SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
  }
  void Beep() override {}
  void BroadcastSymbol(const std::string&, int) override {}
  bool QualifySymbolWithList(std::string&) override { return false; }
  std::string GetDefaultSymbolPage(const std::string&, int) override { return std::string(); }
  std::string ExpandSymbolMacros(const std::string& a, const std::string&) override { return a; }
  void OpenLinkInWorkspace(const std::string&) override {}
  bool AskUseDefaultPage() override { return false; }
  void ShowPageOpenFailed(int) override {}
  void SaveSettings() override {}

 protected:
  // The input never touches the box: it reports its wishes through clear and refocus, and the
  // frame carries them out after the call. Notifications with another code return FALSE, so they
  // count as unhandled. The control id is not tested here but passed on to the input.
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code != kNotifyExecute) return FALSE;
    bool clear = false;
    bool refocus = false;
    input.OnSymbolBoxNotify(static_cast<UINT>(header->idFrom), box.GetEditText(), result, &clear, &refocus);
    if (clear) box.SetEditText(std::string());
    if (refocus) box.SelectAll();
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    // SendCommand puts the bare id into WPARAM with nothing in the high word, so the recorded
    // value equals the command id.
    commands.push_back(static_cast<UINT>(wParam));
    return TRUE;
  }
};
}  // namespace

// The page-number table is the program's: each test starts it from an empty user folder.
class SymbolRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table is reached through static calls and outlives a test, so loading from the empty
    // folder drops the numbers an earlier test set with SetUser. The quote store is cleared for
    // the same reason.
    CPageNoList::Load(dir_.string());
    CQuoteStore::Clear();
  }
  void TearDown() override {
    // The responders capture locals of the test by reference, so none may stay installed once the
    // test body has returned.
    SetModalResponder(nullptr);
    CPageNoList::Load(dir_.string());
    CQuoteStore::Clear();
  }
  // Must stay above dir_, which is initialised from it; members are built in the order they are
  // declared.
  TempFolder temp_{"symbolroad"};  // removed with what the test left in it
  const std::filesystem::path dir_ = temp_.Path();
};

TEST_F(SymbolRoadTest, ATypedSymbolReachesTheActiveViewAndAPageNumberTheFrame) {
  CPageNoList::SetUser(981, "module://981");
  SymbolFrame frame;
  frame.table.AddSymbol("2330.TW", "TSMC");
  ASSERT_TRUE(frame.Create("MainFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
  ASSERT_TRUE(frame.view.Create("View", "", WS_CHILD | WS_VISIBLE, CRect(0, 40, 500, 300), &frame, 1));
  CSymbolBoxSearch::Sources sources;
  sources.table = &frame.table;
  // Accepts the work and drops it, so nothing handed to submit ever runs and the results below
  // come from the Enter key alone.
  sources.submit = [](std::function<void()>) { return TRUE; };
  ASSERT_TRUE(frame.box.CreateSymbolBox(&frame, kSymbolBoxId, CRect(0, 0, 200, 24), &frame, sources));

  // The blanks around the text are cut off on the way: the view must receive exactly "2330.TW".
  frame.box.SetEditText(" 2330.TW ");
  frame.box.PressKey(VK_RETURN);
  EXPECT_EQ(frame.view.symbols, (std::vector<std::string>{"2330.TW"}));

  // Login is switched on only for the page number; the symbol above went through without it.
  frame.loggedIn = true;
  frame.box.SetEditText("98");
  frame.box.PressKey(VK_RETURN);
  EXPECT_EQ(frame.commands, (std::vector<UINT>{kCmdModulePage981}));

  // Blanks alone are neither symbol nor search. The input asks for a clear, OnNotify empties the
  // box, and the view still has only the one symbol from before.
  frame.box.SetEditText("   ");
  frame.box.PressKey(VK_RETURN);
  EXPECT_EQ(frame.box.GetEditText(), "") << "an empty box is cleared";
  EXPECT_EQ(frame.view.symbols.size(), 1u);
  // The children go before their parent, and all windows go while the C++ objects behind them
  // still exist.
  frame.box.DestroyWindow();
  frame.view.DestroyWindow();
  frame.DestroyWindow();
}

namespace {
// An ASSERT in here leaves only this helper, not the test that called it.
void CreateFrame(SymbolFrame& frame) {
  ASSERT_TRUE(frame.Create("MainFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
  ASSERT_TRUE(frame.view.Create("View", "", WS_CHILD | WS_VISIBLE, CRect(0, 40, 500, 300), &frame, 1));
  CSymbolBoxSearch::Sources sources;
  sources.table = &frame.table;
  sources.submit = [](std::function<void()>) { return TRUE; };
  ASSERT_TRUE(frame.box.CreateSymbolBox(&frame, kSymbolBoxId, CRect(0, 0, 200, 24), &frame, sources));
  // Links the box's "more" row to the input's search flag. Without this handler a click on that
  // row would not mark the next text for the dialog. The captured reference holds as long as the
  // box does, since the box is a member of the frame.
  frame.box.SetMoreRequestedHandler([&frame] { frame.input.SetSearchRequested(TRUE); });
}

void DestroyFrame(SymbolFrame& frame) {
  frame.box.DestroyWindow();
  frame.view.DestroyWindow();
  frame.DestroyWindow();
}
}  // namespace

TEST_F(SymbolRoadTest, EnterOpensTheUserPageThePageTableGivesANumber) {
  CPageNoList::SetUser(600, "User\\Pages\\mine.kvp");
  // An entry that exists but has an empty address, in contrast to 602, which has no entry at all.
  CPageNoList::SetUser(601, "");
  SymbolFrame frame;
  CreateFrame(frame);
  int dialogs = 0;
  // Stands in for the user: each dialog is counted and then cancelled, so no symbol can come out
  // of a search.
  SetModalResponder([&dialogs](const ModalRequest&) {
    ++dialogs;
    return IDCANCEL;
  });
  // The whole text has to be the number: " 600 " matches once the blanks are cut, while "6000"
  // only begins with 600 and goes to the search.
  struct Case {
    const char* typed;
    std::vector<std::string> documents;
    int dialogs;
  } cases[] = {
      {"600", {"User\\Pages\\mine.kvp"}, 0},
      {" 600 ", {"User\\Pages\\mine.kvp"}, 0},
      // No entry, or an entry without address, is no page number: the text goes to the symbol search.
      {"601", {}, 1},
      {"602", {}, 1},
      {"6000", {}, 1},
  };
  for (const Case& c : cases) {
    // Both records are reset for each case, so a page opened by "600" cannot pass for the result
    // of a later text.
    frame.documents.clear();
    dialogs = 0;
    frame.box.SetEditText(c.typed);
    frame.box.PressKey(VK_RETURN);
    EXPECT_EQ(frame.documents, c.documents) << c.typed;
    EXPECT_EQ(dialogs, c.dialogs) << c.typed;
  }
  EXPECT_TRUE(frame.view.symbols.empty());
  DestroyFrame(frame);
}

TEST_F(SymbolRoadTest, TheMoreRowSendsTheNextTextToTheSearchDialog) {
  for (const SymbolRecord& r : {SymbolRecord::Make(1, "2330.TW", "2330", "TSMC"),
                                SymbolRecord::Make(1, "2303.TW", "2303", "UMC")}) {
    // The symbols are put in two places because two readers need them: the frame's LookUpSymbol
    // asks only its own table, and the search dialog is never given that table.
    CQuoteStore::AddSymbol(r, CStockAttr(r.GetID(), r.exchId, 1));
  }
  CPageNoList::SetUser(600, "mine.kvp");
  SymbolFrame frame;
  frame.table.AddSymbol("2330.TW", "TSMC");
  frame.table.AddSymbol("2303.TW", "UMC");
  CreateFrame(frame);
  std::vector<std::vector<std::string>> offered;
  bool choose = true;
  // Plays the user inside the modal dialog: it notes which rows were offered and, if choose is
  // set, double-clicks the first. The choice is made by the double click; the IDCANCEL returned
  // afterwards does not undo it, as the first search below shows.
  SetModalResponder([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CSymbolSearchDlg*>(request.dialog);
    EXPECT_NE(dlg, nullptr);
    if (dlg == nullptr) return IDCANCEL;
    std::vector<std::string> ids;
    for (const SymbolRecord& r : dlg->GetRows()) ids.push_back(r.GetID());
    offered.push_back(ids);
    if (choose && !ids.empty()) dlg->GetList().DoubleClickAsUser(0);
    return IDCANCEL;
  });
  // Rows count from 0, so row 1 is the ">" row. The click alone is enough: it sets the search flag
  // through the handler from CreateFrame and also runs the text in the box, with no Enter key
  // needed.
  const auto pickMore = [&frame](const std::string& text) {
    frame.box.SetEditText(text);
    frame.box.List().SetItems({"2330.TW", ">"}, kSymbolListSeparator, "more", kSymbolListMore);
    ASSERT_TRUE(frame.box.List().ClickRow(1));
  };

  // An exact symbol after ">" still goes to the dialog; the chosen symbol reaches the view and the box.
  pickMore("2330.TW");
  EXPECT_EQ(frame.searches, (std::vector<std::string>{"2330.TW"}));
  EXPECT_EQ(offered, (std::vector<std::vector<std::string>>{{"2330.TW"}}));
  EXPECT_EQ(frame.view.symbols, (std::vector<std::string>{"2330.TW"}));
  EXPECT_FALSE(frame.input.IsSearchRequested());
  EXPECT_EQ(frame.box.GetEditText(), "2330.TW");

  // The flag is spent: the same text now resolves without a dialog.
  frame.box.PressKey(VK_RETURN);
  // The count stays at 1 because the table resolved the text this time, while the view receives
  // the symbol a second time.
  EXPECT_EQ(frame.searches.size(), 1u);
  EXPECT_EQ(frame.view.symbols.size(), 2u);

  // A page number after ">" is searched too, not opened; cancelling leaves everything as it was.
  choose = false;
  pickMore("600");
  EXPECT_EQ(frame.searches.back(), "600");
  EXPECT_TRUE(frame.documents.empty());
  EXPECT_EQ(frame.view.symbols.size(), 2u);
  // A cancelled search spends the flag too: the same "600" now opens its page, and searches stays
  // at the two texts "2330.TW" and "600".
  frame.box.SetEditText("600");
  frame.box.PressKey(VK_RETURN);
  EXPECT_EQ(frame.documents, (std::vector<std::string>{"mine.kvp"}));
  EXPECT_EQ(frame.searches.size(), 2u);
  DestroyFrame(frame);
}
