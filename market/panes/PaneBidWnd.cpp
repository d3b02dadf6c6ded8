/*
 * Fills in the bid side for the base window: rows 0 to 4 read prices from fields 17 to 21 and
 * volumes from 22 to 26, with bars growing left.
 */
#include "market/panes/PaneBidWnd.h"

#include "platform/ui/Bar.h"

namespace {
constexpr int kBidPriceLevel1 = 17, kBidVolumeLevel1 = 22;
constexpr int kBidBarColour = 307;
constexpr double kBidBarShare = 1.5;
}  // namespace

int CPaneBidWnd::PriceField(int row) const { return kBidPriceLevel1 + row; }
int CPaneBidWnd::VolumeField(int row) const { return kBidVolumeLevel1 + row; }
int CPaneBidWnd::BarColour() const { return kBidBarColour; }
int CPaneBidWnd::BarStyle() const { return CBar::kGrowLeft; }
double CPaneBidWnd::BarShare() const { return kBidBarShare; }
