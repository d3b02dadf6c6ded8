#pragma once
// The price overlays drawn over the main chart's bars in its price scale: the moving averages, the alligator,
// the moving-average channel, the Bollinger bands, the parabolic SAR and CDP.

#include "ta/TASubBase.h"

// Shared by the overlays: draws each line over the visible bars in the main chart's bounds.
class CTAOverlayBase : public CTASubBase {
 public:
  using CTASubBase::CTASubBase;
  void Draw(TADrawBlock& block) override;

 protected:
  void DrawOverlayLines(TADrawBlock& block);
  bool OverlayPointValid(const TADrawBlock& block, int bar) const;
};

class CTADataMA : public CTAOverlayBase {
 public:
  using CTAOverlayBase::CTAOverlayBase;
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  bool Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int changed,
                   int width) override;
  int GetRequiredBars() const override;
  bool IsLastValueChanged(const TABarList& bars) override;
  COLORREF GetLineColor(int line) const override;
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 1; }
  void Draw(TADrawBlock& block) override;

 private:
  double m_lastPrice = MISSING_VALUE;
  double m_beforeWindowPrice = MISSING_VALUE;
};

class CTADataAlligator : public CTAOverlayBase {
 public:
  CTADataAlligator(const CTAIndexArgument& argument, ITAOwner* owner);
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  bool Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int changed,
                   int width) override;
  int GetRequiredBars() const override { return ta::FIXED_REQUIRED_BARS; }
  COLORREF GetLineColor(int line) const override { return GetColor(ta::CLR_ALLIGATOR_FIRST + line); }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 3; }
};

// The channel and the bands share their window sum, their colour map and their change test.
class CTABandBase : public CTAOverlayBase {
 public:
  CTABandBase(const CTAIndexArgument& argument, ITAOwner* owner, int baseColour);
  bool Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int changed,
                   int width) override;
  int GetRequiredBars() const override;
  bool IsLastValueChanged(const TABarList& bars) override;
  COLORREF GetLineColor(int line) const override;
  int GetLineCount() const override;
  int GetChartKind() const override { return 5; }
  // The ranged formula over bars [start, end).
  virtual bool CalcRange(const TABarList& bars, int start, int end) = 0;
  // The band records, for the band-width oscillator that keeps its average beside them.
  TAOutputList& BandOutputs() { return m_outputs; }

 protected:
  bool RunFull(const TABarList& bars, bool rememberLastClose);
  // The window sum S of bar i; false when the bar is skipped.
  bool WindowSumAt(const TABarList& bars, int i, int n, double& sum) const;
  int m_baseColour;
  int32_t m_closeBeforeWindow = MISSING_INT;
  int32_t m_lastClose = MISSING_INT;
  bool m_checkLastClose = false;
};

class CTADataMAChannel : public CTABandBase {
 public:
  CTADataMAChannel(const CTAIndexArgument& argument, ITAOwner* owner)
      : CTABandBase(argument, owner, ta::CLR_MACHANNEL_BASE) {}
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  std::string GetName(int line, int symbolType) const override;
  bool CalcRange(const TABarList& bars, int start, int end) override;
};

class CTADataBBands : public CTABandBase {
 public:
  CTADataBBands(const CTAIndexArgument& argument, ITAOwner* owner);
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  std::string GetName(int line, int symbolType) const override;
  bool CalcRange(const TABarList& bars, int start, int end) override;
};

class CTADataSAR : public CTAOverlayBase {
 public:
  using CTAOverlayBase::CTAOverlayBase;
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  bool Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int changed,
                   int width) override;
  int GetRequiredBars() const override { return ta::FIXED_REQUIRED_BARS; }
  COLORREF GetLineColor(int) const override { return GetColor(ta::CLR_SAR); }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 17; }
  void Draw(TADrawBlock& block) override;
  bool CalcRange(const TABarList& bars, int start, int end);
};

class CTADataCDP : public CTAOverlayBase {
 public:
  using CTAOverlayBase::CTAOverlayBase;
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  int GetRequiredBars() const override { return 1; }
  COLORREF GetLineColor(int line) const override { return GetColor(ta::CLR_CDP_FIRST + line); }
  std::string GetName(int line, int symbolType) const override;
  int GetLineCount() const override { return 5; }
  int GetChartKind() const override { return 5; }
};
