#pragma once
// CTradeAuthReport<Record>: what the three order reports share over CTradeReportModel: the rows' check marks
// (only a cancellable order can be ticked; tick all, all buys or all sells), the buttons of a row (each
// enabled when the family's GetButtonState says it applies; a click hits the last button whose stretch holds
// it), the cells a row sets up before it is drawn or clicked (check box, buttons, detail icon, state link),
// the order's error opened from its state link, and the merge of a refreshed order (a known one keeps its place and loses its tick once it can no
// longer be cancelled; one its host no longer lists goes).

#include <string>

#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/ActionArgs.h"
#include "ext/ui/RecordItemVirtualButton.h"
#include "ext/ui/RecordItemVirtualCheck.h"
#include "ext/ui/RecordItemVirtualText.h"
#include "trade/reports/OrderErrorView.h"
#include "trade/reports/TradeReportModel.h"

template <class Record>
class CTradeAuthReport : public CTradeReportModel<Record> {
  using Base = CTradeReportModel<Record>;

 public:
  using Base::Base;

  void CheckAll(BOOL value, BOOL all) override {
    Record record{};
    for (int i = 0; i < static_cast<int>(this->m_rows.size()); ++i) {
      if (!this->RecordAt(i, &record) || !Cancellable(record)) continue;
      this->m_rows[static_cast<std::size_t>(i)].checked =
          all ? (value ? 1 : 0) : (SideOf(record) == (value ? kOrderSideBuy : kOrderSideSell) ? 1 : 0);
    }
    Repaint();
  }

  int GetCheckColumn() const override { return CheckItem(); }

  void PrepareRowItem(const NMREPORTRECORDITEM* notify) override {
    if (notify == nullptr || notify->pColumn == nullptr || notify->iRow < 0) return;
    const int column = notify->pColumn->GetItemIndex();
    const int line = LineOf(notify->iRow);
    if (column == CheckItem()) {
      PrepareCheck(notify->pItem, notify->iRow, line == 0);
      return;
    }
    if (column != ButtonsItem() && column != DetailItem() && column != StateItem()) return;
    const ReportRowOrderPtr row = this->GetRowOrder(notify->iRow);
    if (row == nullptr) return;
    if (column == StateItem()) {
      if (auto* text = dynamic_cast<CRecordItemVirtualText*>(notify->pItem))
        text->SetLink(StateIsLink(row->order, line) ? TRUE : FALSE);
      return;
    }
    NMREPORTRECORDITEM copy = *notify;
    UpdateRowButtons(&copy, column, ValueOf(column, row->order, line), false);
  }

  CArgs* OnItemClick(NMREPORTRECORDITEM* notify) override {
    if (notify == nullptr || notify->pColumn == nullptr || notify->iRow < 0) return nullptr;
    const int column = notify->pColumn->GetItemIndex();
    const int line = LineOf(notify->iRow);
    if (column == CheckItem()) {
      if (line == 0) ToggleRow(notify->iRow);
      return nullptr;
    }
    if (column != ButtonsItem() && column != DetailItem()) return nullptr;
    const ReportRowOrderPtr row = this->GetRowOrder(notify->iRow);
    if (row == nullptr) return nullptr;
    return UpdateRowButtons(notify, column, ValueOf(column, row->order, line), true);
  }

  int GetButtonState(int column, int index, CArgs* button, const ButtonValue& value) override {
    if (button == nullptr) return -1;
    UINT command = 0;
    int image = 0;
    bool applies = false;
    if (column == ButtonsItem() && value.order != nullptr) {
      applies = ButtonApplies(index, *value.order, &command, &image);
    } else if (column == DetailItem() && DetailItem() >= 0 && index == 0 && value.isFlag) {
      command = kReportCmdDetail, image = kReportImgDetail, applies = value.flag == 1;
    }
    if (!applies) return 0;
    button->SetCommandId(command);
    button->SetValue(image);
    return 1;
  }

  BOOL IsStateLink(int column, int row) override {
    if (column != StateItem()) return FALSE;
    const ReportRowOrderPtr rowOrder = this->GetRowOrder(row);
    return rowOrder != nullptr && StateIsLink(rowOrder->order, rowOrder->line) ? TRUE : FALSE;
  }

  // The trade library's error view of the order behind a state link.
  void OnStateLinkClick(const NMREPORTRECORDITEM* notify) override {
    const ReportRowOrderPtr row = LinkedOrder(notify);
    const CDealMgr* deal = DealMgr();
    if (row == nullptr || deal == nullptr) return;
    riRarovOravOpenErrMsg(kOrderErrorViewOrder, deal->GetActServiceTSID(), row->order,
                          this->m_host != nullptr ? this->m_host->GetHostHwnd() : nullptr);
  }

  BOOL IsRowChecked(int row) override {
    const int index = this->RowToRecord(row, nullptr);
    return this->ValidRecord(index) && this->m_rows[static_cast<std::size_t>(index)].checked == 1 ? TRUE : FALSE;
  }

 protected:
  // The record's side letter and whether the broker still lets the user cancel it.
  virtual char SideOf(const Record& record) const = 0;
  virtual bool Cancellable(const Record& record) const = 0;

  // The family's cells: the item indexes of the check box, the buttons, the detail icon (-1: none) and the
  // state.
  virtual int CheckItem() const = 0;
  virtual int ButtonsItem() const = 0;
  virtual int DetailItem() const = 0;
  virtual int StateItem() const = 0;
  // Whether button index of the button cell applies to the order (its command and picture written).
  virtual bool ButtonApplies(int index, const COrder& order, UINT* command, int* image) const = 0;
  // Whether the state cell of an order's line is a link to its error: an order the broker did not accept.
  virtual bool StateIsLink(const COrder& order, int line) const {
    return line == 0 && (order.flag & kOrderFlagAccepted) == 0;
  }

  int LineOf(int row) const {
    int line = 0;
    this->RowToRecord(row, &line);
    return line;
  }
  // What a button cell of a row is set up with: the order (the buttons) or its accept flag (the icon); none
  // usable on a second line.
  ButtonValue ValueOf(int column, const COrder& order, int line) const {
    ButtonValue value;
    value.rowUsable = line == 0 ? TRUE : FALSE;
    if (column == DetailItem()) {
      value.isFlag = true;
      value.flag = (order.flag & kOrderFlagAccepted) != 0 ? 1 : 0;
    } else {
      value.order = &order;
    }
    return value;
  }
  // The order behind a state link the user clicked; null when the click is no such link.
  ReportRowOrderPtr LinkedOrder(const NMREPORTRECORDITEM* notify) {
    if (notify == nullptr || notify->pColumn == nullptr || notify->iRow < 0) return nullptr;
    if (dynamic_cast<const CStockTradeRec*>(notify->pRecord) == nullptr) return nullptr;
    if (!IsStateLink(notify->pColumn->GetItemIndex(), notify->iRow)) return nullptr;
    return this->GetRowOrder(notify->iRow);
  }

  // Ticks or clears the order behind a row when it can be cancelled; FALSE when nothing changed.
  BOOL ToggleRow(int row) {
    const int index = this->RowToRecord(row, nullptr);
    Record record{};
    if (!this->RecordAt(index, &record) || !Cancellable(record)) return FALSE;
    int& checked = this->m_rows[static_cast<std::size_t>(index)].checked;
    checked = checked == 1 ? 0 : 1;
    Repaint();
    return TRUE;
  }

  // The check item set up for a row: editable when the order can be cancelled, ticked when it also is.
  void PrepareCheck(CReportRecordItem* item, int row, bool showBox) {
    auto* check = dynamic_cast<CRecordItemVirtualCheck*>(item);
    if (check == nullptr) return;
    const int index = this->RowToRecord(row, nullptr);
    Record record{};
    const bool cancellable = this->RecordAt(index, &record) && Cancellable(record);
    check->SetShowBox(showBox ? TRUE : FALSE);
    check->SetEditable(cancellable && showBox ? TRUE : FALSE);
    check->SetChecked(cancellable && this->m_rows[static_cast<std::size_t>(index)].checked == 1 ? TRUE : FALSE);
  }

  // Enables the buttons of a button cell for the row; the hit button among those whose stretch holds the
  // click's x (notify->pt.x), its command then written into pt.x and 0 into pt.y. Null for no hit.
  CArgs* UpdateRowButtons(NMREPORTRECORDITEM* notify, int column, const ButtonValue& value, bool click) {
    auto* cell = notify != nullptr ? dynamic_cast<CRecordItemVirtualButton*>(notify->pItem) : nullptr;
    if (cell == nullptr || cell->GetActions() == nullptr) return nullptr;
    CActionArgs* actions = cell->GetActions();
    CArgs* hit = nullptr;
    for (int i = 0; i < actions->GetCount(); ++i) {
      CArgs* button = actions->GetAt(i);
      const bool applies = value.rowUsable && this->GetButtonState(column, i, button, value) == 1;
      button->SetEnabled(applies ? TRUE : FALSE);
      if (click && button->ExtentHolds(notify->pt.x)) hit = button;
    }
    if (hit != nullptr) {
      notify->pt.x = static_cast<decltype(notify->pt.x)>(hit->GetCommandId());
      notify->pt.y = 0;
    }
    return hit;
  }

  // A refreshed order into the view and the array; a known order that can no longer be cancelled loses its
  // tick. FALSE when the view refused it.
  BOOL MergeOrder(const Record& record) {
    bool isNew = false;
    const int index = this->MergeRecord(record, &isNew);
    if (index < 0) return FALSE;
    // An order the host no longer lists (a working-orders list's order that was filled or cancelled) goes.
    if (!KeepsRecord(record)) {
      this->RemoveRecordRow(index);
      return TRUE;
    }
    if (!isNew && !Cancellable(record)) this->m_rows[static_cast<std::size_t>(index)].checked = 0;
    return TRUE;
  }

  // The order of a refresh's answer merged as MergeOrder merges it; FALSE without an answer or its order.
  template <class Answer>
  BOOL MergeAnswerOrder(Answer* answer) {
    Record record{};
    return answer != nullptr && answer->GetOrder(&record) && MergeOrder(record);
  }

  bool KeepsRecord(const Record& record) const override {
    if (this->m_host == nullptr) return true;
    // The overseas record wraps the securities one.
    const auto& order = [&]() -> const auto& {
      if constexpr (requires { record.order.quantity; })
        return record.order;
      else
        return record;
    }();
    return this->m_host->ShowsOrderRow(order.quantity, order.matched, order.cancelled, order.failed != 0);
  }

  void Repaint() {
    if (this->m_control != nullptr && this->m_control->GetSafeHwnd() != nullptr) this->m_control->Invalidate(FALSE);
  }
};
