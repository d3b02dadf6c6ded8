#pragma once
// The quote board's column widths: the four columns of a two-column part (caption and value, left and right)
// fitted to the part's width, and the six columns of the five-level table (volume, bar and price of each side)
// fitted to the lower part. Plain arithmetic on measured widths, so the board draws it and tests check it.

#include <array>

#include "platform/core/WinTypes.h"

// Shares an available width among count columns: with no column wider than the fair share each takes the share;
// otherwise the wider keep their widths and the narrower share what is left the same way. FALSE for no columns
// or no room.
BOOL FitQuoteColumnWidths(int available, int* widths, int count);

struct QuotePairColumns {
  // Left caption, left value, right caption, right value.
  std::array<int, 4> widths{};
  // Between the four columns.
  std::array<int, 3> gaps{};
  // FALSE when the measured widths and the gaps do not fit: the part keeps its plain halves and texts shorten.
  bool fitted = false;
};

// Fits the measured widths of a two-column part into its width with gaps of at least kQuoteCellGap.
QuotePairColumns FitQuotePairColumns(int width, const std::array<int, 4>& measured);

struct QuoteTableColumns {
  // Bid volume, bid bar, bid price, ask price, ask bar, ask volume; the bars are 0 without bar columns.
  std::array<int, 6> widths{};
  // Between the bid volume and its bar (or price), between the prices, between the ask bar (or price) and volume.
  std::array<int, 3> gaps{};
  bool bars = false;
  bool operator==(const QuoteTableColumns&) const = default;
};

// Fits the five-level table into a width: both volume columns as wide as the wider measured volume, each price
// column its own width, the bars twice the wider price (at least the minimum), three gaps and the margin; bars
// shrink a pixel at a time while the table is too wide and the table drops them when they are narrower than the
// minimum or no volume is above 0. Spare width goes to the gaps in equal shares.
QuoteTableColumns FitQuoteTableColumns(int width, int volume, int bidPrice, int askPrice, bool anyVolume);
