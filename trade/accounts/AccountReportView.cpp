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

CAccountReportView::CAccountReportView(UINT templateId, CWnd* parent, Traits traits)
    : CAccountViewBase(templateId, parent), m_traits(traits) {}

CAccountReportView::~CAccountReportView() {
  CancelPending();
  ClearRows();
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
  CAccountViewBase::OnInitDialog();
  // The host shows the view.
  ShowWindow(SW_HIDE);
  // The login notices and the broadcast refresh reach the view through the trade library's stock manager.
  if (CStockMgr2* stocks = StockMgr()) stocks->AddNotifyWnd(GetSafeHwnd());
  FillAccounts();
  if (!m_report.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(0, 0, 0, 0), this, IDC_ACCOUNT_VIEW_REPORT)) {
    KVLogLine(kViewLog, KVLOG_FAILURE, "%s::OnInitDialog() no report control", LogName());
    return FALSE;
  }
  // The table follows its main frame's colours from the start.
  ApplyReportColours();
  const std::vector<AccountViewColumn> columns = Columns();
  std::vector<VeskaFieldReport> table;
  for (std::size_t column = 0; column < columns.size(); ++column) {
    const std::string title = LoadString(columns[column].titleId);
    // Wide enough for its whole title: a cut title leaves the trader guessing what the column holds.
    const int width = std::max({kAccountColumnWidth, columns[column].cellWidth,
                                static_cast<int>(CodePageByteLength(title, CodePage::Big5)) * kAccountTitleBytePixels +
                                    kAccountTitlePadding});
    auto* added = m_report.AddColumn(
        std::make_unique<CReportColumn>(static_cast<int>(column), title, width, FALSE, FALSE));
    if (added != nullptr) added->SetAlignment(columns[column].alignment);
    table.push_back({ReportColumnClass::kReportCol, static_cast<int>(column), columns[column].titleId, width, -1,
                     static_cast<BYTE>(column == 0 ? 1 : 0), columns[column].alignment, 0, 1, 1});
  }
  // Groups of columns stand under their caption; a tree that does not fit the columns leaves one heading row.
  int nodes = 0;
  if (const TreeReportHeaderField* tree = HeaderTree(&nodes)) {
    auto heading = std::make_unique<CTreeReportHeader>(&m_report, 0);
    CTreeReportHeader* made = heading.get();
    m_report.SetReportHeader(std::move(heading));
    if (!made->InitTreeReportHeader(tree, nodes, table.data(), static_cast<int>(table.size())))
      KVLogLine(kViewLog, KVLOG_FAILURE, "%s::OnInitDialog() the heading's tree does not fit its columns", LogName());
  }
  SelectAccount(std::string());
  m_report.Populate();
  return TRUE;
}

const TreeReportHeaderField* CAccountReportView::HeaderTree(int* nodes) const {
  if (nodes != nullptr) *nodes = 0;
  return nullptr;
}

void CAccountReportView::OnDestroy() {
  if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
  CancelPending();
  ClearRows();
  CAccountViewBase::OnDestroy();
}

void CAccountReportView::OnSize(UINT type, int cx, int cy) {
  CAccountViewBase::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_report.GetSafeHwnd() == nullptr) return;
  // The query bar in one row at the top, the report in the rest.
  if (CWnd* box = GetDlgItem(IDC_ACCOUNT_VIEW_ACCOUNTS)) box->MoveWindow(CRect(0, 0, kAccountBoxWidth, kAccountBarHeight));
  LayoutBar(BarStart());
  m_report.MoveWindow(CRect(0, kAccountBarHeight + 2, cx, cy), TRUE);
}

void CAccountReportView::FillAccounts() {
  if (!m_traits.keepsSelection) ClearSelection();
  if (FillAccountBox()) SelectAccount(std::string());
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
    if (FieldText(account->tradeId, sizeof(account->tradeId)) == id) box->SetCurSel(i);
  }
  TakeSelection(m_traits.keepsSelection);
}

void CAccountReportView::Refresh() {
  if (Connected()) {
    FillAccounts();
    if (CDealMgr::bDelayQuery != 1) Query();
    return;
  }
  if (CDealMgr* deal = DealMgr()) deal->CancelRequest();
  CancelPending();
  if (m_traits.emptiesBoxOffline) EmptyAccountBox();
  // No later query goes for an account of the session that ended, even where the box still lists it.
  ClearSelection();
  ClearRows();
  m_report.Populate();
}

void CAccountReportView::Query() {
  // A hidden view never asks, nor one without an account.
  if (GetSafeHwnd() == nullptr || !IsWindowVisible() || GetDlgItem(IDC_ACCOUNT_VIEW_QUERY) == nullptr ||
      GetSelectedAccount() == nullptr)
    return;
  CancelPending();
  // A refused account shows no rows: the table never keeps another account's page under this one's name.
  ClearRows();
  if (!MayQuery()) return;
  EnableQueryButton(FALSE);
  if (!SendMixedQuery(QueryKey(), [this](ITSParam& params) { return FillParams(params); })) EnableQueryButton(TRUE);
}

void CAccountReportView::OnAnswer() {
  ClearRows();
  if (ITSResult* result = TakeResult()) {
    if (result->GetResultCode() != 0) {
      // A refusal leaves the table empty; the user who asked reads why.
      ReportRefusal(*result, "OnRequestDone()", m_userQuery);
    } else if (GetSelectedAccount() != nullptr) {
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
  if (GetSelectedAccount() != nullptr) {
    m_userQuery = true;
    Query();
    return;
  }
  if (m_traits.explainsNoAccount) ExplainNoAccount();
}

void CAccountReportView::OnBroadcastRefresh(WPARAM sender, LPARAM group) {
  if (HearsBroadcast(sender, group, kAccountRefreshStock)) Query();
}

void CAccountReportView::OnAccountChosen() {
  TakeSelection(m_traits.keepsSelection);
  Query();
}

void CAccountReportView::OnReload() { Query(); }

void CAccountReportView::OnAccountFollowed(bool query) {
  // Nothing of the account before stays on show.
  TakeSelection(m_traits.keepsSelection);
  ClearRows();
  if (query) Query();
}

LRESULT CAccountReportView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TRADE_VIEW_COMMAND && wParam == kTradeViewCmdFollowAccount && m_traits.followsAccounts)
    return FollowAccount(reinterpret_cast<const TradeAccountFollow*>(lParam));
  return CAccountViewBase::WindowProc(message, wParam, lParam);
}
