#include "pages/model/SectorModeData.h"

#include <algorithm>
#include <exception>

#include "ext/base/AttrSetHelper.h"
#include "ext/base/KVLog.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PageXmlNames.h"

namespace {

constexpr const char* kSectorGroupID = "GroupID";
constexpr const char* kSectorShowTable = "ShowTable";
constexpr const char* kSectorLayout = "Layout";
constexpr const char* kSectorType = "Type";
constexpr const char* kSectorDynamic = "Dynamic";
constexpr const char* kSectorSortType = "SortType";
constexpr const char* kSectorCSTabType = "CSTabType";
constexpr const char* kSectorFITabType = "FITabType";
constexpr const char* kSectorSortColumn = "SortColumn";
constexpr const char* kSectorShowChart = "ShowChart";
constexpr const char* kSectorCycleMode = "CycleMode";
constexpr const char* kSectorCycleSec = "CycleSec";
constexpr const char* kSectorGroupIdx = "GroupIdx";
constexpr const char* kSectorGroupSubIdx = "GroupSubIdx";
constexpr const char* kSectorShowField = "ShowField";
constexpr const char* kSectorShowHeader = "ShowHeader";
constexpr const char* kSectorShowUpDownSymbol = "ShowUpDownSymbol";
constexpr const char* kSectorShowIdxInfo = "ShowIdxInfo";
constexpr const char* kSectorShowScatter = "ShowScatter";
constexpr const char* kSectorShowSuttle = "ShowSuttle";
constexpr const char* kSectorShowScrollbar = "ShowScrollbar";
constexpr const char* kSectorChartRotate = "ChartRotate";
constexpr const char* kSectorChartCycleTime = "ChartCycleTime";
constexpr const char* kSectorNationalIndex = "NationalIndex";
constexpr const char* kSectorActiveSymbolID = "ActiveSymbolID";
constexpr const char* kSectorSortFieldId = "SortFieldId";
constexpr const char* kSectorScreenStart = "ScreenStart";
constexpr const char* kSectorSortState = "SortState";
constexpr const char* kSectorSeparateRate = "SeparateRate";

CModeData* CreateSectorModeData(int) { return new CSectorModeData(); }


}  // namespace

CSectorModeData::CSectorModeData() : CModeData(PM_SECTOR) {}

void CSectorModeData::Copy(const CModeData& source) {
  CModeData::operator=(source);
  const auto* other = dynamic_cast<const CSectorModeData*>(&source);
  if (other == nullptr || other == this) return;
  m_showTitle = other->m_showTitle;
  m_groupId = other->m_groupId;
  m_showTable = other->m_showTable;
  m_showChart = other->m_showChart;
  m_layout = other->m_layout;
  m_showTab = other->m_showTab;
  m_type = other->m_type;
  m_sortType = other->m_sortType;
  m_sortColumn = other->m_sortColumn;
  m_cycleMode = other->m_cycleMode;
  m_cycleSec = other->m_cycleSec;
  m_showField = other->m_showField;
  m_showHeader = other->m_showHeader;
  m_showUpDownSymbol = other->m_showUpDownSymbol;
  m_showSuttle = other->m_showSuttle;
  m_showIdxInfo = other->m_showIdxInfo;
  m_showScrollbar = other->m_showScrollbar;
  m_chartRotate = other->m_chartRotate;
  m_showScatter = other->m_showScatter;
  m_chartCycleTime = other->m_chartCycleTime;
  m_activeSymbolId = other->m_activeSymbolId;
  m_screenStart = other->m_screenStart;
  m_sortFieldId = other->m_sortFieldId;
  m_sortState = other->m_sortState;
  m_separateRate = other->m_separateRate;
  m_csTabType = other->m_csTabType;
  m_fiTabType = other->m_fiTabType;
  m_groupIdx = other->m_groupIdx;
  m_groupSubIdx = other->m_groupSubIdx;
  m_nationalIndex = other->m_nationalIndex;
  m_dynamic = other->m_dynamic;
}

BOOL CSectorModeData::Load(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    LoadFontAttrs(helper);
    helper.GetOptionalAttr(kAttrShowTitle, m_showTitle, 1);
    // Older pages name their sub-group here; the pane migrates it when it loads its sectors.
    helper.GetAttr(kSectorGroupID, m_groupId);
    helper.GetOptionalAttr(kSectorShowTable, m_showTable, 1);
    helper.GetOptionalAttr(kAttrShowTab, m_showTab, 1);
    helper.GetOptionalAttr(kSectorLayout, m_layout, kDefaultLayout);
    helper.GetOptionalAttr(kSectorType, m_type, kDefaultType);
    helper.GetOptionalAttr(kSectorDynamic, m_dynamic, 0);
    helper.GetOptionalAttr(kSectorSortType, m_sortType, 0);
    helper.GetOptionalAttr(kSectorCSTabType, m_csTabType, kDefaultCSTabType);
    helper.GetOptionalAttr(kSectorFITabType, m_fiTabType, 0);
    helper.GetOptionalAttr(kSectorSortColumn, m_sortColumn, kUnsorted);
    helper.GetOptionalAttr(kSectorShowChart, m_showChart, 1);
    helper.GetOptionalAttr(kSectorCycleMode, m_cycleMode, kLoadedCycleMode);
    helper.GetOptionalAttr(kSectorCycleSec, m_cycleSec, kDefaultCycleSec);
    helper.GetOptionalAttr(kSectorGroupIdx, m_groupIdx, std::string());
    helper.GetOptionalAttr(kSectorGroupSubIdx, m_groupSubIdx, std::string());
    const std::vector<int> allShown(kShowFieldCount, 1);
    std::vector<int> shown;
    helper.GetOptionalAttr(kSectorShowField, shown, allShown, kShowFieldCount);
    std::copy_n(shown.begin(), kShowFieldCount, m_showField.begin());
    helper.GetOptionalAttr(kSectorShowHeader, m_showHeader, 1);
    helper.GetOptionalAttr(kSectorShowUpDownSymbol, m_showUpDownSymbol, 1);
    helper.GetOptionalAttr(kSectorShowIdxInfo, m_showIdxInfo, 0);
    helper.GetOptionalAttr(kSectorShowScatter, m_showScatter, 0);
    helper.GetOptionalAttr(kSectorShowSuttle, m_showSuttle, 1);
    helper.GetOptionalAttr(kSectorShowScrollbar, m_showScrollbar, 1);
    helper.GetOptionalAttr(kSectorChartRotate, m_chartRotate, 0);
    helper.GetOptionalAttr(kSectorChartCycleTime, m_chartCycleTime, kDefaultChartCycleTime);
    helper.GetOptionalAttr(kSectorNationalIndex, m_nationalIndex, 0);
    helper.GetOptionalAttr(kSectorActiveSymbolID, m_activeSymbolId, {});
    helper.GetOptionalAttr(kSectorSortFieldId, m_sortFieldId, {});
    helper.GetOptionalAttr(kSectorScreenStart, m_screenStart, {});
    helper.GetOptionalAttr(kSectorSortState, m_sortState, {});
    helper.GetOptionalAttr(kSectorSeparateRate, m_separateRate, {});
    LoadUserSwitches(helper);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSectorModeData::Load %s", error.what());
    return FALSE;
  }
}

BOOL CSectorModeData::Save(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    SaveFontAttrs(helper);
    SetUnlessDefault(helper, kAttrShowTitle, m_showTitle, 1);
    helper.SetAttr(kSectorGroupID, m_groupId);
    helper.SetAttr(kSectorGroupIdx, m_groupIdx);
    helper.SetAttr(kSectorGroupSubIdx, m_groupSubIdx);
    SetUnlessDefault(helper, kSectorShowTable, m_showTable, 1);
    SetUnlessDefault(helper, kSectorShowChart, m_showChart, 1);
    SetUnlessDefault(helper, kAttrShowTab, m_showTab, 1);
    SetUnlessDefault(helper, kSectorLayout, m_layout, kDefaultLayout);
    SetUnlessDefault(helper, kSectorType, m_type, kDefaultType);
    SetUnlessDefault(helper, kSectorDynamic, m_dynamic, 0);
    SetUnlessDefault(helper, kSectorCSTabType, m_csTabType, kDefaultCSTabType);
    SetUnlessDefault(helper, kSectorFITabType, m_fiTabType, 0);
    SetUnlessDefault(helper, kSectorSortType, m_sortType, 0);
    SetUnlessDefault(helper, kSectorSortColumn, m_sortColumn, kUnsorted);
    helper.SetAttr(kSectorCycleMode, m_cycleMode);
    helper.SetAttr(kSectorCycleSec, m_cycleSec);
    helper.SetAttr(kSectorShowField, m_showField.data(), kShowFieldCount);
    SetUnlessDefault(helper, kSectorShowHeader, m_showHeader, 1);
    SetUnlessDefault(helper, kSectorShowUpDownSymbol, m_showUpDownSymbol, 1);
    SetUnlessDefault(helper, kSectorShowIdxInfo, m_showIdxInfo, 0);
    SetUnlessDefault(helper, kSectorShowScatter, m_showScatter, 0);
    SetUnlessDefault(helper, kSectorShowSuttle, m_showSuttle, 1);
    SetUnlessDefault(helper, kSectorShowScrollbar, m_showScrollbar, 1);
    SetUnlessDefault(helper, kSectorChartRotate, m_chartRotate, 0);
    SetUnlessDefault(helper, kSectorNationalIndex, m_nationalIndex, 0);
    SetUnlessDefault(helper, kSectorChartCycleTime, m_chartCycleTime, kDefaultChartCycleTime);
    helper.SetAttr(kSectorActiveSymbolID, m_activeSymbolId);
    helper.SetAttr(kSectorSortFieldId, m_sortFieldId);
    helper.SetAttr(kSectorScreenStart, m_screenStart);
    helper.SetAttr(kSectorSortState, m_sortState);
    helper.SetAttr(kSectorSeparateRate, m_separateRate);
    SaveUserSwitches(helper);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSectorModeData::Save %s", error.what());
    return FALSE;
  }
}

int CSectorModeData::GetShowField(int i) const {
  return static_cast<unsigned>(i) < static_cast<unsigned>(kShowFieldCount) ? m_showField[static_cast<size_t>(i)] : 0;
}

void CSectorModeData::SetShowField(int i, int value) {
  if (i >= 0 && i < kShowFieldCount) m_showField[static_cast<size_t>(i)] = value;
}

BOOL CSectorModeData::HasShowField() const {
  return std::any_of(m_showField.begin(), m_showField.end(), [](int shown) { return shown != 0; });
}

std::string CSectorModeData::GetActiveSymbolID(int view) const {
  return view >= 0 && static_cast<size_t>(view) < m_activeSymbolId.size() ? m_activeSymbolId[static_cast<size_t>(view)]
                                                                          : std::string();
}

void CSectorModeData::SetActiveSymbolID(int view, const std::string& symbol) {
  m_activeSymbolId.resize(kViewCount);
  if (view >= 0 && view < kViewCount) m_activeSymbolId[static_cast<size_t>(view)] = symbol;
}

UINT CSectorModeData::ViewEntry(const std::vector<UINT>& list, int view) {
  return view >= 0 && static_cast<size_t>(view) < list.size() ? list[static_cast<size_t>(view)] : 0;
}

void CSectorModeData::SetViewEntry(std::vector<UINT>& list, int view, UINT value) {
  list.resize(kViewCount);
  if (view >= 0 && view < kViewCount) list[static_cast<size_t>(view)] = value;
}

const CModeDataClass& CSectorModeData::RuntimeClass() {
  static const CModeDataClass cls{"CSectorModeData", PM_SECTOR, &CreateSectorModeData};
  return cls;
}
