#pragma once
// CBaseAttrViewWnd: the module window of module 7, a symbol's basic-attribute page: the quote strip on top and
// the data service's attribute page below. The symbol and, optionally, a symbol list live in the document's
// link ("module://7?;PG,2330.TW|1,DEMO1"); the view follows the page's symbol, steps through the list, keeps the
// link in step, prints itself and offers the Hong Kong module page for the symbols that have one.

#include <string>

#include "config/FontSize.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/document/ModuleLinkSymbol.h"
#include "pages/modules/ChildViewWnd.h"
#include "platform/core/WinTypes.h"
#include "web/BaseAttrWnd.h"

class CBaseAttrHtmlWnd;
class CListID;
class CMainFrame;
class CStockKey;

class CBaseAttrViewWnd : public CChildViewWnd {
  DECLARE_DYNCREATE(CBaseAttrViewWnd, CChildViewWnd)
  CBaseAttrViewWnd();
  ~CBaseAttrViewWnd() override;

  static constexpr UINT kStripId = 9655;
  static constexpr UINT kHtmlId = 9656;
  // The marker before the symbol in the link's query, and the bar before the list id.
  static constexpr const char* kSymbolMarker = kModuleLinkSymbolMarker;
  static constexpr char kListBar = kModuleLinkListBar;
  // The Hong Kong module the key command opens, and the strip's height beyond its font's.
  static constexpr int kHKModule = 16;
  static constexpr int kStripPadding = 6;

  // ---- the link's texts, without a window ----
  // The symbol of a link's query: after the first ";PG," when there is one, up to the first "|".
  static std::string SymbolOfQuery(const std::string& query);
  // The list text of a link: after the first "|" behind ";PG," (or in the whole link without the marker); FALSE
  // when there is none or it is empty.
  static BOOL ListTextOfLink(const std::string& link, std::string& out);
  // The link with the symbol behind ";PG," (up to "|") replaced by another; the rest, the list id among it, kept
  // as it is. A link without the marker has its query's symbol replaced in the same way.
  static std::string ReplaceLinkSymbol(const std::string& link, const std::string& symbol);

  // ---- the module window ----
  // Prints one page: the current and the largest page number of the print dialog (0 and 0 without one).
  void PrintView(CDC* dc, int printRange, int orientation, CPrintInfo* info) override;
  // "*999": the Hong Kong module page of the symbol when it has one, otherwise message 35082; TRUE for it.
  BOOL OnKeyText(std::string& text) override;
  BOOL GetSymbol(std::string& out) override;
  BOOL GetListIDString(std::string& out) override;
  BOOL UpdateCommand(CCmdUI& cmdUI) override;

  // ---- the view's own ----
  std::string GetDocSymbol() const;
  BOOL GetDocListText(std::string& out) const;
  BOOL GetListID(CListID& out) const;
  // A new key for the symbol, in place of the current one; FALSE (and no key) when none can be made.
  BOOL BindSymbol(const std::string& symbol);
  // The document's link names the symbol in place of the current one; the document goes to the recent list.
  void SetDocSymbol(const std::string& symbol);
  // Whether the list has a symbol after and before the current one; kept as they were without a list.
  void UpdateListPosition();
  void ChangeSymbol(const std::string& symbol);
  // The next (direction 1) or previous (0) symbol of the list; a symbol outside the list steps to the first.
  BOOL StepInList(int direction, std::string& out) const;
  void RecalcLayout(int cx, int cy);
  // The page at a scale fitted to the device, with a header and a footer when maxPage is not 0.
  void PrintPage(CDC* dc, int orientation, int page, int maxPage);
  // The strip and the page drawn into a DC at their places.
  void PaintTo(CDC* dc, int scale);

  CStockKey* GetStockKey() const { return m_pKey; }
  CFontSize& GetFontSize() { return m_fontSize; }
  BOOL CanNext() const { return m_bCanNext; }
  BOOL CanPrev() const { return m_bCanPrev; }
  CBaseAttrWnd& GetAttrWnd() { return m_wndAttr; }
  CBaseAttrHtmlWnd* GetHtmlWnd() const { return m_wndHtml; }
  // The header and footer of the last printed page (empty when it had none), for what reads the print.
  const std::string& GetLastHeader() const { return m_lastHeader; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnHQDataNotify(WPARAM type, LPARAM payload);
  void OnFontCommand(UINT id);
  // Commands 6481 and 6482: the shown symbol opened as a link, when the symbol table knows it as a symbol.
  void OnOpenLink(BOOL newWindow);
  void DrawHeaderFooter(CDC* dc, int page, int maxPage);

  CMainFrame* OwnerFrame() const;
  void RepaintStrip();

 private:
  CBaseAttrWnd m_wndAttr;
  CBaseAttrHtmlWnd* m_wndHtml = nullptr;  // deletes itself when its window goes
  CFontSize m_fontSize;
  CStockkeyPoolMgr m_keys;  // holds the shown symbol's key, subscribed so its trades reach the strip
  CStockKey* m_pKey = nullptr;  // in m_keys
  BOOL m_bCanNext = FALSE;
  BOOL m_bCanPrev = FALSE;
  BOOL m_registered = FALSE;
  std::string m_lastHeader;
};
