#include "ta/kchart/KBarAxis.h"

#include <algorithm>

#include "ta/TASubBase.h"

namespace {

// Bodies wider than this leave a pixel of gap on each side.
constexpr int kBodyGapFrom = 3;

}  // namespace

CRect CKBarAxis::SlotRect(const CRect& area, int gap) {
  CRect slot = area;
  slot.left += gap / 2 + 1;
  slot.right += gap / 2 - gap - 1;
  slot.bottom -= 1;
  return slot;
}

int CKBarAxis::BodyWidth(int width, int count) {
  if (width <= 0 || count <= 0) return 0;
  const int slot = width / count;
  int body = slot % 2 == 1 ? slot : slot - 1;
  if (body > kBodyGapFrom) body -= 2;
  return body;
}

int CKBarAxis::ClampOffset(int offset) const { return std::clamp(offset, 0, std::max(LastOffset(), 0)); }

int CKBarAxis::BarToX(int index) const {
  return CTASubBase::BarToX(m_slots, index, m_first, m_first + m_slotCount - 1);
}

int CKBarAxis::XToOffset(int x, bool& pastEnd) const {
  const int width = SlotWidth();
  const int lastOffset = LastOffset();
  int offset = 0;
  if (x >= m_slots.right) {
    offset = lastOffset + 1;
  } else if (x >= m_slots.left && width > 0) {
    offset = static_cast<int>(static_cast<double>(x - m_slots.left) / width);
  }
  offset = std::max(offset, 0);
  pastEnd = false;
  if (offset >= lastOffset + 1) {
    offset = lastOffset;
    pastEnd = true;
  }
  return offset;
}

int CKBarAxis::SlotsBetween(int fromX, int toX) const {
  const int width = std::max(SlotWidth(), 1);
  return (toX - m_slots.left) / width - (fromX - m_slots.left) / width;
}
