#pragma once
// CTickChartBaseModuleWnd: the module window of a tick chart module page: it fills the document's view with one
// embedded tick pane showing one chart, forwards keys, the wheel, colour changes, reloads and the font commands
// to that pane, reports the module's symbol for the page link, and prints the pane. The rate modules derive
// from it and set their module kind.

#include <memory>
#include <string>

#include "pages/document/NavMgr.h"
#include "pages/modules/ChildViewWnd.h"
#include "tick/TickChartPaneModuleWnd.h"

class CTickModeData;

class CTickChartBaseModuleWnd : public CChildViewWnd, public INavStateSource {
  DECLARE_DYNCREATE(CTickChartBaseModuleWnd, CChildViewWnd)
  CTickChartBaseModuleWnd();
  ~CTickChartBaseModuleWnd() override;

  // Start-up: the module windows and their charts become known by name.
  static void Register();

  void SetModuleKind(int kind) { m_kind = kind; }
  int GetModuleKind() const { return m_kind; }
  CTickChartPaneModuleWnd& GetPane() { return m_pane; }

  void InitialUpdate() override;
  void PrintView(CDC* dc, int printRange, int orientation, CPrintInfo* info) override;
  BOOL UpdateCommand(CCmdUI& cmdUI) override;
  // The pane's settings, null before the pane exists.
  virtual CTickModeData* GetModeData() const;
  // The symbol the pane shows by its settings; FALSE without one.
  BOOL GetModuleSymbol(std::string& symbol) const;
  // The page link's query is the module's symbol, so a reopened page shows the last chosen one.
  BOOL GetNavParamText(std::string& text) override { return GetModuleSymbol(text); }
  // A rate module never takes a symbol typed into the frame's symbol box.
  static BOOL AcceptsSymbol(const std::string& /*symbol*/, BOOL /*flag*/) { return FALSE; }
  BOOL AcceptsSymbolEntry() override { return FALSE; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // After a term was chosen on a bar: with the inspector chosen the pane takes the focus back, so the inspector's
  // keys reach the chart again.
  void FocusPaneForInspector();
  // Places the children over the client area: the pane fills it.
  virtual void LayoutChildren();
  // Prints the module onto a printer or preview DC; print kinds 1 and 2 centre it below a top margin. info: the
  // print loop's page (null for a picture of the window).
  virtual void PrintToDC(CDC* dc, int printKind, const CPrintInfo* info);
  // A module whose pane is more than the chart pane hands its own over.
  explicit CTickChartBaseModuleWnd(std::unique_ptr<CTickChartPaneModuleWnd> pane);
 public:
  // A page window the program offers by run-time class (web windows lie above the tick windows), made as a child
  // of the parent with the id; null when the program has no such class or it cannot be made (the module shows
  // without it).
  static CWnd* CreateFilterView(CWnd* parent, const char* className, UINT id);

 protected:
  // A printed page's two lines above the module: the frame's title and "page n of m", then the time (its hour
  // 0 to 23) right-aligned, in the pane's text face one size up on white.
  void PrintTitleLines(CDC* dc, const CPrintInfo& info, int lineHeight);
  // The height of one of those lines; 0 without a print loop's page or without the font.
  int PrintTitleLineHeight(const CPrintInfo* info) const;

  // Owned here and never deleting itself (its PostNcDestroy does nothing); m_pane names it.
  std::unique_ptr<CTickChartPaneModuleWnd> m_ownedPane;
  CTickChartPaneModuleWnd& m_pane;

 private:
  int m_kind = 0;
  BOOL m_registered = FALSE;
};
