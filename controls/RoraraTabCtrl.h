#pragma once
// CRoraraTabCtrl: the strip of sloped tabs at the edge of the tick, chart, signal, bid/ask, market and sector
// panes. Each tab is a text between two slanted edges, the selected one drawn in front of its neighbours; when
// the tabs do not fit the strip scrolls and shows three scroll buttons at its right end. It draws in colours 20
// (background), 42 (the selected tab's text) and 43 (the others' text) of the window's colour set.

#include <memory>
#include <string>

#include "ext/ui/KVTabCtrl.h"

class CColorSet;
class CToolTipCtrl;

class CRoraraTabCtrl : public CKVTabCtrl {
 public:
  // The slanted edge between two tabs (and each end of the strip) is this wide.
  static constexpr int kEdgeWidth = 10;
  // The tab font's height (LOGFONT, pixels of character height).
  static constexpr int kTabFontHeight = -12;
  // Colour indices of the colour set.
  static constexpr int kColorBackground = 20;
  static constexpr int kColorSelectedText = 42;
  static constexpr int kColorText = 43;
  // The tool tips of the four buttons: string ids kToolTipFirst + button.
  static constexpr UINT kToolTipFirst = 47249;

  CRoraraTabCtrl();
  ~CRoraraTabCtrl() override;

  // Copies the font with a height of kTabFontHeight into the tab font; null changes nothing. With redraw the
  // whole strip is repainted at once.
  void SetTabFont(const CFont* font, BOOL redraw = TRUE);
  // While the highlight is set the selected tab's text has colour 42 of its own; clear, every text takes 43.
  void SetSelectionMark(BOOL mark);
  BOOL GetSelectionMark() const { return m_highlight; }
  // The colour set the strip draws with (not owned); null: the default colours.
  void SetColorSet(const CColorSet* colors);
  COLORREF GetTabColor(int index) const;
  struct LabelColors {
    COLORREF face;
    COLORREF text;
  };
  // The colours a tab's label is drawn in (face: the background the text stands on).
  LabelColors GetLabelColors(int index, bool selected) const;

  // The body of a visible tab in client coordinates (empty for a tab out of view).
  CRect GetItemRect(int index) const;
  // The tab under a point (-1 for none), as a click finds it.
  int HitTest(CPoint point) { return HitTestTab(point, nullptr); }
  // Draws the strip with its buttons into a DC at (dx, dy), every pixel made scale × scale; FALSE without a DC,
  // for a scale below 1 or when the picture cannot be made.
  BOOL PrintTo(CDC* dc, int scale, int dx, int dy);
  // The control's tool tip, made on the first layout with a window.
  CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }

  std::string GetToolTipText(int button) const override;
  int HitTestTab(CPoint point, CRect* hit) override;
  void PrintCtrl(CDC* printerDC, int unused) override;

 protected:
  void LayoutTabs() override;
  int GetButtonAreaWidth() override;
  void DrawTabList(CDC* dc, const CRect& list) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ComputeVisibleRange(int clientWidth, int clientHeight, int total);
  void PlaceButtons(int clientWidth, int clientHeight, int total);
  BOOL MakeToolTip();
  void DrawTabText(CDC* dc, int index, const CRect& body);

  std::unique_ptr<CToolTipCtrl> m_toolTip;
  const CColorSet* m_colorSet = nullptr;
  BOOL m_highlight = TRUE;
};
