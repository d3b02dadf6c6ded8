#include "web/MenuVELTCustomHandler.h"

#include "config/UserSettings.h"
#include "controls/AnnounceDlg.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQObj.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/UrlReplace.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Wnd.h"
#include "web/MenuCommandLink.h"
#include "web/MenuTIROCustomHandler.h"

namespace {

constexpr const char* kTokenMacro = "[MD5ENC]";
constexpr const char* kUserIdMacro = "[UIDENC]";
constexpr size_t kCodeLength = 3;
constexpr size_t kCodeCount = 36;
constexpr const char* kWarningName = "Warning";
constexpr int kDefaultMessageWidth = 540;
constexpr int kDefaultMessageHeight = 460;
constexpr UINT kMessageTitleId = 63748;
constexpr UINT kMessageNoPageId = 63749;

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::string CMenuVELTCustomHandler::DailyToken(int serverDate, const std::string& number) {
  const std::string text = StrFormat("%08d", serverDate) + number;
  return CKvcUtil::EncryptMD5(text, TRUE);
}

std::optional<std::string> CMenuVELTCustomHandler::EncodeUserId(const std::string& loginName,
                                                                const std::string& codes) {
  std::string encoded;
  for (char c : loginName) {
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    size_t index = kCodeCount;
    if (upper >= 'A' && upper <= 'Z') index = static_cast<size_t>(upper - 'A');
    if (upper >= '0' && upper <= '9') index = 26 + static_cast<size_t>(upper - '0');
    if (index >= kCodeCount || codes.size() < (index + 1) * kCodeLength) return std::nullopt;
    encoded += codes.substr(index * kCodeLength, kCodeLength);
  }
  return encoded;
}

std::string CMenuVELTCustomHandler::SignLink(const std::string& link, const std::string& token,
                                             const std::string& encodedId) {
  return ReplaceAll(ReplaceAll(link, kTokenMacro, "MD5=" + token), kUserIdMacro, "UID=" + encodedId);
}

BOOL CMenuVELTCustomHandler::ShowHtmlMessage(const std::string& tsid) {
  CDealMgr* deal = DealMgr();
  std::string url, html;
  int width = 0, height = 0;
  if (deal == nullptr || !deal->GetHtmlTextMessage(tsid, kHtmlMessageId, kWarningName, &url, &html, &width, &height)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMenuVELTCustomHandler: %s has no warning page", tsid.c_str());
    return FALSE;
  }
  if (width == 0 || height == 0) {
    width = kDefaultMessageWidth;
    height = kDefaultMessageHeight;
  }
  const MenuHandlerServices& services = GetMenuHandlerServices();
  const HWND owner = services.firstMainFrameWnd ? services.firstMainFrameWnd() : nullptr;
  CAnnounceDlg dialog(owner != nullptr ? CWnd::FromHandle(owner) : nullptr, width, height);
  dialog.SetButtonMode(0);
  dialog.SetTitle(LoadString(kMessageTitleId));
  if (url.empty()) url = LoadString(kMessageNoPageId);
  if (!html.empty())
    dialog.SetHtmlText(html);
  else
    dialog.SetHtmlUrl(url);
  return dialog.DoModal() == IDOK ? TRUE : FALSE;
}

BOOL CMenuVELTCustomHandler::RunCaWeb(const std::string& tsid, int value) {
  ITSObject* object = CDealMgr::GetTSObject(tsid);
  CDealMgr* deal = DealMgr();
  if (object == nullptr || deal == nullptr) {
    if (object != nullptr) object->Release();
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMenuVELTCustomHandler: no trade service %s for the certificate page",
              tsid.c_str());
    return FALSE;
  }
  const std::string login = GetUserSettings().LoginName();
  BOOL found = FALSE;
  std::string uid, tradeId;
  const int count = object->GetAccountCount();
  for (int i = 0; i < count && !found; ++i) {
    AccInfo account{};
    if (object->GetAccount(i, &account) && EqualsNoCase(account.uid, login)) {
      uid = account.uid;
      tradeId = account.tradeId;
      found = TRUE;
    }
    CUrlReplace::WipeAccount(account);
  }
  object->Release();
  if (!found) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMenuVELTCustomHandler: no account of the user for the certificate page");
    return FALSE;
  }
  deal->InvokeCaWeb(uid, tradeId, value);
  return TRUE;
}

BOOL CMenuVELTCustomHandler::Execute(const std::string& text, const std::string& tsid,
                                     const MenuHandlerRecord& record) {
  if (record.value == CMenuTIROCustomHandler::kLoginNoticeId) return CMenuTIROCustomHandler::ShowLoginNotice();
  if (record.value == kHtmlMessageId) return ShowHtmlMessage(tsid);
  if (IsMenuCommandLink(text)) {
    const std::optional<MenuCommandLink> command = ParseMenuCommandLink(text);
    if (!command) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMenuVELTCustomHandler::Execute(%d) not a command link: %s",
                record.value, text.c_str());
      return FALSE;
    }
    return command->caWeb ? RunCaWeb(tsid, command->number) : PostMenuCommand(*command);
  }
  ITSObject* object = CDealMgr::GetTSObject(tsid);
  if (object == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMenuVELTCustomHandler::Execute(%d) no trade service %s", record.value,
              tsid.c_str());
    return FALSE;
  }
  object->Release();
  const MenuHandlerSettings& settings = GetMenuHandlerServices().settings;
  const std::optional<std::string> encoded = EncodeUserId(GetUserSettings().LoginName(), settings.userIdCodes);
  if (!encoded) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMenuVELTCustomHandler::Execute(%d) the login name has no code: nothing opened",
              record.value);
    return FALSE;
  }
  const std::string link = SignLink(text, DailyToken(HQGetServerDate(), settings.tokenNumber), *encoded);
  return OpenInProgramBrowser("CMenuVELTCustomHandler", link, std::string(), std::string(), record);
}
