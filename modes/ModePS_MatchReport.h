#pragma once
// CModePS_MatchReport: the settings sheet of the fills pane (mode 14): one page with the view (grid or marquee),
// the title strip, the marquee's speed, the display types (the order-report channels) and the accounts, over a
// copy of its CMatchReportModeData. OK leaves the choice in the copy; the pane applies it.

#include <memory>

#include "modes/ModeApplyPage.h"
#include "modes/ModePropertySheet.h"

class CMatchReportModeData;

class CModePP_MatchReport_1 : public CModeApplyPage {
 public:
  CModePP_MatchReport_1();
  void LoadData() override;
  // The page's choices into the copy; always TRUE.
  BOOL SaveData() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;

 private:
  CMatchReportModeData* Data() const;
};

class CModePS_MatchReport : public CModePropertySheet {
 public:
  CModePS_MatchReport(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  CMatchReportModeData* GetMatchReportData() const;

 private:
  CModePP_MatchReport_1 m_page1;
};
