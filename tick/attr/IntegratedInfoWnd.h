#pragma once
// CIntegratedInfoWnd: four small windows of the pane's symbol in a two-by-two grid (a K chart, the ask levels, the
// bid levels and a minute chart) that take every pane event from it. The children are made by class name, so this
// window does not link the market panes that hold them. The top row's divider stands half the widest best-ask
// text left of the middle and the bottom row's as far right of it, so the ask and bid prices line up.
// CIntegratedInfoTwoWnd puts the left and right information lists in place of the two charts.

#include <array>
#include <string_view>

#include "platform/ui/Rect.h"
#include "tick/PaneChildWnd.h"

class CDC;
struct CRuntimeClass;

class CIntegratedInfoWnd : public CPaneChildWnd {
  DECLARE_DYNCREATE(CIntegratedInfoWnd, CPaneChildWnd)
  CIntegratedInfoWnd() = default;
  ~CIntegratedInfoWnd() override;

  static constexpr int kKind = 39;
  static constexpr int kChildren = 4;
  // The band under the grid, filled with the background.
  static constexpr int kBottomBand = 20;

  // The class of child index (0 top left, 1 top right, 2 bottom left, 3 bottom right); null for another index or
  // a class not registered.
  virtual const CRuntimeClass* GetChildClass(int index) const;
  CTickChildWnd* GetChildAt(int index) const;
  // The widest text of the five best asks in the digit font, 0 without a key.
  int CalcPriceWidth();
  int GetPriceWidth() const { return m_priceWidth; }
  const CRect& GetCell(int index) const { return m_cells[static_cast<size_t>(index)]; }

  BOOL IsPaneActive() override;
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;
  void RefreshParts() override;

 protected:
  // The class names of the four children in place order.
  virtual std::array<std::string_view, kChildren> ChildClassNames() const;

  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnDraw(CDC* dc) override;
  // Keys in the grid do nothing (the drawing tools' key handling included), a pane child command is not the
  // grid's, and the mouse over the grid shows the arrow.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  BOOL CreateChildren();
  void DestroyChildren();
  void ShowChildren();
  void LayoutChildren();
  void DrawFrame(CDC* dc, const CRect& client);

  std::array<CTickChildWnd*, kChildren> m_children{};
  int m_priceWidth = 0;
  // The children's cells of the last layout.
  std::array<CRect, kChildren> m_cells{};
};
