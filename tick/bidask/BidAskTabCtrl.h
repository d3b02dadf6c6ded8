#pragma once
// CBidAskTabCtrl: the bid/ask chart's strip of chart types along its bottom edge, one tab per chart id in use;
// the chart hears the selection. At its right-hand end a switch shows whether the chart steps through the types
// by itself; a click on it tells the owner with WM_COMMAND (the strip's id, code 7).

#include "tick/TickTabCtrl.h"

class CBidAskModeData;

class CBidAskTabCtrl : public CRoraraTabCtrl {
 public:
  // One tab per shown chart id, captioned 42030 + id; with summed series (HasDataType) ids 1 and 2 take
  // 42040 and 42041. Then SelectCurrent.
  void FillTabs(const CBidAskModeData& data);
  // Selects the tab of the chart id Type - 1, or the first tab when none has it.
  void SelectCurrent(const CBidAskModeData& data);
  // The switch's state as it shows it (its caption names it on or off).
  void SetTabRotate(BOOL rotate);
  BOOL GetTabRotate() const { return m_rotate; }

 protected:
  void OnLButtonDown(UINT flags, CPoint point) override;

 private:
  BOOL m_rotate = FALSE;
};
