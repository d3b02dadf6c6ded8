/*
 * Opening the dialog creates the browser, builds the HTML once and hands it over, and the load
 * result comes back later through a handler that fills two flags. Printing reuses the page the
 * browser already holds, so it needs the browser window but does not build the table again. The
 * print button and outside callers share one print method, which reports its outcome through a
 * callback.
 */
#include "pages/PageNoListDlg.h"

#include <utility>

#include "config/Config.h"
#include "config/FontMgr2.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "pages/PageListConstants.h"
#include "pages/PageNoListHtml.h"
#include "pages/modules/KeyBoardMap.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/WinApp.h"

namespace {

const CRect kPageNoListViewRect(8, 8, 388, 330);
const CRect kPageNoListPrintRect(220, 338, 300, 364);
const CRect kPageNoListCloseRect(308, 338, 388, 364);

// The caption of the program's main window, which heads every printed page.
std::string MainWindowCaption() {
  // Without a main window the header is formatted with an empty caption instead of failing.
  CWnd* main = AfxGetMainWnd();
  return main != nullptr && main->GetSafeHwnd() != nullptr ? main->GetWindowText() : std::string();
}

}  // namespace

CPageNoListDlg::CPageNoListDlg(CWnd* parent) : CResizeDialog(IDD_PAGENO_LIST, parent) {}

std::string CPageNoListDlg::PrintPath() { return ResolveWinPath(CConfig::GetUserDataPath(), kPageNoListPdfName); }

void CPageNoListDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_PAGENO_PAGE)).Size(396, 372).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  tpl.Button(IDC_PAGELIST_BUTTON1, LoadString(IDS_PAGENO_PRINT), kPageNoListPrintRect);
  tpl.Button(IDC_PAGELIST_BUTTON2, LoadString(IDS_PAGENO_CLOSE), kPageNoListCloseRect, BS_DEFPUSHBUTTON);
}

BOOL CPageNoListDlg::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  if (!m_browser.CreateBrowser(this, IDC_PAGENO_LIST_VIEW, kPageNoListViewRect))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPageNoListDlg browser control not created");
  // Anchoring opposite corners stretches the browser with the dialog, while the buttons, tied
  // twice to the bottom right, move but keep their size.
  SetResize(&m_browser, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_PAGELIST_BUTTON1, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_PAGELIST_BUTTON2, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  PageNoListHtmlStyle style;
  style.fontFace = CFontMgr2::GetTextFace();
  style.numberHeading = LoadString(IDS_PAGENO_NUMBER);
  style.pageHeading = LoadString(IDS_PAGENO_PAGE);
  m_html = BuildPageNoListHtml(style, CKeyBoardMap::GetOrderReturnClass());
  // Set before LoadHtml, so that a load that ends quickly still finds its handler.
  m_browser.SetLoadHandler([this](BOOL loaded) {
    m_loadDone = TRUE;
    m_loaded = loaded;
  });
  if (m_browser.GetSafeHwnd() != nullptr) m_browser.LoadHtml(m_html);
  if (CWnd* close = GetDlgItem(IDC_PAGELIST_BUTTON2)) close->SetFocus();
  // FALSE tells the dialog manager that the focus was set here and must stay on the close button.
  return FALSE;
}

BOOL CPageNoListDlg::Print(std::function<void(BOOL written)> done) {
  const std::string header = FormatResource(LoadString(IDS_PAGENO_PRINT_HEADER), {MainWindowCaption()});
  // Wraps the caller's callback so that a failure is logged even when done is empty, as it is from
  // the print button.
  auto report = [done = std::move(done)](BOOL written) {
    if (!written) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPageNoListDlg the list was not printed");
    if (done) done(written);
  };
  if (m_browser.GetSafeHwnd() == nullptr) {
    // With no browser, done runs before Print returns, so a caller gets both the callback and
    // FALSE.
    report(FALSE);
    return FALSE;
  }
  return m_browser.PrintToPdf(PrintPath(), header, LoadString(IDS_PAGENO_PRINT_FOOTER), std::move(report));
}

BOOL CPageNoListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_PAGELIST_BUTTON1:
      Print({});
      return TRUE;
    case IDC_PAGELIST_BUTTON2:
      EndDialog(IDCANCEL);
      return TRUE;
    default:
      return CResizeDialog::OnCommand(wParam, lParam);
  }
}
