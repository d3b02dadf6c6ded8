#include "ext/trade/TradeColors.h"

namespace {

constexpr COLORREF Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// Rows of eight. The views use 4 and 6 for the bottom and top of their gradient, 7 for titles, 17 for the
// account name, 19 for descriptions and 41 for short messages; the quote header theme 21 and 31 for its gradient
// (light, as the views' own), 34 for its bottom line and 35 for its separators; buys are red and sells green, as
// Taiwan's markets show rises and falls.
constexpr COLORREF kTradeColors[kTradeColorCount] = {
    Rgb(0, 0, 0),       Rgb(255, 255, 255), Rgb(240, 240, 240), Rgb(212, 208, 200),  // 0-3: text, window, faces
    Rgb(214, 227, 242), Rgb(233, 240, 248), Rgb(250, 252, 255), Rgb(16, 52, 110),    // 4-7: gradient, title
    Rgb(200, 0, 0),     Rgb(0, 128, 0),     Rgb(128, 128, 128), Rgb(0, 0, 160),      // 8-11: buy, sell, flat, link
    Rgb(255, 236, 236), Rgb(232, 248, 232), Rgb(255, 255, 225), Rgb(160, 160, 160),  // 12-15: buy, sell rows
    Rgb(64, 64, 64),    Rgb(128, 0, 0),     Rgb(0, 64, 128),    Rgb(90, 90, 90),     // 16-19: account, text
    Rgb(255, 128, 0),   Rgb(252, 253, 255), Rgb(70, 130, 180),  Rgb(240, 248, 255),  // 20-23: highlights, 21 header top
    Rgb(255, 0, 0),     Rgb(0, 160, 0),     Rgb(0, 0, 255),     Rgb(255, 255, 0),    // 24-27: marks
    Rgb(245, 245, 245), Rgb(225, 225, 225), Rgb(190, 190, 190), Rgb(214, 223, 236),  // 28-31: greys, 31 header bottom
    Rgb(255, 250, 205), Rgb(255, 228, 225), Rgb(146, 160, 186), Rgb(168, 182, 206),  // 32-35: tints, header lines
    Rgb(139, 0, 0),     Rgb(0, 100, 0),     Rgb(0, 0, 139),     Rgb(184, 134, 11),   // 36-39: dark marks
    Rgb(47, 79, 79),    Rgb(200, 30, 30),   Rgb(34, 139, 34),   Rgb(30, 30, 200),    // 40-43: messages
    Rgb(255, 165, 0),   Rgb(128, 0, 128),   Rgb(0, 128, 128),   Rgb(112, 128, 144),  // 44-47: extras
    // 48-66: the quick-trade price ladder. 50 to 54 its totals row (buys, bids, spare, asks, sells), 55 to 59
    // its columns (buy orders, bids, prices, asks, sell orders), 60 to 62 the cells' second colours (buy side,
    // sell side, middle), 63 and 64 the last price after a rise or a fall, 65 and 66 the keyboard cursors.
    Rgb(250, 250, 250), Rgb(250, 250, 250), Rgb(255, 226, 226), Rgb(238, 238, 238),  // 48-51
    Rgb(250, 250, 250), Rgb(226, 244, 226), Rgb(214, 240, 214), Rgb(255, 236, 236),  // 52-55
    Rgb(255, 244, 228), Rgb(255, 255, 255), Rgb(234, 248, 234), Rgb(226, 244, 226),  // 56-59
    Rgb(200, 0, 0),     Rgb(0, 128, 0),     Rgb(0, 0, 0),       Rgb(255, 196, 196),  // 60-63
    Rgb(190, 236, 190), Rgb(255, 186, 120), Rgb(140, 200, 255),                      // 64-66
};

}  // namespace

COLORREF GetColor(int index) {
  if (index < 0 || index >= kTradeColorCount) return Rgb(0, 0, 0);
  return kTradeColors[index];
}
