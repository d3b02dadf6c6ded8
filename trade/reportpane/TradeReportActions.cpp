// The order actions of the trade report body: the ticked orders cancelled (button 740) and a row's order
// cancelled or changed by its buttons, through the trade library's change dialogs and its SendOrder; the
// main window then shows the order query view of the service. The reports' rows follow by the trade servers'
// notices, never from here: the orders sent are copies.

#include <memory>
#include <string>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/base/KvLogMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderModify.h"
#include "ext/trade/OrderModifyFutOpt.h"
#include "ext/trade/OrderModifyStock.h"
#include "ext/trade/TradeFormatUtil.h"
#include "ext/ui/ActionArgs.h"
#include "frame/MainFrame.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResizeDialog.h"
#include "platform/ui/WinApp.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"

namespace {

// A cancel of a two-leg order goes with its second leg's side; the side it had is kept as its first leg's.
void TakeSecondLegSide(COrder* prepared, const COrder& collected) {
  prepared->symbolId2 = collected.symbolId2;
  prepared->symbolName2 = collected.symbolName2;
  prepared->side2 = collected.side2;
  prepared->side = collected.side2;
}

// Picks the change dialog in PrepareAction(); the deal types not listed here get the overseas or
// the stock dialog.
bool IsFutOptMarket(int market) {
  return market == kDealTypeFutures || market == kDealTypeOption || market == kDealTypeOptionPair ||
         market == kDealTypeFuturesCombo;
}

}  // namespace

// Prefers the frame the pane was given; a null or a window of another type fails the cast, and the
// search goes up from the owner window itself. Null when neither way finds one, which
// AfterAction() accepts.
CMainFrame* CTradeReportPaneImpl::FindMainFrame() const {
  if (auto* main = dynamic_cast<CMainFrame*>(m_mainFrame)) return main;
  // The pane finds its main frame among its parents.
  for (CWnd* w = m_owner; w != nullptr; w = w->GetParent())
    if (auto* main = dynamic_cast<CMainFrame*>(w)) return main;
  return nullptr;
}

// Translates a button's command into the option SendOrder() takes. The count matters for the
// record cancel alone: one order gives kOrderActionCancelOne, three give kOrderActionCancel. A
// command without a case goes through as its own number.
int CTradeReportPaneImpl::ActionToAuthOption(UINT command, std::size_t count) {
  switch (command) {
    case kReportCmdCancel: return kOrderActionCancel;
    case kReportCmdChangeQty: return kOrderActionChangeQty;
    case kReportCmdChangePrice: return kOrderActionChangePrice;
    case kReportCmdCancelRecord: return count == 1 ? kOrderActionCancelOne : kOrderActionCancel;
    case kReportCmdAltCancel: return kOrderActionAltCancel;
    case kReportCmdOrderNew: return kOrderActionNew;
    case kReportCmdOrder3: return 3;
    default: return static_cast<int>(command);
  }
}

// The range test relies on the command constants from kReportCmdCancel to kReportCmdOrderLast
// being contiguous order commands. This is the wider filter: ValidateAction() still refuses some
// commands that pass here, such as kReportCmdDetail.
bool CTradeReportPaneImpl::IsOrderCommand(UINT command) {
  return (command >= kReportCmdCancel && command <= kReportCmdOrderLast) || command == kReportCmdDetail ||
         command == kReportCmdAltCancel || command == kReportCmdOrderOther;
}

// Without a trade setting the answer is false, so the user is asked. Each order adds its deal
// type, repeats included, and the setting decides for the list as a whole.
bool CTradeReportPaneImpl::SendsWithoutConfirmation(const CTradePriceSetting* setting,
                                                    const std::vector<COrder>& orders) {
  if (setting == nullptr) return false;
  std::vector<int> dealTypes;
  for (const COrder& order : orders) dealTypes.push_back(order.dealType);
  return setting->SkipsConfirmationOfAll(dealTypes);
}

// Collect, validate, prepare and send form a chain that stops at the first false. The process end
// is logged after it in either case, so each start in the log has its end.
void CTradeReportPaneImpl::RunCheckedAction(int checkColumn) {
  const std::string process = CTradeFormatUtil::GetProcessString(kReportCmdCancel);
  CKvLogMgr::WriteProcStart(process);
  std::vector<COrder> orders;
  if (CollectCheckedRows(checkColumn, &orders) && ValidateAction(kReportCmdCancel, orders) &&
      PrepareAction(kReportCmdCancel, &orders)) {
    BOOL result = FALSE;
    SendAction(kReportCmdCancel, orders, &result);
    AfterAction(orders, result);
  }
  CKvLogMgr::WriteProcEnd(process);
}

// False means that there is no order report; an empty list still returns true. A virtual list
// hands over its checked orders itself, while plain records are scanned row by row and copied.
bool CTradeReportPaneImpl::CollectCheckedRows(int checkColumn, std::vector<COrder>* orders) {
  orders->clear();
  if (m_orderReport == nullptr) return false;
  if (m_orderCtrl.IsVirtualMode()) {
    m_orderReport->GetCheckedOrders(orders);
  } else {
    for (int i = 0; i < m_orderCtrl.GetRecordCount(); ++i) {
      auto* row = dynamic_cast<CStockTradeRec*>(m_orderCtrl.GetRecord(i));
      if (row == nullptr || row->GetOrder() == nullptr || !row->IsItemChecked(checkColumn)) continue;
      orders->push_back(*row->GetOrder());
      // The copy remembers the row it came from, as CollectClickedRow() does for a click.
      orders->back().reportRow = i;
    }
  }
  // Nothing ticked still goes to the check, which tells the user.
  return true;
}

// Copies the order of the clicked row, with the row number in it. On false the list is empty: a
// click outside the rows (a negative row), a row without a record or a record without an order
// adds nothing.
bool CTradeReportPaneImpl::CollectClickedRow(const NMREPORTRECORDITEM* notify, std::vector<COrder>* orders) {
  orders->clear();
  if (notify == nullptr || notify->iRow < 0) return false;
  if (m_orderReport != nullptr && m_orderCtrl.IsVirtualMode()) {
    const ReportRowOrderPtr row = m_orderReport->GetRowOrder(notify->iRow);
    if (row == nullptr) return false;
    orders->push_back(row->order);
  } else {
    auto* row = dynamic_cast<CStockTradeRec*>(m_orderCtrl.GetRecord(notify->iRow));
    if (row == nullptr || row->GetOrder() == nullptr) return false;
    orders->push_back(*row->GetOrder());
  }
  orders->back().reportRow = notify->iRow;
  return true;
}

// Checks only that there is an order to act on. The missing order is reported to the user for the
// listed commands; another command is refused silently.
bool CTradeReportPaneImpl::ValidateAction(UINT command, const std::vector<COrder>& orders) {
  switch (command) {
    case kReportCmdCancel:
    case kReportCmdChangeQty:
    case kReportCmdChangePrice:
    case kReportCmdCancelRecord:
    case kReportCmdAltCancel:
      if (!orders.empty()) return true;
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneImpl::ValidateAction() command %u without an order",
                command);
      kvShowMessageStr(m_owner != nullptr ? m_owner->GetSafeHwnd() : nullptr, LoadString(kReportStrNoOrderTicked),
                       MB_OK | MB_ICONEXCLAMATION);
      return false;
    default:
      return false;
  }
}

// Completes the orders in place before they are sent; false means that nothing is sent. Cancels of
// any number of orders need no input, while a change normally asks for the new value in a dialog.
bool CTradeReportPaneImpl::PrepareAction(UINT command, std::vector<COrder>* orders) {
  if (command == kReportCmdCancel || command == kReportCmdCancelRecord || command == kReportCmdAltCancel) {
    for (COrder& order : *orders)
      if (IsReportTwoLeg(order.tradeType)) TakeSecondLegSide(&order, COrder(order));
    return true;
  }
  if (command != kReportCmdChangeQty && command != kReportCmdChangePrice) return false;
  // A change is of exactly one order.
  if (orders->size() != 1) return false;
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneImpl::PrepareAction() no deal manager");
    return false;
  }
  // The dialog gets a pointer to the order in the list and may write to it, so the order is copied
  // first; the two-leg fields are taken from this copy after the dialog closes.
  const COrder collected = orders->front();
  COrder& order = orders->front();
  const int market = order.dealType;
  const int modifyType = command == kReportCmdChangeQty ? kOrderModifyQuantity : kOrderModifyPrice;
  // An overseas price change needs no dialog.
  if (!(market == kDealTypeHongKong && command == kReportCmdChangePrice)) {
    std::unique_ptr<COrderModifyDlg> dialog;
    if (IsFutOptMarket(market)) {
      // The modify type is a static of the dialog class, not of one dialog, so it is set before
      // each dialog is made; otherwise the type of the previous change would still stand.
      COrderModifyFutOpt::m_nModifyType = modifyType;
      dialog = std::make_unique<COrderModifyFutOpt>(&order, m_owner);
    } else if (market == kDealTypeHongKong) {
      // This dialog is given no modify type: an overseas price change has skipped the whole block,
      // so only a quantity change gets here.
      dialog = std::make_unique<COrderModify>(&order, m_owner);
    } else {
      COrderModifyStock::m_nModifyType = modifyType;
      dialog = std::make_unique<COrderModifyStock>(&order, m_owner);
    }
    dialog->SetCreditType(deal->GetCreditType());
    // Any answer but OK ends the action before SendAction().
    if (kvDoModal(dialog.get()) != IDOK) return false;
  }
  if (IsReportTwoLeg(collected.tradeType)) {
    TakeSecondLegSide(&order, collected);
    order.side2 = collected.side2;
  }
  return true;
}

// Returns what SendOrder() returns, or 0 when there is no deal manager or no order. AfterAction()
// goes by the result flag, which is cleared first so that an early return reads as not sent.
int CTradeReportPaneImpl::SendAction(UINT command, const std::vector<COrder>& orders, BOOL* result) {
  *result = FALSE;
  CDealMgr* deal = DealMgr();
  if (deal == nullptr || orders.empty()) return 0;
  // SendOrder() takes pointers to writable orders. Working on copies keeps the caller's list as it
  // was prepared, and AfterAction() reads that list afterwards. The copies live until this method
  // returns.
  std::vector<std::unique_ptr<COrder>> copies;
  std::vector<COrder*> sent;
  for (const COrder& order : orders) {
    copies.push_back(std::make_unique<COrder>(order));
    // The raw pointer stays valid when the vector of copies grows: growing moves the owning
    // pointers, not the orders they own.
    sent.push_back(copies.back().get());
  }
  const BOOL noConfirm = SendsWithoutConfirmation(deal->GetTradeSetting(), orders) ? TRUE : FALSE;
  // The program's main window (the frame manager's first main frame).
  CWnd* mainWindow = AfxGetMainWnd();
  return deal->SendOrder(sent, ActionToAuthOption(command, orders.size()), result,
                         m_owner != nullptr ? m_owner->GetSafeHwnd() : nullptr,
                         mainWindow != nullptr ? mainWindow->GetSafeHwnd() : nullptr, noConfirm, 0);
}

// Does nothing unless the send succeeded. The query command is built from the first order alone,
// even after several were cancelled; its six fields are joined by colons in the order command,
// service, deal type, trade type, account, flag.
void CTradeReportPaneImpl::AfterAction(const std::vector<COrder>& orders, BOOL result) {
  if (orders.empty() || result == FALSE) return;
  CMainFrame* main = FindMainFrame();
  if (main == nullptr) return;
  const COrder& first = orders.front();
  main->ExecTradeCommand(StrFormat("%s:%s:%d:%d:%s:%d", kReportTradeCommandQuery, first.tsid.c_str(), first.dealType,
                                   first.tradeType, first.account.c_str(), first.flag));
}

// The way of the plain records, whose order is collected and acted on in one go. The virtual list
// collects earlier, in OnReportButton(), and enters at RunCollectedAction().
void CTradeReportPaneImpl::RunRowAction(const NMREPORTRECORDITEM* notify, UINT command) {
  std::vector<COrder> orders;
  const bool collected = CollectClickedRow(notify, &orders);
  RunCollectedAction(command, collected ? &orders : nullptr);
}

// A null list means that the row gave no order and ends silently, whereas an empty list would
// reach ValidateAction() and bring up its message. PrepareAction() may change the list, so the
// send and the query after it see the prepared orders.
void CTradeReportPaneImpl::RunCollectedAction(UINT command, std::vector<COrder>* clicked) {
  const std::string process = CTradeFormatUtil::GetProcessString(static_cast<int>(command));
  CKvLogMgr::WriteProcStart(process);
  // Without a row's order there is nothing to validate: not even the message that nothing is chosen.
  if (clicked != nullptr && IsOrderCommand(command) && ValidateAction(command, *clicked) &&
      PrepareAction(command, clicked)) {
    BOOL result = FALSE;
    SendAction(command, *clicked, &result);
    AfterAction(*clicked, result);
  }
  CKvLogMgr::WriteProcEnd(process);
}

// Handles a click in the order report in one of two ways. A virtual list finds the button itself
// and leaves the handled flag alone; with plain records the command comes in the notification, and
// the flag is set once a known command has run.
void CTradeReportPaneImpl::OnReportButton(NMREPORTRECORDITEM* notify, BOOL* handled) {
  if (m_orderReport == nullptr || notify == nullptr) return;
  if (m_orderCtrl.IsVirtualMode()) {
    // The check box toggles inside the report; a button hit comes back with its command.
    CArgs* button = m_orderReport->OnItemClick(notify);
    const bool runs = button != nullptr && button->IsEnabled() != FALSE && button->GetCommandId() >= kReportCmdCancel;
    // The clicked row's order is read before Populate re-sorts the list: after it another order may stand in
    // that row, and the user's click is on the order the row showed.
    std::vector<COrder> orders;
    const bool collected = runs && CollectClickedRow(notify, &orders);
    m_orderCtrl.Populate();
    if (!runs) return;
    const UINT command = button->GetCommandId();
    switch (command) {
      case kReportCmdCancel:
      case kReportCmdChangeQty:
      case kReportCmdChangePrice:
      case kReportCmdAltCancel:
        RunCollectedAction(command, collected ? &orders : nullptr);
        return;
      case kReportCmdDetail:
        OpenCollectedDetail(notify->iRow, collected ? &orders : nullptr);
        return;
      default:
        return;
    }
  }
  // A click on the check column only ticks or unticks the row and ends here, before the point is
  // read as a command.
  const int check = m_orderReport->GetCheckColumn();
  if (notify->pColumn != nullptr && notify->pColumn->GetItemIndex() == check && notify->iRow >= 0) {
    m_orderCtrl.ToggleCheckItem(notify->iRow, check);
    return;
  }
  // Plain records carry the command in the notification.
  const UINT command = static_cast<UINT>(notify->pt.x);
  switch (command) {
    case kReportCmdCancel:
    case kReportCmdChangeQty:
    case kReportCmdCancelRecord:
    case kReportCmdAltCancel:
      RunRowAction(notify, command);
      break;
    case kReportCmdDetail:
      OpenOrderDetail(notify);
      break;
    default:
      return;
  }
  if (handled != nullptr) *handled = TRUE;
}

void CTradeReportPaneImpl::OpenOrderDetail(const NMREPORTRECORDITEM* notify) {
  std::vector<COrder> orders;
  const bool collected = CollectClickedRow(notify, &orders);
  OpenCollectedDetail(notify != nullptr ? notify->iRow : -1, collected ? &orders : nullptr);
}

// Shared by both kinds of list. The row serves the log alone; the order shown comes from the
// collected list, so a list re-sorted since the click does not matter.
void CTradeReportPaneImpl::OpenCollectedDetail(int row, const std::vector<COrder>* orders) {
  // Overseas orders have no detail.
  if (m_selectedGroup != kReportGroupStock && m_selectedGroup != kReportGroupFutOpt) return;
  if (orders == nullptr || orders->empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneImpl::OpenOrderDetail() row %d has no order", row);
    return;
  }
  const CDealMgr* deal = DealMgr();
  // The detail is asked of the active service; without a deal manager the service id is empty.
  const std::string tsid = deal != nullptr ? deal->GetActServiceTSID() : std::string();
  const int queryType = m_selectedGroup == kReportGroupStock ? kDetailQueryStock : kDetailQueryFutOpt;
  // The view owns its copy of the order.
  m_detailView.reset();
  // The pane lets go of the old view before this call; assignment alone would do so only after the
  // new one was opened.
  m_detailView = riRarovOravOpenDetail(queryType, tsid, std::make_unique<COrder>(orders->front()), m_owner);
  if (m_detailView == nullptr)
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneImpl::OpenOrderDetail() row %d: no detail view", row);
}
