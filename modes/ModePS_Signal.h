#pragma once
// CModePS_Signal: the settings sheet of the signal pane (pane mode 8) over a copy of its CSignalModeData: the
// layout and columns, the alert kinds, the market conditions and the filters, in that tab order.

#include <memory>

#include "modes/ModePP_Signal_1.h"
#include "modes/ModePP_Signal_2.h"
#include "modes/ModePP_Signal_3.h"
#include "modes/ModePP_Signal_4.h"
#include "modes/ModePropertySheet.h"

class CSignalModeData;

// The signal settings a page edits: its settings sheet's copy, or the wizard's copy of the signal mode when the
// page serves as a wizard step; null on any other sheet.
CSignalModeData* SignalCopyOf(const CPropertyPage* page);

class CModePS_Signal : public CModePropertySheet {
 public:
  CModePS_Signal(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  CSignalModeData* GetSignalData() const;
  CModePP_Signal_1& GetPage1() { return m_page1; }
  CModePP_Signal_2& GetAlertPage() { return m_page2; }
  CModePP_Signal_3& GetFilterPage() { return m_page3; }
  CModePP_Signal_4& GetConditionPage() { return m_page4; }

  // The pane frame's quick command: the sheet without the default buttons; none while the pane's signal
  // database switch is off.
  static std::unique_ptr<CModeSettingsSheet> MakeQuick(CWnd* frame, std::unique_ptr<CModeData> copy, int section);

 protected:
  BOOL OnInitDialog() override;
  void PrepareDefaults(CModeData& defaults) override;

 private:
  CModePP_Signal_1 m_page1;
  CModePP_Signal_2 m_page2;
  CModePP_Signal_3 m_page3;
  CModePP_Signal_4 m_page4;
};
