#pragma once
// The settings of a sector pane (mode 9): which market and which classification of its sectors it shows, which
// of its views are shown and how they share the pane, the chart's measure and rotation, the grid's columns,
// sorting and cycling, and per view (0 the grid, 1 and 2 the upper and lower index information) the active
// sector, the first visible row and the sort state, beside the fonts every mode keeps.

#include <array>
#include <string>
#include <vector>

#include "pages/model/ModeData.h"

struct CModeDataClass;

class CSectorModeData : public CModeData {
 public:
  // The grid's optional fields, and the views the per-view lists address.
  static constexpr int kShowFieldCount = 8;
  static constexpr int kViewCount = 3;
  static constexpr int kDefaultLayout = 2;
  static constexpr int kDefaultType = 1;
  static constexpr int kUnsorted = -1;
  static constexpr int kDefaultCycleSec = 5;
  static constexpr int kDefaultChartCycleTime = 5;
  static constexpr int kDefaultCSTabType = 1;
  // A Mode element without CycleMode cycles the grid, although a new object does not.
  static constexpr int kLoadedCycleMode = 1;

  CSectorModeData();

  const char* GetClassName() const override { return "CSectorModeData"; }
  void Copy(const CModeData& source) override;
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;

  BOOL GetShowTitle() const { return m_showTitle; }
  void SetShowTitle(BOOL value) { m_showTitle = value; }
  BOOL GetShowTable() const { return m_showTable; }
  void SetShowTable(BOOL value) { m_showTable = value; }
  BOOL GetShowChart() const { return m_showChart; }
  void SetShowChart(BOOL value) { m_showChart = value; }
  int GetLayout() const { return m_layout; }
  void SetLayout(int value) { m_layout = value; }
  BOOL GetShowTab() const { return m_showTab; }
  void SetShowTab(BOOL value) { m_showTab = value; }
  int GetType() const { return m_type; }
  void SetType(int value) { m_type = value; }
  int GetSortType() const { return m_sortType; }
  void SetSortType(int value) { m_sortType = value; }
  int GetSortColumn() const { return m_sortColumn; }
  // Unsorted keeps no column.
  void SetSortColumn(int column) { m_sortColumn = m_sortType != 0 ? column : kUnsorted; }
  BOOL GetCycleMode() const { return m_cycleMode; }
  void SetCycleMode(BOOL value) { m_cycleMode = value; }
  int GetCycleSec() const { return m_cycleSec; }
  void SetCycleSec(int value) { m_cycleSec = value; }
  BOOL GetShowHeader() const { return m_showHeader; }
  void SetShowHeader(BOOL value) { m_showHeader = value; }
  BOOL GetShowUpDownSymbol() const { return m_showUpDownSymbol; }
  void SetShowUpDownSymbol(BOOL value) { m_showUpDownSymbol = value; }
  BOOL GetShowSuttle() const { return m_showSuttle; }
  void SetShowSuttle(BOOL value) { m_showSuttle = value; }
  BOOL GetShowIdxInfo() const { return m_showIdxInfo; }
  void SetShowIdxInfo(BOOL value) { m_showIdxInfo = value; }
  BOOL GetShowScrollbar() const { return m_showScrollbar; }
  void SetShowScrollbar(BOOL value) { m_showScrollbar = value; }
  BOOL GetChartRotate() const { return m_chartRotate; }
  void SetChartRotate(BOOL value) { m_chartRotate = value; }
  BOOL GetShowScatter() const { return m_showScatter; }
  void SetShowScatter(BOOL value) { m_showScatter = value; }
  int GetChartCycleTime() const { return m_chartCycleTime; }
  void SetChartCycleTime(int value) { m_chartCycleTime = value; }
  int GetCSTabType() const { return m_csTabType; }
  void SetCSTabType(int value) { m_csTabType = value; }
  int GetFITabType() const { return m_fiTabType; }
  void SetFITabType(int value) { m_fiTabType = value; }
  BOOL GetNationalIndex() const { return m_nationalIndex; }
  void SetNationalIndex(BOOL value) { m_nationalIndex = value; }
  int GetDynamic() const { return m_dynamic; }
  void SetDynamic(int value) { m_dynamic = value; }
  std::string GetGroupID() const { return m_groupId; }
  void SetGroupID(const std::string& value) { m_groupId = value; }
  std::string GetGroupIdx() const { return m_groupIdx; }
  void SetGroupIdx(const std::string& value) { m_groupIdx = value; }
  std::string GetGroupSubIdx() const { return m_groupSubIdx; }
  void SetGroupSubIdx(const std::string& value) { m_groupSubIdx = value; }

  // Entry i of the grid's optional fields: 0 outside them; a set outside them changes nothing.
  int GetShowField(int i) const;
  void SetShowField(int i, int value);
  BOOL HasShowField() const;

  // Per view: empty or 0 for a view the list does not hold; every set first grows the list to all views.
  std::string GetActiveSymbolID(int view) const;
  void SetActiveSymbolID(int view, const std::string& symbol);
  UINT GetScreenStart(int view) const { return ViewEntry(m_screenStart, view); }
  void SetScreenStart(int view, UINT value) { SetViewEntry(m_screenStart, view, value); }
  UINT GetSortFieldId(int view) const { return ViewEntry(m_sortFieldId, view); }
  void SetSortFieldId(int view, UINT value) { SetViewEntry(m_sortFieldId, view, value); }
  UINT GetSortState(int view) const { return ViewEntry(m_sortState, view); }
  void SetSortState(int view, UINT value) { SetViewEntry(m_sortState, view, value); }

  // The splitter positions as the pane saved them.
  const std::vector<UINT>& GetSeparateRate() const { return m_separateRate; }
  void SetSeparateRate(const std::vector<UINT>& rates) { m_separateRate = rates; }

  static const CModeDataClass& RuntimeClass();

 private:
  static UINT ViewEntry(const std::vector<UINT>& list, int view);
  static void SetViewEntry(std::vector<UINT>& list, int view, UINT value);

  BOOL m_showTitle = TRUE;
  std::string m_groupId;
  BOOL m_showTable = TRUE;
  BOOL m_showChart = TRUE;
  int m_layout = kDefaultLayout;
  BOOL m_showTab = TRUE;
  int m_type = kDefaultType;
  int m_sortType = 0;
  int m_sortColumn = kUnsorted;
  BOOL m_cycleMode = FALSE;
  int m_cycleSec = kDefaultCycleSec;
  std::array<int, kShowFieldCount> m_showField{1, 1, 1, 1, 1, 1, 1, 1};
  BOOL m_showHeader = TRUE;
  BOOL m_showUpDownSymbol = TRUE;
  BOOL m_showSuttle = TRUE;
  BOOL m_showIdxInfo = FALSE;
  BOOL m_showScrollbar = TRUE;
  BOOL m_chartRotate = FALSE;
  BOOL m_showScatter = FALSE;
  int m_chartCycleTime = kDefaultChartCycleTime;
  std::vector<std::string> m_activeSymbolId;
  std::vector<UINT> m_screenStart;
  std::vector<UINT> m_sortFieldId;
  std::vector<UINT> m_sortState;
  std::vector<UINT> m_separateRate;
  int m_csTabType = kDefaultCSTabType;
  int m_fiTabType = 0;
  std::string m_groupIdx;
  std::string m_groupSubIdx;
  BOOL m_nationalIndex = FALSE;
  int m_dynamic = 0;
};
