#include "ta/kchart/KValueTags.h"

#include <algorithm>
#include <numeric>

std::vector<int> StackValueTags(const std::vector<int>& wanted, int height, int top, int bottom) {
  std::vector<int> result(wanted.size(), kValueTagNoRoom);
  if (height <= 0 || bottom - top < height) return result;
  // The tags given first are kept when the scale cannot hold every one.
  const size_t room = static_cast<size_t>((bottom - top) / height);
  const size_t kept = std::min(wanted.size(), room);
  const int lowest = bottom - height;  // the lowest top whose box still fits
  std::vector<size_t> order(kept);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return wanted[a] < wanted[b]; });
  std::vector<int> tops(kept);
  for (size_t k = 0; k < kept; ++k) {
    tops[k] = std::clamp(wanted[order[k]], top, lowest);
    if (k > 0) tops[k] = std::max(tops[k], tops[k - 1] + height);
  }
  // Pushed past the bottom: back up from it, each just above the one below. The room count keeps the first
  // inside the scale.
  for (size_t k = kept; k-- > 0;) {
    if (k + 1 == kept) {
      tops[k] = std::min(tops[k], lowest);
    } else {
      tops[k] = std::min(tops[k], tops[k + 1] - height);
    }
  }
  for (size_t k = 0; k < kept; ++k) result[order[k]] = tops[k];
  return result;
}
