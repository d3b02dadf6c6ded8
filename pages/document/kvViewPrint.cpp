// The page view's print loop: the print dialog with its range and orientation, the page count of a pane that
// prints over several pages, and each page scaled onto the paper by the content window's print operation.
#include <algorithm>
#include <memory>
#include <string>

#include "config/FontMgr2.h"
#include "ext/base/KVLog.h"
#include "ext/base/SingleDBChecker.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/PageFrameHost.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/PageModelConstants.h"
#include "pages/modules/ChildViewWnd.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/NewsPrintHandOff.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PagePrintLayout.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintPreview.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "util/PageURL.h"

namespace {

constexpr int kPrintPathNone = 0;
constexpr int kPrintPathView = 1;
constexpr int kPrintPathBrowser = 2;

// The news pane of a page whose active pane is the news: it prints its own document.
INewsPrintHandOff* ActiveNewsPane(CWnd* content) {
  auto* page = dynamic_cast<CPageViewWnd*>(content);
  CPaneWnd* pane = page != nullptr ? page->GetActivePane() : nullptr;
  if (pane == nullptr || !pane->IsKindOf(kNewsPaneClass)) return nullptr;
  return dynamic_cast<INewsPrintHandOff*>(pane);
}

// The preview's buttons, handed to the view's queue.
class CkvViewPreviewSource : public IPrintPreviewSource {
 public:
  explicit CkvViewPreviewSource(CkvView* view) : view_(view) {}
  BOOL RenderPreview(CPrintDC* dc) override { return view_->RenderPreviewPages(dc); }
  void OnPreviewPrint() override { view_->PostMessage(kMsgViewPreviewAction, kPreviewPrintButton, 0); }
  void OnPreviewSetup() override { view_->PostMessage(kMsgViewPreviewAction, kPreviewSetupButton, 0); }
  void OnPreviewClose() override { view_->PostMessage(kMsgViewPreviewAction, kPreviewCloseButton, 0); }

 private:
  CkvView* view_;
};

CWnd* MainFrameWindow(const CWnd* view) { return dynamic_cast<CWnd*>(GetPaneMainFrame(view)); }

}  // namespace

// The address scheme decides first, and the module number matters only under kSchemeModule. Print
// and preview differ for one group: modules from kModuleNoPrintFirst to kModuleNoPrintLast and
// kModuleNoPrint14, unless caught earlier, give none for a print but the view path for a preview.
int CkvView::PrintPathOf(const CkvDoc* document, BOOL preview) {
  if (document == nullptr) return kPrintPathNone;
  switch (document->GetPageURL().GetSchemeIndex()) {
    case kSchemeHttp:
    case kSchemeHttp2:
      return kPrintPathBrowser;
    case kSchemeModule: {
      const int module = document->GetModule();
      if (module == kModuleFixView || module == kModuleFixViewEx) return kPrintPathBrowser;
      if (module == kModuleNull || module == kModuleNoPrint3 || module == kModuleTradeView) return kPrintPathNone;
      // The report and quote-board modules have nothing a page could show on paper.
      if (!preview && ((module >= kModuleNoPrintFirst && module <= kModuleNoPrintLast) || module == kModuleNoPrint14))
        return kPrintPathNone;
      return kPrintPathView;
    }
    default:
      return kPrintPathView;
  }
}

// A view without a page frame host may print; otherwise only the bare full screen refuses a view
// that has a document.
BOOL CkvView::CanStartPrint() {
  if (m_doc == nullptr) return FALSE;
  IPageFrameHost* host = GetPageFrameHost(this);
  return host == nullptr || !host->IsBareFullScreen() ? TRUE : FALSE;
}

void CkvView::ApplyPrintRange(CKVPrintDialog* dialog) const {
  // A reference, so the changes land in the dialog itself. The two range flags exclude each other:
  // a case sets at most one and clears the other.
  DWORD& flags = dialog->m_pd.Flags;
  switch (m_printRange) {
    case 2:
      flags = (flags | PD_PAGENUMS) & ~PD_SELECTION;
      break;
    case kPrintRangeActivePane:
      flags = (flags | PD_SELECTION) & ~PD_PAGENUMS;
      break;
    default:
      flags &= ~(PD_PAGENUMS | PD_SELECTION);
      break;
  }
  // These flags only take choices away and are added whatever the range: a page document loses
  // page numbers, a module address loses the selection too.
  if (m_doc != nullptr && (m_doc->IsPageDocument() || m_doc->GetPageURL().GetSchemeIndex() == kSchemeModule))
    flags |= PD_NOPAGENUMS;
  if (m_doc != nullptr && m_doc->GetPageURL().GetSchemeIndex() == kSchemeModule) flags |= PD_NOSELECTION;
}

BOOL CkvView::OnFilePrint() {
  CSingleDBChecker checker;
  if (!checker.Check(this) || !CanStartPrint()) return FALSE;
  m_printPreview = FALSE;
  const int path = PrintPathOf(m_doc, FALSE);
  if (path == kPrintPathBrowser) return PrintByContent(FALSE);
  return path == kPrintPathView ? RunPrint() : FALSE;
}

BOOL CkvView::PrintThroughView(BOOL preview) { return preview ? RunPrintPreview() : RunPrint(); }

BOOL CkvView::PrintByContent(BOOL preview) {
  // The browser prints its pages itself: a content with a print of its own runs it.
  auto* content = dynamic_cast<CChildViewWnd*>(m_content);
  if (content != nullptr && content->PrintByBrowser(preview)) return TRUE;
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CkvView::%s(): printed by the browser",
            preview ? "OnFilePrintPreview" : "OnFilePrint");
  return FALSE;
}

BOOL CkvView::RunPrint() {
  // PrintThroughView comes straight here, past OnFilePrint, so the preview flag is cleared here
  // too; left set, OnPreparePrinting would skip the print dialog.
  m_printPreview = FALSE;
  CPrintInfo info;
  // FALSE also covers a cancelled dialog and a news pane that took the print, so neither brings up
  // the error message below.
  if (!OnPreparePrinting(&info)) return FALSE;
  // Ownership of the printer DC moves from the dialog to this function. PrintPages returns FALSE
  // for a null one.
  std::unique_ptr<CPrintDC> dc = info.m_pPD->TakePrinterDC();
  if (!PrintPages(dc.get(), &info)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CkvView::OnFilePrint(): no printer");
    // The user chose to print: a printer that cannot be had is told, as a failed preview is.
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_COMMAND_FAILED), MB_OK | MB_ICONERROR);
    return FALSE;
  }
  return TRUE;
}

BOOL CkvView::AskPrintDialog(CWnd* owner, BOOL noPageNumbers) {
  CKVPrintDialog dialog(TRUE, owner);
  dialog.StandardSetup(noPageNumbers);
  if (IsPaneMaximized()) {
    // The range is forced to the zoomed pane whatever was chosen last. This must come before
    // ApplyPrintRange, which turns m_printRange into flags.
    m_printRange = kPrintRangeActivePane;
    dialog.m_pd.Flags |= PD_NOPAGENUMS;
    dialog.m_allEnabled = FALSE;
  }
  ApplyPrintRange(&dialog);
  dialog.m_orientationWithSelection = ActiveNewsPane(m_content) != nullptr ? FALSE : TRUE;
  if (dialog.DoModal() != IDOK) return FALSE;
  // Kept in the application's printer defaults because this dialog is gone on return;
  // OnBeginPrinting reads the orientation back from there.
  AppPrinterDefaults().orientation = dialog.m_orientation;
  // PD_PAGENUMS is tested first and wins over PD_SELECTION; with neither flag the range is the
  // whole page.
  m_printRange = (dialog.m_pd.Flags & PD_PAGENUMS) ? 2
                 : (dialog.m_pd.Flags & PD_SELECTION) ? kPrintRangeActivePane
                                                       : kPrintRangePage;
  return TRUE;
}

BOOL CkvView::HandOffToNews() {
  INewsPrintHandOff* news = ActiveNewsPane(m_content);
  if (news == nullptr || (m_printRange != kPrintRangeActivePane && !IsPaneMaximized())) return FALSE;
  news->PrintNews();
  // The range falls back to the page, so the next dialog does not start on the active pane unless
  // a frame is zoomed.
  m_printRange = kPrintRangePage;
  return TRUE;
}

BOOL CkvView::OnPreparePrinting(CPrintInfo* info) {
  // A preview does not ask here: its renders come through this method as well, and its choices are
  // made in OnPreviewSetup.
  if (!m_printPreview && !AskPrintDialog(this, FALSE)) {
    m_printRange = 0;
    return FALSE;
  }
  // The second pass only makes the printer's DC: the user has answered already.
  info->m_pPD = std::make_unique<CKVPrintDialog>(FALSE, this);
  info->m_pPD->StandardSetup();
  info->m_bPreview = m_printPreview;
  // The preview draws the pane as it shows (the engine previews nothing of its own); a print goes to the pane.
  if (!m_printPreview && HandOffToNews()) return FALSE;
  return info->m_pPD->DoModal() == IDOK ? TRUE : FALSE;
}

BOOL CkvView::PrintPages(CPrintDC* dc, CPrintInfo* info) {
  // Returning here, before OnBeginPrinting, leaves the main frame untouched, so no OnEndPrinting
  // is owed. StartDoc reports failure as zero or less.
  if (dc == nullptr || dc->StartDoc(m_doc != nullptr ? m_doc->GetTitle() : std::string()) <= 0) return FALSE;
  // Has to run before the bounds below are read: it stores the page count in nToPage and nMaxPage
  // and sets the range flags.
  OnBeginPrinting(dc, info);
  const PrintDlgData& pd = info->m_pPD->m_pd;
  const bool pages = !info->m_bPreview && (pd.Flags & PD_PAGENUMS) != 0;
  // With page numbers the span is cut to the dialog's limits: if nMinPage is 1, an nFromPage of 0
  // starts at 1. Without them everything from nMinPage to nMaxPage is printed.
  const int from = pages ? std::max(pd.nFromPage, pd.nMinPage) : pd.nMinPage;
  const int to = pages ? std::min(pd.nToPage, pd.nMaxPage) : pd.nMaxPage;
  BOOL printed = FALSE;
  for (int page = from; page <= to; ++page) {
    info->m_nCurPage = page;
    // A refused page ends the loop but not the method: EndDoc and OnEndPrinting still run, and
    // pages already finished keep the result TRUE.
    if (dc->StartPage() <= 0) break;
    OnPrint(dc, info);
    dc->EndPage();
    printed = TRUE;
  }
  dc->EndDoc();
  OnEndPrinting(dc, info);
  return printed;
}

void CkvView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
  int count = 1;
  auto* page = dynamic_cast<CPageViewWnd*>(m_content);
  CPaneWnd* pane = page != nullptr ? page->GetActivePane() : nullptr;
  if (pane != nullptr && dc != nullptr && (m_printRange == kPrintRangeActivePane || IsPaneMaximized())) {
    CRect window;
    pane->GetWindowRect(&window);
    const int horz = dc->GetDeviceCaps(HORZRES);
    const int vert = dc->GetDeviceCaps(VERTRES);
    int scale = 1;
    if (!pane->GetPrintScale(&scale)) scale = PagePrintScale(horz, vert, window.Width(), window.Height());
    const int orientation = AppPrinterDefaults().orientation;
    const bool margins = orientation == DMORIENT_PORTRAIT || orientation == DMORIENT_LANDSCAPE;
    // The margin comes off both sides, hence twice: a side margin of 50 would leave 1900 of a
    // width of 2000. An orientation that is neither portrait nor landscape counts on the full
    // area.
    const CRect paper = margins ? CRect(0, 0, horz - 2 * kPrintCountMarginSide, vert - 2 * kPrintCountMarginTop)
                                : CRect(0, 0, horz, vert);
    count = pane->GetPrintPageCount(scale, paper.left, paper.top, paper.right, paper.bottom, info->m_bPreview,
                                    CFontMgr2::GetMaxFontSize());
  }
  info->m_pPD->m_pd.nToPage = count;
  info->m_pPD->m_pd.nMaxPage = count;
  // The dialog of the second pass is a new one that has not been given the range yet, and
  // PrintPages reads its flags next.
  ApplyPrintRange(info->m_pPD.get());
  if (auto* content = dynamic_cast<CChildViewWnd*>(m_content)) content->OnBeginPrinting(dc, info);
  if (!info->m_bPreview) {
    // Blocks the main frame while pages go out; OnEndPrinting must follow to enable it again.
    if (CWnd* main = MainFrameWindow(this)) main->EnableWindow(FALSE);
  }
}

void CkvView::OnPrint(CPrintDC* dc, CPrintInfo* info) {
  const int orientation = dc->GetOrientation();
  m_printerColors = dc->GetDeviceCaps(NUMCOLORS);
  CRect client;
  GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  const int horz = dc->GetDeviceCaps(HORZRES);
  const int scale = PagePrintScale(horz, dc->GetDeviceCaps(VERTRES), w, h);
  const CPoint offset = PagePrintOffset(orientation, horz, scale, w);
  dc->SetMapMode(MM_ANISOTROPIC);
  // Logical units are client pixels, enlarged by the same factor both ways. A client 800 wide with
  // a scale of 6 spans 4800 device units, so each pixel covers 6. The minimum of 1 keeps an empty
  // client from giving a zero extent.
  dc->SetWindowExt(std::max(w, 1), std::max(h, 1));
  dc->SetViewportExt(std::max(w, 1) * scale, std::max(h, 1) * scale);
  if (m_printRange == kPrintRangePage && !IsPaneMaximized()) {
    // Only the background is drawn at the shifted origin; the shift is undone so that PrintView
    // gets the origin as it was.
    dc->OffsetViewportOrg(offset.x, offset.y);
    DrawBackground(dc);
    dc->OffsetViewportOrg(-offset.x, -offset.y);
  }
  if (auto* content = dynamic_cast<CChildViewWnd*>(m_content)) content->PrintView(dc, m_printRange, orientation, info);
}

void CkvView::OnEndPrinting(CDC* /*dc*/, CPrintInfo* info) {
  if (auto* content = dynamic_cast<CChildViewWnd*>(m_content)) content->OnEndPrinting();
  if (info != nullptr && !info->m_bPreview) {
    if (CWnd* main = MainFrameWindow(this)) main->EnableWindow(TRUE);
  }
}

BOOL CkvView::RenderPreviewPages(CPrintDC* dc) {
  CPrintInfo info;
  if (!OnPreparePrinting(&info)) return FALSE;
  info.m_bPreview = TRUE;
  return PrintPages(dc, &info);
}

BOOL CkvView::OnFilePrintPreview() {
  CSingleDBChecker checker;
  if (m_preview || !checker.Check(this) || !CanStartPrint()) return FALSE;
  const int path = PrintPathOf(m_doc, TRUE);
  if (path == kPrintPathBrowser) return PrintByContent(TRUE);
  return path == kPrintPathView ? RunPrintPreview() : FALSE;
}

BOOL CkvView::RunPrintPreview() {
  if (m_preview) return FALSE;
  // Set before the window is made, so that a render it asks for passes OnPreparePrinting without
  // the dialog. The failure branch clears it again.
  m_printPreview = TRUE;
  PreviewTexts texts;
  for (UINT i = 0; i < kPreviewZoomStates; ++i) texts.zoomItems.push_back(LoadString(IDS_PREVIEW_ZOOM_FIRST + i));
  texts.print = LoadString(IDS_PREVIEW_PRINT);
  texts.close = LoadString(IDS_PREVIEW_CLOSE);
  texts.setup = LoadString(IDS_PREVIEW_SETUP);
  CWnd* owner = MainFrameWindow(this);
  // The preview gets a plain pointer to this source, so the source is made first and released
  // last, here and in OnEndPrintPreview.
  m_previewSource = std::make_unique<CkvViewPreviewSource>(this);
  m_preview = std::make_unique<CPrintPreviewWnd>();
  if (!m_preview->CreatePreview(owner != nullptr ? owner : this, m_previewSource.get(), texts)) {
    m_preview.reset();
    m_previewSource.reset();
    m_printPreview = FALSE;
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_COMMAND_FAILED), MB_OK | MB_ICONERROR);
    return FALSE;
  }
  // The preview holds the single-dialog guard's reference while it is up.
  CSingleDBChecker::AddRef();
  if (IPageFrameHost* host = GetPageFrameHost(this)) host->ShowBars(FALSE);
  // The bars gave the frame's client area more room: the preview takes all of it.
  if (owner != nullptr) {
    CRect client;
    owner->GetClientRect(&client);
    m_preview->MoveWindow(client.left, client.top, client.Width(), client.Height());
  }
  return TRUE;
}

void CkvView::OnEndPrintPreview() {
  // A second close returns here, so the AddRef made by RunPrintPreview is answered by one Release.
  if (!m_preview) return;
  if (IPageFrameHost* host = GetPageFrameHost(this)) host->ShowBars(TRUE);
  m_printPreview = FALSE;
  if (m_preview->GetSafeHwnd() != nullptr) m_preview->DestroyWindow();
  m_preview.reset();
  m_previewSource.reset();
  CSingleDBChecker::Release();
}

void CkvView::OnPreviewSetup() {
  AskPrintDialog(m_preview.get(), TRUE);
  // When the news pane is now asked for alone, the preview closes instead of being redrawn; the
  // close is posted, as the button's own is.
  if (ActiveNewsPane(m_content) != nullptr && (m_printRange == kPrintRangeActivePane || IsPaneMaximized())) {
    PostMessage(kMsgViewPreviewAction, kPreviewCloseButton, 0);
    return;
  }
  if (m_preview) m_preview->Refresh();
}

void CkvView::OnPreviewAction(int button) {
  switch (button) {
    case kPreviewCloseButton:
      OnEndPrintPreview();
      break;
    case kPreviewPrintButton:
      // The print command comes to this view as the main frame would route it to its active view.
      OnEndPrintPreview();
      // Posted once the close above is done: that has cleared m_printPreview and given back the
      // reference on the dialog guard, which OnFilePrint asks first.
      PostMessage(WM_COMMAND, ID_FILE_PRINT, 0);
      break;
    case kPreviewSetupButton:
      OnPreviewSetup();
      break;
    default:
      break;
  }
}
