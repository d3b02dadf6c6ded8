/*
 * Draws one column per sector of the pane for the measure chosen in the pane's settings, and turns
 * mouse actions on columns and names into symbol picks. CalcValues reads the keys into m_values
 * and a raw range; painting then rounds that range in CalcScale, records the drawn scale in
 * DrawScale and places bars and names in DrawColumns. That order matters, since ValueToY works
 * from the recorded scale. The rectangles left by the last paint serve the hover, the clicks, the
 * context menu and the tips, so positions follow what was last drawn.
 */
#include "market/sector/SectorChart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/sector/SectorConstants.h"
#include "market/sector/SectorPaneWnd.h"
#include "pages/model/SectorModeData.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"

using namespace sector;

namespace {

// Change rates beyond this many 1/100 % show no column.
constexpr int kChartRateLimit = 100000;
constexpr double kShareTop = 100.0;
constexpr int kColumnGap = 6;
constexpr int kLabelPad = 6;
constexpr int kTickHalf = 6;
constexpr int kCaptionLeft = 5;
// Names keep all their characters, then two, then one.
constexpr int kKeepWhole = 3;
// A share or a share's change the key cannot give.
constexpr double kUnavailable = -1.0;
// A Big5 character of a name is two bytes.
constexpr int kBytesPerCharacter = 2;
// A column's tip wraps at this width and holds at most this many characters, as the notice's buffer did.
constexpr int kTipMaxWidth = 32767;
constexpr size_t kTipMaxChars = 79;

// Rectangles that merely touch do not meet, and an empty one meets nothing. DrawColumns relies on
// the latter: a name it left out has an empty rectangle and blocks no later name.
bool Intersect(const CRect& a, const CRect& b) {
  CRect meet;
  return !a.IsRectEmpty() && !b.IsRectEmpty() && meet.IntersectRect(a, b);
}

// Text widths are estimated from this count, in which a Chinese character is two bytes and a Latin
// letter one.
int Big5Bytes(const std::string& text) { return static_cast<int>(CodePageByteLength(text, CodePage::Big5)); }

}  // namespace

CSectorChart::CSectorChart(CSectorPaneWnd* pane) : m_pane(pane) {}

CSectorChart::~CSectorChart() = default;

BOOL CSectorChart::Create(CWnd* parent, UINT id) {
  // Starts with an empty rectangle; the owner sizes the window later.
  if (!CWnd::Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), parent, id))
    return FALSE;
  m_toolTip = std::make_unique<CToolTipCtrl>();
  // A tip control that cannot be created does not fail the window: the chart works without tips.
  if (m_toolTip->Create(this)) {
    m_toolTip->SetMaxTipWidth(kTipMaxWidth);
    // One tool per column, the first column holding the point.
    m_toolTip->SetHitTest([this](CPoint point, CRect* rect) {
      // The pane's sector count can differ from the number of columns last drawn, so the smaller
      // of the two bounds the search.
      const int count = m_pane != nullptr ? std::min<int>(m_pane->GetSectorCount(), static_cast<int>(m_columnRects.size())) : 0;
      for (int p = 0; p < count; ++p) {
        if (!m_columnRects[static_cast<size_t>(p)].PtInRect(point)) continue;
        if (rect != nullptr) *rect = m_columnRects[static_cast<size_t>(p)];
        return p;
      }
      return -1;
    });
    // The id is the column position that the hit test returned.
    m_toolTip->SetNeedTextHandler([this](UINT id, CPoint) { return GetColumnTip(static_cast<int>(id)); },
                                  kTipMaxChars);
  }
  return TRUE;
}

std::string CSectorChart::GetColumnTip(int position) const {
  CSectorModeData* data = ModeData();
  // A non-null data also proves m_pane is set, because ModeData reads it through the pane.
  if (data == nullptr || position < 0 || position >= m_pane->GetSectorCount()) return std::string();
  const int type = data->GetType();
  if (type != kTypeChange && type != kTypeShare && type != kTypeShareChange) return std::string();
  const std::string title = LoadString(data->GetNationalIndex() ? IDS_SECTOR_INDEX_NAME : IDS_SECTOR_COLUMN_FIRST);
  const UINT measureId = type == kTypeChange ? IDS_SECTOR_CHANGE_RATE : type == kTypeShare ? IDS_SECTOR_SHARE
                                                                                          : IDS_SECTOR_MEASURE_BEFORE_FIRST;
  // The measure's title without its closing "%".
  std::string measure = LoadString(measureId);
  // The format below appends its own percent sign after the value, so one left here would show
  // twice.
  if (!measure.empty() && measure.back() == '%') measure.pop_back();
  const std::string name = m_pane->GetSectorName(position);
  if (type == kTypeShare)
    return StrFormat("%s ： %s \r\n%s ： %.2f%%", title.c_str(), name.c_str(), measure.c_str(), GetValue(position));
  return StrFormat("%s ： %s \r\n%s     ： %.2f%%", title.c_str(), name.c_str(), measure.c_str(), GetValue(position));
}

CSectorModeData* CSectorChart::ModeData() const { return m_pane != nullptr ? m_pane->GetSectorModeData() : nullptr; }

// Keeps the lengths of the lists and clears their contents, so positions stay in range until the
// next calculation and paint set new lengths.
void CSectorChart::ResetValues() {
  m_maxValue = m_minValue = 0;
  std::fill(m_values.begin(), m_values.end(), 0.0);
  m_labelRects.assign(m_labelRects.size(), CRect());
  m_columnRects.assign(m_columnRects.size(), CRect());
  m_hoverRect = CRect();
  m_hoverActive = FALSE;
}

// A position out of range reads as 0, for which DrawBar draws nothing.
double CSectorChart::GetValue(int position) const {
  return position >= 0 && position < static_cast<int>(m_values.size()) ? m_values[static_cast<size_t>(position)] : 0;
}

CRect CSectorChart::GetLabelRect(int position) const {
  return position >= 0 && position < static_cast<int>(m_labelRects.size()) ? m_labelRects[static_cast<size_t>(position)]
                                                                            : CRect();
}

std::string CSectorChart::GetLabelText(int position) const {
  return position >= 0 && position < static_cast<int>(m_labelTexts.size()) ? m_labelTexts[static_cast<size_t>(position)]
                                                                            : std::string();
}

BOOL CSectorChart::GetColumnRect(int position, CRect* rect) const {
  if (rect == nullptr) return FALSE;
  *rect = CRect();
  const int count = m_pane != nullptr ? m_pane->GetSectorCount() : 0;
  if (position < 0 || position >= count || position >= static_cast<int>(m_columnRects.size())) return FALSE;
  *rect = m_columnRects[static_cast<size_t>(position)];
  return TRUE;
}

// Returns TRUE only when the range grew past the one held before, which CalcScale may have
// rounded. If a maximum of 2.3 was rounded to 3, a new maximum of 2.8 gives FALSE and 3.1 gives
// TRUE.
BOOL CSectorChart::CalcValues() {
  CSectorModeData* data = ModeData();
  if (data == nullptr) return FALSE;
  const double oldMax = m_maxValue, oldMin = m_minValue;
  const int count = m_pane->GetSectorCount();
  m_values.assign(static_cast<size_t>(count), 0.0);
  // Starting from 0 keeps zero inside the range even when the values all lie on one side of it.
  m_maxValue = m_minValue = 0;
  const auto follow = [&](double v) {
    m_maxValue = std::max(m_maxValue, v);
    m_minValue = std::min(m_minValue, v);
  };
  // Gives kUnavailable when the field is missing, so that the callers can tell a missing share
  // from a share of 0.
  const auto share = [&](const CStockKey* key) {
    std::string text;
    const double got = key->GetDoubleFieldString(kFieldSectorShare, text);
    return got == kMissingDoubleValue ? kUnavailable : std::atof(text.c_str());
  };
  const int type = data->GetType();
  if (type == kTypeShare || type == kTypeShareChange) {
    // Without index quotes no share can be read: the values stay 0, and the share measure still
    // gets its full range.
    if (!m_pane->HasIndexQuotes()) {
      if (type == kTypeShare) m_maxValue = kShareTop;
      return m_maxValue > oldMax || m_minValue < oldMin;
    }
  }
  for (int p = 0; p < count; ++p) {
    const CStockKey* key = m_pane->GetSectorKey(p);
    // A sector without a valid quote keeps its 0 and so shows no bar.
    if (key == nullptr || !key->IsQuoteValid()) continue;
    double value = 0;
    if (type == kTypeChange) {
      const int rate = key->GetField(kFieldChangeRatio);
      // The limit itself still counts: 100000 hundredths of a percent is 1000 %. A missing rate or
      // one beyond the limit stays 0.
      if (rate != kMissingInt && rate >= -kChartRateLimit && rate <= kChartRateLimit) value = rate / kSectorPercent;
      follow(value);
    } else if (type == kTypeShare) {
      value = share(key);
      if (value == kUnavailable) value = 0;
    } else if (type == kTypeShareChange) {
      const double a = share(key);
      std::string text;
      const int prev = key->GetFieldString(kFieldSectorPrevShare, text, 0);
      // The previous share is scaled by kSectorPercent while the current one is taken as read,
      // which brings both to percent before they are subtracted.
      const double b = prev == kMissingInt || text.empty() ? kUnavailable : std::atof(text.c_str()) * kSectorPercent;
      // One missing side makes the difference meaningless, so the column shows nothing.
      value = a == kUnavailable || b == kUnavailable ? 0 : a - b;
      follow(value);
    }
    m_values[static_cast<size_t>(p)] = value;
  }
  // Shares use a fixed range of 0 to 100 whatever the values are, so the scale does not move with
  // the quotes.
  if (type == kTypeShare) {
    m_minValue = 0;
    m_maxValue = kShareTop;
  }
  return m_maxValue > oldMax || m_minValue < oldMin ? TRUE : FALSE;
}

// Returns how many scale labels fit, 0 when fewer than three do and -1 without room or font, and
// rounds the range for drawing. The caller has checked that the settings exist.
int CSectorChart::CalcScale(const CRect& client, int fontHeight) {
  if (client.IsRectEmpty() || fontHeight <= 0) return -1;
  // Each label gets twice the font height: 200 pixels with a 14 pixel font give 200 / 28 = 7 slots
  // and so 5 labels. The counts are odd so that a symmetric range has a label at zero.
  const int slots = client.Height() / (2 * fontHeight);
  const int labels = slots >= 11 ? 11 : slots >= 5 ? 5 : slots >= 3 ? 3 : 0;
  CSectorModeData* data = ModeData();
  if (data->GetType() == kTypeShare) {
    m_minValue = 0;
    m_maxValue = kShareTop;
    return labels;
  }
  // Rounds away from zero so that no value falls outside: 2.3 becomes 3 and -1.2 becomes -2. Whole
  // numbers stay.
  if (m_maxValue != std::trunc(m_maxValue)) m_maxValue = std::trunc(m_maxValue) + 1;
  if (m_minValue != std::trunc(m_minValue)) m_minValue = std::trunc(m_minValue) - 1;
  // A range on one side of zero is mirrored: 0 to 3 becomes -3 to 3. If both ends are 0 they stay
  // 0, and DrawScale supplies a range of its own.
  if (m_maxValue == 0)
    m_maxValue = -m_minValue;
  else if (m_minValue == 0)
    m_minValue = -m_maxValue;
  const double top = std::fabs(std::trunc(m_maxValue)), bottom = std::fabs(std::trunc(m_minValue));
  // Unequal sides take the larger one, so -2 to 3 becomes -3 to 3 and zero lies in the middle.
  if (top != bottom) {
    const double m = std::max(top, bottom);
    m_minValue = m_minValue < 0 ? -m : 0;
    m_maxValue = m_maxValue > 0 ? m : 0;
  }
  return labels;
}

// Maps a value to a pixel row by the scale that DrawScale recorded, so DrawScale has to run first.
// The ends are set one pixel inside the plot. For a plot from 10 to 110 and a scale of -3 to 3,
// the value 0 gives 110 - 1 - 100 * 3 / 6 = 59.
int CSectorChart::ValueToY(const CRect& plot, double value) const {
  if (value == m_scaleMin) return plot.bottom - 1;
  if (value == m_scaleMax) return plot.top + 1;
  // Equal ends would divide by zero below.
  if (m_scaleMax == m_scaleMin) return plot.bottom - 1;
  return static_cast<int>(plot.bottom - 1 - (plot.bottom - plot.top) * (value - m_scaleMin) / (m_scaleMax - m_scaleMin));
}

// Takes the larger of the estimate by bytes and the measured width. A name of 6 bytes at 8 pixels
// a byte needs at least 48.
int CSectorChart::LabelWidth(CDC& dc, const std::string& text) const {
  CSectorModeData* data = ModeData();
  CFontRef font = data->GetFontRef(kSectorTextFont);
  const int bytes = Big5Bytes(text) * (font ? font->GetChineseWidth() : 0);
  return std::max(bytes, dc.GetTextExtent(text).cx);
}

// A keep of 2 leaves 4 Big5 bytes, which is two Chinese characters or four Latin letters; 0 leaves
// an empty name.
std::string CSectorChart::CutName(const std::string& name, int keep) {
  if (keep >= kKeepWhole) return name;
  return CutToCodePageBytes(name, CodePage::Big5, static_cast<size_t>(kBytesPerCharacter * std::max(keep, 0)));
}

// Tells whether the whole names are too wide for one row, first by their summed widths and then by
// neighbours overlapping when centred under their columns. The text font must already be selected
// into dc.
BOOL CSectorChart::NeedTwoLabelRows(CDC& dc, const CRect& plot) {
  const int count = m_pane->GetSectorCount();
  if (count == 0) return FALSE;
  int joined = 0;
  for (int p = 0; p < count; ++p) joined += dc.GetTextExtent(m_pane->GetSectorName(p)).cx + 2;
  if (joined >= plot.Width()) return TRUE;
  // FitLabels and DrawColumns use the same column width, and the three must agree or the names are
  // tested for another layout than the one drawn. A width of 400 with 10 columns gives (400 - 60)
  // / 10 = 34, so columns start 40 pixels apart.
  const int w = std::max(1, (plot.Width() - kColumnGap * count) / count);
  CRect previous;
  for (int p = 0; p < count; ++p) {
    const int centre = plot.left + p * (w + kColumnGap) + w / 2;
    const int width = std::max(w, LabelWidth(dc, m_pane->GetSectorName(p)));
    // The test is purely horizontal, so a height of one pixel is enough.
    const CRect label(centre - width / 2, 0, centre - width / 2 + width, 1);
    if (p > 0 && Intersect(label, previous)) return TRUE;
    previous = label;
  }
  return FALSE;
}

// Finds the longest cut at which names fit in two rows and stores it in m_keep for DrawColumns. A
// single row keeps whole names without a test, since NeedTwoLabelRows has already made it.
BOOL CSectorChart::FitLabels(CDC& dc, const CRect& plot, BOOL twoRows) {
  m_keep = kKeepWhole;
  if (!twoRows) return TRUE;
  CSectorModeData* data = ModeData();
  CFontRef font = data->GetFontRef(kSectorTextFont);
  const int cjk = font ? font->GetChineseWidth() : 0;
  const int count = m_pane->GetSectorCount();
  const int w = std::max(1, (plot.Width() - kColumnGap * count) / std::max(count, 1));
  for (int keep = kKeepWhole; keep >= 1; --keep) {
    bool fails = false;
    for (int row = 0; row < 2 && !fails; ++row) {
      int bytes = 0, names = 0;
      CRect previous;
      // Even positions go to the first row and odd ones to the second, so a name's neighbour in
      // its row is two columns away.
      for (int p = row; p < count; p += 2) {
        const std::string name = CutName(m_pane->GetSectorName(p), keep);
        bytes += Big5Bytes(name);
        ++names;
        const int centre = plot.left + p * (w + kColumnGap) + w / 2;
        const int width = LabelWidth(dc, name);
        const CRect label(centre - width / 2, 0, centre - width / 2 + width, 1);
        if (p >= 2 && Intersect(label, previous)) fails = true;
        previous = label;
      }
      // Names of a row also need kLabelPad between them: 5 names of 4 bytes at 8 pixels take 160 +
      // 24 = 184, which fails in a plot 184 wide or less.
      if (bytes * cjk + kLabelPad * names - kLabelPad >= plot.Width()) fails = true;
    }
    if (!fails) {
      m_keep = keep;
      return TRUE;
    }
  }
  // Not even one character fits, and the FALSE makes DrawColumns leave out all names while still
  // drawing the bars.
  m_keep = 0;
  return FALSE;
}

// The caption is written downwards, one character a row, with the percent sign as the last row.
std::vector<std::string> CSectorChart::GetCaptionRows() const {
  CSectorModeData* data = ModeData();
  if (data == nullptr) return {};
  std::vector<std::string> rows = SplitUtf8Characters(LoadString(IDS_SECTOR_MEASURE_BEFORE_FIRST + data->GetType()));
  rows.push_back("%");
  return rows;
}

void CSectorChart::DrawCaption(CDC& dc, const CRect& client, int plotTop) {
  CSectorModeData* data = ModeData();
  CColorSet* colors = GetWndColorSet(this);
  CFontRef font = data->GetFontRef(kSectorTextFont);
  if (!font || colors == nullptr) return;
  const std::string caption = LoadString(IDS_SECTOR_MEASURE_BEFORE_FIRST + data->GetType());
  // Counts two bytes as one row and adds one for the percent sign: 6 bytes give 4 rows, so 200
  // pixels give a pitch of 50.
  const int k = Big5Bytes(caption) / kBytesPerCharacter + 1;
  const int pitch = (client.bottom - plotTop) / k;
  // Rows closer than the font height would overlap, so the caption is dropped altogether.
  if (pitch < font->GetHeight()) return;
  const std::vector<std::string> rows = GetCaptionRows();
  dc.SetTextColor(colors->GetColor(kSectorColorText));
  dc.SetBkMode(TRANSPARENT);
  for (size_t i = 0; i < rows.size(); ++i) {
    CRect r(kCaptionLeft, plotTop + static_cast<int>(i) * pitch, kCaptionLeft + 2 * font->GetChineseWidth(),
            plotTop + static_cast<int>(i) * pitch + font->GetHeight());
    dc.DrawText(rows[i], &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

void CSectorChart::DrawScale(CDC& dc, const CRect& plot, double min, double max, int count) {
  CSectorModeData* data = ModeData();
  CColorSet* colors = GetWndColorSet(this);
  CFontRef digits = data->GetSmallerFontRef(kSectorDigitFont);
  if (!digits || colors == nullptr) return;
  if (min > 0) min = 0;
  // The step divides by count - 1, so at least two labels are needed.
  if (count <= 1 || plot.Width() <= 11) return;
  double step = (max - min) / (count - 1);
  // A flat range gets whole numbers around zero: 5 labels run from -2 to 2 in steps of 1.
  if (step == 0) {
    step = 1;
    max = (count - 1) / 2;
    min = -((count - 1) / 2);
  }
  // Recorded before the loop, which already calls ValueToY, and kept for the bars drawn
  // afterwards.
  m_scaleMin = min;
  m_scaleMax = max;
  m_labelCount = count;
  const bool share = data->GetType() == kTypeShare;
  CFont* old = dc.SelectObject(&digits->GetFont());
  const COLORREF pen = colors->GetColor(kSectorColorText);
  const int fh = digits->GetHeight();
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(pen);
  // Runs from the bottom label to the top one. Five labels over -3 to 3 read -3.0, -1.5, 0.0, 1.5
  // and 3.0; the two end labels sit on the plot's edges instead of going through ValueToY.
  for (int l = 0; l < count; ++l) {
    const double value = min + l * step;
    const std::string text = share ? StrFormat("%d", static_cast<int>(value)) : StrFormat("%.1f", value);
    int y = 0;
    if (l == 0) {
      y = plot.bottom - 1;
    } else if (l == count - 1) {
      y = plot.top;
    } else {
      y = ValueToY(plot, value);
      if (value == 0) dc.FillSolidRect(plot.left + 1, y, plot.right - 1 - (plot.left + 1), 1, pen);
      CDrawFunc::DrawArtLine(&dc, CPoint(plot.left + kTickHalf, y), CPoint(plot.right - 1, y), kArtPatternDot,
                             colors->GetColor(kSectorColorAxis), colors->GetColor(kSectorColorBack));
    }
    dc.FillSolidRect(plot.left - kTickHalf, y, 2 * kTickHalf, 1, pen);
    const int width = dc.GetTextExtent(text).cx;
    // Ends the text where the tick starts and centres it on the tick's row.
    dc.TextOut(plot.left - kTickHalf - width, y - fh / 2, text);
  }
  dc.SelectObject(old);
}

// Fills the middle half of the column between zero and the value: a column 20 pixels wide has
// quarters of 5 and a bar of 10. A value of 0 draws nothing.
void CSectorChart::DrawBar(CDC& dc, const CRect& plot, const CRect& column, double value) {
  CSectorModeData* data = ModeData();
  CColorSet* colors = GetWndColorSet(this);
  if (value == 0 || colors == nullptr) return;
  const int quarter = column.Width() / 4;
  CRect bar(column.left + quarter, 0, column.right - quarter, 0);
  int colour = kSectorColorRise;
  if (value > 0) {
    bar.top = ValueToY(plot, value);
    bar.bottom = ValueToY(plot, 0);
    // A value too small for a pixel of its own still shows as a line one pixel high.
    if (bar.top == bar.bottom) bar.bottom = bar.top + 1;
    if (bar.top <= plot.top) bar.top = plot.top + 1;
  } else {
    colour = kSectorColorFall;
    bar.top = ValueToY(plot, 0);
    bar.bottom = ValueToY(plot, value);
    if (bar.top == bar.bottom) ++bar.bottom;
    // A falling bar moves down one pixel to start below the zero line, unless zero is already at
    // the top of the scale.
    if (bar.top != plot.top + 1) {
      ++bar.top;
      ++bar.bottom;
    }
  }
  if (data->GetType() == kTypeShare) colour = kSectorColorShareBar;
  // A bar that comes within kColumnGap of the plot's right edge is not filled.
  if (bar.right < plot.right - kColumnGap) dc.FillSolidRect(bar, colors->GetColor(colour));
}

void CSectorChart::DrawColumns(CDC& dc, const CRect& area) {
  CSectorModeData* data = ModeData();
  CColorSet* colors = GetWndColorSet(this);
  CFontRef font = data->GetFontRef(kSectorTextFont);
  if (!font || colors == nullptr) return;
  CRect plot = area;
  plot.DeflateRect(1, 0);
  const int count = m_pane->GetSectorCount();
  // Sized anew on each paint. A column whose name is left out keeps an empty label rectangle,
  // which no hit test finds.
  m_columnRects.assign(static_cast<size_t>(count), CRect());
  m_labelRects.assign(static_cast<size_t>(count), CRect());
  m_labelTexts.assign(static_cast<size_t>(count), std::string());
  m_drawnColumns = 0;
  if (count == 0) return;
  CFont* old = dc.SelectObject(&font->GetFont());
  const BOOL twoRows = NeedTwoLabelRows(dc, plot);
  const BOOL fits = FitLabels(dc, plot, twoRows);
  m_twoRows = twoRows;
  const int w = std::max(1, (plot.Width() - kColumnGap * count) / count);
  for (int i = 0; i < count; ++i) {
    const CRect column(plot.left + i * (w + kColumnGap), area.top, plot.left + i * (w + kColumnGap) + w, area.bottom);
    m_columnRects[static_cast<size_t>(i)] = column;
    if (fits) {
      const std::string name = CutName(m_pane->GetSectorName(i), m_keep);
      const int width = LabelWidth(dc, name);
      const int centre = column.left + w / 2;
      // In two rows the odd positions move down by one row: with a text height of 16 that is 16 +
      // 6 = 22 pixels.
      const int top = area.bottom + (twoRows && i % 2 == 1 ? m_textHeight + kLabelPad : 0);
      const CRect label(centre - width / 2, top, centre - width / 2 + width, top + m_textHeight + kLabelPad);
      bool clash = false;
      // Checks all earlier names and not just the previous one, because neighbours may stand in
      // different rows. The earlier name wins and the later one is left out.
      for (int j = 0; j < i && !clash; ++j) clash = Intersect(label, m_labelRects[static_cast<size_t>(j)]);
      if (!clash) {
        m_labelRects[static_cast<size_t>(i)] = label;
        m_labelTexts[static_cast<size_t>(i)] = name;
        std::string symbol;
        m_pane->GetSectorSymbol(i, symbol);
        const COLORREF colour = GetSymbolColor(symbol, colors);
        dc.SetTextColor(colour);
        dc.SetBkMode(TRANSPARENT);
        CRect r = label;
        dc.DrawText(name, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // The hover is matched by rectangle, not by position, so the underline goes when the
        // layout moves the name.
        if (m_hoverActive && label == m_hoverRect) {
          const int line = 2 * font->GetChineseWidth() * (Big5Bytes(name) / 2);
          dc.FillSolidRect(label.left + (label.Width() - line) / 2, label.bottom - 2, line, 1, colour);
        }
      }
    }
    if (GetValue(i) != 0) ++m_drawnColumns;
    // Passes the undeflated area, the same rectangle DrawScale worked with, so bars and scale
    // lines agree.
    DrawBar(dc, area, column, GetValue(i));
  }
  dc.SelectObject(old);
}

void CSectorChart::DrawChart(CDC& dc, const CRect& client) {
  CSectorModeData* data = ModeData();
  CColorSet* colors = GetWndColorSet(this);
  m_labelCount = 0;
  if (data == nullptr || colors == nullptr) return;
  CFontRef font = data->GetFontRef(kSectorTextFont);
  CFontRef smallText = data->GetSmallerFontRef(kSectorTextFont);
  CFontRef smallDigits = data->GetSmallerFontRef(kSectorDigitFont);
  if (!font || !smallText || !smallDigits || client.Height() < 2 * font->GetHeight()) return;
  CFont* old = dc.SelectObject(&font->GetFont());
  // CalcScale does not need this height, but the bottom margin and DrawColumns do, so it is
  // measured while the text font is selected.
  m_textHeight = dc.GetTextExtent("國").cy;
  // Comes before the scale texts are measured, because it rounds the range they show.
  const int labels = CalcScale(client, font->GetHeight());
  if (labels <= 0) {
    dc.SelectObject(old);
    return;
  }
  const bool share = data->GetType() == kTypeShare;
  dc.SelectObject(&smallDigits->GetFont());
  const std::string top = share ? "100" : StrFormat("%.1f", m_maxValue);
  const std::string bottom = share ? "1" : StrFormat("%.1f", m_minValue);
  const int scaleWidth = std::max(dc.GetTextExtent(top).cx, dc.GetTextExtent(bottom).cx);
  dc.SelectObject(&font->GetFont());
  CRect plot = client;
  plot.top += font->GetHeight() / 2 + kLabelPad;
  // Leaves room for the caption column, its margin and the widest scale label. With 7 pixels a
  // byte and labels 30 wide, the plot starts at 14 + 5 + 30 + 11 = 60.
  plot.left = smallText->GetChineseWidth() * kBytesPerCharacter + kCaptionLeft + scaleWidth + 11;
  plot.right -= 2 * font->GetChineseWidth();
  plot.bottom -= m_textHeight + kLabelPad;
  CRect inner = plot;
  inner.DeflateRect(1, 0);
  // A second name row is reserved only when it is needed and the names then fit. DrawColumns
  // repeats both tests on the same width and so reaches the same answer.
  if (NeedTwoLabelRows(dc, inner) && FitLabels(dc, inner, TRUE)) plot.bottom -= m_textHeight + kLabelPad;
  DrawCaption(dc, client, plot.top);
  if (plot.Width() > 5 && plot.Height() > 5) {
    dc.FillSolidRect(plot, colors->GetColor(kSectorColorPlot));
    dc.SetBkColor(colors->GetColor(kSectorColorBack));
    CDrawFunc::DrawChartBorder(&dc, plot, colors->GetColor(kSectorColorBorder));
    // Must precede DrawColumns, whose bars are placed by the scale set here.
    DrawScale(dc, plot, share ? 0 : m_minValue, share ? kShareTop : m_maxValue, labels);
    if (!plot.IsRectEmpty()) DrawColumns(dc, plot);
  }
  dc.SelectObject(old);
}

void CSectorChart::OnPaint(CDC& dc) {
  // Nothing is painted, not even the background, while the splitter is dragged.
  if (m_pane != nullptr && m_pane->IsSplitterDragging()) return;
  CRect client;
  GetClientRect(&client);
  CColorSet* colors = GetWndColorSet(this);
  dc.FillSolidRect(client, colors != nullptr ? colors->GetColor(kSectorColorBack) : 0);
  DrawChart(dc, client);
}

void CSectorChart::PrintChart(CDC* target) {
  if (target == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CColorSet* colors = GetWndColorSet(this);
  target->FillSolidRect(client, colors != nullptr ? colors->GetColor(kSectorColorBack) : 0);
  // Uses the window's client size and the same path as painting, so it also rewrites the
  // rectangles that the mouse functions read.
  DrawChart(*target, client);
}

// ---- the mouse ----------------------------------------------------------------------------------------------------

int CSectorChart::HitTestLabel(CPoint point) const {
  for (size_t i = 0; i < m_labelRects.size(); ++i)
    if (m_labelRects[i].PtInRect(point)) return static_cast<int>(i);
  return -1;
}

// Tests the middle half of the column over its full height, so a click above a short bar still
// picks its sector.
int CSectorChart::HitTestBar(CPoint point) const {
  for (size_t i = 0; i < m_columnRects.size(); ++i) {
    const CRect& c = m_columnRects[i];
    const int quarter = c.Width() / 4;
    if (CRect(c.left + quarter, c.top, c.right - quarter, c.bottom).PtInRect(point)) return static_cast<int>(i);
  }
  return -1;
}

void CSectorChart::TrackHover(CPoint point) {
  const int first = m_labelRects.empty() ? -1 : 0;
  // Points above the names are ruled out without a search. If the first name was left out its top
  // is 0, and the search runs.
  const int over = first >= 0 && point.y >= m_labelRects[0].top ? HitTestLabel(point) : -1;
  if (over < 0) {
    if (m_hoverActive) {
      KillTimer(kHoverTimer);
      m_hoverActive = FALSE;
      // The rectangle is invalidated before it is cleared, or the underline would stay on the
      // screen.
      InvalidateRect(&m_hoverRect, TRUE);
      m_hoverRect = CRect();
    }
    return;
  }
  const CRect label = m_labelRects[static_cast<size_t>(over)];
  if (m_hoverActive && label == m_hoverRect) return;
  if (m_hoverActive) InvalidateRect(&m_hoverRect, TRUE);
  m_hoverRect = label;
  m_hoverActive = TRUE;
  // No mouse moves arrive once the cursor has left the window, so the timer watches for that.
  SetTimer(kHoverTimer, kHoverTimerMs);
  InvalidateRect(&m_hoverRect, TRUE);
  UpdateWindow();
}

// A position of -1 or a sector without a symbol does nothing. The callers have checked m_pane.
void CSectorChart::Pick(int position, BOOL doubleClick) {
  std::string symbol;
  if (position < 0 || !m_pane->GetSectorSymbol(position, symbol)) return;
  m_pane->SyncSymbol(symbol, std::string(), doubleClick);
  // A double click skips this, since the first press of the pair has already gone through the
  // single-click path.
  if (!doubleClick) m_pane->SelectSector(symbol);
}

void CSectorChart::OnMouseMove(UINT flags, CPoint point) {
  TrackHover(point);
  CWnd::OnMouseMove(flags, point);
}

void CSectorChart::OnLButtonDown(UINT flags, CPoint point) {
  // While a name is underlined the click is tested against the names, otherwise against the
  // columns.
  if (m_pane != nullptr) Pick(m_hoverActive ? HitTestLabel(point) : HitTestBar(point), FALSE);
  CWnd::OnLButtonDown(flags, point);
}

void CSectorChart::OnLButtonDblClk(UINT flags, CPoint point) {
  if (m_pane != nullptr && m_hoverActive) Pick(HitTestLabel(point), TRUE);
  CWnd::OnLButtonDblClk(flags, point);
}

void CSectorChart::OnTimer(UINT_PTR id) {
  // Reads the cursor's current position instead of the last mouse move and ends the hover once it
  // is off the name.
  if (id == kHoverTimer && m_hoverActive) {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ::ScreenToClient(GetSafeHwnd(), &cursor);
    if (!m_hoverRect.PtInRect(cursor)) {
      KillTimer(kHoverTimer);
      m_hoverActive = FALSE;
      InvalidateRect(&m_hoverRect, TRUE);
      m_hoverRect = CRect();
    }
  }
  CWnd::OnTimer(id);
}

LRESULT CSectorChart::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CONTEXTMENU && m_pane != nullptr) {
    // The message carries screen coordinates, which can be negative with several monitors, so they
    // are read as signed values.
    const CPoint screen(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    CPoint point = screen;
    ::ScreenToClient(GetSafeHwnd(), &point);
    const int position = HitTestLabel(point);
    // The menu is also shown off the names, with position -1 and an empty rectangle.
    m_pane->ShowSectorMenu(this, screen, position, GetLabelRect(position));
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
