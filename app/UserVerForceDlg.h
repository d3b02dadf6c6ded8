#pragma once
// The modal notice that this version of the program may no longer log in: the service's text in bold red on
// the dialog's ground, OK to go on to the update and Cancel to stay logged out.

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"

class CUserVerForceDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 385;
  static constexpr int kTextId = 651;

  explicit CUserVerForceDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}
  // Set by the opener before the run.
  void SetNoticeText(std::string text) { m_text = std::move(text); }
  const std::string& GetNoticeText() const { return m_text; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;

 private:
  std::string m_text;
  CFont m_font;
};
