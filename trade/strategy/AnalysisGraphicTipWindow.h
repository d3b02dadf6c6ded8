#pragma once
// The payoff graph's tip: a pop-up beside the cursor with the price of the point under it, the value at the
// cursor's height and, one line each, the value of every shown curve at that price in the curve's colour. Any
// click on it hides it and goes on to the window under the point.

#include <string>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/Wnd.h"

class CAnalysisGraphicTipWindow : public CWnd {
 public:
  CAnalysisGraphicTipWindow();
  ~CAnalysisGraphicTipWindow() override;

  virtual BOOL Create(CWnd* parent);

  // What the tip shows: the series, the point's price, the value at the cursor's height, and the lines, each
  // "title,value,colour".
  void SetContent(int series, int price, double value, std::vector<std::string> lines);
  const std::vector<std::string>& GetLines() const { return m_lines; }
  int GetPrice() const { return m_price; }
  double GetValue() const { return m_value; }
  // Shows the tip at the screen point, kept inside the work area of its monitor.
  void ShowAt(CPoint screenPoint);
  void Hide();
  // The size the tip takes for its lines.
  CSize MeasureSize();

  // The crosshair, the tracking timer and the plot of the graph's last paint, which the graph keeps here.
  CPoint m_crosshair{-1, -1};
  UINT_PTR m_timer = 0;
  CRect m_plot;

  // Draws the tip into a DC of its size (the window's paint, tests).
  void Draw(CDC& dc, const CRect& client);

 protected:
  void OnPaint(CDC& dc) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void PassClick(UINT message, UINT flags, CPoint point);

  std::string m_seriesNames[6];
  std::string m_valueLabel;
  std::string m_priceLabel;
  std::string m_greeksCaption;
  std::vector<std::string> m_lines;
  int m_series = 0;
  int m_price = 0;
  double m_value = 0;
  CFont m_regular;
  CFont m_bold;
};
