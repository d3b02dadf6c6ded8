#include "trade/accounts/AccountReportView.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/MainFrameIds.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/AccountKeyRoute.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/reports/ReportConstants.h"

namespace {

constexpr const char* kViewLog = "AccountView";

std::string Text(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

std::string ActiveTsid() {
  const CDealMgr* deal = DealMgr();
  return deal != nullptr ? deal->GetActServiceTSID() : std::string();
}

bool Connected() {
  const int state = CDealMgr::TradeConnState(ActiveTsid());
  return state == HVP_STATE_CONNECTED || state == HVP_STATE_CONNECTED + 1;
}

}  // namespace

CAccountReportView::CAccountReportView(UINT templateId, CWnd* parent, Traits traits)
    : CResizeDialog(templateId, parent), m_templateId(templateId), m_traits(traits) {}

CAccountReportView::~CAccountReportView() {
  CancelPending();
  ClearRows();
}

BOOL CAccountReportView::Create(CWnd* parent, int followColours) {
  m_followColours = followColours;
  return CDialog::Create(m_templateId, parent);
}

bool CAccountReportView::AcceptsAccount(const AccInfo& account) const {
  return account.kind == kAccountKindAny || account.kind == kAccountKindStock || account.kind == kAccountKindStock2;
}

int CAccountReportView::BarStart() { return kAccountBoxWidth + 4; }

void CAccountReportView::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Style(WS_CHILD).Size(640, 200).ComboBox(IDC_ACCOUNT_VIEW_ACCOUNTS, CRect(0, 0, kAccountBoxWidth, kAccountBarHeight));
  BuildBar(tpl, BarStart());
}

void CAccountReportView::BuildBar(CDialogTemplate& tpl, int x) {
  tpl.Button(IDC_ACCOUNT_VIEW_QUERY, LoadString(kAccountStrQuery), CRect(x, 0, x + kAccountButtonWidth, kAccountBarHeight));
}

void CAccountReportView::LayoutBar(int x) {
  if (CWnd* button = GetDlgItem(IDC_ACCOUNT_VIEW_QUERY))
    button->MoveWindow(CRect(x, 0, x + kAccountButtonWidth, kAccountBarHeight));
}

BOOL CAccountReportView::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  // The host shows the view.
  ShowWindow(SW_HIDE);
  // The login notices and the broadcast refresh reach the view through the trade library's stock manager.
  if (CStockMgr2* stocks = StockMgr()) stocks->AddNotifyWnd(GetSafeHwnd());
  FillAccounts();
  if (!m_report.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(0, 0, 0, 0), this, IDC_ACCOUNT_VIEW_REPORT)) {
    KVLogLine(kViewLog, KVLOG_FAILURE, "%s::OnInitDialog() no report control", LogName());
    return FALSE;
  }
  const std::vector<AccountViewColumn> columns = Columns();
  for (std::size_t column = 0; column < columns.size(); ++column) {
    const std::string title = LoadString(columns[column].titleId);
    // Wide enough for its whole title: a cut title leaves the trader guessing what the column holds.
    const int width = std::max({kAccountColumnWidth, columns[column].cellWidth,
                                static_cast<int>(CodePageByteLength(title, CodePage::Big5)) * kAccountTitleBytePixels +
                                    kAccountTitlePadding});
    auto* added = m_report.AddColumn(
        std::make_unique<CReportColumn>(static_cast<int>(column), title, width, FALSE, FALSE));
    if (added != nullptr) added->SetAlignment(columns[column].alignment);
  }
  SelectAccount(std::string());
  m_report.Populate();
  return TRUE;
}

void CAccountReportView::OnDestroy() {
  if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
  CancelPending();
  ClearRows();
  CResizeDialog::OnDestroy();
}

void CAccountReportView::OnSize(UINT type, int cx, int cy) {
  CResizeDialog::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_report.GetSafeHwnd() == nullptr) return;
  // The query bar in one row at the top, the report in the rest.
  if (CWnd* box = GetDlgItem(IDC_ACCOUNT_VIEW_ACCOUNTS)) box->MoveWindow(CRect(0, 0, kAccountBoxWidth, kAccountBarHeight));
  LayoutBar(BarStart());
  m_report.MoveWindow(CRect(0, kAccountBarHeight + 2, cx, cy), TRUE);
}

void CAccountReportView::FillAccounts() {
  auto* box = GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS);
  if (box == nullptr) return;
  box->ResetContent();
  if (!m_traits.keepsSelection) ClearSelection();
  m_accounts.clear();
  ITSObject* service = CDealMgr::GetTSObject(ActiveTsid());
  if (service == nullptr) return;
  const int count = service->GetAccountCount();
  // The box's items point into the list: it is reserved whole before the first is added.
  m_accounts.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) {
    AccInfo account{};
    account.kind = -1;
    if (!service->GetAccount(i, &account) || !AcceptsAccount(account)) continue;
    m_accounts.push_back(account);
    const int item = box->AddString(GetAccountDisplayText(account));
    box->SetItemData(item, reinterpret_cast<DWORD_PTR>(&m_accounts.back()));
  }
  service->Release();
  if (!m_accounts.empty()) SelectAccount(std::string());
}

void CAccountReportView::SelectAccount(const std::string& id) {
  auto* box = GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS);
  if (box == nullptr) return;
  for (int i = 0; i < box->GetCount(); ++i) {
    const auto* account = reinterpret_cast<const AccInfo*>(box->GetItemData(i));
    if (account == nullptr || account->kind != kAccountKindStock) continue;
    if (id.empty()) {
      box->SetCurSel(i);
      break;
    }
    // The last match wins, as the box is walked to its end.
    if (Text(account->tradeId, sizeof(account->tradeId)) == id) box->SetCurSel(i);
  }
  TakeSelection();
}

void CAccountReportView::TakeSelection() {
  auto* box = GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS);
  const int selected = box != nullptr ? box->GetCurSel() : -1;
  const auto* account = selected >= 0 ? reinterpret_cast<const AccInfo*>(box->GetItemData(selected)) : nullptr;
  if (account != nullptr) {
    m_selected = *account;
    m_hasSelection = true;
  } else if (!m_traits.keepsSelection) {
    ClearSelection();
  }
}

void CAccountReportView::ClearSelection() {
  m_selected = AccInfo{};
  m_selected.kind = -1;
  m_hasSelection = false;
}

void CAccountReportView::Refresh() {
  if (Connected()) {
    FillAccounts();
    if (CDealMgr::bDelayQuery != 1) Query();
    return;
  }
  if (CDealMgr* deal = DealMgr()) deal->CancelRequest();
  CancelPending();
  if (m_traits.emptiesBoxOffline) {
    if (auto* box = GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS)) box->ResetContent();
    m_accounts.clear();
  }
  // No later query goes for an account of the session that ended, even where the box still lists it.
  ClearSelection();
  ClearRows();
  m_report.Populate();
}

void CAccountReportView::CancelPending() {
  m_running = false;
  if (m_request == nullptr) return;
  m_request->Cancel();
  m_request->Release();
  m_request = nullptr;
}

void CAccountReportView::EnableQueryButton(BOOL enable) {
  if (CWnd* button = GetDlgItem(IDC_ACCOUNT_VIEW_QUERY)) button->EnableWindow(enable);
}

void CAccountReportView::Query() {
  // A hidden view never asks, nor one without an account.
  if (GetSafeHwnd() == nullptr || !IsWindowVisible() || GetDlgItem(IDC_ACCOUNT_VIEW_QUERY) == nullptr ||
      !m_hasSelection)
    return;
  CancelPending();
  // A refused account shows no rows: the table never keeps another account's page under this one's name.
  ClearRows();
  if (!MayQuery()) return;
  EnableQueryButton(FALSE);
  if (!SendQuery()) EnableQueryButton(TRUE);
}

bool CAccountReportView::SendQuery() {
  ITSObject* service = CDealMgr::GetTSObject(ActiveTsid());
  if (service == nullptr) {
    KVLogLine(kViewLog, KVLOG_FAILURE, "%s::SendQuery() no trade service", LogName());
    return false;
  }
  ITSParam* params = nullptr;
  ITSRequest* request = nullptr;
  HVP_ACCOUNT_INFO account{};
  bool sent = false;
  if (HVPCreateTSParam(&params) && FillParams(*params) &&
      HVPRequest_MIXQueryData(service, &request, QueryKey(), params) && request != nullptr &&
      CDealMgr::BuildRequestAccInfo(service, &account, Text(m_selected.tradeId, sizeof(m_selected.tradeId)).c_str(),
                                    Text(m_selected.tradeKey, sizeof(m_selected.tradeKey)).c_str(),
                                    kReportRequestAccountCode, kReportAnyAccountType) &&
      request->SetAccInfo(&account)) {
    HVP_NOTIFYPARAM notify;
    notify.hWnd = GetSafeHwnd();
    notify.message = WM_TRADE_REQUEST_DONE;
    notify.tag = 0;
    sent = request->Call(&notify) >= 0;
  }
  if (params != nullptr) params->Release();
  service->Release();
  if (!sent) {
    KVLogLine(kViewLog, KVLOG_FAILURE, "%s::SendQuery() the %s query did not start", LogName(), QueryKey());
    if (request != nullptr) request->Release();
    return false;
  }
  m_request = request;
  m_running = true;
  return true;
}

void CAccountReportView::OnRequestDone() {
  m_running = false;
  ClearRows();
  ITSResult* result = nullptr;
  if (m_request != nullptr && m_request->GetResult(&result) && result != nullptr) {
    if (result->GetResultCode() != 0) {
      // A refusal leaves the table empty; the user who asked reads why.
      KVLogLine(kViewLog, KVLOG_FAILURE, "%s::OnRequestDone() code %d %s %s", LogName(), result->GetResultCode(),
                result->GetErrorCode().c_str(), result->GetDescription().c_str());
      if (m_userQuery) {
        kvShowMessageStr(GetSafeHwnd(),
                         StrFormat("%s:%s\n%s:%s", LoadString(kReportStrErrorCode).c_str(),
                                   result->GetErrorCode().c_str(), LoadString(kReportStrErrorMessage).c_str(),
                                   result->GetDescription().c_str()),
                         MB_ICONERROR);
      }
    } else if (m_hasSelection) {
      ParseResult(result->GetResultText());
    }
    result->Release();
  }
  m_userQuery = false;
  EnableQueryButton(TRUE);
}

void CAccountReportView::ParseResult(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  if (!CTradeViewParser::ParseXml(text, Fields(), &rows, nullptr)) {
    KVLogLine(kViewLog, KVLOG_FAILURE, "%s::ParseResult() the %s answer does not parse", LogName(), QueryKey());
    return;
  }
  for (const auto& texts : rows) {
    // A row with too few texts is dropped; the others show.
    if (texts.size() < RowTexts()) continue;
    if (std::unique_ptr<CReportRecord> record = MakeRecord(texts)) m_report.AddRecord(std::move(record));
  }
  m_report.Populate();
}

void CAccountReportView::ClearRows() {
  if (m_report.GetSafeHwnd() == nullptr) return;
  m_report.RemoveAllRecords();
  m_report.Populate();
}

void CAccountReportView::OnQueryButton() {
  if (!IsWindowVisible()) return;
  if (m_hasSelection) {
    m_userQuery = true;
    Query();
    return;
  }
  if (!m_traits.explainsNoAccount) return;
  UINT text = kAccountStrNoSelection;
  if (!Connected()) text = kAccountStrNotConnected;
  else if (m_accounts.empty()) text = kAccountStrNoAccounts;
  kvShowMessageStr(GetSafeHwnd(), LoadString(text), 0);
}

void CAccountReportView::OnBroadcastRefresh(WPARAM sender, LPARAM group) {
  if (sender != 0 && group != 0) {
    const HWND from = reinterpret_cast<HWND>(sender);
    if (!IsWindowVisible() || from == GetSafeHwnd() || group != kAccountRefreshStock) return;
  }
  Query();
}

BOOL CAccountReportView::PreTranslateMessage(MSG* msg) {
  if (msg == nullptr) return FALSE;
  switch (RouteKeyToParent(GetParent(), *msg)) {
    case kKeyRouteEaten: return TRUE;
    case kKeyRouteDispatch: return FALSE;
    default: return CResizeDialog::PreTranslateMessage(msg);
  }
}

BOOL CAccountReportView::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == IDC_ACCOUNT_VIEW_QUERY && code == BN_CLICKED) {
    OnQueryButton();
    return TRUE;
  }
  if (id == IDC_ACCOUNT_VIEW_ACCOUNTS && code == CBN_SELCHANGE) {
    TakeSelection();
    Query();
    return TRUE;
  }
  return CResizeDialog::OnCommand(wParam, lParam);
}

LRESULT CAccountReportView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TRADE_REQUEST_DONE:
      OnRequestDone();
      return 1;
    case WM_PANE_RELOAD:
      Query();
      return 0;
    case WM_TRADE_REQUERY:
      OnBroadcastRefresh(wParam, lParam);
      return 1;
    case WM_KVS_NOTIFY: {
      if (static_cast<int>(wParam) != kKvsTypeTradeLogin || lParam == 0) return 0;
      KVS_TSLOGIN_NOTIFY notice{};
      std::memcpy(&notice, reinterpret_cast<const BYTE*>(lParam), sizeof notice);
      if (notice.tsid[0] == '\0') return 0;
      if (notice.loggedIn == 0) CancelPending();
      Refresh();
      return 1;
    }
    default:
      return CResizeDialog::WindowProc(message, wParam, lParam);
  }
}
