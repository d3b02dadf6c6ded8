#pragma once
// The board of the option strategies group: one tile per strategy of its trade layout, left to right in rows of
// 232 x 243 pixels, scrolled up and down. A tile of type 0 has two buttons: its rule's current suggestion, or the
// strategy's look dialog to choose packs from; a wizard tile (type 1) is clicked as a whole and runs its rule's
// wizard. Chosen packs go to the strategy order view of the container (WM_TRADEVIEW_STRATEGY_PACKS to the
// container, with that view's tab).

#include <memory>
#include <vector>

#include "platform/ui/ToolTip.h"
#include "trade/KvtViewConstants.h"
#include "trade/strategy/StrategyPane.h"
#include "trade/views/ViewStrategyBaseFooter.h"

class CFlatScrollbar;
class CStrategyPackVector;

// The tiles' button commands: tile i has 740 + 2i (take the suggestion) and 741 + 2i (the look dialog).
constexpr UINT kStrategyFirstCommand = 740;
constexpr UINT kStrategyLastCommand = 789;
// The board's vertical scroll bar along its right edge, shown while the rows are taller than the board: its width
// (a Windows scroll bar's) and its control id.
constexpr int kStrategyScrollBarWidth = 17;
constexpr UINT kStrategyScrollBarId = 0xE8FF;
// A tile of this type has no buttons: it runs its rule's wizard when clicked.
constexpr int kStrategyWizardType = 1;
constexpr int kStrategyButtonsType = 0;

class CViewStrategy : public CViewStrategyBaseFooter {
 public:
  DECLARE_DYNCREATE(CViewStrategy, CViewStrategyBaseFooter)
  CViewStrategy();
  ~CViewStrategy() override;

  void DoPropExchange(CKvtPropExchangeXMLNode* node) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
  CStrategyPane* GetPane(int index) const;
  // The tiles a row holds at a board width: a tile whose right edge would reach or pass the width starts the
  // next row, the first tile of a row staying in any case. The tile click counts columns the same way.
  static int ColumnsForWidth(int width);
  // The width the tiles have: the client's, less the scroll bar's while it shows.
  int GetBoardWidth() const;
  // The scroll bar (null before the window is made); it shows while there is something to scroll.
  CFlatScrollbar* GetScrollBar() const { return m_bar.get(); }
  // The tile under a point of the client area; -1 for none.
  int TileAt(CPoint point) const;
  // Shows the scroll bar when the rows at the whole client width are taller than the client, hides it
  // otherwise, then lays the tiles out for the board's width and gives the bar the rows' height, the page and
  // the position; TRUE when a button moved.
  BOOL LayoutCards();
  // How far the tiles are scrolled up, in pixels, and the most they can be.
  int GetScrollY() const { return m_scrollY; }
  int GetMaxScroll() const;
  // The scroll steps of the board: a page and a line (a tenth and a hundredth of the rows' height).
  int GetPageStep() const;
  int GetLineStep() const;
  // The tip a tile button shows, title and text; empty for any other window.
  static std::string ButtonTip(UINT controlId);
  CToolTipCtrl& GetTips() { return m_tips; }
  // The packs a tile's action gives: 0 its rule's current strategy, 1 those the user chooses in the look dialog
  // (over parent); null when there is none.
  std::unique_ptr<CStrategyPackVector> MakePacks(CStrategyPane* pane, int action, CWnd* parent);
  // A wizard tile's wizard over parent, told the strategy order view's tab; TRUE when it ended with a strategy.
  BOOL RunWizardOf(CStrategyPane* pane, CWnd* parent);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnInitialUpdate() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaintView(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The tile's action: 0 takes its rule's current strategy, 1 lets the user choose in the look dialog.
  void SendStrategy(CStrategyPane* pane, int action);
  // The rule's wizard in the strategy order view's tab, then the action.
  void RunStrategyWizard(CStrategyPane* pane, int action);
  void HandOver(std::unique_ptr<CStrategyPackVector> packs);
  // The height of the tile rows at a width (the board's for -1); the client height too when asked.
  int RowsHeight(int* clientHeight, int width = -1) const;
  void PlaceScrollBar();
  void ScrollTo(int y);
  void OnVScroll(UINT code);

  std::vector<std::unique_ptr<CStrategyPane>> m_panes;
  CToolTipCtrl m_tips;
  std::unique_ptr<CFlatScrollbar> m_bar;
  bool m_barShown = false;
  int m_scrollY = 0;
  UINT m_pictures = 0;  // the strip of the tiles' pictures; 0 for none
};

// The container a strategy view posts to: its parent, past the container's tab control when it sits in one.
CWnd* StrategyViewOwner(CWnd* view);

// Registers the board, the deal and track views and the strategy rules for the trade layouts.
void RegisterStrategyViews();
