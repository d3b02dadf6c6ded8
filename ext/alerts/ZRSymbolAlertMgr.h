#pragma once
// The symbol-alert manager: it keeps the alerts raised per symbol and the alert marks quote windows show beside
// their symbols. A window registers each shown symbol with the square of its mark; the manager draws a mark for a
// symbol that has alerts, tells which mark lies under a point, follows the mouse over the marks (the mark under
// it is drawn hot), gives a mark's tip (its alerts' texts) and hands a click on a mark to the handler the program
// installs (which opens the main frame's alert inspector). The inspectors shown read the alerts a page at a time
// and are told when their symbol got another. Everything runs on the main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;
class IZRSymbolAlertInspector;

struct ZRSymbolAlert {
  std::string alertId;
  std::string text;
  // The trigger date and time as yyyymmddHHMMSS (the time of day is the last six digits).
  std::int64_t time = 0;
  // What the inspector shows beside the text: the alert's trigger count (a default, so marks made without it
  // leave it empty).
  std::string detail = {};
  bool operator==(const ZRSymbolAlert&) const = default;
};

class IZRSymbolAlertMgr {
 public:
  virtual ~IZRSymbolAlertMgr() = default;

  // ---- alerts per symbol (symbol ids are matched without case) ----
  virtual void AddSymbolAlert(const std::string& symbol, const ZRSymbolAlert& alert) = 0;
  virtual void ClearSymbolAlerts(const std::string& symbol) = 0;
  virtual void ClearAllAlerts() = 0;
  virtual BOOL HasAlerts(const std::string& symbol) const = 0;
  virtual std::vector<ZRSymbolAlert> GetAlerts(const std::string& symbol) const = 0;
  // The number of a symbol's alerts, and count of them from a start position, newest first (fewer at the end,
  // none for a start outside them).
  virtual int GetAlertCount(const std::string& symbol) const = 0;
  virtual std::vector<ZRSymbolAlert> GetAlertPage(const std::string& symbol, int start, int count) const = 0;

  // ---- the inspectors that list a symbol's alerts ----
  // An inspector taken is told (Update) when an alert of the symbol it names arrives; removed on its end.
  virtual void AddInspector(IZRSymbolAlertInspector* inspector) = 0;
  virtual void RemoveInspector(IZRSymbolAlertInspector* inspector) = 0;

  // ---- a window's marks ----
  // Registers (or moves) the mark square of a symbol in a window; one square per symbol and window.
  virtual void RegisterSymbol(HWND wnd, const std::string& symbol, const CRect& square) = 0;
  // Forgets one symbol's square in a window.
  virtual void UnregisterSymbol(HWND wnd, const std::string& symbol) = 0;
  // Drops every square of a window (its rows moved) but keeps it registered.
  virtual void ClearSquares(HWND wnd) = 0;
  // Forgets the window and its squares.
  virtual void UnregisterWnd(HWND wnd) = 0;
  virtual BOOL IsRegistered(HWND wnd) const = 0;
  // The symbols of the window that have a square (not dropped).
  virtual int GetSquareCount(HWND wnd) const = 0;
  // Draws the mark of a symbol in its square when the symbol has alerts (hot when the mouse is over it); FALSE
  // when nothing was drawn.
  virtual BOOL DrawMark(HWND wnd, CDC& dc, const std::string& symbol, const CRect& square) = 0;
  // The symbol whose registered square holds the point and that has alerts; FALSE when there is none.
  virtual BOOL HitTest(HWND wnd, CPoint point, std::string* symbol) const = 0;
  // The mouse moved in the window: the mark under it becomes hot, the old and new marks are repainted.
  virtual void OnMouseMove(HWND wnd, CPoint point) = 0;
  // The mouse left the window: no mark is hot.
  virtual void OnMouseLeave(HWND wnd) = 0;
  // The symbol of the hot mark of a window; empty when none.
  virtual std::string GetHotSymbol(HWND wnd) const = 0;
  // A click in the window: on a mark with alerts the click handler gets the window, the symbol and the point
  // (client coordinates) and TRUE is returned.
  virtual BOOL OnClick(HWND wnd, CPoint point) = 0;
  // The tip of the mark under the point: its alerts' texts, newest first, one a line; FALSE when none.
  virtual BOOL GetTipText(HWND wnd, CPoint point, std::string& tip) const = 0;
  // What a click on a mark opens (the alert inspector of the window's main frame); null: nothing.
  using ClickHandler = std::function<void(HWND wnd, const std::string& symbol, CPoint point)>;
  virtual void SetClickHandler(ClickHandler handler) = 0;
};

// The program's one manager.
IZRSymbolAlertMgr* GetIZRSymbolAlertMgr();
