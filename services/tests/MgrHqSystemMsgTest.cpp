// The system messages the data service pushes, from the data-service stand-in's message event through the
// manager's window: who they reach, which notices show once, and when forced logouts, re-logins and server-group
// changes act, against the login service's real login time.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <ctime>
#include <string>
#include <vector>

#include "config/UserSettings.h"
#include "ext/base/KvcUtil.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/core/CodePage.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "services/MsgRecords.h"
#include "services/TradeSvcAccountVector.h"
#include "services/tests/MgrKvsTestFixture.h"
#include "sim/market/SimSystemNotices.h"

namespace {

// A stamp "YYYYMMDD-hhmmss" of a local time.
std::string Stamp(std::time_t when) { return CTime(when).Format("%Y%m%d-%H%M%S"); }

std::vector<BYTE> Bytes(const std::string& text) { return std::vector<BYTE>(text.begin(), text.end()); }

struct Notice {
  int idType = 1;
  std::string id;
  std::string appId = "VELT";
  std::string lang = "TW";
  std::string date;  // now when empty
  std::string source;
  int seqNo = 1;
  std::string text = "notice text";
  std::string url = "https://example.test/n";
  std::string title = "title";
};

std::string RtMsg2(const Notice& n) {
  return "<RTMsg2 Type=\"3\" Lang=\"" + n.lang + "\"><AppID>" + n.appId + "</AppID><ID Type=\"" +
         std::to_string(n.idType) + "\">" + n.id + "</ID><Date>" +
         (n.date.empty() ? Stamp(std::time(nullptr)) : n.date) + "</Date><SourceID>" + n.source +
         "</SourceID><SeqNo>" + std::to_string(n.seqNo) + "</SeqNo><Url>" + n.url + "</Url><Title>" + n.title +
         "</Title><Text>" + n.text + "</Text></RTMsg2>";
}

// A message of types 1, 2 or 4 for every user of the edition, in the code-page form (Big5 bytes).
std::string FramedMsg(int type, const std::string& frameTime, const std::string& extra = "") {
  return FromUtf8("<Msg Type=\"" + std::to_string(type) + "\"><AppID>VELT</AppID><ID Type=\"1\"/><FrameTime>" +
                      frameTime + "</FrameTime>" + extra + "</Msg>",
                  CodePage::Big5);
}

// A window whose posted marker shows that the main thread's queue was handled up to it.
class MarkerWnd : public CWnd {
 public:
  bool arrived = false;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_APP) return CWnd::WindowProc(message, wParam, lParam);
    arrived = true;
    return 0;
  }
};

class MgrHqSystemMsgTest : public MgrKvsTest {
 protected:
  void SetUp() override {
    MgrKvsTest::SetUp();
    GetUserSettings().SetAutoLoginMode(kAutoLoginOff);
    HQTestReset(1);
    HQServerOK();
    boxAnswer = [](const ModalRequest&) { return IDOK; };
    Start();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(marker_.CreateHidden("TestSystemMsgMarker"));
    ASSERT_TRUE(hq.InitPos(&parent));
    hq.SetRelayTargets([] { return std::vector<HWND>{}; });
    CMgrHq::NoticeLinks links;
    links.relogin = [this] { ++relogins_; };
    links.showServiceNotice = [this](const std::string& text) { serviceNotices_.push_back(text); };
    links.showPushedMessage = [this](const HqPushedPopup& popup) { popups_.push_back(popup); };
    hq.SetNoticeLinks(std::move(links));
    hq.SetMsgRecFolder(dir.Path() + "/MsgRec");
    ASSERT_TRUE(mgr.HandleConn("demo", "Demo-Pass-1", nullptr, ""));
    ASSERT_TRUE(Until([&] { return KVSIsLogin() != FALSE; }));
    char buffer[64] = {};
    ASSERT_TRUE(KVSGetLoginInfo(KVS_INFO_LOGIN_TIME, buffer, sizeof buffer));
    ASSERT_TRUE(CKvcUtil::StrDateToTime(buffer, &loginTime_)) << buffer;
    std::strcpy(hq.GetHqsBlock()->dbServer, "db.demo.local");
    ASSERT_TRUE(hq.Connect(TRUE, kHqChannelDB));  // the message event is the manager's while connected
    host.serviceConnState = kConnLoggedIn;
  }
  void TearDown() override {
    hq.Connect(FALSE, kHqChannelDB);
    marker_.DestroyWindow();
    if (g_pTradeSvcAccounts != nullptr) g_pTradeSvcAccounts->RemoveAll();
    HQTestReset(1);
    MgrKvsTest::TearDown();
  }

  // The service pushes a system message; the manager's window has handled it on return.
  void Push(const std::string& text) {
    HQTestRaiseMsgEvent(kHqMsgEventSystem, Bytes(text));
    marker_.arrived = false;
    ASSERT_TRUE(::PostMessage(marker_.GetSafeHwnd(), WM_APP, 0, 0));
    ASSERT_TRUE(Until([&] { return marker_.arrived; }));
  }
  // The forced logout or re-login that is pending fires as its timer would.
  void Fire(UINT_PTR timer) { ::SendMessage(hq.GetSafeHwnd(), WM_TIMER, timer, 0); }

  MarkerWnd marker_;
  std::time_t loginTime_ = 0;
  int relogins_ = 0;
  std::vector<std::string> serviceNotices_;
  std::vector<HqPushedPopup> popups_;
};

// The addressee: the edition code with case, the user's full id without case, and in a trade edition the trade
// accounts of a kind with case; anything else reaches no one.
TEST_F(MgrHqSystemMsgTest, ANoticeReachesOnlyItsAddressee) {
  ASSERT_NE(g_pTradeSvcAccounts, nullptr);
  g_pTradeSvcAccounts->AddService("TS1");
  AccInfo account{};
  account.kind = 2;
  std::strcpy(account.tradeId, "ABC");
  std::strcpy(account.uid, "U1");
  ASSERT_TRUE(g_pTradeSvcAccounts->Find("TS1")->AddAccInfo(account));
  const std::string user = GetUserSettings().UserIDFull();
  ASSERT_FALSE(user.empty());
  struct Row {
    const char* name;
    int idType;
    std::string id;
    const char* appId;
    bool tradeEdition;
    bool reaches;
  };
  std::string upper = user;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const Row rows[] = {
      {"every user", 1, "ignored", "VELT", false, true},
      {"another edition", 1, "", "VELX", false, false},
      {"the edition in other case", 1, "", "velt", false, false},
      {"the user without case", 2, upper, "VELT", false, true},
      {"another user", 2, user + "x", "VELT", false, false},
      {"the user's prefix", 3, upper.substr(0, 2), "VELT", false, true},
      {"no prefix of the user", 3, "zz", "VELT", false, false},
      {"kind 2 prefix AB of ABC", 5, "2,AB", "VELT", true, true},
      {"kind 2 exactly AB", 4, "2,AB", "VELT", true, false},
      {"kind 2 exactly ABC", 4, "2,ABC", "VELT", true, true},
      {"prefix in lower case", 5, "2,ab", "VELT", true, false},
      {"another kind", 5, "1,AB", "VELT", true, false},
      {"no comma", 5, "2AB", "VELT", true, false},
      {"accounts outside a trade edition", 5, "2,AB", "VELT", false, false},
      {"an unknown ID type", 6, "", "VELT", true, false},
  };
  int seq = 100;
  for (const Row& row : rows) {
    host.tradeEdition = row.tradeEdition;
    Notice n;
    n.idType = row.idType;
    n.id = row.id;
    n.appId = row.appId;
    n.seqNo = ++seq;
    popups_.clear();
    Push(RtMsg2(n));
    EXPECT_EQ(popups_.size(), row.reaches ? 1u : 0u) << row.name;
  }
}

// A notice is new once: the same time, number and source again pops up nothing, and the key is kept in
// "RTMsgReaded" for the next start with the source's highest number, and in the day's file.
TEST_F(MgrHqSystemMsgTest, ANoticeSentTwicePopsUpOnceAndIsKept) {
  Notice n;
  n.source = "DESK";
  n.seqNo = 7;
  n.text = "first line\\nsecond line";
  n.date = Stamp(std::time(nullptr) - 60);
  Push(RtMsg2(n));
  Push(RtMsg2(n));
  ASSERT_EQ(popups_.size(), 1u);
  EXPECT_EQ(popups_[0].text, "first line\nsecond line");
  EXPECT_EQ(popups_[0].title, "title");
  EXPECT_EQ(popups_[0].link, "DESK," + n.date + ",https://example.test/n");
  EXPECT_EQ(popups_[0].command, kHqNoticePopupCommand);
  EXPECT_EQ(popups_[0].value2, kHqNoticePopupValue2);
  std::time_t when = 0;
  ASSERT_TRUE(CKvcUtil::StrDateToTime(n.date, &when));
  std::vector<std::string> stored;
  GetUserSettings().ExchangeReadMessages(stored, TRUE);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0], std::to_string(static_cast<long long>(when)) + " 7 DESK");
  EXPECT_EQ(GetUserSettings().RTMsgFlag("DESK", -1), 7);
  // The day's file keeps it once, with the notice's fields.
  const std::vector<MsgRecordData> kept = LoadMsgRecords(dir.Path() + "/MsgRec");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].title, "title");
  EXPECT_EQ(kept[0].content, "first line\nsecond line");
  EXPECT_EQ(kept[0].source, "DESK");
  EXPECT_EQ(kept[0].seqNo, "7");
  EXPECT_EQ(kept[0].idType, "1");
  EXPECT_EQ(kept[0].time, when);

  // A notice without a source is the default source's and raises the number kept for notices without one.
  Notice plain;
  plain.seqNo = 123456;
  Push(RtMsg2(plain));
  ASSERT_EQ(popups_.size(), 2u);
  EXPECT_EQ(popups_[1].link.rfind("PLMMSG,", 0), 0u) << popups_[1].link;
  EXPECT_EQ(GetUserSettings().GetSysMsgSeq(), 123456u);
}

// Notices that never show: the code-page form, another language, a date older than five days or without its
// separator, a text that is no XML.
TEST_F(MgrHqSystemMsgTest, NoticesThatAreNotNewOrNotOursNeverShow) {
  const std::string asMsg = "<Msg Type=\"3\"><AppID>VELT</AppID><ID Type=\"1\"/><Date>" + Stamp(std::time(nullptr)) +
                            "</Date><SeqNo>1</SeqNo><Text>公告</Text></Msg>";
  Notice otherLang;
  otherLang.lang = "CN";
  otherLang.seqNo = 2;
  Notice old;
  old.date = Stamp(std::time(nullptr) - 6 * 86400);
  old.seqNo = 3;
  Notice undated;
  undated.date = Stamp(std::time(nullptr)).replace(8, 1, "x");
  undated.seqNo = 4;
  const struct {
    const char* name;
    std::string text;
  } rows[] = {
      {"code-page form", FromUtf8(asMsg, CodePage::Big5)},
      {"another language", RtMsg2(otherLang)},
      {"older than five days", RtMsg2(old)},
      {"no separator in the date", RtMsg2(undated)},
      {"no XML", "<RTMsg2 Type=\"3\""},
      {"another root", "<Other Type=\"3\"/>"},
  };
  for (const auto& row : rows) {
    Push(row.text);
    EXPECT_TRUE(popups_.empty()) << row.name;
    EXPECT_TRUE(LoadMsgRecords(dir.Path() + "/MsgRec").empty()) << row.name;
  }
  EXPECT_TRUE(hq.GetReadNotices().empty());
}

// A forced logout acts only after the login and past the stored one; it waits the spread delay, then logs out
// and shows its text. A second one while the first waits starts no second timer.
TEST_F(MgrHqSystemMsgTest, AForcedLogoutActsOnceAfterItsDelay) {
  const std::string before = Stamp(loginTime_ - 1);
  const std::string later = Stamp(loginTime_ + 5);
  Push(FramedMsg(kHqSysMsgForceLogout, before, "<Text>old</Text>"));
  EXPECT_EQ(hq.GetForceLogoutDelay(), -1) << "a logout from before the login";
  GetUserSettings().ForceLogout(later);
  Push(FramedMsg(kHqSysMsgForceLogout, later, "<Text>same</Text>"));
  EXPECT_EQ(hq.GetForceLogoutDelay(), -1) << "the frame time acted on already";

  const std::string last = Stamp(loginTime_ + 10);
  Push(FramedMsg(kHqSysMsgForceLogout, last, "<Text>請重新登入</Text>"));
  const int delay = hq.GetForceLogoutDelay();
  EXPECT_GE(delay, 0);
  EXPECT_LT(delay, static_cast<int>(kHqPushedActionSpreadMs));
  EXPECT_EQ(GetUserSettings().ForceLogout(std::string()), last);
  EXPECT_TRUE(host.disconnects.empty()) << "nothing before the timer";

  Push(FramedMsg(kHqSysMsgForceLogout, Stamp(loginTime_ + 20), "<Text>second</Text>"));
  EXPECT_EQ(hq.GetForceLogoutDelay(), delay) << "the running timer stays the only one";
  EXPECT_EQ(GetUserSettings().ForceLogout(std::string()), Stamp(loginTime_ + 20));

  Fire(kHqTimerForceLogout);
  EXPECT_EQ(host.disconnects, std::vector<int>{kHqForceLogoutMode});
  EXPECT_EQ(serviceNotices_, std::vector<std::string>{"請重新登入"});
  EXPECT_EQ(hq.GetForceLogoutDelay(), -1);
}

// A re-login dated before the login is ignored, one of the login's own second is acted on; none while a login
// dialog is up or the user is logged out; its timer asks the login-service manager to log in again.
TEST_F(MgrHqSystemMsgTest, AReloginActsFromTheLoginsSecondOn) {
  struct Row {
    const char* name;
    std::time_t frameTime;
    bool dialogUp;
    int connState;
    bool scheduled;
  };
  const Row rows[] = {
      {"before the login", loginTime_ - 1, false, kConnLoggedIn, false},
      {"in a login dialog", loginTime_ + 1, true, kConnLoggedIn, false},
      {"logged out", loginTime_ + 1, false, 0, false},
      {"the login's second", loginTime_, false, kConnLoggedIn, true},
  };
  for (const Row& row : rows) {
    host.loginDialogUp = row.dialogUp;
    host.serviceConnState = row.connState;
    Push(FramedMsg(kHqSysMsgRelogin, Stamp(row.frameTime)));
    EXPECT_EQ(hq.GetReloginDelay() >= 0, row.scheduled) << row.name;
  }
  const int delay = hq.GetReloginDelay();
  Push(FramedMsg(kHqSysMsgRelogin, Stamp(loginTime_ + 30)));
  EXPECT_EQ(hq.GetReloginDelay(), delay) << "a pending re-login blocks a second";
  Fire(kHqTimerRelogin);
  EXPECT_EQ(relogins_, 1);
  EXPECT_EQ(hq.GetReloginDelay(), -1);
}

// A server-group change after the login moves once per frame time; an empty group means the default group.
TEST_F(MgrHqSystemMsgTest, AServerGroupChangeMovesOncePerFrameTime) {
  const int before = KVSTestGetCallCount(KvsOp::ServerGroup);
  const std::string at = Stamp(loginTime_ + 3);
  Push(FramedMsg(kHqSysMsgServerGroup, Stamp(loginTime_ - 3), "<ServerGroup>B</ServerGroup>"));
  EXPECT_EQ(KVSTestGetCallCount(KvsOp::ServerGroup), before) << "before the login";
  Push(FramedMsg(kHqSysMsgServerGroup, at, "<ServerGroup></ServerGroup>"));
  EXPECT_EQ(KVSTestGetCallCount(KvsOp::ServerGroup), before + 1);
  EXPECT_EQ(GetUserSettings().GroupServerFrameTime(std::string()), at);
  Push(FramedMsg(kHqSysMsgServerGroup, at, "<ServerGroup>B</ServerGroup>"));
  EXPECT_EQ(KVSTestGetCallCount(KvsOp::ServerGroup), before + 1) << "the same frame time again";
}

}  // namespace

namespace {

// The notice the simulated service pushes to the demo: a notice of the UTF-8 form for every user of the edition,
// the same for the same seed, which the manager pops up.
TEST_F(MgrHqSystemMsgTest, TheSimulatedServicesDemoNoticePopsUp) {
  const std::string stamp = Stamp(std::time(nullptr));
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    const std::string xml = SimDemoNoticeXml(seed, "VELT", stamp);
    EXPECT_EQ(xml, SimDemoNoticeXml(seed, "VELT", stamp));
    const std::optional<HqSystemMsg> msg = ParseHqSystemMsg(Bytes(xml));
    ASSERT_TRUE(msg.has_value()) << seed;
    EXPECT_TRUE(msg->utf8Form);
    EXPECT_EQ(msg->type, kHqSysMsgNotice);
    EXPECT_EQ(msg->idType, kHqIdTypeEveryone);
    EXPECT_EQ(msg->date, stamp);
    EXPECT_FALSE(msg->title.empty());
    popups_.clear();
    Push(xml);
    ASSERT_EQ(popups_.size(), 1u) << seed;
    EXPECT_EQ(popups_[0].title, msg->title);
  }
}

}  // namespace
