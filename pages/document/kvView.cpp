/*
 * Hosts the single content window of a document's view: OnInitialUpdate picks its class from the
 * address scheme, makes it by class name and keeps it in m_content. Size, focus, symbol messages
 * and commands then go through the view to that window. The document must be loaded before
 * OnInitialUpdate, as the class depends on it. DestroyContent ends the window and clears
 * m_content, which may be null between the two. The view can also have the content print itself
 * into a bitmap and save that as a picture.
 */
#include "pages/document/kvView.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "config/ColorSet.h"
#include "ext/base/RegConfig.h"
#include "config/Config.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/PageFrameHost.h"
#include "pages/document/kvDoc.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/modules/ChildFrame.h"
#include "pages/modules/HtmlView.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/ImageFileDialog.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageSplitWnd.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/Object.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CommandRoute.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PrintPreview.h"

namespace {
// One hook for all views, made at the first call, so it can be set at any point of start-up. While
// it is empty, saving a picture is disabled.
PictureDialogHook& PictureDialog() {
  static PictureDialogHook hook;
  return hook;
}

// Null for null content as well as for another kind of window, so callers pass m_content untested.
CPageViewWnd* AsPageWindow(CWnd* content) { return dynamic_cast<CPageViewWnd*>(content); }
}  // namespace

CkvView::CkvView() = default;

// Covers a view whose OnDestroy never ran; after OnDestroy, m_content is already null and this
// does nothing.
CkvView::~CkvView() { DestroyContent(); }

void CkvView::SetPictureDialogHook(PictureDialogHook hook) { PictureDialog() = std::move(hook); }

BOOL CkvView::Create(CkvDoc* document, const CRect& rect, CWnd* parent, UINT id) {
  // Stored before the window is made, so handlers that run during creation already find the
  // document.
  m_doc = document;
  return CWnd::Create("VESKAView", std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id);
}

int CkvView::OnCreate(LPCREATESTRUCT createStruct) { return CWnd::OnCreate(createStruct); }

void CkvView::OnDestroy() {
  // The preview ends while the content window still exists.
  if (m_preview) OnEndPrintPreview();
  DestroyContent();
  CWnd::OnDestroy();
}

// Two ownership rules meet here: a CChildViewWnd deletes itself when its window goes, any other
// content is deleted by the view. A CChildViewWnd that has no window gets no such moment, so it is
// deleted here too.
void CkvView::DestroyContent() {
  // Cleared first, so a message that reaches the view during the destruction finds no content
  // instead of a half-destroyed one.
  CWnd* content = std::exchange(m_content, nullptr);
  if (content == nullptr) return;
  // Worked out before DestroyWindow, because afterwards the pointer may refer to a deleted object.
  const bool deletesItself = dynamic_cast<CChildViewWnd*>(content) != nullptr;
  if (content->GetSafeHwnd() != nullptr) {
    content->DestroyWindow();
    if (deletesItself) return;
  }
  delete content;
}

int CkvView::GetViewWorkspace() const {
  auto* frame = dynamic_cast<CChildFrame*>(GetParent());
  return frame != nullptr ? frame->GetWorkspace() : -1;
}

// The name is handed to CRuntimeClass::CreateObject. An empty result, as for an unlisted scheme or
// a module number without a class, leaves the view without content.
std::string CkvView::ContentClassName(const CkvDoc& document) {
  switch (document.GetPageURL().GetSchemeIndex()) {
    case kSchemePage: {
      // Compared as written: another letter case is a plain page.
      const CPageData* page = document.GetActivePageData();
      return page != nullptr && page->GetContent() == kSplitPageContent ? kSplitPageClass : kPageWindowClass;
    }
    case kSchemeHttp:
    case kSchemeHttp2:
      return kHtmlWindowClass;
    case kSchemeHttpF10:
      return kProfileWindowClass;
    case kSchemeModule:
      return CkvDoc::GetModuleClass(document.GetModule());
    default:
      return std::string();
  }
}

void CkvView::OnInitialUpdate() {
  // A web page document keeps its HTML window for another address while the window has not navigated too
  // often: the page it showed is released and the window opens the new address.
  if (IHtmlView* html = ReusableHtmlView()) {
    html->ReleasePageData();
    html->NavigatePage(m_doc->GetPageURL().GetText());
    return;
  }
  CRect rect;
  GetClientRect(&rect);
  // The old window goes before the new one is tried, so a failure further down leaves an empty
  // view and not the previous page.
  DestroyContent();
  const std::string name = m_doc != nullptr ? ContentClassName(*m_doc) : std::string();
  // Only classes registered at start-up can be made: any other name takes the failure path.
  std::unique_ptr<CObject> object(name.empty() ? nullptr : CRuntimeClass::CreateObject(name));
  auto* window = dynamic_cast<CWnd*>(object.get());
  // Passing this test also proves m_doc is set: without a document the name is empty and nothing
  // is created. An object that is not a window is freed by the unique_ptr on return.
  if (window == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CkvView::OnInitialUpdate():CreateObject() Fail!");
    return;
  }
  // From here the raw pointer owns the window: it is either kept in m_content or given up in the
  // failure branch below.
  object.release();
  if (m_doc->IsPageDocument() && m_doc->GetMultiPageData() != nullptr && m_doc->GetMultiPageData()->GetShowTab()) {
    rect.DeflateRect(kPageTabInset, kPageTabInset);
    // The deflation moved all four edges; putting the left one back at 0 keeps the content against
    // the left side, the same place OnSize gives it.
    rect.left = 0;
  }
  // Set before Create, so messages the view receives while the window is being made can already
  // reach it.
  m_content = window;
  // A module window deletes itself once its window is gone, also when its creation fails and destroys the window
  // it had begun (the view always has its own window, so its creation gets that far).
  const bool deletesItself = dynamic_cast<CChildViewWnd*>(window) != nullptr;
  if (!window->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, rect, this, kContentControlId, m_doc)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CkvView::OnInitialUpdate(): the %s window could not be made", name.c_str());
    m_content = nullptr;
    if (!deletesItself) delete window;
    return;
  }
  // A module window builds its content in its initial update; a page window that is not one yet is built here.
  if (auto* module = dynamic_cast<CChildViewWnd*>(m_content)) {
    module->InitialUpdate();
  } else if (CPageViewWnd* page = AsPageWindow(m_content)) {
    page->BuildPages();
  }
  m_content->SetFocus();
}

// Returns the window only when every condition for keeping it holds, which includes a non-null
// m_doc, so the caller uses m_doc untested. A kSchemeHttp2 address gets a new window each time.
IHtmlView* CkvView::ReusableHtmlView() const {
  if (m_doc == nullptr || m_content == nullptr || m_content->GetSafeHwnd() == nullptr) return nullptr;
  // The company-profile window shows one symbol's page and is always made again.
  if (m_content->IsKindOf(kProfileWindowClass)) return nullptr;
  auto* html = dynamic_cast<IHtmlView*>(m_content);
  const CPageURL url = m_doc->GetPageURL();
  if (html == nullptr || url.GetSchemeIndex() != kSchemeHttp || url.GetText().empty()) return nullptr;
  // The limit itself is excluded: were it 3, counts 0 to 2 would keep the window and a count of 3
  // would make a new one.
  return html->GetNavigateCount() < kHtmlReuseNavigations ? html : nullptr;
}

// Hiding runs the steps of showing in reverse. The page window is active before it appears and
// hears that it is visible only afterwards; on hiding it hears first and is deactivated last.
// Content that is both a page window and a CChildViewWnd gets both sets of calls.
void CkvView::ShowContent(BOOL show) {
  if (m_content == nullptr || m_content->GetSafeHwnd() == nullptr) return;
  CPageViewWnd* page = AsPageWindow(m_content);
  auto* module = dynamic_cast<CChildViewWnd*>(m_content);
  if (show) {
    if (module != nullptr) module->OnViewShow(TRUE);
    if (page != nullptr) page->SetPageActive(TRUE);
    m_content->ShowWindow(SW_SHOW);
    if (page != nullptr) page->NotifyViewVisible(TRUE);
  } else {
    if (page != nullptr) page->NotifyViewVisible(FALSE);
    m_content->ShowWindow(SW_HIDE);
    if (page != nullptr) page->SetPageActive(FALSE);
    if (module != nullptr) module->OnViewShow(FALSE);
  }
}

// Room left around the content for the page tabs: 0 unless a page set shows its tab, and 0 in bare
// full screen.
int CkvView::ContentInset() const {
  if (m_doc == nullptr || !m_doc->IsPageDocument()) return 0;
  const CMultiPageData* set = m_doc->GetMultiPageData();
  if (set == nullptr || !set->GetShowTab()) return 0;
  IPageFrameHost* host = GetPageFrameHost(this);
  return host != nullptr && host->IsBareFullScreen() ? 0 : kPageTabInset;
}

void CkvView::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A minimized or empty view leaves the content at its last size.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  IPageFrameHost* host = GetPageFrameHost(this);
  if (host == nullptr) return;
  if (m_content && m_content->GetSafeHwnd() != nullptr) {
    const int inset = ContentInset();
    // The inset is taken once from the width and twice from the height. With an inset of 10, a
    // view of 800 by 600 puts the content at 0, 10 with 790 by 580.
    m_content->MoveWindow(0, inset, cx - inset, cy - 2 * inset);
  }
  host->OnViewResized();
}

void CkvView::OnPaint(CDC& dc) { DrawBackground(&dc); }

// Takes the device context as a parameter because SaveAsPicture draws the same background into its
// bitmap. Documents other than page documents get none.
void CkvView::DrawBackground(CDC* dc) {
  if (m_doc == nullptr || !m_doc->IsPageDocument()) return;
  CColorSet* colors = GetWndColorSet(this);
  if (colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const CMultiPageData* set = m_doc->GetMultiPageData();
  if (set != nullptr && set->GetShowTab()) {
    CRect strip = client;
    strip.right = strip.left + kPageTabStripWidth;
    dc->FillSolidRect(strip, colors->GetColor(kColorViewTabStrip));
    CRect rest = client;
    // Starts where the strip ends, so the two fills neither overlap nor leave a gap.
    rest.left = strip.right;
    dc->FillSolidRect(rest, colors->GetColor(kColorViewTabPage));
  } else {
    dc->FillSolidRect(client, colors->GetColor(kColorViewPlain));
  }
}

void CkvView::OnSetFocus(CWnd* oldWnd) {
  CWnd::OnSetFocus(oldWnd);
  if (m_content && m_content->GetSafeHwnd() != nullptr) m_content->SendMessage(WM_SETFOCUS, 0, 0);
}

LRESULT CkvView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kMsgViewPreviewAction:
      OnPreviewAction(static_cast<int>(wParam));
      return 0;
    case WM_PANE_SYMBOL:
      return m_content && m_content->GetSafeHwnd() != nullptr ? m_content->SendMessage(message, wParam, lParam) : 0;
    // Content of another kind answers 0.
    case WM_PANE_LISTID:
      // Only the page window takes a list; another content window never sees it.
      return AsPageWindow(m_content) != nullptr ? m_content->SendMessage(message, wParam, lParam) : 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

BOOL CkvView::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == ID_VIEW_SAVE_PICTURE) {
    // A disabled command is still answered with TRUE, so it stops here and is not routed to the
    // content.
    if (IsSavePictureEnabled(m_doc)) SaveAsPicture();
    return TRUE;
  }
  if (LOWORD(wParam) == ID_VIEW_PRINT || LOWORD(wParam) == ID_FILE_PRINT) {
    OnFilePrint();
    return TRUE;
  }
  if (LOWORD(wParam) == ID_VIEW_PRINT_PREVIEW) {
    OnFilePrintPreview();
    return TRUE;
  }
  // Every other command is the content's to run; the answer says whether it took it.
  if (m_content == nullptr || m_content->GetSafeHwnd() == nullptr) return CWnd::OnCommand(wParam, lParam);
  return RouteCommand(m_content, wParam, lParam);
}

// With check FALSE, a page only needs an active pane; with check TRUE, that pane is asked about
// the symbol itself. Modules and web pages ignore check: a module is judged by its number, a web
// page by whether it has an area for the symbol.
BOOL CkvView::CanAcceptSymbol(const std::string& symbol, BOOL check) const {
  if (m_doc == nullptr || !m_content) return FALSE;
  switch (m_doc->GetPageURL().GetSchemeIndex()) {
    case kSchemePage: {
      CPageViewWnd* page = AsPageWindow(m_content);
      CPaneWnd* pane = page != nullptr ? page->GetActivePane() : nullptr;
      if (pane == nullptr) return FALSE;
      return !check || pane->AcceptSymbol(symbol, nullptr);
    }
    case kSchemeModule: {
      const int module = m_doc->GetModule();
      return module == kModuleAttr || module == kModuleNavigation || module == kModuleHK ? TRUE : FALSE;
    }
    case kSchemeHttp:
    case kSchemeHttp2:
    case kSchemeHttpF10: {
      auto* html = dynamic_cast<IHtmlView*>(m_content);
      return html != nullptr && html->HasSymbolArea(symbol) ? TRUE : FALSE;
    }
    default:
      return FALSE;
  }
}

BOOL CkvView::IsPaneMaximized() const {
  CPageViewWnd* page = AsPageWindow(m_content);
  CPageSplitWnd* split = page != nullptr ? page->GetActiveSplit() : nullptr;
  return split != nullptr && split->IsZoomed() ? TRUE : FALSE;
}

// Works from the document alone, so it can be asked without a view. Web pages and three modules
// are refused; page documents and the remaining modules are allowed.
BOOL CkvView::IsSavePictureEnabled(const CkvDoc* document) {
  // Without a picture dialog nothing asks where the picture goes, and the command would do nothing.
  if (document == nullptr || !PictureDialog()) return FALSE;
  switch (document->GetPageURL().GetSchemeIndex()) {
    case kSchemeHttp:
    case kSchemeHttp2:
    case kSchemeHttpF10:
      return FALSE;
    case kSchemeModule: {
      const int module = document->GetModule();
      return module == kModuleFixView || module == kModuleFixViewEx || module == kModuleTradeView ? FALSE : TRUE;
    }
    default:
      return TRUE;
  }
}

std::string CkvView::PicturePath(const std::string& chosen) {
  // "Report.BMP" is a bitmap's name already: the extension is compared without regard to case.
  std::string path = chosen;
  EnsureFileExtension(path, kPictureExtension);
  return path;
}

// The separator stays in the result: "/home/me/pics/a.bmp" gives "/home/me/pics/", and a bare
// "a.bmp" gives an empty folder.
std::string CkvView::PictureFolder(const std::string& path) {
  // The folder is what precedes the last separator: cutting at the first occurrence of the file's title would
  // stop inside a folder whose name holds that title.
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Asks for a name, has the content print into a memory bitmap and writes that to the file. FALSE
// covers a cancelled dialog as well as a failure; only a failed device context or bitmap shows a
// message from here.
BOOL CkvView::SaveAsPicture() {
  if (m_doc == nullptr || !PictureDialog()) return FALSE;
  IPageFrameHost* host = GetPageFrameHost(this);
  if (host != nullptr && host->IsBareFullScreen()) return FALSE;
  CRegConfig config;
  const BOOL registry = CConfig::OpenRegConfig(config, kRegRootUser);
  const char* home = std::getenv("HOME");
  const std::string fallback = FormatResource(LoadString(IDS_PICTURE_DEFAULT_FOLDER), {"", home != nullptr ? home : ""});
  std::string folder = fallback;
  // A value that cannot be read puts the fallback back, whatever the call left in folder. Without
  // the registry the dialog still opens, on the fallback.
  if (registry && !config.GetString(kPictureSection, kPictureFolderValue, folder)) folder = fallback;
  std::string chosen;
  // Stands if the dialog leaves the capture kind alone: the whole view is taken.
  int capture = kCaptureWholeView;
  if (!PictureDialog()(folder, chosen, capture) || chosen.empty()) return FALSE;
  const std::string path = PicturePath(chosen);

  // The picture is what the content prints: the whole page at the view's size, or the active pane alone at
  // that pane's size.
  auto* content = dynamic_cast<CChildViewWnd*>(m_content);
  if (content == nullptr || content->GetSafeHwnd() == nullptr) return FALSE;
  // The window whose client area sets the bitmap's size: the view itself, or the active pane for a
  // pane capture, which needs a page window with an active pane.
  CWnd* sized = this;
  if (capture == kCaptureActivePane) {
    CPageViewWnd* page = AsPageWindow(m_content);
    sized = page != nullptr ? page->GetActivePane() : nullptr;
    if (sized == nullptr) return FALSE;
  }
  CRect area;
  sized->GetClientRect(&area);
  CDC screen;
  CDC mem;
  if (!mem.CreateCompatibleDC(&screen)) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_PICTURE_DC_FAILED), MB_OK | MB_ICONERROR);
    return FALSE;
  }
  CBitmap bitmap;
  // An empty area is caught before a bitmap is tried and reported with the same message.
  if (area.IsRectEmpty() || !bitmap.CreateCompatibleBitmap(&screen, area.Width(), area.Height())) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_PICTURE_BITMAP_FAILED), MB_OK | MB_ICONERROR);
    return FALSE;
  }
  CBitmap* old = mem.SelectObject(&bitmap);
  // Drawn first, since the content prints over it. A pane capture leaves it out: the background is
  // laid out for the view's client area, not the pane's.
  if (capture != kCaptureActivePane) DrawBackground(&mem);
  content->PrintView(&mem, capture == kCaptureActivePane ? kPrintRangeActivePane : kPrintRangePage, 0, nullptr);
  // The bitmap has to be out of the device context before it is saved and destroyed; being
  // declared after mem, it is destroyed first.
  mem.SelectObject(old);
  if (!bitmap.SaveToFile(path)) return FALSE;
  // The folder is remembered only once the file is written, so a failed save does not change where
  // the next dialog starts.
  if (registry) config.SaveString(kPictureSection, kPictureFolderValue, PictureFolder(path));
  return TRUE;
}
