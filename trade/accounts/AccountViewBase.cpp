/*
 * Carries the account box, the selection and the single running query that account report views
 * share. A view fills the box, takes the selection as a copy in m_selected, and sends a query for
 * it; StartRequest keeps the request until CancelPending gives it up. Completion comes back as
 * WM_TRADE_REQUEST_DONE, where OnAnswer can fetch the outcome through TakeResult. Box items hold
 * raw pointers into m_accounts, so the box and that list must always be emptied and filled
 * together.
 */
#include "trade/accounts/AccountViewBase.h"

#include <cstring>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "ext/ui/KvtReportCtrl.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DlgControls.h"
#include "trade/KvtContainerFace.h"
#include "trade/accounts/AccountKeyRoute.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/ResultErrorText.h"

CAccountViewBase::CAccountViewBase(UINT templateId, CWnd* parent)
    : CResizeDialog(templateId, parent), m_templateId(templateId) {
  ClearSelection();
}

// A request still running would otherwise outlive the view it reports to.
CAccountViewBase::~CAccountViewBase() { CancelPending(); }

// The colour choice is stored first because creating the dialog can already run code that applies
// the colours.
BOOL CAccountViewBase::Create(CWnd* parent, int followColours) {
  m_followColours = followColours;
  return CDialog::Create(m_templateId, parent);
}

std::string CAccountViewBase::FieldText(const char* field, std::size_t size) { return RecordFieldText(field, size); }

std::string CAccountViewBase::ActiveTsid() {
  const CDealMgr* deal = DealMgr();
  return deal != nullptr ? deal->GetActServiceTSID() : std::string();
}

// Two states count as connected: HVP_STATE_CONNECTED and the value right after it.
bool CAccountViewBase::Connected() const {
  const int state = CDealMgr::TradeConnState(ServiceTsid());
  return state == HVP_STATE_CONNECTED || state == HVP_STATE_CONNECTED + 1;
}

// Returns true only if at least one account was listed. The selection is not touched here, so the
// caller must follow up with TakeSelection or ClearSelection.
bool CAccountViewBase::FillAccountBox() {
  auto* box = GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS);
  if (box == nullptr) return false;
  box->ResetContent();
  m_accounts.clear();
  ITSObject* service = CDealMgr::GetTSObject(ServiceTsid());
  if (service == nullptr) return false;
  const int count = service->GetAccountCount();
  // The box's items point into the list: it is reserved whole before the first is added.
  m_accounts.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) {
    AccInfo account{};
    // A kind of -1 marks the record as unset until GetAccount fills it.
    account.kind = -1;
    if (!service->GetAccount(i, &account) || !AcceptsAccount(account)) continue;
    m_accounts.push_back(account);
    const int item = box->AddString(GetAccountDisplayText(account));
    // The index AddString returned is used, not i: skipped accounts make the two differ. With five
    // accounts of which the second is refused, the third one becomes the second item at the
    // latest. The reserve for all five keeps the earlier items' pointers valid as the list grows.
    box->SetItemData(item, reinterpret_cast<DWORD_PTR>(&m_accounts.back()));
  }
  service->Release();
  return !m_accounts.empty();
}

// The account must not be a reference into m_accounts, which is cleared before the copy is made.
void CAccountViewBase::ListOnlyAccount(const AccInfo& account) {
  auto* box = GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS);
  if (box == nullptr) return;
  box->ResetContent();
  m_accounts.clear();
  m_accounts.push_back(account);
  const int item = box->AddString(GetAccountDisplayText(account));
  if (item >= 0) {
    box->SetItemData(item, reinterpret_cast<DWORD_PTR>(&m_accounts.back()));
    box->SetCurSel(item);
  }
  TakeSelection(false);
}

void CAccountViewBase::EmptyAccountBox() {
  if (auto* box = GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS)) box->ResetContent();
  m_accounts.clear();
}

// The record is copied, so m_selected stays valid when the box is refilled and its pointers die.
// Without a selected item, keep decides whether the former account remains or is cleared.
void CAccountViewBase::TakeSelection(bool keep) {
  auto* box = GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS);
  const int selected = box != nullptr ? box->GetCurSel() : -1;
  const auto* account = selected >= 0 ? reinterpret_cast<const AccInfo*>(box->GetItemData(selected)) : nullptr;
  if (account != nullptr) {
    m_selected = *account;
    m_hasSelection = true;
  } else if (!keep) {
    ClearSelection();
  }
}

void CAccountViewBase::ClearSelection() {
  m_selected = AccInfo{};
  m_selected.kind = -1;
  m_hasSelection = false;
}

bool CAccountViewBase::SendMixedQuery(const char* key, const std::function<bool(ITSParam&)>& fill) {
  if (!m_hasSelection) return false;
  ITSObject* service = CDealMgr::GetTSObject(ServiceTsid());
  if (service == nullptr) {
    KVLogLine(kViewLog, KVLOG_FAILURE, "%s::SendQuery() no trade service", LogName());
    return false;
  }
  ITSParam* params = nullptr;
  ITSRequest* request = nullptr;
  // The chain stops at the first failure: fill sees only parameters that were created, and the
  // request is built only from parameters that fill accepted.
  const bool made =
      HVPCreateTSParam(&params) && fill(*params) && HVPRequest_MIXQueryData(service, &request, key, params);
  if (params != nullptr) params->Release();
  // A request that was not fully made is passed as null, so StartRequest logs the failure; it
  // never sees the partial request, which is released on the next line.
  const bool sent = StartRequest(service, made ? request : nullptr, key);
  if (!made && request != nullptr) request->Release();
  service->Release();
  return sent;
}

// Takes over the caller's reference to the request: it is released here on failure and kept in
// m_request on success. The caller must not release it after either outcome.
bool CAccountViewBase::StartRequest(ITSObject* service, ITSRequest* request, const char* what) {
  HVP_ACCOUNT_INFO account{};
  bool sent = false;
  if (m_hasSelection && service != nullptr && request != nullptr &&
      CDealMgr::BuildRequestAccInfo(service, &account, FieldText(m_selected.tradeId, sizeof(m_selected.tradeId)).c_str(),
                                    FieldText(m_selected.tradeKey, sizeof(m_selected.tradeKey)).c_str(),
                                    kReportRequestAccountCode, kReportAnyAccountType) &&
      request->SetAccInfo(&account)) {
    // The answer is delivered as a message to this view's window, so the window must exist before
    // a query is sent.
    HVP_NOTIFYPARAM notify;
    notify.hWnd = GetSafeHwnd();
    notify.message = WM_TRADE_REQUEST_DONE;
    notify.tag = 0;
    sent = request->Call(&notify) >= 0;
  }
  // The account record carries the trade password: it goes no further than the request.
  std::memset(&account, 0, sizeof account);
  if (!sent) {
    KVLogLine(kViewLog, KVLOG_FAILURE, "%s::SendQuery() the %s query did not start", LogName(), what);
    if (request != nullptr) request->Release();
    return false;
  }
  // The earlier request is dropped only now that the new one has started, so a failed start leaves
  // it running. This must precede the assignment, or the new request would be the one cancelled.
  CancelPending();
  m_request = request;
  m_running = true;
  return true;
}

void CAccountViewBase::CancelPending() {
  m_running = false;
  if (m_request == nullptr) return;
  m_request->Cancel();
  m_request->Release();
  m_request = nullptr;
}

// Ends the running state even when there is no result to take. The request itself stays in
// m_request until CancelPending releases it.
ITSResult* CAccountViewBase::TakeResult() {
  m_running = false;
  ITSResult* result = nullptr;
  if (m_request == nullptr || !m_request->GetResult(&result)) return nullptr;
  return result;
}

void CAccountViewBase::ReportRefusal(ITSResult& result, const char* step, bool userAsked) {
  KVLogLine(kViewLog, KVLOG_FAILURE, "%s::%s code %d %s %s", LogName(), step, result.GetResultCode(),
            result.GetErrorCode().c_str(), result.GetDescription().c_str());
  if (userAsked)
    kvShowMessageStr(GetSafeHwnd(), ResultErrorText(result.GetErrorCode(), result.GetDescription()), MB_ICONERROR);
}

void CAccountViewBase::EnableQueryButton(BOOL enable) {
  if (CWnd* button = GetDlgItem(IDC_ACCOUNT_VIEW_QUERY)) button->EnableWindow(enable);
}

// The most basic cause wins: no connection is reported before an empty account list, and that
// before a missing selection.
void CAccountViewBase::ExplainNoAccount() {
  UINT text = kAccountStrNoSelection;
  if (!Connected()) text = kAccountStrNotConnected;
  else if (m_accounts.empty()) text = kAccountStrNoAccounts;
  kvShowMessageStr(GetSafeHwnd(), LoadString(text), 0);
}

// A zero sender or group addresses everyone, hidden views included. Otherwise a view must be
// visible, not be the sender and share the group: group 2 reaches a view whose own group is 2 but
// not one of group 3.
bool CAccountViewBase::HearsBroadcast(WPARAM sender, LPARAM group, LPARAM ownGroup) const {
  if (sender == 0 || group == 0) return true;
  if (!IsWindowVisible() || reinterpret_cast<HWND>(sender) == GetSafeHwnd() || group != ownGroup) return false;
  // Another view's query reaches the view only in the first workspaces of its main frame.
  const CMainFrame* frame = CKvtContainerFace::FrameOf(const_cast<CAccountViewBase*>(this));
  return frame == nullptr || frame->GetCurWorkspace() <= kBroadcastWorkspaceLast;
}

// TRUE ends the message here. FALSE lets it go on to the focused control while bypassing the
// dialog's own key handling, which only the default case runs.
BOOL CAccountViewBase::RouteToHost(MSG* msg) {
  if (msg == nullptr) return FALSE;
  switch (RouteKeyToParent(GetParent(), *msg)) {
    case kKeyRouteEaten: return TRUE;
    case kKeyRouteDispatch: return FALSE;
    default: return CResizeDialog::PreTranslateMessage(msg);
  }
}

BOOL CAccountViewBase::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == IDC_ACCOUNT_VIEW_QUERY && code == BN_CLICKED) {
    OnQueryButton();
    return TRUE;
  }
  if (id == IDC_ACCOUNT_VIEW_ACCOUNTS && code == CBN_SELCHANGE) {
    OnAccountChosen();
    return TRUE;
  }
  return CResizeDialog::OnCommand(wParam, lParam);
}

void CAccountViewBase::ApplyReportColours() {
  CKvtReportCtrl* report = TableReport();
  if (report == nullptr || report->GetSafeHwnd() == nullptr) return;
  report->SetFollowColors(m_followColours != 0 ? TRUE : FALSE);
  // A table that does not follow the colours keeps its own, so nothing more is set.
  if (!report->GetFollowColors()) return;
  // A view in a floating window of its main frame takes that frame's colours.
  CMainFrame* frame = CKvtContainerFace::FrameOf(this);
  const CColorSet* colours = frame != nullptr ? frame->GetFrameColorSet() : GetWndColorSet(this);
  if (colours == nullptr) return;
  const CKvtReportCtrl::Colors table{colours->GetColor(CLR_BACKGROUND), colours->GetColor(CLR_TEXT),
                                     colours->GetColor(CLR_UP), colours->GetColor(CLR_DOWN)};
  report->SetColorSet(&table);
  report->Populate();
}

// Returns 0 only when no usable account was given; 1 means the message was understood, even if
// following is switched off, the account is already selected or the box does not list it.
LRESULT CAccountViewBase::FollowAccount(const TradeAccountFollow* follow) {
  if (follow == nullptr || follow->account == nullptr) return 0;
  const std::string id = FieldText(follow->account->tradeId, sizeof follow->account->tradeId);
  if (id.empty()) return 0;
  const CDealMgr* deal = DealMgr();
  if (deal == nullptr || deal->GetTradeSetting()->GetViewSyncAccID() == 0) return 1;
  if (m_hasSelection && FieldText(m_selected.tradeId, sizeof m_selected.tradeId) == id) return 1;
  auto* box = GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS);
  for (int item = 0; box != nullptr && item < box->GetCount(); ++item) {
    const auto* account = reinterpret_cast<const AccInfo*>(box->GetItemData(item));
    if (account == nullptr || account->kind != follow->account->kind ||
        !EqualsNoCase(FieldText(account->tradeId, sizeof account->tradeId), id))
      continue;
    // SetCurSel sends no CBN_SELCHANGE, so OnAccountChosen does not run and the follow hook must
    // be called directly.
    box->SetCurSel(item);
    OnAccountFollowed(follow->query != 0);
    return 1;
  }
  return 1;
}

void CAccountViewBase::OnAccountFollowed(bool /*query*/) { TakeSelection(true); }

LRESULT CAccountViewBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TRADE_REQUEST_DONE:
      OnAnswer();
      return 1;
    case WM_PANE_RELOAD:
      OnReload();
      return 0;
    case WM_TRADE_REQUERY:
      OnBroadcastRefresh(wParam, lParam);
      return 1;
    case WM_PANE_COLORS_CHANGED:
      ApplyReportColours();
      return 0;
    default:
      break;
  }
  if (message != WM_KVS_NOTIFY) return CResizeDialog::WindowProc(message, wParam, lParam);
  if (static_cast<int>(wParam) != kKvsTypeTradeLogin || lParam == 0) return 0;
  // The notice is copied out of the message's raw bytes before its fields are read.
  KVS_TSLOGIN_NOTIFY notice{};
  std::memcpy(&notice, reinterpret_cast<const BYTE*>(lParam), sizeof notice);
  if (notice.tsid[0] == '\0') return 0;
  // A logout cancels the query first, then Refresh runs for login and logout alike and lets the
  // view adapt to the new connection state.
  if (notice.loggedIn == 0) CancelPending();
  Refresh();
  return 1;
}
