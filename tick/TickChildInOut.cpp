// The tick windows' inner and outer volumes: the figures a window collects for its symbol and the ratio bar and
// texts drawn from them.
#include <cmath>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"

void CTickChildWnd::CollectInOutVolumes(const CStockKey* key, std::vector<long>* figures) {
  if (figures == nullptr) return;
  figures->clear();
  if (key == nullptr) return;
  const int outer = key->GetField(kBATableFieldOuterVolume);
  const int inner = key->GetField(kBATableFieldInnerVolume);
  if (outer == kMissingInt || inner == kMissingInt) return;
  figures->push_back(inner);
  figures->push_back(outer);
}

void CTickChildWnd::DrawInOutRatio(CDC* dc, const CColorSet* colours, const CRect& rect, const CStockKey* key,
                                   std::string& textA, std::string& textB, const std::vector<long>& figures) {
  textA = textB = kBATableNoRatio;
  if (key == nullptr || figures.size() < 2 || figures[0] + figures[1] <= 0) return;
  const int share = key->GetField(kBATableFieldOuterShare);
  if (share == kMissingInt) return;
  // The outer share is in 1/10000 of the sided volume.
  const double outer = share / 100.0;
  textB = StrFormat("%.2f%%", outer);
  textA = StrFormat("%.2f%%", 100.0 - outer);
  if (dc == nullptr || colours == nullptr || rect.IsRectEmpty()) return;
  const int split = rect.left + static_cast<int>(std::lround(rect.Width() * (100.0 - outer) / 100.0));
  dc->FillSolidRect(CRect(rect.left, rect.top, split, rect.bottom), colours->GetColor(kTickValueDownColor));
  dc->FillSolidRect(CRect(split, rect.top, rect.right, rect.bottom), colours->GetColor(kTickValueUpColor));
}

