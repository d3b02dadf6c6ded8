#pragma once
// CPageSetDlg: the pane-settings dialog of pane command 6131. It edits six switches of a pane's mode data:
// keep the pane's own font, symbol and list when page settings are applied, follow the trade bar, and two
// switches of one mode each (the tick pane's sub-mode, the K-chart's dual symbol). The opener sets the
// switches before the run and reads them after IDOK; the dialog writes nothing itself.

#include "platform/ui/Dialog.h"

class CModeData;

class CPageSetDlg : public CDialog {
 public:
  CPageSetDlg(CWnd* opener, int mode);

  int m_useUserFont = 0;
  int m_useUserSymbol = 0;
  int m_useUserList = 0;
  int m_userSubMode = 0;     // tick panes only
  int m_userDualSymbol = 0;  // K-chart panes only
  int m_syncTradeBar = 0;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void ShowSwitch(int id, int value, BOOL enabled);
  int ReadSwitch(int id) const;

  int m_mode;
};

// Command 6131 of a pane: runs the dialog over the pane's current mode data and, on IDOK, writes the switches
// back. The two mode-specific switches wait for the tick and K-chart mode data that carry them: they show
// cleared. FALSE when the dialog was not shown or not confirmed.
BOOL EditPaneSettings(CWnd* opener, int mode, CModeData* data);
