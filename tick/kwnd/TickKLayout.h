#pragma once
// The geometry and the bar window of the small K-line chart of a tick pane, free of the window: where the price and
// time axes, the chart with its main and volume areas and the frequency button lie; how many bar slots fit; which
// records are shown, with how many blank slots right of the newest; how live records move the shown range; and the
// drawing tools' keys of the two areas.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

namespace tickk {

// Pixels between bar slots, the slot count of a window without a client area, the frequency button's size.
constexpr int kBarSpacing = 8;
constexpr int kDefaultSlots = 200;
constexpr int kDefaultBlank = 2;
constexpr int kTickBlankDivisor = 5;
constexpr int kButtonSize = 16;
constexpr int kButtonInset = 2;
constexpr int kEdgeInset = 2;
constexpr int kAxisGap = 2;
// The sample text whose size in the smaller digit font fixes the price axis's width and the rows.
constexpr const char kAxisSample[] = "999999.";
// The volume area is the lower quarter of the chart.
constexpr int kVolumeShareDivisor = 4;
// The drawing tools' key of the main area and the fields of the volume area's key.
constexpr const char kMainAreaKey[] = "2";
constexpr int kVolumeIndicator = 2001;
constexpr int kVolumeKeyParts[] = {5, 10, 2};
constexpr int kAreaKeyFieldCount = 5;

}  // namespace tickk

struct TickKRects {
  CRect chart;
  CRect area[2];  // main, volume
  CRect priceAxis;
  CRect timeAxis;
  CRect button;
};

class CTickKLayout {
 public:
  // The parts inside a rectangle, with the size of "999999." in the smaller digit font; all empty for an empty
  // rectangle.
  static TickKRects Layout(const CRect& rect, CSize sample);
  // Main area above, volume area the lower quarter; both empty for an empty chart.
  static void SplitAreas(const CRect& chart, CRect area[2]);
  // Slots of 8 pixels in the chart's width, at least 1.
  static int CalcBarSlots(int width);

  // The drawing tools' key of an area ("2" the main area, "2001,5,10,2,n" the volume area n), the area a key names
  // (0 for one of another shape) and the key without its area.
  static std::string GetAreaKey(int area);
  static int ParseAreaKey(const std::string& key);
  static void NormalizeAreaKey(std::string& key);
};

// The shown range of the small K chart: first and last slot index over the records (last may lie beyond the newest
// record: blank slots), the slot count and the blank slots kept right of the newest.
class CTickKRange {
 public:
  int first = 0;
  int last = 0;
  int slots = tickk::kDefaultSlots;
  int blank = tickk::kDefaultBlank;

  // A new load: the slot count for the chart width (200 without a client area) and the blank slots of the
  // frequency (a fifth of the slots for ticks, else 2; one less than the slots when there are at most 2).
  void Reset(bool hasClient, int chartWidth, bool tick);
  // The range ends with the blank slots after the newest of `records`, or fills the slots from 0 when there are
  // fewer records than slots.
  void Anchor(int records);
  // The shown slots after the newest record, and the warm-up bars before the first shown one.
  int Beyond(int records) const;
  int WarmUp(int requiredBars) const;
  // Live records: `added` new ones (0 when only the newest changed) of `records` now held. A day-based chart, or
  // one without new records, moves the whole range by `added`; a tick or minute chart uses up blank slots and, when
  // they run out, starts a new margin and re-anchors on the newest record.
  void OnNewRecords(int added, int records, bool tickOrMinute, bool tick);
  // The x offset of the first bar inside the chart.
  int BarOffset(int records, int chartWidth) const;

 private:
  int NewBlank(bool tick) const;
};

namespace tickk {
// The window's kind among the tick pane's sub-windows.
constexpr int kTickKindKChart = 8;
// Colours of the window (indexes of its colour set) and the ids of its frequency button and menu.
constexpr int kColorBackground = 20;
constexpr int kColorChart = 41;
constexpr int kColorFrame = 70;
constexpr int kColorAxisText = 74;
constexpr UINT kFreqButtonId = 8998;
// Both value labels share one control id.
constexpr UINT kValueLabelId = 9000;
constexpr UINT kFreqMenu = 8580;
constexpr UINT kFreqCommandTick = 8582;
constexpr UINT kFreqCommandsAdjusted[] = {8598, 8599, 8600};
// The tool kinds the window hosts, and the tick series a minute chart reads.
constexpr unsigned kToolFlags = 0x1001;
constexpr int kTickSeries = 1;
constexpr int kMinuteTickSeries = 51;
constexpr int kVolumeArea = 1;
constexpr int kDigitFont = 1;
constexpr int kTextFont = 0;
}  // namespace tickk
