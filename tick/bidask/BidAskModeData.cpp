#include "tick/bidask/BidAskModeData.h"

#include <algorithm>
#include <exception>
#include <numeric>

#include "data/StockMgr.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"

namespace {

constexpr const char* kAttrShowTitleName = "ShowTitle";
constexpr const char* kAttrId = "ID";
constexpr const char* kAttrShowChart = "ShowChart";
constexpr const char* kAttrShowTab = "ShowTab";
constexpr const char* kAttrShowTable = "ShowTable";
constexpr const char* kAttrFreq = "Freq";
constexpr const char* kAttrType = "Type";
constexpr const char* kAttrTopSize = "TopSize";
constexpr const char* kAttrDownSize = "DownSize";
constexpr const char* kAttrRotate = "Rotate";
constexpr const char* kAttrCycleTime = "CycleTime";
constexpr const char* kAttrLineWidth = "LineWidth";
constexpr const char* kAttrDataMode = "DataMode";
constexpr const char* kAttrDataType = "DataType";
constexpr const char* kAttrUpDownLimit = "UpDownLimit";
constexpr const char* kAttrChartId = "ChartID";
constexpr const char* kAttrSelectChartId = "SelectChartID";
constexpr const char* kAttrShowCol = "ShowCol";
constexpr const char* kAttrBidAskSet = "BidAskSet";

CModeData* CreateBidAskModeData(int) { return new CBidAskModeData(); }
CModeData* CreateUnusedBidAskModeData(int) { return new CBidAskModeData_Unused(); }

// The chart ids 0 to 9: the tabs when none are offered, and what a page without the lists loads.
const std::vector<UINT>& AllChartIds() {
  static const std::vector<UINT> ids = [] {
    std::vector<UINT> all(bidask::kChartIdCount);
    std::iota(all.begin(), all.end(), 0u);
    return all;
  }();
  return ids;
}

}  // namespace

CBidAskModeData::CBidAskModeData() : CModeData(PM_BIDASK) { m_showCol.fill(1); }

CBidAskModeData::CBidAskModeData(const CBidAskModeData& other) : CBidAskModeData() { Copy(other); }

CBidAskModeData& CBidAskModeData::operator=(const CBidAskModeData& other) {
  if (this == &other) return *this;
  m_showTitle = other.m_showTitle;
  SetFontSize(other.GetFontSize());
  SetTextFontFace(other.GetTextFontFace());
  SetDigitFontFace(other.GetDigitFontFace());
  m_symbolId = other.m_symbolId;
  m_showChart = other.m_showChart;
  m_showTab = other.m_showTab;
  m_showTable = other.m_showTable;
  m_freq = other.m_freq;
  m_type = other.m_type;
  m_topSize = other.m_topSize;
  m_downSize = other.m_downSize;
  m_rotate = other.m_rotate;
  m_cycleTime = other.m_cycleTime;
  m_lineWidth = other.m_lineWidth;
  m_dataMode = other.m_dataMode;
  m_chartIds = other.m_chartIds;
  m_selectChartIds = other.m_selectChartIds;
  m_showCol = other.m_showCol;
  m_dataType = other.m_dataType;
  m_upDownLimit = other.m_upDownLimit;
  m_bidAskSet = other.m_bidAskSet;
  return *this;
}

void CBidAskModeData::Validate() {
  if (m_showChart == 0 && m_showTable == 0) m_showTable = 1;
  if (m_freq != bidask::kFreqOneMinute && m_freq != bidask::kFreqFiveMinutes && m_freq != bidask::kFreqEveryTick) m_freq = bidask::kFreqFiveMinutes;
  if (m_type < bidask::kFirstType || m_type > bidask::kLastType) m_type = bidask::kDefaultType;
  CModeData::Validate();
}

void CBidAskModeData::Copy(const CModeData& source) {
  CModeData::operator=(source);
  if (const auto* bidAsk = dynamic_cast<const CBidAskModeData*>(&source)) *this = *bidAsk;
}

BOOL CBidAskModeData::Load(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    LoadFontAttrs(helper);
    helper.GetOptionalAttr(kAttrShowTitleName, m_showTitle, 1);
    // A page without the market or the frequency keeps what the object holds.
    helper.GetOptionalAttr(kAttrId, m_symbolId, m_symbolId);
    helper.GetOptionalAttr(kAttrShowChart, m_showChart, 1);
    helper.GetOptionalAttr(kAttrShowTab, m_showTab, 1);
    helper.GetOptionalAttr(kAttrShowTable, m_showTable, 1);
    helper.GetOptionalAttr(kAttrFreq, m_freq, m_freq);
    if (m_freq == bidask::kStoredFreqOneMinute) m_freq = bidask::kFreqOneMinute;
    if (m_freq == bidask::kStoredFreqFiveMinutes) m_freq = bidask::kFreqFiveMinutes;
    helper.GetOptionalAttr(kAttrType, m_type, bidask::kDefaultType);
    helper.GetOptionalAttr(kAttrTopSize, m_topSize, bidask::kDefaultSplitSize);
    helper.GetOptionalAttr(kAttrDownSize, m_downSize, bidask::kDefaultSplitSize);
    helper.GetOptionalAttr(kAttrRotate, m_rotate, 0);
    helper.GetOptionalAttr(kAttrCycleTime, m_cycleTime, bidask::kDefaultCycleTime);
    helper.GetOptionalAttr(kAttrLineWidth, m_lineWidth, bidask::kDefaultLineWidth);
    helper.GetOptionalAttr(kAttrDataMode, m_dataMode, bidask::kDefaultDataMode);
    helper.GetOptionalAttr(kAttrDataType, m_dataType, 0);
    helper.GetOptionalAttr(kAttrUpDownLimit, m_upDownLimit, bidask::kDefaultUpDownLimit);
    helper.GetOptionalAttr(kAttrChartId, m_chartIds, AllChartIds());
    helper.GetOptionalAttr(kAttrSelectChartId, m_selectChartIds, AllChartIds());
    std::vector<int> columns(bidask::kColumnSwitches, 1);
    helper.GetOptionalAttr(kAttrShowCol, columns, std::vector<int>(bidask::kColumnSwitches, 1), bidask::kColumnSwitches);
    std::copy(columns.begin(), columns.end(), m_showCol.begin());
    LoadUserSwitches(helper);
    // The four values keep what the object holds for the entries a page leaves out.
    std::vector<int> sets(m_bidAskSet.begin(), m_bidAskSet.end());
    helper.GetOptionalAttr(kAttrBidAskSet, sets, sets, 1);
    std::copy(sets.begin(), sets.end(), m_bidAskSet.begin());
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBidAskModeData::Load %s", error.what());
    return FALSE;
  }
}

BOOL CBidAskModeData::Save(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    SaveFontAttrs(helper);
    if (m_showTitle != 1) helper.SetAttr(kAttrShowTitleName, m_showTitle);
    if (m_topSize != bidask::kDefaultSplitSize) helper.SetAttr(kAttrTopSize, m_topSize);
    if (m_downSize != bidask::kDefaultSplitSize) helper.SetAttr(kAttrDownSize, m_downSize);
    helper.SetAttr(kAttrId, m_symbolId);
    if (m_showChart != 1) helper.SetAttr(kAttrShowChart, m_showChart);
    if (m_showTab != 1) helper.SetAttr(kAttrShowTab, m_showTab);
    if (m_showTable != 1) helper.SetAttr(kAttrShowTable, m_showTable);
    helper.SetAttr(kAttrFreq, m_freq);
    if (m_type != bidask::kDefaultType) helper.SetAttr(kAttrType, m_type);
    if (m_rotate != 0) helper.SetAttr(kAttrRotate, m_rotate);
    helper.SetAttr(kAttrCycleTime, m_cycleTime);
    if (m_lineWidth != bidask::kDefaultLineWidth) helper.SetAttr(kAttrLineWidth, m_lineWidth);
    helper.SetAttr(kAttrDataMode, m_dataMode);
    helper.SetAttr(kAttrDataType, m_dataType);
    helper.SetAttr(kAttrUpDownLimit, m_upDownLimit);
    helper.SetAttr(kAttrChartId, m_chartIds);
    helper.SetAttr(kAttrSelectChartId, m_selectChartIds);
    helper.SetAttr(kAttrShowCol, m_showCol.data(), static_cast<int>(m_showCol.size()));
    SaveUserSwitches(helper);
    helper.SetAttr(kAttrBidAskSet, m_bidAskSet.data(), static_cast<int>(m_bidAskSet.size()));
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBidAskModeData::Save %s", error.what());
    return FALSE;
  }
}

BOOL CBidAskModeData::HasSymbol(const std::string& symbol) {
  if (symbol.empty() || g_pStockMgr == nullptr) return FALSE;
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  if (lists == nullptr) return FALSE;
  for (int g = 0; g < lists->GetGroupCount(bidask::kStatisticsGroupType); ++g) {
    std::string name;
    if (!lists->GetGroupInfo(bidask::kStatisticsGroupType, g, name)) continue;
    for (const std::string& sub : lists->GetSubGroups(bidask::kStatisticsGroupType, name)) {
      int handle = 0;
      if (!lists->GetGroupHandle(bidask::kStatisticsGroupType, name + "," + sub, handle, 0)) continue;
      const int count = lists->GetGroupSymbolCount(handle);
      SymbolRecord last;
      if (count > 0 && lists->GetGroupSymbolInfo(handle, count - 1, last) &&
          symbol == last.GetID())
        return TRUE;
    }
  }
  return FALSE;
}

int CBidAskModeData::IsColShown(int index) const {
  if (index < 0) return 1;
  return static_cast<size_t>(index) < m_showCol.size() ? m_showCol[static_cast<size_t>(index)] : 1;
}

void CBidAskModeData::SetColShown(int index, int value) {
  if (index >= 0 && static_cast<size_t>(index) < m_showCol.size()) m_showCol[static_cast<size_t>(index)] = value;
}

int CBidAskModeData::GetBidAskSet(int index) const {
  if (index < 0) return 0;
  return static_cast<size_t>(index) < m_bidAskSet.size() ? m_bidAskSet[static_cast<size_t>(index)] : 0;
}

void CBidAskModeData::SetBidAskSet(int index, int value) {
  if (index >= 0 && static_cast<size_t>(index) < m_bidAskSet.size()) m_bidAskSet[static_cast<size_t>(index)] = value;
}

const std::vector<UINT>& CBidAskModeData::GetShownChartIDs() const {
  if (m_chartIds.empty()) return AllChartIds();
  return m_selectChartIds.empty() ? m_chartIds : m_selectChartIds;
}

const CModeDataClass& CBidAskModeData::RuntimeClass() {
  static const CModeDataClass cls{"CBidAskModeData", PM_BIDASK, &CreateBidAskModeData};
  return cls;
}

const CModeDataClass& CBidAskModeData_Unused::RuntimeClass() {
  static const CModeDataClass cls{"CBidAskModeData_Unused", PM_BIDASK, &CreateUnusedBidAskModeData};
  return cls;
}

bool RegisterBidAskModeDataClass() { return RegisterModeDataClass(PM_BIDASK, &CBidAskModeData::RuntimeClass()); }
