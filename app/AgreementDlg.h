#pragma once
// CAgreementDlg: the user agreement of the main frames' help menu (6441), in the about box's form.

#include "app/AboutDlg.h"

class CAgreementDlg : public CAboutDlg {
 public:
  explicit CAgreementDlg(AboutTexts texts, CWnd* parent = nullptr);
};
