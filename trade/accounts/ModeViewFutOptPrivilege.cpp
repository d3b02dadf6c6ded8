/*
 * Fetches one HTML fragment for the selected account and shows it in a child window below the
 * account bar. Refreshes, broadcasts, a newly chosen account and the query button all end in
 * Query, which replaces a pending request and locks the button. The answer comes later through
 * OnAnswer, which shows it and unlocks the button. m_automatic carries the origin of the query
 * across that gap, so it has to be set before Query is called.
 */
#include "trade/accounts/ModeViewFutOptPrivilege.h"

#include <cstring>

#include "ext/base/KVLog.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "frame/MainFrameIds.h"
#include "ext/base/RcFile.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "trade/accounts/AccountReportConstants.h"

namespace {

constexpr const char* kWrapperHead = "<Info><Data><![CDATA[";
constexpr const char* kWrapperTail = "]]></Data></Info>";

// Goes on searching where the last piece was cut out: taking "ab" from "xababy" finds it at 1
// twice and leaves "xy". The part must not be empty, since an empty one is found at every place
// and the loop would not end.
void RemoveAll(std::string& text, const std::string& part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

CModeViewFutOptPrivilege::CModeViewFutOptPrivilege(CWnd* parent) : CAccountViewBase(IDD_MODE_VIEW_FUT_EQUITY, parent) {}

CModeViewFutOptPrivilege::~CModeViewFutOptPrivilege() = default;

// The dialog comes first because it is the parent of the HTML part.
BOOL CModeViewFutOptPrivilege::Create(CWnd* parent, int followColours) {
  const BOOL made = CAccountViewBase::Create(parent, followColours);
  if (!made) return made;
  if (!m_html.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, IDC_ACCOUNT_VIEW_HTML)) {
    KVLogLine("AccountView", KVLOG_FAILURE, "CModeViewFutOptPrivilege::Create() no HTML part");
    return -1;
  }
  return made;
}

bool CModeViewFutOptPrivilege::AcceptsAccount(const AccInfo& account) const {
  return account.kind == kAccountKindAny || account.kind == kAccountKindFutures;
}

void CModeViewFutOptPrivilege::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Style(WS_CHILD)
      .Size(640, 200)
      .ComboBox(IDC_ACCOUNT_VIEW_ACCOUNTS, CRect(0, 0, kAccountBoxWidth, kAccountBarHeight))
      .Button(IDC_ACCOUNT_VIEW_QUERY, LoadString(kAccountStrQuery),
              CRect(kAccountBoxWidth + 4, 0, kAccountBoxWidth + 4 + kAccountButtonWidth, kAccountBarHeight));
}

// The window is entered for trade notices here and must be taken off again in OnDestroy, while its
// handle still exists.
BOOL CModeViewFutOptPrivilege::OnInitDialog() {
  ShowWindow(SW_HIDE);
  if (CStockMgr2* stocks = StockMgr()) stocks->AddNotifyWnd(GetSafeHwnd());
  CAccountViewBase::OnInitDialog();
  FillAccounts();
  return TRUE;
}

// Notices and the pending request are stopped before the HTML part goes, so that neither reaches a
// view that is half taken down.
void CModeViewFutOptPrivilege::OnDestroy() {
  if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
  CancelPending();
  if (m_html.GetSafeHwnd() != nullptr) m_html.DestroyWindow();
  CAccountViewBase::OnDestroy();
}

void CModeViewFutOptPrivilege::OnSize(UINT type, int cx, int cy) {
  CAccountViewBase::OnSize(type, cx, cy);
  // A size can arrive before Create has made the HTML part, hence the handle test.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_html.GetSafeHwnd() == nullptr) return;
  m_html.MoveWindow(CRect(0, kAccountBarHeight + 2, cx, cy), TRUE);
}

// The old selection is dropped first, so an account box that cannot be filled leaves no stale
// account behind.
void CModeViewFutOptPrivilege::FillAccounts() {
  ClearSelection();
  if (!FillAccountBox()) return;
  // The first line, with no preference of kind.
  if (auto* box = GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS)) box->SetCurSel(0);
  TakeSelection(false);
}

// A hidden view does not ask the broker; it asks at the next refresh or broadcast that finds it
// visible.
bool CModeViewFutOptPrivilege::Ready() {
  return GetSafeHwnd() != nullptr && IsWindowVisible() && GetDlgItem(IDC_ACCOUNT_VIEW_QUERY) != nullptr;
}

void CModeViewFutOptPrivilege::Refresh() {
  if (Connected()) {
    FillAccounts();
    AutoQuery();
    return;
  }
  if (CDealMgr* deal = DealMgr()) deal->CancelRequest();
  CancelPending();
  EmptyAccountBox();
  ClearSelection();
  // Goes to the HTML part directly, because ShowHtml does nothing without a selected account and
  // the selection has just been cleared.
  if (m_html.GetSafeHwnd() != nullptr) m_html.SetHtmlText(std::string());
}

void CModeViewFutOptPrivilege::AutoQuery() {
  if (!Ready() || GetSelectedAccount() == nullptr) return;
  // The old page goes before the new request, so it cannot be taken for the answer while that is
  // under way.
  ShowHtml(std::string());
  m_automatic = true;
  Query();
}

// The button stays locked until OnAnswer. When the request could not be sent no answer will come,
// so it is unlocked at once.
void CModeViewFutOptPrivilege::Query() {
  CancelPending();
  EnableQueryButton(FALSE);
  if (!SendMixedQuery(kAccountKeyEquity, [](ITSParam& params) { return params.SetCount(1) && params.SetText(0, ""); }))
    EnableQueryButton(TRUE);
}

// The result belongs to this method once taken and is released only after its text has been used.
// Without a result neither the page nor the other views are touched.
void CModeViewFutOptPrivilege::ReadResult() {
  ITSResult* result = TakeResult();
  if (result == nullptr) return;
  // The user's query wakes the other account views of the futures group.
  if (!m_automatic)
    if (CStockMgr2* stocks = StockMgr())
      ::PostMessage(stocks->GetSafeHwnd(), WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(GetSafeHwnd()),
                    kAccountRefreshFutures);
  ShowHtml(result->GetResultText());
  result->Release();
}

// The question mark is looked for after the wrapper is gone, so one that stood just inside it is
// found too. The head followed by "?<p>5</p>" and the tail becomes "<p>5</p>"; of two leading
// marks the second stays.
std::string CModeViewFutOptPrivilege::Unwrap(const std::string& text) {
  std::string html = text;
  RemoveAll(html, kWrapperHead);
  RemoveAll(html, kWrapperTail);
  if (!html.empty() && html.front() == '?') html.erase(0, 1);
  return html;
}

bool CModeViewFutOptPrivilege::ShowHtml(const std::string& text) {
  if (GetSelectedAccount() == nullptr) return false;
  if (m_html.GetSafeHwnd() != nullptr) m_html.SetHtmlText(Unwrap(text));
  return true;
}

// The query started here counts as automatic, so its answer posts no broadcast of its own;
// otherwise the views would keep waking each other.
void CModeViewFutOptPrivilege::OnBroadcastRefresh(WPARAM sender, LPARAM group) {
  if (HearsBroadcast(sender, group, kAccountRefreshFutures)) AutoQuery();
}

void CModeViewFutOptPrivilege::OnQueryButton() {
  if (!Ready()) return;
  if (GetSelectedAccount() != nullptr) {
    ShowHtml(std::string());
    // Marks the query as the user's before it is sent, as ReadResult reads the flag only when the
    // answer is in.
    m_automatic = false;
    Query();
    return;
  }
  ExplainNoAccount();
  if (CWnd* box = GetDlgItem(IDC_ACCOUNT_VIEW_ACCOUNTS)) box->SetFocus();
}

// The selection has to be taken before the query, because AutoQuery gives up when no account is
// selected.
void CModeViewFutOptPrivilege::OnAccountChosen() {
  TakeSelection(true);
  AutoQuery();
}

// The button is unlocked even when there was no result to read.
void CModeViewFutOptPrivilege::OnAnswer() {
  ReadResult();
  EnableQueryButton(TRUE);
}

void CModeViewFutOptPrivilege::OnReload() { AutoQuery(); }
