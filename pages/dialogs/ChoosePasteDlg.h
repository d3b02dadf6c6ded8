#pragma once
// CChoose_PasteDlg: how a copied pane frame is pasted: 0 every tab after the active tab, 1 its active tab as a
// new tab, 2 in place of the frame's tabs, 3 in place of the active tab.

#include "platform/ui/Dialog.h"

class CChoose_PasteDlg : public CDialog {
 public:
  explicit CChoose_PasteDlg(CWnd* parent) : CChoose_PasteDlg(0, parent) {}
  CChoose_PasteDlg(int choice, CWnd* parent);
  ~CChoose_PasteDlg() override;

  int GetChoice() const { return m_choice; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  // A click on a choice makes it the choice at once.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ShowChoice();
  int m_choice = 0;
};
