/*
 * Checks the helpers that turn symbol ids and typed text into names, exchanges and single symbols,
 * together with the tests for indicators, editions, exchange rights and warrant underlyings. The
 * helpers work on program-wide state: the quote store, the global stock manager, the application
 * hooks and the CStockKey tables. The fixture builds the store and the manager for each test and
 * takes them down again, while a test that fills other tables or settings resets them itself.
 * Dialogs never wait for a user, because a responder in scope answers each modal request from
 * inside the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/QuoteFieldRules.h"
#include "ext/symbols/StockKey.h"

#include "data/AppHooks.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "config/SysParam.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolSearchDlg.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

// The program's stock manager over a small symbol table: TW is the default exchange.
class SymbolUtilTest : public testing::Test {
 protected:
  // Two tables are filled apart: the quote store holds the records, and the manager's symbol table
  // holds the display names. 0701.HK, 0702.SH and X.ZZ are in the store only.
  void SetUp() override {
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2330.TW", "2330", "TSMC"), CStockAttr("2330.TW", 1, 1));
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2303.TW", "2303", "UMC"), CStockAttr("2303.TW", 1, 1));
    CQuoteStore::AddSymbol(SymbolRecord::Make(HQ_EXCH_HK, "0700.HK", "0700", "Tencent"),
                           CStockAttr("0700.HK", HQ_EXCH_HK, HQ_TYPE_HK_SECURITY, HQ_SUBTYPE_HK_STOCK));
    // This record and the next share a name on different exchanges, so a search for that name has
    // no single answer.
    CQuoteStore::AddSymbol(SymbolRecord::Make(HQ_EXCH_HK, "0701.HK", "0701", "Twin"),
                           CStockAttr("0701.HK", HQ_EXCH_HK, HQ_TYPE_HK_SECURITY, HQ_SUBTYPE_HK_STOCK));
    CQuoteStore::AddSymbol(SymbolRecord::Make(HQ_EXCH_SH, "0702.SH", "0702", "Twin"),
                           CStockAttr("0702.SH", HQ_EXCH_SH, HQ_TYPE_STOCK));
    CQuoteStore::AddSymbol(SymbolRecord::Make(40, "X.ZZ", "X", "Far"), CStockAttr("X.ZZ", 40, 1));
    CreateStockMgr();
    ASSERT_NE(g_pStockMgr, nullptr);
    ASSERT_TRUE(g_pStockMgr->Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(g_pStockMgr->Init());
    CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
    table->AddSymbol("2330.TW", "TSMC");
    // The empty name makes the display fall back to the code.
    table->AddSymbol("2303.TW", "");
    table->AddSymbol("0700.HK", "Tencent");
    table->SetDefaultExchange("TW");
    // The default exchange is kept in two managers, as text in one and as a number in the other.
    // Both must mean the same exchange.
    g_pStockMgr->GetSymbolListMgr()->SetDefaultExchange(1);
  }
  void TearDown() override {
    // This also runs after the indicator test has destroyed the manager itself, so a second call
    // must do no harm.
    DestroyStockMgr();
    ClearDataAppHooks();
    CQuoteStore::Clear();
  }
};

// The code in brackets is bare for the default exchange and the full id for any other, as in
// "Tencent(0700.HK)". An id the table does not know is returned unchanged, without brackets even
// when the code is asked for, and so is "2330", which has no exchange part.
TEST_F(SymbolUtilTest, DisplayNames) {
  struct Row {
    const char* id;
    BOOL withCode;
    BOOL exchangeRequired;
    const char* text;
  } rows[] = {
      {"2330.TW", FALSE, FALSE, "TSMC"},        {"2330.TW", TRUE, FALSE, "TSMC(2330)"},
      {"0700.HK", TRUE, FALSE, "Tencent(0700.HK)"}, {"2303.TW", TRUE, FALSE, "2303(2303)"},
      {"9999.TW", TRUE, FALSE, "9999.TW"},      {"2330", FALSE, TRUE, "2330"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(GetSymbolDisplayName(r.id, "", r.withCode, r.exchangeRequired), r.text) << r.id << " " << r.withCode;
}

TEST_F(SymbolUtilTest, RecordsAndExchanges) {
  EXPECT_EQ(FormatSymbolRecord(SymbolRecord::Make(1, "2330.TW", "2330", "TSMC")), "2330 TSMC");
  EXPECT_EQ(FormatSymbolRecord(SymbolRecord::Make(HQ_EXCH_HK, "0700.HK", "0700", "Tencent")), "0700.HK Tencent");
  std::string text;
  EXPECT_TRUE(FormatSymbolInfo("0700.HK", text));
  EXPECT_EQ(text, "0700.HK Tencent");
  EXPECT_FALSE(FormatSymbolInfo("9999.TW", text));
  // The exchange is the part after the dot, and a text without a dot has none.
  const std::pair<const char*, const char*> exchanges[] = {{"2330.TW", "TW"}, {"TSE", ""}, {"", ""}};
  for (const auto& [id, exchange] : exchanges) EXPECT_EQ(GetSymbolExchange(id), exchange) << id;
  EXPECT_TRUE(IsKnownSymbol(g_pStockMgr, "2330.TW"));
  EXPECT_FALSE(IsKnownSymbol(g_pStockMgr, "9999.TW"));
  EXPECT_FALSE(IsKnownSymbol(nullptr, "2330.TW"));
  // X.ZZ is in the store under exchange 40 and still answers 0, so a 0 does not prove that the
  // symbol is unknown.
  const std::pair<const char*, int> ids[] = {
      {"2330.TW", HQ_EXCH_TW}, {"0700.HK", HQ_EXCH_HK}, {"X.ZZ", 0}, {"9999.TW", 0}, {"", 0}};
  for (const auto& [id, exchange] : ids) EXPECT_EQ(GetSymbolExchID(id), exchange) << id;
}

// Typed text is trimmed and tried as an id, a code, a name and a code with a name. The dialog
// opens only when that does not lead to exactly one symbol, whether there are two matches or none.
TEST_F(SymbolUtilTest, SearchResolvesOneSymbolOrNone) {
  struct Row {
    const char* typed;
    BOOL found;
    const char* id;
    bool dialog;  // the search dialog opened (and the user cancelled it)
  } rows[] = {
      {" 2330.TW ", TRUE, "2330.TW", false},     // symbol and exchange
      {"2330", TRUE, "2330.TW", false},          // the one symbol of that code
      {"tencent", TRUE, "0700.HK", false},       // a name, case-insensitive
      {"0701 Twin", TRUE, "0701.HK", false},     // code prefix and name
      {"Twin", FALSE, "", true},                 // two records by that name: the choice is the user's
      {"nothing", FALSE, "", true},
  };
  int dialogs = 0;
  // Cancelling every dialog means that a row which needs one ends with FALSE and an untouched id.
  ResponderScope scope([&](const ModalRequest&) {
    ++dialogs;
    return IDCANCEL;
  });
  for (const Row& r : rows) {
    std::string id;
    const int before = dialogs;
    EXPECT_EQ(SearchSymbol(nullptr, r.typed, id), r.found) << r.typed;
    EXPECT_EQ(id, r.id) << r.typed;
    EXPECT_EQ(dialogs - before, r.dialog ? 1 : 0) << r.typed;
  }
  std::string id, display;
  ASSERT_TRUE(ResolveSymbolText(nullptr, "2330", id, display));
  EXPECT_EQ(display, "2330 TSMC");
}

TEST_F(SymbolUtilTest, TwoMatchesOpenTheSearchDialogInTheUsersExchangeOrder) {
  std::vector<UINT> saved;
  // The exchange order is a program-wide setting that the fixture does not restore, so it is saved
  // here and put back at the end.
  g_pSysParam->GetUserDefExchOrder(saved);
  // Exchanges in the user's order come first and the others follow. With only HK listed, 0702.SH
  // is still shown, in second place. An empty order also starts with 0701.HK.
  struct Row {
    std::vector<UINT> order;
    int pick;  // the row chosen; -1 cancels
    BOOL found;
    const char* id;
    std::vector<std::string> shown;
  } rows[] = {
      {{HQ_EXCH_SH, HQ_EXCH_HK}, 0, TRUE, "0702.SH", {"0702.SH", "0701.HK"}},
      {{HQ_EXCH_HK}, 0, TRUE, "0701.HK", {"0701.HK", "0702.SH"}},
      {{}, 1, TRUE, "0702.SH", {"0701.HK", "0702.SH"}},
      {{HQ_EXCH_SH, HQ_EXCH_HK}, -1, FALSE, "", {"0702.SH", "0701.HK"}},
  };
  for (const Row& r : rows) {
    g_pSysParam->SetUserDefExchOrder(r.order);
    std::vector<std::string> shown;
    std::string typed;
    HWND owner = nullptr;
    // This runs while the search is inside its modal call, so the dialog can be read and operated
    // here. The references it fills are checked after the search returns.
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CSymbolSearchDlg*>(request.dialog);
      EXPECT_NE(dlg, nullptr);
      if (dlg == nullptr) return IDCANCEL;
      owner = request.owner;
      typed = dlg->GetDlgItemText(kIdSearchEdit);
      for (const SymbolRecord& record : dlg->GetRows()) shown.push_back(record.GetID());
      // The double-click makes the choice and ends the dialog, so the search succeeds although the
      // responder goes on to return IDCANCEL.
      if (r.pick >= 0) dlg->GetList().DoubleClickAsUser(r.pick);
      return IDCANCEL;
    });
    CWnd frame;
    ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    // A cancelled search must leave the caller's id as it was, which an empty start value could
    // not show.
    std::string id = "kept";
    EXPECT_EQ(SearchSymbol(&frame, "  Twin ", id), r.found);
    EXPECT_EQ(id, r.found ? r.id : "kept");
    EXPECT_EQ(shown, r.shown);
    EXPECT_EQ(typed, "Twin") << "the dialog starts on the trimmed text";
    EXPECT_EQ(owner, frame.GetSafeHwnd());
    frame.DestroyWindow();
  }
  // Through the text resolution: the chosen symbol and its display text.
  g_pSysParam->SetUserDefExchOrder({3});
  // OK is pressed without picking a row, and the search must still yield a symbol.
  ResponderScope scope([&](const ModalRequest& request) {
    if (auto* dlg = dynamic_cast<CSymbolSearchDlg*>(request.dialog)) dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  });
  std::string id, display;
  ASSERT_TRUE(ResolveSymbolText(nullptr, "Twin", id, display));
  EXPECT_EQ(id, "0701.HK");
  EXPECT_EQ(display, "0701.HK Twin");
  g_pSysParam->SetUserDefExchOrder(saved);
}

// Each search reads its own table: 8 for finance, 11 for options, and for commodities the number
// passed as the last argument. The third column is the code. The finance name joins the first and
// fourth columns, giving "F:EPS", and the option search also returns the second column, "12".
TEST_F(SymbolUtilTest, IndicatorSearchesNeedTheListManager) {
  CStockKey::SetInfoArray(8, {{"F:", "1", "F01", "EPS"}});
  CStockKey::SetInfoArray(24, {{"", "4", "K01", "Copper"}});
  CStockKey::SetInfoArray(11, {{"", "12", "O01", "IV"}});
  std::vector<std::string> captions;
  ResponderScope scope([&](const ModalRequest& request) {
    captions.push_back(request.caption);
    if (auto* dlg = dynamic_cast<CDialog*>(request.dialog)) dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  });
  std::string name, code, number;
  EXPECT_TRUE(SearchFinanceIndicator(nullptr, "F01", name, code));
  EXPECT_EQ(code, "F01");
  EXPECT_EQ(name, "F:EPS");
  EXPECT_TRUE(SearchCommodityIndicator(nullptr, "K01", name, code, "Metals", "", 24));
  EXPECT_EQ(code, "K01");
  EXPECT_EQ(name, "Copper");
  EXPECT_TRUE(SearchOptionIndicator(nullptr, "O01", name, code, number));
  EXPECT_EQ(code, "O01");
  EXPECT_EQ(number, "12");
  // A choice that is not made still answers TRUE with an empty code.
  EXPECT_TRUE(SearchFinanceIndicator(nullptr, "none", name, code));
  // The variable still held "O01" from the option search, so this shows that the code is cleared
  // and not just left alone.
  EXPECT_EQ(code, "");
  EXPECT_EQ(captions, (std::vector<std::string>{kTextFinanceCaption, "Metals", kTextOptionCaption,
                                                kTextFinanceCaption}));
  // Without a manager each search must answer FALSE before it opens a dialog, which the empty
  // caption list proves.
  DestroyStockMgr();
  captions.clear();
  EXPECT_FALSE(SearchFinanceIndicator(nullptr, "F01", name, code));
  EXPECT_FALSE(SearchCommodityIndicator(nullptr, "K01", name, code, "", "", 24));
  EXPECT_FALSE(SearchOptionIndicator(nullptr, "O01", name, code, number));
  std::string id;
  EXPECT_FALSE(SearchSymbol(nullptr, "Twin", id));
  EXPECT_TRUE(captions.empty());
  // The tables belong to the CStockKey class and are not reset by the fixture.
  for (int table : {8, 11, 24}) CStockKey::SetInfoArray(table, {});
}

TEST_F(SymbolUtilTest, EditionTests) {
  // With no hooks set every test is passed, even kind 3, which is refused below once an edition is
  // known.
  EXPECT_TRUE(IsModuleEnabled(14));  // no application object
  EXPECT_TRUE(IsSupportedKind(3));
  struct Row {
    int edition;
    BOOL module14;
  } rows[] = {{0, FALSE}, {4, FALSE}, {1, TRUE}, {2, TRUE}};
  for (const Row& r : rows) {
    DataAppHooks hooks;
    // The row is captured by copy because the last hook stays set until the teardown, when the
    // array no longer exists.
    hooks.getEditionValue = [r] { return r.edition; };
    SetDataAppHooks(hooks);
    EXPECT_EQ(IsModuleEnabled(14), r.module14) << r.edition;
    EXPECT_TRUE(IsModuleEnabled(13)) << r.edition;
  }
  // The hook of the last row is still in force, so these kinds are tested under edition 2.
  for (int kind : {1, 2, 4}) EXPECT_TRUE(IsSupportedKind(kind)) << kind;
  for (int kind : {0, 3, 5}) EXPECT_FALSE(IsSupportedKind(kind)) << kind;
}

TEST_F(SymbolUtilTest, ExchangeRightsWithoutALogin) {
  // Without a login every item-28 value is absent: exchange 12 is refused, the others are authorised.
  DataAppHooks hooks;
  // The empty item between the commas is skipped, and exchange 2 is refused simply because the
  // list does not name it.
  hooks.getUserValue = [](const std::string& name) { return name == "EXCHAUTH" ? std::string("1,,12,3") : ""; };
  SetDataAppHooks(hooks);
  // The set is read through the hook, so the hook must be in place first.
  LoadExchAuthSet();
  const std::pair<int, BOOL> rows[] = {{1, TRUE}, {3, TRUE}, {12, FALSE}, {2, FALSE}};
  for (const auto& [exchange, authorised] : rows) EXPECT_EQ(IsExchAuthorized(exchange), authorised) << exchange;
  EXPECT_EQ(GetLoginInfoIntByKey("", nullptr), 0);
  EXPECT_FALSE(IsExchAuthMatched(8));
  // Exchange 3 is authorised above and still not matched here: being in the list is not enough for
  // this test.
  EXPECT_FALSE(IsExchAuthMatched(3));
}

}  // namespace

namespace {

TEST_F(SymbolUtilTest, TheWarrantsUnderlyingMustBeKnownAndPriced) {
  // Builds a key whose price field is filled only when a price is given, so null stands for a
  // symbol not yet priced. The caller owns the key.
  auto keyOf = [](const std::string& id, const char* last) {
    auto key = std::make_unique<CStockKey>(CStockAttr(id, HQ_EXCH_TW, HQ_TYPE_STOCK, HQ_SUBTYPE_CALL_WARRANT));
    if (last != nullptr) key->SetField(48, 100, last);
    return key;
  };
  const auto warrant = keyOf("0401.TW", nullptr);
  // 9999.TW has a price, so only the missing symbol can fail it. 0401.TW is in neither table and
  // has no price, so it passes only because the comparison with the warrant's own code comes
  // before the other tests.
  struct Row {
    const char* underlying;
    const char* last;
    BOOL valid;
  } rows[] = {
      {"2330.TW", "600.00", TRUE},   // a known symbol with a price
      {"2330.TW", nullptr, FALSE},   // known but without a price
      {"9999.TW", "10.00", FALSE},   // the symbol table does not know it
      {"0401.TW", nullptr, TRUE},    // the same code: nothing to test
      {"--", nullptr, TRUE},
  };
  for (const Row& r : rows) {
    const auto underlying = keyOf(r.underlying, r.last);
    EXPECT_EQ(IsValidUnderlying(warrant.get(), underlying.get()), r.valid) << r.underlying;
  }
  // With either key missing there is nothing to compare, and the answer is TRUE.
  EXPECT_TRUE(IsValidUnderlying(nullptr, warrant.get()));
  EXPECT_TRUE(IsValidUnderlying(warrant.get(), nullptr));
}

}  // namespace
