#pragma once
// CKVPrintDialog: the print dialog of pages. The range radios (all, selection, pages) with the page numbers,
// and a portrait and a landscape radio; with the show-dialog flag cleared it asks nothing and only makes the
// printer's DC from the application's printer defaults, as a second pass of the print loop needs.

#include <memory>

#include "platform/ui/Dialog.h"
#include "platform/ui/PrintDC.h"

// Print dialog flags (PRINTDLG's Flags).
constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_ENABLEPRINTTEMPLATE = 0x00004000;
constexpr DWORD PD_USEDEVMODECOPIESANDCOLLATE = 0x00040000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

// The template and its controls.
constexpr UINT kPrintDlgTemplate = 8433;
constexpr int kPrintDlgAll = 1056;
constexpr int kPrintDlgSelection = 1057;
constexpr int kPrintDlgPages = 1058;
constexpr int kPrintDlgFromPage = 1152;
constexpr int kPrintDlgToPage = 1153;
constexpr int kPrintDlgPortrait = 8431;
constexpr int kPrintDlgLandscape = 8432;

struct PrintDlgData {
  DWORD Flags = PD_ALLPAGES;
  int nFromPage = 1;
  int nToPage = 1;
  int nMinPage = 1;
  int nMaxPage = 0xFFFF;
};

class CKVPrintDialog : public CDialog {
 public:
  CKVPrintDialog(BOOL showDialog, CWnd* parent = nullptr);

  // The set-up every print dialog of the view starts from: range all, no selection unless asked, pages 1 to 1
  // of 1 to 0xFFFF, this template; PD_NOPAGENUMS too when noPageNumbers.
  void StandardSetup(BOOL noPageNumbers = FALSE);

  // With the show-dialog flag the dialog runs and its answer comes back; without it IDOK. Either way, on IDOK
  // the printer's DC is made (GetPrinterDC).
  INT_PTR DoModal() override;
  // The printer DC made for the chosen orientation (null before IDOK or when no printer could be had); the
  // caller takes it.
  std::unique_ptr<CPrintDC> TakePrinterDC() { return std::move(m_dc); }

  PrintDlgData m_pd;
  int m_orientation = DMORIENT_PORTRAIT;
  BOOL m_showDialog;
  BOOL m_allEnabled = TRUE;
  // When FALSE the orientation radios are disabled while "Selection" is chosen.
  BOOL m_orientationWithSelection = TRUE;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void CheckRadio(int first, int last, int id);
  void EnableOrientation(BOOL enable);

  std::unique_ptr<CPrintDC> m_dc;
};

// What the print loop tells the view of the page it prints: its dialog (with the page range), whether this is
// a preview, and the page being printed.
struct CPrintInfo {
  std::unique_ptr<CKVPrintDialog> m_pPD;
  BOOL m_bPreview = FALSE;
  int m_nCurPage = 1;
  int GetMaxPage() const { return m_pPD ? m_pPD->m_pd.nMaxPage : 0; }
};
