/*
 * The constructor fills m_settings before it adds the pages, and DataOf leads from a page through
 * its sheet to that copy.
 */
#include "trade/quicktrade/QTSettingDlg4.h"


CQTSettingDlg4::CQTSettingDlg4(CWnd* parent, const std::string& title, const CQTModeData4& settings)
    : CPropertySheet(title, parent) {
  m_settings.Copy(settings);
  AddPage(&m_general);
  AddPage(&m_keys);
  AddPage(&m_colors);
}

BOOL CQTSettingDlg4::OnInitDialog() {
  const BOOL result = CPropertySheet::OnInitDialog();
  // The settings take effect on OK only: the sheet offers no Apply.
  RemoveApplyAndHelp();
  return result;
}

CQTModeData4* CQTSettingDlg4::DataOf(const CPropertyPage* page) {
  // The cast yields null for a page in another kind of sheet, so callers must check the result.
  auto* sheet = page != nullptr ? dynamic_cast<CQTSettingDlg4*>(page->GetSheet()) : nullptr;
  return sheet != nullptr ? sheet->GetData() : nullptr;
}
