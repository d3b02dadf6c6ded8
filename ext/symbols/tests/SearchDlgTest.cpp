// The symbol library's dialogs: the symbol search over the universe or a list with the preferred exchanges
// first, and the indicator searches over the information tables, driven through the modal responder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/symbols/IndicatorSearchDlg.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolSearchDlg.h"
#include "platform/ui/MessageBox.h"

namespace {

// Runs the symbol and indicator searches without a user: a responder receives the modal dialog,
// reads its rows, types and clicks, and the search call then returns its result and outputs. The
// responder has to be installed before the search is called, and this guard removes it when the
// scope ends, so it cannot outlive the locals it captures by reference. What the dialog showed is
// saved by the responder and compared after the call. The fixture fills the quote store for the
// symbol searches, while the indicator searches read tables set through CStockKey.
class ResponderScope {
 public:
  explicit ResponderScope(ModalResponder responder) { SetModalResponder(std::move(responder)); }
  ~ResponderScope() { SetModalResponder(nullptr); }
};

// Keeps the row order, so comparing the ids checks the sorting as well as the matches.
std::vector<std::string> IdsOf(const std::vector<SymbolRecord>& rows) {
  std::vector<std::string> ids;
  for (const SymbolRecord& r : rows) ids.push_back(r.GetID());
  return ids;
}

// The data service's exchange ids.
constexpr int kTW = 1, kHK = 7, kSH = 8, kSZ = 9;

class SearchDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    // Code 2330 and the name Twin each occur on two exchanges, so a search for either gives two
    // rows whose order depends on the preferred exchanges.
    const SymbolRecord records[] = {
        SymbolRecord::Make(kTW, "2330.TW", "2330", "TSMC"),    SymbolRecord::Make(kTW, "2303.TW", "2303", "UMC"),
        SymbolRecord::Make(kHK, "0700.HK", "0700", "Tencent"), SymbolRecord::Make(kHK, "0701.HK", "0701", "Twin"),
        SymbolRecord::Make(kSH, "0702.SH", "0702", "Twin"),    SymbolRecord::Make(kSZ, "2330.SZ", "2330", "Other"),
    };
    for (const SymbolRecord& r : records) {
      CQuoteStore::AddSymbol(r, CStockAttr(r.GetID(), r.exchId, 1));
      universe.push_back(r);
    }
  }
  void TearDown() override {
    CQuoteStore::Clear();
    // The tables are set through a static call and outlast the fixture, so a test that fills
    // another table number has to add it here.
    for (int table : {8, 10, 11, 24}) CStockKey::SetInfoArray(table, {});
  }
  // Holds the records in the order they were added, which is not sorted, for tests that call
  // FindMatches directly. The dialog tests do not pass it.
  std::vector<SymbolRecord> universe;
  CKVSymbolListMgr mgr;
};

TEST_F(SearchDlgTest, MatchesByIdCodeOrNameInTheExchangeOrder) {
  struct Row {
    const char* text;
    // Exchanges named here come first, in this order; the others follow, and rows that tie go by
    // id. With {kTW}, 2330.TW precedes 2330.SZ, which plain id order would put first.
    std::vector<UINT> order;
    // The limit applies after sorting: the records begin with 2330.TW, yet a limit of 2 on the
    // empty text gives 0700.HK and 0701.HK. The rows with -1 expect every match.
    int max;
    std::vector<std::string> ids;
  } rows[] = {
      {"2330", {}, -1, {"2330.SZ", "2330.TW"}},                 // no order: by ID
      {"2330", {kTW}, -1, {"2330.TW", "2330.SZ"}},              // the listed exchange first
      {"twin", {kSH, kHK}, -1, {"0702.SH", "0701.HK"}},         // a name, without case, in the given order
      {"070", {kHK}, -1, {"0700.HK", "0701.HK", "0702.SH"}},    // code prefix
      {"0700.h", {}, -1, {"0700.HK"}},                          // ID prefix without case
      {"cent", {}, -1, {"0700.HK"}},                            // a name holding the text
      {"", {}, 2, {"0700.HK", "0701.HK"}},                      // everything, cut at the limit
      {"nothing", {}, -1, {}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(IdsOf(CSymbolSearchDlg::FindMatches(universe, r.text, r.order, r.max)), r.ids) << r.text;
}

TEST_F(SearchDlgTest, TheUserPicksARowOrCancels) {
  // The order given to the manager has to reach the dialog: it makes 0702.SH row 0 and 0701.HK row
  // 1, the reverse of id order.
  mgr.LoadDefExchOrder({kSH, kHK});
  struct Row {
    const char* name;
    int pick;      // the row double-clicked, -1: OK on the first row, -2: cancel
    int result;
    const char* id;
  } rows[] = {{"double click", 1, 1, "0701.HK"}, {"OK takes the first row", -1, 1, "0702.SH"},
              {"cancel", -2, 0, ""}};
  for (const Row& r : rows) {
    std::vector<std::string> shown;
    std::string caption;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CSymbolSearchDlg*>(request.dialog);
      EXPECT_NE(dlg, nullptr);
      // EXPECT_NE does not stop the lambda, and a fatal gtest assertion needs a void function, so
      // the null case has to return by itself.
      if (dlg == nullptr) return IDCANCEL;
      caption = request.caption;
      shown = IdsOf(dlg->GetRows());
      EXPECT_EQ(dlg->GetList().GetCount(), static_cast<int>(shown.size()));
      EXPECT_EQ(dlg->GetDlgItemText(kIdSearchEdit), "Twin");
      if (r.pick >= 0) dlg->GetList().DoubleClickAsUser(r.pick);
      else if (r.pick == -1) dlg->GetDlgItemAs<CButton>(IDOK)->Click();
      // Reached after a pick as well. A dialog already ended by the double click or OK keeps that
      // result, so IDCANCEL decides only the row with pick -2.
      return IDCANCEL;
    });
    // Seeded with a recognisable id, so the cancel row can show that the caller's record is left
    // untouched.
    SymbolRecord out = SymbolRecord::Make(9, "kept", "", "");
    EXPECT_EQ(CKVSymbolListMgr::DoSearchUI(&mgr, &mgr.GetSymbolTable(), nullptr, "Twin", &out, 0, nullptr), r.result)
        << r.name;
    EXPECT_EQ(caption, kTextSymbolSearchCaption) << r.name;
    EXPECT_EQ(shown, (std::vector<std::string>{"0702.SH", "0701.HK"})) << r.name;
    EXPECT_EQ(out.GetID(), r.result ? r.id : "kept") << r.name;
  }
}

TEST_F(SearchDlgTest, TypingNarrowsTheRowsAndOkWithoutRowsStaysOpen) {
  std::vector<std::vector<std::string>> seen;
  bool stillOpen = false;
  ResponderScope scope([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CSymbolSearchDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    seen.push_back(IdsOf(dlg->GetRows()));
    // TypeText replaces what the edit held and the rows are rebuilt before it returns: appended to
    // the starting "0", "23" would make "023", which matches nothing.
    dlg->GetDlgItemAs<CEdit>(kIdSearchEdit)->TypeText("23");
    seen.push_back(IdsOf(dlg->GetRows()));
    dlg->GetDlgItemAs<CEdit>(kIdSearchEdit)->TypeText("zz");
    seen.push_back(IdsOf(dlg->GetRows()));
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    // Has to be read before the next typing, because the second OK finds a row and does end the
    // dialog.
    stillOpen = dlg->IsModalRunning() != FALSE;
    dlg->GetDlgItemAs<CEdit>(kIdSearchEdit)->TypeText("2303");
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  });
  SymbolRecord out;
  ASSERT_EQ(CKVSymbolListMgr::DoSearchUI(&mgr, nullptr, nullptr, "0", &out, 0, nullptr), 1);
  EXPECT_EQ(out.GetID(), "2303.TW");
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(seen.size(), 3u);
  // Codes match by prefix only: 2330 also contains a 0 but is not offered.
  EXPECT_EQ(seen[0], (std::vector<std::string>{"0700.HK", "0701.HK", "0702.SH"}));
  EXPECT_EQ(seen[1], (std::vector<std::string>{"2303.TW", "2330.SZ", "2330.TW"}));
  EXPECT_TRUE(seen[2].empty());
}

TEST_F(SearchDlgTest, AListLimitsTheSymbolsOffered) {
  // The list mixes two known symbols with a label and an id the store does not know; the last two
  // give no row. The rows come in id order, so 0701.HK precedes 2330.TW although the list has them
  // the other way round.
  ASSERT_TRUE(mgr.AddSymbolList("L1", kListUser, "Mine", "2330.TW,:Label,0701.HK,NOPE.TW", 0));
  struct Row {
    CListID list;
    std::vector<std::string> ids;
  } rows[] = {{CListID(kListUser, "L1"), {"0701.HK", "2330.TW"}},
              {CListID(kListSymbols, "0700.HK,,2303.TW"), {"0700.HK", "2303.TW"}},
              // a list that names nothing leaves the search over every symbol
              {CListID(kListUser, "missing"), {"0700.HK", "0701.HK", "0702.SH", "2303.TW", "2330.SZ", "2330.TW"}}};
  for (const Row& r : rows) {
    std::vector<std::string> shown;
    ResponderScope scope([&](const ModalRequest& request) {
      // If no symbol dialog arrives, the ids stay empty and the comparison after the call fails,
      // so no check is needed here.
      if (auto* dlg = dynamic_cast<CSymbolSearchDlg*>(request.dialog)) shown = IdsOf(dlg->GetRows());
      return IDCANCEL;
    });
    SymbolRecord out;
    EXPECT_EQ(CKVSymbolListMgr::DoSearchUI(&mgr, nullptr, nullptr, "", &out, 0, &r.list), 0);
    EXPECT_EQ(shown, r.ids) << r.list.GetText();
  }
  SymbolRecord out;
  // Without a manager the search gives 0, even though the text would match two symbols.
  EXPECT_EQ(CKVSymbolListMgr::DoSearchUI(nullptr, nullptr, nullptr, "2330", &out, 0, nullptr), 0);
}

TEST_F(SearchDlgTest, IndicatorSearchesOverTheirTables) {
  // The first column is put before the name and the third is the code, so the second row shows as
  // "F02 F:ROE" and returns "F:ROE" with "F02". The last row has an empty code and is not listed.
  CStockKey::SetInfoArray(8, {{"F:", "1", "F01", "EPS"}, {"F:", "2", "F02", "ROE"}, {"F:", "3", ""}});
  // The second row has no name column, so it is still listed, with "Undefined" as its name.
  CStockKey::SetInfoArray(10, {{"", "7", "C01", "Gold"}, {"", "8", "C02"}});
  // The second column is the number that only the option search hands back: picking Delta gives
  // "13".
  CStockKey::SetInfoArray(11, {{"", "12", "O01", "IV"}, {"", "13", "O02", "Delta"}});
  struct Row {
    const char* name;
    int which;  // 0 finance, 1 commodity, 2 option
    // A code found in the table starts out selected, which is why F02 is returned by OK alone with
    // nothing typed.
    const char* current;
    const char* typed;  // typed into the search edit before OK ("" types nothing)
    bool cancel;
    const char* caption;
    std::vector<std::string> rows;
    int result;
    const char* outName;
    const char* outCode;
    const char* outNumber;
  } rows[] = {
      {"finance keeps the current code", 0, "F02", "", false, kTextFinanceCaption,
       {"F01 F:EPS", "F02 F:ROE"}, 1, "F:ROE", "F02", ""},
      {"commodity with its captions", 1, "", "c02", false, "Caption A", {"C01 Gold", "C02 Undefined"}, 1,
       "Undefined", "C02", ""},
      {"option gives its number", 2, "O01", "delta", false, kTextOptionCaption, {"O01 IV", "O02 Delta"}, 1,
       "Delta", "O02", "13"},
      {"cancel empties the outputs", 2, "O01", "", true, kTextOptionCaption, {"O01 IV", "O02 Delta"}, 0, "", "",
       ""},
  };
  for (const Row& r : rows) {
    std::vector<std::string> shown;
    std::string caption, label;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CIndicatorSearchDlg*>(request.dialog);
      EXPECT_NE(dlg, nullptr);
      if (dlg == nullptr) return IDCANCEL;
      caption = request.caption;
      label = dlg->GetDlgItemText(kIdSearchLabel);
      for (int i = 0; i < dlg->GetList().GetCount(); ++i) shown.push_back(dlg->GetList().GetText(i));
      if (r.cancel) return IDCANCEL;
      // Typing leaves one row, and index 0 then means that row and not the table's first: after
      // "delta" it is O02. Matching ignores case and looks at codes and names, as "c02" and
      // "delta" show.
      if (*r.typed) {
        dlg->GetDlgItemAs<CEdit>(kIdSearchEdit)->TypeText(r.typed);
        EXPECT_EQ(dlg->GetList().GetCount(), 1) << r.name;
        dlg->GetList().SelectAsUser(0);
      }
      dlg->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    });
    // Seeded so that the cancel row can show the outputs being emptied, unlike the symbol search,
    // which leaves its record alone on cancel.
    std::string name = "x", code = "x", number = "x";
    int result = 0;
    if (r.which == 0) result = mgr.DoSearchFinIndi(nullptr, r.current, name, code);
    // The commodity search takes its caption, label and table number from the caller; 10 is the
    // table filled above.
    if (r.which == 1) result = mgr.DoSearchCommIndi(nullptr, r.current, name, code, "Caption A", "Label B", 10);
    if (r.which == 2) result = mgr.DoSearchOptionIndi(nullptr, r.current, name, code, number);
    EXPECT_EQ(result, r.result) << r.name;
    EXPECT_EQ(caption, r.caption) << r.name;
    EXPECT_EQ(label, r.which == 1 ? "Label B" : kTextIndicatorLabel) << r.name;
    EXPECT_EQ(shown, r.rows) << r.name;
    EXPECT_EQ(name, r.outName) << r.name;
    EXPECT_EQ(code, r.outCode) << r.name;
    if (r.which == 2) {
      EXPECT_EQ(number, r.outNumber) << r.name;
    }
  }
}

TEST_F(SearchDlgTest, OkWithoutASelectionKeepsTheIndicatorDialogOpen) {
  CStockKey::SetInfoArray(24, {{"", "1", "K01", "Copper"}});
  bool stillOpen = false;
  ResponderScope scope([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CIndicatorSearchDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();  // the current code is not in the table: nothing selected
    stillOpen = dlg->IsModalRunning() != FALSE;
    return IDCANCEL;
  });
  std::string name, code;
  // Unlike the symbol search, where OK takes the first row, this dialog needs a selection: Copper
  // is listed, but "none" selects nothing, so OK is refused and the responder's cancel gives 0.
  EXPECT_EQ(mgr.DoSearchCommIndi(nullptr, "none", name, code, "", "", 24), 0);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(code, "");
}

}  // namespace
