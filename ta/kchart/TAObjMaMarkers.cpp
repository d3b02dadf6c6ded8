// The moving-average back markers of the main chart: for each average, the bar whose price is the oldest one it
// still holds, found from the last real bar of the window and placed among the visible slots.

#include <memory>
#include <vector>

#include "ta/kchart/MABackInfo.h"
#include "ta/kchart/TAObj.h"

namespace {

// The overlays that get a marker, and the colour-set entry of each.
struct MarkerColour {
  int id;
  int colour;
};
constexpr MarkerColour kMarkerColours[] = {
    {3001, 215}, {3002, 216}, {3003, 217}, {3004, 218}, {3005, 219},
    {3006, 220}, {3007, 221}, {3008, 222}, {3010, 229}, {3011, 240},
};

// The colour-set entry of an overlay that gets a marker; -1 for any other.
int MarkerColourIndex(int id) {
  for (const MarkerColour& m : kMarkerColours) {
    if (m.id == id) return m.colour;
  }
  return -1;
}

}  // namespace

bool CTAObj::AddMABackInfo(const CTASubBase& overlay, std::vector<std::shared_ptr<MABackInfo>>& list,
                           const CRect& slots, int first, int lastSlot, int lastBar, int halfBody) const {
  const int colour = MarkerColourIndex(overlay.GetIndexID());
  const int period = overlay.GetParam(0);
  if (colour < 0 || lastSlot - period < first) return false;
  auto info = std::make_shared<MABackInfo>();
  info->indicatorId = overlay.GetIndexID();
  info->period = period;
  // The oldest bar the average holds: `period` bars back from the last real bar, counting that bar.
  info->x = BarToX(slots, lastBar - period + 1, first, lastSlot);
  info->leftX = info->x - halfBody;
  info->rightX = info->x + halfBody;
  info->colour = GetColor(colour);
  list.push_back(std::move(info));
  return true;
}

bool CTAObj::CalcMABackInfo(int left, int top, int right, int bottom, int gap) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main) return false;
  const int first = main->GetStart();
  const int slots = main->GetTotal();
  const int lastSlot = first + slots - 1;
  const int lastBar = first + main->GetCount() - 1;
  if (first + main->GetCount() == 0) return false;
  const CRect slotRect = GetBarSlotRect(CRect(left, top, right, bottom), std::max(gap, 0));
  const int body = gap < 2 ? 1 : CalcBarBodyWidth(slotRect.right - 1 - slotRect.left - 1, slots);
  m_maBackInfos.clear();
  for (const std::shared_ptr<CTASubBase>& overlay : m_mainIndicators) {
    AddMABackInfo(*overlay, m_maBackInfos, slotRect, first, lastSlot, lastBar, body / 2);
  }
  return true;
}
