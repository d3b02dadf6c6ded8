/*
 * Runs CSymbolEditDlg modally against a fake quote pane and checks what it sends, what it shows
 * and which buttons it enables. A press or Enter makes the dialog resolve the typed text through
 * the look-up services, or through a search dialog in some cases, and send a SymbolEditCall to the
 * pane. PaneWnd records the call, changes its rows and writes the new current row and edge flags
 * back into the same struct, from which the dialog refreshes itself. The modal responder stands in
 * for the user, so each test body runs inside DoModal.
 */
#include "controls/SymbolEditDlg.h"

#include <gtest/gtest.h>

#include <map>

#include "controls/SymbolBoxIds.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolSearchDlg.h"
#include "platform/ui/MessageBox.h"

namespace {
// A quote pane as the dialog sees it: a user list with a current row, changed by the dialog's calls, every
// call recorded.
class PaneWnd : public CWnd {
 public:
  std::vector<std::string> rows;
  int cur = 0;
  std::vector<SymbolEditCall> calls;

  // Writes the pane's answer. An empty list reports an empty current symbol and counts as both
  // first and last row: cur is 0, and 0 + 1 >= 0.
  void Fill(SymbolEditCall& call) const {
    call.current = rows.empty() ? std::string() : rows[static_cast<size_t>(cur)];
    call.atFirstRow = cur == 0 ? 1 : 0;
    call.atLastRow = cur + 1 >= static_cast<int>(rows.size()) ? 1 : 0;
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_SYMBOL_EDIT_CALL) return CWnd::WindowProc(message, wParam, lParam);
    // The struct belongs to the sender and is changed in place, so this works only with a
    // synchronous send.
    auto* call = reinterpret_cast<SymbolEditCall*>(lParam);
    EXPECT_EQ(static_cast<WPARAM>(call->op), wParam);
    // Answered before the recording below, so row count queries never show up in calls and tests
    // can compare the list exactly.
    if (call->op == SymbolEditOp::GetEditRowCount) return static_cast<LRESULT>(rows.size());
    // Copied before the rows change, so the record keeps the current symbol the dialog sent, not
    // the one the pane answers with.
    calls.push_back(*call);
    const auto at = [this](int i) { return rows.begin() + i; };
    switch (call->op) {
      case SymbolEditOp::SelectPrevSymbol: cur = std::max(0, cur - 1); break;
      case SymbolEditOp::SelectNextSymbol: cur = std::min(static_cast<int>(rows.size()) - 1, cur + 1); break;
      case SymbolEditOp::DeleteSymbol:
        rows.erase(at(cur));
        // The row that moves up into the gap becomes current. Deleting row 1 of 3 leaves cur at 1;
        // deleting row 2 of 3 pulls it back to 1; deleting the only row leaves 0.
        cur = std::max(0, std::min(cur, static_cast<int>(rows.size()) - 1));
        break;
      case SymbolEditOp::MoveSymbolUp:
        if (cur > 0) {
          std::swap(rows[static_cast<size_t>(cur)], rows[static_cast<size_t>(cur - 1)]);
          --cur;
        }
        break;
      case SymbolEditOp::MoveSymbolDown:
        if (cur + 1 < static_cast<int>(rows.size())) {
          std::swap(rows[static_cast<size_t>(cur)], rows[static_cast<size_t>(cur + 1)]);
          ++cur;
        }
        break;
      case SymbolEditOp::InsertSymbolBefore:
        rows.insert(at(cur), call->resolved);
        // Keeps the old row current, now one further down: inserting at 1 moves it to 2. In a list
        // that was empty the new row is the only one, so cur stays 0.
        if (rows.size() > 1) ++cur;
        break;
      case SymbolEditOp::InsertSymbolAfter:
        // An empty list has no position cur + 1, so the insert goes to begin(). Otherwise the step
        // below makes the new row current, unlike the insert before.
        rows.insert(rows.empty() ? rows.begin() : at(cur + 1), call->resolved);
        if (rows.size() > 1) ++cur;
        break;
      case SymbolEditOp::ReplaceSymbol: rows[static_cast<size_t>(cur)] = call->resolved; break;
      default: break;
    }
    Fill(*call);
    return 1;
  }
};

// The order sets the digit positions in the strings from Enabled. "011011111" means that PREV and
// MOVE_UP are off, "101101111" that NEXT and MOVE_DOWN are off.
constexpr int kButtons[] = {IDC_SYMEDIT_PREV,          IDC_SYMEDIT_NEXT,         IDC_SYMEDIT_DELETE,
                            IDC_SYMEDIT_MOVE_UP,       IDC_SYMEDIT_MOVE_DOWN,    IDC_SYMEDIT_RESOLVE,
                            IDC_SYMEDIT_INSERT_BEFORE, IDC_SYMEDIT_INSERT_AFTER, IDC_SYMEDIT_REPLACE};

class SymbolEditDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The quote store is static and shared between tests, so it is emptied here and again in
    // TearDown.
    CQuoteStore::Clear();
    for (const SymbolRecord& r :
         {SymbolRecord::Make(1, "2330.TW", "2330", "TSMC"), SymbolRecord::Make(1, "2303.TW", "2303", "UMC"),
          SymbolRecord::Make(1, "2317.TW", "2317", "Foxconn"), SymbolRecord::Make(1, "2454.TW", "2454", "MediaTek"),
          SymbolRecord::Make(7, "0700.HK", "0700", "Tencent")}) {
      CQuoteStore::AddSymbol(r, CStockAttr(r.GetID(), r.exchId, 1));
    }
    mgr.SetDefaultExchange(1);
    // The Hong Kong symbol is known by its full id only, since its exchange 7 is not the default.
    // Foxconn is missing from names on purpose of the search tests: "Foxcon" then fails both
    // look-ups, while the quote store still holds the symbol for the search dialog to find.
    codes = {{"2330", "2330.TW"}, {"2303", "2303.TW"}, {"2317", "2317.TW"}, {"2454", "2454.TW"},
             {"0700.HK", "0700.HK"}};
    names = {{"MediaTek", "2454.TW"}, {"Tencent", "0700.HK"}};
    ASSERT_TRUE(pane.Create("QuotePane", "pane", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    pane.rows = {"2330.TW", "2303.TW", "2317.TW"};
    // The middle row has neighbours on both sides, so every button starts enabled.
    pane.cur = 1;
  }
  void TearDown() override {
    // The responder installed by Run captures that function's locals by reference and stays
    // installed after it returns, so it must not outlive the test.
    SetModalResponder(nullptr);
    pane.DestroyWindow();
    CQuoteStore::Clear();
  }

  SymbolEditServices Services() {
    SymbolEditServices services;
    // The maps match exactly, case and spaces included, so trimming or splitting typed text has to
    // happen in the dialog.
    services.lookUpSymbol = [this](const std::string& text, std::string& id) {
      ++symbolLookups;
      auto it = codes.find(text);
      if (it == codes.end()) return false;
      id = it->second;
      return true;
    };
    services.lookUpName = [this](const std::string& name, std::string& id) {
      auto it = names.find(name);
      if (it == names.end()) return false;
      id = it->second;
      return true;
    };
    services.symbolListMgr = &mgr;
    return services;
  }

  // Runs the dialog on the pane's current row; body acts on it while it is open. A search dialog opened from it
  // goes to search (nullptr: the test fails when one opens).
  void Run(const std::function<void(CSymbolEditDlg&)>& body,
           const std::function<int(CSymbolSearchDlg&)>& search = nullptr) {
    SymbolEditCall start;
    pane.Fill(start);
    CSymbolEditDlg dlg(start.current, start.atFirstRow, start.atLastRow, &pane, Services());
    // Called for each modal dialog. A search dialog opens while body is still running, so this
    // lambda is then entered a second time, nested in the first call.
    SetModalResponder([&](const ModalRequest& request) {
      if (auto* searchDlg = dynamic_cast<CSymbolSearchDlg*>(request.dialog)) {
        ++searches;
        EXPECT_TRUE(search != nullptr) << "no search dialog was expected";
        return search ? search(*searchDlg) : IDCANCEL;
      }
      auto* edit = dynamic_cast<CSymbolEditDlg*>(request.dialog);
      EXPECT_EQ(edit, &dlg);
      if (edit != nullptr) body(*edit);
      return IDCANCEL;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }

  static void Type(CSymbolEditDlg& dlg, const std::string& text) {
    dlg.GetDlgItemAs<CEdit>(IDC_SYMEDIT_INPUT)->TypeText(text);
  }
  static void Press(CSymbolEditDlg& dlg, int id) { dlg.GetDlgItemAs<CButton>(id)->Click(); }
  // Sends the IDOK command that the Enter key produces in a dialog, without needing keyboard
  // focus.
  static void Enter(CSymbolEditDlg& dlg) { dlg.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDOK), 0); }
  static std::string Enabled(CSymbolEditDlg& dlg) {
    std::string out;
    for (int id : kButtons) out += dlg.GetDlgItem(id)->IsWindowEnabled() ? '1' : '0';
    return out;
  }

  CKVSymbolListMgr mgr;
  std::map<std::string, std::string> codes;
  std::map<std::string, std::string> names;
  PaneWnd pane;
  int searches = 0;
  int symbolLookups = 0;
};
}  // namespace

// Each case starts on 2303.TW in the middle of three rows. For DELETE, the pane removes row 1,
// 2317.TW takes its place as the last row, and the answer turns NEXT and MOVE_DOWN off. Symbols of
// the default exchange are shown by short code, as in "2317 Foxconn", others by full id, as in
// "0700.HK Tencent".
TEST_F(SymbolEditDlgTest, EachButtonCallsItsPaneOperationAndShowsTheAnswer) {
  struct Case {
    int button;
    const char* typed;
    // Empty for RESOLVE, which only replaces the typed text with the display text and sends the
    // pane no edit.
    std::vector<SymbolEditOp> ops;
    std::vector<std::string> rows;
    const char* current;  // control 1121 after the press
    const char* input;    // control 1122 after the press
    const char* enabled;  // 1101 ... 1109
  } cases[] = {
      {IDC_SYMEDIT_PREV, "", {SymbolEditOp::SelectPrevSymbol}, {"2330.TW", "2303.TW", "2317.TW"}, "2330 TSMC", "",
       "011011111"},
      {IDC_SYMEDIT_NEXT, "", {SymbolEditOp::SelectNextSymbol}, {"2330.TW", "2303.TW", "2317.TW"}, "2317 Foxconn", "",
       "101101111"},
      {IDC_SYMEDIT_DELETE, "", {SymbolEditOp::DeleteSymbol}, {"2330.TW", "2317.TW"}, "2317 Foxconn", "", "101101111"},
      {IDC_SYMEDIT_MOVE_UP, "", {SymbolEditOp::MoveSymbolUp}, {"2303.TW", "2330.TW", "2317.TW"}, "2303 UMC", "",
       "011011111"},
      {IDC_SYMEDIT_MOVE_DOWN, "", {SymbolEditOp::MoveSymbolDown}, {"2330.TW", "2317.TW", "2303.TW"}, "2303 UMC", "",
       "101101111"},
      {IDC_SYMEDIT_RESOLVE, "2454", {}, {"2330.TW", "2303.TW", "2317.TW"}, "2303 UMC", "2454 MediaTek", "111111111"},
      {IDC_SYMEDIT_INSERT_BEFORE, "2454", {SymbolEditOp::InsertSymbolBefore},
       {"2330.TW", "2454.TW", "2303.TW", "2317.TW"}, "2303 UMC", "", "111111111"},
      {IDC_SYMEDIT_INSERT_AFTER, "0700.HK", {SymbolEditOp::InsertSymbolAfter},
       {"2330.TW", "2303.TW", "0700.HK", "2317.TW"}, "0700.HK Tencent", "", "111111111"},
      {IDC_SYMEDIT_REPLACE, "MediaTek", {SymbolEditOp::ReplaceSymbol}, {"2330.TW", "2454.TW", "2317.TW"},
       "2454 MediaTek", "", "111111111"},
  };
  for (const Case& c : cases) {
    // The previous case changed the pane, so its rows, position and record are reset before the
    // next dialog opens.
    pane.rows = {"2330.TW", "2303.TW", "2317.TW"};
    pane.cur = 1;
    pane.calls.clear();
    Run([&c](CSymbolEditDlg& dlg) {
      EXPECT_EQ(dlg.GetDlgItemText(IDC_SYMEDIT_CURRENT), "2303 UMC");
      EXPECT_EQ(Enabled(dlg), "111111111");
      Type(dlg, c.typed);
      Press(dlg, c.button);
      EXPECT_EQ(dlg.GetDlgItemText(IDC_SYMEDIT_CURRENT), c.current) << c.button;
      EXPECT_EQ(dlg.GetDlgItemText(IDC_SYMEDIT_INPUT), c.input) << c.button;
      EXPECT_EQ(Enabled(dlg), c.enabled) << c.button;
    });
    std::vector<SymbolEditOp> ops;
    for (const SymbolEditCall& call : pane.calls) ops.push_back(call.op);
    EXPECT_EQ(ops, c.ops) << c.button;
    EXPECT_EQ(pane.rows, c.rows) << c.button;
    // Every call carried the dialog's current row; the inserts and the replace the resolved symbol.
    for (const SymbolEditCall& call : pane.calls) {
      EXPECT_EQ(call.current, "2303.TW") << c.button;
      // Relies on the enum order: the inserts and the replace must be declared from
      // InsertSymbolBefore on.
      if (call.op >= SymbolEditOp::InsertSymbolBefore) {
        EXPECT_FALSE(call.resolved.empty()) << c.button;
      }
    }
  }
  EXPECT_EQ(searches, 0) << "every typed text resolved by a look-up";
}

TEST_F(SymbolEditDlgTest, TheEdgesOfTheListDisableTheirButtons) {
  // A single row is both first and last, which leaves DELETE and the text buttons. An empty list
  // also loses DELETE and REPLACE, as there is no row to act on, but both inserts stay on so that
  // a first symbol can be added.
  struct Case {
    std::vector<std::string> rows;
    int cur;
    const char* enabled;
  } cases[] = {
      {{"2330.TW", "2303.TW", "2317.TW"}, 0, "011011111"},
      {{"2330.TW", "2303.TW", "2317.TW"}, 2, "101101111"},
      {{"2330.TW"}, 0, "001001111"},
      {{}, 0, "000001110"},
  };
  for (const Case& c : cases) {
    pane.rows = c.rows;
    pane.cur = c.cur;
    Run([&c](CSymbolEditDlg& dlg) { EXPECT_EQ(Enabled(dlg), c.enabled) << c.rows.size() << "/" << c.cur; });
  }
}

TEST_F(SymbolEditDlgTest, TextsNoLookUpFindsGoToTheSearchDialogOnlyForTheInserts) {
  // 1106 never opens the search dialog: an unknown text changes nothing.
  Run([](CSymbolEditDlg& dlg) {
    Type(dlg, "Foxcon");
    Press(dlg, IDC_SYMEDIT_RESOLVE);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_SYMEDIT_INPUT), "Foxcon");
    EXPECT_EQ(dlg.GetResolvedSymbol(), "");
  });
  EXPECT_TRUE(pane.calls.empty());

  // Cancelled: nothing inserted.
  Run([](CSymbolEditDlg& dlg) {
        Type(dlg, "Foxcon");
        Press(dlg, IDC_SYMEDIT_INSERT_AFTER);
      },
      [](CSymbolSearchDlg&) { return IDCANCEL; });
  EXPECT_EQ(searches, 1);
  EXPECT_TRUE(pane.calls.empty());

  // Chosen: the pick goes in after the current row.
  std::vector<std::string> offered;
  Run([](CSymbolEditDlg& dlg) {
        Type(dlg, "Foxcon");
        Press(dlg, IDC_SYMEDIT_INSERT_AFTER);
        // The pane made the inserted row current and its answer reached the dialog, which had
        // started on 2303.TW.
        EXPECT_EQ(dlg.GetCurrentSymbol(), "2317.TW");
      },
      [&offered](CSymbolSearchDlg& search) {
        for (const SymbolRecord& r : search.GetRows()) offered.push_back(r.GetID());
        // The double click makes the choice. The IDCANCEL returned after it is the same value as
        // in the cancelled run, so it can't be what carries the pick.
        search.GetList().DoubleClickAsUser(0);
        return IDCANCEL;
      });
  EXPECT_EQ(offered, (std::vector<std::string>{"2317.TW"}));
  ASSERT_EQ(pane.calls.size(), 1u);
  EXPECT_EQ(pane.calls[0].op, SymbolEditOp::InsertSymbolAfter);
  EXPECT_EQ(pane.calls[0].resolved, "2317.TW");

  // A code the look-up knows but the symbol list does not: nothing was resolved, so nothing goes to the pane.
  codes["9999"] = "9999.TW";
  // Drops the insert recorded by the previous run, so the empty check below covers only this one.
  pane.calls.clear();
  Run([](CSymbolEditDlg& dlg) {
    Type(dlg, "9999");
    Press(dlg, IDC_SYMEDIT_INSERT_BEFORE);
    Press(dlg, IDC_SYMEDIT_REPLACE);
    // The text stays for the user to correct. No search dialog opens either, since the code
    // look-up itself succeeded.
    EXPECT_EQ(dlg.GetDlgItemText(IDC_SYMEDIT_INPUT), "9999");
  });
  EXPECT_TRUE(pane.calls.empty());

  // A display text typed back resolves by its code, the name standing second.
  pane.calls.clear();
  Run([](CSymbolEditDlg& dlg) {
    // The whole text is in neither map. Only after the outer spaces are dropped and the first word
    // is taken does "2454" match.
    Type(dlg, "  2454 MediaTek ");
    Press(dlg, IDC_SYMEDIT_REPLACE);
  });
  ASSERT_EQ(pane.calls.size(), 1u);
  EXPECT_EQ(pane.calls[0].resolved, "2454.TW");
}

TEST_F(SymbolEditDlgTest, EnterInsertsADirectHitButOnlyShowsASearchedOne) {
  Run(
      [this](CSymbolEditDlg& dlg) {
        Type(dlg, "2454");
        Enter(dlg);
        // A failed ASSERT leaves only this lambda, but it still guards the index on the next line.
        ASSERT_EQ(pane.calls.size(), 1u);
        EXPECT_EQ(pane.calls[0].op, SymbolEditOp::InsertSymbolAfter);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_SYMEDIT_INPUT), "");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_SYMEDIT_CURRENT), "2454 MediaTek");
        EXPECT_TRUE(dlg.IsModalRunning()) << "Enter never closes the dialog";

        Type(dlg, "Foxcon");
        Enter(dlg);
        EXPECT_EQ(pane.calls.size(), 1u) << "a searched symbol is only shown";
        EXPECT_EQ(dlg.GetDlgItemText(IDC_SYMEDIT_INPUT), "2317 Foxconn");
        // The input now reads "2317 Foxconn", which resolves by its code 2317, so this Enter is a
        // direct hit and inserts without a second search.
        Enter(dlg);
        ASSERT_EQ(pane.calls.size(), 2u) << "the second Enter inserts it";
        EXPECT_EQ(pane.calls[1].resolved, "2317.TW");
        EXPECT_TRUE(dlg.IsModalRunning());
      },
      [](CSymbolSearchDlg& search) {
        search.GetList().DoubleClickAsUser(0);
        return IDCANCEL;
      });
  EXPECT_EQ(searches, 1);
  // 2454.TW goes in after row 1 and becomes current at row 2, so the searched 2317.TW lands at row
  // 3, ahead of the one already there. Duplicates are kept.
  EXPECT_EQ(pane.rows, (std::vector<std::string>{"2330.TW", "2303.TW", "2454.TW", "2317.TW", "2317.TW"}));
}

TEST_F(SymbolEditDlgTest, TheResolveButtonCarriesItsToolTip) {
  // The tip text comes from the resource folder, so it must be loaded before the dialog is
  // created.
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  Run([](CSymbolEditDlg& dlg) {
    ASSERT_NE(dlg.GetToolTip(), nullptr);
    EXPECT_EQ(dlg.GetControlTip(IDC_SYMEDIT_RESOLVE), "查詢商品代碼");
    // The other buttons and the edits have no tip.
    for (int id : kButtons) {
      if (id != IDC_SYMEDIT_RESOLVE) {
        EXPECT_EQ(dlg.GetControlTip(id), "") << id;
      }
    }
    EXPECT_EQ(dlg.GetControlTip(IDC_SYMEDIT_INPUT), "");
    EXPECT_EQ(dlg.GetControlTip(4242), "");
  });
  // Reached even if the ASSERT inside the body fails, since that returns from the lambda only. The
  // loaded resources are global and must not carry over into other tests.
  kvRCFileFini();
}
