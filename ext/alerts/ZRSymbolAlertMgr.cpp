/*
 * Keeps two tables, alerts by upper-case symbol and mark squares by window, and joins them
 * whenever a mark is drawn, hit or clicked. A registered square therefore shows and reacts only
 * while its symbol has alerts, and either side may arrive first. New or cleared alerts and a
 * change of the hot mark merely invalidate the squares concerned; the window's own painting has to
 * call back into the drawing method. Mouse moves, clicks and tips share one hit test. The tables
 * have no lock, so calls must stay on one thread.
 */
#include "ext/alerts/ZRSymbolAlertMgr.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "ext/alerts/ZRSymbolAlertInsp.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr COLORREF kAlertMarkFill = RGB(0xE8, 0x6A, 0x10);
constexpr COLORREF kAlertMarkHotFill = RGB(0xFF, 0xC0, 0x20);
constexpr COLORREF kAlertMarkEdge = RGB(0x80, 0x20, 0x00);

// Symbol ids are kept in upper case so that lookups ignore case.
std::string SymbolKey(const std::string& symbol) {
  std::string key = symbol;
  // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
  // char above 127 can be. "2330.tw" becomes "2330.TW".
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return key;
}

void RepaintSquare(HWND wnd, const CRect& square) {
  if (square.IsRectEmpty()) return;
  if (CWnd* window = CWnd::FromHandle(wnd)) window->InvalidateRect(&square, FALSE);
}

class CZRSymbolAlertMgr : public IZRSymbolAlertMgr {
 public:
  void AddSymbolAlert(const std::string& symbol, const ZRSymbolAlert& alert) override {
    const std::string key = SymbolKey(symbol);
    // Inserted at the front, so the list runs newest first; the pages and the tip take their order
    // from this.
    m_alerts[key].insert(m_alerts[key].begin(), alert);
    RepaintSymbol(key);
    // A copy: an inspector's update may add or remove inspectors.
    const std::vector<IZRSymbolAlertInspector*> inspectors = m_inspectors;
    // An inspector removed by an earlier Update is still in the copy, so its pointer is looked up
    // in the live list before it is used. One added meanwhile is not called in this round.
    for (IZRSymbolAlertInspector* inspector : inspectors)
      if (std::find(m_inspectors.begin(), m_inspectors.end(), inspector) != m_inspectors.end() &&
          SymbolKey(inspector->GetSymbol()) == key)
        inspector->Update();
  }
  void ClearSymbolAlerts(const std::string& symbol) override {
    if (m_alerts.erase(SymbolKey(symbol)) > 0) RepaintSymbol(SymbolKey(symbol));
  }
  // The squares stay registered, so a later alert shows its mark again without a new registration.
  void ClearAllAlerts() override {
    m_alerts.clear();
    for (auto& [wnd, marks] : m_windows)
      for (auto& [symbol, square] : marks.squares) RepaintSquare(wnd, square);
  }
  BOOL HasAlerts(const std::string& symbol) const override {
    auto it = m_alerts.find(SymbolKey(symbol));
    return it != m_alerts.end() && !it->second.empty();
  }
  std::vector<ZRSymbolAlert> GetAlerts(const std::string& symbol) const override {
    auto it = m_alerts.find(SymbolKey(symbol));
    return it != m_alerts.end() ? it->second : std::vector<ZRSymbolAlert>();
  }

  int GetAlertCount(const std::string& symbol) const override {
    auto it = m_alerts.find(SymbolKey(symbol));
    return it != m_alerts.end() ? static_cast<int>(it->second.size()) : 0;
  }
  std::vector<ZRSymbolAlert> GetAlertPage(const std::string& symbol, int start, int count) const override {
    auto it = m_alerts.find(SymbolKey(symbol));
    if (it == m_alerts.end() || start < 0 || count <= 0 || start >= static_cast<int>(it->second.size())) return {};
    const auto first = it->second.begin() + start;
    // Comparing with what remains, not with start + count, avoids integer overflow. With 5 alerts,
    // start 3 and count 4, min(4, 2) gives the last two.
    const auto last = first + std::min<std::ptrdiff_t>(count, it->second.end() - first);
    return std::vector<ZRSymbolAlert>(first, last);
  }

  void AddInspector(IZRSymbolAlertInspector* inspector) override {
    if (inspector != nullptr && std::find(m_inspectors.begin(), m_inspectors.end(), inspector) == m_inspectors.end())
      m_inspectors.push_back(inspector);
  }
  void RemoveInspector(IZRSymbolAlertInspector* inspector) override {
    m_inspectors.erase(std::remove(m_inspectors.begin(), m_inspectors.end(), inspector), m_inspectors.end());
  }

  void RegisterSymbol(HWND wnd, const std::string& symbol, const CRect& square) override {
    if (wnd == nullptr || symbol.empty()) return;
    m_windows[wnd].squares[SymbolKey(symbol)] = square;
  }
  void UnregisterSymbol(HWND wnd, const std::string& symbol) override {
    auto it = m_windows.find(wnd);
    if (it == m_windows.end()) return;
    const std::string key = SymbolKey(symbol);
    // Otherwise the symbol, registered again, would be drawn hot with no mouse over it.
    if (it->second.hot == key) it->second.hot.clear();
    it->second.squares.erase(key);
  }
  void ClearSquares(HWND wnd) override {
    auto it = m_windows.find(wnd);
    if (it == m_windows.end()) return;
    it->second.squares.clear();
    it->second.hot.clear();
  }
  void UnregisterWnd(HWND wnd) override { m_windows.erase(wnd); }
  BOOL IsRegistered(HWND wnd) const override { return m_windows.count(wnd) > 0; }
  int GetSquareCount(HWND wnd) const override {
    auto it = m_windows.find(wnd);
    if (it == m_windows.end()) return 0;
    return static_cast<int>(std::count_if(it->second.squares.begin(), it->second.squares.end(),
                                          [](const auto& mark) { return !mark.second.IsRectEmpty(); }));
  }

  BOOL DrawMark(HWND wnd, CDC& dc, const std::string& symbol, const CRect& square) override {
    if (square.IsRectEmpty() || !HasAlerts(symbol)) return FALSE;
    const bool hot = GetHotSymbol(wnd) == SymbolKey(symbol);
    // The whole square gets the edge colour and the smaller fill goes over it, leaving a one-pixel
    // frame: 10 by 10 keeps an 8 by 8 centre, 2 by 2 is all edge.
    dc.FillSolidRect(square, kAlertMarkEdge);
    CRect inner = square;
    inner.DeflateRect(1, 1);
    if (!inner.IsRectEmpty()) dc.FillSolidRect(inner, hot ? kAlertMarkHotFill : kAlertMarkFill);
    return TRUE;
  }

  BOOL HitTest(HWND wnd, CPoint point, std::string* symbol) const override {
    auto it = m_windows.find(wnd);
    if (it == m_windows.end()) return FALSE;
    // Where squares overlap, the first symbol in key order that has alerts wins. The output is
    // written only on a hit, and may be null.
    for (const auto& [key, square] : it->second.squares) {
      if (!square.PtInRect(point) || !HasAlerts(key)) continue;
      if (symbol != nullptr) *symbol = key;
      return TRUE;
    }
    return FALSE;
  }

  void OnMouseMove(HWND wnd, CPoint point) override {
    auto it = m_windows.find(wnd);
    if (it == m_windows.end()) return;
    std::string hit;
    // The result can be ignored: on a miss the text stays empty, which makes no mark hot.
    HitTest(wnd, point, &hit);
    SetHot(wnd, it->second, hit);
  }
  void OnMouseLeave(HWND wnd) override {
    auto it = m_windows.find(wnd);
    if (it != m_windows.end()) SetHot(wnd, it->second, std::string());
  }
  std::string GetHotSymbol(HWND wnd) const override {
    auto it = m_windows.find(wnd);
    return it != m_windows.end() ? it->second.hot : std::string();
  }

  BOOL OnClick(HWND wnd, CPoint point) override {
    std::string symbol;
    if (!HitTest(wnd, point, &symbol)) return FALSE;
    // The handler gets the upper-case key, not the spelling registered. The click counts as taken
    // even when no handler is set.
    if (m_clickHandler) m_clickHandler(wnd, symbol, point);
    return TRUE;
  }

  BOOL GetTipText(HWND wnd, CPoint point, std::string& tip) const override {
    std::string symbol;
    if (!HitTest(wnd, point, &symbol)) return FALSE;
    tip.clear();
    for (const ZRSymbolAlert& alert : GetAlerts(symbol)) {
      if (!tip.empty()) tip += "\r\n";
      tip += alert.text;
    }
    return TRUE;
  }

  void SetClickHandler(ClickHandler handler) override {
    m_clickHandler = std::move(handler);
  }

 private:
  struct WindowMarks {
    std::map<std::string, CRect> squares;
    std::string hot;
  };

  // Returning early on an unchanged symbol spares a repaint for every mouse move inside one mark.
  // An empty symbol is never registered, so its lookup finds no square and repaints nothing.
  void SetHot(HWND wnd, WindowMarks& marks, const std::string& symbol) {
    if (marks.hot == symbol) return;
    auto repaint = [&](const std::string& key) {
      auto sq = marks.squares.find(key);
      if (sq != marks.squares.end()) RepaintSquare(wnd, sq->second);
    };
    repaint(marks.hot);
    marks.hot = symbol;
    repaint(marks.hot);
  }

  // Expects a key already in upper case; the same symbol may have a square in several windows.
  void RepaintSymbol(const std::string& key) {
    for (auto& [wnd, marks] : m_windows) {
      auto sq = marks.squares.find(key);
      if (sq != marks.squares.end()) RepaintSquare(wnd, sq->second);
    }
  }

  std::map<std::string, std::vector<ZRSymbolAlert>> m_alerts;
  std::map<HWND, WindowMarks> m_windows;
  ClickHandler m_clickHandler;
  // Not owned: an inspector must be removed before it is destroyed, or the next alert calls
  // through a dangling pointer.
  std::vector<IZRSymbolAlertInspector*> m_inspectors;
};

}  // namespace

IZRSymbolAlertMgr* GetIZRSymbolAlertMgr() {
  static CZRSymbolAlertMgr manager;
  return &manager;
}
