// Bodies of chart-object operations that one part of the chart needs before the file that owns them exists;
// each is moved to its own file when that file is written.
#include "ta/kchart/TAObj.h"

// ---- c31calc's TAObjScale.cpp: the bar geometry the main-chart drawing needs (owner: c31calc) ----
#include <algorithm>

int CTAObj::CalcBarBodyWidth(int width, int count) {
  if (width <= 0 || count <= 0) return 0;
  const int slot = width / count;
  int body = slot % 2 == 1 ? slot : slot - 1;
  if (body > 3) body -= 2;
  return body;
}

void CTAObj::CalcCandleGeometry(const KBar& bar, const CRect& slot, double topValue, double bottomValue,
                                bool logScale, CRect& body, int& wickTop, int& wickBottom) {
  const int yOpen = ValueToY(bar.open, slot.top, slot.bottom, topValue, bottomValue, logScale);
  const int yClose = ValueToY(bar.close, slot.top, slot.bottom, topValue, bottomValue, logScale);
  body = CRect(slot.left, std::min(yOpen, yClose), slot.right, std::max(yOpen, yClose));
  wickTop = ValueToY(bar.high, slot.top, slot.bottom, topValue, bottomValue, logScale);
  wickBottom = ValueToY(bar.low, slot.top, slot.bottom, topValue, bottomValue, logScale);
}
