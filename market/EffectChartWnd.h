#pragma once
// CEffectChartWnd: the warrant analysis chart of the quote pane's warrant layout. It keeps its title, one curve
// per warrant (its theoretical price over the analysis's underlying prices), the captions, the chart type and
// the chosen warrant, and draws the curves as lines over a value axis and the underlying prices.

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Wnd.h"
#include "quote/WarrantAnalysisViews.h"

class CEffectChartWnd : public CWnd, public IWarrantChartView {
  DECLARE_DYNCREATE(CEffectChartWnd, CWnd)
  CEffectChartWnd() = default;

  CWnd* GetViewWnd() override { return this; }
  BOOL CreateView(CWnd* parent, UINT id) override;
  void SetTitleText(const std::string& text) override;
  std::string GetTitleText() const override { return m_title; }
  void ClearCurves() override;
  void SetCurve(const WarrantCurve& curve) override;
  const WarrantCurve* FindCurve(const std::string& symbol) const override;
  int GetCurveCount() const override { return static_cast<int>(m_curves.size()); }
  void SetCaptions(const std::string& first, const std::string& second) override;
  std::pair<std::string, std::string> GetCaptions() const override { return {m_captions[0], m_captions[1]}; }
  void Repaint() override;
  void SetChartType(int type) override;
  int GetChartType() const override { return m_chartType; }
  void MarkSymbol(const std::string& symbol, COLORREF first, COLORREF second) override;
  std::string GetMarkedSymbol() const override { return m_marked; }

  // The value axis's marks for a range: round steps (1, 2 or 5 times a power of ten) covering it with about
  // five marks, the lowest at or below `low` and the highest at or above `high`.
  static std::vector<double> ValueMarks(double low, double high);

 protected:
  void OnPaint(CDC& dc) override;

 private:
  std::string m_title;
  std::vector<WarrantCurve> m_curves;
  std::string m_captions[2];
  int m_chartType = 0;
  std::string m_marked;
  COLORREF m_markColors[2] = {0, 0};
};
