#pragma once
// ITAOwner: what a calculator asks of the chart object that owns it (colours, the K-line data set, log scale,
// volume unit). The chart object implements it; calculators never hold colours or reach the chart windows.

#include <memory>

#include "data/HistData.h"
#include "platform/core/WinTypes.h"

class ITAOwner {
 public:
  virtual ~ITAOwner() = default;
  virtual COLORREF GetColor(int index) const = 0;
  // The K-line data set (series kind 0, no parameter text); empty when the owner holds none.
  virtual std::shared_ptr<CHistData> GetHistData() const = 0;
  virtual bool IsLogScale() const = 0;
  virtual int GetVolumeUnit() const = 0;
  virtual int GetVolumeSource() const = 0;
};
