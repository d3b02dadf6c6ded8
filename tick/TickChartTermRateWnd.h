#pragma once
// CTickChartTermRateWnd: the intraday chart of one term-rate symbol in a term-rate module: its prices read as
// rates (the field value times 100 over 10 to the symbol's decimals), three decimals on the price scale and four
// everywhere else, and after each data notification the trade date's text for its module window's bar. The two
// term-rate charts differ only in how that text reaches their bar.

#include <string>
#include <vector>

#include "tick/TickChartModuleWnd.h"

class CTickChartTermRateWnd : public CTickChartModuleWnd {
  DECLARE_DYNAMIC(CTickChartTermRateWnd, CTickChartModuleWnd)
  ~CTickChartTermRateWnd() override;

  void OnDataNotify(int type, const void* payload, int concerned) override;
  std::string PriceLabelText(const CStockKey* key, int price) const override;
  void FormatPrice(const CStockKey* key, double price, std::string& text) const override;
  // The intraday chart's rows with the price, the change and a price at the cursor written as rates of four
  // decimals.
  int FillPriceInspectorRows(int bar, const CStockKey* key, std::vector<InspectorRow>& rows, BOOL withValueRow,
                             double value, BOOL valueIsPrice, BOOL volumeArea) override;
  // The day's open, high, low and reference and a trade's rate as rates of four decimals: what the drawing tools'
  // text shows beside a trade.
  int GetKeyFieldText(const CStockKey* key, int field, std::string& text, int flag) const override;
  int GetTickFieldText(const CStockKey* key, int frequency, int index, int field, std::string& text,
                       int flag) const override;
  // The trade date of the shown symbol as "%Y/%m/%d"; "--/--/--" without a key or a valid date.
  std::string GetDateText() const;
  // The rate scale's labels by the scale's kind (1: the reference in the middle of the range, 2: inside it, 3:
  // at an end, outside or missing) and the symbol's scale class: kinds 1 and 2 take the intraday chart's
  // placements of classes 0 and 1, kind 3 the rate chart's own for class 0 and the intraday one for class 2; a
  // flat range has one label, its high. FALSE when no label was placed.
  bool CalcPriceScale(CDC* dc) override;
  // The reference line, then every label inside the range with a dotted grid line, also at the reference, except
  // a label at the top edge of the price area, whose line would lie on the frame.
  void DrawPriceScale(CDC* dc, const CRect& strip, const CRect& priceArea) override;

 protected:
  CTickChartTermRateWnd();
  // The date text after a notification goes to the module window's bar.
  virtual void ReportDateText(const std::string& text) = 0;
  // The module window the chart's pane sits in (null outside one).
  CWnd* GetModuleWindow() const;
  // The labels of a range that does not hold the reference inside (scale kind 3) on the plain scale class: from
  // the low upwards by the intraday chart's tick step, each more than a label height above the one below and
  // below the high, then the high itself. Answers the number of labels.
  virtual int PlaceRateLabels(const CStockKey* key, const CRect& priceArea, int rowHeight);
};

// The chart of the first term-rate module: it sends the date text to its module window when it changed.
class CTickChartChequeSymbolRateModuleWnd : public CTickChartTermRateWnd {
  DECLARE_DYNCREATE(CTickChartChequeSymbolRateModuleWnd, CTickChartTermRateWnd)
  CTickChartChequeSymbolRateModuleWnd();
  ~CTickChartChequeSymbolRateModuleWnd() override;

 protected:
  void ReportDateText(const std::string& text) override;

 private:
  std::string m_lastDate;
};

// The chart of the second term-rate module: it writes the date text into its module window's button bar.
class CTickChartChequeAccRateModuleWnd : public CTickChartTermRateWnd {
  DECLARE_DYNCREATE(CTickChartChequeAccRateModuleWnd, CTickChartTermRateWnd)
  CTickChartChequeAccRateModuleWnd();
  ~CTickChartChequeAccRateModuleWnd() override;
  // On the percent scale the labels are the change against the reference, as the intraday chart writes them;
  // on the others rates of three decimals.
  std::string PriceLabelText(const CStockKey* key, int price) const override;

 protected:
  void ReportDateText(const std::string& text) override;
};
