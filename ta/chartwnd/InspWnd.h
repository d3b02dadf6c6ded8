#pragma once
// CInspectWnd: the K-chart pane's inspector, a column beside the chart that lists the values of the bar and of
// the indicators at the cursor, one block of rows per chart area, each block level with its area. The chart
// windows fill it; the pane places, shows, hides and prints it.

#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"
#include "ta/kchart/KReadoutTypes.h"

class CDC;

class CInspectWnd : public CWnd {
 public:
  static constexpr int kCtrlId = 9096;
  // Colour indexes of the column: background, label text, frame.
  static constexpr int kBackColor = 20;
  static constexpr int kTextColor = 21;
  static constexpr int kFrameColor = 70;

  CInspectWnd() = default;
  BOOL CreateInspector(CWnd* parent);

  // A header row (the symbol's bar) above the first block, shown only while the chart has a main chart.
  void SetShowHeader(BOOL show);
  BOOL IsHeaderShown() const { return m_showHeader; }
  // The chart's non-empty areas in order (chart client coordinates): each block of rows starts level with one.
  void SetItems(const std::vector<CRect>& areas);
  const std::vector<CRect>& GetItems() const { return m_items; }
  // The rows to show, as one block; the window repaints.
  void UpdateValues(const KReadoutRows& rows);
  // The cursor's rows by group (the bar, the overlays, one group per sub chart): with a main chart the bar and
  // the overlays form the main chart's block, and each sub chart's group its own block, level with its area.
  void UpdateValueGroups(const KReadoutGroups& groups, BOOL hasMainChart);
  // Every row shown, blocks in order.
  const KReadoutRows& GetValues() const { return m_rows; }
  const std::vector<KReadoutRows>& GetBlocks() const { return m_blocks; }
  // Where each block's first row goes in a column of the given place, rows of the given height: level with its
  // area, never over the rows of the block before it.
  std::vector<int> LayoutBlocks(const CRect& place, int rowHeight, int scale) const;
  // No rows; the window repaints.
  void ClearValues();
  // Draws the column into a device context at the given scale (printing); the rectangle is the column's place.
  void DrawTo(CDC* dc, const CRect& place, int scale);

 protected:
  void OnPaint(CDC& dc) override;

 private:
  BOOL m_showHeader = TRUE;
  std::vector<CRect> m_items;
  KReadoutRows m_rows;
  std::vector<KReadoutRows> m_blocks;
};
