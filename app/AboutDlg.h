#pragma once
// CAboutDlg: the about box of the main frames' help menu (57664): the product's name, its maker, version and
// language over a long text. The agreement (CAgreementDlg) is the same box with the user agreement's text.

#include <string>

#include "platform/ui/Dialog.h"

// The installation's texts the box shows (the version record's).
struct AboutTexts {
  std::string title;         // the application title
  std::string companyKey;    // the maker's key word
  std::string displayName;   // the product's name
  std::string versionShort;
  std::string langText;
  std::string aboutText;     // the version record's about line
};

class CAboutDlg : public CDialog {
 public:
  explicit CAboutDlg(AboutTexts texts, CWnd* parent = nullptr);
  ~CAboutDlg() override;
  const AboutTexts& GetTexts() const { return texts_; }

 protected:
  // A box of another template with another long text (the agreement).
  CAboutDlg(UINT templateId, UINT captionId, UINT textId, AboutTexts texts, CWnd* parent);
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  UINT captionId_;
  UINT textId_;
  AboutTexts texts_;
};
