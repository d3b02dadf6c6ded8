#pragma once
// CHKModuleViewWnd: the module window that shows the Hong Kong page. A title strip with the symbol's name (and
// the places of two small header boards) sits above the page window, which holds the ten modules. Inside a tick
// pane (kind 38, CTickHKWnd) the view takes its fonts from that pane; a symbol outside the Hong Kong types hides
// the page and says so.

#include <array>
#include <memory>
#include <string>

#include "pages/document/NavMgr.h"
#include "pages/modules/ChildViewWnd.h"
#include "platform/ui/Rect.h"
#include "tick/HKPageWnd.h"

class CDC;
class CListID;
class CStockAttr;
class CTickChildWnd;

class CHKModuleViewWnd : public CChildViewWnd, public INavStateSource {
  DECLARE_DYNCREATE(CHKModuleViewWnd, CChildViewWnd)
  CHKModuleViewWnd();
  ~CHKModuleViewWnd() override;

  static constexpr UINT kPageId = 9676;
  static constexpr int kHeaderCount = 2;

  // The symbol of the hosting tick window (null in a document view); set before InitialUpdate.
  void SetSymbol(const CStockAttr* attr) { m_symbolAttr = attr; }
  BOOL IsHosted() const { return m_symbolAttr != nullptr; }
  // The tick window that hosts the view owns it: its window going does not delete it.
  void SetHeldByHost() { m_heldByHost = true; }
  CHKPageWnd* GetPage() { return m_page.GetSafeHwnd() != nullptr ? &m_page : nullptr; }
  // A header board (0 the stock index, 1 the industry); null when its class is not in the terminal.
  CTickChildWnd* GetHeaderWnd(int i) const;
  // The page has a key and the symbol is one of the Hong Kong types the page shows.
  BOOL ShowsModules();
  // The title strip's height: twice the title font's height.
  int GetTitleHeight() const;
  // The title's symbol text: the page symbol's display name with its code.
  std::string GetTitleText() const;
  // Where the title's symbol text stands: 3 pixels from the left, as wide as the text, at most a quarter of the
  // view.
  CRect GetTitleTextRect() const;
  // The mouse is over the title's symbol text (it is underlined).
  BOOL IsTitleHot() const { return m_titleHot; }
  // The hosting tick pane's font size and faces, taken by the page and its modules.
  void ApplyFontSettings();
  // The page's key fetches its data again and every module redraws.
  void RefreshAll();
  // The title strip, then (with the modules shown) the header boards and the page's modules at their places, in
  // the DC's logical units (the print mapping scales them).
  void PrintTo(CDC* dc);
  // The scale and the bands of the last printed page (1 and empty before any), for what reads the print.
  int GetLastPrintScale() const { return m_lastPrintScale; }
  const std::string& GetLastPrintBands() const { return m_lastPrintBands; }
  std::string GetTabStateText() const;

  // ---- the document's symbol and list (empty and FALSE outside a document) ----
  std::string GetDocSymbol() const;
  BOOL GetDocListID(CListID& out) const;
  // The next (or previous) symbol of the document's list, round past either end; a symbol outside the list steps
  // to the first. FALSE without a list, a symbol or an entry.
  BOOL StepInList(BOOL next, std::string& out) const;
  // Commands 6204 and 6205: the document names the stepped symbol and the view takes it.
  BOOL StepSymbol(BOOL next);
  // Commands 6481 and 6482: the page's symbol opened as a link by the main frame, when the symbol table knows it.
  BOOL OpenSymbolLink(BOOL newWindow);
  // Commands 6105 to 6107 on the page's settings; TRUE when the size changed.
  BOOL StepFontSize(UINT command);

  // ---- the module window ----
  void InitialUpdate() override;
  BOOL GetSymbol(std::string& out) override;
  BOOL GetNavStateText(std::string& text) override;
  // The page printed at the scale that fills the device, with the header and footer bands when the print counts
  // its pages.
  void PrintView(CDC* dc, int printRange, int orientation, CPrintInfo* info) override;
  BOOL UpdateCommand(CCmdUI& cmdUI) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  // A click on the title's symbol shows the symbol to the page view above (or the main frame's symbol box).
  void OnLButtonDown(UINT flags, CPoint point) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // A module page's view, made by name, deletes itself once its window is gone, as every module window does; the
  // tick window that hosts one holds it and says so before making its window.
  void PostNcDestroy() override;

 private:
  // A new symbol from the host: the page takes it and the modules show or hide by it.
  void OnPaneSymbol(const std::string& symbol);
  // Over the title's symbol the symbol's menu; elsewhere, inside a tick pane, that pane's menu.
  void OnContextMenu(CPoint screen);
  BOOL OnDrawingTool(UINT id);
  // The tab state kept by the navigation record the document is shown for; empty without one.
  std::string NavRecordState() const;
  void ShowOrHideModules();
  void LayoutHeaders();
  void MovePage();
  void DrawTitle(CDC* dc, const CRect& strip);
  // Below the title strip: the symbol is not one the page shows.
  void DrawNotShownMessage(CDC* dc, const CRect& rest);
  CRect TitleStrip() const;

  CHKPageWnd m_page;
  const CStockAttr* m_symbolAttr = nullptr;
  std::array<std::unique_ptr<CTickChildWnd>, kHeaderCount> m_headers;
  BOOL m_initialized = FALSE;
  BOOL m_titleHot = FALSE;
  BOOL m_trackingLeave = FALSE;
  bool m_heldByHost = false;
  int m_lastPrintScale = 1;
  std::string m_lastPrintBands;
};
