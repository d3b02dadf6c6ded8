// The trade report pane over the trade library's real service object: the account list by market group (the
// group buttons a list shows, the group a kind-0 or futures-only list selects, the default and last-traded
// account of a group), accounts named by notifications while another is shown (marked once, blinking, shown
// by the switch icon or on their own with bit 0x8 of item 19), how each notification type is classified for the
// selected account, which reports a notification refreshes, the other views' re-query broadcast, the active
// service's login notices that empty and reload the account list, the boxes of the query button that
// cannot query, and the order actions' checks and change dialogs before anything is sent.
// The pane has no main frame here, so it shows the combined layout, as a view without mode data does.

#include "trade/reportpane/TradeReportPane.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/OrderModifyDlg.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "frame/tests/LoginNotices.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/testing/ResponderScope.h"
#include "platform/ui/testing/Spin.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/ReportConstants.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/TempFolder.h"
#include "trade/tests/OneTradeService.h"

namespace {

constexpr const char* kTsid = "RPT";

struct Account {
  int kind;
  const char* id;
  const char* name;
};

AccInfo MakeAccount(const Account& a) {
  AccInfo info{};
  info.kind = a.kind;
  std::strncpy(info.tradeId, a.id, sizeof info.tradeId - 1);
  std::strncpy(info.name, a.name, sizeof info.name - 1);
  return info;
}

HVP_NOTIFY Notice(const char* tsid, const char* account, int kind) {
  HVP_NOTIFY notice{};
  std::strncpy(notice.tsid, tsid, sizeof notice.tsid - 1);
  std::strncpy(notice.account, account, sizeof notice.account - 1);
  notice.market = kind;
  return notice;
}

// The frame the pane docks in: a plain window here.
class HostDlg : public CDialog {
 public:
  HostDlg() : CDialog(5) {}

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Caption("host").Size(700, 300); }
};

class TradeReportPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
    ASSERT_TRUE(service_.Start(kTsid, 1));
    // No broker answers here: a refresh a notice starts gives up at once.
    HVTestSetGetWait(20);
    // Nor any full query: the pane's own queries would end in the error box of a failed answer.
    savedDelay_ = CDealMgr::bDelayQuery;
    CDealMgr::bDelayQuery = 1;
    CreateStockMgr();
    ASSERT_TRUE(StartStockMgr2()->Create(nullptr, 0));
    ASSERT_TRUE(host_.Create(5, nullptr));
    host_.ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    if (pane_ && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_.reset();
    host_.DestroyWindow();
    StopStockMgr2();
    DestroyStockMgr();
    CDealMgr::strViewAccLastTradeID.clear();
    CDealMgr::strViewAccLastTradeIDFutOpt.clear();
    GetUserSettings().SetLoginInfoInt(19, 0);
    HVTestSetGetWait(0);
    CDealMgr::bDelayQuery = savedDelay_;
    SetResBitmapFolder(std::string());
    kvRCFileFini();
  }
  // The service lists the accounts; the pane is made and loads them.
  CTradeReportPaneImpl& Open(const std::vector<Account>& accounts, bool viewSync = false) {
    ITSObject* object = CDealMgr::GetTSObject(kTsid);
    EXPECT_NE(object, nullptr);
    if (object != nullptr) {
      object->ClearAccount();
      for (const Account& a : accounts) {
        const AccInfo info = MakeAccount(a);
        object->AddAccount(&info);
      }
      object->Release();
    }
    CTradePriceSetting setting = *DealMgr()->GetTradeSetting();
    setting.viewSyncAccID = viewSync ? 1 : 0;
    DealMgr()->SetTradeSetting(setting);
    if (pane_ && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_ = std::make_unique<CTradeReportPane>();
    EXPECT_TRUE(pane_->CreatePane(&host_));
    pane_->ShowWindow(SW_SHOW);
    pane_->Reload(kTsid, TRUE);
    return *pane_->GetImpl();
  }
  bool Shown(int id) const { return pane_->GetDlgItem(id)->IsWindowVisible() != FALSE; }
  std::string SelectedId(const CTradeReportPaneImpl& impl) const {
    AccInfo selected{};
    return impl.GetSelectedAccount(&selected) ? std::string(selected.tradeId) : std::string("(none)");
  }

  int savedDelay_ = 0;
  OneTradeService service_;
  HostDlg host_;
  std::unique_ptr<CTradeReportPane> pane_;
};

TEST_F(TradeReportPaneTest, TheGroupButtonsShowTheGroupsTheAccountsBelongTo) {
  struct Case {
    const char* what;
    std::vector<Account> accounts;
    std::vector<bool> shown;  // stock, futures and options, overseas buttons
    int group;                // the group the first account shows
    std::string selected;
  };
  const Case cases[] = {
      {"futures only", {{2, "F1", "futures one"}, {2, "F2", "futures two"}}, {false, false, false}, 1, "F1"},
      {"stock and futures", {{1, "S1", "stock"}, {2, "F1", "futures"}}, {true, true, false}, 0, "S1"},
      // A kind-0 account belongs to every group, and when selected shows the stock group.
      {"every group", {{0, "A1", "all"}, {2, "F1", "futures"}}, {true, true, true}, 0, "A1"},
      {"stock only", {{1, "S1", "stock"}}, {false, false, false}, 0, "S1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTradeReportPaneImpl& impl = Open(c.accounts);
    ASSERT_EQ(impl.GetAccounts().size(), c.accounts.size());
    EXPECT_EQ(Shown(IDC_TRADE_REPORT_GROUP_STOCK), c.shown[0]);
    EXPECT_EQ(Shown(IDC_TRADE_REPORT_GROUP_FUTOPT), c.shown[1]);
    EXPECT_EQ(Shown(IDC_TRADE_REPORT_GROUP_OVERSEAS), c.shown[2]);
    EXPECT_EQ(impl.GetSelectedGroup(), c.group);
    EXPECT_EQ(impl.GetReportGroup(), c.group);
    EXPECT_EQ(SelectedId(impl), c.selected);
    // The group's report pair is made over the two controls, with its columns.
    ASSERT_NE(impl.GetOrderReport(), nullptr);
    ASSERT_NE(impl.GetMatchReport(), nullptr);
    EXPECT_EQ(static_cast<size_t>(impl.GetOrderReportCtrl().GetColumnCount()), impl.GetOrderColumnTable(c.group).size());
    // The switch icon shows only with more than one account.
    EXPECT_EQ(Shown(IDC_TRADE_REPORT_SWITCH_ICON), c.accounts.size() > 1);
    EXPECT_EQ(impl.GetGroupButton(c.group).GetCheck(), 1);
    if (c.shown[1] && !c.shown[2]) {
      // A picture of the pane for a person to look at: the query bar over the stock order report.
      const std::filesystem::path path = PictureFolder() / "trade-report-pane.png";
      EXPECT_TRUE(RenderToPng(pane_.get(), path.string())) << path;
    }
    pane_->DestroyWindow();
  }
}

TEST_F(TradeReportPaneTest, TheQueryBarsPicturesComeFromTheResourceFolder) {
  TempFolder empty;
  struct Case {
    std::string folder;
    int groupImages;
    int iconImages;
  };
  // Without its pictures the pane still works: the buttons show their captions.
  const Case cases[] = {{std::string(VK_SOURCE_DIR) + "/res/bitmaps", 3, 8}, {empty.Path(), 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    SetResBitmapFolder(c.folder);
    CTradeReportPaneImpl& impl = Open({{1, "S1", "stock"}, {2, "F1", "futures"}});
    EXPECT_EQ(impl.GetGroupImages().GetImageCount(), c.groupImages);
    EXPECT_EQ(impl.GetIconImages().GetImageCount(), c.iconImages);
    if (c.groupImages > 0) {
      EXPECT_EQ(impl.GetGroupImages().GetImageSize(), CSize(48, 16));
      EXPECT_EQ(impl.GetIconImages().GetImageSize(), CSize(16, 16));
    }
    for (int group = 0; group < 3; ++group) {
      // The dialog's control of the id is the picture button, at least as large as its picture.
      EXPECT_EQ(pane_->GetDlgItem(IDC_TRADE_REPORT_GROUP_STOCK + group), &impl.GetGroupButton(group));
      CRect rect;
      impl.GetGroupButton(group).GetClientRect(&rect);
      EXPECT_GE(rect.Width(), 48);
      EXPECT_GE(rect.Height(), 16);
    }
    EXPECT_EQ(pane_->GetDlgItem(IDC_TRADE_REPORT_SWITCH_ICON), &impl.GetSwitchIcon());
    EXPECT_EQ(pane_->GetDlgItem(IDC_TRADE_REPORT_CLOSE), &pane_->GetCloseButton());
    EXPECT_EQ(pane_->GetCloseButton().GetVariant(), CVariantButton::kClose);
    CRect close;
    pane_->GetCloseButton().GetClientRect(&close);
    EXPECT_EQ(close.Size(), CSize(14, 14));
    // A click on a group button shows its group.
    EXPECT_TRUE(impl.GetGroupButton(kReportGroupFutOpt).ClickAsUser());
    EXPECT_EQ(impl.GetReportGroup(), kReportGroupFutOpt);
    EXPECT_EQ(impl.GetGroupButton(kReportGroupFutOpt).GetCheck(), 1);
    EXPECT_EQ(impl.GetGroupButton(kReportGroupStock).GetCheck(), 0);
    pane_->DestroyWindow();
  }
}

TEST_F(TradeReportPaneTest, AGroupShowsItsLastTradedAccountWithViewSyncElseItsFirst) {
  const std::vector<Account> accounts = {
      {1, "S1", "first stock"}, {1, "S2", "second stock"}, {4, "S2", "S2 again"}, {2, "F1", "futures one"},
      {2, "F2", "futures two"}};
  struct Case {
    bool viewSync;
    const char* lastFutures;
    std::string shown;
  };
  // Two futures accounts carry no last-traded id but one: with view sync that one; without, the first.
  const Case cases[] = {{true, "F2", "F2"}, {false, "F2", "F1"}, {true, "none", "F1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.viewSync << " " << c.lastFutures);
    CDealMgr::strViewAccLastTradeIDFutOpt = c.lastFutures;
    CTradeReportPaneImpl& impl = Open(accounts, c.viewSync);
    pane_->SendMessage(WM_COMMAND, IDC_TRADE_REPORT_GROUP_FUTOPT, 0);
    EXPECT_EQ(impl.GetReportGroup(), 1);
    EXPECT_EQ(SelectedId(impl), c.shown);
    EXPECT_EQ(impl.GetGroupButton(kReportGroupFutOpt).GetCheck(), 1);
    EXPECT_EQ(impl.GetGroupButton(kReportGroupStock).GetCheck(), 0);
    pane_->DestroyWindow();
  }
  // With view sync and two stock accounts carrying the last-traded id, the later one is chosen.
  CDealMgr::strViewAccLastTradeID = "S2";
  CTradeReportPaneImpl& impl = Open(accounts, true);
  pane_->SendMessage(WM_COMMAND, IDC_TRADE_REPORT_GROUP_FUTOPT, 0);
  pane_->SendMessage(WM_COMMAND, IDC_TRADE_REPORT_GROUP_STOCK, 0);
  AccInfo selected{};
  ASSERT_TRUE(impl.GetSelectedAccount(&selected));
  EXPECT_EQ(std::string(selected.tradeId), "S2");
  EXPECT_EQ(selected.kind, 4);
}

TEST_F(TradeReportPaneTest, NotificationsAreClassifiedForTheSelectedAccount) {
  CTradeReportPaneImpl& impl = Open({{1, "S1", "stock"}, {1, "S2", "other stock"}});
  ASSERT_EQ(SelectedId(impl), "S1");
  struct Case {
    const char* what;
    int type;
    const char* tsid;
    const char* account;
    int code;      // offset 72
    int flag;      // offset 76
    int refresh;   // offset 148
    CTradeReportPaneImpl::NoticeClass result;
  };
  const Case cases[] = {
      {"orders of the selected account", 4, kTsid, "S1", 1, 0, 0, {kNoticeTargetMulti, 0x7}},
      {"a fill", 5, kTsid, "S1", 0, 0, 1, {kNoticeTargetSingle, 0x7}},
      {"an order change without a fill", 5, kTsid, "S1", 0, 0, 0, {kNoticeTargetSingle, 0x3}},
      {"another service", 4, "ELSE", "S1", 1, 0, 0, {}},
      {"another account", 4, kTsid, "S2", 1, 0, 0, {}},
      {"status 100 with a further change, any account", 0, kTsid, "S2", 100, 1, 0, {kNoticeTargetAccount, 0x7}},
      {"status 100 alone", 0, kTsid, "S1", 100, 0, 0, {}},
      {"status 300 of the selected account", 0, kTsid, "S1", 300, 0, 0, {kNoticeTargetAccount, 0x7}},
      {"status 300 of another", 0, kTsid, "S2", 300, 0, 0, {}},
      {"a change with a further change", 2, kTsid, "S1", 1, 1, 0, {kNoticeTargetAccount, 0x7}},
      {"no change", 2, kTsid, "S1", 0, 0, 0, {kNoticeTargetAccount, 0}},
      {"type 3", 3, kTsid, "S1", 0, 0, 0, {kNoticeTargetNone, 0x2}},
  };
  for (const Case& c : cases) {
    HVP_NOTIFY notice = Notice(c.tsid, c.account, 1);
    if (c.type == 4 || c.type == 0 || c.type == 2) {
      notice.status.code = c.code;
      notice.status.flag = c.flag;
    }
    notice.match.refresh = c.refresh;
    EXPECT_EQ(impl.ClassifyNotice(c.type, notice), c.result) << c.what;
  }
}

TEST_F(TradeReportPaneTest, AnOrderNoticeRefreshesOnlyTheOrderReportWhenCombined) {
  CTradeReportPaneImpl& impl = Open({{1, "S1", "stock"}});
  ASSERT_NE(impl.GetOrderReport(), nullptr);
  ASSERT_NE(impl.GetMatchReport(), nullptr);
  HVP_NOTIFY orders = Notice(kTsid, "S1", 1);
  orders.order.count = 1;
  std::strcpy(orders.order.orderId[0], "A0001");
  pane_->SendMessage(WM_TRADE_NOTIFY, 4, reinterpret_cast<LPARAM>(&orders));
  EXPECT_TRUE(impl.IsOrderDirty());
  EXPECT_FALSE(impl.IsMatchDirty()) << "the combined layout has no fills report to refresh";
  // The tick repopulates the dirty report and clears its mark.
  ASSERT_TRUE(SpinUntil([&] { return !impl.IsOrderDirty(); }, 2000));
  // A hidden pane drops notifications.
  pane_->ShowWindow(SW_HIDE);
  pane_->SendMessage(WM_TRADE_NOTIFY, 4, reinterpret_cast<LPARAM>(&orders));
  EXPECT_FALSE(impl.IsOrderDirty());
}

TEST_F(TradeReportPaneTest, ANoticeForAnotherListedAccountBlinksTheIconAndCanSwitchToIt) {
  for (const bool autoSwitch : {false, true}) {
    SCOPED_TRACE(autoSwitch ? "item 19 switches" : "the icon switches");
    GetUserSettings().SetLoginInfoInt(19, autoSwitch ? kItem19AutoSwitchAccount : 0);
    CTradeReportPaneImpl& impl = Open({{1, "S1", "stock"}, {2, "F1", "futures"}, {1, "S3", "third"}});
    HVP_NOTIFY fill = Notice(kTsid, "F1", 2);
    fill.match.refresh = 1;
    pane_->SendMessage(WM_TRADE_NOTIFY, 5, reinterpret_cast<LPARAM>(&fill));
    pane_->SendMessage(WM_TRADE_NOTIFY, 5, reinterpret_cast<LPARAM>(&fill));
    ASSERT_EQ(impl.GetPendingAccounts().size(), 1u) << "marked once";
    EXPECT_EQ(impl.GetPendingAccounts().at("F1"), 2);
    // An account the list does not hold is never pending.
    HVP_NOTIFY unknown = Notice(kTsid, "ZZ", 1);
    pane_->SendMessage(WM_TRADE_NOTIFY, 4, reinterpret_cast<LPARAM>(&unknown));
    EXPECT_EQ(impl.GetPendingAccounts().size(), 1u);
    EXPECT_EQ(SelectedId(impl), "S1");
    if (autoSwitch) {
      // The blink tick (every second) switches on its own.
      EXPECT_TRUE(SpinUntil([&] { return SelectedId(impl) == "F1"; }, 2500));
    } else {
      SpinFor(1200);
      EXPECT_EQ(SelectedId(impl), "S1") << "without the setting the pane waits for the icon";
      pane_->SendMessage(WM_COMMAND, IDC_TRADE_REPORT_SWITCH_ICON, 0);
      EXPECT_EQ(SelectedId(impl), "F1");
    }
    EXPECT_EQ(impl.GetReportGroup(), 1);
    EXPECT_TRUE(impl.GetPendingAccounts().empty());
    EXPECT_EQ(impl.GetBlinkFrame(), 6) << "the blinking stopped on the first frame";
    pane_->DestroyWindow();
  }
}

TEST_F(TradeReportPaneTest, ARequeryBroadcastQueriesUnlessItIsThePanesOwnForItsGroup) {
  CTradeReportPaneImpl& impl = Open({{1, "S1", "stock"}});
  // The queries start here (their answers are never waited for).
  CDealMgr::bDelayQuery = 0;
  struct Case {
    const char* what;
    WPARAM sender;
    LPARAM group;
    bool queries;
  };
  const Case cases[] = {
      {"its own, its group", reinterpret_cast<WPARAM>(pane_->GetSafeHwnd()), 1, false},
      {"another view, its group", reinterpret_cast<WPARAM>(host_.GetSafeHwnd()), 1, true},
      {"another view, another group", reinterpret_cast<WPARAM>(host_.GetSafeHwnd()), 2, false},
      {"no sender", 0, 1, true},
      {"its own, every group", reinterpret_cast<WPARAM>(pane_->GetSafeHwnd()), 0, true},
  };
  for (const Case& c : cases) {
    // A query the pane starts is a forced one; the flag tells whether one ran.
    impl.SetForcedQuery(FALSE);
    pane_->SendMessage(WM_TRADE_REQUERY, c.sender, c.group);
    EXPECT_EQ(impl.IsForcedQuery() != FALSE, c.queries) << c.what;
  }
}

TEST_F(TradeReportPaneTest, TheActiveServicesLoginNoticesEmptyAndReloadTheAccountList) {
  struct Case {
    const char* what;
    int type;
    std::vector<BYTE> record;
    size_t accounts;  // listed afterwards, of the two the service has
  };
  const Case cases[] = {
      {"logged out", KVS_NOTIFY_COMMAND, LoginStateNotice("0 RPT"), 0},
      {"logged out, the name in other case", KVS_NOTIFY_COMMAND, LoginStateNotice("0 rpt"), 0},
      {"another service logged out", KVS_NOTIFY_COMMAND, LoginStateNotice("0 ELSE"), 2},
      {"the data server's state", KVS_NOTIFY_COMMAND, LoginStateNotice("0 srv"), 2},
      {"another command", KVS_NOTIFY_COMMAND, LoginStateNotice("0 RPT", 4), 2},
      {"a state without a service", KVS_NOTIFY_COMMAND, LoginStateNotice("0"), 2},
      {"connecting (neither out nor in)", KVS_NOTIFY_COMMAND, LoginStateNotice("1 RPT"), 2},
      {"the trade logout", KVS_NOTIFY_TRADE_LOGIN, TradeLoginNotice(kTsid, 0), 0},
      {"another service's trade logout", KVS_NOTIFY_TRADE_LOGIN, TradeLoginNotice("ELSE", 0), 2},
      {"a trade login without a service", KVS_NOTIFY_TRADE_LOGIN, TradeLoginNotice("", 0), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTradeReportPaneImpl& impl = Open({{1, "S1", "stock"}, {2, "F1", "futures"}});
    HVP_NOTIFY other = Notice(kTsid, "F1", 2);
    pane_->SendMessage(WM_TRADE_NOTIFY, 4, reinterpret_cast<LPARAM>(&other));
    ASSERT_EQ(impl.GetPendingAccounts().size(), 1u);
    // Through the trade library's stock manager's relay of the login service's notices to its windows.
    StockMgr()->SendMessage(WM_KVS_NOTIFY, c.type, reinterpret_cast<LPARAM>(c.record.data()));
    EXPECT_EQ(impl.GetAccounts().size(), c.accounts);
    EXPECT_EQ(pane_->GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_ACCOUNT)->GetCount(), static_cast<int>(c.accounts));
    EXPECT_EQ(impl.GetPendingAccounts().size(), c.accounts == 0 ? 0u : 1u) << "a logout stops the blinking";
    if (c.accounts == 0) {
      EXPECT_EQ(SelectedId(impl), "(none)");
      // The login brings the accounts back, the first selected, once the service is connected.
      const std::vector<BYTE> login =
          c.type == KVS_NOTIFY_COMMAND ? LoginStateNotice("2 RPT") : TradeLoginNotice(kTsid, 1);
      for (const int state : {kTradeStateChanging, kTradeStateLoggedIn}) {
        ITSObject* object = CDealMgr::GetTSObject(kTsid);
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->SetState(state));
        object->Release();
        StockMgr()->SendMessage(WM_KVS_NOTIFY, c.type, reinterpret_cast<LPARAM>(login.data()));
        EXPECT_EQ(impl.GetAccounts().size(), state == kTradeStateLoggedIn ? 2u : 0u) << state;
      }
      EXPECT_EQ(SelectedId(impl), "S1");
    }
    pane_->DestroyWindow();
  }
}

TEST_F(TradeReportPaneTest, TheQueryButtonSaysWhyItCannotQuery) {
  struct Case {
    const char* what;
    int state;
    std::vector<Account> accounts;
    bool deselect;
    UINT text;  // 0: it queries
  };
  const Case cases[] = {
      {"logged out", kTradeStateLoggedOut, {}, false, 37449},
      {"logged out, with accounts none selected", kTradeStateLoggedOut, {{1, "S1", "stock"}}, true, 37449},
      {"changing", kTradeStateChanging, {}, false, 37449},
      {"logged in, no account", kTradeStateLoggedIn, {}, false, 37450},
      {"logged in, none selected", kTradeStateLoggedIn, {{1, "S1", "stock"}}, true, 37451},
      {"logged in, one selected", kTradeStateLoggedIn, {{1, "S1", "stock"}}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTradeReportPaneImpl& impl = Open(c.accounts);
    ITSObject* object = CDealMgr::GetTSObject(kTsid);
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->SetState(c.state));
    object->Release();
    auto* box = pane_->GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_ACCOUNT);
    if (c.deselect) box->SetCurSel(-1);
    std::vector<ModalRequest> boxes;
    ResponderScope scope([&](const ModalRequest& request) {
      boxes.push_back(request);
      return IDOK;
    });
    // A query starts for real here; its answer is never waited for.
    CDealMgr::bDelayQuery = 0;
    impl.SetForcedQuery(TRUE);
    pane_->SendMessage(WM_COMMAND, IDC_TRADE_REPORT_QUERY, 0);
    CDealMgr::bDelayQuery = 1;
    if (c.text == 0) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_FALSE(impl.IsForcedQuery()) << "the button's query is not a forced one";
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, LoadString(c.text));
      EXPECT_EQ(boxes[0].type & MB_ICONWARNING, MB_ICONWARNING);
      EXPECT_TRUE(impl.IsForcedQuery()) << "no query ran";
    }
    pane_->DestroyWindow();
  }
}

}  // namespace

TEST_F(TradeReportPaneTest, TheCancelButtonWithNothingTickedSaysSoAndSendsNothing) {
  CTradeReportPaneImpl& impl = Open({{1, "S1", "stock"}});
  ASSERT_NE(impl.GetOrderReport(), nullptr);
  std::vector<ModalRequest> boxes;
  ResponderScope scope([&](const ModalRequest& request) {
    boxes.push_back(request);
    return IDOK;
  });
  pane_->SendMessage(WM_COMMAND, IDC_TRADE_REPORT_CANCEL, 0);
  // One box, the note; a send would have asked or reported in a box of its own.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, LoadString(37462));
  EXPECT_EQ(boxes[0].type & MB_ICONEXCLAMATION, static_cast<UINT>(MB_ICONEXCLAMATION));
}

TEST_F(TradeReportPaneTest, AChangeIsPreparedThroughItsMarketsDialogDrivenByItsControls) {
  CTradeReportPaneImpl& impl = Open({{1, "S1", "stock"}});
  struct Case {
    const char* what;
    int market;
    UINT command;
    const char* typed;  // null: the dialog is cancelled
    bool dialog;
    bool ready;
    int cut;
    double price;
  };
  const Case cases[] = {
      {"a stock quantity cut of two lots", kDealTypeStock, 6902, "2", true, true, 2000, 580},
      {"a stock price change", kDealTypeStock, 6903, "575.5", true, true, 0, 575.5},
      {"a cut of more than works is refused, then cancelled", kDealTypeStock, 6902, "9", true, false, 0, 580},
      {"a cancelled change dialog", kDealTypeFutures, 6903, nullptr, true, false, 0, 580},
      {"a futures contract cut", kDealTypeFutures, 6902, "1", true, true, 1, 580},
      {"an overseas price change needs no dialog", kDealTypeHongKong, 6903, nullptr, false, true, 0, 580},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    COrder order;
    order.dealType = c.market;
    order.symbolId = c.market == kDealTypeStock ? "2330.TW" : "TXF00.TF";
    order.orderNo = "N1";
    order.quantity = c.market == kDealTypeStock ? 3000 : 3;
    order.price = 580;
    std::vector<COrder> orders = {order};
    int dialogs = 0;
    std::vector<std::string> notes;
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        notes.push_back(request.text);
        return IDOK;
      }
      ++dialogs;
      auto* dialog = dynamic_cast<CDialog*>(request.dialog);
      if (dialog == nullptr || c.typed == nullptr) return IDCANCEL;
      dialog->GetDlgItemAs<CEdit>(IDC_ORDER_MODIFY_VALUE)->TypeText(c.typed);
      dialog->SendMessage(WM_COMMAND, IDOK, 0);
      // A value the dialog refuses leaves it open: the user gives up.
      return dialog->GetEndResult() == IDOK ? IDOK : IDCANCEL;
    });
    EXPECT_EQ(impl.PrepareAction(c.command, &orders), c.ready);
    EXPECT_EQ(dialogs, c.dialog ? 1 : 0);
    EXPECT_EQ(orders.front().changeCut, c.cut);
    EXPECT_DOUBLE_EQ(orders.front().price, c.price);
    EXPECT_EQ(notes.size(), c.ready || c.typed == nullptr ? 0u : 1u);
  }
}

TEST_F(TradeReportPaneTest, ATwoLegCancelTakesItsSecondLegsSideAndAChangeIsOfOneOrder) {
  CTradeReportPaneImpl& impl = Open({{2, "F1", "futures"}});
  COrder pair;
  pair.dealType = kDealTypeFutures;
  pair.tradeType = kReportTwoLegTradeTypeA;
  pair.side = kOrderSideBuy;
  pair.side2 = kOrderSideSell;
  COrder plain = pair;
  plain.tradeType = 0;
  std::vector<COrder> orders = {pair, plain};
  ResponderScope scope([](const ModalRequest&) {
    ADD_FAILURE() << "a cancel shows no dialog";
    return IDCANCEL;
  });
  ASSERT_TRUE(impl.PrepareAction(6901, &orders));
  EXPECT_EQ(orders[0].side, kOrderSideSell);
  EXPECT_EQ(orders[0].side2, kOrderSideSell);
  EXPECT_EQ(orders[1].side, kOrderSideBuy) << "a one-leg order keeps its side";
  EXPECT_FALSE(impl.PrepareAction(6902, &orders)) << "two orders for one change: nothing sent, no dialog";
}
