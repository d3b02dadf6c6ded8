/*
 * Sorts a price into one state by tests in a fixed order, then turns that state into colour-table
 * entries for the text and its block.
 */
#include "controls/MatchPriceState.h"

#include "config/ColorIndex.h"

int MatchPriceStateOf(int price, int change, int limitUp, int limitDown) {
  // The price >= 1 test keeps a limit of 0 from matching a price of 0.
  if (price >= 1 && price == limitUp) return kPriceLimitUp;
  if (change < 1 && price >= 1 && price == limitDown) return kPriceLimitDown;
  if (change >= 1 && price >= 1) return kPriceUp;
  if (change < 0 && price >= 1) return kPriceDown;
  return kPricePlain;
}

int MatchPriceTextColor(int state) {
  switch (state) {
    case kPriceLimitUp: return CLR_LIMIT_UP;
    case kPriceLimitDown: return CLR_LIMIT_DOWN;
    case kPriceUp: return CLR_UP;
    case kPriceDown: return CLR_DOWN;
    default: return CLR_TEXT;
  }
}

int MatchPriceBackColor(int state) {
  if (state == kPriceLimitUp) return CLR_LIMIT_UP_BACK;
  if (state == kPriceLimitDown) return CLR_LIMIT_DOWN_BACK;
  return -1;
}
