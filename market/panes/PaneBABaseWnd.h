#pragma once
// CPaneBABaseWnd: the five best levels of one side of the owner's symbol, each price with its volume and, when the
// window is wide enough, a volume bar between them; the integrated information windows set an ask and a bid side
// next to each other. The window keeps no quote of its own: every value is read from the owner's key at paint time.

#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "tick/PaneItemWnd.h"

class CDC;

class CPaneBABaseWnd : public CPaneItemWnd {
  DECLARE_DYNAMIC(CPaneBABaseWnd, CPaneItemWnd)

 public:
  static constexpr int kLevels = 5;
  // Below this bar width the plain two-column layout is used.
  static constexpr int kMinBarWidth = 50;

  // The cells the last paint drew, each with the quote field shown in it.
  const std::vector<PaneFieldArea>& GetHits() const { return m_hits; }
  // Whether the last paint used the layout with bars, and the bars' full-scale volume.
  bool IsBarLayout() const { return m_barLayout; }
  // The display text of a level field and its value; "--" for a missing or zero price, kMissingInt for other fields.
  int GetCellValue(int field, std::string& text) const;
  // The largest volume of the side's five levels, 0 when none is above it.
  int GetMaxVolume() const;

  void OnDataNotify(int type, const void* payload, int concerned) override;
  void DrawBackground(CDC* dc, int scale) override;
  PaneChildItem GetItemAt(CPoint point) const override;

 protected:
  CPaneBABaseWnd() = default;
  // The side: the price and volume fields of a row (row 0 at the top), whether the price column is the left one,
  // the bar's colour index, the direction it grows in, and the bar column's width as a share of the data columns'.
  virtual int PriceField(int row) const = 0;
  virtual int VolumeField(int row) const = 0;
  virtual bool PriceOnLeft() const = 0;
  virtual int BarColour() const = 0;
  virtual int BarStyle() const = 0;
  virtual double BarShare() const = 0;

  void OnDraw(CDC* dc) override;

 private:
  void DrawLevels(CDC* dc, const CRect& rect);
  void DrawCell(CDC* dc, CRect cell, const CRect& outer, int field);

  std::vector<PaneFieldArea> m_hits;
  bool m_barLayout = false;
};
