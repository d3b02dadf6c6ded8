#pragma once
// The general page of the system parameter sheet: how an invalid symbol is treated, the two custom pages, the
// default font size and faces, the frame manager's two hot keys, keeping the settings per account and setting
// the clock from the server. Its OK refuses equal hot keys and a custom page that names no file.

#include "controls/FontSizeCombo.h"
#include "frame/SysparamPage.h"

class CSysparmTab1 : public CSysparamPage {
 public:
  explicit CSysparmTab1(CSysParam& param);
  CFontSizeCombo& GetSizeCombo() { return m_sizeCombo; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnApply() override;

 private:
  void UpdateCustomPageControls(int command);
  void Browse(int pathId);
  // The custom page of a row: empty with "none" checked; FALSE (the warning shown, the path selected) when the
  // path names no existing file.
  BOOL ReadCustomPage(int noneId, int pathId, UINT message, std::string& page);
  void SelectFace(int comboId, const std::string& face);

  CFontSizeCombo m_sizeCombo;
};
