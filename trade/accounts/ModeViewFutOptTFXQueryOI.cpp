/*
 * Lists a futures account's open positions in a table and lets the user pick the kind of position
 * and open an offsetting order. The view owns the window, the account box and the table, while
 * m_query sends the request and fills the rows, so each change of account or kind has to be passed
 * on to it. Triggers run through AutoQuery or set the user flags themselves, and then meet in
 * Query. The answer ends in OnAnswer, which either reports a refusal or lets m_query read the
 * rows.
 */
#include "trade/accounts/ModeViewFutOptTFXQueryOI.h"

#include <algorithm>
#include <memory>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/CustomReportHeader.h"
#include "ext/ui/ReportNotify.h"
#include "ext/ui/StockTradeRec.h"
#include "frame/MainFrame.h"
#include "frame/TradePaneManager.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ReportControl.h"
#include "trade/KvtContainerFace.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/ReportColumnFit.h"
#include "trade/accounts/FutOptTFXQueryOIReport.h"
#include "trade/accounts/OIOffsetOrder.h"
#include "trade/reports/ReportColumnTable.h"
#include "trade/reports/ReportConstants.h"

namespace {

// The heading's height.
constexpr int kOIHeaderHeight = 19;

// Gives 0 for a kind that is not in the table.
UINT KindText(int kind) {
  for (const OIQueryKind& k : kOIQueryKinds)
    if (k.kind == kind) return k.text;
  return 0;
}

const OIQueryKind* FindKind(int kind) {
  for (const OIQueryKind& k : kOIQueryKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace

CModeViewFutOptTFXQueryOI::CModeViewFutOptTFXQueryOI(CWnd* parent)
    : CAccountViewBase(IDD_MODE_VIEW_FUT_OI, parent), m_query(std::make_unique<CFutOptTFXQueryOIReport>(this)) {}

// ClearRows does nothing when the table's window is already gone, so this also holds for a view
// that was destroyed before or never created.
CModeViewFutOptTFXQueryOI::~CModeViewFutOptTFXQueryOI() {
  CancelPending();
  ClearRows();
}

bool CModeViewFutOptTFXQueryOI::AcceptsAccount(const AccInfo& account) const {
  return account.kind == kAccountKindAny || account.kind == kAccountKindFutures;
}

// The spare button is placed behind a gap as wide as the kind button. That one is not part of the
// template but is made in OnInitDialog, which works out the same left edge again; the two sums
// must change together.
void CModeViewFutOptTFXQueryOI::BuildTemplate(CDialogTemplate& tpl) {
  const int query = kAccountBoxWidth + 4;
  const int spare = query + kAccountButtonWidth + 4 + kOIKindButtonWidth + 4;
  tpl.Style(WS_CHILD)
      .Size(640, 200)
      .ComboBox(IDC_ACCOUNT_VIEW_ACCOUNTS, CRect(0, 0, kAccountBoxWidth, kAccountBarHeight))
      .Button(IDC_ACCOUNT_VIEW_QUERY, LoadString(kAccountStrQuery),
              CRect(query, 0, query + kAccountButtonWidth, kAccountBarHeight))
      .Button(IDC_OI_VIEW_SPARE, std::string(), CRect(spare, 0, spare + kAccountButtonWidth, kAccountBarHeight));
}

// Accounts are filled before the table exists, which works because nothing on that path touches
// the rows. Without the kind button the view still goes on; without the table it stops here.
BOOL CModeViewFutOptTFXQueryOI::OnInitDialog() {
  ShowWindow(SW_HIDE);
  if (CStockMgr2* stocks = StockMgr()) stocks->AddNotifyWnd(GetSafeHwnd());
  CAccountViewBase::OnInitDialog();
  FillAccounts();
  const int left = kAccountBoxWidth + 4 + kAccountButtonWidth + 4;
  if (!m_kindButton.Create(LoadString(KindText(kOITradeAll)), WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                           CRect(left, 0, left + kOIKindButtonWidth, kAccountBarHeight), this, IDC_OI_VIEW_KIND))
    KVLogLine(kViewLog, KVLOG_FAILURE, "%s::OnInitDialog() no kind button", LogName());
  BuildKindMenu();
  if (!m_report.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(0, 0, 0, 0), this, IDC_ACCOUNT_VIEW_REPORT)) {
    KVLogLine(kViewLog, KVLOG_FAILURE, "%s::OnInitDialog() no report control", LogName());
    return FALSE;
  }
  // The table follows its main frame's colours from the start.
  ApplyReportColours();
  m_query->SetNotifyView(this);
  // The query object must know the table before ShowColumns is called on it below.
  m_query->SetReportControl(&m_report);
  ClearRows();
  m_report.SetReportHeader(std::make_unique<CCustomReportHeader>(&m_report, kOIHeaderHeight));
  VeskaFieldReport columns[std::size(kOITitles)];
  for (std::size_t c = 0; c < std::size(kOITitles); ++c) {
    // Product is left-aligned, side centred, and the figures and currency from column 2 on are
    // right-aligned.
    const UINT alignment = c == 0 ? kReportAlignLeft : c == 1 ? kReportAlignCentre : kReportAlignRight;
    columns[c] = {kReportPlainCol, static_cast<int>(c), kOITitles[c], kAccountColumnWidth, -1, 1, alignment, 0, 1, 1};
  }
  m_report.GetReportHeader()->InitHeader(columns, static_cast<int>(std::size(columns)));
  m_query->ShowColumns(m_columnSet);
  m_report.Populate();
  // Fitting comes last, since the columns have to be in the header before they can be measured.
  FitColumns();
  if (CWnd* spare = GetDlgItem(IDC_OI_VIEW_SPARE)) spare->ShowWindow(SW_HIDE);
  return TRUE;
}

// The old entries are cleared first so that a second call does not double them. Each entry's
// command number is the kind itself, which lets OnCommand pass the menu's choice straight to
// SetQueryKind.
void CModeViewFutOptTFXQueryOI::BuildKindMenu() {
  m_kindButton.ClearMenu();
  for (const OIQueryKind& k : kOIQueryKinds)
    m_kindButton.GetMenu().AppendMenu(MF_STRING, static_cast<UINT_PTR>(k.kind), LoadString(k.text));
  m_query->SetQueryKind(kOITradeAll);
}

// The query object lives until the view's destructor, longer than the table's window, so its
// pointer to the table is withdrawn here after the rows are cleared.
void CModeViewFutOptTFXQueryOI::OnDestroy() {
  if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
  CancelPending();
  ClearRows();
  m_query->SetReportControl(nullptr);
  CAccountViewBase::OnDestroy();
}

void CModeViewFutOptTFXQueryOI::OnSize(UINT type, int cx, int cy) {
  CAccountViewBase::OnSize(type, cx, cy);
  // The account bar and a gap of two pixels stay free above the table.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_report.GetSafeHwnd() == nullptr) return;
  m_report.MoveWindow(CRect(0, kAccountBarHeight + 2, cx, cy), TRUE);
}

void CModeViewFutOptTFXQueryOI::FitColumns() { FitReportColumns(m_report); }

// Must follow every change of the selection, cleared ones included; otherwise the query object
// would go on asking for the earlier account.
void CModeViewFutOptTFXQueryOI::SyncAccount() { m_query->SetSelectedAccount(GetSelectedAccount()); }

// The account is passed on even when the box could not be filled, so that the query object learns
// of the cleared selection as well.
void CModeViewFutOptTFXQueryOI::FillAccounts() {
  ClearSelection();
  if (FillAccountBox()) {
    // The first line, with no preference of kind.
    if (auto* box = GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS)) box->SetCurSel(0);
    TakeSelection(false);
  }
  SyncAccount();
}

void CModeViewFutOptTFXQueryOI::ClearRows() {
  if (m_report.GetSafeHwnd() == nullptr) return;
  // The child rows point into their parents' positions: the parents go with the records.
  m_report.RemoveAllRecords();
  m_report.Populate();
}

void CModeViewFutOptTFXQueryOI::Refresh() {
  if (Connected()) {
    FillAccounts();
    // With the delay setting at 1 the accounts are listed but not asked; the user's button or a
    // later notice starts the query.
    if (CDealMgr::bDelayQuery != 1) AutoQuery();
    return;
  }
  if (CDealMgr* deal = DealMgr()) deal->CancelRequest();
  CancelPending();
  EmptyAccountBox();
  ClearSelection();
  SyncAccount();
  ClearRows();
}

// The automatic mark of the query object and m_userQuery are two sides of one fact and are set
// together: automatic true goes with m_userQuery false.
void CModeViewFutOptTFXQueryOI::AutoQuery() {
  if (GetSafeHwnd() == nullptr || !IsWindowVisible() || GetDlgItem(IDC_ACCOUNT_VIEW_QUERY) == nullptr ||
      GetSelectedAccount() == nullptr)
    return;
  m_query->SetAutomatic(true);
  m_userQuery = false;
  Query();
}

// Rows are emptied before sending, so positions of another account or kind do not stand there
// during the wait. If sending fails the table stays empty and the button is unlocked, as OnAnswer
// will not run.
void CModeViewFutOptTFXQueryOI::Query() {
  CancelPending();
  ClearRows();
  EnableQueryButton(FALSE);
  if (!m_query->SendQuery()) EnableQueryButton(TRUE);
}

bool CModeViewFutOptTFXQueryOI::StartQuery(ITSObject* service, ITSRequest* request) {
  return StartRequest(service, request, "open interest");
}

// An unknown kind is turned away before anything changes. The new kind must be set before the kept
// answer is read, because that reading is to follow the new kind.
void CModeViewFutOptTFXQueryOI::SetQueryKind(int kind) {
  const OIQueryKind* chosen = FindKind(kind);
  if (chosen == nullptr) return;
  ClearRows();
  m_query->SetNotifyView(this);
  m_query->SetReportControl(&m_report);
  m_query->SetQueryKind(kind);
  // The kept answer under the new kind at once, quietly.
  m_query->SetAutomatic(true);
  m_query->ReadResult();
  // The quiet mark served only the reading of the kept answer; the fresh query takes the kind's
  // own setting. A kind whose automatic is false counts as the user's query, so a refusal is
  // shown.
  m_query->SetAutomatic(chosen->automatic);
  m_userQuery = !chosen->automatic;
  if (m_kindButton.GetSafeHwnd() != nullptr) m_kindButton.SetWindowText(LoadString(chosen->text));
  Query();
}

// Works like AutoQuery but with both marks turned round, and it explains a missing account where
// AutoQuery stays silent.
void CModeViewFutOptTFXQueryOI::OnQueryButton() {
  if (!IsWindowVisible() || GetDlgItem(IDC_ACCOUNT_VIEW_QUERY) == nullptr) return;
  if (GetSelectedAccount() != nullptr) {
    m_query->SetAutomatic(false);
    m_userQuery = true;
    Query();
    return;
  }
  ExplainNoAccount();
}

void CModeViewFutOptTFXQueryOI::OnAccountChosen() {
  TakeSelection(true);
  // Has to stand between taking the selection and asking, or the query would go out for the
  // account chosen before.
  SyncAccount();
  AutoQuery();
  m_query->ShowColumns(m_columnSet);
}

// Rows are read only when the result code is 0; any other code is reported and leaves the table
// empty. The user mark is spent afterwards, so a later quiet answer is not reported as the user's.
void CModeViewFutOptTFXQueryOI::OnAnswer() {
  ClearRows();
  // A refusal leaves the table empty; the user who asked reads why.
  if (ITSResult* result = TakeResult()) {
    // The code is copied out because it is needed once more after the result has been released.
    const int code = result->GetResultCode();
    if (code != 0) ReportRefusal(*result, "OnRequestDone()", m_userQuery);
    result->Release();
    if (code == 0) m_query->ReadResult();
  }
  m_userQuery = false;
  EnableQueryButton(TRUE);
}

// A broadcast without sender or group is meant for everyone and skips the group test.
void CModeViewFutOptTFXQueryOI::OnBroadcastRefresh(WPARAM sender, LPARAM group) {
  if (sender == 0 || group == 0) {
    AutoQuery();
    return;
  }
  if (HearsBroadcast(sender, group, kAccountRefreshFutures)) AutoQuery();
}

BOOL CModeViewFutOptTFXQueryOI::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_OI_VIEW_KIND && HIWORD(wParam) == BN_CLICKED) {
    // The menu is shown and its choice returned within this call. A return value that matches no
    // kind changes nothing, since SetQueryKind gives up first.
    SetQueryKind(m_kindButton.DropDownBelow(this, this));
    return TRUE;
  }
  return CAccountViewBase::OnCommand(wParam, lParam);
}

// Only hyperlink clicks from this view's own table are taken; other notices go on to the base
// class.
BOOL CModeViewFutOptTFXQueryOI::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->code == XTP_NM_REPORT_HYPERLINK && header->idFrom == IDC_ACCOUNT_VIEW_REPORT) {
    OnLinkClick(reinterpret_cast<const NMREPORTRECORDITEM*>(lParam));
    return TRUE;
  }
  return CAccountViewBase::OnNotify(wParam, lParam, result);
}

// A click outside the rows has a negative row number. Records of another type, or those that carry
// no order, are ignored as well.
void CModeViewFutOptTFXQueryOI::OnLinkClick(const NMREPORTRECORDITEM* item) {
  if (item == nullptr || item->iRow < 0 || item->pColumn == nullptr) return;
  const auto* record = dynamic_cast<const CStockTradeRec*>(item->pRecord);
  if (record == nullptr || record->GetOrder() == nullptr) return;
  OpenOffsetOrder(item->pColumn->GetItemIndex(), record->GetOrder());
}

void CModeViewFutOptTFXQueryOI::OpenOffsetOrder(int column, const COrder* order) {
  if (order == nullptr || m_query->GetNotifyView() == nullptr) return;
  CMainFrame* frame = CKvtContainerFace::FrameOf(this);
  CTradePaneManager* panes = frame != nullptr ? frame->GetTradePaneManager() : nullptr;
  if (panes == nullptr) {
    KVLogLine(kViewLog, KVLOG_INFO, "%s::OpenOffsetOrder() no trade pane manager", LogName());
    return;
  }
  // The offsetting order is made from a copy, so the position held by the row is not altered. The
  // copy ends with this method, and the pointer passed on below must not be kept beyond the call.
  COrder offset = *order;
  CStockMgr2* stocks = StockMgr();
  // The lookup gives null when there is no stock manager, so MakeOffsetOrder has to cope with a
  // symbol that has no stock key.
  MakeOffsetOrder(offset, column, [stocks](const std::string& symbol) {
    return stocks != nullptr ? stocks->GetPoolStockKey(symbol) : nullptr;
  });
  panes->OpenOrderInTradeBar(kCmdOpenGivenOrder, &offset, kOIOffsetMode);
}

// A trade notice leads to a quiet query, which only a visible view with a selected account sends.
// Market data notices are answered here and do not reach the base class.
LRESULT CModeViewFutOptTFXQueryOI::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      return 1;
    case WM_TRADE_NOTIFY:
      AutoQuery();
      return 1;
    default:
      return CAccountViewBase::WindowProc(message, wParam, lParam);
  }
}
