// What a trade view container answers its views about the world outside it: a typed symbol resolved through
// the stock manager's symbol table (the edit window shows the result), the signed-in block of a service the
// user has accounts with, and the services start-up installs (the frame manager, the trade servers' workers,
// the main user id).

#include "trade/KvtView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "config/UserSettings.h"
#include "data/AppHooks.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeUtility.h"
#include "controls/ControlCreate.h"
#include "data/TradeServiceMgr.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/tests/OneTradeService.h"

namespace {

// Tests what the container answers from outside itself, using a stock manager with two symbols and
// one trade service. Three things feed the answers: the symbol table built in SetUp, the accounts
// added to the service, and the functions a test installs with SetServices. Those functions, the
// web keys and the login name are shared by the whole process, so TearDown clears or restores them
// for the next test. Each test first shows the answer without its source and then with it.
constexpr const char* kFaceTsid = "VESKA";

class KvtContainerFaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2330.TW", "2330", "TSMC"), CStockAttr("2330.TW", 1, 1));
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2303.TW", "2303", "UMC"), CStockAttr("2303.TW", 1, 1));
    CreateStockMgr();
    ASSERT_NE(g_pStockMgr, nullptr);
    ASSERT_TRUE(g_pStockMgr->Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(g_pStockMgr->Init());
    CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
    table->AddSymbol("2330.TW", "TSMC");
    table->AddSymbol("2303.TW", "UMC");
    table->SetDefaultExchange("TW");
    g_pStockMgr->GetSymbolListMgr()->SetDefaultExchange(1);
    ASSERT_TRUE(service_.Start(kFaceTsid, 1 | 2));
    // Kept because a test signs in under a name of its own; an empty earlier name is not written
    // back in TearDown.
    previousLogin_ = GetUserSettings().LoginName();
  }
  void TearDown() override {
    // The installed functions can point at locals of the test body, which are gone by now, so they
    // are dropped before the rest is taken down.
    CKvtContainerFace::SetServices({});
    CTradeUtility::ClearKeys();
    if (!previousLogin_.empty()) GetUserSettings().LoginName(previousLogin_);
    DestroyStockMgr();
    ClearDataAppHooks();
    CQuoteStore::Clear();
  }
  static void AddAccount(const char* id) {
    ITSObject* object = CDealMgr::GetTSObject(kFaceTsid);
    ASSERT_NE(object, nullptr);
    AccInfo account{};
    account.kind = 1;
    std::strcpy(account.tradeId, id);
    // A word that is easy to find: a test searches the decrypted block for it to show that the
    // block does not carry it.
    std::strcpy(account.password, "secret-pw");
    ASSERT_TRUE(object->AddAccount(&account));
    object->Release();
  }

  OneTradeService service_;
  CKvtView container_;
  std::string previousLogin_;
};

TEST_F(KvtContainerFaceTest, ATypedSymbolIsResolvedAndTheEditShowsIt) {
  struct Row {
    const char* typed;
    BOOL found;
    const char* id;
    const char* description;
  } rows[] = {
      {"2330", TRUE, "2330.TW", "2330 TSMC"},
      {" 2303.TW ", TRUE, "2303.TW", "2303 UMC"},
      {"umc", TRUE, "2303.TW", "2303 UMC"},
      {"nothing", FALSE, "", ""},  // the search dialog opens and the user cancels it
  };
  int dialogs = 0;
  ResponderScope scope([&](const ModalRequest&) {
    ++dialogs;
    return IDCANCEL;
  });
  std::string unresolved;
  // Even a code the symbol table knows fails while no service is installed, and the output string
  // is left empty.
  EXPECT_FALSE(container_.SearchSymbol(nullptr, nullptr, "2330", &unresolved, nullptr)) << "no symbol pick installed";
  EXPECT_TRUE(unresolved.empty());
  // The program's symbol pick, as the frame manager keeps it.
  CTradeServiceMgr picker;
  KvtContainerServices services;
  services.tradeService = [&picker]() -> CTradeServiceInterface* { return &picker; };
  CKvtContainerFace::SetServices(std::move(services));
  for (const Row& r : rows) {
    std::string id = "", description = "";
    EXPECT_EQ(container_.SearchSymbol(nullptr, nullptr, r.typed, &id, &description), r.found) << r.typed;
    EXPECT_EQ(id, r.id) << r.typed;
    EXPECT_EQ(description, r.description) << r.typed;
  }
  // Three of the rows resolve without asking, so the one dialog belongs to the text that matches
  // nothing.
  EXPECT_EQ(dialogs, 1);

  // Without a text the edit window's own text is resolved, and the edit then shows the description.
  CWnd host;
  ASSERT_TRUE(host.Create("Frame", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 100), nullptr, 0));
  CEdit edit;
  ASSERT_TRUE(CreateDlgControl(edit, &host, 100, "2330", CRect(0, 0, 200, 24), 0));
  std::string id;
  ASSERT_TRUE(container_.SearchSymbol(&edit, &host, "", &id, nullptr));
  EXPECT_EQ(id, "2330.TW");
  EXPECT_EQ(edit.GetWindowText(), "2330 TSMC");
  host.DestroyWindow();
}

TEST_F(KvtContainerFaceTest, TheSignedInBlockIsMadeOnlyForAServiceWithAccountsAndCarriesNoPassword) {
  const std::string messageKey(32, 'm');
  const std::string dataKey(32, 'd');
  // The keys must be set before a block can be built, and the same pair decrypts it below.
  ASSERT_TRUE(CTradeUtility::SetKeys(messageKey, dataKey));
  GetUserSettings().LoginName("trader01");
  // A marker text: each refused call must leave the output as it was, so a caller does not see a
  // half-made block.
  std::string block = "unchanged";
  EXPECT_FALSE(container_.BuildEncryptedTimePwd(&block, kFaceTsid)) << "no accounts yet";
  EXPECT_EQ(block, "unchanged");
  AddAccount("A001");

  ASSERT_TRUE(container_.BuildEncryptedTimePwd(&block, kFaceTsid));
  std::string plain;
  ASSERT_TRUE(CTradeUtility::DecryptData(block, plain));
  ASSERT_EQ(plain.rfind("time=", 0), 0u) << plain;
  const size_t pwd = plain.find("&pwd=");
  ASSERT_NE(pwd, std::string::npos) << plain;
  // The text time= is 5 characters long and the stamp 14, so &pwd= starts at 19, and 19 - 5 gives
  // the length to cut. The 5 added to pwd further down is the length of &pwd= itself.
  const std::string time = plain.substr(5, pwd - 5);
  EXPECT_EQ(time.size(), 14u) << "YYYYMMDDHHMMSS";
  // The credential is the keyed digest of the login name and that moment, never the account's password.
  std::string expectedTime, credential;
  ASSERT_TRUE(CTradeUtility::EncryptMessage("trader01", expectedTime, credential, std::string()));
  // The clock may tick between the two calls. The digests can be compared only when both were made
  // for the same second; the length check after this holds either way.
  if (expectedTime == time) { EXPECT_EQ(plain.substr(pwd + 5), credential); }
  EXPECT_EQ(plain.substr(pwd + 5).size(), 64u);
  EXPECT_EQ(plain.find("secret-pw"), std::string::npos);

  const struct {
    const char* name;
    std::string* out;
    const char* tsid;
    bool keys;
  } refused[] = {
      {"no output", nullptr, kFaceTsid, true},
      {"an unknown service", &block, "OTHER", true},
      {"no active service to default to", &block, "", true},  // the container sits in no frame
      {"no web keys", &block, kFaceTsid, false},
  };
  for (const auto& c : refused) {
    // ClearKeys is not undone inside the loop, so the row without keys has to stay last; placed
    // earlier, it would leave the rows after it refused for want of keys and not for their own
    // reason.
    if (!c.keys) CTradeUtility::ClearKeys();
    block = "unchanged";
    EXPECT_FALSE(container_.BuildEncryptedTimePwd(c.out, c.tsid)) << c.name;
    EXPECT_EQ(block, "unchanged") << c.name;
  }
}

TEST_F(KvtContainerFaceTest, TheProgramsServicesAnswerThroughTheContainerAndNoneWithoutThem) {
  EXPECT_EQ(container_.GetFrameMgr(), nullptr);
  EXPECT_EQ(container_.GetMainUID(), "");
  EXPECT_EQ(container_.GetBucketOrderMgr(), nullptr);
  container_.SignalTradeServer(kFaceTsid, 3);  // not handed on, only logged

  std::vector<std::pair<std::string, int>> signalled;
  CFrameMgr* const frameMgr = reinterpret_cast<CFrameMgr*>(&signalled);  // only its identity is compared
  KvtContainerServices services;
  services.frameMgr = [frameMgr] { return frameMgr; };
  services.signalTradeServer = [&signalled](const std::string& tsid, int action) {
    signalled.emplace_back(tsid, action);
    // Gives FALSE for the other service, yet both calls must be recorded: the container hands on
    // any service id without choosing.
    return tsid == kFaceTsid ? TRUE : FALSE;
  };
  services.mainUID = [] { return std::string("A123456789"); };
  CBucketOrderMgr buckets;
  services.bucketOrderMgr = [&buckets] { return &buckets; };
  CKvtContainerFace::SetServices(std::move(services));
  EXPECT_EQ(container_.GetFrameMgr(), frameMgr);
  EXPECT_EQ(container_.GetMainUID(), "A123456789");
  container_.SignalTradeServer(kFaceTsid, 3);
  container_.SignalTradeServer("OTHER", 7);
  const std::vector<std::pair<std::string, int>> expected = {{kFaceTsid, 3}, {"OTHER", 7}};
  EXPECT_EQ(signalled, expected);
  EXPECT_EQ(container_.GetBucketOrderMgr(), &buckets);
  // Cleared while signalled and buckets still exist, as the installed functions point at them.
  CKvtContainerFace::SetServices({});
}

}  // namespace
