/*
 * Runs the edit box laid over a report cell and helps with the picker buttons and lists of
 * quantity and price cells. Open places the box and notes which record and field it edits, the
 * step methods rewrite its text, and Close takes the box down and hands back the text for the
 * owner to apply. At most one box exists at a time.
 */
#include "trade/views/ReportCellEditor.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "ext/ui/KvtPricePicker2.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/KvtVolPicker.h"
#include "ext/ui/ReportNotify.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/views/MultiOrderEdit.h"

namespace {

// The button at the left end of a quantity or price cell that opens its picker's list.
constexpr int kPickerButtonWidth = 18;
constexpr const char* kPickerButtonFace = "▼";
// A quantity the Up key still steps: the most an order's quantity field holds, less one.
constexpr long kMaxSteppedQuantity = 2147483646L;

}  // namespace

bool CReportCellEditor::Open(CWnd* owner, UINT id, const CKvtReportCtrl& report, int row, int column,
                             const CReportRecord* record, int what) {
  // The text of a box still open is dropped here; a caller that wants it must call Close itself
  // first.
  Close();
  CRect cell;
  if (owner == nullptr || !report.GetCellRect(row, column, &cell)) return false;
  // The box is the owner's, over the cell: its end comes to the owner.
  CPoint topLeft(cell.left, cell.top);
  // The report and the owner have different client origins, so both corners go through screen
  // coordinates.
  CPoint bottomRight(cell.right, cell.bottom);
  ::ClientToScreen(report.GetSafeHwnd(), &topLeft);
  ::ClientToScreen(report.GetSafeHwnd(), &bottomRight);
  ::ScreenToClient(owner->GetSafeHwnd(), &topLeft);
  ::ScreenToClient(owner->GetSafeHwnd(), &bottomRight);
  m_box = CInPlaceEdit::Open(owner, id, CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y),
                             report.GetItemText(row, column));
  if (!m_box) return false;
  // Record and field are noted only once the box exists, so a failed Open does not point at the
  // new cell.
  m_record = record;
  m_what = what;
  return true;
}

// Moving the box out of the member first means that a second Close, made while the window is being
// destroyed, finds no box and returns an empty text. The text is read before the window goes.
std::string CReportCellEditor::Close() {
  if (!m_box) return std::string();
  // The box goes before the owner acts on its text: what that shows (a message, new rows) never meets it.
  std::unique_ptr<CInPlaceEdit> box = std::move(m_box);
  const std::string text = box->GetText();
  m_record = nullptr;
  m_what = -1;
  if (box->GetSafeHwnd() != nullptr) box->DestroyWindow();
  return text;
}

void CReportCellEditor::Show(const std::string& text) {
  m_box->SetText(text);
  // Selecting everything lets the next typed key replace the stepped value.
  m_box->SetSel(0, -1);
}

bool CReportCellEditor::StepQuantity(int direction) {
  if (!m_box) return false;
  const std::string text = TrimWhitespace(m_box->GetText());
  // Digits alone are accepted, so a sign or a decimal point leaves the text unchanged.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // strtol sets errno on overflow but never clears it, so an old error would otherwise reject a
  // good number.
  errno = 0;
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (errno != 0 || value >= kMaxSteppedQuantity) return false;
  // Stepping down stops at 1: from 1 with direction -1 the result stays 1.
  Show(std::to_string(std::max(1L, value + direction)));
  return true;
}

bool CReportCellEditor::StepPrice(const CKvtPricePicker2& picker, int direction) {
  if (!m_box) return false;
  double price = 0;
  if (!ReadListPrice(TrimWhitespace(m_box->GetText()), &price) || price <= 0) return false;
  Show(StrFormat("%g", picker.Step(price, direction)));
  return true;
}

void CReportCellEditor::AddPickerButton(KvtReportMetricsNotify* nm) {
  if (nm == nullptr || nm->pMetrics == nullptr || nm->pColumn == nullptr) return;
  // At the cell's left end, clear of the right-aligned number.
  nm->pMetrics->buttons.push_back({0, std::min(kPickerButtonWidth, nm->pColumn->GetWidth()), kPickerButtonFace, true});
}

bool CReportCellEditor::IsOnPickerButton(const CKvtReportCtrl& report, const NMREPORTRECORDITEM& nm) {
  if (nm.pColumn == nullptr) return false;
  // The notification names the column by pointer while GetCellRect wants its index, hence the
  // search. With a cell starting at x 100, a click at 117 is on the button and one at 118 is not.
  for (int shown = 0; shown < report.GetColumnCount(); ++shown) {
    CRect cell;
    if (report.GetColumn(shown) == nm.pColumn && report.GetCellRect(nm.iRow, shown, &cell))
      return nm.pt.x < cell.left + kPickerButtonWidth;
  }
  return false;
}

// Each entry's id is the quantity itself, unlike PriceEntries, where it is an index into the
// prices.
std::vector<std::pair<int, std::string>> CReportCellEditor::QuantityEntries(const CKvtVolPicker& picker) {
  std::vector<std::pair<int, std::string>> entries;
  for (int quantity : picker.Choices()) entries.emplace_back(quantity, std::to_string(quantity));
  return entries;
}

std::vector<std::pair<int, std::string>> CReportCellEditor::PriceEntries(const std::vector<double>& prices,
                                                                         const std::string& marketText,
                                                                         bool atMarket, double limitPrice, int* current) {
  std::vector<std::pair<int, std::string>> entries;
  *current = -1;
  for (size_t i = 0; i < prices.size(); ++i) {
    const bool market = prices[i] == CKvtPricePicker2::kMarketValue;
    entries.emplace_back(static_cast<int>(i), market ? marketText : StrFormat("%g", prices[i]));
    // For prices of market, 10 and 10.5, a limit order at 10.5 gives index 2 and a market order
    // gives 0. The comparison is exact, so a limit price not in the list leaves -1.
    if (market ? atMarket : !atMarket && limitPrice == prices[i]) *current = static_cast<int>(i);
  }
  return entries;
}
