#pragma once
// CTickQuoteHKModuleWnd: the Hong Kong page's in/out ratio strip. For a Hong Kong symbol it draws the quote
// board's ratio bar on one line and, below it, the inner and outer shares with their captions; any other symbol
// leaves the strip empty. The page's fast timer repaints it while the shares are still one-sided or unknown.

#include <string>
#include <vector>

#include "tick/QuoteBoardWnd.h"

class CTickQuoteHKModuleWnd : public CTickQuoteWnd {
  DECLARE_DYNCREATE(CTickQuoteHKModuleWnd, CTickQuoteWnd)
  CTickQuoteHKModuleWnd() = default;

  static constexpr UINT kStrInner = 39120;
  static constexpr UINT kStrOuter = 39121;
  static constexpr int kInset = 3;

  // ---- the tick window ----
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnActivateChild(int flag) override;
  void DrawBackground(CDC* dc, int scale) override;
  // The strip in the area: the bar line (unless the symbol's attribute 7 turns it off) and the text line.
  void DrawAll(CDC* dc, const CRect& inner, const CRect& clip) override;

  // The page's fast timer: a repaint while the shares read one-sided or are not known yet.
  void CheckRatioRepaint();
  // A text cut to "..." when its box is narrower than both the text and the sample of its font.
  static std::string FitText(CDC* dc, const std::string& text, int boxWidth, const std::string& sample);

  const std::string& GetLeftRatio() const { return m_strLeftRatio; }
  const std::string& GetRightRatio() const { return m_strRightRatio; }
  const std::vector<long>& GetTickSummary() const { return m_tickSummary; }
  // Whether the bar line shows for the key (its extended attribute 7 does not carry V1 = 1).
  static BOOL ShowsRatioBar(const CStockKey* key);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnDraw(CDC* dc) override;

 private:
  // FALSE when the bar cannot be drawn, which ends the strip.
  BOOL DrawRatioBar(CDC* dc, const CRect& line);
  void DrawRatioText(CDC* dc, const CRect& line);
  // Refills the day's and the last minutes' in/out figures; TRUE when the key has them.
  BOOL RefillSummary();
  int LineHeight(CDC* dc) const;

  std::string m_strLeftRatio;
  std::string m_strRightRatio;
  std::vector<long> m_tickSummary;
};
