#pragma once
// CHttpOptionDlg: the choice of how the real-time data connects over HTTP (option 0 or 1), opened from the
// network settings.

#include "platform/ui/Dialog.h"

class CHttpOptionDlg : public CDialog {
 public:
  explicit CHttpOptionDlg(int option, CWnd* parent = nullptr);
  int GetOption() const { return option_; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  int option_;
};
