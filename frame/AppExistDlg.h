#pragma once
// The exit dialog of a main frame among several: close this window only (preselected) or exit the program.

#include "frame/MainFrameIds.h"
#include "platform/ui/Dialog.h"

class CAppExistDlg : public CDialog {
 public:
  explicit CAppExistDlg(CWnd* parent);

  // kExitCloseWindowOnly or kExitProgram: the button checked when the dialog ended.
  int GetChoice() const { return m_choice; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Select(int choice);

  int m_choice = kExitCloseWindowOnly;
};
