/*
 * Turns the bill deals of a symbol into minute averages and serves them in place of the chart's
 * ticks. BuildBillsSeries reads the deals and applies the module window's filter; the overridden
 * tick count and field getters then answer from m_series, so the base class can draw and inspect
 * the minutes as ordinary bars. RebuildExcludedTicks notices new deals or another symbol, and
 * WM_CHEQUERATE_SETTINGS forces a rebuild for a new filter. Sessions and series affect each other:
 * the newest minute can lengthen the morning session, so both build steps apply that extension.
 * The reference price is the middle of the rate range.
 */
#include "tick/TickChartChequeRateModuleWnd.h"

#include <algorithm>
#include <cmath>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/DC.h"
#include "tick/TickChartChequeRateBaseModuleWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickModuleConstants.h"
#include "tick/TickModuleRules.h"

namespace {

constexpr int kMaxTradeTimes = 4;
// The header's fonts: the mode data's text face one size up for the title, one down for the date line.
constexpr int kHeaderFontKind = 0;

bool IsPresent(int value) { return value != kChartMissing; }

}  // namespace

CTickChartChequeRateModuleWnd::CTickChartChequeRateModuleWnd() = default;
CTickChartChequeRateModuleWnd::~CTickChartChequeRateModuleWnd() = default;

// The module window is found through the owner pane's parent, and a chart hosted elsewhere gets
// null. The pointer leads into the module's own member, so it is fetched afresh for each build and
// not stored.
const CBillsRateFilter* CTickChartChequeRateModuleWnd::GetFilter() const {
  CWnd* pane = GetOwnerPane();
  auto* module = pane != nullptr ? dynamic_cast<CTickChartChequeRateBaseModuleWnd*>(pane->GetParent()) : nullptr;
  return module != nullptr ? &module->GetFilter() : nullptr;
}

int CTickChartChequeRateModuleWnd::Decimals(const CStockKey* key) const {
  return key != nullptr ? key->GetAttr().GetDecimalPt() : 0;
}

// ---- The series ------------------------------------------------------------------------------------------------

void CTickChartChequeRateModuleWnd::BuildBillsSeries() {
  const CStockKey* key = GetStockKey();
  const std::vector<BillsDeal> deals = CBillsRateSeries::ReadDeals(key);
  // The -1 for a missing symbol matches the count RebuildExcludedTicks uses for it, which stops an
  // empty chart from being rebuilt again and again.
  m_dealCount = key != nullptr ? static_cast<int>(deals.size()) : -1;
  m_dealSymbol = key != nullptr ? key->GetSymbolID() : std::string();
  // The cancel set comes from the same deals and has to be ready before the minutes are built.
  m_series.RebuildCancelSet(deals);
  m_series.BuildMinuteSeries(deals, GetFilter());
  // A morning session cut at noon grows while its newest minute reaches the shown end.
  if (m_series.GetMinutes().empty() || m_arSessionEnd.empty()) return;
  // The two parallel arrays are paired up again for the helper, which works on whole sessions.
  std::vector<CBillsRateSeries::Session> sessions;
  for (size_t i = 0; i < m_arSessionStart.size() && i < m_arSessionEnd.size(); ++i)
    sessions.push_back({static_cast<int>(m_arSessionStart[i]), static_cast<int>(m_arSessionEnd[i])});
  CBillsRateSeries::ExtendMorningSession(sessions, m_tradeTimes, GetTailMinutes(key, GetModeData()),
                                         m_series.GetMinutes().back().time);
  // Just the first session's end is written back; the starts and the later sessions stay as
  // BuildSessions made them.
  m_arSessionEnd[0] = static_cast<UINT>(sessions.front().end);
}

void CTickChartChequeRateModuleWnd::RebuildExcludedTicks() {
  CTickChartModuleWnd::RebuildExcludedTicks();
  const CStockKey* key = GetStockKey();
  const int count = key != nullptr ? key->GetTickCurrentIndex(kTickFreqTrade) : -1;
  // The count alone is not enough: two symbols may both have 120 deals, so the symbol id is
  // compared too.
  if (count == m_dealCount && (key == nullptr || key->GetSymbolID() == m_dealSymbol)) return;
  BuildBillsSeries();
}

void CTickChartChequeRateModuleWnd::OnDataNotify(int type, const void* payload, int concerned) {
  // Both sizes are noted before the base handles the notification, so that a rebuild during that
  // call shows up as a difference afterwards.
  const int before = m_dealCount;
  const size_t minutes = m_series.GetMinutes().size();
  CTickChartModuleWnd::OnDataNotify(type, payload, concerned);
  // New deals may change any minute (a correction, a cancellation) and the range: the chart is drawn again whole.
  if (m_dealCount == before && m_series.GetMinutes().size() == minutes) return;
  // The scales follow first, because the rate range may have moved with the new minutes; the
  // repaint then uses them.
  if (CStockKey* key = GetStockKey()) RecalcScales(nullptr, key, FALSE);
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

// The order matters: old chart data is dropped and the setup reloaded before the series is built,
// and the scales come last because CalcPriceRange reads the new series. Without a symbol nothing
// is done. At the end the focus goes to the owner pane, away from the filter page.
void CTickChartChequeRateModuleWnd::OnFilterChanged() {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  ResetChartData(TRUE);
  ReloadChartSetup();
  BuildBillsSeries();
  RecalcScales(nullptr, key, TRUE);
  if (CToolMgr* tools = GetToolMgr(); tools != nullptr && tools->CurToolBelongsTo(this) && IsAtLatest())
    NotifyLatestTick(FALSE);
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
  if (CWnd* pane = GetOwnerPane(); pane != nullptr && pane->GetSafeHwnd() != nullptr) pane->SetFocus();
}

LRESULT CTickChartChequeRateModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The message carries no filter itself; BuildBillsSeries fetches it from the module window.
  if (message == WM_CHEQUERATE_SETTINGS) {
    OnFilterChanged();
    return 0;
  }
  return CTickChartModuleWnd::WindowProc(message, wParam, lParam);
}

// All session state is cleared before the symbol is tested, so a null key returns FALSE with no
// sessions left from the previous symbol. The trade times are kept in m_tradeTimes because
// BuildBillsSeries needs them later, when new minutes arrive.
BOOL CTickChartChequeRateModuleWnd::BuildSessions(const CStockKey* key, const CTickModeData* data) {
  m_arSessionStart.clear();
  m_arSessionEnd.clear();
  m_nSessionCount = 0;
  m_tradeTimes.clear();
  if (key == nullptr) return FALSE;
  for (int i = 0; i < kMaxTradeTimes; ++i) m_tradeTimes.push_back(key->GetTradeTime(i));
  const int extension = GetTailMinutes(key, data);
  std::vector<CBillsRateSeries::Session> sessions = CBillsRateSeries::BuildSessions(m_tradeTimes, extension);
  // Minutes already built may have lengthened the morning; without this step a fresh set of
  // sessions would lose that extension.
  if (!m_series.GetMinutes().empty())
    CBillsRateSeries::ExtendMorningSession(sessions, m_tradeTimes, extension, m_series.GetMinutes().back().time);
  for (const CBillsRateSeries::Session& session : sessions) {
    m_arSessionStart.push_back(static_cast<UINT>(session.start));
    m_arSessionEnd.push_back(static_cast<UINT>(session.end));
  }
  m_nSessionCount = static_cast<int>(sessions.size());
  return TRUE;
}

// ---- The minutes served as the chart's ticks -----------------------------------------------------------------------

bool CTickChartChequeRateModuleWnd::IsServedFrequency(int frequency) const {
  return frequency == GetTickFreq() || frequency == GetMinuteFreq();
}

// Another frequency or an index outside the series gives null. The pointer leads into the series'
// vector and must not be kept across a rebuild.
const CBillsRateSeries::Minute* CTickChartChequeRateModuleWnd::MinuteAt(int frequency, int index) const {
  const auto& minutes = m_series.GetMinutes();
  if (!IsServedFrequency(frequency) || index < 0 || index >= static_cast<int>(minutes.size())) return nullptr;
  return &minutes[static_cast<size_t>(index)];
}

int CTickChartChequeRateModuleWnd::GetTickCount(const CStockKey* key, int frequency) const {
  if (key == nullptr) return 0;
  // Other frequencies, such as the trade frequency, still go to the base.
  if (!IsServedFrequency(frequency)) return CTickChartModuleWnd::GetTickCount(key, frequency);
  return static_cast<int>(m_series.GetMinutes().size());
}

int CTickChartChequeRateModuleWnd::GetTickField(const CStockKey* key, int frequency, int index, int field) const {
  if (key == nullptr) return kChartMissing;
  if (!IsServedFrequency(frequency)) return CTickChartModuleWnd::GetTickField(key, frequency, index, field);
  const CBillsRateSeries::Minute* minute = MinuteAt(frequency, index);
  if (minute == nullptr) return kChartMissing;
  switch (field) {
    case kTickFieldTime:
      return minute->time;
    case kFieldLast:
    case kMinuteFieldOpen:
    case kMinuteFieldHigh:
    case kMinuteFieldLow:
    case kMinuteFieldClose:
      // One average stands for all five prices, so a minute has no spread between open, high, low
      // and close. An average of 0 means no rate and is reported as missing, not drawn at zero.
      return minute->average > 0 ? minute->average : kChartMissing;
    case kTickFieldVolume:
    case kMinuteFieldVolume:
      // Volumes are rounded to the nearest whole number, halves away from zero: 12.5 becomes 13.
      return static_cast<int>(std::llround(minute->volume));
    case kFieldTotalVolume:
    case kMinuteFieldTotalVolume:
      return static_cast<int>(std::llround(minute->cumulative));
    case kFieldChange: {
      BOOL found = FALSE;
      const int reference = GetRefPrice(key, &found);
      // The change is measured from the middle of the range: an average of 2350 against 2300 gives
      // 50. Without a reference or an average it is missing.
      return found && minute->average > 0 ? minute->average - reference : kChartMissing;
    }
    default:
      // Fields a minute does not have are missing and do not go to the base, whose ticks do not
      // share the minutes' indexes; GetTickFieldText shows them as "--".
      return kChartMissing;
  }
}

// The raw value is returned beside the text, and the text stays "--" when the value is missing.
int CTickChartChequeRateModuleWnd::GetTickFieldText(const CStockKey* key, int frequency, int index, int field,
                                                    std::string& text, int flag) const {
  if (key == nullptr || !IsServedFrequency(frequency))
    return CTickChartModuleWnd::GetTickFieldText(key, frequency, index, field, text, flag);
  const int value = GetTickField(key, frequency, index, field);
  text = "--";
  if (!IsPresent(value)) return value;
  const int decimals = Decimals(key);
  switch (field) {
    case kFieldLast:
    case kMinuteFieldOpen:
    case kMinuteFieldHigh:
    case kMinuteFieldLow:
    case kMinuteFieldClose:
      text = CTickModuleRules::RateText(value, decimals);
      break;
    case kFieldChange:
      text = CTickModuleRules::RateChangeText(value, decimals);
      break;
    case kFieldChangeRatio:
      break;
    // Times count seconds from midnight: 34260 gives hour 9 and minute 571 % 60 = 31, so "09:31".
    case kTickFieldTime:
      // A minute's start, as the information box and the tool text show it.
      text = StrFormat("%02d:%02d", value / 3600, value / 60 % 60);
      break;
    default:
      text = std::to_string(value);
      break;
  }
  return value;
}

int CTickChartChequeRateModuleWnd::GetKeyFieldText(const CStockKey* key, int field, std::string& text,
                                                   int flag) const {
  int rate = 0;
  // Open, high and low come from the filtered series, not from the symbol's quote fields. The
  // reference is answered with an empty text and a missing value; other fields go to the base.
  switch (field) {
    case kFieldOpen: rate = m_series.GetFirstRate(); break;
    case kFieldHigh: rate = m_series.GetHighRate(); break;
    case kFieldLow: rate = m_series.GetLowRate(); break;
    case kFieldReference:
      text.clear();
      return kChartMissing;
    default:
      return CTickChartModuleWnd::GetKeyFieldText(key, field, text, flag);
  }
  text = key != nullptr && rate > 0 ? CTickModuleRules::RateText(rate, Decimals(key)) : "--";
  // The value does not depend on the key: with a null key the text is "--" for want of decimals,
  // but a positive rate is still returned.
  return rate > 0 ? rate : kChartMissing;
}

// ---- Scales and texts -------------------------------------------------------------------------------------------

int CTickChartChequeRateModuleWnd::GetRefPrice(const CStockKey* key, BOOL* found) const {
  if (found != nullptr) *found = FALSE;
  int high = 0, low = 0, middle = kChartMissing;
  if (key == nullptr || !m_series.CalcRateRange(high, low, middle)) return kChartMissing;
  if (found != nullptr) *found = TRUE;
  return middle;
}

bool CTickChartChequeRateModuleWnd::SetPriceRangeToLimits(const CStockKey* /*key*/) {
  // A rate has no daily limits to span: the scale is the day's range of minute averages.
  return false;
}

bool CTickChartChequeRateModuleWnd::CalcPriceRange(const CStockKey* key, int& maximum, int& minimum) {
  BOOL found = FALSE;
  const int reference = GetRefPrice(key, &found);
  // When there is no range, the two outputs are left as the caller set them.
  if (!found) return false;
  int high = 0, low = 0, middle = 0;
  if (m_series.CalcRateRange(high, low, middle)) {
    maximum = high;
    minimum = low;
  } else {
    maximum = minimum = reference;
  }
  return true;
}

std::string CTickChartChequeRateModuleWnd::PriceLabelText(const CStockKey* key, int price) const {
  if (key == nullptr) return "--";
  return CTickModuleRules::RateText(price, Decimals(key));
}

void CTickChartChequeRateModuleWnd::FormatPrice(const CStockKey* key, double price, std::string& text) const {
  if (key == nullptr || price == kChartMissing) {
    text = "--";
    return;
  }
  // The price is rounded to a whole unit before the decimal point is placed: 2350.6 becomes 2351.
  text = CTickModuleRules::RateText(static_cast<int>(std::lround(price)), Decimals(key));
}

// The base appends its rows first, and this method rewrites just those, leaving rows the caller
// already had untouched. Rows are recognised by their label text, so the strings loaded here must
// equal the labels the base writes. The result is the number of rows added after the changes.
int CTickChartChequeRateModuleWnd::FillPriceInspectorRows(int bar, const CStockKey* key,
                                                          std::vector<InspectorRow>& rows, BOOL withValueRow,
                                                          double value, BOOL valueIsPrice, BOOL volumeArea) {
  const size_t first = rows.size();
  CTickChartModuleWnd::FillPriceInspectorRows(bar, key, rows, withValueRow, value, valueIsPrice, volumeArea);
  if (key == nullptr) return static_cast<int>(rows.size() - first);
  const CBillsRateSeries::Minute* minute = MinuteAt(GetTickFreq(), bar);
  const std::string none = LoadString(kBillsNoValue);
  // A minute's rows: its time, its average, change and ratio against the middle of the range, its volume and the
  // day's to it. The trade rows of the intraday chart that a minute has no use for go.
  const std::string time = LoadString(kBillsRowTime), ratio = LoadString(kBillsRowRatio),
                    tickVolume = LoadString(kBillsRowTickVolume), minuteTime = LoadString(kBillsRowMinuteTime),
                    minuteVolume = LoadString(kBillsRowMinuteVolume), total = LoadString(kBillsRowVolume),
                    cursor = LoadString(kTermRateRowCursor), name = LoadString(kBillsRowSymbol);
  BOOL found = FALSE;
  const int reference = GetRefPrice(key, &found);
  std::vector<InspectorRow> kept(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(first));
  for (size_t i = first; i < rows.size(); ++i) {
    InspectorRow row = rows[i];
    // All three rows go here; the minute volume comes back below in front of the day's volume,
    // with a value taken from the series.
    if (row.label == tickVolume || row.label == minuteTime || row.label == minuteVolume) continue;
    // The minute's own volume stands before the day's, as a volume like any other (the intraday chart's row
    // writes a trade's minute with a sign).
    if (row.label == total)
      kept.push_back(InspectorRow{
          minuteVolume,
          minute != nullptr ? FormatVolumeText(key, static_cast<int>(std::llround(minute->volume))) : none,
          row.color});
    // A bar outside the series blanks each row except the symbol name and, when asked for, the
    // cursor row. That row depends on the pointer and not on a minute, so it passes on to the last
    // branch.
    if (minute == nullptr && row.label != name && !(withValueRow && row.label == cursor)) {
      row.value = none;
    } else if (minute != nullptr && row.label == time) {
      row.value = StrFormat("%02d:%02d", minute->time / 3600, minute->time / 60 % 60);
    } else if (minute != nullptr && row.label == ratio) {
      // 100.0 keeps the division out of integers: an average of 2415 against a reference of 2300
      // gives 115 * 100.0 / 2300, shown as "5.00%".
      row.value = found && reference > 0 && minute->average > 0
                      ? StrFormat("%.2f%%", (minute->average - reference) * 100.0 / reference)
                      : "--";
    } else if (withValueRow && valueIsPrice && row.label == cursor) {
      row.value = CTickModuleRules::RateText(static_cast<int>(std::lround(value)), Decimals(key));
    }
    kept.push_back(std::move(row));
  }
  rows = std::move(kept);
  return static_cast<int>(rows.size() - first);
}

// ---- Header and drawing ------------------------------------------------------------------------------------------

std::string CTickChartChequeRateModuleWnd::GetDateText() const {
  CStockKey* key = GetStockKey();
  const int date = key != nullptr ? GetKeyField(key, kFieldQuoteTime) : kChartMissing;
  // A missing quote time is passed on as 0, so the marker value does not reach the date
  // formatting.
  return CTickModuleRules::TradeDateText(IsPresent(date) ? date : 0);
}

BOOL CTickChartChequeRateModuleWnd::CalcHeaderRect(CDC* /*dc*/, const CRect& client, CRect& header) const {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return FALSE;
  // Font heights rather than measured text: the header is the same for painting and for the mouse's hit tests,
  // which have no DC.
  CFontRef larger = data->GetLargerFontRef(kHeaderFontKind);
  CFontRef smaller = data->GetSmallerFontRef(kHeaderFontKind);
  const int h1 = larger != nullptr ? larger->GetHeight() : 0;
  const int h2 = smaller != nullptr ? smaller->GetHeight() : 0;
  CRect inner = client;
  inner.DeflateRect(1, 1);
  // Each line takes one and a half times its font height: fonts of 16 and 12 give 24 + 18 = 42,
  // and with the border of 1 on both sides the header is 44 high.
  const int height = h1 + h1 / 2 + h2 + h2 / 2;
  // Without the larger font, or in a client too low for both lines, there is no header.
  if (h1 <= 0 || height > inner.Height()) return FALSE;
  header = CRect(client.left, client.top, client.right, inner.top + height + 1);
  return TRUE;
}

// The base lays the chart out in what is left under the header. A header that does not fit fails
// the whole layout, so the chart is not laid out without it.
bool CTickChartChequeRateModuleWnd::CalcLayout(CDC* dc, const CRect& client, TickChartLayout& out) const {
  CRect header;
  if (!CalcHeaderRect(dc, client, header)) return false;
  CRect chart = client;
  chart.top = header.bottom;
  return CTickChartModuleWnd::CalcLayout(dc, chart, out);
}

void CTickChartChequeRateModuleWnd::DrawHeader(CDC* dc, const CRect& header) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  if (dc == nullptr || colours == nullptr || data == nullptr) return;
  dc->FillSolidRect(header, colours->GetColor(kBillsColorHeaderBack));
  CFontRef larger = data->GetLargerFontRef(kHeaderFontKind);
  CFontRef smaller = data->GetSmallerFontRef(kHeaderFontKind);
  // The background is already filled at this point, so a missing font leaves an empty band.
  if (larger == nullptr) return;
  CRect inner = header;
  inner.DeflateRect(1, 1);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = dc->SetTextColor(colours->GetColor(kBillsColorHeaderText));
  // Line 1: the title, centred when it fits.
  const int h1 = larger->GetHeight();
  // This split must match CalcHeaderRect: with fonts of 16 and 12 the title takes 24 of the inner
  // 42 and leaves 18 for the date.
  CRect title(inner.left, inner.top, inner.right, inner.top + h1 + h1 / 2);
  const std::string text = LoadString(kBillsStrTitle);
  CFont* oldFont = dc->SelectObject(&larger->GetFont());
  // A title too wide for the header is aligned left, so its beginning stays visible.
  const bool fits = larger->CalcTextSize(dc, text).cx <= title.Width();
  dc->DrawText(text, title, (fits ? DT_CENTER : DT_LEFT) | DT_SINGLELINE | DT_VCENTER);
  // Line 2: the trade date, right-aligned in what is left.
  CRect date(inner.left, title.bottom, inner.right - 2, inner.bottom);
  if (smaller != nullptr && date.Height() > 0) {
    dc->SelectObject(&smaller->GetFont());
    dc->DrawText(LoadString(kBillsStrDate) + GetDateText(), date, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
  }
  // The device context gets its old font back while the two font references are still held.
  dc->SelectObject(oldFont);
  dc->SetTextColor(oldColour);
  dc->SetBkMode(oldMode);
}

void CTickChartChequeRateModuleWnd::OnDraw(CDC* dc) {
  if (dc == nullptr) return;
  // The base draws first, so the header lies on top of what it painted.
  CTickChartModuleWnd::OnDraw(dc);
  CRect client, header;
  GetClientRect(&client);
  if (CalcHeaderRect(dc, client, header)) DrawHeader(dc, header);
}

void CTickChartChequeRateModuleWnd::DrawBackground(CDC* dc, int scale) {
  CTickChartModuleWnd::DrawBackground(dc, scale);
  CRect client, header;
  // The client rectangle can be asked for only once the window exists; before that just the base's
  // background is drawn.
  if (dc == nullptr || GetSafeHwnd() == nullptr) return;
  GetClientRect(&client);
  if (CalcHeaderRect(dc, client, header)) DrawHeader(dc, header);
}
