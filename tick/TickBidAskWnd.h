#pragma once
// CTickBidAskWnd: the bid/ask ladder of a Hong Kong symbol: the five best bid and ask prices side by side, each
// with the count the broker queue gives for that level (decoded by the broker table base), under a title row and
// a row of the two summary values. When the window is too low for five levels it shows as many as fit and a flat
// scroll bar moves through them.

#include <memory>
#include <string>

#include "platform/ui/Rect.h"
#include "tick/TickConstants.h"
#include "tick/BrokerTableWnd.h"

class CDC;
class CFlatScrollbar;

class CTickBidAskWnd : public CTickBATableHKDataWnd {
  DECLARE_DYNCREATE(CTickBidAskWnd, CTickBATableHKDataWnd)
  CTickBidAskWnd();
  ~CTickBidAskWnd() override;

  BOOL IsPaneActive() override;
  void OnPaneRefresh() override;
  // Paints the window into a given DC (printing, pictures); the scroll bar moved by scale times its place.
  void DrawBackground(CDC* dc, int scale) override;

  // The level shown in the top level row (0 to 4) and how many level rows fit (at most 5).
  int GetFirstLevel() const { return m_firstLevel; }
  int GetVisibleLevels() const { return m_visibleLevels; }
  // The scroll bar; null until first needed.
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  const CRect& GetBidLevelRect(int level) const { return m_bidRects[level]; }
  const CRect& GetAskLevelRect(int level) const { return m_askRects[level]; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnDraw(CDC* dc) override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  // Title, summary and level rectangles and the scroll bar for the client size.
  void Layout(CDC* dc);
  bool NeedsScrollBar() const;
  void UpdateScrollBar();
  void OnVScroll(UINT code, int position);
  void PaintContent(CDC* dc);
  void DrawTitles(CDC* dc);
  void DrawLevels(CDC* dc);
  // The text of a level price, formatted by the value formatter; "--" when the key has none.
  std::string LevelPrice(int side, int level) const;

  CRect m_bidTitle, m_askTitle, m_bidSummary, m_askSummary;
  CRect m_bidRects[kLadderLevels];
  CRect m_askRects[kLadderLevels];
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  int m_firstLevel = 0;
  int m_visibleLevels = 0;
};
