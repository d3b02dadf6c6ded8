#pragma once
// CExitConfirmDlg: the question the main frame asks when its last window closes: the broker's exit text as
// HTML above a label and OK and Cancel in one row. DoModal gives IDOK to exit.

#include <string>

#include "controls/HtmlNoticeDlg.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Font.h"

class CDlgControl;

class CExitConfirmDlg : public CHtmlNoticeDlg {
 public:
  static constexpr UINT kTemplateId = 229;
  static constexpr int kLabelId = 651;

  CExitConfirmDlg(CWnd* parent, int width, int height);

  void SetTitle(const std::string& title) { m_title = title; }
  // Gives the control a font n points larger than its own (a negative size grows too); the dialog keeps the
  // font. FALSE when the control has no font to start from.
  BOOL EnlargeFont(CDlgControl& control, int points);
  // Places OK, Cancel and the label in one row at the bottom and the HTML window above them.
  void Layout() override;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  // The label takes its enlarged font.
  void PrepareControls() override;

 private:
  CFont m_labelFont;
};
