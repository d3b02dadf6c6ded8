#pragma once
// CSetMultiPageRotateDlg: how pages (or a frame's pane tabs) rotate by themselves: one of two options and the
// interval in seconds (3 to 180). The page view and the pane frame start their rotation timers with the result.

#include "platform/ui/Dialog.h"
#include "platform/ui/KVSpinBox.h"

class CSetMultiPageRotateDlg : public CDialog {
 public:
  CSetMultiPageRotateDlg(CWnd* parent, int option, int seconds);

  // After OK: 0 or 1, and the seconds.
  int GetOption() const { return m_option; }
  int GetSeconds() const { return m_seconds; }
  CKVSpinBox& GetSpin() { return m_spin; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  // The two option buttons act as one radio group: the clicked one is checked, the other cleared.
  void CheckOption(int option);

  int m_option;
  int m_seconds;
  CKVSpinBox m_spin;
};
