#pragma once
// Asks for the name under which the K chart's current settings are saved as a new chart style: not empty, at
// most 60 characters, a valid caption, and no style of the store under that name.

#include <string>

#include "platform/ui/Dialog.h"

class CKChartStyleStore;

class CAddGraSetDlg : public CDialog {
 public:
  CAddGraSetDlg(CKChartStyleStore* store, CWnd* parent = nullptr);
  // The name after IDOK (trimmed).
  const std::string& GetName() const { return m_name; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void OnNameChange();
  BOOL ValidateName();

  std::string m_name;
  CKChartStyleStore* m_store;
};
