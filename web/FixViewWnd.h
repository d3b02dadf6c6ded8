#pragma once
// CFixViewWnd: the fixed-page view (module 2): a page of text cells about one symbol that the data service keeps
// up to date. The symbol's extended attributes of codes 201 to 300 name its pages; the view shows one of them as
// the HTML template the service's information data carries, styled with the colour set's CSS block, and writes
// every record of the page into its cell (the template's elements sp001, sp002 ...) as updates arrive. The
// template is shown with its scripts off: the cells are written by the program's own ordered script calls, and
// page text goes in as text, never as markup. CFixViewExWnd (module 22) shows it with a reduced bridge.
//
// The text-page view (CTeleViewWnd) derives from it and keeps the byte-page helpers below (PageTextHtml,
// FillPage, SetHtml).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/FontSize.h"
#include "ext/ui/HtmlCtrlHost.h"
#include "ext/symbols/StockKey.h"
#include "web/TextViewWnd.h"

class CColorSet;
class CKVHtmlCtrl;

// One cell write: the element id, the text (none: the cell keeps its text) and the colour flag's class.
struct FixCellWrite {
  std::string id;
  std::string text;
  bool hasText = false;
  int flag = 0;
};

class CFixViewWnd;

// The page events of a fixed page's control: a completed document reaches the view; the page has no bridge.
class CFixPageEvents : public IHtmlCtrlHost {
 public:
  explicit CFixPageEvents(CFixViewWnd* view) : m_view(view) {}
  void OnTitleChange(const std::string&, const std::string&) override {}
  void OnProgressChange(int, int) override {}
  void OnDocumentComplete(const std::string& url) override;
  void OnBeforeNavigate(const std::string&) override {}
  std::string OnScriptCall(int, const std::string&, const std::vector<std::string>&) override { return "null"; }

 private:
  CFixViewWnd* m_view;
};

class CFixViewWnd : public CTextViewWnd {
  DECLARE_DYNCREATE(CFixViewWnd, CTextViewWnd)
  CFixViewWnd();
  ~CFixViewWnd() override;

  static constexpr UINT kHtmlId = 6501;
  static constexpr UINT kStrDefaultText = 37002;
  static constexpr int kColorText = 21;
  static constexpr UINT_PTR kWaitTimer = 1;
  static constexpr UINT kWaitMs = 1000;
  static constexpr int kEntryCodeFirst = 201;
  static constexpr int kEntryCodeLast = 300;
  static constexpr int kFlagRed = 1;
  static constexpr int kFlagGreen = 2;

  // ---- the module window -------------------------------------------------------------------------------------
  // Re-titles the document with the symbol's name (or the link's target, a dash and the symbol) and reloads.
  void InitialUpdate() override;
  BOOL CreateHtmlCtrl() override;
  void ReleaseHtmlCtrl() override;
  // Restyles the page: the style element is replaced in place, so written cells keep their texts.
  BOOL ApplyStyle() override;
  // Binds a key for the symbol, picks its fixed-page entry, asks for the template and the page's updates; FALSE
  // (the loading page stays) without a symbol, key, entry or page, or when the template cannot be asked for.
  BOOL BindData() override;
  void UnbindData() override;
  void RequestData() override;
  // Loads the template and writes every cell; a reload asked for during the template wait runs once after it.
  BOOL Reload() override;
  // The font commands: 6105 and 6106 as the size allows, 6107 always.
  BOOL UpdateCommand(CCmdUI& cmdUI) override;
  // The page view's print and print preview of a fixed page: the view's print road (its dialog, printer and
  // preview window) with the page drawn as the control shows it. FALSE outside a view or when nothing printed.
  BOOL Print();
  BOOL PrintPreview();
  BOOL PrintByBrowser(BOOL preview) override { return preview ? PrintPreview() : Print(); }
  // The page as the control shows it, at the printer's scale of one; the view's background without a picture.
  void PrintView(CDC* dc, int printRange, int orientation, CPrintInfo* info) override;

  // ---- the fixed page ----------------------------------------------------------------------------------------
  // Picks the entry m_pageIndex of the records of codes 201 to 300 and reads its numbers; FALSE without it or
  // without a page id, else whether the service knows the page.
  BOOL ParseFixPageEntry(const std::vector<CStockKey::ExtendAttrRecord>& records);
  // The entry of that index among the records of codes 201 to 300; null when there is none.
  static const CStockKey::ExtendAttrRecord* FindFixPageEntry(const std::vector<CStockKey::ExtendAttrRecord>& records,
                                                             int pageIndex);
  // The numbers of an entry's text ("Type", "V1" ... "V4" items, each a number in double quotes); -1 when absent.
  struct EntryNumbers {
    int type = -1, v1 = -1, v2 = -1, v3 = -1, v4 = -1;
  };
  static EntryNumbers ParseEntryText(const std::string& text);
  // The template: the information data's XML (waiting up to a second when it has not come yet), the text of its
  // document element's first child. FALSE when it does not come, does not parse or is empty.
  BOOL GetInfoText(std::string& out, BOOL wait);
  static BOOL ParseInfoXml(const std::string& xml, std::string& out);
  virtual BOOL LoadTemplate();
  // The page in the control is complete: a template's cells are written now (writes made while it loaded
  // went to the page before it), and a template wait ends.
  virtual void OnDocComplete();
  // Shows a page (the template or the loading page) with the colour set's CSS; FALSE without a control or page.
  BOOL LoadHtml(const std::string& page);
  // The colour set's CSS block with the font-size tokens filled in around the view's size.
  std::string BuildCss() const;
  static std::string BuildCss(const CColorSet* colours, int size);
  // A fixed-page notification: the changed records (or, when a pair is not one record, all) written to their
  // cells. TRUE when the page was written.
  virtual BOOL OnDataNotify(int type, const void* payload);
  // Writes count records (or, without records, empty texts with the previous flag) to their cells: sp001 on, or
  // with ids ("4,8") the cells of those numbers.
  virtual BOOL UpdateCells(const std::string& records, int count, const std::string& ids);
  // The cell writes of UpdateCells, and the one ordered script that performs them.
  static std::vector<FixCellWrite> CellWrites(const std::string& records, int recordLength, int count,
                                              const std::string& ids);
  static std::string CellWriteScript(const std::vector<FixCellWrite>& writes);
  // The script of a fixed-page update: the pairs of the notification's text read through read (start, count)
  // -> the records; one record a pair, else empty (the whole page is written then).
  static std::string PartialUpdateScript(const std::string& pairs, int recordLength,
                                         const std::function<std::string(int start, int count)>& read);
  // Whether a wait for the template runs now.
  BOOL IsWaitingForTemplate() const { return m_waiting; }
  int GetTemplateLoads() const { return m_templateLoads; }
  // The template waits run so far, the most that ran inside one another, and the reloads held for a wait's end.
  int GetWaitsRun() const { return m_waitsRun; }
  int GetDeepestWait() const { return m_deepestWait; }
  int GetReloadsHeld() const { return m_reloadsHeld; }
  int GetPageIndex() const { return m_pageIndex; }
  int GetPageId() const { return m_pageId; }
  int GetInfoId() const { return m_infoId; }
  const CStockKey::FixPageAttr& GetPageAttr() const { return m_attr; }
  CKVHtmlCtrl* GetHtmlCtrl() const { return m_html.get(); }
  CFontSize& GetFontSize() { return m_fontSize; }

  // ---- the byte-page helpers of the text-page view --------------------------------------------------------------
  // Fills the page from its bytes (Big5) into the HTML control as escaped rows of text; flag unused.
  virtual BOOL FillPage(const std::string& bytes, int length, int flag);
  // Prepares the page for display; TRUE when the HTML control shows.
  virtual BOOL ShowPage();
  // The HTML setter: TRUE when the control took the text.
  BOOL SetHtml(const std::string& html);
  // The default text (string 37002, or the program's own page when the string is empty).
  static std::string DefaultText();
  // The body of an HTML page that shows page bytes as rows of text, every character escaped.
  static std::string PageTextHtml(const std::string& bytes, int columns);

  // The last page height and width seen by any fixed-page view.
  static CSize& FixDocSize();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnHQDataNotify(WPARAM type, LPARAM payload) override;
  // The page's script-free display of a template; the bridged view shows it with its scripts on.
  virtual BOOL SetTemplateHtml(const std::string& page);
  // Reads the whole page; empty without a key or a page.
  std::string ReadWholePage() const;
  // Writes every cell from the whole page; FALSE when the page gives nothing.
  BOOL WriteAllCells();
  void ResizeToContent();
  // Ends the template wait (the information data or the symbol table came), or reloads when none runs.
  void EndWaitOrReload();

  int m_pageIndex = 0;
  int m_pageId = -1;
  int m_infoId = -1;
  int m_type = -1;
  int m_v3 = -1;
  int m_v4 = -1;
  CStockKey::ExtendAttrRecord m_entry;
  CStockKey::FixPageAttr m_attr;
  std::string m_loadingPage;
  std::string m_headPrefix;
  CFontSize m_fontSize;

 private:
  std::string StyledPage(const std::string& body) const;
  BOOL WaitInfoData(std::string& out, BOOL wait);

  CFixPageEvents m_events{this};
  std::unique_ptr<CKVHtmlCtrl> m_html;
  BOOL m_loading = FALSE;  // a page was set and its document is not complete yet
  std::string m_body;      // what the control shows, without the style
  BOOL m_templateShown = FALSE;
  BOOL m_waiting = FALSE;
  BOOL m_waitTimedOut = FALSE;
  BOOL m_reloadAfterWait = FALSE;
  int m_templateLoads = 0;
  int m_waitsRun = 0;
  int m_waitDepth = 0;
  int m_deepestWait = 0;
  int m_reloadsHeld = 0;
  // Cleared by the destructor: a wait that returns to a destroyed window touches it no more.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
