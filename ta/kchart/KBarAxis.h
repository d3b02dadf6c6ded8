#pragma once
// The bar axis of a K-line chart: the visible window of a bar set (its first visible record, the slots it shows,
// the bars from the first visible one and the dated slots after the last bar) laid over the slot rectangle of a
// chart area, bars to x and x back to offsets from the first visible bar, free of the chart object.

#include "platform/ui/Rect.h"

class CKBarAxis {
 public:
  // slots: the area's slot rectangle (SlotRect); first: the first visible record; slotCount: the visible slots;
  // shown: bars from the first visible one; back: dated slots after the last bar.
  CKBarAxis(const CRect& slots, int first, int slotCount, int shown, int back)
      : m_slots(slots), m_first(first), m_slotCount(slotCount), m_shown(shown), m_back(back) {}

  // The rectangle the bars' slots divide: the area less half the gap (and a pixel) on each side and the bottom row.
  static CRect SlotRect(const CRect& area, int gap);
  // The body width of a bar when `count` bars share `width` pixels: odd, and two pixels narrower once wider than 3
  // so neighbours keep a gap; 0 without room or bars.
  static int BodyWidth(int width, int count);

  int SlotWidth() const { return m_slotCount > 0 ? m_slots.Width() / m_slotCount : 0; }
  // The offset of the last slot the window reaches (bars and dated slots).
  int LastOffset() const { return m_shown + m_back - 1; }
  // Whether an offset from the first visible bar lies on a record or a dated slot of the set.
  bool IsInData(int offset) const { return -m_first <= offset && offset <= LastOffset(); }
  // An offset held to the slots the window reaches.
  int ClampOffset(int offset) const;
  // x of a record's slot centre; 0 without visible slots.
  int BarToX(int index) const;
  int OffsetToX(int offset) const { return BarToX(m_first + offset); }
  // The offset of the slot under an x, held at 0 on the left; past the last slot it is the last, and pastEnd
  // says so.
  int XToOffset(int x, bool& pastEnd) const;
  // The whole slots a drag from one x to another crosses (negative leftwards).
  int SlotsBetween(int fromX, int toX) const;

 private:
  CRect m_slots;
  int m_first;
  int m_slotCount;
  int m_shown;
  int m_back;
};
