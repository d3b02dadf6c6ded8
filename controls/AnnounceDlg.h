#pragma once
// CAnnounceDlg: the resizable modal dialog that shows a broker's notice or risk warning as HTML with OK and
// Cancel, or with OK alone under a caption of its own. DoModal gives IDOK or IDCANCEL.

#include <string>

#include "controls/HtmlNoticeDlg.h"
#include "platform/core/WinTypes.h"

class CAnnounceDlg : public CHtmlNoticeDlg {
 public:
  static constexpr UINT kTemplateId = 242;
  static constexpr int kModeOKOnly = 0;
  static constexpr int kModeOKCancel = 1;
  static constexpr UINT kDefaultOKTextId = 43704;

  CAnnounceDlg(CWnd* parent, int width, int height);

  void SetTitle(const std::string& title) { m_title = title; }
  void SetButtonMode(int mode) { m_buttonMode = mode; }
  // The string id of OK's caption when OK stands alone.
  void SetOKTextID(UINT id) { m_okTextId = id; }
  void SetBringToTop(BOOL bring) { m_bringToTop = bring; }

  // Places the buttons by the mode and the HTML window above them.
  void Layout() override;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;

 private:
  int m_buttonMode = kModeOKCancel;
  UINT m_okTextId = kDefaultOKTextId;
  BOOL m_bringToTop = FALSE;
};
