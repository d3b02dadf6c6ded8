#pragma once
// The volume scale of an intraday chart: the day's ticks summed per minute, the largest minute, the label values of
// the volume panel and the width of their column.

#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "tick/chartcalc/ChartCalcConstants.h"
#include "tick/chartcalc/TickChartCalcRect.h"
#include "tick/chartcalc/TickChartLabelBase.h"
#include "tick/chartcalc/TickChartMap.h"

class CWnd;

class CTickChartCalcVol : public CTickChartLabelBase {
 public:
  void SetData(CStockKey* key, CTickModeData* settings);

  // The minutes with volume (start seconds, ascending) and their volumes; false on an empty tick series or when
  // memory for the arrays cannot be had (both left empty).
  bool CalcMinuteVolumes();
  // The largest minute volume; changed when it moved. False without minutes.
  bool CalcMaxVolume(int& changed);
  bool CalcVolumeLabels(CDC* dc, const CRect& client);
  bool CalcVolumeLabels(CDC* dc, const CWnd* owner);
  bool CalcVolumeLabelWidth(CDC* dc);

  // The maximum and the label step before the panel's adjustments; false when not shown or the maximum is negative.
  bool GetVolumeScale(bool shown, int& max, int& step) const;
  // Floors time to its minute; the index of that minute in the arrays (-1 and false when absent).
  bool FindMinute(int& time, int& index) const;
  void GetMinuteVolumes(std::vector<UINT>& times, std::vector<UINT>& volumes) const {
    times = m_times;
    volumes = m_volumes;
  }
  void GetVolumeLabels(int labels[chartcalc::kVolumeLabelSlots]) const;
  int GetMaxVolume() const { return m_maxVolume; }
  int GetVolumeLabelWidth() const { return m_labelWidth; }
  // Whether the volume panel's labels show; false without settings.
  bool IsVolumeShown(bool& shown) const;

  // The step of the volume labels for a maximum (1, 2, 3, 5 ... times a power of ten).
  static int VolumeStep(int max);

 private:
  std::vector<UINT> m_times;
  std::vector<UINT> m_volumes;
  int m_maxVolume = 0;
  int m_labelWidth = 0;
  int m_labels[chartcalc::kVolumeLabelSlots] = {};
  CTickChartMap m_map;
  CTickChartCalcRect m_rect;
};
