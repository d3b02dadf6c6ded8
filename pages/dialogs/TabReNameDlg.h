#pragma once
// CTabReNameDlg: the one-field dialog that renames a page tab of the page window, a pane tab of a pane frame or
// an entry of the order dialog. OK hands a changed name, trimmed, to the page window's name check; a refused
// name empties the field and the dialog stays open.

#include <string>

#include "platform/ui/Dialog.h"

class CPageViewWnd;

class CTabReNameDlg : public CDialog {
 public:
  // target: the pane frame whose tab or the page window whose page tab is renamed.
  CTabReNameDlg(const std::string& name, CWnd* target, CWnd* parent);
  ~CTabReNameDlg() override;

  // The name once the dialog ended with IDOK (the current one when the text was left as it was).
  const std::string& GetName() const { return m_name; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  // The page window that checks the name and whether a pane tab is renamed; null for an unsuitable target.
  CPageViewWnd* GetChecker(BOOL* paneTab) const;

  std::string m_name;
  CWnd* m_target = nullptr;
};
