#pragma once
// The system parameters dialog as the main frame runs it: it works on a copy of the parameters and hands the
// copy back after OK. The settings pages that edit the copy are not part of the program yet: the dialog shows
// OK and Cancel and gives the copy back as the caller (or a test's responder) left it.

#include <string>

#include "config/SysParam.h"
#include "platform/ui/Dialog.h"

class CSysparamDlg : public CDialog {
 public:
  CSysparamDlg(CWnd* parent, const CSysParam& param, std::string title);

  CSysParam& GetParam() { return m_param; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;

 private:
  CSysParam m_param;
  std::string m_title;
};
