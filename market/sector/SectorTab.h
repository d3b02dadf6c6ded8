#pragma once
// CSectorTab: the measure tab strip under the sector pane's left column. Its tabs stand for the chart measures
// (the mode data's Type 1 to 3; a national-index group offers only the first), and its rotation button switches
// the measure's rotation.

#include "controls/RoraraTabCtrl.h"

class CSectorModeData;

class CSectorTab : public CRoraraTabCtrl {
 public:
  // The command notification codes the strip sends its parent with its control id.
  static constexpr UINT kNotifySelect = 1;
  static constexpr UINT kNotifyRotation = 7;

  CSectorTab() = default;
  ~CSectorTab() override;

  // The parent pane's settings; null without a parent.
  CSectorModeData* GetSectorModeData() const;
  void ResetTabs(BOOL nationalIndex);
  // Selects the tab of the mode data's Type without telling the parent; a Type without a tab changes nothing.
  void SelectTypeTab();

 protected:
  // The button's pressed state flips, and the pane hears of it.
  void OnRotationButton() override;
};
