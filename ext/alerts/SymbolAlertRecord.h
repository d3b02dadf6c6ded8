#pragma once
// What a window keeps of the alert marks it showed the symbol-alert manager: one mark (a title's symbol and its
// square) or a list of them (a legend's entries). The manager is told only what changed since the last drawing,
// so a repaint of the same marks registers nothing again.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;
class IZRSymbolAlertMgr;

struct SymbolAlertSquare {
  std::string symbol;
  CRect square;
  bool operator==(const SymbolAlertSquare&) const = default;
};

class CSymbolAlertRecord {
 public:
  // The mark of a symbol at a square: a symbol other than the one kept is registered after the old one is let
  // go, the same symbol at another square registered there again; then the mark is drawn (no DC: nothing drawn).
  void Show(IZRSymbolAlertMgr& mgr, HWND wnd, CDC* dc, const std::string& symbol, const CRect& square);
  // The kept mark is let go: the manager forgets its symbol's square in the window; nothing to let go is harmless.
  void Release(IZRSymbolAlertMgr* mgr, HWND wnd);
  // Forgets the kept mark without telling the manager (the window dropped all its marks at once).
  void Forget() { m_mark = SymbolAlertSquare(); }
  const std::string& GetSymbol() const { return m_mark.symbol; }
  const CRect& GetRect() const { return m_mark.square; }
  // Whether the point lies on the kept mark.
  bool Holds(CPoint point) const { return !m_mark.symbol.empty() && m_mark.square.PtInRect(point) != FALSE; }

 private:
  SymbolAlertSquare m_mark;
};

// The marks of one drawing told to the manager against the ones registered before: new symbols registered, moved
// ones registered at their new squares, symbols no longer shown let go; the shown list becomes the registered one.
void UpdateSymbolAlertSquares(IZRSymbolAlertMgr& mgr, HWND wnd, std::vector<SymbolAlertSquare>& registered,
                              const std::vector<SymbolAlertSquare>& shown);
// Lets every registered mark of the list go.
void ReleaseSymbolAlertSquares(IZRSymbolAlertMgr* mgr, HWND wnd, std::vector<SymbolAlertSquare>& registered);
