#pragma once
// The settings of one K-chart sub area for one bar frequency: whether it is shown, its indicator (group and
// id) with four numeric parameters and a text, its height, how its labels show, which of its lines are drawn,
// and the transient display state. Saved as the attributes of one element, only where they differ from a
// defaults record; older documents are brought to the present parameters on load.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class IAttrSet;

class CKChartSubParam {
 public:
  CKChartSubParam();
  CKChartSubParam(const CKChartSubParam& other) = default;
  CKChartSubParam& operator=(const CKChartSubParam& other);
  void Swap(CKChartSubParam& other) noexcept;

  // Every field but the state.
  bool operator==(const CKChartSubParam& other) const;
  bool operator!=(const CKChartSubParam& other) const { return !(*this == other); }

  BOOL Load(IAttrSet* element, int version, const CKChartSubParam& defaults);
  BOOL Save(IAttrSet* element, int version, const CKChartSubParam& defaults) const;

  // SubChart, but false while the area is hidden by another one's magnification.
  BOOL IsShown() const;
  void SetShown(BOOL shown) { m_subChart = shown != FALSE; }
  // Index outside the list: the getters answer -1 (IsLineShown false), the setters do nothing.
  int GetID(int index) const { return Entry(m_id, index); }
  void SetID(int index, int value) { SetEntry(m_id, index, value); }
  int GetNParam(int index) const { return Entry(m_nParam, index); }
  void SetNParam(int index, int value) { SetEntry(m_nParam, index, value); }
  std::string GetParam() const { return m_param; }
  void SetParam(const std::string& text) { m_param = text; }
  int GetY() const { return m_y; }
  void SetY(int y) { m_y = y; }
  double GetYRatio() const { return m_yRatio; }
  void SetYRatio(double ratio) { m_yRatio = ratio; }
  int GetLabelShowType() const { return m_labelShowType; }
  void SetLabelShowType(int type) { m_labelShowType = type; }
  BOOL IsLineShown(int index) const { return Entry(m_showLine, index) > 0; }
  void SetLineShown(int index, BOOL shown) { SetEntry(m_showLine, index, shown ? 1 : 0); }
  int GetState() const { return m_state; }
  void SetState(int state) { m_state = state; }

 private:
  static int Entry(const std::vector<int>& list, int index);
  static void SetEntry(std::vector<int>& list, int index, int value);
  // The repairs of parameters stored by older versions, before and after the line flags are read.
  void RepairParams(int version);
  void RepairLines(int version);

  bool m_subChart = false;
  std::vector<int> m_id;
  std::vector<int> m_nParam;
  std::string m_param;
  int m_y = 0;
  double m_yRatio = 0.0;
  int m_labelShowType = 0;
  std::vector<int> m_showLine;
  int m_state;
};
