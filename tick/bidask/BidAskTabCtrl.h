#pragma once
// CBidAskTabCtrl: the bid/ask chart's strip of chart types along its bottom edge, one tab per chart id in use;
// the chart hears the selection. The strip's rotation button shows whether the chart steps through the types by
// itself (its tip names it on or off); a click on it tells the owner with WM_COMMAND (the strip's id, code 7).

#include "controls/RoraraTabCtrl.h"

class CBidAskModeData;

class CBidAskTabCtrl : public CRoraraTabCtrl {
 public:
  // One tab per shown chart id, captioned 42030 + id; with summed series (HasDataType) ids 1 and 2 take
  // 42040 and 42041. Then SelectCurrent.
  void FillTabs(const CBidAskModeData& data);
  // Selects the tab of the chart id Type - 1, or the first tab when none has it.
  void SelectCurrent(const CBidAskModeData& data);
  // The rotation button's tip: the state it shows, on or off.
  std::string GetToolTipText(int button) const override;

 protected:
  // The owner decides: it keeps the setting and shows it back through SetTabRotate.
  void OnRotationButton() override;
};
