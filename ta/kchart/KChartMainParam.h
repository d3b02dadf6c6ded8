#pragma once
// The settings of a K chart's main area for one bar frequency: chart type and Y axis, the eight MA lines and
// the overlays with their parameters, the area's height, the compare symbol and the transient display state.
// Saved as the attributes of one element, only where they differ from a defaults record.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class IAttrSet;

class CKChartMainParam {
 public:
  CKChartMainParam();
  CKChartMainParam(const CKChartMainParam& other) = default;
  CKChartMainParam& operator=(const CKChartMainParam& other);
  void Swap(CKChartMainParam& other) noexcept;

  // Every field but the state, and the compare symbol only for chart type 4.
  bool operator==(const CKChartMainParam& other) const;
  bool operator!=(const CKChartMainParam& other) const { return !(*this == other); }

  // Every attribute is optional: the defaults record stands in for a missing one. FALSE when reading failed
  // (the fields read before keep their new values).
  BOOL Load(IAttrSet* element, int version, const CKChartMainParam& defaults);
  // Writes only the attributes that differ from the defaults record.
  BOOL Save(IAttrSet* element, int version, const CKChartMainParam& defaults) const;

  // Type, or 5 (no main chart) while the area is hidden by another one's magnification.
  int GetChartType() const;
  void SetChartType(int type) { m_type = type; }
  int GetCoord() const { return m_coord; }
  // Only 1 or 2.
  void SetCoord(int coord);
  // Index outside the list: the getters answer -1 (IsMA false), the setters do nothing.
  int GetOXParam(int index) const { return Entry(m_ox, index); }
  void SetOXParam(int index, int value) { SetEntry(m_ox, index, value); }
  int GetTLB() const { return m_tlb; }
  void SetTLB(int value) { m_tlb = value; }
  BOOL IsMA(int index) const { return Entry(m_bMA, index) > 0; }
  void SetMA(int index, BOOL shown) { SetEntry(m_bMA, index, shown ? 1 : 0); }
  int GetMAParam(int index) const { return Entry(m_ma, index); }
  void SetMAParam(int index, int period) { SetEntry(m_ma, index, period); }
  int GetMACalcType(int index) const { return Entry(m_maCalcType, index); }
  // Values outside 0-2 are ignored.
  void SetMACalcType(int index, int value);
  int GetMABasisType(int index) const { return Entry(m_maBasisType, index); }
  // Values outside 0-5 are ignored.
  void SetMABasisType(int index, int value);

  BOOL IsAlligator() const { return m_alligator; }
  void SetAlligator(BOOL on) { m_alligator = on != FALSE; }
  BOOL IsMAChannel() const { return m_bMAChannel; }
  void SetMAChannel(BOOL on) { m_bMAChannel = on != FALSE; }
  BOOL IsBBand() const { return m_bBBand; }
  void SetBBand(BOOL on) { m_bBBand = on != FALSE; }
  BOOL IsSAR() const { return m_bSAR; }
  void SetSAR(BOOL on) { m_bSAR = on != FALSE; }
  BOOL IsCDP() const { return m_cdp; }
  void SetCDP(BOOL on) { m_cdp = on != FALSE; }
  BOOL IsIKH() const { return m_bIKH; }
  void SetIKH(BOOL on) { m_bIKH = on != FALSE; }
  BOOL IsPVHAccum() const { return m_bPVHAccum; }
  void SetPVHAccum(BOOL on) { m_bPVHAccum = on != FALSE; }
  BOOL IsZigZag() const { return m_bZigZag; }
  void SetZigZag(BOOL on) { m_bZigZag = on != FALSE; }
  BOOL IsCtrlCost() const { return m_bCtrlCost; }
  void SetCtrlCost(BOOL on) { m_bCtrlCost = on != FALSE; }

  int GetMAChannelParam(int index) const { return Entry(m_maChannel, index); }
  void SetMAChannelParam(int index, int value) { SetEntry(m_maChannel, index, value); }
  int GetBBandParam(int index) const { return Entry(m_bBand, index); }
  void SetBBandParam(int index, int value) { SetEntry(m_bBand, index, value); }
  int GetSARParam(int index) const { return Entry(m_sar, index); }
  void SetSARParam(int index, int value) { SetEntry(m_sar, index, value); }
  int GetIKHParam(int index) const { return Entry(m_ikh, index); }
  void SetIKHParam(int index, int value) { SetEntry(m_ikh, index, value); }
  int GetPVHAccumParam(int index) const { return Entry(m_pvhAccum, index); }
  void SetPVHAccumParam(int index, int value) { SetEntry(m_pvhAccum, index, value); }
  int GetPVDisplayType() const { return m_pvDisplayType; }
  void SetPVDisplayType(int value) { m_pvDisplayType = value; }
  int GetZGParam() const { return m_zgParam; }
  void SetZGParam(int value) { m_zgParam = value; }
  int GetZGParamType() const { return m_zgParamType; }
  void SetZGParamType(int value) { m_zgParamType = value; }
  int GetZGCalcBasis() const { return m_zgCalcBasis; }
  void SetZGCalcBasis(int value) { m_zgCalcBasis = value; }

  int GetY() const { return m_y; }
  void SetY(int y) { m_y = y; }
  double GetYRatio() const { return m_yRatio; }
  void SetYRatio(double ratio) { m_yRatio = ratio; }
  std::string GetCompareSymbol() const { return m_compareSymbol; }
  void SetCompareSymbol(const std::string& symbol) { m_compareSymbol = symbol; }
  // 1 as saved, 2 magnified, 3 hidden while another area is magnified; never saved.
  int GetState() const { return m_state; }
  void SetState(int state) { m_state = state; }

 private:
  static int Entry(const std::vector<int>& list, int index);
  static void SetEntry(std::vector<int>& list, int index, int value);

  int m_type;
  int m_coord;
  std::vector<int> m_ox;
  int m_tlb;
  std::vector<int> m_bMA;
  std::vector<int> m_ma;
  std::vector<int> m_maCalcType;
  std::vector<int> m_maBasisType;
  bool m_alligator = false;
  bool m_bMAChannel = false;
  std::vector<int> m_maChannel;
  bool m_bBBand = false;
  std::vector<int> m_bBand;
  bool m_bSAR = false;
  std::vector<int> m_sar;
  bool m_cdp = false;
  bool m_bIKH = false;
  std::vector<int> m_ikh;
  bool m_bPVHAccum = false;
  std::vector<int> m_pvhAccum;
  int m_pvDisplayType;
  bool m_bZigZag = false;
  int m_zgParam;
  int m_zgParamType;
  int m_zgCalcBasis;
  int m_y = 0;
  double m_yRatio = 0.0;
  std::string m_compareSymbol;
  bool m_bCtrlCost = false;
  int m_state;
};
