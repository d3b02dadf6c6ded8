#pragma once
// CAlertInspector: the main frame's alert inspector, a small floating window that lists the alerts of one symbol,
// newest first, a page at a time, under a title row with the symbol's name and a column header. A click on an
// alert mark names the symbol, places the window at the click and shows it; the symbol-alert manager has it read
// the alerts again when the symbol gets another. It is the frame's inspector bar (CInspector) floated for good
// in its own frame (CAlertInspectFrame): it never docks, and closing it hides it.

#include <memory>
#include <string>
#include <vector>

#include "alerts/AlertConstants.h"
#include "alerts/AlertListBox.h"
#include "config/FontRef.h"
#include "ext/alerts/ZRSymbolAlertInsp.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "ta/objects/InspBar.h"

class CColorSet;
struct ZRSymbolAlert;

class CAlertInspector : public CInspector, public IZRSymbolAlertInspector {
  DECLARE_DYNAMIC(CAlertInspector, CInspector)

 public:
  CAlertInspector();
  ~CAlertInspector() override;

  // Makes the bar of the main frame with the caption string and bar id, floated off screen in its frame and
  // hidden, with its list and scroll bar, in the font size. 1 when made, 0 when the bar or its list cannot be
  // made, -1 when the scroll bar cannot.
  int Create(CWnd* mainFrame, UINT captionId, UINT barId, int fontSize);
  // The main frames' factory: the inspector with the frame's caption, bar id and font size; null when it
  // cannot be made.
  static std::unique_ptr<IZRSymbolAlertInspector> Make(CWnd* mainFrame);
  // What a click on an alert mark does (the symbol-alert manager's click handler): the inspector of the main
  // frame of the clicked window lists the symbol's alerts at the point (the window's client coordinates).
  static void OpenForMark(HWND wnd, const std::string& symbol, CPoint point);

  // IZRSymbolAlertInspector
  void Reload() override;
  void Update() override;
  void SetPosition(CPoint screen) override;
  void Show(bool show) override;
  void Clear() override;
  void SetSymbol(const std::string& symbol) override;
  std::string GetSymbol() const override { return m_symbol; }
  void SetTag(int tag) override { m_tag = tag; }
  int GetTag() const override { return m_tag; }
  bool IsShown() const override;
  CWnd* GetInspectorWnd() const override { return const_cast<CAlertInspector*>(this); }

  // The floating size: a new width is remembered; a new height is remembered and the page rows follow it (the
  // first page shown again); the size used last recomputes the rows for its height.
  CSize CalcDynamicLayout(int length, DWORD mode) override;

  const std::string& GetSymbolName() const { return m_symbolName; }
  int GetTotal() const { return m_total; }
  int GetPageRows() const { return m_page; }
  // The first alert the list shows (the scroll position).
  int GetStart() const { return m_start; }
  CAlertListBox& GetList() { return m_list; }
  CFlatScrollbar& GetScrollBar() { return m_scroll; }
  // The height the inspector needs for that many rows a page.
  int HeightForRows(int rows) const;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  // Fills the list with the records of a page from start, the first on top, numbered down from total - start.
  void ShowPage(int start, const std::vector<ZRSymbolAlert>& records);
  std::vector<ZRSymbolAlert> FetchPage(int start) const;
  void ShowFirstPage();
  void ComputePageRows(int height);
  void UpdateScrollBar();
  void Layout();
  void LayoutColumns();
  void Scroll(UINT code, int track);
  void OnColorsChanged();
  int Measure(const std::string& text) const;
  COLORREF Colour(int entry) const;

  CWnd* m_mainFrame = nullptr;
  const CColorSet* m_colors = nullptr;
  CAlertListBox m_list;
  CFlatScrollbar m_scroll;
  CFontRef m_font;
  CRect m_title;
  CRect m_header;
  std::string m_symbol;
  std::string m_symbolName;
  int m_total = 0;
  int m_page = 0;
  int m_start = 0;
  int m_tag = 0;
  CSize m_size{kAlertInspectorWidth, kAlertInspectorHeight};
  bool m_placed = false;
};
