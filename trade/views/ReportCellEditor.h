#pragma once
// The typed quantity and price cells of the trade grids (the broker's multi-order grids, the strategy legs): the
// box a click opens over a cell, the Up and Down keys that spin its number, and the picker button at the cell's
// left end that lists the column's picker's values instead.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/InPlaceEdit.h"

class CKvtPricePicker2;
class CKvtReportCtrl;
class CKvtVolPicker;
class CReportRecord;
class CWnd;
struct KvtReportMetricsNotify;
struct NMREPORTRECORDITEM;

class CReportCellEditor {
 public:
  CReportCellEditor() = default;
  CReportCellEditor(const CReportCellEditor&) = delete;
  CReportCellEditor& operator=(const CReportCellEditor&) = delete;
  ~CReportCellEditor() { Close(); }

  // Opens the box (control id `id`, a child of the owner, which hears its end and its steps) over the cell of
  // the report's shown column, holding the cell's text; `what` is the owner's name of the cell (a role, a column)
  // given back by What. An open box is closed first. FALSE, and no box, when the cell or the box cannot be had.
  bool Open(CWnd* owner, UINT id, const CKvtReportCtrl& report, int row, int column, const CReportRecord* record,
            int what);
  // Closes the box; the text typed into it (empty when none was open).
  std::string Close();

  CEdit* Box() const { return m_box.get(); }
  bool IsOpen() const { return m_box != nullptr; }
  const CReportRecord* Record() const { return m_record; }
  int What() const { return m_what; }

  // The Up and Down keys in the box: a whole quantity one unit up or down, never below one; a price one step of
  // the picker's price grid. FALSE, and the box's text unchanged, when it holds no such number.
  bool StepQuantity(int direction);
  bool StepPrice(const CKvtPricePicker2& picker, int direction);

  // The picker button at the left end of a cell: drawn into the cell's metrics, and whether a click is on it.
  static void AddPickerButton(KvtReportMetricsNotify* nm);
  static bool IsOnPickerButton(const CKvtReportCtrl& report, const NMREPORTRECORDITEM& nm);
  // What a quantity picker's list offers (value and text, smallest first).
  static std::vector<std::pair<int, std::string>> QuantityEntries(const CKvtVolPicker& picker);
  // What a price picker's list offers around `centre` (see CKvtPricePicker2::Choices): entry i stands for
  // prices[i], market shown as marketText; *current the entry of the cell's own price: market when atMarket,
  // else the price equal to limitPrice (-1: the cell is at neither), -1 for none.
  static std::vector<std::pair<int, std::string>> PriceEntries(const std::vector<double>& prices,
                                                               const std::string& marketText, bool atMarket,
                                                               double limitPrice, int* current);

 private:
  void Show(const std::string& text);

  std::unique_ptr<CInPlaceEdit> m_box;
  const CReportRecord* m_record = nullptr;
  int m_what = -1;
};
