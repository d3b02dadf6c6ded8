#pragma once
// CBidAskModeData: the settings of a bid/ask statistics pane (pane mode 7): the market whose statistics it shows,
// which of its title, chart and table show, the records' sampling frequency, the chart type, the types offered as
// tabs and their rotation, the line width, the table's columns, the summed series and whether orders at the
// day's limits count. The page model makes it from mode 7's row of the class table; the pane reads it on every
// data notification and applies an edited copy.

#include <array>
#include <string>
#include <vector>

#include "pages/model/ModeData.h"
#include "tick/bidask/BidAskConstants.h"

struct CModeDataClass;

class CBidAskModeData : public CModeData {
 public:
  CBidAskModeData();
  CBidAskModeData(const CBidAskModeData& other);
  // Every setting of the pane and the font setting; not the base's switches or the fixed default tab list.
  CBidAskModeData& operator=(const CBidAskModeData& other);

  const char* GetClassName() const override { return "CBidAskModeData"; }
  static const CModeDataClass& RuntimeClass();

  // Both parts off shows the table; a frequency other than the three becomes five minutes, a type outside 1 to 10
  // the default type.
  void Validate() override;
  void Copy(const CModeData& source) override;
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;
  // Whether the pane can show the symbol: the last symbol of a sub-group of a market-statistics group.
  BOOL HasSymbol(const std::string& symbol) override;

  // The pane's own symbol (the base's virtual symbol operations stay the base's and do not see it).
  using CModeData::GetSymbolID;
  using CModeData::SetSymbolID;
  std::string GetSymbolID() const { return m_symbolId; }
  void SetSymbolID(const std::string& symbol) { m_symbolId = symbol; }

  int GetShowTitle() const { return m_showTitle; }
  void SetShowTitle(int value) { m_showTitle = value; }
  int GetShowChart() const { return m_showChart; }
  void SetShowChart(int value) { m_showChart = value; }
  int GetShowTab() const { return m_showTab; }
  void SetShowTab(int value) { m_showTab = value; }
  int GetShowTable() const { return m_showTable; }
  void SetShowTable(int value) { m_showTable = value; }
  int GetFreq() const { return m_freq; }
  void SetFreq(int value) { m_freq = value; }
  int GetType() const { return m_type; }
  void SetType(int value) { m_type = value; }
  int GetDataMode() const { return m_dataMode; }
  void SetDataMode(int value) { m_dataMode = value; }
  int GetRotate() const { return m_rotate; }
  void SetRotate(int value) { m_rotate = value; }
  int GetCycleTime() const { return m_cycleTime; }
  void SetCycleTime(int value) { m_cycleTime = value; }
  int GetLineWidth() const { return m_lineWidth; }
  void SetLineWidth(int value) { m_lineWidth = value; }
  int GetDataType() const { return m_dataType; }
  void SetDataType(int value) { m_dataType = value; }
  // A DataType that selects summed series (non-zero and below 1000).
  BOOL HasDataType() const { return m_dataType != 0 && m_dataType < bidask::kDataTypeLimit ? TRUE : FALSE; }
  int GetUpDownLimit() const { return m_upDownLimit; }
  void SetUpDownLimit(int value) { m_upDownLimit = value; }
  // Column switch i (0 to 12): 1 above 12; a setter above 12 is ignored.
  int IsColShown(int index) const;
  void SetColShown(int index, int value);
  // BidAskSet entry i (0 to 3): 0 above 3; a setter above 3 is ignored.
  int GetBidAskSet(int index) const;
  void SetBidAskSet(int index, int value);

  const std::vector<UINT>& GetChartIDs() const { return m_chartIds; }
  const std::vector<UINT>& GetSelectChartIDs() const { return m_selectChartIds; }
  void SetChartIDs(const std::vector<UINT>& ids) { m_chartIds = ids; }
  void SetSelectChartIDs(const std::vector<UINT>& ids) { m_selectChartIds = ids; }
  // The chart ids in use: 0 to 9 without offered ids, else the chosen ones when there are any, else the offered.
  const std::vector<UINT>& GetShownChartIDs() const;

  void GetSplitSizes(int& top, int& bottom) const {
    top = m_topSize;
    bottom = m_downSize;
  }
  void SetSplitSizes(int top, int bottom) {
    m_topSize = top;
    m_downSize = bottom;
  }

 private:
  int m_showTitle = 1;
  int m_topSize = bidask::kDefaultSplitSize;
  int m_downSize = bidask::kDefaultSplitSize;
  std::string m_symbolId = bidask::kDefaultSymbol;
  int m_showChart = 1;
  int m_showTab = 1;
  int m_showTable = 1;
  int m_freq = bidask::kFreqFiveMinutes;
  int m_type = bidask::kDefaultType;
  int m_dataMode = bidask::kDefaultDataMode;
  int m_rotate = 0;
  int m_cycleTime = bidask::kDefaultCycleTime;
  int m_lineWidth = bidask::kDefaultLineWidth;
  std::array<int, bidask::kColumnSwitches> m_showCol{};
  std::vector<UINT> m_chartIds;
  std::vector<UINT> m_selectChartIds;
  int m_dataType = 0;
  int m_upDownLimit = bidask::kDefaultUpDownLimit;
  std::array<int, bidask::kBidAskSets> m_bidAskSet{};
};

// A second class of the same settings, made by its own name only (no row of the class table names it).
class CBidAskModeData_Unused : public CBidAskModeData {
 public:
  const char* GetClassName() const override { return "CBidAskModeData_Unused"; }
  static const CModeDataClass& RuntimeClass();
};

// Start-up: the class takes the row of mode 7.
bool RegisterBidAskModeDataClass();
