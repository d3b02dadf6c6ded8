#pragma once
// CTradeAuthReport<Record>: what the three order reports share over CTradeReportModel: the rows' check marks
// (only a cancellable order can be ticked; tick all, all buys or all sells), the buttons of a row (each
// enabled when the family's GetButtonState says it applies; a click hits the last button whose stretch holds
// it), and the merge of a refreshed order (a known one keeps its place and loses its tick once it can no
// longer be cancelled).

#include <string>

#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/ActionArgs.h"
#include "ext/ui/RecordItemVirtualButton.h"
#include "ext/ui/RecordItemVirtualCheck.h"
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

  BOOL IsRowChecked(int row) override {
    const int index = this->RowToRecord(row, nullptr);
    return this->ValidRecord(index) && this->m_rows[static_cast<std::size_t>(index)].checked == 1 ? TRUE : FALSE;
  }

 protected:
  // The record's side letter and whether the broker still lets the user cancel it.
  virtual char SideOf(const Record& record) const = 0;
  virtual bool Cancellable(const Record& record) const = 0;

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
    if (!isNew && !Cancellable(record)) this->m_rows[static_cast<std::size_t>(index)].checked = 0;
    return TRUE;
  }

  void Repaint() {
    if (this->m_control != nullptr && this->m_control->GetSafeHwnd() != nullptr) this->m_control->Invalidate(FALSE);
  }
};
