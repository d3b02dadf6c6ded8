#pragma once
// CModePS_Option: the settings sheet of the option chain (pane mode 6) over a copy of its COptionModeData: the
// product, layout and switches on page 1, the columns on page 2. Stored as the mode's defaults, the settings
// leave the grids' widths, first column and scroll place to each pane.

#include <memory>

#include "modes/ModePP_Option_1.h"
#include "modes/ModePP_Option_2.h"
#include "modes/ModePropertySheet.h"

class COptionModeData;

class CModePS_Option : public CModePropertySheet {
 public:
  CModePS_Option(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  COptionModeData* GetOptionData() const;
  CModePP_Option_1& GetPage1() { return m_page1; }
  CModePP_Option_2& GetPage2() { return m_page2; }

  // The pane frame's quick command: the same sheet without the default buttons.
  static std::unique_ptr<CModeSettingsSheet> MakeQuick(CWnd* frame, std::unique_ptr<CModeData> copy, int section);

 protected:
  BOOL OnInitDialog() override;
  void PrepareDefaults(CModeData& defaults) override;

 private:
  CModePP_Option_1 m_page1;
  CModePP_Option_2 m_page2;
};
