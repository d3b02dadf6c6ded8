// The quote grid's alert marks: each name cell registers its symbol with the symbol-alert manager under a
// square at the cell's right end, which the manager draws, hit-tests and tips; the squares go when the rows
// move and the window is forgotten when its list changes or it is destroyed.
#include <algorithm>

#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "platform/ui/DC.h"
#include "quote/QuoteGrid.h"

namespace {

// The name text ends this far before the mark.
constexpr int kAlertMarkGap = 2;

}  // namespace

void CQuoteGrid::SetList(CStockList* list) {
  if (list != m_pList) UnregisterAlertMarks();
  m_pList = list;
}

void CQuoteGrid::DrawAlertMark(const QuoteRow& row, CRect& text, CDC& dc) {
  IZRSymbolAlertMgr* manager = GetIZRSymbolAlertMgr();
  if (manager == nullptr || row.name.empty() || GetSafeHwnd() == nullptr) return;
  const int side = text.Height();
  CRect square(text.right - side, text.top, text.right, text.bottom);
  const bool fits = side > 0 && square.left >= text.left;
  if (!fits) square = CRect();
  auto kept = std::find_if(m_alertMarks.begin(), m_alertMarks.end(),
                           [&](const auto& mark) { return mark.first == row.name; });
  if (kept == m_alertMarks.end()) {
    m_alertMarks.emplace_back(row.name, square);
    manager->RegisterSymbol(GetSafeHwnd(), row.name, square);
  } else if (kept->second != square) {
    kept->second = square;
    manager->RegisterSymbol(GetSafeHwnd(), row.name, square);
  }
  if (fits && manager->DrawMark(GetSafeHwnd(), dc, row.name, square)) text.right = square.left - kAlertMarkGap;
}

void CQuoteGrid::DropAlertSquares() {
  IZRSymbolAlertMgr* manager = GetIZRSymbolAlertMgr();
  for (auto& [symbol, square] : m_alertMarks) {
    square = CRect();
    if (manager != nullptr && GetSafeHwnd() != nullptr) manager->RegisterSymbol(GetSafeHwnd(), symbol, square);
  }
}

void CQuoteGrid::UnregisterAlertMarks() {
  if (IZRSymbolAlertMgr* manager = GetIZRSymbolAlertMgr(); manager != nullptr && GetSafeHwnd() != nullptr)
    manager->UnregisterWnd(GetSafeHwnd());
  m_alertMarks.clear();
}
