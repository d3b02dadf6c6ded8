/*
 * Derives the label row height by measuring one sample digit and scaling it in whole pixels.
 */
#include "tick/chartcalc/TickChartLabelBase.h"

#include "tick/chartcalc/ChartCalcConstants.h"

bool CTickChartLabelBase::GetLabelHeight(CDC* dc, int& height) const {
  height = 0;
  CSize size;
  if (!MeasureText(dc, chartcalc::kSampleDigit, size)) return false;
  height = size.cy * chartcalc::kLabelHeightPercent / 100;
  return true;
}
