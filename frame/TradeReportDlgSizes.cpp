#include "frame/TradeReportDlgSizes.h"

#include "config/AppRegConfig.h"
#include "pages/model/TradeReportModeData.h"

namespace {

int PercentOf(int length) { return length * kReportDlgDesktopPercent / 100; }

}  // namespace

void CTradeReportDlgSizes::Load(const CAppRegConfig& reg, const CRect& desktop) {
  height = reg.RegConfigLoadInt(kReportDlgSection, kReportDlgHeightValue, kReportDlgThickness);
  width = reg.RegConfigLoadInt(kReportDlgSection, kReportDlgWidthValue, PercentOf(desktop.Width()));
  vHeight = reg.RegConfigLoadInt(kReportDlgSection, kReportDlgVHeightValue, PercentOf(desktop.Height()));
  vWidth = reg.RegConfigLoadInt(kReportDlgSection, kReportDlgVWidthValue, kReportDlgThickness);
  visible = reg.RegConfigLoadInt(kReportDlgSection, kReportDlgVisibleValue, 0) != 0;
}

void CTradeReportDlgSizes::Save(CAppRegConfig& reg, bool visibleNow) const {
  reg.RegConfigSaveInt(kReportDlgSection, kReportDlgHeightValue, height);
  reg.RegConfigSaveInt(kReportDlgSection, kReportDlgWidthValue, width);
  reg.RegConfigSaveInt(kReportDlgSection, kReportDlgVHeightValue, vHeight);
  reg.RegConfigSaveInt(kReportDlgSection, kReportDlgVWidthValue, vWidth);
  reg.RegConfigSaveInt(kReportDlgSection, kReportDlgVisibleValue, visibleNow ? 1 : 0);
}

CRect CTradeReportDlgSizes::Place(int layout, const CRect& desktop) const {
  if (layout == kTradeReportVertical) {
    const int left = desktop.right - vWidth - kTradeReportDesktopMargin;
    const int top = (desktop.top + desktop.bottom) / 2 - vHeight / 2;
    return CRect(left, top, left + vWidth, top + vHeight);
  }
  const int left = (desktop.left + desktop.right) / 2 - width / 2;
  const int top = desktop.bottom - height - kTradeReportDesktopMargin;
  return CRect(left, top, left + width, top + height);
}

void CTradeReportDlgSizes::Remember(int layout, const CSize& size, bool minimised, const CRect& desktop) {
  if (layout == kTradeReportVertical) {
    vWidth = minimised ? kReportDlgThickness : size.cx;
    vHeight = minimised ? PercentOf(desktop.Height()) : size.cy;
  } else {
    width = minimised ? PercentOf(desktop.Width()) : size.cx;
    height = minimised ? kReportDlgThickness : size.cy;
  }
}
