// The trade-server bridge's certificate expiry: when the plug-in says the active service's certificate expires,
// the notice after the sign check, the renewal question after a login, and whether a certificate's plug-in
// accepts it.
#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>

#include "controls/UnLoginAnnounceDlg.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "plugins/interface/ICAPlugin.h"
#include "services/CAMgr.h"
#include "services/CASettingItem.h"
#include "services/MgrHV2.h"
#include "services/ProxyRef.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"
#include "services/TradeSvcAccount.h"
#include "services/TradeSvcAccountVector.h"
#include "services/UserAcc.h"

namespace {

// Works on the active service's certificates through ForEachCertificateOf, so accounts that share
// a certificate lead to one notice or one question. NotifyCertExpiry has CheckCertExpiry ask the
// plug-in for an expiry text, which ExpiryOfText turns into a state, and CertNoticeText words what
// ShowCertNotice displays. PromptCertRenewal instead leaves the judgement to the plug-in and opens
// the broker's certificate page on a yes. An opened plug-in is released by the function that uses
// it, and records and requests are wiped because they carry signer keys.
constexpr UINT IDS_CERT_NOTICE_TITLE = 38235;
constexpr UINT IDS_CERT_NO_DATE = 38236;
constexpr UINT IDS_CERT_EXPIRING = 38237;
constexpr UINT IDS_CERT_EXPIRED = 38238;
constexpr UINT IDS_CERT_ASK_EXPIRING = 38241;
constexpr UINT IDS_CERT_ASK_EXPIRED = 38242;
constexpr UINT IDS_CERT_ASK_UNKNOWN = 38243;
constexpr UINT IDS_CERT_NAME = 47802;
constexpr UINT IDS_CERT_DAYS_LEFT = 51294;
constexpr UINT IDS_CERT_IS_EXPIRED = 51295;
constexpr UINT IDS_CERT_EXPIRY_DATE = 37104;
// The broker's HTML message the notice is sized by and, for a certificate that expires, ends with.
constexpr int kCertNoticeMessageId = 11101;
constexpr const char* kCertNoticeMessageName = "CANotice";
// How far ahead the notice and the question warn when the service has no certificate setting.
constexpr int kNoticeDefaultWarnDays = 14;
constexpr int kRenewalDefaultWarnDays = 7;
constexpr const char* kCertExpiredText = "CAExpired";
constexpr long kCertSecondsPerDay = 24 * 60 * 60;

std::string CertActiveTSID() {
  const CDealMgr* deal = DealMgr();
  return deal != nullptr ? deal->GetActServiceTSID() : std::string();
}

// A failed lookup returns the fallback itself, not the variable handed to the call. A service set
// to 30 days warns at 30 in both the notice and the question; one without a setting warns at 14
// and 7.
int CertWarnDays(int fallback) {
  int days = fallback;
  const CDealMgr* deal = DealMgr();
  if (deal == nullptr || !deal->GetCASetting(CertActiveTSID(), &days)) return fallback;
  return days;
}

// Comparing the lengths first keeps a mere prefix from matching: "caexpired" equals "CAExpired",
// but "CAExpired1" has 10 characters against 9 and does not.
bool CertEqualsNoCase(const std::string& a, const char* b) {
  return a.size() == std::strlen(b) && strncasecmp(a.c_str(), b, a.size()) == 0;
}

// The active service's certificate record of the type and owner with its plug-in opened; FALSE holds nothing.
BOOL CertOpenActivePlugin(int type, const std::string& owner, const char* unit, HVP_CAINFO& record, ICAPlugin*& plugin) {
  // Both outputs are reset before the first return, so a caller never sees a plug-in left from an
  // earlier call.
  plugin = nullptr;
  std::memset(&record, 0, sizeof record);
  CProxyRef<ITSObject> object;
  *object.Out() = CDealMgr::GetTSObject();
  if (!object || !object->GetCAInfo(type, owner.c_str(), &record)) return FALSE;
  // From here the caller has to release the plug-in and wipe the record, which holds the signer
  // key.
  if (OpenCAPluginOf(record, unit, plugin)) return TRUE;
  WipeBytes(&record, sizeof record);
  return FALSE;
}

// Falls back to the owner when the service list, the service, the user or the display name is
// missing; the notice then reads "owner(owner)".
std::string CertDisplayNameOf(const std::string& owner) {
  CTradeSvcAccount* service = g_pTradeSvcAccounts != nullptr ? g_pTradeSvcAccounts->Find(CertActiveTSID()) : nullptr;
  const CUserAcc* user = service != nullptr ? service->FindUserAcc(owner) : nullptr;
  return user != nullptr && !user->GetDispUID().empty() ? user->GetDispUID() : owner;
}

}  // namespace

// Takes the current time as an argument, so the caller decides what "now" is. The empty text and
// the expired word are settled first because neither can be read as a date.
CertExpiry CMgrHV2::ExpiryOfText(const std::string& text, std::time_t now, int warnDays) {
  CertExpiry out;
  if (text.empty()) {
    out.state = CertExpiry::kNoDate;
    return out;
  }
  // Only the state is set here: the word carries no date from which a day count could be worked
  // out.
  if (CertEqualsNoCase(text, kCertExpiredText)) {
    out.state = CertExpiry::kExpired;
    return out;
  }
  std::tm t{};
  // The date comes from the first 8 characters and the time from the last 6, so "20300307235959"
  // and "20300307 235959" read the same. The minimum of 14 keeps the two parts from overlapping.
  const bool read = text.size() >= 14 &&
                    std::sscanf(text.substr(0, 8).c_str(), "%4d%2d%2d", &t.tm_year, &t.tm_mon, &t.tm_mday) == 3 &&
                    std::sscanf(text.substr(text.size() - 6).c_str(), "%2d%2d%2d", &t.tm_hour, &t.tm_min, &t.tm_sec) == 3;
  // A text that is no date gives no date.
  if (!read) {
    out.state = CertExpiry::kNoDate;
    return out;
  }
  // The date is written before the fields are shifted to the ranges of std::tm; "20300307" gives
  // "2030/3/7", while the shifted fields would give 130/2/7.
  out.date = StrFormat("%d/%d/%d", t.tm_year, t.tm_mon, t.tm_mday);
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  // A negative value lets mktime work out whether daylight saving time applies; the text is taken
  // as local time.
  t.tm_isdst = -1;
  const std::time_t expiry = std::mktime(&t);
  // Whole days, truncated toward zero.
  out.daysLeft = static_cast<int>(static_cast<long>(std::difftime(expiry, now)) / kCertSecondsPerDay);
  // The limit itself still warns: with 14 warning days, 14 days left is kExpiring and 15 is
  // kValid. An expiry 36 hours ahead counts as 1 day.
  out.state = out.daysLeft < 0 ? CertExpiry::kExpired : out.daysLeft > warnDays ? CertExpiry::kValid : CertExpiry::kExpiring;
  return out;
}

// Returns TRUE only when the plug-in answered; the state in out says what it answered. Out may be
// null, and on FALSE it receives a default CertExpiry instead of keeping its old content.
BOOL CMgrHV2::CheckCertExpiry(int type, const std::string& owner, CertExpiry* out) {
  CertExpiry found;
  HVP_CAINFO record;
  ICAPlugin* plugin = nullptr;
  if (!CertOpenActivePlugin(type, owner, "CheckCertExpiry()", record, plugin)) {
    if (out != nullptr) *out = found;
    return FALSE;
  }
  CA_INFO_REQUEST request;
  std::memset(&request, 0, sizeof request);
  request.kind = CA_INFO_CERT_CHECKED;
  // The copy stops one byte short of the target, and the zeroed request supplies the terminator.
  // The source size is a limit too, since a full record field may have no terminator.
  std::strncpy(request.text1, record.signer, std::min(sizeof record.signer, sizeof request.text1 - 1));
  std::strncpy(request.text2, record.signerKey, std::min(sizeof record.signerKey, sizeof request.text2 - 1));
  const int asked = plugin->GetInfo(&request);
  plugin->Release();
  WipeBytes(&record, sizeof record);
  // Two conditions must hold: the call succeeded and the plug-in set value to 1, which the cleared
  // request holds as 0.
  const bool answered = asked != 0 && request.value == 1;
  // The text is copied out before the request is wiped, because ExpiryOfText needs it afterwards.
  const std::string text = answered ? RecordFieldText(request.text1, sizeof request.text1) : std::string();
  WipeBytes(&request, sizeof request);
  if (answered) found = ExpiryOfText(text, std::time(nullptr), CertWarnDays(kNoticeDefaultWarnDays));
  if (out != nullptr) *out = found;
  return answered ? TRUE : FALSE;
}

// An empty result means there is nothing to tell, as for a valid certificate; NotifyCertExpiry
// then opens no dialog. The lines are parted by newlines, which ShowCertNotice converts.
std::string CMgrHV2::CertNoticeText(const CertExpiry& expiry, const std::string& displayName,
                                    const std::string& owner) {
  const std::string name = LoadString(IDS_CERT_NAME);
  if (expiry.state == CertExpiry::kNoDate) {
    return StrFormat("%s\n\n%s: %s(%s)", LoadString(IDS_CERT_NO_DATE).c_str(), name.c_str(), displayName.c_str(),
                     owner.c_str());
  }
  if (expiry.state != CertExpiry::kExpiring && expiry.state != CertExpiry::kExpired) return std::string();
  const bool expiring = expiry.state == CertExpiry::kExpiring;
  const std::string days = expiring ? FormatResource(LoadString(IDS_CERT_DAYS_LEFT), {std::to_string(expiry.daysLeft)})
                                    : LoadString(IDS_CERT_IS_EXPIRED);
  return StrFormat("%s\n\n%s: %s(%s)\n%s\n%s: %s\n", LoadString(expiring ? IDS_CERT_EXPIRING : IDS_CERT_EXPIRED).c_str(),
                   name.c_str(), displayName.c_str(), owner.c_str(), days.c_str(),
                   LoadString(IDS_CERT_EXPIRY_DATE).c_str(), expiry.date.c_str());
}

void CMgrHV2::ShowCertNotice(const std::string& text, bool appendMessage) {
  std::string url, message;
  int width = 0, height = 0;
  if (const CDealMgr* deal = DealMgr()) {
    // Asked for even when the message is not appended, because the dialog's size comes from the
    // same call. Without a deal manager the width and height stay 0.
    deal->GetHtmlTextMessage(CertActiveTSID(), kCertNoticeMessageId, kCertNoticeMessageName, &url, &message, &width, &height);
  }
  std::string html;
  // HTML would run the lines together, so each newline becomes a break: "a\n\nb" turns into
  // "a<BR><BR>b".
  for (char c : text) html += c == '\n' ? std::string("<BR>") : std::string(1, c);
  if (appendMessage) html += message;
  CUnLoginAnnounceDlg dialog(Host().GetOwnerMainFrame(), width, height);
  dialog.SetCaption(LoadString(IDS_CERT_NOTICE_TITLE));
  dialog.SetHtmlText(html);
  Host().RunDialogOverFrames(dialog);
}

// FALSE means only that there is no active trade object; TRUE is returned even if no certificate
// needed a notice. Accounts without a certificate record are passed over without a log line.
BOOL CMgrHV2::NotifyCertExpiry(int type) {
  CProxyRef<ITSObject> object;
  *object.Out() = CDealMgr::GetTSObject();
  if (!object) return FALSE;
  ForEachCertificateOf(object.Get(), type, "NotifyCertExpiry()", [&](const HVP_CAINFO& record, const std::string& owner) {
    CertExpiry expiry;
    // Returning from the callback skips this certificate alone; the walk goes on with the next
    // one.
    if (!CheckCertExpiry(record.type, owner, &expiry)) return;
    const std::string text = CertNoticeText(expiry, CertDisplayNameOf(owner), owner);
    if (!text.empty()) ShowCertNotice(text, expiry.state != CertExpiry::kNoDate);
  }, false);
  return TRUE;
}

// SetupCA calls this after a login when a required certificate has the fields for the check. The
// result is 1 on every path, so it does not tell whether a question was asked or answered.
int CMgrHV2::PromptCertRenewal(int type) {
  CProxyRef<ITSObject> object;
  *object.Out() = CDealMgr::GetTSObject();
  if (!object) return 1;
  ForEachCertificateOf(object.Get(), type, "PromptCertRenewal()", [&](const HVP_CAINFO& record, const std::string& owner) {
    ICAPlugin* plugin = nullptr;
    // A plug-in that cannot be opened asks nothing.
    if (!OpenCAPluginOf(record, "PromptCertRenewal()", plugin)) return;
    CA_INFO_REQUEST request;
    std::memset(&request, 0, sizeof request);
    request.kind = CA_INFO_CERT_EXPIRY;
    std::strncpy(request.text1, record.signer, std::min(sizeof record.signer, sizeof request.text1 - 1));
    std::strncpy(request.text2, record.signerKey, std::min(sizeof record.signerKey, sizeof request.text2 - 1));
    // The field works both ways: it takes the warning days in and brings the certificate's state
    // back, which is read after the call.
    request.value = CertWarnDays(kRenewalDefaultWarnDays);
    const int asked = plugin->GetInfo(&request);
    // The plug-in is released and the request wiped before the question opens, so neither is held
    // while the user decides.
    plugin->Release();
    const int state = request.value;
    WipeBytes(&request, sizeof request);
    if (asked == 0) return;
    UINT question = 0;
    if (state == CA_CERT_EXPIRED) question = IDS_CERT_ASK_EXPIRED;
    else if (state == CA_CERT_EXPIRING) question = IDS_CERT_ASK_EXPIRING;
    else if (state == CA_CERT_UNKNOWN) question = IDS_CERT_ASK_UNKNOWN;
    // A state other than these three, such as a certificate that is still good, asks nothing.
    if (question == 0) return;
    const std::string text = FormatResource(LoadString(question), {owner});
    if (Host().ShowMessageOver(Host().GetOwnerMainFrame(), text, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    const CDealMgr* deal = DealMgr();
    if (deal == nullptr || !deal->InvokeCaWeb(RecordFieldText(record.signer, sizeof record.signer), owner, 0)) {
      MainLog()(KVLOG_FAILURE).Write("PromptCertRenewal() the broker's certificate page cannot be opened");
    }
  }, false);
  return 1;
}

// TRUE needs an answer of exactly 1 from the plug-in; a missing record or a plug-in that cannot be
// opened gives FALSE.
BOOL CMgrHV2::InitActiveCAPlugin(int type, const std::string& owner) {
  HVP_CAINFO record;
  ICAPlugin* plugin = nullptr;
  if (!CertOpenActivePlugin(type, owner, "InitActiveCAPlugin()", record, plugin)) return FALSE;
  std::string signer = RecordFieldText(record.signer, sizeof record.signer);
  std::string key = RecordFieldText(record.signerKey, sizeof record.signerKey);
  const int accepted = plugin->CheckCert(signer.c_str(), key.c_str());
  WipeString(key);
  WipeBytes(&record, sizeof record);
  plugin->Release();
  return accepted == 1 ? TRUE : FALSE;
}

// Hands the certificate file, password and use type stored for the uid to the plug-in. TRUE means
// that stored settings were found; without them the plug-in is opened and released but given
// nothing.
BOOL CMgrHV2::SetupAccountCA(int type, const std::string& uid) {
  HVP_CAINFO record;
  ICAPlugin* plugin = nullptr;
  if (!CertOpenActivePlugin(type, uid, "SetupAccountCA()", record, plugin)) return FALSE;
  std::string file, password;
  int useType = kCADefaultUseType;
  CCAMgr* settings = Host().GetCAMgr();
  const bool known = settings != nullptr && settings->GetData(uid, file, password, useType);
  if (known) {
    const std::string signer = RecordFieldText(record.signer, sizeof record.signer);
    plugin->SetCertificate(signer.c_str(), file.c_str(), password.c_str(), useType);
  }
  // The password is wiped whether or not settings were found, and only after SetCertificate has
  // read it.
  WipeString(password);
  WipeBytes(&record, sizeof record);
  plugin->Release();
  return known ? TRUE : FALSE;
}
