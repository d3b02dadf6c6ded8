/*
 * Turns quotes of symbols against one base currency into a square matrix of cross rates with
 * display text. SetSymbols comes first and Build next, since Build sizes the matrix from the keys
 * and runs Compute on each cell. Quotients read their operands from the stored row 0, so row 0 has
 * to be filled before the rows below it. After that a quote goes through UpdateSymbol, which
 * recomputes one column and one row and reports the cells whose text changed, and ExpireMarks
 * later takes their marks away.
 */
#include "controls/FXTableBuf.h"

#include "platform/core/StrFormat.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"

namespace {

constexpr const char* kNoRate = "--";
constexpr const char* kFlagInverseInColumnZero = "t";

// A result that is missing or not above 0 is no rate.
bool IsRate(double value) { return value != kFXNoValue && value > 0; }

double Inverse(double value) { return IsRate(value) ? 1.0 / value : kFXNoValue; }

// One side of a quote, with the reference price standing in for a side that is missing or not above 0.
double SideOf(const CStockKey& key, int field) {
  std::string text;
  double side = key.GetDoubleFieldString(field, text);
  // kFXNoValue passes through when the reference is missing too, and MidOf tests for it.
  if (side == kFXNoValue || !(side > 0)) side = key.GetDoubleFieldString(kFieldReference, text);
  return side;
}

}  // namespace

void CFXTableBuf::SetSymbols(std::vector<const CStockKey*> keys, std::vector<std::string> flags) {
  m_keys = std::move(keys);
  m_flags = std::move(flags);
  // Each key gets a flag, so Compute can index both lists alike. A symbol without one gets an
  // empty flag, which counts as not "t".
  m_flags.resize(m_keys.size());
}

const CFXTableBufItem* CFXTableBuf::GetCell(int row, int column) const {
  // The matrix is square, so the column count bounds the rows too; before Build it is 0 and the
  // result is null.
  if (row < 0 || column < 0 || row >= GetColumnCount() || column >= GetColumnCount()) return nullptr;
  return &m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
}

const CStockKey* CFXTableBuf::GetKey(int index) const {
  if (index < 1 || index > GetSymbolCount()) return nullptr;
  return m_keys[static_cast<size_t>(index - 1)];
}

double CFXTableBuf::MidOf(const CStockKey* key) {
  if (key == nullptr) return kFXNoValue;
  const double bid = SideOf(*key, kFieldBid);
  const double ask = SideOf(*key, kFieldAsk);
  // With neither side there, the last return hands back ask, which is then kFXNoValue itself.
  if (bid != kFXNoValue && ask != kFXNoValue) return (bid + ask) * 0.5;
  return bid != kFXNoValue ? bid : ask;
}

double CFXTableBuf::RowZeroValue(int column) const {
  const CFXTableBufItem* cell = GetCell(0, column);
  return cell != nullptr ? cell->value : kFXNoValue;
}

void CFXTableBuf::Compute(int row, int column, double& value, std::string& text) const {
  value = kFXNoValue;
  text = kNoRate;
  // Index 0 has no key by design and is let through. The test stands before the diagonal, so a
  // symbol without a key shows "--" there as well, not "1".
  if ((row > 0 && GetKey(row) == nullptr) || (column > 0 && GetKey(column) == nullptr)) return;
  if (row == column) {
    value = 1;
    text = "1";
    return;
  }
  double result = kFXNoValue;
  if (row >= 1 && column >= 1) {
    // With 0.8 in row 0 for the row's currency and 120 for the column's, the cell is 120 / 0.8 =
    // 150.
    const double x = RowZeroValue(column);
    const double y = RowZeroValue(row);
    result = IsRate(x) && IsRate(y) ? x / y : 0;
  } else if (column == 0) {
    const double mid = MidOf(GetKey(row));
    // A mid of 1.25 flagged "t" gives 1 / 1.25 = 0.8 here and 1.25 in row 0.
    result = m_flags[static_cast<size_t>(row - 1)] == kFlagInverseInColumnZero ? Inverse(mid) : mid;
  } else {
    const double mid = MidOf(GetKey(column));
    result = m_flags[static_cast<size_t>(column - 1)] == kFlagInverseInColumnZero ? mid : Inverse(mid);
  }
  if (!IsRate(result)) return;
  value = result;
  text = StrFormat("%.4f", result);
}

void CFXTableBuf::Build() {
  m_rows.clear();
  const int size = GetSymbolCount() + 1;
  m_rows.resize(static_cast<size_t>(size));
  for (int row = 0; row < size; ++row) {
    m_rows[static_cast<size_t>(row)].row = row;
    m_rows[static_cast<size_t>(row)].cells.resize(static_cast<size_t>(size));
  }
  // Row 0 first: the other rows are quotients of its cells.
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column) {
      CFXTableBufItem& cell = m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
      Compute(row, column, cell.value, cell.text);
    }
}

void CFXTableBuf::ResetCells() {
  for (CFXTableBufItemArray& row : m_rows)
    for (CFXTableBufItem& cell : row.cells) cell = CFXTableBufItem();
}

// The text decides whether a cell changed: a move that four decimals do not show leaves the stored
// value, mark and stamp as they were. Row and column must lie inside the matrix.
bool CFXTableBuf::Refresh(int row, int column, std::int64_t nowSeconds) {
  double value = kFXNoValue;
  std::string text;
  Compute(row, column, value, text);
  CFXTableBufItem& cell = m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
  if (text == cell.text) return false;
  cell.text = std::move(text);
  cell.value = value;
  cell.changed = true;
  cell.stamp = nowSeconds + 1;
  return true;
}

std::vector<CFXTableBuf::Cell> CFXTableBuf::UpdateSymbol(int index, std::int64_t nowSeconds) {
  std::vector<Cell> changed;
  if (index < 0 || index >= GetColumnCount()) return changed;
  const int size = GetColumnCount();
  // Going down from row 0 stores the symbol's new row 0 value before the quotients of this column
  // divide by it.
  for (int row = 0; row < size; ++row)
    if (Refresh(row, index, nowSeconds)) changed.push_back({row, index});
  // The diagonal cell was refreshed by the first loop and is skipped, so it cannot be listed
  // twice.
  for (int column = 0; column < size; ++column)
    if (column != index && Refresh(index, column, nowSeconds)) changed.push_back({index, column});
  return changed;
}

std::vector<CFXTableBuf::Cell> CFXTableBuf::ExpireMarks(std::int64_t nowSeconds) {
  std::vector<Cell> expired;
  for (CFXTableBufItemArray& row : m_rows)
    for (size_t column = 0; column < row.cells.size(); ++column) {
      CFXTableBufItem& cell = row.cells[column];
      // A change at 100 is stamped 101: at 102 it stays, as 101 >= 101, and at 103 it goes, as 101
      // < 102.
      if (!cell.changed || cell.stamp >= nowSeconds - 1) continue;
      cell.changed = false;
      expired.push_back({row.row, static_cast<int>(column)});
    }
  return expired;
}
