#pragma once
// CTickChartChequeRateModuleWnd: the chart of the bills-rate module: for every minute the volume-weighted average
// rate of the bills deals its module's filters show, drawn as the intraday chart's line with the minute volumes as
// bars, under a header with the title and the trade date. The deals are the symbol's trades; the chart builds its
// minute series from them whole whenever they change and serves that series to the intraday chart as both its
// trades and its minutes, so the chart's own drawing, scales, information box, index searches and drawing-tool
// points all run over the minutes. Rates read as the term-rate charts' (four decimals).

#include <string>
#include <vector>

#include "tick/BillsRateSeries.h"
#include "tick/TickChartModuleWnd.h"

class CTickChartChequeRateModuleWnd : public CTickChartModuleWnd {
  DECLARE_DYNCREATE(CTickChartChequeRateModuleWnd, CTickChartModuleWnd)
  CTickChartChequeRateModuleWnd();
  ~CTickChartChequeRateModuleWnd() override;

  const CBillsRateSeries& GetSeries() const { return m_series; }
  // The filters of the module window the chart lies in; null outside one (every deal is shown then).
  const CBillsRateFilter* GetFilter() const;
  // Builds the series again from the key's deals with the module's filters (and grows a morning session that
  // runs past noon as its deals arrive).
  void BuildBillsSeries();
  // The header strip above the chart: a title line and the trade date's line; FALSE when it does not fit.
  BOOL CalcHeaderRect(CDC* dc, const CRect& client, CRect& header) const;
  // "%Y/%m/%d" of the trade date, "--/--/--" without a valid one.
  std::string GetDateText() const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void DrawBackground(CDC* dc, int scale) override;
  bool CalcLayout(CDC* dc, const CRect& client, TickChartLayout& out) const override;
  std::string PriceLabelText(const CStockKey* key, int price) const override;
  void FormatPrice(const CStockKey* key, double price, std::string& text) const override;
  // The middle of the day's range of minute averages.
  int GetRefPrice(const CStockKey* key, BOOL* found) const override;
  BOOL BuildSessions(const CStockKey* key, const CTickModeData* data) override;
  bool SetPriceRangeToLimits(const CStockKey* key) override;
  bool CalcPriceRange(const CStockKey* key, int& maximum, int& minimum) override;
  // The minutes, as trades (kTickFreqTrade) and as minute bars (kTickFreqMinute): time, average rate, minute
  // volume, the day's volume up to the minute and the change against the reference.
  int GetTickCount(const CStockKey* key, int frequency) const override;
  int GetTickField(const CStockKey* key, int frequency, int index, int field) const override;
  int GetTickFieldText(const CStockKey* key, int frequency, int index, int field, std::string& text,
                       int flag) const override;
  // The day's first, highest and lowest rate of the shown deals as the open, high and low texts, and no
  // reference text: what the tool text shows beside a minute.
  int GetKeyFieldText(const CStockKey* key, int field, std::string& text, int flag) const override;
  // The cancel set and the series, built again when the key's deals changed.
  void RebuildExcludedTicks() override;
  int FillPriceInspectorRows(int bar, const CStockKey* key, std::vector<InspectorRow>& rows, BOOL withValueRow,
                             double value, BOOL valueIsPrice, BOOL volumeArea) override;

 protected:
  void OnDraw(CDC* dc) override;

 private:
  // The module's filters changed: the whole chart is built again and the pane takes the focus.
  void OnFilterChanged();
  void DrawHeader(CDC* dc, const CRect& header);
  // Whether the minute frequency or the trade frequency is asked for: both read the minutes.
  bool IsServedFrequency(int frequency) const;
  const CBillsRateSeries::Minute* MinuteAt(int frequency, int index) const;
  int Decimals(const CStockKey* key) const;

  CBillsRateSeries m_series;
  std::vector<int> m_tradeTimes;
  int m_dealCount = -1;  // the key's deals when the series was last built
  std::string m_dealSymbol;
};
