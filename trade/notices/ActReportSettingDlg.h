#pragma once
// The notice settings dialog: whether order and fill notices pop up and for which kinds of report, the sound,
// the tray light, the notice style (a pop-up per notice or the return-report list) and the automatic closing
// of pop-ups. It edits the user settings' notice items and writes them to the user's registry section.

#include "platform/ui/Dialog.h"

class CActReportSettingDlg : public CDialog {
 public:
  explicit CActReportSettingDlg(CWnd* parent = nullptr);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void LoadWarnChecks();
  // FALSE (message 43530, the dialog stays) when pop-ups are on for no kind of report.
  BOOL ValidateWarnKinds();
  BOOL Checked(int id) const;
  void Enable(int id, BOOL enable);
};
