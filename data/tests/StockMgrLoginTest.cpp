// The stock manager's login handling: what each login-service notification does before, or after, the relay
// to the registered windows, and the system files a login moves into their store.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "config/SysParam.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "data/SystemFileStore.h"
#include "data/tests/StockMgrRelayFixture.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/login/KvsTrade.h"
#include "platform/core/FileSystem.h"
#include "platform/core/MemFile.h"
#include "platform/ui/testing/RecordingWnd.h"
#include "testsupport/TempFolder.h"
#include "util/SqlCloth.h"

namespace {

// Sends login-service messages to the manager's window and compares what the host callbacks hear
// with what the registered pane receives.
class StockMgrLoginTest : public StockMgrRelayFixture {
 protected:
  StockMgrLoginTest() : StockMgrRelayFixture(WM_KVS_NOTIFY) {}
  // The trade data is shared by the whole process, so it is emptied before the manager starts and
  // again after it is gone.
  void SetUp() override {
    KVSTradeReset();
    StockMgrRelayFixture::SetUp();
  }
  void TearDown() override {
    StockMgrRelayFixture::TearDown();
    KVSTradeReset();
  }
  // SendMessage returns after the manager has handled the message, so callers can check the
  // effects at once. The LPARAM is the address of the payload's bytes, or 0 for none, and the
  // vector must live until the call returns.
  LRESULT Send(int type, const std::vector<BYTE>* payload) {
    return mgr_.SendMessage(WM_KVS_NOTIFY, static_cast<WPARAM>(type),
                            payload != nullptr ? reinterpret_cast<LPARAM>(payload->data()) : 0);
  }
  static std::vector<BYTE> Payload() { return std::vector<BYTE>(KVS_NOTIFY_SIZE, 0); }
};

TEST_F(StockMgrLoginTest, ATradeLogoutReachesTheWindowsFirstALoginAfterTheTradeSide) {
  // On a logout the pane already has its message when the trade side hears of it, so the count is
  // 1. On a login the trade side comes first and the count is still 0.
  const struct {
    int loggedIn;
    size_t relayedBefore;  // what the windows had got when the trade side heard of it
  } cases[] = {{0, 1}, {1, 0}};
  for (const auto& c : cases) {
    pane_.received.clear();
    std::vector<size_t> heard;
    // The host is set again in each turn because its callback refers to variables of that turn.
    StockMgrHost host;
    host.onTradeLogin = [&](const std::string& tsid, BOOL loggedIn) {
      EXPECT_EQ(tsid, "VELTSIM");
      EXPECT_EQ(loggedIn, c.loggedIn);
      heard.push_back(pane_.received.size());
    };
    mgr_.SetHost(host);
    std::vector<BYTE> payload = Payload();
    // The id starts at byte 0 and the login flag is an int at byte 32. The zero-filled buffer ends
    // the id text.
    std::memcpy(payload.data(), "VELTSIM", 7);
    std::memcpy(payload.data() + 32, &c.loggedIn, sizeof(int));
    EXPECT_EQ(Send(KVS_NOTIFY_TRADE_LOGIN, &payload), TRUE);
    EXPECT_EQ(heard, std::vector<size_t>{c.relayedBefore}) << c.loggedIn;
    EXPECT_EQ(pane_.received, std::vector<WPARAM>{KVS_NOTIFY_TRADE_LOGIN});
  }
}

TEST_F(StockMgrLoginTest, EveryNotificationIsRelayedAndOnlyItsOwnWorkIsDone) {
  int logouts = 0, tradeLogins = 0;
  StockMgrHost host;
  host.onLogout = [&] { ++logouts; };
  host.onTradeLogin = [&](const std::string&, BOOL) { ++tradeLogins; };
  mgr_.SetHost(host);
  std::vector<BYTE> loggedOut = Payload(), other = Payload(), command = Payload();
  // In a login message the number in the first four bytes decides: 999 counts as a logout, while 5
  // is only relayed.
  const std::int32_t code999 = 999, code5 = 5, kind7 = 7;
  std::memcpy(loggedOut.data(), &code999, 4);
  std::memcpy(other.data(), &code5, 4);
  std::memcpy(command.data() + 72, &kind7, 4);
  // The expected counts are running totals. The third case raises logouts to 1, and every later
  // case repeats that 1 to show that nothing was added.
  const struct {
    int type;
    const std::vector<BYTE>* payload;
    int logouts;
    int tradeLogins;
  } cases[] = {
      {KVS_NOTIFY_LOGIN, nullptr, 0, 0},  // no payload: only relayed
      {KVS_NOTIFY_LOGIN, &other, 0, 0},
      {KVS_NOTIFY_LOGIN, &loggedOut, 1, 0},
      {KVS_NOTIFY_COMMAND, &command, 1, 0},
      {KVS_NOTIFY_TRADE_LOGIN, nullptr, 1, 0},
      {KVS_NOTIFY_HOLDINGS, &other, 1, 0},
      {KVS_NOTIFY_OFFLINE, nullptr, 1, 0},
  };
  for (const auto& c : cases) {
    pane_.received.clear();
    Send(c.type, c.payload);
    EXPECT_EQ(pane_.received, std::vector<WPARAM>{static_cast<WPARAM>(c.type)}) << c.type;
    EXPECT_EQ(logouts, c.logouts) << c.type;
    EXPECT_EQ(tradeLogins, c.tradeLogins) << c.type;
  }
}

TEST_F(StockMgrLoginTest, ASettingsChangeTurnsRealTimeSortingOnExactlyWhenTheUserFunctionsNameIt) {
  // The names are separated by semicolons. Expected values alternate between on and off, so from
  // the second case on a setting left over from the case before would be noticed.
  const struct {
    const char* functions;
    BOOL on;
  } cases[] = {{"A1;RTSORT;B2", TRUE}, {"A1;B2", FALSE}, {"RTSORT", TRUE}, {"", FALSE}};
  // The setting is global and would reach other tests, so it is put back at the end.
  const BOOL before = g_pSysParam->IsRTSortEnabled();
  std::vector<BOOL> rereads;
  std::string functions;
  StockMgrHost host;
  // The callback reads the text by reference, which lets the loop change it without setting the
  // host again.
  host.userUiFunctions = [&](BOOL reread) {
    rereads.push_back(reread);
    return functions;
  };
  mgr_.SetHost(host);
  std::vector<BYTE> payload = Payload();
  const std::int32_t settings = 12;
  std::memcpy(payload.data() + KVS_NOTIFY_COMMAND_OFFSET, &settings, sizeof settings);
  for (const auto& c : cases) {
    functions = c.functions;
    Send(KVS_NOTIFY_COMMAND, &payload);
    EXPECT_EQ(g_pSysParam->IsRTSortEnabled(), c.on) << c.functions;
  }
  // Four messages must give exactly four calls, each with FALSE.
  EXPECT_EQ(rereads, std::vector<BOOL>(std::size(cases), FALSE)) << "the cached value";
  g_pSysParam->SetRTSortEnabled(before);
}

TEST_F(StockMgrLoginTest, AHoldingsChangeGivesTheAccountItsHoldingsList) {
  // The notification names only the account and the kind, not the symbols, so the holdings must be
  // in the trade data before it is sent.
  ASSERT_TRUE(KVSSetAccountHolding("VELTSIM", "0012345", 1, "2330.TW,2603.TW"));
  KVS_HOLDING_NOTIFY notify{};
  std::strcpy(notify.tsid, "VELTSIM");
  std::strcpy(notify.tradeId, "0012345");
  notify.kind = 1;
  std::vector<BYTE> payload = Payload();
  std::memcpy(payload.data(), &notify, sizeof notify);
  Send(KVS_NOTIFY_HOLDINGS, &payload);
  CKVSymbolListMgr* lists = mgr_.GetSymbolListMgr();
  // The list's id is built from the same three values as the notification: service id, account and
  // kind.
  const int index = lists->FindSymbolList(kListTrade, CKVSymbolListMgr::HoldingListID("VELTSIM", "0012345", 1));
  ASSERT_GE(index, 0);
  std::vector<std::string> ids;
  lists->GetSymbolListIDs(kListTrade, index, ids);
  EXPECT_EQ(ids, (std::vector<std::string>{"2330.TW", "2603.TW"}));
  EXPECT_EQ(pane_.received, std::vector<WPARAM>{KVS_NOTIFY_HOLDINGS});
}

// The system files of a login, over real files and a real store.
class SystemFileStoreTest : public ::testing::Test {
 protected:
  // Only the install folder gets a file; the user folder starts empty, and each test adds what its
  // case needs.
  void SetUp() override { install_.Write(CSystemFileStore::kInstallFile, "install"); }
  std::string U(const char* name) const { return user_ / name; }
  std::string Content(const char* name) const {
    std::string text;
    return ReadFileContent(U(name), &text) ? text : std::string("none");
  }
  // The content the store keeps for the system file, or "none".
  std::string Stored() const {
    CSqlCloth store;
    CMemFile file;
    if (!store.Open(user_.Path(), CSystemFileStore::StoreName("TW")) ||
        !store.Load(CSystemFileStore::kSystemFile, file))
      return "none";
    std::string text(file.GetLength(), '\0');
    // Rewinds first, so the read covers the whole content wherever the load left the position.
    file.SeekToBegin();
    file.Read(text.data(), static_cast<UINT>(text.size()));
    return text;
  }
  TempFolder install_{"install"};
  TempFolder user_{"user"};
};

TEST_F(SystemFileStoreTest, AnOldSystemFileGoesIntoTheStoreAndBackToItsOldName) {
  // There is no store yet, so this file is its first content. The title file is missing too and is
  // copied from the install folder.
  user_.Write(CSystemFileStore::kOldSystemFile, "old system");
  ASSERT_TRUE(CSystemFileStore::MoveSystemFiles(user_.Path(), install_.Path(), "TW"));
  EXPECT_EQ(Stored(), "old system");
  EXPECT_EQ(Content(CSystemFileStore::kOldSystemFile), "old system");
  EXPECT_EQ(Content(CSystemFileStore::kSystemFile), "none");
  EXPECT_EQ(Content(CSystemFileStore::kTitleFile), "install");
}

TEST_F(SystemFileStoreTest, WithAStoreTheSystemFileIsOnlyMovedToItsOldName) {
  {
    // An existing store with an empty table is enough to keep the file out of it, which is why
    // Stored gives "none" below. The block ends before the move, so this store object is gone by
    // then.
    CSqlCloth store;
    ASSERT_TRUE(store.Open(user_.Path(), CSystemFileStore::StoreName("TW")));
    ASSERT_TRUE(store.EnsureTable());
  }
  user_.Write(CSystemFileStore::kSystemFile, "current");
  // A title file that already exists must survive; the installed one only fills a gap.
  user_.Write(CSystemFileStore::kTitleFile, "title");
  ASSERT_TRUE(CSystemFileStore::MoveSystemFiles(user_.Path(), install_.Path(), "TW"));
  EXPECT_EQ(Stored(), "none");
  EXPECT_EQ(Content(CSystemFileStore::kOldSystemFile), "current");
  EXPECT_EQ(Content(CSystemFileStore::kSystemFile), "none");
  EXPECT_EQ(Content(CSystemFileStore::kTitleFile), "title");
}

TEST_F(SystemFileStoreTest, WithoutAnyFileTheInstalledOneFillsTheStore) {
  // With nothing in the user folder, the installed file takes the role of the old system file and
  // ends up both in the store and under the old name.
  ASSERT_TRUE(CSystemFileStore::MoveSystemFiles(user_.Path(), install_.Path(), "TW"));
  EXPECT_EQ(Stored(), "install");
  EXPECT_EQ(Content(CSystemFileStore::kOldSystemFile), "install");
  // No temporary name is left behind.
  EXPECT_EQ(Content((std::string(CSystemFileStore::kOldSystemFile) + ".moving").c_str()), "none");
}

// This system builds the library the install folder's file comes from into the program: without that file
// nothing is copied, and that is no failed step.
TEST_F(SystemFileStoreTest, WithoutTheInstalledFileNothingIsCopiedAndNoStepFails) {
  // Stands in place of install_, which SetUp has already given a file.
  TempFolder bare{"bare-install"};
  ASSERT_TRUE(CSystemFileStore::MoveSystemFiles(user_.Path(), bare.Path(), "TW"));
  EXPECT_EQ(Content(CSystemFileStore::kTitleFile), "none");
  EXPECT_EQ(Content(CSystemFileStore::kSystemFile), "none");
  EXPECT_EQ(Content(CSystemFileStore::kOldSystemFile), "none");
  EXPECT_EQ(Stored(), "none");
}

}  // namespace
