#pragma once
// CkvView: the view of a page document inside its child frame. It holds no data of its own: it makes one
// content window filling its client area (the page window for pages, the module's window for module
// addresses), hands it the symbols and lists the main frame sends, shows or hides it with its frame, and
// saves the content as a picture.

#include <functional>
#include <memory>
#include <string>

#include "pages/modules/ChildViewWnd.h"
#include "platform/ui/Wnd.h"

class CDC;
class CkvDoc;
class CKVPrintDialog;
class CPrintDC;
class CPrintPreviewWnd;
class IPrintPreviewSource;
struct CPrintInfo;
class IHtmlView;

// The picture dialog of the save-as-picture command: in, the folder it starts in; out, the chosen path and
// the capture choice (1 the whole page, 2 the active pane). FALSE when cancelled.
using PictureDialogHook = std::function<BOOL(const std::string& folder, std::string& path, int& capture)>;

class CkvView : public CWnd, public IModuleView {
  DECLARE_DYNCREATE(CkvView, CWnd)
  CkvView();
  ~CkvView() override;

  static void SetPictureDialogHook(PictureDialogHook hook);

  BOOL Create(CkvDoc* document, const CRect& rect, CWnd* parent, UINT id);
  CkvDoc* GetDocument() const { return m_doc; }
  CWnd* GetContentWnd() const { return m_content; }

  // IModuleView
  CkvDoc* GetViewDocument() const override { return m_doc; }
  int GetViewWorkspace() const override;

  // Makes the content window again for the document as it now is; without a class for it, or when the
  // window cannot be made, the view stays empty (logged).
  virtual void OnInitialUpdate();
  // Shows (the page re-binds its panes) or hides (they release their data) the content window.
  virtual void ShowContent(BOOL show);

  // The run-time class name of the content window for the document, empty when none applies.
  static std::string ContentClassName(const CkvDoc& document);
  // Whether a symbol typed in the main frame may go to this view (with check: whether the active pane
  // takes that symbol).
  BOOL CanAcceptSymbol(const std::string& symbol, BOOL check) const;
  // Whether the content is a page window whose active split shows a zoomed frame.
  BOOL IsPaneMaximized() const;

  // The save-as-picture command: asks for a path, has the content print the page (or the active pane) into a
  // bitmap of the view's (or that pane's) size and writes it; the chosen file's folder becomes the folder the next dialog starts in. FALSE when nothing was
  // written.
  BOOL SaveAsPicture();
  // The path as written: ".bmp" appended unless it already ends so.
  static std::string PicturePath(const std::string& chosen);
  // The folder the next picture dialog starts in: the chosen file's folder (with its trailing separator).
  static std::string PictureFolder(const std::string& path);
  // Whether command 6009 is enabled for the document: one that can be pictured, while a picture dialog is set.
  static BOOL IsSavePictureEnabled(const CkvDoc* document);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Printing (commands 6008 and 57607): asks the print dialog, then prints the page or its active pane on the
  // printer of the application's printer defaults. FALSE when nothing was printed.
  BOOL OnFilePrint();
  // Print preview (command 6007): the pages as they would print, over the main frame's client area with its
  // bars hidden, until the preview's close (or print) button. FALSE when no preview opened.
  BOOL OnFilePrintPreview();
  // The view's own print or preview of its content, past the guards and the document's print path: a content
  // that prints through the browser (PrintByBrowser) runs it so. FALSE when nothing was printed or shown.
  BOOL PrintThroughView(BOOL preview);
  // Closes the preview and gives the main frame its bars back.
  void OnEndPrintPreview();
  CPrintPreviewWnd* GetPreviewWnd() const { return m_preview.get(); }
  // Draws every page of the document into the preview DC.
  BOOL RenderPreviewPages(CPrintDC* dc);
  // The preview's print set-up: the print dialog without page numbers; on OK its orientation and range are
  // kept and the preview is drawn again.
  void OnPreviewSetup();
  // Which documents print their own way: 0 nothing, 1 through the view's print loop, 2 through the browser.
  static int PrintPathOf(const CkvDoc* document, BOOL preview);
  BOOL IsInPrintPreview() const { return m_printPreview; }
  void SetInPrintPreview(BOOL preview) { m_printPreview = preview; }
  int GetPrintRange() const { return m_printRange; }
  void SetPrintRange(int range) { m_printRange = range; }
  int GetPrinterColorCount() const { return m_printerColors; }
  // The print loop's callbacks, as the print and the preview run them.
  BOOL OnPreparePrinting(CPrintInfo* info);
  void OnBeginPrinting(CDC* dc, CPrintInfo* info);
  void OnPrint(CPrintDC* dc, CPrintInfo* info);
  void OnEndPrinting(CDC* dc, CPrintInfo* info);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnSetFocus(CWnd* oldWnd) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void DestroyContent();
  // The view's own background: the strip behind the page tabs and the page's colour, for page documents.
  void DrawBackground(CDC* dc);
  // The HTML window the initial update reuses for the document's web address; null when a window is to be made.
  IHtmlView* ReusableHtmlView() const;
  // The inset of the content window: the page tabs' frame line unless the frame is bare full screen.
  int ContentInset() const;

  // The range the previous print dialog applied to its flags, and the dialog's own set-up from it.
  void ApplyPrintRange(CKVPrintDialog* dialog) const;
  // The preview's buttons, run from the view's queue so the preview is never destroyed inside its own click.
  void OnPreviewAction(int button);
  // The print dialog as the view sets it up (a zoomed frame: the selection only); on OK the orientation goes to
  // the printer defaults and the range is kept. FALSE when cancelled.
  BOOL AskPrintDialog(CWnd* owner, BOOL noPageNumbers);
  // A news pane asked for alone prints itself through the browser; TRUE when it took the print.
  BOOL HandOffToNews();
  // The print loop over the dialog's pages; FALSE when no page was printed.
  BOOL PrintPages(CPrintDC* dc, CPrintInfo* info);
  // A document the browser prints: its content's own print; FALSE (logged) when the content has none.
  BOOL PrintByContent(BOOL preview);
  BOOL RunPrint();
  BOOL RunPrintPreview();
  // The guards every print and preview passes.
  BOOL CanStartPrint();

  CkvDoc* m_doc = nullptr;
  BOOL m_printPreview = FALSE;
  int m_printRange = 1;
  int m_printerColors = 2;
  std::unique_ptr<IPrintPreviewSource> m_previewSource;
  std::unique_ptr<CPrintPreviewWnd> m_preview;
  // A module window deletes itself once its window is gone; another content window is the view's to delete.
  CWnd* m_content = nullptr;
};
