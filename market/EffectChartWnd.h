#pragma once
// CEffectChartWnd: the warrant analysis chart of the quote pane's warrant layout. It keeps its title, curves per
// symbol, captions, chart type and the marked symbol, and draws the curves scaled into its client area.

#include <map>
#include <string>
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
  void SetCurve(const std::string& symbol, const std::vector<double>& values) override;
  std::vector<double> GetCurve(const std::string& symbol) const override;
  int GetCurveCount() const override { return static_cast<int>(m_curves.size()); }
  void SetCaptions(const std::string& first, const std::string& second) override;
  void SetChartType(int type) override;
  int GetChartType() const override { return m_chartType; }
  void MarkSymbol(const std::string& symbol, COLORREF first, COLORREF second) override;
  std::string GetMarkedSymbol() const override { return m_marked; }

 protected:
  void OnPaint(CDC& dc) override;

 private:
  std::string m_title;
  std::vector<std::pair<std::string, std::vector<double>>> m_curves;
  std::string m_captions[2];
  int m_chartType = 0;
  std::string m_marked;
  COLORREF m_markColors[2] = {0, 0};
};
