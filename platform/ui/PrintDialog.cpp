/*
 * Lets the user choose a print range and orientation and then makes a printer DC for them.
 * StandardSetup prepares the flags, DoModal shows the dialog or skips it, OnInitDialog carries
 * m_pd and the application's defaults into the controls, and OnOK reads them back. The result is
 * left in m_pd, m_orientation and m_dc.
 */
#include "platform/ui/PrintDialog.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/ui/DlgControls.h"

CKVPrintDialog::CKVPrintDialog(BOOL showDialog, CWnd* parent)
    : CDialog(kPrintDlgTemplate, parent), m_showDialog(showDialog) {}

void CKVPrintDialog::StandardSetup(BOOL noPageNumbers) {
  // Everything set earlier is discarded, so a caller's own flags and page numbers have to be set
  // after this call.
  m_pd = PrintDlgData();
  m_pd.Flags = PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE | PD_ENABLEPRINTTEMPLATE;
  if (noPageNumbers) m_pd.Flags |= PD_NOPAGENUMS;
}

void CKVPrintDialog::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption("列印").Size(330, 190);
  tpl.Static(-1, "列印範圍", CRect(12, 10, 160, 28));
  tpl.Button(kPrintDlgAll, "全部", CRect(20, 32, 160, 52), BS_AUTORADIOBUTTON);
  tpl.Button(kPrintDlgSelection, "選取範圍", CRect(20, 56, 160, 76), BS_AUTORADIOBUTTON);
  tpl.Button(kPrintDlgPages, "頁數", CRect(20, 80, 80, 100), BS_AUTORADIOBUTTON);
  tpl.Edit(kPrintDlgFromPage, CRect(84, 80, 120, 100));
  tpl.Edit(kPrintDlgToPage, CRect(124, 80, 160, 100));
  tpl.Static(-1, "方向", CRect(180, 10, 320, 28));
  tpl.Button(kPrintDlgPortrait, "直印", CRect(188, 32, 320, 52), BS_AUTORADIOBUTTON);
  tpl.Button(kPrintDlgLandscape, "橫印", CRect(188, 56, 320, 76), BS_AUTORADIOBUTTON);
  tpl.Button(IDOK, "確定", CRect(150, 150, 230, 176), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "取消", CRect(240, 150, 320, 176));
}

BOOL CKVPrintDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // A stored value other than portrait counts as landscape and is written back as such, which
  // matches it to CreatePrinterDC, where a value other than landscape means portrait.
  if (AppPrinterDefaults().orientation == DMORIENT_PORTRAIT) {
    CheckRadio(kPrintDlgPortrait, kPrintDlgLandscape, kPrintDlgPortrait);
    m_orientation = DMORIENT_PORTRAIT;
  } else {
    CheckRadio(kPrintDlgPortrait, kPrintDlgLandscape, kPrintDlgLandscape);
    m_orientation = DMORIENT_LANDSCAPE;
    AppPrinterDefaults().orientation = DMORIENT_LANDSCAPE;
  }
  // If both flags are set, the selection wins over the page numbers.
  const int range = (m_pd.Flags & PD_SELECTION) ? kPrintDlgSelection
                    : (m_pd.Flags & PD_PAGENUMS) ? kPrintDlgPages
                                                 : kPrintDlgAll;
  CheckRadio(kPrintDlgAll, kPrintDlgPages, range);
  if (CWnd* all = GetDlgItem(kPrintDlgAll)) all->EnableWindow(m_allEnabled);
  if (CWnd* selection = GetDlgItem(kPrintDlgSelection)) selection->EnableWindow((m_pd.Flags & PD_NOSELECTION) == 0);
  const BOOL pageNumbers = (m_pd.Flags & PD_NOPAGENUMS) == 0;
  for (int id : {kPrintDlgPages, kPrintDlgFromPage, kPrintDlgToPage})
    if (CWnd* item = GetDlgItem(id)) item->EnableWindow(pageNumbers);
  SetDlgItemText(kPrintDlgFromPage, std::to_string(m_pd.nFromPage));
  SetDlgItemText(kPrintDlgToPage, std::to_string(m_pd.nToPage));
  if ((m_pd.Flags & PD_SELECTION) && !m_orientationWithSelection) EnableOrientation(FALSE);
  return TRUE;
}

void CKVPrintDialog::CheckRadio(int first, int last, int id) {
  // Unchecks the rest of the group by walking the ids, so a group's ids must be consecutive with
  // no foreign control between them.
  for (int i = first; i <= last; ++i) CheckDlgButton(i, i == id ? BST_CHECKED : BST_UNCHECKED);
}

void CKVPrintDialog::EnableOrientation(BOOL enable) {
  for (int id : {kPrintDlgPortrait, kPrintDlgLandscape})
    if (CWnd* item = GetDlgItem(id)) item->EnableWindow(enable);
}

BOOL CKVPrintDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (id) {
      case kPrintDlgPortrait:
      case kPrintDlgLandscape:
        // The marks are set by id range, so changing the orientation leaves the print range as it
        // is.
        CheckRadio(kPrintDlgPortrait, kPrintDlgLandscape, id);
        m_orientation = id == kPrintDlgPortrait ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
        return TRUE;
      case kPrintDlgAll:
      case kPrintDlgSelection:
      case kPrintDlgPages:
        CheckRadio(kPrintDlgAll, kPrintDlgPages, id);
        // Some panes print only one way: their selection keeps the orientation the page has.
        EnableOrientation(id == kPrintDlgSelection && !m_orientationWithSelection ? FALSE : TRUE);
        return TRUE;
      default:
        break;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CKVPrintDialog::OnOK() {
  // Both bits are cleared first because m_pd may carry an earlier choice; with neither set, the
  // range is all pages.
  m_pd.Flags &= ~(PD_SELECTION | PD_PAGENUMS);
  if (IsDlgButtonChecked(kPrintDlgSelection) == BST_CHECKED) {
    m_pd.Flags |= PD_SELECTION;
  } else if (IsDlgButtonChecked(kPrintDlgPages) == BST_CHECKED) {
    m_pd.Flags |= PD_PAGENUMS;
    // Text that is not a number reads as 0 and is raised to nMinPage. With a minimum of 1, entries
    // of 5 and 3 become 5 to 5, so the range never runs backwards.
    m_pd.nFromPage = std::max(m_pd.nMinPage, std::atoi(GetDlgItemText(kPrintDlgFromPage).c_str()));
    m_pd.nToPage = std::max(m_pd.nFromPage, std::atoi(GetDlgItemText(kPrintDlgToPage).c_str()));
  }
  m_orientation = IsDlgButtonChecked(kPrintDlgLandscape) == BST_CHECKED ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  // The base call comes last, after the controls have been read, since it closes the dialog.
  CDialog::OnOK();
}

INT_PTR CKVPrintDialog::DoModal() {
  INT_PTR result = IDOK;
  if (m_showDialog) {
    result = CDialog::DoModal();
  } else {
    // Without a dialog the result stays IDOK and the stored orientation is used, so a DC is made
    // just as after a confirmed dialog.
    m_orientation = AppPrinterDefaults().orientation;
  }
  if (result != IDOK) return result;
  // Working on a copy keeps the orientation chosen here out of the application's defaults.
  PrinterDefaults defaults = AppPrinterDefaults();
  defaults.orientation = m_orientation;
  auto dc = std::make_unique<CPrintDC>();
  // m_dc is replaced only when the printer DC could be made, so IDOK alone does not show that
  // there is one.
  if (dc->CreatePrinterDC(defaults)) m_dc = std::move(dc);
  return result;
}
