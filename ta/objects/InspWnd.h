#pragma once
// CInspectWnd: the K-chart pane's inspect window, a strip beside the chart that lists the values at the cursor
// bar level with the chart's areas: the bar's title line above the first area, a header of its price lines and
// the main chart's values in the first area, one block per further area under its title, and the bar's remaining
// lines under the last area. The charts hand it groups of lines; it lays them out and paints them, double-buffered,
// in its frame's colours. The pane places, shows, hides and prints it.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"
#include "ta/objects/InspItem.h"

class CColorSet;
class CDC;

class CInspectWnd : public CWnd {
 public:
  static constexpr int kCtrlId = 9096;
  // Colour-set entries: background, the "=" mark, the up and down arrows, frame lines, an area title's cell.
  static constexpr int kBackColor = 20;
  static constexpr int kTextColor = 21;
  static constexpr int kUpColor = 28;
  static constexpr int kDownColor = 29;
  static constexpr int kFrameColor = 70;
  static constexpr int kAreaTitleColor = 299;
  // The text font's size.
  static constexpr int kFontSize = 15;

  using Rows = std::vector<CInspectItem>;
  // Group 0: the title and the bar's lines; group 1: the first area's values; groups 2 and up: one per area.
  using Groups = std::vector<Rows>;
  // The colour set the window paints with, asked at each paint (its frame's: the window lies below the page model
  // that finds it), and whether the frame is in its bare full screen.
  using ColorSource = std::function<const CColorSet*()>;
  using BareSource = std::function<bool()>;

  CInspectWnd() = default;
  BOOL CreateInspector(CWnd* parent, ColorSource colours, BareSource bare = BareSource());

  // Whether the first area holds the header block (the charts pass whether their first area is not empty).
  void SetShowHeader(BOOL show);
  BOOL IsHeaderShown() const { return m_showHeader; }
  // The chart's areas in order (client coordinates): the title band above the first, a band per area, the bottom
  // band below the last. An empty list changes nothing.
  void SetItems(const std::vector<CRect>& areas);
  const std::vector<CRect>& GetItems() const { return m_items; }
  const CRect& GetTitleRect() const { return m_titleRect; }
  const std::vector<CRect>& GetAreaRects() const { return m_areaRects; }
  const CRect& GetBottomRect() const { return m_bottomRect; }
  // The lines as one group (a chart of one block), or as the cursor's groups with whether the chart's first area
  // is shown; the window repaints.
  void UpdateValues(const Rows& rows);
  void UpdateValueGroups(const Groups& groups, BOOL showHeader);
  const Groups& GetGroups() const { return m_groups; }
  // Every line shown, groups in order.
  const Rows& GetValues() const { return m_rows; }
  // No lines; the window repaints at once.
  void ClearValues();
  // Draws the window into a device context at the given scale (printing); the rectangle is the window's place.
  void DrawTo(CDC* dc, const CRect& place, int scale);

 protected:
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SetGroups(const Groups& groups);
  bool IsBare() const { return m_bare && m_bare(); }

  BOOL m_showHeader = TRUE;
  std::vector<CRect> m_items;
  CRect m_titleRect;
  std::vector<CRect> m_areaRects;
  CRect m_bottomRect;
  Groups m_groups;
  Rows m_rows;
  ColorSource m_colours;
  BareSource m_bare;
};
