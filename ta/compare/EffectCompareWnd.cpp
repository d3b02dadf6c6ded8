// The performance chart's window: the kept histories of the pane's symbols, the calendar and the percentage
// series made from them on each paint, the layout, the legend, both axes, the grid, the lines and the chart of a
// range without data, and the live updates the pane relays.
#include "ta/compare/EffectCompareWnd.h"

#include <algorithm>
#include <cmath>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/QuoteStatusCaption.h"
#include "controls/ValueFormat.h"
#include "data/SymbolUtil.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/modules/KBCmdToggleCrosshair.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/ZRMemDC.h"
#include "ta/compare/CompareConstants.h"
#include "ta/compare/EffectModeData.h"
#include "ta/compare/EffectPaneHost.h"

using namespace compare;

namespace {

constexpr int kTickSeries = CFrequencyUtility::kTick;
// Trading states (quote field 5) in which the last price is the newest tick's.
constexpr int kStatusTickPrice1 = 52;
constexpr int kStatusTickPrice2 = 53;
// The symbol type whose close is quote field 49.
constexpr int kCloseInBidType = 17;
// The exchange whose prices drop their trailing zeros.
constexpr int kTrimZerosExchange = 12;
// The status codes that precede an entry with a badge, and those that fill a bare name.
constexpr char kStatusCodes[] = {'2', '3', '7'};
constexpr char kPhaseCodes[] = {'1', '2'};
constexpr int kBadgeGap = 6;
constexpr const char* kBadgeSample = "國";
// The side of a legend alert mark when the text font gives no height.
constexpr int kLegendAlertSideWithoutFont = 16;
constexpr const char* kDigitSample = "9";
constexpr const char* kTimeLabelPad = "99";
constexpr const char* kMissingText = "--";
constexpr const char* kDots = "...";
constexpr int kMaxDots = 3;


int FreqKind(int code) { return CEffectCompareData::CodeKind(code); }
constexpr int kKindDay = CEffectCompareData::kCodeDay;
constexpr int kKindMonth = CEffectCompareData::kCodeMonth;

// The percentage of a close against a base close; 0 without a base.
double ChangeSince(int close, int base) { return base != 0 ? (close - base) / static_cast<double>(base) * 100.0 : 0; }

// Either field is enough for a badge. The integer fields are narrowed to characters before the
// comparison, so a status of 50 matches '2'.
bool HasStatusBadge(CStockKey* key) {
  if (key == nullptr) return false;
  const int status = key->GetField(kFieldStatus), phase = key->GetField(kFieldPhase);
  return std::find(std::begin(kStatusCodes), std::end(kStatusCodes), static_cast<char>(status)) !=
             std::end(kStatusCodes) ||
         std::find(std::begin(kPhaseCodes), std::end(kPhaseCodes), static_cast<char>(phase)) != std::end(kPhaseCodes);
}

// A text cut to a width with dots: every character counts as wide as the first, the point as wide as "."; empty
// when not even the first character fits.
std::string FitTextWithDots(CDC* dc, int width, const std::string& text) {
  // With digits 8 wide, a point 4 wide and a width of 40, "123.45" needs 44. Three dots take 12
  // and leave 28, which holds "123." exactly, so the dots follow that. The loop goes byte by byte,
  // which suits the price texts it is called with but would split multi-byte characters.
  if (dc->GetTextExtent(text).cx <= width || text.empty()) return text;
  const int dot = dc->GetTextExtent(".").cx;
  const int first = dc->GetTextExtent(text.substr(0, 1)).cx;
  if (first <= 0 || first > width) return std::string();
  int room = width - kMaxDots * dot;
  std::string kept;
  for (char c : text) {
    const int w = c == '.' ? dot : first;
    if (w > room) break;
    kept += c;
    room -= w;
  }
  return kept + kDots;
}

}  // namespace

CEffectCompareWnd::CEffectCompareWnd() = default;
CEffectCompareWnd::~CEffectCompareWnd() = default;

// Null before the window has a parent, and for a parent that does not implement the interface, so
// the methods here test the result before they use it.
IEffectPaneHost* CEffectCompareWnd::Host() const { return dynamic_cast<IEffectPaneHost*>(GetParent()); }

// Looked up through the parent on each call and not kept in a member, so a change of the host's
// settings object is seen at the next use.
CEffectModeData* CEffectCompareWnd::ModeData() const {
  IEffectPaneHost* host = Host();
  return host != nullptr ? host->GetEffectModeData() : nullptr;
}

// Returning -1 makes the window system give up creating the window, so the chart does not exist
// without its two labels and its tip.
int CEffectCompareWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CToolPaneBase::OnCreate(createStruct) == -1) return -1;
  for (CToolYValueWnd* label : {&m_valueLabel, &m_dateLabel}) {
    if (!label->Create(std::string(), std::string(), WS_CHILD | WS_CLIPSIBLINGS, CRect(), this, kEffectLabelId))
      return -1;
    // Hidden at once, or the window system shows it with the chart: it shows only with the cross-hair.
    label->ShowWindow(SW_HIDE);
  }
  // The tip spelling out the trading state of the legend's entry under the mouse.
  m_legendTip = std::make_unique<CToolTipCtrl>();
  if (!m_legendTip->Create(this)) return -1;
  // The hit test returns an index into m_legend and the text handler receives it back as the tip's
  // id. Both work on the legend of the last drawing pass.
  m_legendTip->SetHitTest([this](CPoint point, CRect* rect) { return HitTestLegend(point, rect); });
  m_legendTip->SetNeedTextHandler([this](UINT id, CPoint) { return LegendTipText(static_cast<int>(id)); },
                                  kEffectTipMaxChars);
  m_legendTip->SetMaxTipWidth(kEffectTipMaxWidth);
  // Without this style the tip would treat an ampersand in a caption as a shortcut prefix and drop
  // it.
  m_legendTip->ModifyStyle(0, TTS_NOPREFIX);
  return 0;
}

void CEffectCompareWnd::OnDestroy() {
  // The tip and the alert marks leave the window before it goes.
  if (m_legendTip != nullptr) m_legendTip->Destroy();
  // This has to come before the base class ends the window, because the marks are given up under
  // the window's handle.
  RemoveAlertMarks();
  CToolPaneBase::OnDestroy();
}

// Returns the index of the legend entry under the point, or -1 for none. It relies on DrawLegend
// putting the main symbol at index 0. A main entry without a badge has an empty rectangle and so
// gives no tip.
int CEffectCompareWnd::HitTestLegend(CPoint point, CRect* rect) const {
  // The main entry by its badge, the others by their whole entry.
  for (size_t i = 0; i < m_legend.size(); ++i) {
    const CRect& hit = i == 0 ? m_mainBadgeRect : m_legend[i].rect;
    if (hit.IsRectEmpty() || !hit.PtInRect(point)) continue;
    if (rect != nullptr) *rect = hit;
    return static_cast<int>(i);
  }
  return -1;
}

std::string CEffectCompareWnd::LegendTipText(int entry) const {
  IEffectPaneHost* host = Host();
  if (host == nullptr || entry < 0 || entry >= static_cast<int>(m_legend.size())) return std::string();
  const std::string& symbol = m_legend[static_cast<size_t>(entry)].symbol;
  CStockKey* key = host->GetMainKey();
  // The legend stores a symbol and not a key, since the host's keys can change between paints. The
  // search starts with the main key and goes on through the other slots; it can end on a key that
  // does not match, which is why the symbol is compared once more below.
  for (int i = 0; (key == nullptr || key->GetSymbolID() != symbol) && i < CEffectModeData::kOtherCount; ++i)
    key = host->GetOtherKey(i);
  std::string caption;
  if (key == nullptr || key->GetSymbolID() != symbol ||
      !GetQuoteStatusCaption(static_cast<char>(key->GetField(kFieldStatus)),
                             static_cast<char>(key->GetField(kFieldPhase)), caption))
    return std::string();
  return caption;
}

// ---- the histories ----------------------------------------------------------------------------------------------

int CEffectCompareWnd::DayPrice(const CStockKey& key) {
  // In the two listed states the price is taken from the newest tick. The tick count is also the
  // next free index, so the newest one is at count - 1; with no ticks the result is the missing
  // value.
  const int status = key.GetField(kFieldStatus);
  if (status != kStatusTickPrice1 && status != kStatusTickPrice2) return key.GetField(kFieldLast);
  const int ticks = key.GetTickCurrentIndex(kTickSeries);
  return ticks > 0 ? key.GetTickField(kTickSeries, ticks - 1, kFieldLast) : kMissingInt;
}

// Makes a one-day bar out of the live quote. Without a valid quote, a tick or a quote time the bar
// is returned as constructed, and PrepareHistory then leaves it out because it has no close.
KBar CEffectCompareWnd::BuildTodayBar(CStockKey* key) const {
  KBar bar;
  if (ModeData() == nullptr || key == nullptr || !key->IsQuoteValid() || key->GetTickCurrentIndex(kTickSeries) == 0)
    return bar;
  const int quoteTime = key->GetField(kFieldQuoteTime);
  if (quoteTime == 0 || quoteTime == kMissingInt) return bar;
  bar.date = bar.tradingDate = CEffectCompareData::DateOf(CTime(static_cast<time_t>(quoteTime)));
  const int last = DayPrice(*key);
  // An open, high or low that is 0 or missing is replaced by the day's price, so a quote that has
  // only a last price still gives a complete bar.
  const auto orLast = [last](int value) { return value == 0 || value == kMissingInt ? last : value; };
  bar.open = orLast(key->GetField(kFieldOpen));
  bar.high = orLast(key->GetField(kFieldHigh));
  bar.low = orLast(key->GetField(kFieldLow));
  bar.close = key->GetAttr().GetSymbolType() == kCloseInBidType ? key->GetField(kFieldBid) : last;
  return bar;
}

// Fetches one symbol's bars, fits them to the range, merges today's bar and stores the result.
// FALSE is returned only for a missing key or host. When the fetch or the trimming yields nothing
// the result is still TRUE and the earlier history remains in place.
BOOL CEffectCompareWnd::AddSymbol(CStockKey* key, int f) {
  IEffectPaneHost* host = Host();
  if (key == nullptr || host == nullptr) return FALSE;
  const KBar today = BuildTodayBar(key);
  CTime start, end;
  host->GetRangeDates(start, end);
  const int n = CEffectCompareData::RequestCount(f, start, end);
  // A range that ends before it starts asks for nothing and keeps what the symbol had.
  if (n <= 0) return TRUE;
  CLibArray<KBar> out;
  // The request counts back from the range's end. The bars are copied out of the library's array,
  // as PrepareHistory works on a vector of its own.
  const int count = key->GetNewHistData(f, CEffectCompareData::DateOf(end), 0, n, 0, out, 1, 1);
  std::vector<KBar> fetched;
  if (count > 0 && out) fetched.assign(out.get(), out.get() + count);
  if (fetched.empty()) return TRUE;
  const int todayDate = CEffectCompareData::DateOf(CTime::GetCurrentTime());
  // Whether today's quote joins the last bar is told by the main key's frequency.
  CStockKey* mainKey = host->GetMainKey();
  const int mainFreq = mainKey != nullptr ? host->GetFreqTypeFor(mainKey) : f;
  std::vector<KBar> bars = CEffectCompareData::PrepareHistory(fetched, today, mainFreq, start, end, todayDate);
  if (bars.empty()) return TRUE;
  // -1 stands for no bar yet. The date must be read before the next statement, which moves the
  // bars away.
  if (m_earliestFirstBar < 0 || bars.front().date < m_earliestFirstBar) m_earliestFirstBar = bars.front().date;
  StoreHistory(key->GetSymbolID(), std::move(bars));
  return TRUE;
}

// Keeps one entry per symbol and replaces its bars in place, so the order of the entries does not
// change. Replacing can free the old vector, so a pointer from FindHistory or SymbolsInOrder must
// not be used after this call.
void CEffectCompareWnd::StoreHistory(const std::string& symbol, std::vector<KBar> bars) {
  auto kept = std::make_shared<std::vector<KBar>>(std::move(bars));
  for (auto& [id, held] : m_history)
    if (id == symbol) {
      // The return is needed: the pointer has been moved from, and going on would append an empty
      // second entry for the symbol.
      held = std::move(kept);
      return;
    }
  m_history.emplace_back(symbol, std::move(kept));
}

// The result is borrowed and is null for an unknown symbol. It stays usable until that symbol is
// stored again or the histories are cleared.
const std::vector<KBar>* CEffectCompareWnd::FindHistory(const std::string& symbol) const {
  for (const auto& [id, held] : m_history)
    if (id == symbol) return held.get();
  return nullptr;
}

void CEffectCompareWnd::ClearHistory() { m_history.clear(); }

// Drops the histories without fetching new ones, which is what sets it apart from Reload.
void CEffectCompareWnd::ResetData() {
  ClearHistory();
  m_earliestFirstBar = -1;
  if (CToolMgr* tools = GetToolMgr(); tools != nullptr && tools->CurToolBelongsTo(this)) {
    ReleaseToolCapture();
    ActivateTools();
    if (tools->CurToolBelongsTo(this)) UpdateToolAtLast(1);
  }
  Invalidate(FALSE);
}

// Fetches the main symbol and then the others, each at the frequency the host names for its key.
// Ownership of the current tool is noted first, so that its capture is released before the bars go
// and the tool is placed on the last period once the new ones are in.
void CEffectCompareWnd::Reload() {
  IEffectPaneHost* host = Host();
  if (host == nullptr || host->GetEffectModeData() == nullptr) return;
  CToolMgr* tools = GetToolMgr();
  const bool belonged = tools != nullptr && tools->CurToolBelongsTo(this);
  if (belonged) ReleaseToolCapture();
  // AddSymbol keeps an old history when it fetches nothing, so without this a symbol with no bars
  // in the new range would go on showing the old ones.
  ClearHistory();
  if (CStockKey* main = host->GetMainKey()) AddSymbol(main, host->GetFreqTypeFor(main));
  for (int i = 0; i < CEffectModeData::kOtherCount; ++i)
    if (CStockKey* other = host->GetOtherKey(i)) AddSymbol(other, host->GetFreqTypeFor(other));
  if (belonged) UpdateToolAtLast(1);
  Invalidate(FALSE);
}

BOOL CEffectCompareWnd::KeyTakesNotify(const CStockKey* key, int type, const void* payload) {
  if (key == nullptr) return FALSE;
  // The order of the tests matters: the payload is read as a symbol text only once the type is
  // known to be history, because other types carry other data.
  if (key->OnHQSDataNotify(type, payload) != 0) return TRUE;
  // The key judges quote and trade notifications only; history names its symbol at the start of the payload.
  return type == HQ_NOTIFY_HIST_DATA && payload != nullptr && key->GetSymbolID() == static_cast<const char*>(payload)
             ? TRUE
             : FALSE;
}

// `taken` means that the main key has already accepted the notification; otherwise the other slots
// are asked in order and the first to accept it is used. If none does, nothing changes and the
// result is 0.
int CEffectCompareWnd::OnDataNotify(int type, const void* payload, BOOL taken) {
  IEffectPaneHost* host = Host();
  CStockKey* mainKey = host != nullptr ? host->GetMainKey() : nullptr;
  if (mainKey == nullptr) return 0;
  CStockKey* key = taken ? mainKey : nullptr;
  for (int i = 0; key == nullptr && i < CEffectModeData::kOtherCount; ++i) {
    CStockKey* other = host->GetOtherKey(i);
    if (KeyTakesNotify(other, type, payload)) key = other;
  }
  if (key == nullptr) return 0;
  const int f = host->GetFreqTypeFor(key);
  switch (type) {
    // A plain quote only refreshes the key. The kept bars are not touched, but the repaint at the
    // end brings the new price into the legend.
    case HQ_NOTIFY_QUOTE:
      key->UpdateQuote();
      break;
    case HQ_NOTIFY_QUOTE_OR_TICK:
    case HQ_NOTIFY_TICK:
      // The key takes the day's new trades first; only a notification that brought some moves today's bar.
      key->UpdateQuote();
      key->UpdateTick(kTickSeries, 0, 0);
      // A notification without a new trade ends here, which spares a history request and a
      // repaint.
      if (!key->IsTickUpdated(kTickSeries)) return 0;
      AddSymbol(key, f);
      Invalidate(FALSE);
      return 1;
    case HQ_NOTIFY_SYMBOL_TABLE:
    case HQ_NOTIFY_SYMBOL_CHANGE:
      // The symbol's details may have changed, so its bars are fetched again whether or not a
      // trade came.
      AddSymbol(key, f);
      Invalidate(FALSE);
      return 1;
    case HQ_NOTIFY_LIST_QUOTE:
      key->UpdateTick(kTickSeries, 0, 0);
      if (key->IsTickUpdated(kTickSeries)) AddSymbol(key, f);
      break;
    case HQ_NOTIFY_HIST_DATA:
      AddSymbol(key, f);
      break;
    default:
      break;
  }
  // The tool is moved along only while it stands at the latest period. Once the user has moved it
  // to an earlier one, new data leaves it where it is.
  if (CToolMgr* tools = GetToolMgr(); tools != nullptr && tools->CurToolBelongsTo(this) && IsAtLatest())
    UpdateToolAtLast(0);
  Invalidate(FALSE);
  return taken ? 1 : 0;
}

// ---- the calendar and the series --------------------------------------------------------------------------------

std::vector<std::pair<CStockKey*, std::vector<KBar>*>> CEffectCompareWnd::SymbolsInOrder() {
  // The position in this list carries meaning: 0 is the main symbol and i + 1 is slot i. Empty
  // slots therefore stay in as null entries; leaving them out would make Normalize write a series
  // into the wrong slot.
  std::vector<std::pair<CStockKey*, std::vector<KBar>*>> symbols;
  IEffectPaneHost* host = Host();
  if (host == nullptr) return symbols;
  const auto held = [this](CStockKey* key) -> std::vector<KBar>* {
    // Casting the const away is allowed because StoreHistory creates the vectors as non-const.
    // CEffectCompareData::Normalize needs them writable.
    return key != nullptr ? const_cast<std::vector<KBar>*>(FindHistory(key->GetSymbolID())) : nullptr;
  };
  CStockKey* main = host->GetMainKey();
  symbols.emplace_back(main, held(main));
  for (int i = 0; i < CEffectModeData::kOtherCount; ++i) {
    CStockKey* other = host->GetOtherKey(i);
    symbols.emplace_back(other, held(other));
  }
  return symbols;
}

// Works with m_rangeEnd as the last paint read it from the host; UpdateToolAtLast also relies on
// that. The result is the number of periods, and 0 covers both missing settings and no data.
int CEffectCompareWnd::BuildCalendar() {
  m_calendar.clear();
  CEffectModeData* data = ModeData();
  if (data == nullptr) return 0;
  std::vector<const std::vector<KBar>*> bars;
  for (const auto& [key, held] : SymbolsInOrder()) bars.push_back(held);
  m_calendar = CEffectCompareData::BuildCalendar(bars, data->GetFreqTypeCode(), CEffectCompareData::DateOf(m_rangeEnd));
  return static_cast<int>(m_calendar.size());
}

void CEffectCompareWnd::Normalize() {
  m_mainSeries.clear();
  for (auto& series : m_otherSeries) series.clear();
  // Both bounds start at 0 and are only widened, so the zero line is inside the axis even when
  // every symbol has gained. They are shared by all the symbols, which puts the lines on one
  // scale.
  double high = 0, low = 0;
  CEffectModeData* data = ModeData();
  if (data == nullptr) return;
  const auto symbols = SymbolsInOrder();
  for (size_t i = 0; i < symbols.size(); ++i) {
    std::vector<KBar>* held = symbols[i].second;
    if (held == nullptr) continue;
    std::deque<double> series =
        CEffectCompareData::Normalize(m_calendar, *held, data->GetFreqTypeCode(), high, low);
    if (i == 0) m_mainSeries = std::move(series);
    else m_otherSeries[i - 1] = std::move(series);
  }
  // These are the bare extremes. DrawBody hands them to CalcValueScale and stores the bounds with
  // margins in their place, so YOfValue must not be used for drawing in between.
  m_valueTop = high;
  m_valueBottom = low;
}

// Turns a slot of the host into the symbol's place in the settings list. Colours go by that place,
// so a line and its legend entry agree even when slots and list are ordered differently. An empty
// slot or an unlisted symbol gives -1.
int CEffectCompareWnd::OtherColourIndex(int key) const {
  IEffectPaneHost* host = Host();
  CEffectModeData* data = ModeData();
  CStockKey* other = host != nullptr ? host->GetOtherKey(key) : nullptr;
  if (data == nullptr || other == nullptr) return -1;
  const std::vector<std::string> others = data->GetOthersID();
  for (size_t p = 0; p < others.size() && p < static_cast<size_t>(CEffectModeData::kOtherCount); ++p)
    if (others[p] == other->GetSymbolID()) return static_cast<int>(p);
  return -1;
}

int CEffectCompareWnd::XOfIndex(int index) const { return XOfSlot(index, static_cast<int>(m_calendar.size())); }

// Gives the middle of a slot. With the plot's left at 10, a width of 300 and 4 slots, slot 1 is at
// 10 + 75 + 37.5, cut to 122. The slot count is a parameter because the empty chart lays out days
// while the calendar has no entries.
int CEffectCompareWnd::XOfSlot(int index, int n) const {
  if (n <= 0) return m_plotRect.left;
  const double w = static_cast<double>(m_plotRect.Width()) / n;
  return static_cast<int>(std::trunc(m_plotRect.left + index * w + w * 0.5));
}

// With the plot's top at 20, a height of 200 and an axis from 10 to -10, the value 4 lands at 20 +
// 60 = 80; the added half rounds to the nearest pixel. A value beyond the axis gives a height
// outside the plot, which callers have to expect.
int CEffectCompareWnd::YOfValue(double value) const {
  if (m_valueTop <= m_valueBottom) return m_plotRect.top;
  return static_cast<int>(std::trunc(m_plotRect.top + m_plotRect.Height() * (m_valueTop - value) /
                                                          (m_valueTop - m_valueBottom) +
                                     0.5));
}

// ---- the tools ------------------------------------------------------------------------------------------------

unsigned CEffectCompareWnd::GetToolFlags() const { return kEffectToolFlags; }

// There is one plot, so the area number is ignored. TRUE does not promise a usable rectangle: it
// is empty before the first layout and when the window is too small.
BOOL CEffectCompareWnd::GetChartRect(CRect* rect, int /*area*/) const {
  if (rect != nullptr) *rect = m_plotRect;
  return TRUE;
}

// One pixel above and below the plot still counts as a hit, so values on its edge can be reached.
// The result is 1 inside and -1 outside or without a main symbol.
int CEffectCompareWnd::HitTestArea(CPoint point, void* areaInfo, BOOL /*allowOutside*/) const {
  IEffectPaneHost* host = Host();
  CRect hit = m_plotRect;
  hit.InflateRect(0, 1);
  if (host == nullptr || host->GetMainKey() == nullptr || !hit.PtInRect(point)) return -1;
  if (areaInfo != nullptr && !GetAreaInfo(0, areaInfo)) return -1;
  return 1;
}

// A non-null areaInfo must point to an EffectAreaInfo, since it is cast without a check. Null is
// accepted and merely asks whether the area exists, as PixelToLogical does. Without a main symbol
// the frequency reported is daily.
BOOL CEffectCompareWnd::GetAreaInfo(int /*area*/, void* areaInfo) const {
  CRect plot;
  if (!GetChartRect(&plot, 0)) return FALSE;
  if (areaInfo != nullptr) {
    auto* info = static_cast<EffectAreaInfo*>(areaInfo);
    info->area = info->chart = plot;
    IEffectPaneHost* host = Host();
    CStockKey* main = host != nullptr ? host->GetMainKey() : nullptr;
    info->frequency = main != nullptr ? host->GetFreqTypeFor(main) : CFrequencyUtility::kDaily;
  }
  return TRUE;
}

BOOL CEffectCompareWnd::UpdateToolAtLast(int flag) {
  CEffectModeData* data = ModeData();
  // The calendar is rebuilt here because this can run right after the histories have changed and
  // before the next paint.
  if (data == nullptr || BuildCalendar() == 0) return FALSE;
  const int last = m_calendar.back();
  const int code = data->GetFreqTypeCode();
  for (const auto& [key, held] : SymbolsInOrder()) {
    if (held == nullptr || held->empty()) continue;
    const auto it = std::lower_bound(held->begin(), held->end(), last, [code](const KBar& bar, int k) {
      return CEffectCompareData::PeriodKey(bar.tradingDate > 0 ? bar.tradingDate : bar.date, code) < k;
    });
    // The first symbol in order that really has a bar in the last period supplies the value. One
    // whose history ends earlier is passed over, so the tool does not sit at the newest date with
    // an old close.
    if (it == held->end() ||
        CEffectCompareData::PeriodKey(it->tradingDate > 0 ? it->tradingDate : it->date, code) != last)
      continue;
    const double percent = ChangeSince(it->close, held->front().close);
    ActivateTools();
    // The tool receives the last index together with that period's key, and the close as a
    // percentage of the symbol's first close, the same measure the lines are drawn in.
    NotifyToolValue(static_cast<int>(m_calendar.size()) - 1, percent, static_cast<LPARAM>(last), flag);
    EndToolEdit(flag);
    SetAtLatest(TRUE);
    return TRUE;
  }
  return FALSE;
}

// ---- layout -------------------------------------------------------------------------------------------------

void CEffectCompareWnd::Layout(const CRect& client) {
  CEffectModeData* data = ModeData();
  if (data == nullptr || client.IsRectEmpty()) return;
  const CFontRef digits = data->GetSmallerFontRef(kEffectDigitFontKind);
  if (digits == nullptr) return;
  CRect area = client;
  area.DeflateRect(kEffectInset, kEffectInset);
  int w = 0;
  if (!m_widestValueLabel.empty()) {
    CDC measure;
    // The text is measured on a temporary memory context. The old font goes back in before the
    // context is destroyed, so that the settings' font is not left selected.
    measure.CreateCompatibleDC(nullptr);
    CFont* old = measure.SelectObject(&digits->GetFont());
    w = measure.GetTextExtent(m_widestValueLabel).cx;
    measure.SelectObject(old);
    // After the value scale only the right edges move: the column takes the widest label.
    m_labelColumn.left = area.right - w;
    m_labelColumn.right = area.right;
    m_timeLabelRow.right = std::max(area.left, area.right - w - kEffectAxisGap);
    m_plotRect.right = m_timeLabelRow.right - 1;
    // Clearing the text sends the next call down the full layout again.
    m_widestValueLabel.clear();
    return;
  }
  const int fh = digits->GetHeight();
  const int top = std::max(area.top, m_legendTop);
  m_plotRect = m_labelColumn = m_timeLabelRow = CRect();
  if (area.Width() <= w) return;
  m_labelColumn = CRect(area.right - w, top, area.right, area.bottom);
  // The row holds a tick mark of half a text line, the text itself and two pixels between them:
  // with a font 12 high, 6 + 12 + 2 = 20.
  const int rowTop = area.bottom - (fh / 2 + fh + 2);
  m_timeLabelRow = CRect(area.left, rowTop, std::max(area.left, area.right - w - kEffectAxisGap), area.bottom);
  // The frame's inside is the plot: it begins right under the legend.
  CRect frame(area.left, top - 1, std::max(area.left, area.right - w - kEffectAxisGap), std::max(rowTop, top - 1));
  frame.DeflateRect(1, 1);
  // A window too small for a plot leaves the rectangle empty. The drawing and pixel conversions
  // test for that before they divide by its size.
  if (frame.Width() > 0 && frame.Height() > 0) m_plotRect = frame;
}

// A minimised window reports a size of 0 and keeps its old layout. Clearing the label text first
// makes Layout take its full path, since moving only the right edges would not fit a new height.
void CEffectCompareWnd::OnSize(UINT type, int cx, int cy) {
  CToolPaneBase::OnSize(type, cx, cy);
  if (cx <= 0 || cy <= 0) return;
  m_widestValueLabel.clear();
  Layout(CRect(0, 0, cx, cy));
  Invalidate(FALSE);
}

// ---- painting -----------------------------------------------------------------------------------------------

void CEffectCompareWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  // The chart is drawn off screen and copied in one go, so half-finished states do not show. If no
  // buffer can be had it is drawn straight to the window.
  CDC* buffer = CZRMemDC::ForClass<CEffectCompareWnd>().GetDC(client.Size(), false);
  if (buffer == nullptr) {
    DrawChart(&dc);
    return;
  }
  DrawChart(buffer);
  dc.BitBlt(0, 0, client.Width(), client.Height(), buffer, 0, 0, SRCCOPY);
}

void CEffectCompareWnd::DrawChart(CDC* dc) {
  CEffectModeData* data = ModeData();
  IEffectPaneHost* host = Host();
  const CColorSet* colours = GetWndColorSet(this);
  if (data == nullptr || host == nullptr || colours == nullptr) return;
  const CFontRef digits = data->GetSmallerFontRef(kEffectDigitFontKind);
  CRect client;
  GetClientRect(&client);
  if (digits == nullptr || client.Height() < digits->GetHeight()) return;
  // The range is read before anything is drawn, because the calendar, the legend's changes and the
  // empty chart all depend on these two members.
  host->GetRangeDates(m_rangeStart, m_rangeEnd);
  dc->FillSolidRect(client, colours->GetColor(kClrEffectBack));
  DrawBody(dc);
  CFont* old = dc->SelectObject(&digits->GetFont());
  // The time labels must follow DrawBody, which works out their places and texts.
  DrawTimeLabels(dc, colours->GetColor(kClrEffectTimeLabels));
  dc->SelectObject(old);
  CPen pen(PS_SOLID, 1, colours->GetColor(kClrEffectToolPen));
  CPen* oldPen = dc->SelectObject(&pen);
  // The figures come last so that they lie over the lines. The old pen is selected back before the
  // local one is destroyed.
  DrawToolsSelected(dc, host->GetFreqTypeFor(host->GetMainKey()), kEffectAreaKey, &m_plotRect);
  dc->SelectObject(oldPen);
}

void CEffectCompareWnd::DrawBody(CDC* dc) {
  // Cleared before any early return, so the labels and the legend of an earlier paint cannot
  // survive into this one.
  m_timeLabelXs.clear();
  m_timeLabelTexts.clear();
  m_timeLabelBoxes.clear();
  m_valueLabels.clear();
  m_legend.clear();
  CEffectModeData* data = ModeData();
  IEffectPaneHost* host = Host();
  CRect client;
  GetClientRect(&client);
  const CFontRef full = data->GetFontRef(kEffectDigitFontKind);
  const CFontRef digits = data->GetSmallerFontRef(kEffectDigitFontKind);
  bool anyHistory = false;
  for (const auto& [key, held] : SymbolsInOrder()) anyHistory = anyHistory || (held != nullptr && !held->empty());
  // The order saves work: the calendar is built only when there is a main symbol and at least one
  // history. An empty result leads to the chart without data.
  const bool empty = host->GetMainKey() == nullptr || !anyHistory || BuildCalendar() == 0;
  m_widestValueLabel.clear();
  if (empty) {
    m_calendar.clear();
    m_mainSeries.clear();
    for (auto& series : m_otherSeries) series.clear();
    // The legend is measured first because the number of lines it wraps to sets where the plot
    // begins. Only then can the layout run and the legend be drawn.
    DrawLegend(dc, true);
    Layout(client);
    DrawLegend(dc, false);
    DrawEmptyChart(dc);
    return;
  }
  CFont* oldFont = full != nullptr ? dc->SelectObject(&full->GetFont()) : nullptr;
  // The steps from here depend on each other: the series give the extremes, the measured legend
  // and first layout give the plot's height, the scale turns both into an axis and labels, and the
  // second layout makes room for the widest label.
  Normalize();
  DrawLegend(dc, true);
  Layout(client);
  double tickAtOne = 1;
  if (CStockKey* main = host->GetMainKey()) {
    const CStockAttr& attr = main->GetAttr();
    // The spread is in the symbol's whole-number units, so it is divided by the power of its
    // decimal places: a spread of 1 with two places is 0.01.
    tickAtOne = attr.FindSpread(1) / std::pow(10.0, std::max(attr.GetDecimalPt(), 0));
  }
  const CEffectCompareData::ValueScale scale = CEffectCompareData::CalcValueScale(
      m_plotRect.top, m_plotRect.bottom, m_valueTop, m_valueBottom, digits->GetHeight(), tickAtOne);
  // From here on YOfValue answers for the final axis, so everything placed by value has to be
  // drawn after these lines.
  m_valueTop = scale.top;
  m_valueBottom = scale.bottom;
  m_valueLabels = scale.labels;
  m_widestValueLabel = scale.widest;
  Layout(client);
  if (oldFont != nullptr) dc->SelectObject(oldFont);
  if (m_plotRect.Width() <= 0) return;
  const CColorSet* colours = GetWndColorSet(this);
  // Drawn before the height is tested, so a window too low for a plot still shows its legend.
  DrawLegend(dc, false);
  if (m_plotRect.Height() <= 0) return;
  CRect frame = m_plotRect;
  frame.InflateRect(1, 1);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  dc->FillSolidRect(frame, colours->GetColor(kClrEffectPlot));
  dc->Draw3dRect(frame, colours->GetColor(kClrEffectFrame), colours->GetColor(kClrEffectFrame));
  CFont* old = dc->SelectObject(&digits->GetFont());
  BuildTimeLabels(dc, CalendarDates(), FreqKind(data->GetFreqTypeCode()) == kKindDay);
  const BOOL grid = data->GetDrawGrid() != 0 ? TRUE : FALSE;
  // The grid is drawn before the lines, which therefore cover it.
  if (grid)
    for (int x : m_timeLabelXs) DrawDottedVertical(dc, x);
  DrawValueLabels(dc, grid, colours->GetColor(kClrEffectValueLabels));
  dc->SelectObject(old);
  const int width = std::max(data->GetLineWidth(), 1);
  // Going backwards leaves the earlier slots on top of the later ones. The main symbol's line
  // follows last and one pixel wider, so it stays visible where lines meet.
  for (int i = CEffectModeData::kOtherCount - 1; i >= 0; --i) {
    const int position = OtherColourIndex(i);
    if (position < 0 || m_otherSeries[i].empty()) continue;
    DrawSeries(dc, m_otherSeries[i], colours->GetColor(kClrEffectOtherFirst + position), width);
  }
  if (!m_mainSeries.empty()) DrawSeries(dc, m_mainSeries, colours->GetColor(kClrEffectMain), width + 1);
  dc->SetBkMode(oldMode);
}

void CEffectCompareWnd::DrawSeries(CDC* dc, const std::deque<double>& series, COLORREF colour, int width) {
  // One polyline through the present values: a missing value joins its neighbours.
  std::vector<CPoint> points;
  points.reserve(series.size());
  // Series element i belongs to calendar period i, and the second bound keeps a longer series from
  // being placed past the calendar. A symbol that starts late has missing values in front, so its
  // line begins at its first bar.
  for (size_t i = 0; i < series.size() && i < m_calendar.size(); ++i) {
    if (series[i] == CEffectCompareData::kMissing) continue;
    points.emplace_back(XOfIndex(static_cast<int>(i)), YOfValue(series[i]));
  }
  if (points.empty()) return;
  // A single point shows as a dot.
  if (points.size() == 1) points.emplace_back(points.front().x + 1, points.front().y);
  CPen pen(PS_SOLID, width, colour);
  CPen* old = dc->SelectObject(&pen);
  dc->Polyline(points.data(), static_cast<int>(points.size()));
  dc->SelectObject(old);
}

void CEffectCompareWnd::DrawDottedVertical(CDC* dc, int x) {
  CDrawFunc::DrawArtLine(dc, CPoint(x, m_plotRect.top), CPoint(x, m_plotRect.bottom), kArtPatternDot,
                         GetWndColor(this, kClrEffectGrid), GetWndColor(this, kClrEffectBack));
}

void CEffectCompareWnd::DrawDottedHorizontal(CDC* dc, int y) {
  CDrawFunc::DrawArtLine(dc, CPoint(m_plotRect.left, y), CPoint(m_plotRect.right, y), kArtPatternDot,
                         GetWndColor(this, kClrEffectGrid), GetWndColor(this, kClrEffectBack));
}

// ---- the legend ---------------------------------------------------------------------------------------------

int CEffectCompareWnd::LatestPrice(CStockKey* key) const {
  // The quote's last price serves when it is a real price and the state is not one of the two tick
  // states. Otherwise up to two daily bars are fetched and the second is used, or the first when
  // there is just one. With no bars the result is 0, which PriceText shows as missing.
  const int last = key->GetField(kFieldLast);
  const int status = key->GetField(kFieldStatus);
  if (CEffectCompareData::IsPrice(last) && status != kStatusTickPrice1 && status != kStatusTickPrice2) return last;
  CLibArray<KBar> out;
  const int count = key->GetNewHistData(CFrequencyUtility::kDaily, -1, 0, 2, 0, out, 1, 1);
  if (count <= 0 || !out) return 0;
  return out[count == 1 ? 0 : 1].close;
}

// The number of digits shown and the scale are separate: FindSpread can change the digits for this
// price, while the division goes by the symbol's decimal places. With two places 5120 is 51.2,
// shown as "51.20" for two digits and "51.2" for one.
std::string CEffectCompareWnd::PriceText(CStockKey* key, int price) const {
  if (!CEffectCompareData::IsPrice(price)) return kMissingText;
  const CStockAttr& attr = key->GetAttr();
  int digits = std::max(attr.GetDecimalPt(), 0);
  attr.FindSpread(price, &digits);
  std::string text = StrFormat("%.*f", std::max(digits, 0), price / std::pow(10.0, std::max(attr.GetDecimalPt(), 0)));
  if (attr.GetExchID() == kTrimZerosExchange) TrimTrailingZeros(text);
  return text;
}

// Measures the latest price against the first kept close: 5250 against 5000 gives "(+5.00%)". The
// missing text stands in when there is no price, no history or no usable first close.
std::string CEffectCompareWnd::ChangeText(CStockKey* key, int price) {
  const std::vector<KBar>* held = FindHistory(key->GetSymbolID());
  CEffectModeData* data = ModeData();
  if (!CEffectCompareData::IsPrice(price) || held == nullptr || held->empty() || data == nullptr) return kMissingText;
  const int code = data->GetFreqTypeCode();
  const KBar& first = held->front();
  // When the range ends before the symbol's first bar, the bar is no base for that range and no
  // change is shown.
  if (CEffectCompareData::GetRangeEndKey(code, CEffectCompareData::DateOf(m_rangeEnd)) <
      CEffectCompareData::PeriodKey(first.tradingDate > 0 ? first.tradingDate : first.date, code))
    return kMissingText;
  if (first.close == 0 || first.close == kMissingInt) return kMissingText;
  const double change = ChangeSince(price, first.close);
  return change > 0 ? StrFormat("(+%.2f%%)", change) : StrFormat("(%.2f%%)", change);
}

// Runs the same steps whether measuring or drawing, and both passes must advance x alike, or the
// lines would wrap differently and the plot would start at the wrong height. Its lasting result is
// m_legendTop, which Layout reads.
void CEffectCompareWnd::DrawLegend(CDC* dc, bool measureOnly) {
  CEffectModeData* data = ModeData();
  IEffectPaneHost* host = Host();
  const CColorSet* colours = GetWndColorSet(this);
  if (data == nullptr || host == nullptr || colours == nullptr) return;
  const CFontRef textFont = data->GetSmallerFontRef(kEffectTextFontKind);
  const CFontRef digitFont = data->GetSmallerFontRef(kEffectDigitFontKind);
  if (textFont == nullptr || digitFont == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CFont* old = dc->SelectObject(&textFont->GetFont());
  const std::string sample = LoadString(kIdsEffectLegendSample);
  const int textHeight = dc->GetTextExtent(sample).cy;
  dc->SelectObject(&digitFont->GetFont());
  const int lineHeight = std::max(textHeight, static_cast<int>(dc->GetTextExtent(sample).cy));
  const int g = dc->GetTextExtent(kDigitSample).cx, k = g / 2;
  dc->SelectObject(&textFont->GetFont());
  // The badge is sized by the height of one full-width character, which makes room for a
  // one-character caption in a nearly square box.
  const int badge = dc->GetTextExtent(kBadgeSample).cy;
  CRect line(client.left, client.top, client.right, client.top + lineHeight);
  int x = line.left;
  // An alert mark after an entry's name, while the frame's alert inspector can list a clicked mark's alerts: the
  // main entry's mark is emptied (and the manager told) when the line has no room for it, another entry's left out.
  IZRSymbolAlertMgr* alerts = AlertMarksShown() ? GetIZRSymbolAlertMgr() : nullptr;
  const int markSide = badge > 1 ? badge - 1 : kLegendAlertSideWithoutFont;
  std::vector<SymbolAlertSquare> shownMarks;
  const auto alertMark = [&](const std::string& symbol, bool main) {
    if (alerts == nullptr) return;
    const int top = line.top + (lineHeight - markSide) / 2;
    const bool fits = x + markSide <= line.right;
    const CRect square = fits ? CRect(x, top, x + markSide, top + markSide) : CRect();
    if (fits) x += k + markSide;
    // Measuring leaves only after x has moved past the mark, so the space is counted in both
    // passes while the manager hears of squares from the drawing pass alone.
    if (measureOnly) return;
    if (main)
      m_mainAlert.Show(*alerts, GetSafeHwnd(), dc, symbol, square);
    else if (fits)
      shownMarks.push_back(SymbolAlertSquare{symbol, square});
  };
  const bool hidePrice = data->GetHidePrice() != 0;
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  m_mainBadgeRect = CRect();
  if (!measureOnly) m_legend.clear();
  const auto entry = [&](CStockKey* key, COLORREF colour, bool first, CRect* badgeRect) {
    const std::string name = GetSymbolDisplayName(key->GetSymbolID(), std::string(), FALSE, FALSE);
    const int price = LatestPrice(key);
    LegendEntry shown{key->GetSymbolID(), colour, name, PriceText(key, price), ChangeText(key, price), CRect()};
    dc->SelectObject(&textFont->GetFont());
    const int n = dc->GetTextExtent(name).cx;
    dc->SelectObject(&digitFont->GetFont());
    const int p = dc->GetTextExtent(shown.price).cx, c = dc->GetTextExtent(shown.change).cx;
    const int needed = hidePrice ? n + g : n + g + p + k + c;
    // The first entry stays on the first line however long it is. Later ones move to a new line
    // when name, price and change do not fit in what is left of the current one.
    if (!first && x + needed > line.right) {
      line.OffsetRect(0, lineHeight + 2);
      x = line.left;
    }
    if (HasStatusBadge(key)) {
      const CRect box(x + 2, line.top + (lineHeight - badge - 1) / 2, x + 2 + badge + 1,
                      line.top + (lineHeight - badge - 1) / 2 + badge + 1);
      // Recorded while measuring too, since the rectangle is reset at the start of each pass.
      // HitTestMainBadge and the tip use it later.
      if (badgeRect != nullptr) *badgeRect = box;
      if (!measureOnly) {
        std::string caption;
        COLORREF text = 0, fill = 0;
        if (GetQuoteStatusCaptionColors(static_cast<char>(key->GetField(kFieldStatus)),
                                        static_cast<char>(key->GetField(kFieldPhase)), caption, text, fill, colours)) {
          dc->FillSolidRect(box, fill);
          CDrawFunc::DrawChartBorder(dc, box, text);
          const COLORREF oldText = dc->SetTextColor(text);
          CRect captionRect = box;
          dc->DrawText(caption, captionRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
          dc->SetTextColor(oldText);
        }
      }
      // With a badge height of 12 the box covers x + 2 to x + 15 and the name begins at x + 18,
      // three pixels after it.
      x += badge + kBadgeGap;
    }
    // The width left decides how much is shown. With a name of 50, a price of 30, a change of 40,
    // g = 8 and k = 4, all three need 132 and name with price need 88. At 100 the change is
    // dropped, at 70 the price is cut with dots, and below 55 only the name is drawn.
    const int left = x, a = line.right - x;
    shown.rect = CRect(left, line.top, left, line.bottom);
    const auto draw = [&](const std::string& text, int width, const CFontRef& font) {
      if (!measureOnly) {
        dc->SelectObject(&font->GetFont());
        const COLORREF oldText = dc->SetTextColor(colour);
        CRect at(x, line.top, x + width, line.bottom);
        dc->DrawText(text, at, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        dc->SetTextColor(oldText);
      }
    };
    if (hidePrice) {
      draw(name, n, textFont);
      x += n + g + 1;
      alertMark(shown.symbol, first);
      // The texts not drawn are emptied, so the stored entry says what is really on the screen.
      shown.price.clear();
      shown.change.clear();
    } else if (a >= c + k + p + n + g) {
      draw(name, n, textFont);
      x += k + n + 1;
      alertMark(shown.symbol, first);
      draw(shown.price, p, digitFont);
      x += k + p + 1;
      draw(shown.change, c, digitFont);
      x += k + c + 1;
    } else if (a >= n + p + g) {
      draw(name, n, textFont);
      x += k + n + 1;
      alertMark(shown.symbol, first);
      draw(shown.price, p, digitFont);
      x += k + p + 1;
      shown.change.clear();
    } else if (a < n + k + 1) {
      draw(name, n, textFont);
      // Putting x at the line's end makes the next entry start a new line.
      x = line.right;
      alertMark(shown.symbol, first);  // no room: the main entry's mark is emptied
      shown.price.clear();
      shown.change.clear();
    } else {
      draw(name, n, textFont);
      x += k + n + 1;
      alertMark(shown.symbol, first);
      dc->SelectObject(&digitFont->GetFont());
      // The width is taken after the alert mark has moved x, so the shortened price cannot run
      // into the mark.
      shown.price = FitTextWithDots(dc, line.right - x, shown.price);
      draw(shown.price, line.right - x, digitFont);
      shown.change.clear();
      x = line.right;
    }
    shown.rect.right = x;
    if (!measureOnly) m_legend.push_back(std::move(shown));
  };
  // The main symbol has to be entered first: HitTestLegend treats index 0 as the entry with the
  // badge.
  if (CStockKey* main = host->GetMainKey()) entry(main, colours->GetColor(kClrEffectMain), true, &m_mainBadgeRect);
  const std::vector<std::string> others = data->GetOthersID();
  // The others follow the settings' order, and the place p also picks the colour, as
  // OtherColourIndex does for the lines. A listed symbol without a key in the host is left out.
  for (size_t p = 0; p < others.size() && p < static_cast<size_t>(CEffectModeData::kOtherCount); ++p) {
    if (others[p].empty()) continue;
    for (int i = 0; i < CEffectModeData::kOtherCount; ++i) {
      CStockKey* other = host->GetOtherKey(i);
      if (other == nullptr || other->GetSymbolID() != others[p]) continue;
      entry(other, colours->GetColor(kClrEffectOtherFirst + static_cast<int>(p)), false, nullptr);
      break;
    }
  }
  if (!measureOnly && alerts != nullptr) {
    // The manager is given the new squares before they are drawn, and m_alertMarks is what a later
    // click is tested against.
    UpdateSymbolAlertSquares(*alerts, GetSafeHwnd(), m_alertMarks, shownMarks);
    for (const SymbolAlertSquare& mark : m_alertMarks) alerts->DrawMark(GetSafeHwnd(), *dc, mark.symbol, mark.square);
  } else if (!measureOnly) {
    RemoveAlertMarks();
  }
  dc->SetBkMode(oldMode);
  dc->SelectObject(old);
  // The plot and the value column begin under the legend.
  m_legendTop = line.bottom + 2;
  // The top is capped at the bottom, so a legend taller than the window leaves a plot of no height
  // instead of an inverted one.
  if (!m_plotRect.IsRectEmpty()) m_plotRect.top = std::min(m_legendTop, m_plotRect.bottom);
  m_labelColumn.top = m_legendTop;
}

// ---- the axes -----------------------------------------------------------------------------------------------

void CEffectCompareWnd::BuildTimeLabels(CDC* dc, const std::vector<int>& dates, bool monthLabels) {
  // Takes one date per slot and fills three parallel lists; entry i of each belongs to the same
  // label. The x values also place the vertical grid lines, and DrawTimeLabels writes the texts
  // later.
  m_timeLabelXs.clear();
  m_timeLabelTexts.clear();
  m_timeLabelBoxes.clear();
  const int n = static_cast<int>(dates.size());
  if (n == 0) return;
  const int g = dc->GetTextExtent(kTimeLabelPad).cx;
  const std::string format = LoadString(kIdsEffectDateLabel);
  // A label that reaches past the plot is not placed and its change is tried again at the next slot; one that
  // meets an earlier label is left out but counts as placed.
  const auto place = [&](int index, int a, int b) -> bool {
    const std::string text = FormatResource(format, {std::to_string(a), std::to_string(b)});
    const int x = XOfSlot(index, n);
    // The box spans the whole height of the plot, so two boxes meet exactly when they overlap
    // sideways. The extra width of two digits keeps neighbouring labels apart.
    const CRect box(x, m_plotRect.top, x + dc->GetTextExtent(text).cx + g, m_plotRect.bottom);
    if (box.right > m_plotRect.right) return false;
    for (const CRect& other : m_timeLabelBoxes) {
      CRect overlap;
      if (overlap.IntersectRect(box, other)) return true;
    }
    m_timeLabelXs.push_back(x);
    m_timeLabelTexts.push_back(text);
    m_timeLabelBoxes.push_back(box);
    return true;
  };
  // Starting from 0 makes the first slot count as a change of year. For 20231229 and 20240102 the
  // labels carry 2023 and 12, then 2024 and 1. Years are placed before months, so a month label
  // gives way where the two meet.
  int lastYear = 0;
  for (int i = 0; i < n; ++i)
    if (dates[i] / 10000 != lastYear && place(i, dates[i] / 10000, dates[i] / 100 % 100)) lastYear = dates[i] / 10000;
  // The second pass uses the last two digits as a day, which holds for dates alone; in a week's
  // key they are the week.
  if (!monthLabels) return;
  int lastMonth = 0;
  for (int i = 0; i < n; ++i)
    if (dates[i] / 100 != lastMonth && place(i, dates[i] / 100 % 100, dates[i] % 100)) lastMonth = dates[i] / 100;
}

std::vector<int> CEffectCompareWnd::CalendarDates() const {
  CEffectModeData* data = ModeData();
  const int kind = data != nullptr ? FreqKind(data->GetFreqTypeCode()) : 0;
  std::vector<int> dates;
  dates.reserve(m_calendar.size());
  // A month's key is yyyymm; a week's keeps its year and month where a date has them.
  for (int key : m_calendar) dates.push_back(kind == kKindMonth ? key * 100 + 1 : key);
  return dates;
}

void CEffectCompareWnd::DrawTimeLabels(CDC* dc, COLORREF colour) {
  if (m_timeLabelRow.IsRectEmpty()) return;
  const int textHeight = dc->GetTextExtent(kDigitSample).cy;
  const int half = dc->GetTextExtent(kDigitSample).cx / 2;
  CPen pen(PS_SOLID, 1, colour);
  CPen* oldPen = dc->SelectObject(&pen);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc->SetTextColor(colour);
  for (size_t i = 0; i < m_timeLabelXs.size(); ++i) {
    const int x = m_timeLabelXs[i];
    dc->MoveTo(x, m_timeLabelRow.top);
    dc->LineTo(x, m_timeLabelRow.top + textHeight / 2);
    // The text starts half a digit left of the tick, which puts its first digit under the mark.
    CRect at(x - half, m_timeLabelRow.top + textHeight / 2 + 2, m_timeLabelRow.right + half,
             m_timeLabelRow.top + textHeight / 2 + 2 + textHeight);
    dc->DrawText(m_timeLabelTexts[i], at, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  }
  dc->SetTextColor(oldText);
  dc->SetBkMode(oldMode);
  dc->SelectObject(oldPen);
}

void CEffectCompareWnd::DrawValueLabels(CDC* dc, BOOL grid, COLORREF colour) {
  const int fh = dc->GetTextExtent(kDigitSample).cy;
  if (m_plotRect.Width() <= 0 || m_plotRect.Height() < fh) return;
  const COLORREF oldText = dc->SetTextColor(colour);
  for (const auto& [y, text] : m_valueLabels) {
    // The box is centred on the value's height: with a line height of 12 and y at 100 it runs from
    // 94 to 106.
    CRect box(m_labelColumn.left, y - fh / 2, m_labelColumn.right, y - fh / 2 + fh);
    // A label that would reach up into the legend is left out, and its grid line with it.
    if (box.top < m_labelColumn.top) continue;
    dc->DrawText(text, box, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (grid) DrawDottedHorizontal(dc, y);
  }
  dc->SetTextColor(oldText);
}

// Draws the frame, the rows and a time axis for a range without bars, using m_rangeStart and
// m_rangeEnd since there is no calendar to go by.
void CEffectCompareWnd::DrawEmptyChart(CDC* dc) {
  CEffectModeData* data = ModeData();
  if (m_plotRect.IsRectEmpty() || data == nullptr) return;
  const CFontRef digits = data->GetSmallerFontRef(kEffectDigitFontKind);
  dc->FillSolidRect(m_plotRect, GetWndColor(this, kClrEffectPlot));
  CRect frame = m_plotRect;
  frame.InflateRect(1, 1);
  dc->Draw3dRect(frame, GetWndColor(this, kClrEffectFrame), GetWndColor(this, kClrEffectFrame));
  const int fh = digits != nullptr ? digits->GetHeight() : 0;
  // The horizontal rows show whatever the grid switch says.
  if (fh > 0) {
    // Rows are no closer than a text line and no more than the axis limit. A plot 200 high with a
    // font of 12 could hold 16, so 12 are used, and the 11 lines between them start 16 pixels
    // below the top.
    const int rows = std::min(m_plotRect.Height() / fh, CEffectCompareData::kMaxValueRows);
    for (int j = 1; j < rows; ++j) DrawDottedHorizontal(dc, m_plotRect.top + j * (m_plotRect.Height() - 4) / rows);
  }
  // Dates in 1970 or before are taken as a range that is not set, and the time axis is left out.
  if (m_rangeStart.GetYear() <= 1970 || m_rangeEnd.GetYear() <= 1970) return;
  const long days = static_cast<long>((m_rangeEnd - m_rangeStart).GetTotalSeconds() / 86400);
  if (days <= 0 || digits == nullptr) return;
  // The axis of a range without data: one slot per day of the range.
  std::vector<int> dates;
  // Twelve hours are added so that each step lands around noon when the range starts at midnight;
  // a clock change of an hour then cannot repeat or skip a day.
  for (long d = 0; d < days; ++d) dates.push_back(CEffectCompareData::DateOf(m_rangeStart + CTimeSpan(d, 12, 0, 0)));
  CFont* old = dc->SelectObject(&digits->GetFont());
  BuildTimeLabels(dc, dates, FreqKind(data->GetFreqTypeCode()) == kKindDay);
  if (data->GetDrawGrid())
    for (int x : m_timeLabelXs) DrawDottedVertical(dc, x);
  dc->SelectObject(old);
}

BOOL CEffectCompareWnd::AlertMarksShown() const {
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  // The frame is used last, after the manager and the inspector have been confirmed, so the order
  // of the tests should be kept. In bare full screen the marks are off.
  return GetIZRSymbolAlertMgr() != nullptr && FrameHasAlertInspector(this) && !frame->IsBareFullScreen() ? TRUE
                                                                                                          : FALSE;
}

// Gives up the main mark and the others under this window's handle. It runs when the window goes
// and whenever the legend is drawn while marks are not shown.
void CEffectCompareWnd::RemoveAlertMarks() {
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  m_mainAlert.Release(alerts, GetSafeHwnd());
  ReleaseSymbolAlertSquares(alerts, GetSafeHwnd(), m_alertMarks);
}

BOOL CEffectCompareWnd::HitTestMainBadge(CPoint point, CRect* rect) const {
  if (m_mainBadgeRect.IsRectEmpty() || !m_mainBadgeRect.PtInRect(point)) return FALSE;
  if (rect != nullptr) *rect = m_mainBadgeRect;
  return TRUE;
}

LRESULT CEffectCompareWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // The background is reported as erased because OnPaint covers the whole client area; erasing
      // it first would make the chart flicker.
      return 1;
    case WM_MOUSEMOVE:
      // The alert manager follows the mouse over the legend's marks, and hears when it leaves the window.
      if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr()) {
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = GetSafeHwnd();
        TrackMouseEvent(&track);
        alerts->OnMouseMove(GetSafeHwnd(), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      }
      // The tools see the message after the alert manager. If they take it, the base class does
      // not get it.
      if (OnToolMouse(message, wParam, lParam)) return 0;
      break;
    case WM_MOUSELEAVE:
      if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr()) alerts->OnMouseLeave(GetSafeHwnd());
      break;
    case WM_LBUTTONUP:
      if (OnToolMouse(message, wParam, lParam)) return 0;
      break;
    case WM_SETCURSOR: {
      // While the page picks panes the pointer is the page's over the chart too.
      HCURSOR pageCursor = nullptr;
      if (!GetOwnerPaneCursor(&pageCursor)) break;
      ::SetCursor(pageCursor);
      // TRUE tells the window system that the cursor is set, so it does not put its default one
      // back.
      return TRUE;
    }
    case WM_LBUTTONDOWN: {
      if (GetToolMgr() == nullptr) return 0;
      // A click on an alert mark lists its symbol's alerts in the frame's alert inspector.
      const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      // The main symbol's mark is held apart from the others, so both places have to be asked. A
      // press on a mark still goes on to the tools below.
      const bool onMark = m_mainAlert.Holds(point) ||
                          std::any_of(m_alertMarks.begin(), m_alertMarks.end(),
                                      [&](const SymbolAlertSquare& mark) { return mark.square.PtInRect(point) != FALSE; });
      if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && onMark)
        alerts->OnClick(GetSafeHwnd(), point);
      // A click places or picks a figure: the plot shows it at once.
      const BOOL taken = OnToolMouse(message, wParam, lParam) != 0 ? TRUE : FALSE;
      // The repaint is requested before the return, so it happens whether or not a tool took the
      // press.
      InvalidateRect(&m_plotRect, FALSE);
      if (taken) return 0;
      break;
    }
    case WM_LBUTTONDBLCLK:
      // A double click in the plot turns the inspector on or off, as on the other charts.
      if (m_plotRect.PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) && GetParent() != nullptr) {
        CKBCmdToggleInspectorTool toggle;
        // The command is given the parent, the pane that hosts this chart, which is why the branch
        // requires one.
        toggle.Execute(GetParent());
        return 0;
      }
      break;
    default:
      break;
  }
  return CToolPaneBase::WindowProc(message, wParam, lParam);
}
