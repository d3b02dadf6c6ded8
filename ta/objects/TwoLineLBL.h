#pragma once
// CTwoLineLBL: the names under the warrant bars, one centred under each bar; names that collide go to two
// alternating rows, then are cut to two bytes, and are left out when even that collides.

#include "ta/objects/LabelOBJ.h"

class CTwoLineLBL : public CLabelOBJ {
 public:
  // Centres name k under bar k (the index range [2k + 1, 2k + 2]); when they collide the band grows to two rows
  // and the plot's bottom rises with it.
  void CalcTextLabels(CDC* dc, const std::vector<std::string>& names, CRect* plot, bool* changed) override;
  // Draws the names once they no longer collide; the placed rectangles are kept, the stored names stay whole.
  void Draw(CDC* dc, COLORREF color) override;
  bool ResolveOverlap(CDC* dc, std::vector<std::string>& texts, std::vector<CRect>& rects) override;

  // Whether the labels collide: the first starts left of the area, or one meets its next or the one after.
  bool Overlaps(const std::vector<CRect>& rects) const;

 private:
  // Name k's rectangle centred under its bar, from the given top.
  CRect CentredRect(CDC* dc, const std::string& text, size_t k, int top) const;
};
