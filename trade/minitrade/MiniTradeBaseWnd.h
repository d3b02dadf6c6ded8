#pragma once
// CMiniTradeBaseWnd: the base of the windows the mini trade dialog's quote pages host (the detail quote window,
// the list windows and the quick report windows): a plain child window made by its page with the page's
// control id, which also hands it the quote tab's header height and header colours for its bars.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

class CColorSet;

class CMiniTradeBaseWnd : public CWnd {
 public:
  // The plain window creation as a child of the parent with its control id.
  virtual BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // The colour set of the window's main frame; null while the window has none.
  virtual CColorSet* GetColorSet() const;

  // 0 until the hosting page sets the height of the quote tab's header row.
  int GetHeaderHeight() const { return m_headerHeight; }
  void SetHeaderHeight(int height) { m_headerHeight = height; }
  // The two gradient colours (top, bottom) and the factor of the window's bars; 0 until the page sets them.
  void SetHeaderColors(COLORREF top, COLORREF bottom, float factor) {
    m_headerTop = top;
    m_headerBottom = bottom;
    m_headerFactor = factor;
  }
  COLORREF GetHeaderTopColor() const { return m_headerTop; }
  COLORREF GetHeaderBottomColor() const { return m_headerBottom; }
  float GetHeaderFactor() const { return m_headerFactor; }

 private:
  int m_headerHeight = 0;
  COLORREF m_headerTop = 0;
  COLORREF m_headerBottom = 0;
  float m_headerFactor = 0;
};
