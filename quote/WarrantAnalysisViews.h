#pragma once
// The two views of the quote pane's warrant analysis layout (show type 2): the analysis chart and the condition
// panel. The market panes implement them; the quote pane makes them by run-time class name ("CEffectChartWnd",
// "CConditionSetDlg") and calls them only through these interfaces, so quote/ never links the market panes.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

class CDC;
class CWnd;

// One warrant's curve: its theoretical price (second) at each underlying price (first) of the analysis, in the
// order the pane computes them; a price it could not compute is the missing value -2147483648.0.
struct WarrantCurve {
  std::string symbol;
  COLORREF colour = 0;
  std::vector<std::pair<double, double>> points;
};

class IWarrantChartView {
 public:
  virtual ~IWarrantChartView() = default;
  virtual CWnd* GetViewWnd() = 0;
  // A child of the pane with an empty title, WS_CHILD | WS_CLIPCHILDREN and the control id, then initialised.
  virtual BOOL CreateView(CWnd* parent, UINT id) = 0;
  virtual void SetTitleText(const std::string& text) = 0;
  virtual std::string GetTitleText() const = 0;
  // The curve setters keep what they are given without painting: the pane repaints once it has set them all.
  virtual void ClearCurves() = 0;
  // Adds a symbol's curve, or replaces the curve of a symbol already shown.
  virtual void SetCurve(const WarrantCurve& curve) = 0;
  // Null when the symbol has no curve.
  virtual const WarrantCurve* FindCurve(const std::string& symbol) const = 0;
  virtual int GetCurveCount() const = 0;
  // The unit of the prices and the chart's caption.
  virtual void SetCaptions(const std::string& first, const std::string& second) = 0;
  virtual std::pair<std::string, std::string> GetCaptions() const = 0;
  virtual void Repaint() = 0;
  virtual void SetChartType(int type) = 0;
  virtual int GetChartType() const = 0;
  // Marks the chosen symbol's curve in two colours.
  virtual void MarkSymbol(const std::string& symbol, COLORREF first, COLORREF second) = 0;
  virtual std::string GetMarkedSymbol() const = 0;
  // A curve whose symbol occurs in the text keeps its line but has no bar.
  virtual void SetExcludedSymbols(const std::string& text) = 0;
  // The colours of the chart's parts (plot, border, labels, value labels, grids; the first is the pane's) and of
  // the window around it.
  virtual void SetChartColors(const std::vector<COLORREF>& colours) = 0;
  virtual void SetFrameColors(COLORREF background, COLORREF line) = 0;
  // Draws the view, its tab strip too, into the DC at the view's own origin.
  virtual void Print(CDC* dc) = 0;
};

class IWarrantConditionView {
 public:
  virtual ~IWarrantConditionView() = default;
  virtual CWnd* GetViewWnd() = 0;
  // Created modeless with the pane as parent.
  virtual BOOL CreateView(CWnd* parent) = 0;
  virtual void SetBaseSymbol(const std::string& symbol) = 0;
  virtual std::string GetBaseSymbolText() const = 0;
  // The three inputs: base price, volatility and hold days.
  virtual void SetInputTexts(const std::vector<std::string>& texts) = 0;
  virtual std::vector<std::string> GetInputTexts() const = 0;
  virtual void SetBusy(BOOL busy) = 0;
  virtual BOOL IsBusy() const = 0;
  virtual void SetColors(COLORREF background, COLORREF text) = 0;
  // Paints the panel and its controls into the DC at the panel's own origin.
  virtual void Print(CDC* dc) = 0;
};
