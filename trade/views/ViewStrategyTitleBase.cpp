#include "trade/views/ViewStrategyTitleBase.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "ext/base/KvLogMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeColors.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/KvtViewInterface.h"
#include "ext/ui/ViewConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/Time.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/KvtView.h"
#include "trade/KvtViewWnd.h"

namespace {

constexpr const char* kTitleLogCategory = "CViewStrategyTitleBase";
constexpr const char* kTitleCheckCategory = "CViewStrategyTitleBase_check";
constexpr const char* kQueryProc = "Query";
// Status codes of a type-0 notification that ask for a new query: a refresh, or a state change with its flag.
constexpr int kTitleStatusRefresh = 300;
constexpr int kTitleStatusState = 100;
// Sub-states of a type-6 notification that count as matches.
constexpr int kTitleSubStateMatchA = 1;
constexpr int kTitleSubStateMatchB = 3;
constexpr int kTitleNotifyType6 = 6;
// Where a type-1 notification's code and a type-6 notification's sub-state lie in the record.
constexpr std::size_t kTitleCodeOffset = 72;
constexpr std::size_t kTitleSubStateOffset = 80;
// The configuration's field of a view's entry that limits how many months back a query may reach.
constexpr int kMonthsField = 1;
constexpr int kNoMonthLimit = -1;
// The account record of a titled view's request: the kind character and "any account type".
constexpr char kTitleRequestAccountCode = '5';
constexpr int kTitleAnyAccountType = -1;


// The local midnight `months` calendar months before today (the day kept, or the month's last day); FALSE for
// a negative count.
BOOL CalcMonthAgo(int months, CTime* out) {
  if (months < 0 || out == nullptr) return FALSE;
  const CTime now = CTime::GetCurrentTime();
  int year = now.GetYear();
  int month = now.GetMonth() - months;
  while (month < 1) {
    month += 12;
    --year;
  }
  using namespace std::chrono;
  const unsigned lastDay = static_cast<unsigned>(
      year_month_day_last(std::chrono::year(year), month_day_last(std::chrono::month(static_cast<unsigned>(month))))
          .day());
  const int day = std::min(now.GetDay(), static_cast<int>(lastDay));
  *out = CTime(year, month, day, 0, 0, 0);
  return TRUE;
}

}  // namespace

CViewStrategyTitleBase::CViewStrategyTitleBase(UINT templateId) : CViewStrategyBaseFooter(templateId) {}

CViewStrategyTitleBase::~CViewStrategyTitleBase() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  ReleaseRequests();
}

int CViewStrategyTitleBase::OnCreateBase(LPCREATESTRUCT createStruct) {
  if (CViewStrategyBaseFooter::OnCreate(createStruct) == -1) return -1;
  m_titleLabel.SetColors(GetColor(kTitleColor), 0);
  m_accountLabel.SetColors(GetColor(kAccountColor), 0);
  m_messageLabel.SetColors(GetColor(kMessageColor), 0);
  return 0;
}

// ---- accounts ----------------------------------------------------------------------------------------------

const AccInfo* CViewStrategyTitleBase::GetSelectedAccount() const {
  if (m_accountCombo.GetSafeHwnd() == nullptr) return nullptr;
  const int selected = m_accountCombo.GetCurSel();
  if (selected < 0) return nullptr;
  return reinterpret_cast<const AccInfo*>(m_accountCombo.GetItemData(selected));
}

void CViewStrategyTitleBase::SetLabelText(CDlgControl& label, const std::string& text) {
  if (label.GetSafeHwnd() == nullptr) return;
  label.SetText(text);
  // The label paints no background of its own: the view under it is repainted with it.
  CRect rect;
  label.GetWindowRect(&rect);
  ::ScreenToClient(GetSafeHwnd(), &rect);
  InvalidateRect(&rect, TRUE);
  label.Invalidate();
}

BOOL CViewStrategyTitleBase::SelectComboItem(int index, BOOL showName) {
  BOOL valid = FALSE;
  const AccInfo* account = nullptr;
  if (m_accountCombo.GetSafeHwnd() != nullptr && index >= 0 && index < m_accountCombo.GetCount()) {
    account = reinterpret_cast<const AccInfo*>(m_accountCombo.GetItemData(index));
    valid = account != nullptr || (index == 0 && HasAllAccountsItem()) ? TRUE : FALSE;
  }
  if (!valid) {
    if (m_userQuery != 0) ShowNoAccountMessage();
    return FALSE;
  }
  if (showName && account != nullptr) {
    SetLabelText(m_accountLabel, RecordFieldText(account->name, sizeof(account->name)));
    SetLabelText(m_messageLabel, std::string());
  }
  return TRUE;
}

BOOL CViewStrategyTitleBase::SelectAccountByTradeID(const std::string& accountId, BOOL showName) {
  if (m_accountCombo.GetSafeHwnd() == nullptr || accountId.empty()) return FALSE;
  for (int i = 0; i < m_accountCombo.GetCount(); ++i) {
    const auto* account = reinterpret_cast<const AccInfo*>(m_accountCombo.GetItemData(i));
    if (account == nullptr || !EqualsNoCase(RecordFieldText(account->tradeId, sizeof(account->tradeId)), accountId))
      continue;
    m_accountCombo.SetCurSel(i);
    return SelectComboItem(i, showName);
  }
  return FALSE;
}

void CViewStrategyTitleBase::ShowNoAccountMessage() {
  CDealMgr* deal = DealMgr();
  const int state = CDealMgr::TradeConnState(deal != nullptr ? deal->GetActServiceTSID() : std::string());
  UINT id = kStrNotLoggedIn;
  if (state == kTradeStateLoggedIn || state == kTradeStateOnline)
    id = m_accountCombo.GetSafeHwnd() == nullptr || m_accountCombo.GetCount() == 0 ? kStrNoAccount : kStrChooseAccount;
  kvShowMessageStr(GetSafeHwnd(), LoadString(id), 0);
  if (m_accountCombo.GetSafeHwnd() != nullptr) m_accountCombo.SetFocus();
}

std::string CViewStrategyTitleBase::GetLastTradeID(int marketKind) {
  switch (marketKind) {
    case kMarketFutOpt:
      return CDealMgr::strViewAccLastTradeIDFutOpt;
    case kMarketHK:
      return CDealMgr::strViewAccLastTradeIDHK;
    default:
      return CDealMgr::strViewAccLastTradeID;
  }
}

void CViewStrategyTitleBase::FillAccounts(const std::string& tsid) {
  CDealMgr* deal = DealMgr();
  const TradeServiceData* service = deal != nullptr ? deal->GetTradeService(tsid) : nullptr;
  if (service == nullptr) return;
  for (const AccInfo& account : service->accounts)
    if (AcceptAccount(account)) m_accounts.push_back(std::make_unique<AccInfo>(account));
  // The all-accounts item leads the list when there is more than one account to choose from.
  if (HasAllAccountsItem() && m_accounts.size() >= 2) m_accountCombo.SetItemData(m_accountCombo.AddString(LoadString(kStrAllAccounts)), 0);
  for (const auto& account : m_accounts) {
    const int item = m_accountCombo.AddString(RecordFieldText(account->name, sizeof(account->name)));
    m_accountCombo.SetItemData(item, reinterpret_cast<DWORD_PTR>(account.get()));
  }
}

void CViewStrategyTitleBase::EnableDeal(const std::string& tsid, int marketKind) {
  if (marketKind == 0) {
    if (CDealMgr* deal = DealMgr()) deal->CancelRequest();
    StopQuery();
    m_initialised = 0;
  }
  if (m_accountCombo.GetSafeHwnd() == nullptr) return;
  const int selected = m_accountCombo.GetCurSel();
  const bool wasAllAccounts = selected >= 0 && m_accountCombo.GetItemData(selected) == 0;
  m_accountCombo.ResetContent();
  m_accounts.clear();
  if (marketKind == 0) {
    m_accountCombo.SetCurSel(-1);
    SetLabelText(m_accountLabel, std::string());
    SetLabelText(m_messageLabel, std::string());
    ResetView();
    return;
  }
  FillAccounts(tsid);
  if (m_accountCombo.GetCount() == 0) return;
  if (m_accountCombo.GetCurSel() < 0) {
    m_accountCombo.SetCurSel(0);
    SelectComboItem(0, FALSE);
  }
  const std::string last = GetLastTradeID(marketKind);
  if (!last.empty() && !wasAllAccounts && UseLastTradeID() && !SkipLastTradeID()) SelectAccountByTradeID(last, FALSE);
  if (m_autoQuery != 0 && m_queryButton.GetSafeHwnd() != nullptr) {
    if (marketKind >= 1 && marketKind <= 4)
      PostMessage(WM_TRADE_REQUERY, 0, 0);
    else
      PostMessage(WM_COMMAND, static_cast<WPARAM>(m_queryButton.GetDlgCtrlID()), 0);
  }
}

BOOL CViewStrategyTitleBase::SetQueryData(const std::string& accountId, BOOL query) {
  SelectAccountByTradeID(accountId, FALSE);
  if (query && m_queryButton.GetSafeHwnd() != nullptr)
    PostMessage(WM_COMMAND, static_cast<WPARAM>(m_queryButton.GetDlgCtrlID()), 0);
  return TRUE;
}

BOOL CViewStrategyTitleBase::SetQueryData(const COrder* order) {
  if (order == nullptr) return FALSE;
  return SetQueryData(order->account, TRUE);
}

BOOL CViewStrategyTitleBase::MatchAccount(const std::string& accountId, int kind) const {
  if (m_accountCombo.GetSafeHwnd() == nullptr) return TRUE;
  const auto matches = [&](const AccInfo* account) {
    return account != nullptr && RecordFieldText(account->tradeId, sizeof(account->tradeId)) == accountId &&
           account->kind == kind;
  };
  if (const AccInfo* selected = GetSelectedAccount()) return matches(selected) ? TRUE : FALSE;
  for (int i = 0; i < m_accountCombo.GetCount(); ++i)
    if (matches(reinterpret_cast<const AccInfo*>(m_accountCombo.GetItemData(i)))) return TRUE;
  return FALSE;
}

// ---- title area and dates ----------------------------------------------------------------------------------

void CViewStrategyTitleBase::OnInitialUpdate() {
  CViewStrategyBaseFooter::OnInitialUpdate();
  SetLabelText(m_titleLabel, m_titleText);
  ShowTitleArea(m_enableIndicator != 0 ? TRUE : FALSE);
  LimitDateRange();
}

void CViewStrategyTitleBase::ShowTitleArea(BOOL show) {
  if (m_titleLabel.GetSafeHwnd() == nullptr || m_titleLabel.IsWindowEnabled() == (show ? TRUE : FALSE)) return;
  CRect title;
  m_titleLabel.GetWindowRect(&title);
  const int height = title.Height();
  for (CWnd* label : {static_cast<CWnd*>(&m_titleLabel), static_cast<CWnd*>(&m_accountLabel)}) {
    if (label->GetSafeHwnd() == nullptr) continue;
    label->EnableWindow(show);
    label->ShowWindow(show ? SW_SHOW : SW_HIDE);
  }
  m_titleShift = show ? height : -height;
  for (HWND child : GetChildWindows(GetSafeHwnd())) {
    CWnd* wnd = CWnd::FromHandle(child);
    if (wnd == nullptr) continue;
    CRect rect;
    wnd->GetWindowRect(&rect);
    ::ScreenToClient(GetSafeHwnd(), &rect);
    rect.OffsetRect(0, m_titleShift);
    wnd->MoveWindow(rect);
  }
}

void CViewStrategyTitleBase::LimitDateRange() {
  if (m_config == nullptr) return;
  const int months = m_config->GetViewSettingValue(static_cast<int>(m_footerId), kMonthsField);
  if (months == kNoMonthLimit) return;
  CTime earliest;
  if (!CalcMonthAgo(months, &earliest)) return;
  const CTime now = CTime::GetCurrentTime();
  for (CDateTimeCtrl* picker : {&m_dateFrom, &m_dateTo})
    if (picker->GetSafeHwnd() != nullptr) picker->SetRange(&earliest, &now);
}

// ---- messages ----------------------------------------------------------------------------------------------

BOOL CViewStrategyTitleBase::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kAccountComboId && HIWORD(wParam) == CBN_SELCHANGE) {
    const int selected = m_accountCombo.GetCurSel();
    SelectComboItem(selected, FALSE);
    if (const AccInfo* account = GetSelectedAccount()) CDealMgr::SetGrobalAccLastTradeID(account);
    return TRUE;
  }
  return CViewStrategyBaseFooter::OnCommand(wParam, lParam);
}

BOOL CViewStrategyTitleBase::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->code == DTN_DROPDOWN && (wParam == kDateFromId || wParam == kDateToId)) {
    LimitDateRange();
    return TRUE;
  }
  return CViewStrategyBaseFooter::OnNotify(wParam, lParam, result);
}

void CViewStrategyTitleBase::OnDestroy() {
  StopQuery();
  CViewStrategyBaseFooter::OnDestroy();
}

void CViewStrategyTitleBase::OnTimer(UINT_PTR id) {
  if (id == kQueryTimerId) {
    OnQueryTimeout();
    return;
  }
  CViewStrategyBaseFooter::OnTimer(id);
}

LRESULT CViewStrategyTitleBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SHOWWINDOW:
      // Hidden by a ShowWindow call (not by its parent being hidden): the query stops.
      if (wParam == FALSE && lParam == 0) StopQuery();
      break;
    case WM_TRADE_REQUEST_DONE:
      OnRequestDone(lParam);
      return TRUE;
    case WM_TRADE_RESULT:
      OnTradeResult(static_cast<int>(wParam), static_cast<int>(lParam));
      return TRUE;
    case WM_TRADE_REQUERY:
      // The view asked itself to query again (a trade notification, or enabling with its own query).
      CheckRequest();
      return 0;
    default:
      break;
  }
  return CViewStrategyBaseFooter::WindowProc(message, wParam, lParam);
}

// ---- the query cycle ---------------------------------------------------------------------------------------

BOOL CViewStrategyTitleBase::CheckRequest() {
  if (m_userQuery == 1) CKvLogMgr::WriteProcStart(kQueryProc);
  EnableQueryControls(FALSE);
  // Requests of an earlier query are let go, not cancelled: their completions find no request and do nothing.
  ReleaseRequests();
  if (MakeRequests()) {
    SetTimer(kQueryTimerId, m_queryTimeoutMs);
    return TRUE;
  }
  EnableQueryControls(TRUE);
  if (m_userQuery == 1) {
    CKvLogMgr::WriteLog(kTitleLogCategory, "CHECK_REQUSET", "Make Request Fail");
    CKvLogMgr::WriteProcEnd(kQueryProc);
  }
  return FALSE;
}

BOOL CViewStrategyTitleBase::BuildAccountInfo(ITSObject* service, HVP_ACCOUNT_INFO* account) const {
  const AccInfo* selected = GetSelectedAccount();
  if (selected == nullptr) return FALSE;
  return CDealMgr::BuildRequestAccInfo(service, account, RecordFieldText(selected->tradeId, sizeof(selected->tradeId)).c_str(),
                                       RecordFieldText(selected->tradeKey, sizeof(selected->tradeKey)).c_str(),
                                       kTitleRequestAccountCode, kTitleAnyAccountType);
}

BOOL CViewStrategyTitleBase::StartRequest(ITSRequest* request) {
  if (request == nullptr) return FALSE;
  auto tag = std::make_unique<CStrategyRequestParam>();
  tag->owner = this;
  request->GetIDPair(&tag->first, &tag->second);
  HVP_NOTIFYPARAM notify;
  notify.hWnd = GetSafeHwnd();
  notify.message = WM_TRADE_REQUEST_DONE;
  notify.tag = reinterpret_cast<LPARAM>(tag.get());
  // The tag is kept before the start: a completion may arrive as soon as the request runs.
  const LPARAM key = notify.tag;
  m_tags.emplace(key, std::move(tag));
  if (request->Call(&notify) >= 0) return TRUE;
  // A request that did not start never completes: its tag goes now.
  m_tags.erase(key);
  return FALSE;
}

void CViewStrategyTitleBase::RegisterRequest(ITSRequest* request) {
  if (request == nullptr) return;
  RemoveRequest(request);
  RequestKey key;
  request->GetIDPair(&key.first, &key.second);
  request->AddRef();
  m_requests[key] = request;
}

void CViewStrategyTitleBase::RemoveRequest(ITSRequest* request) {
  if (request == nullptr) return;
  RequestKey key;
  request->GetIDPair(&key.first, &key.second);
  auto it = m_requests.find(key);
  if (it == m_requests.end()) return;
  ITSRequest* held = it->second;
  m_requests.erase(it);
  held->Release();
}

void CViewStrategyTitleBase::ReleaseRequests() {
  std::map<RequestKey, ITSRequest*> requests;
  requests.swap(m_requests);
  for (auto& [key, request] : requests) request->Release();
}

void CViewStrategyTitleBase::CancelRequests() {
  std::map<RequestKey, ITSRequest*> requests;
  requests.swap(m_requests);
  for (auto& [key, request] : requests) {
    request->Cancel();
    request->Release();
    // A cancelled request completes without telling anyone: its tag goes with it.
    for (auto tag = m_tags.begin(); tag != m_tags.end();) {
      if (tag->second->first == key.first && tag->second->second == key.second)
        tag = m_tags.erase(tag);
      else
        ++tag;
    }
  }
  if (m_userQuery == 1) {
    CKvLogMgr::WriteLog(kTitleLogCategory, "CANCEL_REQUEST", "User Cancel Request");
    CKvLogMgr::WriteProcEnd(kQueryProc);
  }
}

void CViewStrategyTitleBase::StopQuery() {
  m_userQuery = 0;
  CancelRequests();
  if (GetSafeHwnd() != nullptr) KillTimer(kQueryTimerId);
  EnableQueryControls(TRUE);
}

void CViewStrategyTitleBase::OnRequestDone(LPARAM tagValue) {
  // Only tags this view made are read; the tag goes here whatever follows.
  auto found = m_tags.find(tagValue);
  if (found == m_tags.end()) return;
  const CStrategyRequestParam tag = *found->second;
  m_tags.erase(found);
  if (tag.owner != this || m_requests.count(RequestKey(tag.first, tag.second)) == 0) return;
  KillTimer(kQueryTimerId);
  PostMessage(WM_TRADE_RESULT, static_cast<WPARAM>(tag.first), static_cast<LPARAM>(tag.second));
}

BOOL CViewStrategyTitleBase::IsTopFrameEnabled() const {
  const CWnd* top = this;
  while (top->GetParent() != nullptr) top = top->GetParent();
  return top != this && top->IsWindowEnabled() ? TRUE : FALSE;
}

void CViewStrategyTitleBase::OnTradeResult(int first, int second) {
  auto found = m_requests.find(RequestKey(first, second));
  ITSRequest* request = nullptr;
  ITSResult* result = nullptr;
  if (found != m_requests.end()) {
    // Held for the length of the handling: a hook may start a new query, which empties the table.
    request = found->second;
    request->AddRef();
    if (request->GetResult(&result) && result != nullptr) {
      if (result->GetResultCode() != 0) {
        const std::string code = result->GetErrorCode();
        const std::string message = result->GetDescription();
        std::string text;
        if (!CDealMgr::XferErrorCode(code, &text) || text.empty())
          text = StrFormat("%s:%s\n%s:%s", LoadString(kStrErrorCode).c_str(), code.c_str(),
                           LoadString(kStrErrorMessage).c_str(), message.c_str());
        if (IsTopFrameEnabled()) kvShowMessageStr(GetSafeHwnd(), text, MB_ICONERROR);
        CKvLogMgr::WriteLog(kTitleLogCategory, "CHECK_RESULT",
                            StrFormat("Code:%s CodeMsg:%s", code.c_str(), message.c_str()));
        OnResultError();
      } else {
        ParseResult(result);
        OnResultParsed();
        OnResultDone(result);
      }
    } else {
      if (IsTopFrameEnabled()) kvShowMessageStr(GetSafeHwnd(), LoadString(kStrNoResult), MB_ICONERROR);
      CKvLogMgr::WriteLog(kTitleLogCategory, "CHECK_RESULT", LoadString(kStrNoResult));
      WriteRequestDiagnostics(request);
    }
  }
  if (m_userQuery == 1) CKvLogMgr::WriteProcEnd(kQueryProc);
  m_userQuery = 0;
  if (request != nullptr) RemoveRequest(request);
  EnableQueryControls(TRUE);
  if (result != nullptr) result->Release();
  if (request != nullptr) request->Release();
}

void CViewStrategyTitleBase::WriteRequestDiagnostics(ITSRequest* request) {
  const char* accountKey = "HVP_ACCOUNT_INFO";
  const int count = request->GetAccountCount();
  if (count == 0) CKvLogMgr::WriteLog(kTitleCheckCategory, accountKey, "GetAccountCount is zero");
  for (int i = 0; i < count; ++i) {
    HVP_ACCOUNT_INFO account{};
    if (!request->GetAccount(i, &account)) continue;
    // Every field but the password: a trade password never reaches a log.
    CKvLogMgr::WriteLog(kTitleCheckCategory, accountKey, StrFormat("CountIndex=%d\n", i));
    CKvLogMgr::WriteLog(kTitleCheckCategory, accountKey, "UID=" + RecordFieldText(account.uid, sizeof(account.uid)) + "\n");
    CKvLogMgr::WriteLog(kTitleCheckCategory, accountKey,
                        "TradeID=" + RecordFieldText(account.tradeId, sizeof(account.tradeId)) + "\n");
    CKvLogMgr::WriteLog(kTitleCheckCategory, accountKey,
                        "TradeKey=" + RecordFieldText(account.tradeKey, sizeof(account.tradeKey)) + "\n");
    CKvLogMgr::WriteLog(kTitleCheckCategory, accountKey,
                        "Creater=" + RecordFieldText(account.creator, sizeof(account.creator)) + "\n");
    CKvLogMgr::WriteLog(kTitleCheckCategory, accountKey, StrFormat("Typed=%d\n", account.type));
    CKvLogMgr::WriteLog(kTitleCheckCategory, accountKey, StrFormat("CID=%c\n", account.cid != '\0' ? account.cid : ' '));
    CKvLogMgr::WriteLog(kTitleCheckCategory, accountKey, "SSID=" + RecordFieldText(account.ssid, sizeof(account.ssid)) + "\n");
    std::memset(&account, 0, sizeof(account));
  }
  ITSParam* param = nullptr;
  if (!request->GetParam(&param) || param == nullptr) {
    CKvLogMgr::WriteLog(kTitleCheckCategory, "ITSParam", "ITSParam is NULL");
    return;
  }
  const int fields = param->GetCount();
  if (fields == 0) CKvLogMgr::WriteLog(kTitleCheckCategory, "ITSParam", "ITSParam Count is zero");
  for (int i = 0; i < fields; ++i) {
    CKvLogMgr::WriteLog(kTitleCheckCategory, "ITSParam", StrFormat("CountIndex=%d\n", i));
    CKvLogMgr::WriteLog(kTitleCheckCategory, "ITSParam", "Field=" + param->GetField(i) + "\n");
  }
  param->Release();
}

void CViewStrategyTitleBase::OnQueryTimeout() {
  // The timer goes first, so a box left open never stacks a second time-out behind it.
  KillTimer(kQueryTimerId);
  kvShowMessageStr(GetSafeHwnd(), LoadString(kStrQueryTimeout), MB_OK);
  StopQuery();
}

// ---- trade notifications -----------------------------------------------------------------------------------

int CViewStrategyTitleBase::FilterTradeNotify(int type, const HVP_NOTIFY* notify, int mask) {
  // Only the view its trade view container shows answers: the frame's trade view or a view-set window (the
  // trade book and bucket windows keep their own views current).
  CKvtViewInterface* face = GetKvtViewFace();
  const bool inContainer = dynamic_cast<CKvtView*>(face) != nullptr || dynamic_cast<CKvtViewWnd*>(face) != nullptr;
  if (!inContainer || GetSafeHwnd() == nullptr || face->GetActiveViewWnd() != GetSafeHwnd()) return 0;
  if (notify == nullptr) return 1;
  if (m_accountCombo.GetSafeHwnd() != nullptr && m_accountCombo.GetCount() == 0) return 0;
  CDealMgr* deal = DealMgr();
  if (deal == nullptr || RecordFieldText(notify->tsid, sizeof(notify->tsid)) != deal->GetActServiceTSID()) return 0;
  const std::string account = RecordFieldText(notify->account, sizeof(notify->account));
  switch (type) {
    case HVP_NOTIFY_STATUS:
      return notify->status.code == kTitleStatusRefresh ||
                     (notify->status.code == kTitleStatusState && notify->status.flag != 0)
                 ? 1
                 : 0;
    case HVP_NOTIFY_ACCOUNT: {
      if (account.empty()) return 1;
      if (!MatchAccount(account, notify->market)) return 0;
      const char* code = reinterpret_cast<const char*>(notify) + kTitleCodeOffset;
      const std::string digits(code, strnlen(code, 2));
      const int number = digits.empty() ? 0 : std::atoi(digits.c_str());
      const int wanted = m_config != nullptr ? m_config->GetActReportInfoFlags(notify->market, number) : 0;
      return (wanted & mask) != 0 ? 1 : 0;
    }
    case HVP_NOTIFY_ACCOUNT_MARKET:
    case HVP_NOTIFY_ACCOUNT_MARKET2:
      return MatchAccount(account, notify->market) ? 1 : 0;
    case HVP_NOTIFY_ORDER:
      return mask != 0 && MatchAccount(account, notify->market) ? 2 : 0;
    case HVP_NOTIFY_MATCH:
      return mask != 0 && MatchAccount(account, notify->market) ? 3 : 0;
    case kTitleNotifyType6: {
      int subState = 0;
      std::memcpy(&subState, reinterpret_cast<const char*>(notify) + kTitleSubStateOffset, sizeof(subState));
      return subState == kTitleSubStateMatchA || subState == kTitleSubStateMatchB ? 3 : 0;
    }
    default:
      return 0;
  }
}

int CViewStrategyTitleBase::HandleTradeNotify(int type, const HVP_NOTIFY* notify, int mask) {
  switch (FilterTradeNotify(type, notify, mask)) {
    case 1:
      OnNotifyRequery();
      break;
    case 2:
      OnNotifyOrder(notify);
      break;
    case 3:
      OnNotifyMatch(notify);
      break;
    default:
      break;
  }
  return 0;
}

BOOL CViewStrategyTitleBase::OnNotifyRequery() {
  PostMessage(WM_TRADE_REQUERY, 0, 0);
  return TRUE;
}

BOOL CViewStrategyTitleBase::OnNotifyOrder(const HVP_NOTIFY* notify) {
  if (notify == nullptr) return FALSE;
  PostMessage(WM_TRADE_REQUERY, 0, 0);
  return TRUE;
}

BOOL CViewStrategyTitleBase::OnNotifyMatch(const HVP_NOTIFY* notify) {
  if (notify == nullptr) return FALSE;
  PostMessage(WM_TRADE_REQUERY, 0, 0);
  return TRUE;
}
