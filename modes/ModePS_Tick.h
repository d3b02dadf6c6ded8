#pragma once
// CModePS_Tick: the tick mode's settings sheet over a copy of the pane's CTickModeData, on three pages (symbol,
// layout and fonts; chart and marks; rotation), with page selectors Alt+D, Alt+P and Alt+T.

#include <memory>

#include "modes/ModePP_Tick_1.h"
#include "modes/ModePP_Tick_2.h"
#include "modes/ModePP_Tick_3.h"
#include "modes/ModePropertySheet.h"

class CDC;
class CTickModeData;

class CModePS_Tick : public CModePropertySheet {
 public:
  // A copy that is not tick mode data is replaced by the tick mode's defaults.
  explicit CModePS_Tick(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);

  CTickModeData* GetTickData() const;
  // The copy a page of this sheet edits (null outside one).
  static CTickModeData* GetTickDataOf(const CPropertyPage* page);
  // The settings hook of the tick pane (command 6115): the sheet over the pane's copy.
  static std::unique_ptr<CModeSettingsSheet> Make(CWnd* parent, std::unique_ptr<CModeData> copy);

  CModePP_Tick_1 m_page1;
  CModePP_Tick_2 m_page2;
  CModePP_Tick_3 m_page3;

 protected:
  BOOL OnInitDialog() override;
};

// The etched lines the first two pages draw at their hidden placeholders 1151 and 1152.
void DrawTickSeparators(CDC& dc, CDialog* page);
