#pragma once
// CTickTSHKModuleWnd: the Hong Kong page's time and sales, the module pages' list in a compact form: four
// columns for a Hong Kong stock (time, price, volume, total), times without seconds, narrow columns and gaps, a
// heading line with the trend of the last trades instead of column titles, and the tab page's frame. The page
// repaints it every 500 ms; it never takes drawing tools.

#include <string>

#include "tick/ZIVBaseWnd.h"

class CTickTSHKModuleWnd : public ZIVBaseWnd {
  DECLARE_DYNCREATE(CTickTSHKModuleWnd, ZIVBaseWnd)
  CTickTSHKModuleWnd();

  static constexpr UINT kStrTrend = 42150;
  static constexpr int kHeadingInset = 3;
  static constexpr int kMinGap = 1;
  static constexpr int kMaxGap = 70;

  // A time "hh:mm:ss" as "hh:mm"; any other text as it is.
  static std::string CutSeconds(const std::string& time);

  // ---- the list's operations ----
  CRect GetTitleRect(CDC* dc, BOOL scrolling) override;
  CRect GetScrollBarRect(CDC* dc) override;
  CRect GetRowAreaRect(CDC* dc, BOOL scrolling) override;
  // The narrowest text a column takes, in place of its title.
  std::string GetColumnTitle(int code) override;
  int GetTickFieldText(int entry, int code, std::string& text, int option) override;
  void DrawTitles(CDC* dc, const CRect& clip, const CRect& titleBand, int count, const int* codes, int gap) override;
  // Every trade notification counts as new trades.
  BOOL IsTickUpdated(int frequency) override;
  int GetColumnGap(const CRect& titleBand, const CRect& rowArea, int count) override;
  void DrawBackground(CDC* dc, int scale) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnDraw(CDC* dc) override;
};
