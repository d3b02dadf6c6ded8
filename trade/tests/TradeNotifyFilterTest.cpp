// The titled views' trade-notification filter with the view really inside the frame's trade view on a main
// frame (offscreen): only the tab its container shows answers, no payload asks for a query again, an empty
// account box and another service's notification are ignored, and each kind of notification picks its hook by
// the view's account and the mask.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "config/ConfigXmlMgr.h"
#include "config/TradeLayoutMgr.h"
#include "controls/ControlCreate.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeRecords.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/TradeWorkspaceIds.h"
#include "frame/tests/PageTestSupport.h"
#include "platform/core/Object.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "trade/KvtView.h"
#include "trade/tests/KeepingTradeView.h"
#include "ext/trade/ActReportConfig.h"
#include "trade/tests/OneTradeService.h"
#include "trade/tests/TradeFrameServices.h"
#include "trade/views/ViewStrategyTitleBase.h"

// A titled view with its account box that records which notification hook the filter picked.
class CNotifiedTitleView : public CViewStrategyTitleBase {
  // The layout text names this class in a Class attribute, so the container has to be able to
  // create it by its name.
  DECLARE_DYNCREATE(CNotifiedTitleView, CViewStrategyTitleBase)

 public:
  std::vector<std::string> hooks;
  CComboBox& Accounts() { return m_accountCombo; }

  // Each override records its name first and then runs the base hook, so the view still does its
  // normal work during the test.
  BOOL OnNotifyRequery() override {
    hooks.push_back("requery");
    return CViewStrategyTitleBase::OnNotifyRequery();
  }
  BOOL OnNotifyOrder(const HVP_NOTIFY* notify) override {
    hooks.push_back("order");
    return CViewStrategyTitleBase::OnNotifyOrder(notify);
  }
  BOOL OnNotifyMatch(const HVP_NOTIFY* notify) override {
    hooks.push_back("match");
    return CViewStrategyTitleBase::OnNotifyMatch(notify);
  }
  // What one notification made the view do: the hook's name, or "" when it was ignored.
  std::string Handle(int type, const HVP_NOTIFY* notify, int mask) {
    // Clearing first keeps the hooks of an earlier notification out of the answer, so one view can
    // serve a whole table of rows.
    hooks.clear();
    // The filter returns 0 whether it picked a hook or ignored the notification, so only the
    // recorded names tell the two apart.
    EXPECT_EQ(HandleTradeNotify(type, notify, mask), 0);
    // The first name is the filter's own choice; a further hook called from inside a base hook
    // would not change the answer.
    return hooks.empty() ? std::string() : hooks.front();
  }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override {
    // A return of -1 from window creation makes it fail, so neither a failed base nor a missing
    // account box can leave a half-built view behind.
    if (OnCreateBase(createStruct) == -1) return -1;
    return CreateDlgControl(m_accountCombo, this, kAccountComboId, "", CRect(10, 40, 200, 200), 0) ? 0 : -1;
  }
};

namespace {

constexpr const char* kNotifyFrameKey = "Software\\Veska\\Terminal\\TEST\\2";
constexpr const char* kNotifyTsid = "VESKA";
// The two kinds serve as account kind, as market of a notification and as type bit of a layout
// group.
constexpr int kNotifyStockKind = 1;
constexpr int kNotifyFuturesKind = 2;

// Tab 0 holds the recording view. Tab 1 exists so that a test can switch away from it.
const char* const kNotifyLayout = R"(<YVConfig><GroupDocs InitDoc='500'>
  <GroupDoc ID='500' type='1' ViewCount='2' QueryView='500,0'>
    <View-0 Class='CNotifiedTitleView' Description='委託'/>
    <View-1 Class='CKeepingTradeView' Description='成交'/>
  </GroupDoc>
</GroupDocs></YVConfig>)";

HVP_NOTIFY NotifyOf(const char* tsid, const char* account, int kind) {
  // The zeroed record matters: strncpy copies at most size - 1 characters, so the last byte stays
  // 0 and ends the string, and the status fields start at 0.
  HVP_NOTIFY notify{};
  std::strncpy(notify.tsid, tsid, sizeof(notify.tsid) - 1);
  std::strncpy(notify.account, account, sizeof(notify.account) - 1);
  notify.market = kind;
  return notify;
}

HVP_NOTIFY NotifyStatus(const char* tsid, int code, int flag) {
  // Status notices carry neither account nor market here; the filter judges them by service, code
  // and flag.
  HVP_NOTIFY notify = NotifyOf(tsid, "", 0);
  notify.status.code = code;
  notify.status.flag = flag;
  return notify;
}

// One notification, the mask it comes with, and the hook it must pick ("" when the view ignores it).
struct FilterRow {
  // The name only labels a failed row. The payload is held by pointer, so the notification has to
  // outlive the table; null stands for a notification without payload.
  const char* name;
  int type;
  const HVP_NOTIFY* notify;
  int mask;
  const char* hook;
};

// An account notice with its two-digit code where the status word lies.
HVP_NOTIFY NotifyWithCode(const char* account, int kind, const char* code) {
  HVP_NOTIFY notify = NotifyOf(kNotifyTsid, account, kind);
  // Writes the digits as characters over the status word, without a terminator. The bytes after
  // them are still 0 from NotifyOf, which ends the code.
  std::memcpy(&notify.status, code, std::strlen(code));
  return notify;
}

// A fill notice of the sub-state kind: the sub-state word follows the status word and its flag.
HVP_NOTIFY NotifySubState(int subState) {
  HVP_NOTIFY notify = NotifyOf(kNotifyTsid, "", 0);
  // Two ints in, at byte 8 with 4-byte ints, lies the word behind code and flag. memcpy writes it
  // without treating the raw bytes as an int object.
  std::memcpy(notify.raw + 2 * sizeof(int), &subState, sizeof(subState));
  return notify;
}

class TradeNotifyFilterTest : public ::testing::Test {
 protected:
  // The order matters: view classes, service, accounts and login state are in place before the
  // frame exists, because the views are created and enabled for dealing while the frame opens its
  // trade workspace. The layout is filled before its address goes to the frame's services.
  void SetUp() override {
    REGISTER_RUNTIME_CLASS(CKvtView);
    REGISTER_RUNTIME_CLASS(CKeepingTradeView);
    REGISTER_RUNTIME_CLASS(CNotifiedTitleView);
    // The service lists status 12 of the stock market with bit 0x4.
    ASSERT_TRUE(service_.Start(kNotifyTsid, 1 | 2, "<Value Name=\"ActReport1\">12|0x4</Value>"));
    // One account of each kind: A001 for stocks, F001 for futures. Each GetTSObject call is paired
    // with a Release once the object has been used.
    for (const auto& [kind, id] : {std::pair{kNotifyStockKind, "A001"}, std::pair{kNotifyFuturesKind, "F001"}}) {
      ITSObject* object = CDealMgr::GetTSObject(kNotifyTsid);
      ASSERT_NE(object, nullptr);
      AccInfo account{};
      account.kind = kind;
      std::strcpy(account.tradeId, id);
      ASSERT_TRUE(object->AddAccount(&account));
      object->Release();
    }
    // Logged in: every view the container shows deals on the service.
    ITSObject* object = CDealMgr::GetTSObject(kNotifyTsid);
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->SetState(HVP_STATE_CONNECTED));
    object->Release();
    ASSERT_TRUE(layout_.InitAppDataFromText(1 | 2, kNotifyTsid, kNotifyLayout));
    SetMainFrameServices(TradeFrameServices(&layout_));
    SetModalResponderRequired(true);
    frame_ = ShowTestMainFrame(new CMainFrame(), 1, kNotifyFrameKey);
    ASSERT_NE(frame_, nullptr);
    // Entering the trade workspace brings up the container, and the short spin lets pending
    // messages run before the test looks for its views.
    frame_->SendMessage(WM_COMMAND, kCmdFirstWorkspace + kTradeWorkspaceKey, 0);
    SpinFor(20);
    container_ = dynamic_cast<CKvtView*>(frame_->GetTradeGroupWindow());
    ASSERT_NE(container_, nullptr);
    ASSERT_EQ(container_->GetSelectedTab(), 0);
    view_ = dynamic_cast<CNotifiedTitleView*>(container_->GetView(0));
    ASSERT_NE(view_, nullptr);
    // Dealing on: both accounts listed, the first one selected.
    ASSERT_EQ(view_->Accounts().GetCount(), 2);
    // Selects A001, the account that the rows below treat as the view's own.
    view_->Accounts().SetCurSel(0);
  }
  void TearDown() override {
    // GoogleTest calls TearDown even when an assertion stopped SetUp, so the frame may still be
    // null. It is destroyed before its services are withdrawn.
    if (frame_ != nullptr) frame_->DestroyWindow();
    SetModalResponderRequired(false);
    SetMainFrameServices({});
  }

  MainFrameTestWorld world_{"trade-notify-"};
  OneTradeService service_;
  // The frame's services hold a pointer to this document. As a fixture member it outlives the
  // frame, which TearDown destroys.
  CKvtAppProp layout_{TRUE};
  // The three pointers do not own anything: the fixture ends the frame with DestroyWindow and
  // never deletes the container or the view.
  CMainFrame* frame_ = nullptr;
  CKvtView* container_ = nullptr;
  CNotifiedTitleView* view_ = nullptr;
};

TEST_F(TradeNotifyFilterTest, EachNotificationPicksItsHookByServiceAccountAndMask) {
  const HVP_NOTIFY refresh = NotifyStatus(kNotifyTsid, 300, 0);
  // Code 100 asks for a query only with its flag set, while code 300 does so with flag 0. The two
  // state notices differ in nothing but the flag.
  const HVP_NOTIFY stateChanged = NotifyStatus(kNotifyTsid, 100, 1);
  const HVP_NOTIFY stateSame = NotifyStatus(kNotifyTsid, 100, 0);
  const HVP_NOTIFY otherService = NotifyStatus("OTHER", 300, 0);
  const HVP_NOTIFY selected = NotifyOf(kNotifyTsid, "A001", kNotifyStockKind);
  // Same id as the selected account but the futures kind: id and kind must both match before a
  // notice counts as the view's own.
  const HVP_NOTIFY selectedWrongKind = NotifyOf(kNotifyTsid, "A001", kNotifyFuturesKind);
  const HVP_NOTIFY notSelected = NotifyOf(kNotifyTsid, "F001", kNotifyFuturesKind);
  const HVP_NOTIFY noAccount = NotifyOf(kNotifyTsid, "", kNotifyStockKind);
  const HVP_NOTIFY selectedOfOtherService = NotifyOf("OTHER", "A001", kNotifyStockKind);
  // The mask decides only for some types. Orders and fills of the selected account need a mask
  // that is not 0, while the two market notices ask for a query even with mask 0. An account
  // notice without an account is a requery, but one for the selected account is ignored here
  // because its code is not listed.
  const FilterRow rows[] = {
      {"no payload", HVP_NOTIFY_ORDER, nullptr, 0, "requery"},
      {"a refresh", HVP_NOTIFY_STATUS, &refresh, 0, "requery"},
      {"a state with its detail flag", HVP_NOTIFY_STATUS, &stateChanged, 0, "requery"},
      {"a state without it", HVP_NOTIFY_STATUS, &stateSame, 0, ""},
      {"another service", HVP_NOTIFY_STATUS, &otherService, 0, ""},
      {"an order of another service", HVP_NOTIFY_ORDER, &selectedOfOtherService, 1, ""},
      {"an account notice without account", HVP_NOTIFY_ACCOUNT, &noAccount, 1, "requery"},
      {"an account notice the configuration lists nowhere", HVP_NOTIFY_ACCOUNT, &selected, 1, ""},
      {"the selected account's market", HVP_NOTIFY_ACCOUNT_MARKET, &selected, 0, "requery"},
      {"the selected account's second market", HVP_NOTIFY_ACCOUNT_MARKET2, &selected, 0, "requery"},
      {"another account's market", HVP_NOTIFY_ACCOUNT_MARKET, &notSelected, 0, ""},
      {"the selected id of another kind", HVP_NOTIFY_ACCOUNT_MARKET, &selectedWrongKind, 0, ""},
      {"an order of the selected account", HVP_NOTIFY_ORDER, &selected, 1, "order"},
      {"an order with no mask", HVP_NOTIFY_ORDER, &selected, 0, ""},
      {"an order of another account", HVP_NOTIFY_ORDER, &notSelected, 1, ""},
      {"a fill of the selected account", HVP_NOTIFY_MATCH, &selected, 1, "match"},
      {"a fill with no mask", HVP_NOTIFY_MATCH, &selected, 0, ""},
      {"a fill of another account", HVP_NOTIFY_MATCH, &notSelected, 1, ""},
      {"an unknown type", 7, &selected, 1, ""},
  };
  for (const FilterRow& r : rows) EXPECT_EQ(view_->Handle(r.type, r.notify, r.mask), r.hook) << r.name;
}

TEST_F(TradeNotifyFilterTest, AnAccountNoticeCountsWhenTheServicesConfigurationListsItsCodeForTheMask) {
  CActReportConfig* config = GetActReportConfig(kNotifyTsid);
  ASSERT_NE(config, nullptr);
  // Confirms that the entry 12|0x4 given to the service in SetUp was read for the stock kind.
  // Without this check, the rows expecting no hook could pass with an empty configuration.
  ASSERT_EQ(config->GetActReportInfoFlags(kNotifyStockKind, 12), 0x4);
  view_->SetActiveConfigFace(config);
  // The code travels as the digits 12 and is looked up as the number 12.
  const HVP_NOTIFY listed = NotifyWithCode("A001", kNotifyStockKind, "12");
  const HVP_NOTIFY unlisted = NotifyWithCode("A001", kNotifyStockKind, "13");
  const HVP_NOTIFY otherAccount = NotifyWithCode("F001", kNotifyFuturesKind, "12");
  const HVP_NOTIFY fill = NotifySubState(1);
  const HVP_NOTIFY otherFill = NotifySubState(3);
  const HVP_NOTIFY noFill = NotifySubState(2);
  // A listed code counts when its bits meet the mask: 0x4 & (0x4 | 0x1) is 0x4, but 0x4 & 0x2 is
  // 0. Type 6 goes by sub-state instead: 1 and 3 reach the match hook although the notice has no
  // account and the mask is 0.
  const FilterRow rows[] = {
      {"listed for the mask", HVP_NOTIFY_ACCOUNT, &listed, 0x4 | 0x1, "requery"},
      {"listed for other bits", HVP_NOTIFY_ACCOUNT, &listed, 0x2, ""},
      {"a code not listed", HVP_NOTIFY_ACCOUNT, &unlisted, 0x4, ""},
      {"listed but of another account", HVP_NOTIFY_ACCOUNT, &otherAccount, 0x4, ""},
      {"sub-state 1", 6, &fill, 0, "match"},
      {"sub-state 3", 6, &otherFill, 0, "match"},
      {"sub-state 2", 6, &noFill, 0, ""},
  };
  for (const FilterRow& r : rows) EXPECT_EQ(view_->Handle(r.type, r.notify, r.mask), r.hook) << r.name;
  // Takes the configuration away from the view again before the fixture is torn down.
  view_->SetActiveConfigFace(nullptr);
}

TEST_F(TradeNotifyFilterTest, OnlyTheTabItsContainerShowsAnswersAndAnEmptyAccountBoxIgnoresAll) {
  const HVP_NOTIFY refresh = NotifyStatus(kNotifyTsid, 300, 0);
  const HVP_NOTIFY order = NotifyOf(kNotifyTsid, "A001", kNotifyStockKind);
  // Proves that the view answers while its tab is shown, so the silence after the switch comes
  // from the switch alone.
  EXPECT_EQ(view_->Handle(HVP_NOTIFY_STATUS, &refresh, 0), "requery");

  // Another tab shown: the view hears nothing, not even a notification without payload.
  ASSERT_TRUE(container_->SelectTab(1));
  SpinFor(20);
  EXPECT_EQ(view_->Handle(HVP_NOTIFY_STATUS, nullptr, 0), "");
  EXPECT_EQ(view_->Handle(HVP_NOTIFY_STATUS, &refresh, 0), "");
  EXPECT_EQ(view_->Handle(HVP_NOTIFY_ORDER, &order, 1), "");

  // Shown again, also while the frame shows another workspace: the container still shows it.
  ASSERT_TRUE(container_->SelectTab(0));
  SpinFor(20);
  // Leaves the trade workspace but not the tab. The filter asks which tab the container has
  // selected, not whether the user can see it.
  frame_->SendMessage(WM_COMMAND, kCmdFirstWorkspace + 0, 0);
  EXPECT_EQ(view_->Handle(HVP_NOTIFY_ORDER, &order, 1), "order");
  frame_->SendMessage(WM_COMMAND, kCmdFirstWorkspace + kTradeWorkspaceKey, 0);

  // Dealing off empties the account box: only a notification without payload still asks for a query.
  view_->EnableDeal(kNotifyTsid, 0);
  ASSERT_EQ(view_->Accounts().GetCount(), 0);
  // The same refresh was answered at the start of this test. With no account to query for it is
  // dropped, whereas a notification without payload is accepted before the account box matters.
  EXPECT_EQ(view_->Handle(HVP_NOTIFY_STATUS, &refresh, 0), "");
  EXPECT_EQ(view_->Handle(HVP_NOTIFY_STATUS, nullptr, 0), "requery");
}

TEST_F(TradeNotifyFilterTest, AViewOutsideATradeViewContainerHearsNothing) {
  // A plain window as parent: the view has no trade container above it that could show it as the
  // current tab.
  CWnd host;
  ASSERT_TRUE(host.Create("Frame", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  CNotifiedTitleView alone;
  ASSERT_TRUE(alone.CreateView(&host, CRect(0, 0, 400, 300), 0xE900));
  // Dealing is on, so the silence below cannot be put down to dealing having been left off.
  alone.EnableDeal(kNotifyTsid, kNotifyStockKind);
  const HVP_NOTIFY refresh = NotifyStatus(kNotifyTsid, 300, 0);
  EXPECT_EQ(alone.Handle(HVP_NOTIFY_STATUS, nullptr, 0), "");
  EXPECT_EQ(alone.Handle(HVP_NOTIFY_STATUS, &refresh, 0), "");
  // The child window goes before its host, and both go before the objects on the stack end.
  alone.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace
