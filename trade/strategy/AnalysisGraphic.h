#pragma once
// The payoff graph of the strategy analysis: the curves of one series (profit or loss, or one greek) against
// the underlying's price, the zero line in the middle with mirrored value labels, price labels at multiples of
// 100, one coloured curve per leg and the strategy's thicker red one. The mouse over the plot draws a crosshair
// and shows the tip with the value of every shown curve at that price.

#include <string>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/Wnd.h"
#include "trade/strategy/AnalysisGraphicTipWindow.h"

class CAnaList;

class CAnalysisGraphic : public CWnd {
 public:
  static constexpr COLORREF kBackColour = RGB(225, 245, 255);
  static constexpr COLORREF kTextColour = RGB(0, 21, 110);
  static constexpr COLORREF kZeroColour = RGB(112, 112, 112);
  static constexpr COLORREF kGridColour = RGB(194, 194, 194);
  static constexpr UINT_PTR kTrackTimer = 1;
  static constexpr UINT kTrackMs = 55;

  CAnalysisGraphic();
  ~CAnalysisGraphic() override;

  // A visible child of the parent with its tip window.
  BOOL CreateGraph(CWnd* parent, UINT id);
  void SetModel(CAnaList* model) { m_model = model; }
  CAnaList* GetModel() const { return m_model; }
  CAnalysisGraphicTipWindow& Tip() { return m_tip; }

  // Draws the graph into a DC of the client's size: the window's paint, the benchmark and tests.
  void Draw(CDC& dc, const CRect& client);
  // The mouse at a client point: the crosshair follows it, inside the plot the tip shows the nearest point.
  void TrackPoint(CPoint point);
  // The tip lines for the point index of the reference curve, as the tip shows them.
  std::vector<std::string> TipLines(int pointIndex) const;
  // The value labels the last paint drew, top to bottom of the upper half first ("%.2f" or "%.4f").
  const std::vector<std::string>& GetValueLabels() const { return m_valueLabels; }
  const std::vector<std::string>& GetPriceLabels() const { return m_priceLabels; }

 protected:
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;
  void OnDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void DrawValueLabels(CDC& dc, const CRect& client, const CRect& plot, int y0, double magnitude, CSize wide);
  void DrawPriceLabels(CDC& dc, const CRect& plot, CSize number, CSize wide);
  void DrawCurves(CDC& dc, const CRect& plot, int y0, double magnitude);
  void StopTracking();
  // A value label: two decimals for the profit or loss, four for a greek.
  std::string ValueText(double v) const;

  CAnaList* m_model = nullptr;
  CAnalysisGraphicTipWindow m_tip;
  CFont m_font;
  std::vector<std::string> m_valueLabels;
  std::vector<std::string> m_priceLabels;
};
