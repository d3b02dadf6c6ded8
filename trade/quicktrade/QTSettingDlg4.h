#pragma once
// CQTSettingDlg4: the quick-trade settings dialog over a copy of a window's settings; OK hands the copy back to
// the window, Cancel drops it. Its pages of fields come with the settings sheet; until then it offers OK and
// Cancel over the settings as they are.

#include <string>

#include "platform/ui/Dialog.h"
#include "trade/quicktrade/QTModeData4.h"

class CQTSettingDlg4 : public CDialog {
 public:
  static constexpr UINT kTemplateId = 25200;

  CQTSettingDlg4(CWnd* parent, const std::string& title, const CQTModeData4& settings);
  // The settings as the dialog leaves them.
  CQTModeData4& GetSettings() { return m_settings; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;

 private:
  std::string m_title;
  CQTModeData4 m_settings;
};
