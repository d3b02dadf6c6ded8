#pragma once
// CLabelOBJ: the labels of one axis of the comparison chart, placed in a label area from the data before each
// paint and drawn afterwards; the derived classes are the value axis (CLeftLBL), a numeric horizontal axis
// (COneLineLBL) and the names under the bars (CTwoLineLBL).

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "ta/objects/ChartObjConstants.h"

class CDC;

class CLabelOBJ {
 public:
  virtual ~CLabelOBJ() = default;

  // Places numeric labels from the values; may widen the area and move the plot's edge (then *changed is set).
  virtual void CalcLabels(CDC*, const std::vector<double>&, int*, bool*) {}
  // Places text labels under a plot; may raise the plot's bottom (then *changed is set).
  virtual void CalcTextLabels(CDC*, const std::vector<std::string>&, CRect*, bool*) {}
  virtual void Draw(CDC*, COLORREF) {}
  virtual void DrawGrid(CDC*, const CRect&, COLORREF) {}
  // Follows the plot: a horizontal axis takes the band under it.
  virtual void SetRect(const CRect& plot);
  // Whether labels still overlap after the class's way of separating them.
  virtual bool ResolveOverlap(CDC*, std::vector<std::string>&, std::vector<CRect>&) { return false; }
  // The value's position along the area; 0 for an empty range.
  virtual int ValueToPos(double value, double high, double low, const CRect& area) const;

  void Clear();
  const CRect& GetRect() const { return m_area; }
  void SetArea(const CRect& area) { m_area = area; }
  std::vector<CRect> GetLabelRects() const { return m_rects; }
  const std::vector<std::string>& GetTexts() const { return m_texts; }
  void GetRange(double* low, double* high) const;
  void SetRange(double low, double high);
  void GetTickSettings(double* unit, int* count) const;
  void SetTickSettings(double unit, int count);
  void SetTexts(const std::vector<std::string>& texts) { m_texts = texts; }

 protected:
  double m_high = 0;
  double m_low = 0;
  double m_tickUnit = chartobj::kTickUnit;
  int m_tickCount = chartobj::kTickCount;
  CRect m_area;
  std::vector<CRect> m_rects;
  std::vector<std::string> m_texts;
};

// Whether two label rectangles share a pixel.
bool LabelsMeet(const CRect& a, const CRect& b);
// The plain extremes of the values that are not missing; false when every value is missing or there is none.
bool PresentRange(const std::vector<double>& values, double* low, double* high);
