// The data-service manager's system messages: forced logouts, re-logins, notices and server-group changes the
// service pushes, each acted on only when it is addressed to this user and edition and newer than the login.
#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "config/UserSettings.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/core/Time.h"
#include "services/MgrHq.h"
#include "services/MsgRecords.h"
#include "services/TradeSvcAccountVector.h"

namespace {

// The login service's login time; empty when it cannot be read.
std::string LoginTime() {
  char buffer[kHqLoginTimeBufferSize] = {};
  if (!KVSGetLoginInfo(KVS_INFO_LOGIN_TIME, buffer, sizeof buffer)) return std::string();
  return buffer;
}

}  // namespace

LRESULT CMgrHq::OnSystemMsg(const std::vector<BYTE>& bytes) {
  const std::optional<HqSystemMsg> msg = ParseHqSystemMsg(bytes);
  if (!msg) {
    MainLog()(KVLOG_INFO).Write("RT Message dropped: the system message loads in neither form");
    return 1;
  }
  if (!IsAddressee(*msg)) return 1;
  switch (msg->type) {
    case kHqSysMsgForceLogout:
      OnForceLogoutMsg(*msg);
      break;
    case kHqSysMsgRelogin:
      if (msg->frameTime.size() >= kHqFrameTimeChars)
        ScheduleRelogin(msg->frameTime.substr(0, kHqFrameDateChars).c_str(),
                        msg->frameTime.substr(kHqFrameTimeOffset, kHqFrameClockChars).c_str());
      break;
    case kHqSysMsgNotice:
      OnNoticeMsg(*msg);
      break;
    case kHqSysMsgServerGroup:
      OnServerGroupMsg(*msg);
      break;
    default:
      break;
  }
  return 1;
}

bool CMgrHq::IsAddressee(const HqSystemMsg& msg) const {
  if (msg.appId != Host().GetEditionCode()) return false;
  const std::string user = GetUserSettings().UserIDFull();
  switch (msg.idType) {
    case kHqIdTypeEveryone:
      return true;
    case kHqIdTypeUser:
      return EqualsNoCase(user, msg.id);
    case kHqIdTypeUserPrefix:
      return user.size() >= msg.id.size() && EqualsNoCase(user.substr(0, msg.id.size()), msg.id);
    case kHqIdTypeAccount:
    case kHqIdTypeAccountPrefix: {
      const size_t comma = msg.id.find(',');
      if (!Host().IsTradeEdition() || comma == std::string::npos || g_pTradeSvcAccounts == nullptr) return false;
      const int kind = std::atoi(msg.id.substr(0, comma).c_str());
      return g_pTradeSvcAccounts->HasAccount(kind, msg.id.substr(comma + 1),
                                             msg.idType == kHqIdTypeAccountPrefix ? TRUE : FALSE) != FALSE;
    }
    default:
      return false;
  }
}

bool CMgrHq::AfterLogin(const std::string& frameTime) const {
  if (frameTime.size() < kHqFrameTimeChars) return false;
  const std::string login = LoginTime();
  return !login.empty() && CKvcUtil::LargerStrDate(frameTime, login);
}

int CMgrHq::StartSpreadTimer(UINT_PTR id, UINT_PTR* pending) {
  const int delay = static_cast<int>(::GetTickCount() % kHqPushedActionSpreadMs);
  *pending = SetTimer(id, static_cast<UINT>(delay));
  return delay;
}

void CMgrHq::OnForceLogoutMsg(const HqSystemMsg& msg) {
  CUserSettings& settings = GetUserSettings();
  if (!AfterLogin(msg.frameTime)) return;
  const std::string last = settings.ForceLogout(std::string());
  if (!last.empty() && !(msg.frameTime > last)) return;
  settings.ForceLogout(msg.frameTime);
  if (forceLogoutTimer_ != 0) return;
  forceLogoutText_ = msg.text;
  forceLogoutDelay_ = StartSpreadTimer(kHqTimerForceLogout, &forceLogoutTimer_);
  MainLog()(KVLOG_INFO).Write("RT Message ForceLogout Before-Perform: Exec After %d", forceLogoutDelay_);
}

void CMgrHq::OnNoticeMsg(const HqSystemMsg& msg) {
  if (!msg.utf8Form || msg.lang != GetLanguage()) return;
  const std::string key = HqNoticeKey(msg);
  std::time_t when = 0;
  const bool dated = msg.date.find('-') != std::string::npos && CKvcUtil::StrDateToTime(msg.date, &when);
  const bool recent = dated && std::time(nullptr) - when <= static_cast<std::time_t>(kHqNoticeMaxAgeDays) * 86400;
  if (!recent || key.empty() || std::find(readNotices_.begin(), readNotices_.end(), key) != readNotices_.end()) return;
  CUserSettings& settings = GetUserSettings();
  readNotices_.push_back(key);
  settings.ExchangeReadMessages(readNotices_, FALSE);
  if (msg.sourceId.empty()) {
    if (static_cast<DWORD>(msg.seqNo) > settings.GetSysMsgSeq()) settings.SetSysMsgSeq(static_cast<DWORD>(msg.seqNo));
  } else if (msg.seqNo > settings.RTMsgFlag(msg.sourceId, -1)) {
    settings.RTMsgFlag(msg.sourceId, msg.seqNo);
  }
  const std::string source = msg.sourceId.empty() ? std::string(kHqNoticeDefaultSource) : msg.sourceId;
  const std::string text = CKvcUtil::ConvertLineFeed(TrimWhitespace(msg.text));
  const std::string title = TrimWhitespace(msg.title);
  const std::string url = TrimWhitespace(msg.url);
  std::vector<MsgRecordData> records(1);
  MsgRecordData& record = records[0];
  record.title = title;
  record.content = text;
  record.link = url;
  record.source = source;
  record.seqNo = StrFormat("%d", msg.seqNo);
  record.time = when;
  record.id = msg.id;
  record.idType = StrFormat("%d", msg.idType);
  record.appId = msg.appId;
  if (!msgRecFolder_.empty() && !SaveMsgRecords(msgRecFolder_, records, msg.lang))
    MainLog()(KVLOG_FAILURE).Write("RT Message Notice: the day's file of %s is not written", msgRecFolder_.c_str());
  // The message board takes the record when it is there; otherwise it goes with this call.
  if (noticeLinks_.offerToBoard) noticeLinks_.offerToBoard(records);
  if (noticeLinks_.showPushedMessage) {
    HqPushedPopup popup;
    popup.text = text;
    popup.title = title;
    popup.link = StrFormat("%s,%s,%s", source.c_str(), msg.date.c_str(), url.c_str());
    popup.value1 = kHqNoticePopupValue1;
    popup.value2 = kHqNoticePopupValue2;
    popup.command = kHqNoticePopupCommand;
    noticeLinks_.showPushedMessage(popup);
  }
  MainLog()(KVLOG_INFO).Write("RT Message Notice: Source [%s] SeqNo [%d] Date [%s]", source.c_str(), msg.seqNo,
                              msg.date.c_str());
}

void CMgrHq::OnServerGroupMsg(const HqSystemMsg& msg) {
  CUserSettings& settings = GetUserSettings();
  if (!AfterLogin(msg.frameTime)) return;
  const std::string last = settings.GroupServerFrameTime(std::string());
  if (!last.empty() && !CKvcUtil::LargerStrDate(msg.frameTime, last)) return;
  settings.GroupServerFrameTime(msg.frameTime);
  MainLog()(KVLOG_INFO).Write("RT Message Force Change Server Group: FrameTime [%s] ServerGroup [%s]",
                              msg.frameTime.c_str(), msg.serverGroup.c_str());
  SwapServer(msg.serverGroup.empty() ? TRUE : FALSE, msg.serverGroup.c_str());
}

void CMgrHq::ScheduleRelogin(const char* date, const char* time) {
  const std::string day = date ? date : "";
  const std::string clock = time ? time : "";
  reloginRequest_ = day + " " + clock;
  if (Host().IsLoginDlgRunning()) {
    MainLog()(KVLOG_INFO).Write("RT Message Relogin: User is in login dialog");
    return;
  }
  if (Host().GetServiceConnState() == 0) {
    MainLog()(KVLOG_INFO).Write("RT Message Relogin: User is logout-status");
    return;
  }
  const std::string login = LoginTime();
  if (login.size() >= kHqFrameTimeChars) {
    const std::string loginDay = login.substr(0, kHqFrameDateChars);
    if (loginDay > day) return;
    if (loginDay == day && login.substr(kHqFrameTimeOffset, kHqFrameClockChars) > clock) return;
  }
  if (reloginTimer_ != 0) return;
  reloginDelay_ = StartSpreadTimer(kHqTimerRelogin, &reloginTimer_);
  MainLog()(KVLOG_INFO).Write("RT Message Relogin Before-Perform: Exec After %d (FrameTime: %s %s)", reloginDelay_,
                              day.c_str(), clock.c_str());
}

void CMgrHq::OnSpreadTimer(UINT_PTR id) {
  KillTimer(id);
  if (id == kHqTimerRelogin) {
    reloginTimer_ = 0;
    if (noticeLinks_.relogin) noticeLinks_.relogin();
    MainLog()(KVLOG_INFO).Write("RT Message Relogin After-Perform");
    return;
  }
  forceLogoutTimer_ = 0;
  Host().Disconnect(kHqForceLogoutMode);
  if (noticeLinks_.showServiceNotice) noticeLinks_.showServiceNotice(forceLogoutText_);
  MainLog()(KVLOG_INFO).Write("RT Message ForceLogout After-Perform: %s", forceLogoutText_.c_str());
}
