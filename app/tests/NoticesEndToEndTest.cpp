// The notices at the screen's corner in the running program: a notice the data service pushes after the demo
// login pops up at the work area's corner, is kept in the day's file and is on the message board, a login-service notice shows in the notice pop-up and not as a message
// box, a forced logout logs out and shows its text, and the demo login's pull frequencies reach the data service
// one per entitled exchange.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/AppConstants.h"
#include "app/KvcMgr.h"
#include "app/MsgBoardDlg.h"
#include "app/NoticeNone.h"
#include "app/ShellConstants.h"
#include "controls/PopupEdit.h"
#include "app/NoticePopupConstants.h"
#include "app/kvApp.h"
#include "config/UserSettings.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/ui/IEBrowserWnd.h"
#include "frame/FrameMgrCommandIds.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Time.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Wait.h"
#include "services/MgrHq.h"
#include "services/MgrHqConstants.h"
#include "services/MgrKvs.h"
#include "services/MsgRecords.h"
#include "sim/market/SimSystemNotices.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "controls/tests/WindowPicture.h"
#include "ext/ui/PopupControl.h"

namespace {

// The trade service the demo installation logs in to (install/System/TradeServers.xml).
constexpr const char* kDemoTradeServiceId = "VELTSIM";

// Browser windows an earlier test of the same process left open are not this test's.
void CloseStrayBrowserWindows() {
  for (CIEBrowserWnd* window : CIEBrowserWnd::OpenWindows()) window->DestroyWindow();
}

// Starts the demo logged in, keeping the text of every message box it shows and, marked so, of every notice of
// a message check without messages (closed with OK).
CMainFrame* StartRecordingBoxes(DemoProgram& program, std::vector<std::string>* boxes) {
  return program.StartLoggedIn([boxes](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) boxes->push_back(request.text);
    if (auto* notice = dynamic_cast<CNoticeNone*>(request.dialog)) {
      boxes->push_back("notice: " + notice->GetDlgItemText(CNoticeNone::kTextId));
      return IDOK;
    }
    return AnswerDemoStart(request);
  });
}

// The text shows on the pop-up: as one of its items or in its text box.
bool HoldsText(const CFrameMgr& frameMgr, const CPopupControl& popup, const std::string& text) {
  for (const PopupItem& item : popup.GetItems())
    if (item.text == text) return true;
  if (const CPopupEdit* box = frameMgr.GetPopupEdit(&popup); box != nullptr && box->GetText() == text) return true;
  return false;
}

// The demo's market sends a notice of its own a minute into the day (a slow run gets there within one test), so
// the test finds its notices by their numbers rather than counting what the folder and the board hold.
int CountSeqNo(const std::vector<MsgRecordData>& records, const std::string& seqNo) {
  return static_cast<int>(
      std::count_if(records.begin(), records.end(), [&](const MsgRecordData& r) { return r.seqNo == seqNo; }));
}

int BoardRowOfSeqNo(CMsgBoardReport& report, const std::string& seqNo) {
  for (int row = 0; row < report.GetRowCount(); ++row)
    if (const MsgRecordData* message = report.GetRowMessage(row); message != nullptr && message->seqNo == seqNo)
      return row;
  return -1;
}

// The notice number SimDemoNoticeXml gives a seed.
std::string NoticeSeqNo(const std::string& xml) {
  const std::size_t start = xml.find("<SeqNo>") + 7;
  return xml.substr(start, xml.find("</SeqNo>") - start);
}

TEST(NoticesEndToEndTest, ANoticeTheDataServicePushesPopsUpAtTheCornerAndIsOnTheMessageBoard) {
  DemoProgram program{"demo-notices"};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  CloseStrayBrowserWindows();
  const std::string xml =
      SimDemoNoticeXml(7, GetEditionCode(), CTime::GetCurrentTime().Format("%Y%m%d-%H%M%S"));
  HQTestRaiseMsgEvent(HQ_MSG_SYSTEM, std::vector<BYTE>(xml.begin(), xml.end()));
  ASSERT_TRUE(PumpMessagesUntil([&] { return !frameMgr->GetTextPopups().empty(); }, kDemoWaitMs));
  const CPopupControl& popup = *frameMgr->GetTextPopups().front();
  EXPECT_TRUE(popup.IsShown());
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  ASSERT_FALSE(areas.empty());
  EXPECT_EQ(popup.GetPopupPos(), CPoint(areas[0].right, areas[0].bottom));
  EXPECT_TRUE(HoldsText(*frameMgr, popup, LoadString(IDS_NOTICE_APP_TITLE)));
  // The program's icon stands beside the title: its square is not the bare ground of the panel.
  WindowPicture picture(const_cast<CPopupControl*>(&popup));
  ASSERT_TRUE(picture.ok);
  int iconInk = 0;
  for (int y = kPushedProgramIconRect.top; y < kPushedProgramIconRect.bottom; ++y)
    for (int x = kPushedProgramIconRect.left; x < kPushedProgramIconRect.right; ++x)
      iconInk += picture.At(x, y) != kPushedInnerBack ? 1 : 0;
  EXPECT_GT(iconInk, kNoticeProgramIconSize * kNoticeProgramIconSize / 8);
  // The day's file of the program's MsgRec folder keeps it, once.
  const std::string seqNo = NoticeSeqNo(xml);
  const std::vector<MsgRecordData> kept = LoadMsgRecords(ResolveAppPath(kMsgRecFolder));
  ASSERT_EQ(CountSeqNo(kept, seqNo), 1);
  const MsgRecordData notice =
      *std::find_if(kept.begin(), kept.end(), [&](const MsgRecordData& r) { return r.seqNo == seqNo; });
  EXPECT_TRUE(HoldsText(*frameMgr, popup, notice.title));

  // Command 1922, as the tray menu gives it, opens the message board holding the notice under today.
  EXPECT_TRUE(frameMgr->IsCommandEnabled(ID_CMD_MESSAGE_BOARD));
  frameMgr->SendMessage(WM_COMMAND, ID_CMD_MESSAGE_BOARD, 0);
  CMsgBoardDlg* board = frameMgr->GetMsgBoard();
  ASSERT_NE(board, nullptr);
  ASSERT_NE(board->GetSafeHwnd(), nullptr);
  EXPECT_TRUE(board->IsWindowVisible());
  CMsgBoardReport& report = board->GetReport();
  ASSERT_GE(report.GetRowCount(), 2);
  EXPECT_TRUE(report.IsGroupRow(0));
  EXPECT_EQ(report.GetGroupRowCaption(0), LoadString(IDS_MSG_BOARD_GROUP_TODAY));
  const int row = BoardRowOfSeqNo(report, seqNo);
  ASSERT_GT(row, 0);
  EXPECT_EQ(report.GetRowMessage(row)->title, notice.title);
  // The next notice reaches the open board at once, and its day file.
  const std::string next = SimDemoNoticeXml(8, GetEditionCode(), CTime::GetCurrentTime().Format("%Y%m%d-%H%M%S"));
  const std::string nextSeqNo = NoticeSeqNo(next);
  ASSERT_NE(nextSeqNo, seqNo);
  ASSERT_LT(BoardRowOfSeqNo(report, nextSeqNo), 0);
  HQTestRaiseMsgEvent(HQ_MSG_SYSTEM, std::vector<BYTE>(next.begin(), next.end()));
  ASSERT_TRUE(PumpMessagesUntil([&] { return BoardRowOfSeqNo(report, nextSeqNo) > 0; }, kDemoWaitMs));
  EXPECT_EQ(CountSeqNo(LoadMsgRecords(ResolveAppPath(kMsgRecFolder)), nextSeqNo), 1);
  EXPECT_EQ(CountSeqNo(LoadMsgRecords(ResolveAppPath(kMsgRecFolder)), seqNo), 1);

  // Its web button opens the page the board names in the program's browser window, "@TSID" replaced by the
  // active trade service's id (the demo broker's) and without the login's request headers.
  frameMgr->SetMsgBoardUrl("http://127.0.0.1:9/notices?ts=@TSID");
  board->SendMessage(WM_COMMAND, IDC_MSG_BOARD_WEB, 0);
  const std::vector<CIEBrowserWnd*> windows = CIEBrowserWnd::OpenWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->GetRequestedUrl(), "http://127.0.0.1:9/notices?ts=" + std::string(kDemoTradeServiceId));
  EXPECT_TRUE(windows[0]->GetRequestedHeaders().empty());
  windows[0]->DestroyWindow();
}

// The login's request headers identify the user: a notice's page gets them only on a host the program trusts
// and only over https; any other page opens without them.
TEST(NoticesEndToEndTest, TheLoginsHeadersGoOnlyToATrustedHostOverHttps) {
  DemoProgram program{"demo-notice-headers"};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  CloseStrayBrowserWindows();
  frameMgr->SendMessage(WM_COMMAND, ID_CMD_MESSAGE_BOARD, 0);
  CMsgBoardDlg* board = frameMgr->GetMsgBoard();
  ASSERT_NE(board, nullptr);
  const std::string user = GetUserSettings().LoginName();
  ASSERT_FALSE(user.empty());
  const struct {
    const char* address;
    bool headers;
  } rows[] = {
      {"https://127.0.0.1:9/notices", true},        // a trusted host of the demo's kv.ini
      {"https://localhost:9/notices?ts=1", true},
      {"http://127.0.0.1:9/notices", false},        // not over https
      {"https://other.example/notices", false},     // not trusted
      {"https://127.0.0.1.other.example/n", false}, // a look-alike host
      {"https://127.0.0.1@other.example/n", false}, // a user part naming the trusted host
  };
  for (const auto& row : rows) {
    frameMgr->SetMsgBoardUrl(row.address);
    board->SendMessage(WM_COMMAND, IDC_MSG_BOARD_WEB, 0);
    const std::vector<CIEBrowserWnd*> windows = CIEBrowserWnd::OpenWindows();
    ASSERT_EQ(windows.size(), 1u) << row.address;
    const std::string& headers = windows[0]->GetRequestedHeaders();
    if (row.headers) {
      EXPECT_NE(headers.find("KVC-USER: " + user + "\r\n"), std::string::npos) << row.address;
      EXPECT_NE(headers.find("KVC-VER: " + theApp.GetVersionLong() + ","), std::string::npos) << row.address;
      EXPECT_NE(headers.find("HQ-COOKIE: "), std::string::npos) << row.address;
      EXPECT_EQ(headers.substr(headers.size() - 4), "\r\n\r\n") << row.address;
    } else {
      EXPECT_TRUE(headers.empty()) << row.address;
    }
    windows[0]->DestroyWindow();
  }
}

// The login service's messages after the one last seen show as one notice at the corner, a line each; its link
// opens the first one's page (with the login's headers: the demo's own host over https) and keeps its sequence
// as seen. Asked again with nothing new, the service's "no messages" text is told in the notice of no messages,
// not in a message box.
TEST(NoticesEndToEndTest, TheLoginServicesMessagesShowAsOneNoticeWhoseLinkOpensThePage) {
  DemoProgram program{"demo-service-messages", DemoEdition::Quote};
  ASSERT_TRUE(InsertIntoDemoServiceFile(
      program.Install(), "<NoMessage",
      "<Message Seq=\"41\" Time=\"202601050930001\" Title=\"週六系統維護\" Detail=\"https://127.0.0.1:9/msg/41\"/>"
      "<Message Seq=\"42\" Time=\"202601060800002\" Title=\"新增港股即時報價服務，歡迎申請試用\" "
      "Detail=\"https://127.0.0.1:9/msg/42\"/>"));
  std::vector<std::string> boxes;
  ASSERT_NE(StartRecordingBoxes(program, &boxes), nullptr);
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  CloseStrayBrowserWindows();
  ASSERT_EQ(KvcMgr().GetMgrKvs()->MessageCheck(), 1);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return frameMgr->GetNoticePopup() != nullptr && !frameMgr->IsNoticePopupClosed(); }, kDemoWaitMs));
  const CPopupControl* notice = frameMgr->GetNoticePopup();
  EXPECT_TRUE(HoldsText(*frameMgr, *notice, "01/05 09:30 週六系統維護\n01/06 08:00 新增港股即時報價服務，歡...\n"));
  EXPECT_TRUE(HoldsText(*frameMgr, *notice, LoadString(IDS_NOTICE_KIND_FIRST + kNoticeKindMessages)));
  const PopupItem* link = notice->FindItem(ID_NOTICE_MESSAGE_LINK);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->text, LoadString(IDS_NOTICE_MESSAGE_LINK));
  ::SendMessage(frameMgr->GetSafeHwnd(), WM_POPUPCONTROL_NOTIFY, kPopupNotifyClick, reinterpret_cast<LPARAM>(link));
  EXPECT_TRUE(frameMgr->IsNoticePopupClosed());
  EXPECT_EQ(GetUserSettings().GetSysMsgSeq(), 41u);
  EXPECT_EQ(GetUserSettings().GetLastMsgSeq(), 41u);
  const std::vector<CIEBrowserWnd*> windows = CIEBrowserWnd::OpenWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->GetRequestedUrl(), "https://127.0.0.1:9/msg/41");
  EXPECT_NE(windows[0]->GetRequestedHeaders().find("KVC-USER: "), std::string::npos);
  windows[0]->DestroyWindow();

  // The service asks the program which message it has seen: the next check lists only the later one.
  ASSERT_EQ(KvcMgr().GetMgrKvs()->MessageCheck(), 1);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !frameMgr->IsNoticePopupClosed(); }, kDemoWaitMs));
  EXPECT_TRUE(HoldsText(*frameMgr, *frameMgr->GetNoticePopup(), "01/06 08:00 新增港股即時報價服務，歡...\n"));
  frameMgr->CloseNoticePopup();

  // The service is told the messages are seen; asked again, it has none, and says so.
  ASSERT_TRUE(KVSMessageConfirm(42));
  boxes.clear();
  ASSERT_EQ(KvcMgr().GetMgrKvs()->MessageCheck(), 1);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !boxes.empty(); }, kDemoWaitMs));
  EXPECT_EQ(boxes, std::vector<std::string>{"notice: 目前沒有系統公告"});
  EXPECT_TRUE(frameMgr->IsNoticePopupClosed());
}

TEST(NoticesEndToEndTest, ALoginServiceNoticeIsAPopupNotAMessageBox) {
  DemoProgram program{"demo-login-notice", DemoEdition::Quote};
  std::vector<std::string> boxes;
  ASSERT_NE(StartRecordingBoxes(program, &boxes), nullptr);
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  CloseStrayBrowserWindows();
  // The demo login's pull frequencies: one for each entitled exchange, in the entitlement's order.
  const std::vector<HQPullFreq> told = HQTestPullFreqs();
  constexpr size_t kEntitled = 10;
  ASSERT_GE(told.size(), kEntitled);
  for (size_t i = 0; i < kEntitled; ++i) {
    const HQPullFreq& last = told[told.size() - kEntitled + i];
    EXPECT_EQ(last.exchange, static_cast<int>(i) + 1);
    EXPECT_EQ(last.frequency, 3000);
  }

  boxes.clear();
  const std::string text = LoadString(static_cast<UINT>(CMgrKvs::GetKvsNotifyMessageIDOf(KVS_STATE_DUPUSER, nullptr)));
  ASSERT_FALSE(text.empty());
  ASSERT_TRUE(KVSTestRaiseNotify(KVS_NOTIFY_LOGIN, KVS_STATE_DUPUSER));
  ASSERT_TRUE(PumpMessagesUntil([&] { return frameMgr->GetNoticePopup() != nullptr; }, kDemoWaitMs));
  EXPECT_TRUE(frameMgr->GetNoticePopup()->IsShown());
  EXPECT_TRUE(HoldsText(*frameMgr, *frameMgr->GetNoticePopup(), text));
  for (const std::string& box : boxes) EXPECT_NE(box, text);

  // A click on the application title closes the notice, its text box first, and opens the service's home page.
  const CPopupControl* notice = frameMgr->GetNoticePopup();
  const PopupItem* title = notice->FindItem(ID_NOTICE_TITLE);
  ASSERT_NE(title, nullptr);
  ::SendMessage(frameMgr->GetSafeHwnd(), WM_POPUPCONTROL_NOTIFY, kPopupNotifyClick, reinterpret_cast<LPARAM>(title));
  EXPECT_FALSE(notice->IsShown());
  EXPECT_EQ(frameMgr->GetPopupEdit(notice), nullptr);
  const std::vector<CIEBrowserWnd*> windows = CIEBrowserWnd::OpenWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->GetRequestedUrl(), LoadString(IDS_NOTICE_HOME_PAGE));
  EXPECT_TRUE(windows[0]->GetRequestedHeaders().empty());
  windows[0]->DestroyWindow();
}

// A forced logout the data service pushes, dated after the login: when its delay ends the user is logged out and
// its text shows in the notice pop-up.
TEST(NoticesEndToEndTest, AForcedLogoutLogsOutAndShowsItsText) {
  DemoProgram program{"demo-forced-logout", DemoEdition::Quote};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  char login[64] = {};
  ASSERT_TRUE(KVSGetLoginInfo(KVS_INFO_LOGIN_TIME, login, sizeof login));
  std::time_t at = 0;
  ASSERT_TRUE(CKvcUtil::StrDateToTime(login, &at));
  const std::string text = "帳號已在他處登入，系統將登出。";
  const std::string xml = FromUtf8("<Msg Type=\"1\"><AppID>" + GetEditionCode() + "</AppID><ID Type=\"1\"/><FrameTime>" +
                                       CTime(at + 1).Format("%Y%m%d-%H%M%S") + "</FrameTime><Text>" + text +
                                       "</Text></Msg>",
                                   CodePage::Big5);
  HQTestRaiseMsgEvent(HQ_MSG_SYSTEM, std::vector<BYTE>(xml.begin(), xml.end()));
  CMgrHq* hq = KvcMgr().GetMgrHq();
  ASSERT_TRUE(PumpMessagesUntil([hq] { return hq->GetForceLogoutDelay() >= 0; }, kDemoWaitMs));
  EXPECT_TRUE(KVSIsLogin()) << "nothing happens before the delay ends";
  // The delay ends (the timer of up to a minute fires).
  ::SendMessage(hq->GetSafeHwnd(), WM_TIMER, kHqTimerForceLogout, 0);
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() == FALSE; }, kDemoWaitMs));
  ASSERT_TRUE(PumpMessagesUntil([&] { return frameMgr->GetNoticePopup() != nullptr; }, kDemoWaitMs));
  EXPECT_TRUE(HoldsText(*frameMgr, *frameMgr->GetNoticePopup(), text));
}

// A login whose authorisation ended before it began (the demo account's item 14 set so in the copy): the first
// server time after the login logs the user out and the notice pop-up says why.
TEST(NoticesEndToEndTest, AnEndedAuthorisationLogsOutWithItsNotice) {
  DemoProgram program{"demo-auth-expiry", DemoEdition::Quote};
  ASSERT_TRUE(InsertIntoDemoServiceFile(program.Install(), "<Info Item=\"10\">", "<Info Item=\"14\">20000101-000000</Info>"));
  ASSERT_TRUE(program.Start());
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  const std::string notice = LoadString(IDS_AUTH_EXPIRED_NOTICE);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return frameMgr->GetNoticePopup() != nullptr && HoldsText(*frameMgr, *frameMgr->GetNoticePopup(), notice); },
      kDemoWaitMs));
  EXPECT_FALSE(KVSIsLogin());
}

// The demo account given a catalogue (after its own user information 31, which it replaces) and two more
// exchange entitlements (in the copy, read at each login): one
// ending two and a half hours after the server's time, one ended the day before. The next login shows the
// first in the expiry pop-up by its catalogue name and logs in again for the second once; that login hands the
// ended list on and logs in no more.
TEST(NoticesEndToEndTest, ALoginWarnsOfAnEndingEntitlementAndLogsInAgainOnceForAnEndedOne) {
  DemoProgram program{"demo-entitlements", DemoEdition::Quote};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  EXPECT_TRUE(frameMgr->GetCatalogue().Items().empty()) << "the demo account has no catalogue";
  EXPECT_TRUE(frameMgr->IsExpiryPopupClosed());

  const std::int64_t now = frameMgr->GetServerTime(TRUE);
  ASSERT_GT(now, 0);
  // The ending one at the minute two and a half hours on (its minute rounded to the nearest).
  const std::time_t ending = static_cast<std::time_t>((now + 9000 + 30) / 60 * 60);
  const std::time_t ended = static_cast<std::time_t>(now - 24 * 3600);
  const std::string catalogue =
      "&lt;ECCenter&gt;&lt;Exch&gt;&lt;I ID=&quot;91&quot; IDList=&quot;91&quot; Display=&quot;Demo Futures&quot; "
      "SubIDList=&quot;&quot; Cost=&quot;1&quot; SubDisplay=&quot;&quot;/&gt;&lt;I ID=&quot;92&quot; "
      "IDList=&quot;92&quot; Display=&quot;Demo Stats&quot; SubIDList=&quot;&quot; Cost=&quot;1&quot; "
      "SubDisplay=&quot;&quot;/&gt;&lt;/Exch&gt;&lt;/ECCenter&gt;";
  ASSERT_TRUE(InsertIntoDemoServiceFile(
      program.Install(), "<UserInfo Item=\"24\" Key=\"FeeRate\">",
      "<UserInfo Item=\"31\">" + catalogue + "</UserInfo><Auth Kind=\"0\" ID=\"91\" StartDate=\"20200101\" EndDate=\"" +
          CTime(ending).Format("%Y%m%d%H%M") + "\" Valid=\"1\"/><Auth Kind=\"0\" ID=\"92\" StartDate=\"20200101\" "
          "EndDate=\"" + CTime(ended).Format("%Y%m%d") + "\" Valid=\"1\"/>"));
  const int loginsBefore = KVSTestGetCallCount(KvsOp::Login);
  KvcMgr().GetMgrKvs()->Relogin();

  // The pop-up names the ending entitlement with the hours and minutes left (the clock moved on a little).
  ASSERT_TRUE(PumpMessagesUntil([&] { return !frameMgr->IsExpiryPopupClosed(); }, kDemoWaitMs));
  const CPopupControl* popup = frameMgr->GetExpiryPopup();
  const std::string text = frameMgr->GetPopupEdit(popup)->GetText();
  const std::string format = LoadString(63754);
  EXPECT_TRUE(text == "Demo Futures" + StrFormat(format.c_str(), 2, 30) + "\n" ||
              text == "Demo Futures" + StrFormat(format.c_str(), 2, 29) + "\n")
      << text;
  EXPECT_EQ(frameMgr->GetEntitlementName("92", ""), "Demo Stats");

  // The ended one: one more login, after which the list is handed on and the flag is down (were every login to
  // log in again for it, the flag would be up after each).
  CMgrHq* hq = KvcMgr().GetMgrHq();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        return KVSTestGetCallCount(KvsOp::Login) == loginsBefore + 2 && KVSIsLogin() && !frameMgr->IsEntitlementExpired() &&
               hq->GetConnState() == kConnConnected;
      },
      kDemoWaitMs));
  EXPECT_EQ(frameMgr->GetExpiredList(), "92");
  EXPECT_FALSE(frameMgr->IsExpiryPopupClosed()) << "the login after shows the ending one again";
}

}  // namespace
