#include "market/panes/PaneAskWnd.h"

#include "platform/ui/Bar.h"

namespace {
constexpr int kAskPriceLevel5 = 31, kAskVolumeLevel5 = 36;
constexpr int kAskBarColour = 308;
// The ask bar column is twice the wider data column.
constexpr double kAskBarShare = 2.0;
}  // namespace

int CPaneAskWnd::PriceField(int row) const { return kAskPriceLevel5 - row; }
int CPaneAskWnd::VolumeField(int row) const { return kAskVolumeLevel5 - row; }
int CPaneAskWnd::BarColour() const { return kAskBarColour; }
int CPaneAskWnd::BarStyle() const { return CBar::kGrowRight; }
double CPaneAskWnd::BarShare() const { return kAskBarShare; }
