#include "ta/kchart/KChartSubParam.h"

#include <exception>

#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/RecordAttrs.h"

using namespace kchart;

namespace {

// Indicator ids whose stored parameters older documents keep in another form.
constexpr int kIdKD = 1002;
constexpr int kIdKDSlow = 1003;
constexpr int kIdCCI = 1016;
constexpr int kIdKDJ = 1030;
constexpr int kIdVolume = 2001;
constexpr int kIdSymbolPrice = 37;
constexpr size_t kLineFlagCount = 4;

}  // namespace

CKChartSubParam::CKChartSubParam()
    : m_id{kGroupOscillator, kOscillatorFirst}, m_nParam{6, 12, 2, 3}, m_showLine{1, 1, 0, 0}, m_state(kStateSaved) {}

CKChartSubParam& CKChartSubParam::operator=(const CKChartSubParam& other) {
  CKChartSubParam copy(other);
  Swap(copy);
  return *this;
}

void CKChartSubParam::Swap(CKChartSubParam& o) noexcept {
  std::swap(m_subChart, o.m_subChart);
  m_id.swap(o.m_id);
  m_nParam.swap(o.m_nParam);
  m_param.swap(o.m_param);
  std::swap(m_y, o.m_y);
  std::swap(m_yRatio, o.m_yRatio);
  std::swap(m_labelShowType, o.m_labelShowType);
  m_showLine.swap(o.m_showLine);
  std::swap(m_state, o.m_state);
}

bool CKChartSubParam::operator==(const CKChartSubParam& o) const {
  return m_subChart == o.m_subChart && m_id == o.m_id && m_nParam == o.m_nParam && m_param == o.m_param &&
         m_y == o.m_y && m_yRatio == o.m_yRatio && m_labelShowType == o.m_labelShowType &&
         m_showLine == o.m_showLine;
}

int CKChartSubParam::Entry(const std::vector<int>& list, int index) { return ListEntry(list, index); }

void CKChartSubParam::SetEntry(std::vector<int>& list, int index, int value) { SetListEntry(list, index, value); }

BOOL CKChartSubParam::IsShown() const { return m_state != kStateHidden && m_subChart; }

void CKChartSubParam::RepairParams(int version) {
  const int id = GetID(1);
  if (version <= kVersionBBandScaled && id == kIdCCI) {
    SetNParam(1, 28);
    SetNParam(2, 42);
    SetNParam(3, 3);
  }
  if (version == kVersionNoRepair) return;
  if (version < kVersionParamsRepaired) {
    switch (id) {
      case kIdKD:
        SetNParam(1, 3);
        SetNParam(2, 3);
        break;
      case kIdKDSlow:
        SetNParam(1, 3);
        break;
      case kIdKDJ:
        SetNParam(3, GetNParam(1));
        SetNParam(1, 3);
        SetNParam(2, 3);
        break;
      case kIdVolume:
        SetNParam(2, 20);
        SetNParam(3, 60);
        break;
      default:
        break;
    }
  }
  if (version < kVersionSymbolPrice && id == kIdSymbolPrice) SetNParam(0, 1);
}

void CKChartSubParam::RepairLines(int version) {
  if (version == kVersionNoRepair || version > kVersionParamsRepaired || m_showLine.size() < kLineFlagCount) return;
  const int id = GetID(1);
  if (id == kIdKD || id == kIdKDJ) m_showLine[3] = 0;
  if (id == kIdVolume) {
    m_showLine[0] = 1;
    m_showLine[1] = 1;
    m_showLine[2] = 0;
    m_showLine[3] = 0;
  }
}

BOOL CKChartSubParam::Load(IAttrSet* element, int version, const CKChartSubParam& d) {
  try {
    CAttrSetHelper helper(element);
    helper.GetOptionalAttr("SubChart", m_subChart, d.m_subChart);
    helper.GetOptionalAttr("ID", m_id, d.m_id, d.m_id.size());
    if (GetID(1) == kRetiredVolumeId) SetID(1, kReplacingVolumeId);
    helper.GetOptionalAttr("nParam", m_nParam, d.m_nParam, kSubParamCount);
    RepairParams(version);
    helper.GetOptionalAttr("Param", m_param, d.m_param);
    helper.GetOptionalAttr("Y", m_y, d.m_y);
    helper.GetOptionalAttr("YRatio", m_yRatio, d.m_yRatio);
    helper.GetOptionalAttr("LabelShowType", m_labelShowType, d.m_labelShowType);
    helper.GetOptionalAttr("ShowLine", m_showLine, d.m_showLine, d.m_showLine.size());
    RepairLines(version);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKChartSubParam::Load %s", error.what());
    return FALSE;
  }
}

BOOL CKChartSubParam::Save(IAttrSet* element, int, const CKChartSubParam& d) const {
  try {
    CAttrSetHelper helper(element);
    SetAttrIfChanged(helper, "SubChart", m_subChart, d.m_subChart);
    SetAttrIfChanged(helper, "ID", m_id, d.m_id);
    SetAttrIfChanged(helper, "nParam", m_nParam, d.m_nParam);
    SetAttrIfChanged(helper, "Param", m_param, d.m_param);
    SetAttrIfChanged(helper, "YRatio", m_yRatio, d.m_yRatio);
    SetAttrIfChanged(helper, "LabelShowType", m_labelShowType, d.m_labelShowType);
    SetAttrIfChanged(helper, "ShowLine", m_showLine, d.m_showLine);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKChartSubParam::Save %s", error.what());
    return FALSE;
  }
}
