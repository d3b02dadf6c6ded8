#pragma once
// The strategy page of the trade views: one card per strategy template of its layout, laid out in rows. A
// card's first button has its template build the suggested strategy and hands the pack to the strategy order
// view (WM_STRATEGY_PACKS to the view's owner, with that view's tab); its second lists the template's candidates.

#include <memory>
#include <vector>

#include "ext/ui/ViewBase.h"
#include "trade/strategy/StrategyPane.h"

class CStrategyPackVector;

// wParam the strategy order view's tab, lParam a CStrategyPackVector the receiver frees.
constexpr UINT WM_STRATEGY_PACKS = WM_USER + 352;
// The cards' button commands: pane i has 740 + 2i (build) and 741 + 2i (candidates).
constexpr UINT kStrategyFirstCommand = 740;
constexpr UINT kStrategyLastCommand = 789;
// A card of this type has no buttons: it runs its template's wizard when clicked.
constexpr int kStrategyWizardType = 1;

class CViewStrategy : public CViewBase {
 public:
  DECLARE_DYNCREATE(CViewStrategy, CViewBase)
  CViewStrategy() = default;
  ~CViewStrategy() override;

  void DoPropExchange(CKvtPropExchangeXMLNode* node) override;

  int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
  CStrategyPane* GetPane(int index) const;
  // Lays the cards out for the window's width; TRUE when a button moved.
  BOOL LayoutCards();
  // How far the cards are scrolled up, in pixels, and the most they can be.
  int GetScrollY() const { return m_scrollY; }
  int GetMaxScroll() const;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;

 private:
  // Builds pane i's strategy and hands it on.
  void PostBuiltPack(int pane);
  // Lists pane i's candidates in the statistics dialog and hands on those the user chose.
  void PostChosenPacks(int pane);
  void HandOver(std::unique_ptr<CStrategyPackVector> packs);
  // The top-level window the view lies in.
  CWnd* FrameWindow() const;

  std::vector<std::unique_ptr<CStrategyPane>> m_panes;
  int m_scrollY = 0;
  UINT m_pictures = 0;  // the strip of the cards' pictures; 0 for none
};

// Registers the strategy page's view and the strategy templates for the trade layouts.
void RegisterStrategyViews();
