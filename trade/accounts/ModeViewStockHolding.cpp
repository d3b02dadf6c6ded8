/*
 * Shows an account's holdings in a table whose heading, query and rows are the work of an
 * exchangeable report object. Choosing an account or a report kind runs MakeReport, which replaces
 * that object; Query and the query button both end in RunQuery, and OnAnswer later fills the table
 * and frees the button. The selected account is shared by the report object and the summary strip,
 * so code that changes it must update both. The strip and the table occupy the same place, and
 * FollowSummary decides which of them shows.
 */
#include "trade/accounts/ModeViewStockHolding.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/HeldPositions.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/ReportNotify.h"
#include "ext/ui/StockTradeRec.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/AccountBarRow.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/ReportColumnFit.h"
#include "trade/accounts/StockHoldingReports.h"
#include "trade/reports/ReportConstants.h"

namespace {

constexpr int kHoldingVariantWidth = 110;

// A type without a case of its own gets the full report, so the result is not null.
std::unique_ptr<CStockHoldingReportInterface> MakeKind(int type) {
  switch (type) {
    case kHoldingReportTT1: return std::make_unique<CStockHoldingTT1Report>();
    case kHoldingReportTT9: return std::make_unique<CStockHoldingTT9Report>();
    case kHoldingReportHK: return std::make_unique<CStockHoldingHKReport>();
    default: return std::make_unique<CStockHoldingTT3Report>();
  }
}

}  // namespace

CModeViewStockHolding::CModeViewStockHolding(int accountMode, CWnd* parent)
    : CModeViewStockHolding(IDD_MODE_VIEW_STOCK_HOLDING, accountMode, parent) {}

// The report object is made here by MakeKind, not NewReport, since a virtual call in a constructor
// does not reach a derived class. It exists before the window does because FillAccounts already
// uses it; MakeReport then replaces it through NewReport.
CModeViewStockHolding::CModeViewStockHolding(UINT templateId, int accountMode, CWnd* parent)
    : CAccountViewBase(templateId, parent),
      m_accountMode(accountMode),
      m_reportObject(MakeKind(accountMode == kHoldingModeHK ? kHoldingReportHK : kHoldingReportTT3)) {}

std::unique_ptr<CStockHoldingReportInterface> CModeViewStockHolding::NewReport(int type) const { return MakeKind(type); }

// When the window is already gone ClearRows returns at once, so this is harmless after OnDestroy
// has done the same work.
CModeViewStockHolding::~CModeViewStockHolding() {
  CancelPending();
  ClearRows();
}

bool CModeViewStockHolding::AcceptsAccount(const AccInfo& account) const {
  return account.kind == kAccountKindAny || account.kind == kAccountKindStock || account.kind == kAccountKindHK ||
         account.kind == kAccountKindStock2;
}

// The columns button starts kHoldingVariantWidth + 4 units beyond the end of the query button and
// its gap. That space is for the report kind button, which is no template control and is created
// in OnInitDialog.
void CModeViewStockHolding::BuildTemplate(CDialogTemplate& tpl) {
  const int query = kAccountBoxWidth + 4;
  const int columns = query + kAccountButtonWidth + 4 + kHoldingVariantWidth + 4;
  tpl.Style(WS_CHILD)
      .Size(640, 200)
      .ComboBox(IDC_ACCOUNT_VIEW_ACCOUNTS, CRect(0, 0, kAccountBoxWidth, kAccountBarHeight))
      .Button(IDC_ACCOUNT_VIEW_QUERY, LoadString(kAccountStrQuery),
              CRect(query, 0, query + kAccountButtonWidth, kAccountBarHeight))
      .Button(IDC_HOLDING_VIEW_COLUMNS, LoadString(kHoldingStrColumns),
              CRect(columns, 0, columns + kAccountButtonWidth, kAccountBarHeight))
      .Button(IDC_HOLDING_VIEW_SUMMARY_BUTTON, LoadString(kHoldingStrSummary),
              CRect(columns + kAccountButtonWidth + 4, 0, columns + 2 * kAccountButtonWidth + 4, kAccountBarHeight));
}

BOOL CModeViewStockHolding::OnInitDialog() {
  ShowWindow(SW_HIDE);
  // OnDestroy takes this window off the stock manager's list again; the two calls must stay
  // paired.
  if (CStockMgr2* stocks = StockMgr()) stocks->AddNotifyWnd(GetSafeHwnd());
  CAccountViewBase::OnInitDialog();
  const int left = kAccountBoxWidth + 4 + kAccountButtonWidth + 4;
  if (!m_variantButton.Create(LoadString(kHoldingVariantTexts[0]), WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                              CRect(left, 0, left + kHoldingVariantWidth, kAccountBarHeight), this,
                              IDC_HOLDING_VIEW_VARIANT))
    KVLogLine(kViewLog, KVLOG_FAILURE, "%s::OnInitDialog() no variant button", LogName());
  // Menu ids start at 1 because 0 stands for a dismissed menu. They double as report kinds: the
  // second entry returns 2, and MakeReport captions the button with text 2 - 1 = 1. The order of
  // kHoldingVariantTexts must therefore match the kind constants.
  m_variantButton.ClearMenu();
  for (std::size_t i = 0; i < std::size(kHoldingVariantTexts); ++i)
    m_variantButton.GetMenu().AppendMenu(MF_STRING, static_cast<UINT_PTR>(i + 1), LoadString(kHoldingVariantTexts[i]));
  // A missing kind button or summary strip is merely logged, but without the table the set-up
  // stops here.
  if (!m_report.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(0, 0, 0, 0), this, IDC_ACCOUNT_VIEW_REPORT)) {
    KVLogLine(kViewLog, KVLOG_FAILURE, "%s::OnInitDialog() no report control", LogName());
    return FALSE;
  }
  // The summary sums up securities accounts only: the Hong Kong view has none.
  if (HasVariants() && !m_summary.CreateStrip(this, IDC_HOLDING_VIEW_SUMMARY))
    KVLogLine(kViewLog, KVLOG_FAILURE, "%s::OnInitDialog() no summary strip", LogName());
  // The table follows its main frame's colours from the start.
  ApplyReportColours();
  // The accounts come first: MakeReport reads the selected account, and its kind decides between
  // the Hong Kong and the full report.
  FillAccounts();
  const AccInfo* account = GetSelectedAccount();
  MakeReport(account != nullptr && account->kind == kAccountKindHK ? kHoldingReportHK : kHoldingReportTT3);
  return TRUE;
}

void CModeViewStockHolding::MakeReport(int type) {
  // A view without kinds keeps its own report whatever the account.
  if (!HasVariants()) type = kHoldingReportHK;
  // The rows go before the object that filled them is replaced. The new object then gets its type,
  // table and account ahead of the heading, and the column switch last, so that the user's choice
  // of full or compact columns outlives a change of kind.
  ClearRows();
  m_reportObject = NewReport(type);
  m_reportObject->SetType(type);
  m_reportObject->Attach(this, &m_report);
  m_reportObject->SetAccount(GetSelectedAccount());
  m_reportObject->SetupHeader();
  m_reportObject->SetFullColumns(m_fullColumns);
  ShowKindButtons(HasVariants() && type != kHoldingReportHK);
  if (type != kHoldingReportHK && m_variantButton.GetSafeHwnd() != nullptr)
    m_variantButton.SetWindowText(LoadString(kHoldingVariantTexts[type - 1]));
  m_report.Populate();
  FitColumns();
}

// The buttons are shown or hidden on each call, but the bar is laid out again only when the state
// changed. With no table or an empty client area the layout is left to OnSize.
void CModeViewStockHolding::ShowKindButtons(bool show) {
  for (int id : {IDC_HOLDING_VIEW_VARIANT, IDC_HOLDING_VIEW_COLUMNS, IDC_HOLDING_VIEW_SUMMARY_BUTTON})
    if (CWnd* button = GetDlgItem(id)) button->ShowWindow(show ? SW_SHOW : SW_HIDE);
  if (show == m_kindButtons) return;
  // Hidden buttons take no room on the bar: the table moves up to it.
  m_kindButtons = show;
  CRect client;
  GetClientRect(&client);
  if (m_report.GetSafeHwnd() != nullptr && !client.IsRectEmpty()) LayoutChildren(client.Width(), client.Height());
}

// The window handle is still valid here, as deregistering needs. The report object lives on until
// the view is destroyed or replaces it, so it is detached from the table.
void CModeViewStockHolding::OnDestroy() {
  if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
  CancelPending();
  ClearRows();
  m_reportObject->Attach(this, nullptr);
  CAccountViewBase::OnDestroy();
}

// Sizes that arrive before OnInitDialog has made the table are passed over, as are a minimized or
// empty window.
void CModeViewStockHolding::OnSize(UINT type, int cx, int cy) {
  CAccountViewBase::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_report.GetSafeHwnd() == nullptr) return;
  LayoutChildren(cx, cy);
}

void CModeViewStockHolding::LayoutChildren(int cx, int cy) {
  // The quick report page gives the holdings a narrow pane: the bar keeps the summary button in it.
  std::vector<AccountBarButton> buttons = {{IDC_ACCOUNT_VIEW_QUERY, kAccountButtonWidth}};
  if (m_kindButtons)
    buttons.insert(buttons.end(), {{IDC_HOLDING_VIEW_VARIANT, kHoldingVariantWidth},
                                   {IDC_HOLDING_VIEW_COLUMNS, kAccountButtonWidth},
                                   {IDC_HOLDING_VIEW_SUMMARY_BUTTON, kAccountButtonWidth}});
  // The bar's height comes back from its layout, and what lies below starts 2 pixels under it.
  // Table and summary get the same rectangle, as one stands in for the other.
  const int bar = LayoutAccountBar(*this, cx, IDC_ACCOUNT_VIEW_ACCOUNTS, kAccountBoxWidth, kAccountBarBoxLeast,
                                   buttons, kAccountBarHeight);
  const CRect below(0, bar + 2, cx, cy);
  m_report.MoveWindow(below, TRUE);
  if (m_summary.GetSafeHwnd() != nullptr) m_summary.MoveWindow(below, TRUE);
}

void CModeViewStockHolding::ShowSummary(bool show) {
  m_showSummary = show;
  FollowSummary();
}

// Without a strip, as in a view without report kinds, the table simply stays. For an account that
// is not a securities account the strip gets empty names and is hidden, while m_showSummary keeps
// its value: the summary comes back once a securities account is selected again.
void CModeViewStockHolding::FollowSummary() {
  if (m_summary.GetSafeHwnd() == nullptr) return;
  const AccInfo* account = GetSelectedAccount();
  const bool securities =
      account != nullptr && (account->kind == kAccountKindStock || account->kind == kAccountKindStock2);
  m_summary.SetAccount(securities ? ServiceTsid() : std::string(),
                       securities ? RecordFieldText(account->tradeId, sizeof account->tradeId) : std::string());
  const bool summary = securities && m_showSummary;
  m_summary.ShowWindow(summary ? SW_SHOW : SW_HIDE);
  m_report.ShowWindow(summary ? SW_HIDE : SW_SHOW);
  if (summary) m_summary.Invalidate();
}

void CModeViewStockHolding::FitColumns() { FitReportColumns(m_report); }

// The old selection is dropped before the box is refilled. The report object is given the outcome
// even when no account could be listed, so that it does not go on with the previous one.
void CModeViewStockHolding::FillAccounts() {
  ClearSelection();
  if (FillAccountBox()) SelectAccountByMode();
  m_reportObject->SetAccount(GetSelectedAccount());
  FollowSummary();
}

// Selects the first account of the wanted kind. If none matches, the box keeps whatever it has
// selected, and that is taken over. Each entry's item data is the pointer to its account.
void CModeViewStockHolding::SelectAccountByMode() {
  auto* box = GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS);
  if (box == nullptr || box->GetCount() == 0) return;
  const int wanted = m_accountMode == kHoldingModeHK ? kAccountKindHK : kAccountKindStock;
  for (int i = 0; i < box->GetCount(); ++i) {
    const auto* account = reinterpret_cast<const AccInfo*>(box->GetItemData(i));
    if (account != nullptr && account->kind == wanted) {
      box->SetCurSel(i);
      break;
    }
  }
  TakeSelection(true);
  ShowKindButtons(HasVariants() && m_accountMode != kHoldingModeHK);
}

// Populate makes the table redraw without the removed records; a view whose table does not exist
// has nothing to clear.
void CModeViewStockHolding::ClearRows() {
  if (m_report.GetSafeHwnd() == nullptr) return;
  m_report.RemoveAllRecords();
  m_report.Populate();
}

void CModeViewStockHolding::RefreshAccounts() {
  if (Connected()) {
    FillAccounts();
    const AccInfo* account = GetSelectedAccount();
    const bool hk = account != nullptr && account->kind == kAccountKindHK;
    // The report is rebuilt only when the account's side, Hong Kong or securities, no longer fits
    // it. A securities account shown as odd shares thus keeps that kind over a refresh.
    if (hk != (m_reportObject->GetType() == kHoldingReportHK))
      MakeReport(hk ? kHoldingReportHK : kHoldingReportTT3);
    if (CDealMgr::bDelayQuery != 1) Query();
    return;
  }
  // Logged out: requests under way are cancelled first, then box, selection, report account, rows
  // and summary are emptied, so that nothing of the former login stays on view.
  if (CDealMgr* deal = DealMgr()) deal->CancelRequest();
  CancelPending();
  EmptyAccountBox();
  ClearSelection();
  m_reportObject->SetAccount(nullptr);
  ClearRows();
  FollowSummary();
}

void CModeViewStockHolding::SetAccount(const AccInfo& account) {
  ListOnlyAccount(account);
  OnAccountFollowed(true);
}

// A hidden view or one without an account does nothing and says nothing. Clearing m_userQuery
// keeps a refusal of this automatic query from being reported as one the user asked for.
void CModeViewStockHolding::Query() {
  if (GetSafeHwnd() == nullptr || !IsWindowVisible() || GetDlgItem(IDC_ACCOUNT_VIEW_QUERY) == nullptr ||
      m_reportObject->GetAccount() == nullptr)
    return;
  m_userQuery = false;
  RunQuery(true);
}

// A pending request is dropped before a new one starts. The button is disabled until OnAnswer
// enables it; if Requery starts nothing, no answer will come, so it is enabled here.
void CModeViewStockHolding::RunQuery(bool quiet) {
  CancelPending();
  ClearRows();
  EnableQueryButton(FALSE);
  if (!m_reportObject->Requery(quiet)) EnableQueryButton(TRUE);
}

// Unlike Query, this tells the user why nothing can be asked when no account is selected.
void CModeViewStockHolding::OnQueryButton() {
  if (!IsWindowVisible() || GetDlgItem(IDC_ACCOUNT_VIEW_QUERY) == nullptr) return;
  if (m_reportObject->GetAccount() == nullptr) {
    ExplainNoAccount();
    return;
  }
  m_userQuery = true;
  RunQuery(false);
}

void CModeViewStockHolding::OnAccountChosen() { OnAccountFollowed(true); }

// Following an account puts a securities account back on the full report, whatever kind was chosen
// before. MakeReport is skipped without an account, which is why the report object is given the
// account, possibly null, separately. The query comes last, when report and summary both point at
// the new account.
void CModeViewStockHolding::OnAccountFollowed(bool query) {
  TakeSelection(true);
  const AccInfo* account = GetSelectedAccount();
  if (account != nullptr)
    MakeReport(account->kind == kAccountKindHK ? kHoldingReportHK : kHoldingReportTT3);
  m_reportObject->SetAccount(account);
  FollowSummary();
  if (query) Query();
}

// The rows are cleared before the type is checked, so a dismissed menu empties the table too. A
// Hong Kong report does not change kind.
void CModeViewStockHolding::SetReportType(int type) {
  ClearRows();
  if (type < kHoldingReportTT3 || type > kHoldingReportTT9 || m_reportObject->GetType() == kHoldingReportHK) return;
  MakeReport(type);
}

// The flag is stored as well as passed on, because MakeReport hands it to the next report object.
// The columns are fitted after Populate, once the new set is in place.
void CModeViewStockHolding::SetFullColumns(bool full) {
  if (m_report.GetSafeHwnd() == nullptr) return;
  m_fullColumns = full;
  m_reportObject->SetFullColumns(full);
  m_report.Populate();
  FitColumns();
}

// The button is enabled and m_userQuery reset even when there is no result to take; otherwise the
// view could not be asked again by hand. The flag is reset after ReportRefusal has read it.
void CModeViewStockHolding::OnAnswer() {
  ClearRows();
  if (ITSResult* result = TakeResult()) {
    const int code = result->GetResultCode();
    if (code != 0) {
      // A refusal leaves the table empty; the user who asked reads why.
      ReportRefusal(*result, "OnQueryDone()", m_userQuery);
    }
    // The answer is the latest word on what the account holds: the summary reckons from it at once.
    const AccInfo* account = GetSelectedAccount();
    // Positions are kept only from an answer with code 0, so a refusal does not overwrite what was
    // known. This must come before Release, as the result is read here; ReadResult below runs
    // without it.
    if (code == 0 && account != nullptr && m_summary.GetSafeHwnd() != nullptr &&
        (account->kind == kAccountKindStock || account->kind == kAccountKindStock2))
      KeepHeldPositions(ServiceTsid(), RecordFieldText(account->tradeId, sizeof account->tradeId), result);
    result->Release();
    if (code == 0) m_reportObject->ReadResult();
  }
  FollowSummary();
  m_userQuery = false;
  EnableQueryButton(TRUE);
}

void CModeViewStockHolding::OnBroadcastRefresh(WPARAM sender, LPARAM group) {
  if (HearsBroadcast(sender, group, m_reportObject->BroadcastGroup())) Query();
}

BOOL CModeViewStockHolding::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id == IDC_HOLDING_VIEW_VARIANT) {
    SetReportType(m_variantButton.DropDownBelow(this, this));
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && id == IDC_HOLDING_VIEW_COLUMNS) {
    SetFullColumns(!m_fullColumns);
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && id == IDC_HOLDING_VIEW_SUMMARY_BUTTON) {
    ShowSummary(!m_showSummary);
    return TRUE;
  }
  return CAccountViewBase::OnCommand(wParam, lParam);
}

BOOL CModeViewStockHolding::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->code == XTP_NM_REPORT_HYPERLINK && header->idFrom == IDC_ACCOUNT_VIEW_REPORT) {
    const auto* item = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
    // A click outside the rows or on a record of another class leaves this null. The message
    // counts as handled all the same.
    const auto* record = item->iRow >= 0 && item->pColumn != nullptr
                             ? dynamic_cast<const CStockTradeRec*>(item->pRecord)
                             : nullptr;
    if (record != nullptr && record->GetOrder() != nullptr)
      m_reportObject->OnItemAction(item->pColumn->GetItemIndex(), *record->GetOrder());
    return TRUE;
  }
  return CAccountViewBase::OnNotify(wParam, lParam, result);
}

// A trade notice leads to a quiet query, which Query drops while the view is hidden; the notice is
// answered with 1 either way.
LRESULT CModeViewStockHolding::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TRADE_NOTIFY) {
    Query();
    return 1;
  }
  if (message == WM_TRADE_VIEW_COMMAND && wParam == kTradeViewCmdFollowAccount)
    return FollowAccount(reinterpret_cast<const TradeAccountFollow*>(lParam));
  return CAccountViewBase::WindowProc(message, wParam, lParam);
}
