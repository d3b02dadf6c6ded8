#pragma once
// CInspector: the main frame's floating inspector bar, a dialog bar. The inspector tool (and the modify tool) fill
// it with the name and value lines of the bar a chart inspects; it arranges them in as many columns as the screen
// needs, sits beside the chart that owns them and hides itself when closed, which also ends the inspector tool.
// It floats in its own frame (CInspectFrame), whose border moves it; the alert inspector derives from it.

#include <functional>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "platform/ui/DialogBar.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/Wnd.h"
#include "ta/objects/InspItem.h"

class CColorSet;

class CInspector : public CDialogBar {
  DECLARE_DYNCREATE(CInspector, CDialogBar)

 public:
  // One arrangement of the lines: columns of rows, each column its name and value widths.
  struct Layout {
    int width = 0;
    int height = 0;
    int rows = 0;
    int columns = 0;
    std::vector<std::pair<int, int>> widths;
  };

  // The fixed-column arrangement has the same parts: at most the column mode's columns, as many as the screen's
  // width allows.
  using FixedLayout = Layout;
  // The rows of the fixed arrangement that fit a height, and that height.
  struct RowFit {
    int rows = 0;
    int height = 0;
  };

  CInspector() = default;

  // Creates the bar hidden, floating over the frame with the caption text; colours come from the set the frame
  // draws with. FALSE when the window cannot be made.
  BOOL Create(CWnd* frame, const std::string& caption, UINT id, int fontSize, const CColorSet* colors);
  // Shows (or with show FALSE hides) the lines of a chart's bar. anchor is the inspected point in screen
  // coordinates; a new owner, count or kind rebuilds the layout and places the bar beside the owner, otherwise the
  // lines change in place and, following the anchor, the bar moves away when the anchor comes within reach.
  void ShowItems(CWnd* owner, CPoint anchor, int kind, int area, const std::vector<CInspectItem>& items, BOOL follow,
                 BOOL show);
  // Hides the bar and forgets its lines, so the next show rebuilds everything.
  void HideBar();
  // Run instead of closing when the user closes the bar (the frame ends the inspector tool).
  void SetCloseHandler(std::function<void()> handler) { m_onClose = std::move(handler); }

  CWnd* GetOwnerWnd() const { return m_owner; }
  int GetArea() const { return m_area; }
  const std::vector<CInspectItem>& GetItems() const { return m_items; }
  const Layout* GetCurrentLayout() const;

  // The adaptive layouts of lines within a screen of that size: one per column count that changes the row
  // count, narrowest first, each fitting the screen (a height up to the screen's less the margin). The text
  // widths come from measure.
  static std::vector<Layout> BuildLayouts(const std::vector<CInspectItem>& items, int textHeight, CSize screen,
                                          const std::function<int(const std::string&)>& measure);
  // Where the bar of that size goes beside the owner's rectangle: above or below it (beside it when the bar is
  // taller than wide), then inside the owner's corners, then inside the work area's, each candidate accepted when it
  // lies wholly inside or wholly outside the work area, does not partly cover the main window's rectangle and,
  // inside the owner, leaves the anchor's x free.
  // Last, the main window's corners again, avoiding the bar's current rectangle instead of the main window.
  static CPoint ChoosePosition(CSize size, const CRect& owner, const CRect& main, const CRect& work, int anchorX,
                               const CRect& current = CRect());
  // The fixed-column arrangement of the lines: from the column mode's count down, the first whose width fits the
  // screen's width less the margin; false when not even one column does.
  static bool BuildFixedLayout(const std::vector<CInspectItem>& items, int textHeight, int columnMode, int screenWidth,
                               const std::function<int(const std::string&)>& measure, FixedLayout* layout);
  // Rows added one by one while the height stays below the wanted one, within the screen and the arrangement's
  // own height; at most the arrangement's rows, the first row lowered so that the rows shown end with its last.
  static RowFit FitRows(int textHeight, int wanted, int screenHeight, const FixedLayout& layout, int* firstRow);
  // The first row a scroll code leads to, within the rows the shown ones leave.
  static int ScrollTarget(UINT code, int position, int firstRow, int visibleRows, int fixedRows);
  // The adaptive layout a length chooses: for a height the tallest not taller (the shortest when all are), for a
  // width the widest not wider (the narrowest when none is).
  static size_t LayoutForHeight(const std::vector<Layout>& layouts, int height);
  static size_t LayoutForWidth(const std::vector<Layout>& layouts, int width);
  // Whether a shown bar goes to a new place for its lines (same: the owner, count and kind it had; wider: the
  // lines need wider columns; frame and owner in screen coordinates). New lines keep a bar lying wholly over its
  // owner where it is while the anchor is not under it; wider lines move it unless the anchor is beyond reach of
  // it; other lines only when it follows the anchor and the anchor comes within reach.
  static bool NeedsNewPlace(bool same, bool wider, bool follow, const CRect& frame, const CRect& owner, int anchorX);

  // The floating frame's size requests: the size used last, or the one a width or a height leads to.
  CSize CalcDynamicLayout(int length, DWORD mode) override;
  // A new font size or column mode (0 adaptive, n at most n fixed columns): metrics and layouts again, falling back
  // to the previous size and then to the frame's.
  void SetFontAndMode(int fontSize, int columnMode);
  int GetColumnMode() const { return m_columnMode; }
  const FixedLayout& GetFixedLayout() const { return m_fixed; }
  int GetFirstRow() const { return m_firstRow; }
  int GetVisibleRows() const { return m_visibleRows; }
  CSize GetCurrentSize() const { return m_size; }
  // The fixed-column mode's scroll bar (hidden until that mode has more rows than fit).
  const CFlatScrollbar& GetFixedScrollBar() const { return m_scroll; }

 protected:
  // Makes the fixed-column mode's scroll bar, hidden; a bar that lists rows of its own makes it too, so the bar's
  // children are the same whichever lists it.
  BOOL CreateScrollBar(const CRect& rect);
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnClose() override;
  // Another window's tool taking over hides the bar; a sector's notice repaints it.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  BOOL Rebuild();
  // The layouts (or the fixed arrangement) of the lines at one font size.
  BOOL BuildAtSize(int size, CSize screen);
  // The size the current arrangement asks for.
  CSize ArrangedSize() const;
  // Shows the scroll bar of the fixed mode over its rows when they do not all fit.
  void SetUpScrollBar();
  void Scroll(UINT code, int position);
  int Measure(const std::string& text) const;
  void PlaceBeside(CPoint anchor);
  // Sizes the frame to the bar where it stands.
  void KeepPlace();
  // Empties the bar: no lines, no owner, the empty layout kind.
  void Forget();

  CWnd* m_frame = nullptr;
  const CColorSet* m_colors = nullptr;
  CFontRef m_font;
  int m_fontSize = 0;
  int m_textHeight = 0;
  CWnd* m_owner = nullptr;
  int m_kind = 0;
  int m_area = -1;
  std::vector<CInspectItem> m_items;
  std::vector<Layout> m_layouts;
  size_t m_current = 0;
  int m_columnMode = 0;
  FixedLayout m_fixed;
  int m_firstRow = 0;
  int m_visibleRows = 0;
  CSize m_size;
  CFlatScrollbar m_scroll;
  bool m_scrollShown = false;
  std::function<void()> m_onClose;
};
