/*
 * Compares the marks a window shows now with those it registered before and passes only the
 * differences to the symbol-alert manager. CSymbolAlertRecord does this for one mark and also
 * draws it, while the free functions do it for a list and leave drawing to the caller.
 */
#include "ext/alerts/SymbolAlertRecord.h"

#include <algorithm>

#include "ext/alerts/ZRSymbolAlertMgr.h"

void CSymbolAlertRecord::Show(IZRSymbolAlertMgr& mgr, HWND wnd, CDC* dc, const std::string& symbol,
                              const CRect& square) {
  if (wnd == nullptr || symbol.empty()) return;
  if (m_mark.symbol != symbol) {
    // Release needs the old symbol, so it runs before m_mark is overwritten.
    Release(&mgr, wnd);
    m_mark = SymbolAlertSquare{symbol, square};
    mgr.RegisterSymbol(wnd, symbol, square);
  } else if (m_mark.square != square) {
    m_mark.square = square;
    mgr.RegisterSymbol(wnd, symbol, square);
  }
  // Drawing happens on every call with a DC, even when nothing had to be registered.
  if (dc != nullptr) mgr.DrawMark(wnd, *dc, symbol, square);
}

void CSymbolAlertRecord::Release(IZRSymbolAlertMgr* mgr, HWND wnd) {
  if (mgr != nullptr && wnd != nullptr && !m_mark.symbol.empty()) mgr->UnregisterSymbol(wnd, m_mark.symbol);
  Forget();
}

void UpdateSymbolAlertSquares(IZRSymbolAlertMgr& mgr, HWND wnd, std::vector<SymbolAlertSquare>& registered,
                              const std::vector<SymbolAlertSquare>& shown) {
  if (wnd == nullptr) return;
  const auto find = [](const std::vector<SymbolAlertSquare>& marks, const std::string& symbol) {
    return std::find_if(marks.begin(), marks.end(), [&](const SymbolAlertSquare& m) { return m.symbol == symbol; });
  };
  for (const SymbolAlertSquare& old : registered)
    if (find(shown, old.symbol) == shown.end()) mgr.UnregisterSymbol(wnd, old.symbol);
  for (const SymbolAlertSquare& mark : shown) {
    const auto old = find(registered, mark.symbol);
    if (old == registered.end() || old->square != mark.square) mgr.RegisterSymbol(wnd, mark.symbol, mark.square);
  }
  // Replaced last, because both loops compare against the former list.
  registered = shown;
}

void ReleaseSymbolAlertSquares(IZRSymbolAlertMgr* mgr, HWND wnd, std::vector<SymbolAlertSquare>& registered) {
  if (mgr != nullptr && wnd != nullptr)
    for (const SymbolAlertSquare& mark : registered) mgr->UnregisterSymbol(wnd, mark.symbol);
  // The list is emptied even without a manager or window.
  registered.clear();
}
