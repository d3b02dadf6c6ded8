#pragma once
// CSectorChart: the sector pane's column chart, one column per sector in the pane's order for the measure the
// mode data's Type names (1 the change rate, 2 the share of the volume, 3 that share's change since the day
// before), with a value scale, a vertical caption and the sectors' names under the columns. A click on a column
// or a name picks the sector for the pane and its linked panes.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Wnd.h"

class CDC;
class CSectorModeData;
class CSectorPaneWnd;
class CToolTipCtrl;

class CSectorChart : public CWnd {
 public:
  explicit CSectorChart(CSectorPaneWnd* pane);
  ~CSectorChart() override;

  BOOL Create(CWnd* parent, UINT id);
  // Recomputes the values and the range of the current measure; TRUE when the range reaches further than before.
  BOOL CalcValues();
  void ResetValues();
  // The column of a display position; empty outside the sectors.
  BOOL GetColumnRect(int position, CRect* rect) const;
  void PrintChart(CDC* target);

  double GetMaxValue() const { return m_maxValue; }
  double GetMinValue() const { return m_minValue; }
  double GetValue(int position) const;
  // The label a position's name was drawn in (empty when it was not drawn) and the name drawn.
  CRect GetLabelRect(int position) const;
  std::string GetLabelText(int position) const;
  // The scale's ends and label count as the last drawing found them (0 labels: nothing drawn).
  int GetScaleLabelCount() const { return m_labelCount; }
  double GetScaleMin() const { return m_scaleMin; }
  double GetScaleMax() const { return m_scaleMax; }
  int GetDrawnColumnCount() const { return m_drawnColumns; }
  // The vertical caption's characters, one a row.
  std::vector<std::string> GetCaptionRows() const;
  // The tip of a position's column: the sector's name and its value of the measure ("" for another Type).
  std::string GetColumnTip(int position) const;
  CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }
  // A name cut to its first characters (each a CJK character of two Big5 bytes), never inside one.
  static std::string CutName(const std::string& name, int keep);

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnTimer(UINT_PTR id) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CSectorModeData* ModeData() const;
  int CalcScale(const CRect& client, int fontHeight);
  int ValueToY(const CRect& plot, double value) const;
  void DrawChart(CDC& dc, const CRect& client);
  void DrawCaption(CDC& dc, const CRect& client, int plotTop);
  void DrawScale(CDC& dc, const CRect& plot, double min, double max, int count);
  void DrawColumns(CDC& dc, const CRect& plot);
  void DrawBar(CDC& dc, const CRect& plot, const CRect& column, double value);
  BOOL NeedTwoLabelRows(CDC& dc, const CRect& plot);
  BOOL FitLabels(CDC& dc, const CRect& plot, BOOL twoRows);
  int LabelWidth(CDC& dc, const std::string& text) const;
  int HitTestLabel(CPoint point) const;
  int HitTestBar(CPoint point) const;
  void TrackHover(CPoint point);
  void Pick(int position, BOOL doubleClick);

  CSectorPaneWnd* m_pane = nullptr;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  double m_maxValue = 0;
  double m_minValue = 0;
  // One entry per sector (the pane's list may hold more than a hundred).
  std::vector<double> m_values;
  std::vector<CRect> m_labelRects;
  std::vector<std::string> m_labelTexts;
  std::vector<CRect> m_columnRects;
  CRect m_hoverRect;
  BOOL m_hoverActive = FALSE;
  int m_keep = 3;
  BOOL m_twoRows = FALSE;
  int m_labelCount = 0;
  double m_scaleMin = 0;
  double m_scaleMax = 0;
  int m_drawnColumns = 0;
  int m_textHeight = 0;
};
