#pragma once
// CFixViewWnd: the fixed-page view: binds a key for the page symbol, finds the page its extended attribute
// names (page id, information table, columns and rows), asks for the page's changes and shows the page in an
// HTML control. The page's bytes are put into the HTML as text: nothing of a page is ever markup or script.

#include <memory>
#include <string>

#include "ext/symbols/StockKey.h"
#include "web/TextViewWnd.h"

class CKVHtmlCtrl;

class CFixViewWnd : public CTextViewWnd {
  DECLARE_DYNCREATE(CFixViewWnd, CTextViewWnd)
  CFixViewWnd();
  ~CFixViewWnd() override;

  static constexpr UINT kHtmlId = 6501;
  static constexpr UINT kStrDefaultText = 37002;
  static constexpr int kColorText = 21;

  // Re-titles the document with the symbol's name (or the document's title, a dash and the symbol) and loads
  // the page.
  void InitialUpdate() override;
  BOOL CreateContent() override;
  void DestroyContent() override;
  // Renders the HTML again in the colours of the window's colour set.
  BOOL RefreshContent() override;
  // FALSE when no key could be bound or the symbol names no page.
  BOOL Subscribe() override;
  void Unsubscribe() override;
  void UpdatePageData() override;
  BOOL LoadPage() override;
  // Prepares the page for display; TRUE when the HTML control shows.
  virtual BOOL ShowPage();
  // A notification of the page; TRUE when the page changed and was read.
  virtual BOOL OnDataNotify(int type, const void* payload);
  // Fills the page from its bytes (Big5) into the HTML control; flag unused.
  virtual BOOL FillPage(const std::string& bytes, int length, int flag);
  // The HTML setter: TRUE when the control took the text.
  BOOL SetHtml(const std::string& html);

  int GetPageId() const { return m_pageId; }
  int GetPageColumns() const { return m_columns; }
  int GetPageRows() const { return m_rows; }
  const CStockKey::FixPageAttr& GetPageAttr() const { return m_attr; }
  CKVHtmlCtrl* GetHtmlCtrl() const { return m_html.get(); }
  // The default text (string 37002, or the program's own page when the string is empty).
  static std::string DefaultText();
  // The body of an HTML page that shows page bytes as rows of text, every character escaped.
  static std::string PageTextHtml(const std::string& bytes, int columns);

 protected:
  void OnHQDataNotify(WPARAM type, LPARAM payload) override;
  void OnSize(UINT type, int cx, int cy) override;
  // Reads the whole page; empty without a key or a page.
  std::string ReadWholePage() const;

  int m_pageId = 0;
  int m_infoId = 0;
  int m_columns = 0;
  int m_rows = 0;
  CStockKey::FixPageAttr m_attr;

 private:
  std::string StyledPage(const std::string& body) const;

  std::unique_ptr<CKVHtmlCtrl> m_html;
  std::string m_body;  // what the control shows, without the colours
};
