// The symbol lists kept at the broker in the running program, after the demo's trade login against the broker it
// starts inside itself: the Tools menu's download brings the list the broker holds for the demo account into the
// user lists; the upload sends every local list in one document, which the broker keeps whole; a list changed
// locally comes back as uploaded with the next download; uploads queued one after another reach the broker in
// their order; the order-insurance upload posts the trade safety settings; and the account the requests go for
// is the first account of the active trade service's main identity, none without one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "alerts/CloudSyncEventImp.h"
#include "alerts/CloudeSvc.h"
#include "app/FrameMgr.h"
#include "app/KvcLogin.h"
#include "app/KvcMgr.h"
#include "controls/PopupEdit.h"
#include "controls/tests/WindowPicture.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/GenAPIResult.h"
#include "frame/CloudCommands.h"
#include "frame/MainFrame.h"
#include "platform/ui/Wait.h"
#include "services/MgrKvs.h"
#include "services/TradeSvcAccountVector.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/MenuBarCommand.h"
#include "ext/ui/PopupControl.h"

namespace {

// The demo trade user's first account (install/DemoLogin.ini), whose lists the demo broker keeps.
constexpr const char* kDemoAccount = "9801234";
constexpr UINT kIdsUploadDone = 51638;
constexpr UINT kIdsDownloadDone = 51640;

class CloudListsEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = StartTradeDemo(program_);
    ASSERT_NE(frame_, nullptr);
    broker_ = CDemoBroker::Get();
    lists_ = g_pStockMgr->GetSymbolListMgr();
    svc_ = dynamic_cast<CCloudeSvc*>(g_pStockMgr->GetCloudSvc());
    ASSERT_NE(svc_, nullptr) << "start-up made the cloud list service";
    ASSERT_NE(lists_, nullptr);
  }

  // Chooses the Tools menu's item and waits until the notice pop-up shows the string.
  void Choose(const char* item, UINT shown) {
    const UINT command = MenuBarCommand(frame_->GetMenuBarMenu(), item);
    ASSERT_NE(command, 0u) << item;
    CFrameMgr* frameMgr = program_.FrameMgr();
    frameMgr->CloseNoticePopup();
    frame_->SendMessage(WM_COMMAND, command, 0);
    ASSERT_TRUE(PumpMessagesUntil([&] { return NoticeText() == LoadString(shown) && svc_->PendingCount() == 0; },
                                  kDemoWaitMs))
        << item << ": " << NoticeText();
  }
  std::string NoticeText() const {
    CFrameMgr* frameMgr = program_.FrameMgr();
    const CPopupControl* popup = frameMgr->GetNoticePopup();
    const CPopupEdit* box = popup != nullptr && !frameMgr->IsNoticePopupClosed() ? frameMgr->GetPopupEdit(popup) : nullptr;
    return box != nullptr ? box->GetText() : std::string();
  }
  struct Local {
    std::string name;
    std::vector<std::string> rows;
    bool operator==(const Local&) const = default;
  };
  std::vector<Local> LocalLists() const {
    std::vector<Local> out;
    for (int i = 0; i < lists_->GetKVSymbolListCount(kListUser); ++i) {
      SymbolListInfo info;
      Local list;
      EXPECT_TRUE(lists_->GetKVSymbolListInfo(kListUser, i, info));
      EXPECT_TRUE(lists_->GetSymbolListIDs(kListUser, i, list.rows));
      list.name = info.GetName();
      out.push_back(list);
    }
    return out;
  }

  DemoProgram program_{"cloudlists"};
  CMainFrame* frame_ = nullptr;
  CSimBroker* broker_ = nullptr;
  CKVSymbolListMgr* lists_ = nullptr;
  CCloudeSvc* svc_ = nullptr;
};

TEST_F(CloudListsEndToEndTest, DownloadMergesTheBrokersListsAndUploadSendsEveryLocalList) {
  const std::vector<Local> before = LocalLists();
  ASSERT_EQ(before.size(), 2u) << "the demo user's two lists";
  ASSERT_EQ(broker_->CloudLists().Lists(kDemoAccount).size(), 1u) << "the broker keeps one list for the demo account";

  // The download: the broker's one list replaces the first local list; the second stays.
  Choose("下載券商保存的自選股", kIdsDownloadDone);
  std::vector<Local> merged = LocalLists();
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0], (Local{"券商精選", {"2330.TW", "2317.TW", "2454.TW"}}));
  EXPECT_EQ(merged[1], before[1]);
  {
    // What the user sees of it: the notice at the screen's corner.
    WindowPicture picture(const_cast<CPopupControl*>(program_.FrameMgr()->GetNoticePopup()));
    EXPECT_TRUE(picture.ok);
    EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "cloud-lists-download.png").string()));
  }

  // The upload: the broker keeps both lists, every row in the cloud's form, the document longer than any value
  // of a mixed query.
  const std::size_t uploads = broker_->CloudLists().Uploads().size();
  Choose("上傳自選股至券商", kIdsUploadDone);
  ASSERT_EQ(broker_->CloudLists().Uploads().size(), uploads + 1);
  EXPECT_GT(broker_->CloudLists().Uploads().back().size(), 64u);
  const std::vector<CSimCloudLists::List> kept = broker_->CloudLists().Lists(kDemoAccount);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].gid, "002");
  EXPECT_EQ(kept[1].gname, before[1].name);
  ASSERT_EQ(kept[1].rows.size(), before[1].rows.size());
  EXPECT_EQ(kept[1].rows.front(), (CSimCloudLists::Row{"FITXN*1", "F", "no"}));
  EXPECT_EQ(kept[1].rows.back(), (CSimCloudLists::Row{"2882", "S", "no"}));

  // A list changed here comes back as it was uploaded.
  ASSERT_TRUE(lists_->UpdateSymbolList(1, "changed", "1101.TW"));
  Choose("下載券商保存的自選股", kIdsDownloadDone);
  EXPECT_EQ(LocalLists(), merged);
}

// The near-month futures goes to the broker as its product, year and month and comes back as itself; a
// calendar month's futures and an option (the market's options carry no option sub-type) go as their trade codes
// and come back as themselves; a later month the broker holds in the product's form comes back as that month's
// own contract.
TEST_F(CloudListsEndToEndTest, AListsFuturesAndOptionGoAsTheirMonthsAndComeBackAsThoseContracts) {
  std::string year, month;
  {
    HQExtAttr* records = nullptr;
    int count = 0;
    ASSERT_TRUE(HQGetExtendAttr("TXF00.TF", kExtAttrFuturesMonth, &records, &count));
    ASSERT_EQ(count, 1);
    year = CStockKey::ParseExtAttr(records[0].text, "V1");
    month = CStockKey::ParseExtAttr(records[0].text, "V2");
    delete[] records;
  }
  ASSERT_EQ(year.size(), 4u);
  ASSERT_EQ(month.size(), 2u);
  // A month two on from the near one, whatever the year.
  const int laterMonth = (std::atoi(month.c_str()) + 1) % 12 + 1;
  const std::string later = (laterMonth < 10 ? "0" : "") + std::to_string(laterMonth);
  ASSERT_TRUE(lists_->UpdateSymbolList(1, "期權", ":Futures,TXF00.TF,FITXN" + later + ".TF,TXO23000C.TF"));

  Choose("上傳自選股至券商", kIdsUploadDone);
  const std::vector<CSimCloudLists::List> kept = broker_->CloudLists().Lists(kDemoAccount);
  ASSERT_EQ(kept.size(), 2u);
  ASSERT_EQ(kept[1].rows.size(), 4u);
  EXPECT_EQ(kept[1].rows[0], (CSimCloudLists::Row{"Futures:", "", "yes"}));
  EXPECT_EQ(kept[1].rows[1], (CSimCloudLists::Row{"TXF." + year + month, "F", "no"}));
  EXPECT_EQ(kept[1].rows[2], (CSimCloudLists::Row{"FITXN" + later, "F", "no"}));
  EXPECT_EQ(kept[1].rows[3], (CSimCloudLists::Row{"TXO23000C", "F", "no"}));

  Choose("下載券商保存的自選股", kIdsDownloadDone);
  const std::vector<Local> back = LocalLists();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].rows, (std::vector<std::string>{":Futures", "TXF00.TF", "FITXN" + later + ".TF", "TXO23000C.TF"}));

  // The next month's futures written in the product's form by another terminal.
  HQExtAttr* records = nullptr;
  int count = 0;
  ASSERT_TRUE(HQGetExtendAttr("TXF01.TF", kExtAttrFuturesMonth, &records, &count));
  ASSERT_EQ(count, 1);
  const std::string next = CStockKey::ParseExtAttr(records[0].text, "V1") + CStockKey::ParseExtAttr(records[0].text, "V2");
  delete[] records;
  EXPECT_EQ(CCloudeSvc::CloudFutureToSymbol("TXF." + next), "TXF01.TF") << next;
}

TEST_F(CloudListsEndToEndTest, QueuedUploadsReachTheBrokerInTheirOrder) {
  CloudAccount account;
  ASSERT_TRUE(GetCloudSvcHost().accountOf(DealMgr()->GetActServiceTSID(), account));
  EXPECT_EQ(account.accountId, kDemoAccount);
  // The worker sends through the trade library's centre, which the "C" answer hands it as it queues a task.
  svc_->Transfer().SetTradeCenter(DealMgr()->GetTradeCenter());
  const std::size_t uploads = broker_->CloudLists().Uploads().size();
  for (const char* name : {"one", "two", "three", "four"}) {
    auto task = std::make_unique<CSymbolTask>();
    task->owner = svc_->GetSafeHwnd();
    task->apiText = "eSymbolList#U";
    task->accountKind = account.kind;
    task->uid = account.uid;
    task->accountId = account.accountId;
    auto list = std::make_unique<CSymbolListStruct>();
    list->listName = name;
    list->symbols = {"2330.TW"};
    task->lists.push_back(std::move(list));
    ASSERT_TRUE(svc_->Transfer().AddTask(std::move(task)));
  }
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker_->CloudLists().Uploads().size() == uploads + 4; }, kDemoWaitMs));
  const std::vector<std::string> documents = broker_->CloudLists().Uploads();
  std::vector<std::string> names;
  for (std::size_t i = uploads; i < uploads + 4; ++i) {
    const std::string& document = documents[i];
    const std::size_t at = document.find("gname='") + 7;
    names.push_back(document.substr(at, document.find('\'', at) - at));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"one", "two", "three", "four"}));

  // The answer that lets an upload go ahead queues every local list, even when it reports a failure.
  ASSERT_TRUE(svc_->ParseResult(new CGenAPIResult{7, 0, "eSymbolList#C", "refused"}));
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker_->CloudLists().Uploads().size() == uploads + 5; }, kDemoWaitMs));
  const std::vector<CSimCloudLists::List> kept = broker_->CloudLists().Lists(kDemoAccount);
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(lists_->GetKVSymbolListCount(kListUser)));
  EXPECT_EQ(kept.front().gname, LocalLists().front().name);
}

TEST_F(CloudListsEndToEndTest, TheOrderInsuranceUploadPostsTheSafetySettings) {
  CTradePriceSetting setting = *DealMgr()->GetTradeSetting();
  setting.safe.stockChecks = CTradeSafeSetting::kStockLotLimit | CTradeSafeSetting::kStockNoProducts;
  setting.safe.stockLimit1 = 50;
  setting.safe.SetArNoProd({"2603.TW"});
  setting.safe.stockOptions = CTradeSafeSetting::kStockOptionCashDayTrade;
  setting.safe.futuresChecks = CTradeSafeSetting::kFuturesLotLimit;
  setting.safe.futuresLimit = 20;
  DealMgr()->SetTradeSetting(setting);
  const UINT command = MenuBarCommand(frame_->GetMenuBarMenu(), "上傳下單保險設定");
  ASSERT_NE(command, 0u);
  frame_->SendMessage(WM_COMMAND, command, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !broker_->CloudLists().OrderInsurance(kDemoAccount).empty(); },
                                kDemoWaitMs));
  EXPECT_EQ(broker_->CloudLists().OrderInsurance(kDemoAccount),
            (std::vector<std::string>{"", "2603.TW@2603 長榮", "50", "N", "Y", "0", "0", "", "20", "", "S", "0", "U"}));
  ASSERT_TRUE(PumpMessagesUntil([&] { return svc_->PendingCount() == 0; }, kDemoWaitMs));
}

// The requests of the general API's two pages the broker handled.
int CloudRequests(const CSimBroker& broker) {
  int count = 0;
  for (const CSimBroker::Recorded& request : broker.Requests()) {
    const std::string& page = request.page;
    for (const std::string name : {CSimCloudLists::kListPage, CSimCloudLists::kInsurancePage})
      if (page.size() >= name.size() && page.compare(page.size() - name.size(), name.size(), name) == 0) ++count;
  }
  return count;
}

TEST_F(CloudListsEndToEndTest, WithoutTheMainIdentitysFirstAccountNoRequestIsSent) {
  CTradeSvcAccount* record = g_pTradeSvcAccounts->Find(DealMgr()->GetActServiceTSID());
  ASSERT_NE(record, nullptr);
  const std::string mainUid = record->GetMainUID();
  CloudAccount account;
  // With the account a command reaches the broker ...
  const int before = CloudRequests(*broker_);
  ASSERT_TRUE(svc_->DoCommand(1));
  ASSERT_TRUE(PumpMessagesUntil([&] { return svc_->PendingCount() == 0; }, kDemoWaitMs));
  const int requests = CloudRequests(*broker_);
  ASSERT_EQ(requests, before + 1);
  // ... without it none does: no record for another service id; an unknown main identity.
  EXPECT_FALSE(GetCloudSvcHost().accountOf("NOSUCH", account));
  record->UpdateMainUID("NOBODY");
  EXPECT_FALSE(GetCloudSvcHost().accountOf(DealMgr()->GetActServiceTSID(), account));
  for (int kind : {0, 1, 4}) EXPECT_FALSE(svc_->DoCommand(kind)) << kind;
  record->UpdateMainUID(mainUid);
  EXPECT_TRUE(svc_->DoCommand(5)) << "kind 5 asks for nothing";
  EXPECT_EQ(svc_->PendingCount(), 0);
  EXPECT_EQ(CloudRequests(*broker_), requests);
}

// A window that shows a user list: it keeps the list notices the stock manager relays (the kind at byte 72).
class ListNoticeWnd : public CWnd {
 public:
  std::vector<std::pair<WPARAM, int>> notices;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KVS_NOTIFY && lParam != 0) {
      int kind = 0;
      std::memcpy(&kind, reinterpret_cast<const BYTE*>(lParam) + kKvsPayloadKindOffset, sizeof(kind));
      notices.emplace_back(wParam, kind);
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(CloudListsEndToEndTest, WithTheCloudLibraryAttachedTheMenuReachesItAndALogoutTellsIt) {
  CCloudSyncEventImp* sync = program_.FrameMgr()->GetCloudSync();
  ASSERT_NE(sync, nullptr);
  EXPECT_FALSE(sync->IsAttached()) << "nothing in the program attaches the cloud library";
  ListNoticeWnd lists;
  ASSERT_TRUE(lists.CreateHidden("CloudListNotices"));
  ASSERT_TRUE(g_pStockMgr->AddNotifyWnd(lists.GetSafeHwnd()));
  ASSERT_TRUE(sync->Attach(g_pStockMgr));
  // The history, then the user lists read again and the windows told; the settings dialog.
  frame_->SendMessage(WM_COMMAND, kCmdCloudSyncHistory, 0);
  EXPECT_EQ(sync->GetCloud()->GetCalls().back(), "DoSyncHistDlg");
  EXPECT_EQ(lists.notices, (std::vector<std::pair<WPARAM, int>>{{kListChangeWParam, kListKindUpdate39}}));
  frame_->SendMessage(WM_COMMAND, kCmdCloudSyncSettings, 0);
  EXPECT_EQ(sync->GetCloud()->GetCalls().back(), "DoSyncDlg");
  // The login service's logout reaches the object.
  sync->GetCloud()->SetCloudFlag(7);
  ASSERT_TRUE(KvcMgr().GetMgrKvs()->Connect(FALSE, 1));
  EXPECT_EQ(sync->GetCloud()->GetCloudFlag(), 0);
  g_pStockMgr->RemoveNotifyWnd(lists.GetSafeHwnd());
  sync->Detach();
}

// The quote edition logs in through the login dialog: with the cloud library attached, a logout and the next
// login through the dialog each tell it.
TEST(CloudSyncLoginEndToEndTest, ALoginThroughTheDialogTellsTheAttachedCloudLibrary) {
  DemoProgram program{"cloud-login", DemoEdition::Quote};
  ASSERT_TRUE(program.Start(AnswerDemoStart));
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  CCloudSyncEventImp* sync = program.FrameMgr()->GetCloudSync();
  ASSERT_NE(sync, nullptr);
  ASSERT_TRUE(sync->Attach(g_pStockMgr));
  // The user's connection switch: off, then on through the login dialog.
  sync->GetCloud()->SetCloudFlag(7);
  ASSERT_TRUE(Disconnect(1));
  EXPECT_FALSE(KVSIsLogin());
  EXPECT_EQ(sync->GetCloud()->GetCloudFlag(), 0);
  SwitchConnection(0);
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs)) << "the dialog logs the demo user in";
  EXPECT_EQ(sync->GetCloud()->GetCloudFlag(), 1);
  sync->Detach();
}

}  // namespace
