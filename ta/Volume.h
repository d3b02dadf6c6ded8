#pragma once
// The volume indicators (ids 2001 to 2017): the volume bars with their averages, on-balance volume and the
// accumulation, ratio, index and rate-of-change indicators built from volume and price.

#include "ta/TARoutines.h"
#include "ta/TASubBase.h"

// What the volume family shares: the name entry, the ranged-or-full recalculation and the formula by id.
class CTAVolumeBase : public CTASubBase {
 public:
  CTAVolumeBase(const CTAIndexArgument& argument, ITAOwner* owner);
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  bool Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int changed,
                   int width) override;
  bool EnumLines(std::string*& cursor) override;
  int GetRequiredBars() const override;
  bool IsLastValueChanged(const TABarList& bars) override;
  bool IsValidValue(double value, int line) const override;
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override;
  // The formula of the id over [start, end); `full` marks the full calculation (the cumulative ones start at
  // the year start there).
  bool Formula(const TABarList& bars, int start, int end, bool full, int refIndex);

 protected:
  CTABar m_lastBar;
  bool m_lastBarTaken = false;
};

class CTADataVol_Vol : public CTAVolumeBase {
 public:
  CTADataVol_Vol(const CTAIndexArgument& argument, ITAOwner* owner);
  COLORREF GetLineColor(int line) const override;
  void Draw(TADrawBlock& block) override;
  // The value-window entries without units, as the chart object shows the volume.
  int FormatPlainValueLabel(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                            std::string* cursor, int flag);

 protected:
  bool IncludeInTitle(int line) const override;
};

class CTADataVol_Price : public CTAVolumeBase {
 public:
  using CTAVolumeBase::CTAVolumeBase;
  void Draw(TADrawBlock& block) override;
};

// The classes that differ only in their formula and name (the id tells them apart).
#define VK_TA_VOLUME_CLASS(Name)                   \
  class Name : public CTAVolumeBase {               \
   public:                                          \
    using CTAVolumeBase::CTAVolumeBase;             \
  };
VK_TA_VOLUME_CLASS(CTADataVol_OBV)
VK_TA_VOLUME_CLASS(CTADataVol_VAO)
VK_TA_VOLUME_CLASS(CTADataVol_VA)
VK_TA_VOLUME_CLASS(CTADataVol_VR)
VK_TA_VOLUME_CLASS(CTADataVol_TAPI)
VK_TA_VOLUME_CLASS(CTADataVol_CVI)
VK_TA_VOLUME_CLASS(CTADataVol_CV)
VK_TA_VOLUME_CLASS(CTADataVol_EMV)
VK_TA_VOLUME_CLASS(CTADataVol_MFI)
VK_TA_VOLUME_CLASS(CTADataVol_NVI)
VK_TA_VOLUME_CLASS(CTADataVol_PVI)
VK_TA_VOLUME_CLASS(CTADataVol_PVT)
VK_TA_VOLUME_CLASS(CTADataVol_VVA)
VK_TA_VOLUME_CLASS(CTADataVol_VRC)
VK_TA_VOLUME_CLASS(CTADataVol_PVC)
#undef VK_TA_VOLUME_CLASS
