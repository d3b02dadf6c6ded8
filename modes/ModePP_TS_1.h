#pragma once
// The time-and-sales sheet's view page: the view kind (match views or the alert monitor), the symbol list, the
// match view's display (grids or marquee), columns, marquee speed, header and up/down switches and the lock, the
// monitor's sort and product filter, the title switch and the fonts. Each control writes the sheet's copy when
// it changes; the faces are stored when the sheet applies.

#include <string>

#include "controls/FontSizeCombo.h"
#include "modes/ModePropertyPage.h"

class ZIVModeData;

class CModePP_TS_1 : public CModePropertyPage {
 public:
  CModePP_TS_1();

  void LoadData() override;
  // The two faces into the copy; always TRUE.
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}
  void OnPaint(CDC& dc) override;

 private:
  ZIVModeData* Data() const;
  void ShowListName(int type, const std::string& name);
  // View kind 0 shows its controls and hides those of kind 1; any other kind the reverse.
  void ApplyViewRule(int uiType);
  // The match grids (1) enable columns and the two switches, the marquee (2) its speed; other kinds change nothing.
  void ApplyTypeRule(int type);
  void OnChooseList();

  CFontSizeCombo m_fontSize;
};
