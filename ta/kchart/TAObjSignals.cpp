// The K signals of the broker's signal feed on the main chart: the MAS and KD images above the bars of the
// signal days, and the balloon tip of the image under the mouse.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/BalloonHelp.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/SysColor.h"
#include "ta/kchart/KBarFields.h"
#include "ta/kchart/TAObj.h"

namespace {

// The four codes a signal takes, in the order of their images and titles.
constexpr int kSignalCodes[] = {1, 999, -1, -999};
constexpr int kSignalKinds = 4;
// Image indexes of the MAS and KD forms in the strip, and the titles of each form.
constexpr int kMasFirstImage = 0;
constexpr int kKdFirstImage = 4;
constexpr UINT kMasTitles[kSignalKinds] = {63529, 63531, 63532, 63533};
constexpr UINT kKdTitles[kSignalKinds] = {63534, 63535, 63536, 63537};
// The balloon body's words before the price and before the date.
constexpr UINT kIdsSignalPrice = 63530;
constexpr UINT kIdsSignalDate = 63721;
// The strip of the first colour style; one strip per style after it, each of 8 equal images.
constexpr int kSignalBitmapFirst = 26001;
constexpr int kSignalImagesPerStrip = 8;
constexpr COLORREF kSignalMask = RGB(192, 192, 192);
// An image's place over its bar: from 5 pixels left of the bar's x to 6 right of it, at a fixed height.
constexpr int kSignalLeftOfBar = 5;
constexpr int kSignalRightOfBar = 6;
constexpr int kSignalTop = 50;
constexpr int kSignalBottom = 68;
// The KD image moves this far below the day's MAS image; an overlapping image moves an image height down.
constexpr int kSignalKdShift = 11;
constexpr int kSignalOverlapStep = 18;
// The feed's rows: date, MAS code, KD code, MAS price, KD price.
constexpr size_t kSignalRowTexts = 5;
// The balloon stays while the mouse moves no farther than this.
constexpr int kSignalBalloonTolerance = 11;

int SignalKind(int code) {
  for (int i = 0; i < kSignalKinds; ++i)
    if (kSignalCodes[i] == code) return i;
  return -1;
}

// "20230517" shown as "05/17".
std::string SignalShownDate(const std::string& date) {
  const std::string rest = date.size() > 4 ? date.substr(4) : std::string();
  return rest.size() > 2 ? rest.substr(0, 2) + "/" + rest.substr(2) : rest;
}

}  // namespace

void CTAObj::LoadKSignals(CStockKey* key) {
  m_kSignals.clear();
  if (key == nullptr) return;
  const int count = key->GetDBItemCount(HQ_DB_K_SIGNALS);
  for (int i = 0; i < count; ++i) {
    const std::vector<std::string>* row = key->GetDBItemStringArrayAt(HQ_DB_K_SIGNALS, i);
    if (row == nullptr || row->size() < kSignalRowTexts) continue;
    KSignalRecord record;
    record.date = (*row)[0];
    record.masCode = std::atoi((*row)[1].c_str());
    record.kdCode = std::atoi((*row)[2].c_str());
    record.masPrice = static_cast<float>(std::atof((*row)[3].c_str()));
    record.kdPrice = static_cast<float>(std::atof((*row)[4].c_str()));
    // A later row of the same day replaces the earlier one.
    m_kSignals[record.date] = record;
  }
}

BOOL CTAObj::DrawKSignals(CDC* dc, CStockKey* key, CModeData* modeData, const CRect& chart, int first, int last,
                          double /*maximum*/, double /*minimum*/, int /*barWidth*/, BOOL /*enable*/) {
  if (dc == nullptr || key == nullptr || modeData == nullptr) return FALSE;
  // The signals are read again at every drawing, so a day the feed adds shows at the next repaint.
  LoadKSignals(key);
  // The clip stays narrowed to the chart for the rest of the main chart's drawing.
  dc->IntersectClipRect(chart);
  m_signalMarks.clear();
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || main->GetDataArray() == nullptr) return m_barCount > 0 ? TRUE : FALSE;
  const KBar* bars = static_cast<const KBar*>(main->GetDataArray());
  const int end = std::min(main->GetStart() + main->GetCount(), main->GetCapacity());
  for (int i = std::max(first, 0); i < end && i <= last; ++i) {
    const KBar& bar = bars[i];
    if (!HasBarPrices(bar)) continue;
    const auto found = m_kSignals.find(std::to_string(BarDisplayDate(bar)));
    if (found == m_kSignals.end()) continue;
    const int x = BarToX(chart, i, first, last);
    DrawKSignal(dc, CRect(x - kSignalLeftOfBar, kSignalTop, x + kSignalRightOfBar, kSignalBottom), found->second);
  }
  return m_barCount > 0 ? TRUE : FALSE;
}

void CTAObj::DrawKSignal(CDC* dc, CRect rect, const KSignalRecord& record) {
  const std::string shown = SignalShownDate(record.date);
  const int style = m_colorSet != nullptr ? m_colorSet->GetActiveStyle() : 0;
  const int masKind = SignalKind(record.masCode);
  if (masKind >= 0) {
    const std::string body = StrFormat("%s%.2f\n%s%s", LoadString(kIdsSignalPrice).c_str(),
                                       static_cast<double>(record.masPrice), LoadString(kIdsSignalDate).c_str(),
                                       shown.c_str());
    DrawSignalImage(dc, rect, kSignalBitmapFirst + kMasFirstImage + masKind, style);
    m_signalMarks[rect] = SignalMarkTexts(LoadString(kMasTitles[masKind]), body);
  }
  const int kdKind = SignalKind(record.kdCode);
  if (kdKind >= 0) {
    if (masKind >= 0) rect.OffsetRect(0, kSignalKdShift);
    const std::string body = StrFormat("%s%.2f\n%s%s", LoadString(kIdsSignalPrice).c_str(),
                                       static_cast<double>(record.kdPrice), LoadString(kIdsSignalDate).c_str(),
                                       shown.c_str());
    DrawSignalImage(dc, rect, kSignalBitmapFirst + kKdFirstImage + kdKind, style);
    m_signalMarks[rect] = SignalMarkTexts(LoadString(kKdTitles[kdKind]), body);
  }
}

void CTAObj::DrawSignalImage(CDC* dc, CRect& rect, int imageId, int style) {
  AvoidSignalOverlap(rect);
  if (dc == nullptr) return;
  const std::string path = GetResBitmapPath(static_cast<UINT>(kSignalBitmapFirst + style));
  CBitmap strip;
  if (!strip.LoadFromFile(path)) return;
  CImageList images;
  if (!images.Create(path, strip.GetSize().cx / kSignalImagesPerStrip, kSignalMask)) return;
  images.Draw(dc, imageId - kSignalBitmapFirst, rect.TopLeft());
}

void CTAObj::AvoidSignalOverlap(CRect& rect) const {
  bool moved = true;
  while (moved) {
    moved = false;
    for (const auto& mark : m_signalMarks) {
      CRect meet;
      if (meet.IntersectRect(rect, mark.first)) {
        rect.OffsetRect(0, kSignalOverlapStep);
        moved = true;
        break;
      }
    }
  }
}

void CTAObj::OnSignalMouseMove(int x, int y, CWnd* parent) {
  const CPoint point(x, y);
  if (point == m_balloonPoint) return;
  m_balloonPoint = point;
  if (m_signalMarks.empty()) {
    CloseSignalBalloon();
    return;
  }
  const auto found = std::find_if(m_signalMarks.begin(), m_signalMarks.end(),
                                  [&point](const auto& mark) { return mark.first.PtInRect(point) != FALSE; });
  if (found == m_signalMarks.end()) {
    CloseSignalBalloon();
    return;
  }
  const bool open = m_signalBalloon != nullptr && m_signalBalloon->GetSafeHwnd() != nullptr;
  if (open && found->first == m_balloonRect) return;
  m_balloonRect = found->first;
  CloseSignalBalloon();
  auto balloon = std::make_unique<CBalloonHelp>();
  balloon->SetBackgroundColor(GetSysColor(COLOR_INFOBK));
  balloon->SetForegroundColor(GetSysColor(COLOR_INFOTEXT));
  balloon->SetMouseMoveTolerance(kSignalBalloonTolerance);
  if (!balloon->Create(found->second.first, found->second.second, found->first.CenterPoint(),
                       CBalloonHelp::kCloseOnMouseMove, parent, 0)) {
    return;
  }
  m_signalBalloon = balloon.release();
}
