/*
 * Holds the main area's settings and moves them between memory and the attributes of one element.
 * Load and Save work against a defaults record: Save leaves out what equals it and Load fills the
 * gap from it, so both need records with the same values or an omitted setting comes back changed.
 * Assignment goes through Swap, and the comparison tells CKChartModeData whether a record needs
 * saving. A new field therefore has to be considered in the constructor, Swap, the comparison,
 * Load and Save together.
 */
#include "ta/kchart/KChartMainParam.h"

#include <cmath>
#include <exception>

#include "ext/base/AttrSet.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/RecordAttrs.h"

using namespace kchart;

namespace {

// Older documents stored the band widths in whole units; the present form keeps hundredths.
constexpr int kBBandScalePowers[] = {0, 2, 2, 0};

}  // namespace

// The first four of the eight MA lines start out shown. Their periods are 0 here; CKChartModeData
// runs SetMADefaults over its records afterwards. The two band widths are in hundredths, so 200
// stands for 2.00.
CKChartMainParam::CKChartMainParam()
    : m_type(kDefaultChartType),
      m_coord(kCoordLinear),
      m_ox{1, 50, 3},
      m_tlb(3),
      m_bMA{1, 1, 1, 1, 0, 0, 0, 0},
      m_ma(kMACount, 0),
      m_maCalcType(kMACount, 0),
      m_maBasisType(kMACount, 0),
      m_maChannel{10, 3, 3, 1},
      m_bBand{20, 200, 200, 1},
      m_sar{2, 2, 2},
      m_ikh{9, 26, 52},
      m_pvhAccum{10},
      m_pvDisplayType(0),
      m_zgParam(5),
      m_zgParamType(0),
      m_zgCalcBasis(3),
      m_state(kStateSaved) {}

// The copy is made before anything changes, so a failed allocation leaves this record as it was.
// Assigning a record to itself works as well.
CKChartMainParam& CKChartMainParam::operator=(const CKChartMainParam& other) {
  CKChartMainParam copy(other);
  Swap(copy);
  return *this;
}

// Assignment is built on this, so a field left out here would silently keep its old value in every
// assignment.
void CKChartMainParam::Swap(CKChartMainParam& o) noexcept {
  std::swap(m_type, o.m_type);
  std::swap(m_coord, o.m_coord);
  m_ox.swap(o.m_ox);
  std::swap(m_tlb, o.m_tlb);
  m_bMA.swap(o.m_bMA);
  m_ma.swap(o.m_ma);
  m_maCalcType.swap(o.m_maCalcType);
  m_maBasisType.swap(o.m_maBasisType);
  std::swap(m_alligator, o.m_alligator);
  std::swap(m_bMAChannel, o.m_bMAChannel);
  m_maChannel.swap(o.m_maChannel);
  std::swap(m_bBBand, o.m_bBBand);
  m_bBand.swap(o.m_bBand);
  std::swap(m_bSAR, o.m_bSAR);
  m_sar.swap(o.m_sar);
  std::swap(m_cdp, o.m_cdp);
  std::swap(m_bIKH, o.m_bIKH);
  m_ikh.swap(o.m_ikh);
  std::swap(m_bPVHAccum, o.m_bPVHAccum);
  m_pvhAccum.swap(o.m_pvhAccum);
  std::swap(m_pvDisplayType, o.m_pvDisplayType);
  std::swap(m_bZigZag, o.m_bZigZag);
  std::swap(m_zgParam, o.m_zgParam);
  std::swap(m_zgParamType, o.m_zgParamType);
  std::swap(m_zgCalcBasis, o.m_zgCalcBasis);
  std::swap(m_y, o.m_y);
  std::swap(m_yRatio, o.m_yRatio);
  m_compareSymbol.swap(o.m_compareSymbol);
  std::swap(m_bCtrlCost, o.m_bCtrlCost);
  std::swap(m_state, o.m_state);
}

// SaveCharts in CKChartModeData skips a record that compares equal to its default, so a difference
// ignored here does not by itself get the record written.
bool CKChartMainParam::operator==(const CKChartMainParam& o) const {
  return m_type == o.m_type && m_coord == o.m_coord && m_ox == o.m_ox && m_tlb == o.m_tlb && m_bMA == o.m_bMA &&
         m_ma == o.m_ma && m_maCalcType == o.m_maCalcType && m_maBasisType == o.m_maBasisType &&
         m_alligator == o.m_alligator && m_bMAChannel == o.m_bMAChannel && m_maChannel == o.m_maChannel &&
         m_bBBand == o.m_bBBand && m_bBand == o.m_bBand && m_bSAR == o.m_bSAR && m_sar == o.m_sar &&
         m_cdp == o.m_cdp && m_bIKH == o.m_bIKH && m_ikh == o.m_ikh && m_bPVHAccum == o.m_bPVHAccum &&
         m_pvhAccum == o.m_pvhAccum && m_pvDisplayType == o.m_pvDisplayType && m_bZigZag == o.m_bZigZag &&
         m_zgParam == o.m_zgParam && m_zgParamType == o.m_zgParamType && m_zgCalcBasis == o.m_zgCalcBasis &&
         m_y == o.m_y && m_yRatio == o.m_yRatio && m_bCtrlCost == o.m_bCtrlCost &&
         (m_type != kChartTypeCompare || m_compareSymbol == o.m_compareSymbol);
}

int CKChartMainParam::Entry(const std::vector<int>& list, int index) { return ListEntry(list, index); }

void CKChartMainParam::SetEntry(std::vector<int>& list, int index, int value) { SetListEntry(list, index, value); }

// The stored type is left alone while the area is hidden, so resetting the state brings the chart
// back without anyone having to remember its type.
int CKChartMainParam::GetChartType() const { return m_state == kStateHidden ? kChartTypeNone : m_type; }

// An unknown value is dropped and not replaced by a default, so the coordinate set before stays.
void CKChartMainParam::SetCoord(int coord) {
  if (coord == kCoordLinear || coord == kCoordLog) m_coord = coord;
}

// The lower bound also stops the -1 that the getter gives for a bad index from being copied into
// another entry.
void CKChartMainParam::SetMACalcType(int index, int value) {
  if (value >= 0 && value <= kMACalcTypeLast) SetEntry(m_maCalcType, index, value);
}

void CKChartMainParam::SetMABasisType(int index, int value) {
  if (value >= 0 && value <= kMABasisTypeLast) SetEntry(m_maBasisType, index, value);
}

// Reads straight into the fields, with the defaults record standing in attribute by attribute. The
// version matters only for the band widths.
BOOL CKChartMainParam::Load(IAttrSet* element, int version, const CKChartMainParam& d) {
  try {
    CAttrSetHelper helper(element);
    helper.GetOptionalAttr("Type", m_type, d.m_type);
    helper.GetOptionalAttr("Coord", m_coord, d.m_coord);
    helper.GetOptionalAttr("OX", m_ox, d.m_ox, d.m_ox.size());
    helper.GetOptionalAttr("TLB", m_tlb, d.m_tlb);
    helper.GetOptionalAttr("bMA", m_bMA, d.m_bMA, kMAMinCount);
    helper.GetOptionalAttr("MA", m_ma, d.m_ma, kMAMinCount);
    // Through the setters, so a stored type out of range keeps the record's previous one.
    std::vector<int> scratch;
    helper.GetOptionalAttr("MACalcType", scratch, d.m_maCalcType, kMAMinCount);
    for (size_t i = 0; i < scratch.size(); ++i) SetMACalcType(static_cast<int>(i), scratch[i]);
    helper.GetOptionalAttr("MABasisType", scratch, d.m_maBasisType, kMAMinCount);
    for (size_t i = 0; i < scratch.size(); ++i) SetMABasisType(static_cast<int>(i), scratch[i]);
    helper.GetOptionalAttr("Alligator", m_alligator, d.m_alligator);
    helper.GetOptionalAttr("bMAChnnel", m_bMAChannel, d.m_bMAChannel);
    helper.GetOptionalAttr("MAChannel", m_maChannel, d.m_maChannel, kChannelMinCount);
    helper.GetOptionalAttr("bBBand", m_bBBand, d.m_bBBand);
    helper.GetOptionalAttr("BBand", m_bBand, d.m_bBand, kChannelMinCount);
    // Only values the element itself holds are in the old form; the defaults record's are present ones.
    std::string storedBand;
    std::vector<int> stored;
    // The raw text is parsed a second time because m_bBand no longer shows whether its values came
    // from the element or the defaults. The upper length limit keeps the index below inside
    // m_bBand.
    if (version <= kVersionBBandScaled && element->GetAttrText("BBand", storedBand) &&
        CAttrSetHelper::ParseIntList(storedBand, stored) && stored.size() >= kChannelMinCount &&
        stored.size() <= m_bBand.size()) {
      for (size_t i = 0; i < stored.size() && i < std::size(kBBandScalePowers); ++i) {
        // Old widths become hundredths: a stored 20,2,2,1 is multiplied by 1, 100, 100 and 1 and
        // gives 20,200,200,1. The first and last values are not widths and keep their size.
        const float scaled = static_cast<float>(m_bBand[i]) * std::pow(10.0f, static_cast<float>(kBBandScalePowers[i]));
        m_bBand[i] = static_cast<int>(scaled);
      }
    }
    helper.GetOptionalAttr("bSAR", m_bSAR, d.m_bSAR);
    helper.GetOptionalAttr("SAR", m_sar, d.m_sar, d.m_sar.size());
    helper.GetOptionalAttr("CDP", m_cdp, d.m_cdp);
    helper.GetOptionalAttr("bIKH", m_bIKH, d.m_bIKH);
    helper.GetOptionalAttr("IKH", m_ikh, d.m_ikh, d.m_ikh.size());
    helper.GetOptionalAttr("bPVHAccum", m_bPVHAccum, d.m_bPVHAccum);
    helper.GetOptionalAttr("PVHAccum", m_pvhAccum, d.m_pvhAccum, d.m_pvhAccum.size());
    helper.GetOptionalAttr("PVDisplayType", m_pvDisplayType, d.m_pvDisplayType);
    helper.GetOptionalAttr("bZigZag", m_bZigZag, d.m_bZigZag);
    helper.GetOptionalAttr("ZGParam", m_zgParam, d.m_zgParam);
    helper.GetOptionalAttr("ZGParamType", m_zgParamType, d.m_zgParamType);
    helper.GetOptionalAttr("ZGCalcBasis", m_zgCalcBasis, d.m_zgCalcBasis);
    // The control-cost overlay never survives a load; a document that had it on is corrected in place.
    bool ctrlCost = false;
    helper.GetOptionalAttr("bCtrlCost", ctrlCost, false);
    // The only place where Load writes to the element; the other attributes are just read.
    if (ctrlCost) helper.SetAttr("bCtrlCost", false);
    m_bCtrlCost = false;
    helper.GetOptionalAttr("Y", m_y, d.m_y);
    helper.GetOptionalAttr("YRatio", m_yRatio, d.m_yRatio);
    helper.GetOptionalAttr("CompareSymbol", m_compareSymbol, d.m_compareSymbol);
    return TRUE;
  } catch (const std::exception& error) {
    // The exception ends here. LoadCharts does not look at the FALSE, so a record that fails to
    // load does not keep the following ones from being read.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKChartMainParam::Load %s", error.what());
    return FALSE;
  }
}

// The version is not used: the widths go out in hundredths whatever it says. The document must
// therefore carry a version above kVersionBBandScaled, or the next Load would scale them again and
// turn 200 into 20000.
BOOL CKChartMainParam::Save(IAttrSet* element, int, const CKChartMainParam& d) const {
  try {
    CAttrSetHelper helper(element);
    // A value equal to the default is not written, so changing a default also changes what
    // existing documents mean wherever the attribute is missing.
    SetAttrIfChanged(helper, "Type", m_type, d.m_type);
    SetAttrIfChanged(helper, "OX", m_ox, d.m_ox);
    SetAttrIfChanged(helper, "TLB", m_tlb, d.m_tlb);
    SetAttrIfChanged(helper, "bMA", m_bMA, d.m_bMA);
    SetAttrIfChanged(helper, "MA", m_ma, d.m_ma);
    SetAttrIfChanged(helper, "Alligator", m_alligator, d.m_alligator);
    // The key has to match the one in Load letter for letter, and stored documents already use
    // this spelling.
    SetAttrIfChanged(helper, "bMAChnnel", m_bMAChannel, d.m_bMAChannel);
    SetAttrIfChanged(helper, "MAChannel", m_maChannel, d.m_maChannel);
    SetAttrIfChanged(helper, "bBBand", m_bBBand, d.m_bBBand);
    SetAttrIfChanged(helper, "BBand", m_bBand, d.m_bBand);
    SetAttrIfChanged(helper, "bSAR", m_bSAR, d.m_bSAR);
    SetAttrIfChanged(helper, "SAR", m_sar, d.m_sar);
    SetAttrIfChanged(helper, "CDP", m_cdp, d.m_cdp);
    SetAttrIfChanged(helper, "bIKH", m_bIKH, d.m_bIKH);
    SetAttrIfChanged(helper, "IKH", m_ikh, d.m_ikh);
    SetAttrIfChanged(helper, "bPVHAccum", m_bPVHAccum, d.m_bPVHAccum);
    SetAttrIfChanged(helper, "PVHAccum", m_pvhAccum, d.m_pvhAccum);
    SetAttrIfChanged(helper, "PVDisplayType", m_pvDisplayType, d.m_pvDisplayType);
    SetAttrIfChanged(helper, "bZigZag", m_bZigZag, d.m_bZigZag);
    SetAttrIfChanged(helper, "ZGParam", m_zgParam, d.m_zgParam);
    SetAttrIfChanged(helper, "ZGParamType", m_zgParamType, d.m_zgParamType);
    SetAttrIfChanged(helper, "ZGCalcBasis", m_zgCalcBasis, d.m_zgCalcBasis);
    SetAttrIfChanged(helper, "YRatio", m_yRatio, d.m_yRatio);
    SetAttrIfChanged(helper, "Coord", m_coord, d.m_coord);
    SetAttrIfChanged(helper, "CompareSymbol", m_compareSymbol, d.m_compareSymbol);
    SetAttrIfChanged(helper, "MACalcType", m_maCalcType, d.m_maCalcType);
    SetAttrIfChanged(helper, "MABasisType", m_maBasisType, d.m_maBasisType);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKChartMainParam::Save %s", error.what());
    return FALSE;
  }
}
