// The frame manager's steps after a login that concern the user's entitlements: the catalogue that names them,
// the notice of those ending soon and the re-login for those that have ended.
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/EntitlementExpiry.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "services/MgrKvs.h"

namespace {

// The catalogue text is a whole document, far longer than the application type the same item also answers.
constexpr int kCatalogueTextSize = 65536;

constexpr UINT IDS_EXPIRY_HOURS_MINUTES = 63754;
constexpr UINT IDS_EXPIRY_MINUTES = 63757;
constexpr UINT IDS_EXPIRY_HOURS = 63758;

std::string CatalogueText() {
  std::string buffer(kCatalogueTextSize, '\0');
  if (!KVSGetUserInfo(kUserInfoAppType, buffer.data(), kCatalogueTextSize, "")) return {};
  buffer.resize(std::char_traits<char>::length(buffer.c_str()));
  return buffer;
}

}  // namespace

void CFrameMgr::OnLoginEntitlements() {
  BuildCatalogue();
  if (IsEntitlementExpired()) {
    // The login asked for by an ending: its list is handed on once, and this login does not check again.
    MainLog()(kLogInfo).Write("CFrameMgr logged in again for the ended entitlements [%s]", expiredList_.c_str());
    SetEntitlementExpired(FALSE);
    if (!catalogue_.Items().empty()) ShowExpiryNotice();
    return;
  }
  if (catalogue_.Items().empty()) return;
  ShowExpiryNotice();
  CheckExpired();
}

void CFrameMgr::BuildCatalogue() {
  catalogue_.Build(CatalogueText());
  MainLog()(kLogInfo).Write("CFrameMgr the entitlement catalogue names %d items",
                            static_cast<int>(catalogue_.Items().size()));
}

std::string CFrameMgr::GetEntitlementName(const std::string& id, const std::string& subId) const {
  return catalogue_.GetName(id, subId);
}

void CFrameMgr::ShowExpiryNotice() {
  const std::int64_t now = GetServerTime(TRUE);
  std::vector<EntitlementRecord> records = CEntitlementExpiry::ReadRecords(KVS_AUTH_EXCH);
  const std::vector<EntitlementRecord> news = CEntitlementExpiry::ReadRecords(KVS_AUTH_NEWS);
  records.insert(records.end(), news.begin(), news.end());
  const auto spans = CEntitlementExpiry::EndingSoon(catalogue_, records, now);
  if (spans.empty()) return;
  const CEntitlementExpiry::LineFormats formats{LoadString(IDS_EXPIRY_HOURS_MINUTES), LoadString(IDS_EXPIRY_HOURS),
                                                LoadString(IDS_EXPIRY_MINUTES)};
  const std::string text = CEntitlementExpiry::NoticeText(spans, formats);
  CloseExpiryPopup();
  if (!ShowExpiryPopup(text)) MainLog()(kLogFailure).Write("CFrameMgr the expiry notice cannot be shown");
}

void CFrameMgr::CheckExpired() {
  const std::int64_t now = GetServerTime(TRUE);
  std::string list;
  if (!CEntitlementExpiry::FindEnded(CEntitlementExpiry::ReadRecords(KVS_AUTH_EXCH),
                                     CEntitlementExpiry::ReadRecords(KVS_AUTH_NEWS), now, list))
    return;
  SetEntitlementExpired(TRUE);
  expiredList_ = list;
  MainLog()(kLogInfo).Write("CFrameMgr entitlements ended [%s]: logging in again", list.c_str());
  if (CMgrKvs* login = services_.GetMgrKvs()) login->Relogin();
}
