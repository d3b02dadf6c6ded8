#pragma once
// CSession: one price bin of the day's volume at each price. The windows read its four members in this order:
// the bin's price, the highest and the lowest price it covers (both equal to the price for a single-price bin;
// a daily row's range or a band of merged bins widens them) and its volume. Prices are in the symbol's integer
// price units.

struct CSession {
  int nPrice = 0;
  int nHigh = 0;
  int nLow = 0;
  double dVolume = 0.0;

  bool operator==(const CSession&) const = default;
};
