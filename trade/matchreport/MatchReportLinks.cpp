#include "trade/matchreport/MatchReportLinks.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include <algorithm>

#include "data/StockMgr.h"
#include "ext/login/KvsConstants.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/FrameAddressServices.h"
#include "frame/FrameSettings.h"
#include "frame/MainFrame.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/Messages.h"
#include "trade/ReportFrameSettings.h"
#include "trade/accounts/SignedUserQuery.h"
#include "trade/matchreport/MatchReportGrid.h"
#include "trade/matchreport/MatchReportViewConstants.h"

namespace {

// The order-report service's login state: a command notice of this kind carries "state name".
constexpr std::int32_t kNebStateKind = 18;
constexpr int kNebPayloadKind = 72;
constexpr int kNebPayloadText = 76;
constexpr int kNebPayloadTextChars = 128;
// The URL items of the account report pages: orders and fills, futures and options.
constexpr int kUrlOrderReport = 60;
constexpr int kUrlFutureReport = 61;
constexpr int kReportWorkspace = 2;
// The field of a report page's address that names the user whose signed values it carries ("a" is the account).
constexpr const char* kReportUserField = "u";

}  // namespace

BOOL ReadNebLoginState(WPARAM type, LPARAM lParam, int* state) {
  const auto* payload = reinterpret_cast<const BYTE*>(lParam);
  if (type != KVS_NOTIFY_COMMAND || payload == nullptr || state == nullptr) return FALSE;
  std::int32_t kind = 0;
  std::memcpy(&kind, payload + kNebPayloadKind, sizeof(kind));
  const char* text = reinterpret_cast<const char*>(payload + kNebPayloadText);
  const std::string line(text, strnlen(text, kNebPayloadTextChars));
  if (kind != kNebStateKind || line.empty()) return FALSE;
  int number = 0;
  char word[kNebPayloadTextChars] = {};
  if (std::sscanf(line.c_str(), "%d %127s", &number, word) < 1) return FALSE;
  *state = number;
  return TRUE;
}

CMainFrame* FindOwnerMainFrame(const CWnd* wnd) {
  for (CWnd* w = wnd != nullptr ? wnd->GetParent() : nullptr; w != nullptr; w = w->GetParent())
    if (auto* frame = dynamic_cast<CMainFrame*>(w)) return frame;
  return nullptr;
}

BOOL OpenLinkedReportPage(CMainFrame* frame, WPARAM link) {
  const auto* linked = reinterpret_cast<const MatchReportLink*>(link);
  return linked != nullptr ? OpenMatchReportPage(frame, linked->first, linked->second) : FALSE;
}

BOOL OpenMatchReportPage(CMainFrame* frame, const std::string& account, int kind) {
  if (account.empty() || frame == nullptr) return FALSE;
  frame->ActivateWorkspace(kReportWorkspace, FALSE, TRUE);
  const FrameAddressServices& addresses = GetFrameAddressServices();
  if (!addresses.urlItem) return FALSE;
  int item = 0;
  if (kind == 1 || kind == 2 || kind == 3 || kind == 9) {
    SetFrameMatchPage(frame, 1);
    item = kUrlOrderReport;
  } else if (kind == 5 || kind == 6) {
    item = kUrlFutureReport;
  }
  if (item == 0) return FALSE;
  // The configured item takes the account where its one "%s" stands, encoded; it is never a format.
  std::string pattern = addresses.urlItem(item);
  if (addresses.expandUrlMacros) pattern = addresses.expandUrlMacros(pattern, nullptr);
  std::string url = FillWebAddress(pattern, {account});
  if (url.empty()) return FALSE;
  // The broker shows an account's orders and fills only to its user's terminal: an https page gets the user's
  // signed values (they never go out in the clear).
  if (IsHttpsAddress(url)) url += (url.find('?') == std::string::npos ? "?" : "&") + SignedUserQuery(kReportUserField);
  if (OpenInDesktopBrowser(url) != DesktopBrowserResult::kOpened) return FALSE;
  frame->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  return TRUE;
}

bool ShowsReportOf(const std::vector<std::string>& channels, const std::vector<std::string>& accounts,
                   const CMsgSymbol& message) {
  const std::string& account = message.GetMsgKey();
  return std::find(channels.begin(), channels.end(), message.GetMsgID()) != channels.end() &&
         g_pStockMgr != nullptr && g_pStockMgr->IsSubscribedSymbol(account) &&
         std::find(accounts.begin(), accounts.end(), account) != accounts.end();
}

BOOL TakeReportNotice(CMatchReportGrid& grid, WPARAM type, const CMsgSymbol* message,
                      const std::function<bool(const CMsgSymbol&)>& accepts, bool* added) {
  if (added != nullptr) *added = false;
  if (message == nullptr) return FALSE;
  switch (type) {
    case HVM_NOTIFY_CONN_STATE:
      return TRUE;
    case HVM_NOTIFY_HEADER:
    case HVM_NOTIFY_RELOAD:
      grid.RemoveChannelAccounts({message->GetMsgID()}, {message->GetMsgKey()}, TRUE);
      grid.Invalidate();
      return TRUE;
    case HVM_NOTIFY_RECORDS:
    case HVM_NOTIFY_RECORD:
      if (accepts && accepts(*message)) {
        grid.AddMessage(message);
        grid.Invalidate();
        if (added != nullptr) *added = true;
      }
      return TRUE;
    default:
      return FALSE;
  }
}
