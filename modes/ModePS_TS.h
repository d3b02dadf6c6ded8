#pragma once
// CModePS_TS: the settings sheet of the time-and-sales mode of a symbol list (pane mode 5): one page with the
// view (monitor grid, match grids or match marquee), the number of match grids, the title strip and the two
// symbol columns, over a copy of its ZIVModeData. OK leaves the choice in the copy; the pane applies it.

#include <memory>

#include "modes/ModeApplyPage.h"
#include "modes/ModePropertySheet.h"

class ZIVModeData;

class CModePP_TS_1 : public CModeApplyPage {
 public:
  CModePP_TS_1();
  void LoadData() override;
  // The page's choices into the copy; always TRUE.
  BOOL SaveData() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;

 private:
  ZIVModeData* Data() const;
};

class CModePS_TS : public CModePropertySheet {
 public:
  // A copy of another class (the kept settings of a page read before the class was known) is taken over.
  CModePS_TS(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  ZIVModeData* GetTSData() const;

 private:
  CModePP_TS_1 m_page1;
};
