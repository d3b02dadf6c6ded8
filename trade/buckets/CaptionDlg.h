#pragma once
// CCaptionDlg: asks for a tab name (a new tab, a renamed one) for the bucket window's tab menu. The name is
// trimmed, must not be empty, must fit 32 bytes of its code page, and, checked as a file name, must be one a
// file could carry.

#include <string>

#include "platform/ui/Dialog.h"

class CCaptionDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 25191;
  static constexpr int kPromptId = 1151;
  static constexpr int kNameEditId = 1121;
  // The longest name, in bytes of the code page.
  static constexpr int kMaxNameBytes = 32;

  CCaptionDlg(CWnd* parent, const std::string& title, const std::string& prompt);
  void SetInitialText(const std::string& text) { m_initialText = text; }
  void SetCheckAsFileName(BOOL check) { m_checkAsFileName = check != FALSE; }
  // The accepted name, after IDOK.
  const std::string& GetResult() const { return m_result; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  std::string m_title;
  std::string m_prompt;
  std::string m_initialText;
  std::string m_result;
  bool m_checkAsFileName = false;
};
