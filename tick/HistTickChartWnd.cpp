/*
 * Runs the intraday chart for one past day, chosen with a date button, by letting the base chart
 * read the key's stored day instead of its live values. A new symbol loads the trading dates,
 * picks a default day, requests its data and rebuilds the chart; replies arrive in OnDataNotify
 * and a picked day in OnDateSelected, and both take the same request-then-reload path.
 * m_chosenDate ties these steps together, with 0 meaning no day. m_loaded records that the day has
 * been settled for the symbol, so later quotes leave it alone. The dates must be loaded before a
 * default is chosen, and the request must precede the reload.
 */
#include "tick/HistTickChartWnd.h"

#include <algorithm>
#include <cstring>

#include "config/ColorSet.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "ta/objects/InspBar.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/ImageList.h"
#include "tick/DateTimeBtn.h"
#include "tick/PaneFontCopy.h"
#include "tick/HistDayConstants.h"
#include "tick/TickChartConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr int kHistChartStyle = 2;
constexpr int kButtonStyle = 2;
constexpr int kButtonStyleFlags = 1;
constexpr int kButtonStyles = 3;  // one image per colour style
constexpr COLORREF kButtonMask = 0x007F7F7F;
// This type together with the sub type below marks the symbols for which GetRefPrice accepts zero
// and negative prices.
constexpr int kTypeFuturesLike = 6;
constexpr int kSubTypeSpreadLike = 1;

}  // namespace

// The chart owns its mode data from construction on, so GetModeData has something to return before
// the window exists.
CHistTickChartWnd::CHistTickChartWnd() : m_modeData(std::make_unique<CTickModeData>()) {}

CHistTickChartWnd::~CHistTickChartWnd() {
  // Covers an object that goes away without OnDestroy having run; after OnDestroy the pointer is
  // null and this does nothing.
  if (m_dateButton != nullptr && m_dateButton->GetSafeHwnd() != nullptr) m_dateButton->DestroyWindow();
}

LRESULT CHistTickChartWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The message carries a pointer to the picked time in lParam, read during the call and not kept.
  // It is answered here and does not go on to the base class.
  if (message == WM_HIST_DATE_SELECTED) return OnDateSelected(reinterpret_cast<const CTime*>(lParam));
  return CTickChartWnd::WindowProc(message, wParam, lParam);
}

// ---- Settings ---------------------------------------------------------------------------------------------------

CTickModeData* CHistTickChartWnd::GetModeData() const { return m_modeData.get(); }

void CHistTickChartWnd::CopyPaneFonts() { CopyTickPaneFonts(dynamic_cast<CTickPaneWnd*>(GetOwnerPane()), *m_modeData); }

// Fixes the settings this chart relies on: one layout, the past-day kind, and no tab, indicator,
// benchmark or average line. Just the fonts follow the owning pane.
void CHistTickChartWnd::PrepareModeData() {
  if (const CStockKey* key = GetStockKey()) m_modeData->SetSymbolID(key->GetSymbolID(), TRUE, 0);
  m_modeData->SetLayout(1);
  m_modeData->SetSubchart(kTickKindHistChart);
  m_modeData->SetShowTab(0);
  m_modeData->SetShowInd(0);
  m_modeData->SetShowBenchmark(false);
  m_modeData->SetShowAvgLine(0);
  m_modeData->SetChart(kHistChartStyle);
  CopyPaneFonts();
}

void CHistTickChartWnd::OnSettingsChanged() {
  // The fonts are fetched again first, so the base class reacts with the new ones in place.
  CopyPaneFonts();
  CTickChartWnd::OnSettingsChanged();
}

int CHistTickChartWnd::ButtonImageOfStyle() const {
  const CColorSet* colours = GetColorSet();
  const int style = colours != nullptr ? colours->GetActiveStyle() : 0;
  // Holds the style within the images there are: style 5 gives image 2, and a negative one gives
  // image 0.
  return std::clamp(style, 0, kButtonStyles - 1);
}

void CHistTickChartWnd::OnPaneRefresh() {
  if (GetSafeHwnd() != nullptr) Invalidate();
  // The icon is set when the bitmap supplied an image for every style, so the index from
  // ButtonImageOfStyle exists.
  if (m_dateButton != nullptr && m_buttonImages.GetImageCount() >= kButtonStyles)
    m_dateButton->SetIcon(&m_buttonImages, ButtonImageOfStyle());
}

// Keeps the indicator off whatever the settings say, in line with PrepareModeData.
void CHistTickChartWnd::UpdateShowInd() { m_bShowInd = FALSE; }

// ---- Window -----------------------------------------------------------------------------------------------------

int CHistTickChartWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // The mode data is filled before the base class creates its part, so that it finds this chart's
  // settings and not the defaults.
  PrepareModeData();
  if (CTickChartWnd::OnCreate(createStruct) == -1) return -1;
  m_buttonImages.Create(GetResBitmapPath(kHistButtonBitmap), kHistDateButtonSize, kButtonMask);
  m_dateButton = std::make_unique<CDateTimeBtn>(this);
  // The button starts with an empty rectangle; PlaceDateButton gives it its place once the window
  // has a size. If it cannot be created, -1 makes the creation of the whole window fail.
  if (!m_dateButton->Create(std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), this,
                            kHistDateButtonId))
    return -1;
  if (m_buttonImages.GetImageCount() >= kButtonStyles) m_dateButton->SetIcon(&m_buttonImages, ButtonImageOfStyle());
  m_dateButton->SetBtnStyle(kButtonStyle, kButtonStyleFlags);
  return 0;
}

void CHistTickChartWnd::OnDestroy() {
  CTickChartWnd::OnDestroy();
  if (m_dateButton != nullptr && m_dateButton->GetSafeHwnd() != nullptr) m_dateButton->DestroyWindow();
  // With the pointer reset, later calls such as PlaceDateButton stop at their null test.
  m_dateButton.reset();
}

void CHistTickChartWnd::OnSize(UINT type, int cx, int cy) {
  // For an unsupported symbol the chart's own sizing is bypassed and the plain child window's is
  // used.
  if (IsKeySupported())
    CTickChartWnd::OnSize(type, cx, cy);
  else
    CTickChildWnd::OnSize(type, cx, cy);
  // A minimised or empty window leaves the button where it was.
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) PlaceDateButton();
}

// Shows the button in the title's corner, or hides it and empties its rectangle when the symbol
// has no past days. It must run after each change of symbol, since support depends on the symbol's
// type.
void CHistTickChartWnd::PlaceDateButton() {
  if (m_dateButton == nullptr || m_dateButton->GetSafeHwnd() == nullptr) return;
  if (!IsKeySupported() || GetSafeHwnd() == nullptr) {
    m_dateButton->MoveWindow(CRect());
    m_dateButton->ShowWindow(SW_HIDE);
    return;
  }
  CRect client;
  GetClientRect(&client);
  CRect title;
  CRect table;
  CRect chart = client;
  // There is no DC at this point. Just the title's left top corner is used, and that does not
  // depend on the font heights.
  CalcTitleRects(nullptr, title, table, chart);
  m_dateButton->MoveWindow(CRect(title.left, title.top, title.left + kHistDateButtonSize,
                                 title.top + kHistDateButtonSize));
  m_dateButton->ShowWindow(SW_SHOW);
}

// ---- The day ----------------------------------------------------------------------------------------------------

BOOL CHistTickChartWnd::IsHistSupported(int symbolType) {
  // Types 1 to 19 are supported except those listed: 3 passes, while 8 and 20 do not.
  if (symbolType < 1 || symbolType > 19) return FALSE;
  for (int excluded : {4, 8, 12, 13, 14, 18})
    if (symbolType == excluded) return FALSE;
  return TRUE;
}

BOOL CHistTickChartWnd::IsKeySupported() const {
  const CStockKey* key = GetStockKey();
  return key != nullptr && IsHistSupported(key->GetAttr().GetSymbolType()) ? TRUE : FALSE;
}

void CHistTickChartWnd::LoadTradingDates() {
  // Emptied before the tests, so a missing key or range leaves no dates of an earlier symbol
  // behind.
  m_tradingDates.clear();
  CStockKey* key = GetStockKey();
  const std::string range = GetMonthRange();
  if (key == nullptr || range.empty()) return;
  // The update comes before the rows are counted. The same range string must go into all three
  // calls, as it selects the rows. Dates that arrive later cause another load through
  // HQ_NOTIFY_DB_ITEM.
  key->UpdateDBData(HQ_DB_TRADING_DATES, range);
  std::vector<std::vector<std::string>> rows;
  for (int row = 0; row < key->GetDBItemCount(HQ_DB_TRADING_DATES, range); ++row) {
    const std::vector<std::string>* texts = key->GetDBItemStringArrayAt(HQ_DB_TRADING_DATES, row, range);
    if (texts != nullptr) rows.push_back(*texts);
  }
  m_tradingDates = CHistDayRules::ParseDateRows(rows);
}

// The callers take 0 to mean that no default day can be given. Without a key the quote time goes
// in as missing.
int CHistTickChartWnd::GetDefaultDate() const {
  const CStockKey* key = GetStockKey();
  const int quoteTime = key != nullptr ? key->GetField(kFieldQuoteTime) : kMissingInt;
  return CHistDayRules::DefaultDate(m_tradingDates, quoteTime, CTime::GetCurrentTime());
}

// The button offers days from the start of the month range up to the default day. If either end is
// unknown, its former range stays.
void CHistTickChartWnd::SetDateRange() {
  const int defaultDate = GetDefaultDate();
  if (defaultDate == 0 || m_dateButton == nullptr || m_dateButton->GetSafeHwnd() == nullptr) return;
  CTime first;
  if (!CHistDayRules::GetRangeStart(GetMonthRange(), first)) return;
  m_dateButton->SetRange(first, CHistDayRules::MidnightOf(defaultDate));
}

void CHistTickChartWnd::SelectDefaultDate() {
  const int defaultDate = GetDefaultDate();
  // Without a default the earlier choice stands, which is why OnSymbolChanged clears it first.
  if (defaultDate != 0) m_chosenDate = defaultDate;
  if (m_dateButton != nullptr && m_chosenDate > 0) m_dateButton->SetDate(CHistDayRules::MidnightOf(m_chosenDate));
}

// The range is set before the day, so the day is given to a button that already allows it.
void CHistTickChartWnd::ChooseDefaultDate() {
  SetDateRange();
  SelectDefaultDate();
}

void CHistTickChartWnd::RequestChosenDate() {
  CStockKey* key = GetStockKey();
  if (key == nullptr || m_chosenDate <= 0) return;
  // The day is added to the key's requests first; the update that follows then covers it.
  key->AddHistDailyDataRequest(HQ_HIST_DAILY_TICKS, m_chosenDate);
  key->UpdateHistDailyData();
}

void CHistTickChartWnd::ReloadDay() {
  // The base method is named outright. A virtual call would come back to this class's
  // OnSymbolChanged, which drops the chosen day and calls ReloadDay again without end.
  CTickChartWnd::OnSymbolChanged();
  PlaceDateButton();
}

// ---- The pane's calls ---------------------------------------------------------------------------------------------

void CHistTickChartWnd::OnSymbolChanged() {
  CStockKey* key = GetStockKey();
  if (key != nullptr && IsKeySupported()) {
    m_modeData->SetSymbolID(key->GetSymbolID(), TRUE, 0);
    // Cleared so that the first quote of the new symbol loads the dates and the day once more.
    m_loaded = FALSE;
    // The old symbol's day must not survive when the new one has no default yet.
    m_chosenDate = 0;
    key->ClearHistDailyData();
    LoadTradingDates();
    ChooseDefaultDate();
    RequestChosenDate();
  }
  // Runs for unsupported symbols too, so that the button is hidden for them.
  ReloadDay();
}

void CHistTickChartWnd::OnActivateChild(int flag) {
  if (flag == 0) {
    CTickChartWnd::OnActivateChild(0);
    return;
  }
  CopyPaneFonts();
  CStockKey* key = GetStockKey();
  if (key != nullptr && IsKeySupported()) {
    LoadTradingDates();
    // A day already chosen is kept when the user comes back to this chart.
    if (m_chosenDate <= 0) ChooseDefaultDate();
    // The base chart is activated just for an allowed day; otherwise the repaint below shows the
    // caption.
    if (IsDateAllowed(m_chosenDate)) {
      RequestChosenDate();
      CTickChartWnd::OnActivateChild(1);
    }
  }
  PlaceDateButton();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CHistTickChartWnd::RedrawNow() {
  if (CStockKey* key = GetStockKey(); key != nullptr && IsKeySupported()) {
    // The day's data and the stored dates are both dropped, so the reload does not read the old
    // ones. m_chosenDate stays, so the refresh shows the same day.
    key->ClearHistDailyData();
    key->RemoveDBDataType(HQ_DB_TRADING_DATES);
    // The day is asked for again before the chart rebuilds, so a refresh never leaves the chart empty.
    LoadTradingDates();
    RequestChosenDate();
  }
  CTickChartWnd::RedrawNow();
}

void CHistTickChartWnd::OnDataNotify(int type, const void* payload, int /*concerned*/) {
  if (!IsSubchartAvailable() || !IsKeySupported()) return;
  CRect update;
  // The handler reports through the rectangle whether anything changed; left empty, nothing is
  // redrawn.
  OnHistDataNotify(type, payload, update);
  if (update.IsRectEmpty() || GetSafeHwnd() == nullptr) return;
  // Under an active pane the redraw is just marked as pending, otherwise the area is invalidated
  // at once.
  if (IsParentPaneActive())
    SetRedrawPending(TRUE);
  else
    InvalidateRect(&update, TRUE);
}

// Accepts a notice when both its symbol and its item number match. The payload must reach at least
// two bytes past HQ_OFS_NOTIFY_ITEM.
BOOL CHistTickChartWnd::IsMatchingPayload(const void* payload, int item) const {
  const CStockKey* key = GetStockKey();
  if (payload == nullptr || key == nullptr) return FALSE;
  const char* bytes = static_cast<const char*>(payload);
  // The id may fill its bytes without a terminator, so its length is bounded by the field's size.
  const std::string id(bytes, strnlen(bytes, kHistNotifyIdBytes));
  std::uint16_t got = 0;
  // Copied byte by byte because the number need not be aligned in the payload.
  std::memcpy(&got, bytes + HQ_OFS_NOTIFY_ITEM, sizeof got);
  return EqualsNoCase(id, key->GetSymbolID()) && got == item ? TRUE : FALSE;
}

// Returns 1 on every path; the outcome is in the rectangle, which is the whole client area when
// the chart must be redrawn and empty when not.
int CHistTickChartWnd::OnHistDataNotify(int type, const void* payload, CRect& out) {
  out.SetRectEmpty();
  CStockKey* key = GetStockKey();
  if (key == nullptr) return 1;
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  if (type == kHqsQuote) {
    // Just the first quote settles the day. OnDateSelected sets the same flag, so a late first
    // quote cannot replace the user's pick with the default.
    if (m_loaded) return 1;
    m_loaded = TRUE;
    LoadTradingDates();
    ChooseDefaultDate();
    RequestChosenDate();
    ReloadDay();
    out = client;
    return 1;
  }
  if (type == HQ_NOTIFY_DB_ITEM && IsMatchingPayload(payload, HQ_DB_TRADING_DATES)) {
    LoadTradingDates();
    // A chosen day no later than the new default is kept and just the button's range is renewed.
    // Without a chosen day, or with a later one, the default is taken.
    if (m_chosenDate > 0 && m_chosenDate <= GetDefaultDate())
      SetDateRange();
    else
      ChooseDefaultDate();
    // The key's day is noted before the request and compared after it, so the chart is rebuilt
    // when the key moved to another day and not for every list of dates.
    const int held = key->GetHistDailyDate();
    RequestChosenDate();
    if (held != key->GetHistDailyDate()) ReloadDay();
    out = client;
    return 1;
  }
  if (type == HQ_NOTIFY_HIST_DAILY && IsMatchingPayload(payload, HQ_HIST_DAILY_TICKS)) {
    int date = 0;
    std::memcpy(&date, static_cast<const char*>(payload) + HQ_OFS_NOTIFY_DATE, sizeof date);
    // A reply for another day is ignored, as when the user picks a second day before the first has
    // arrived.
    if (date != m_chosenDate) return 1;
    // The key takes in the new data first, since the rebuild and the inspector below read from it.
    key->UpdateHistDailyData();
    ReloadDay();
    UpdateInspectorBar();
    out = client;
  }
  return 1;
}

void CHistTickChartWnd::ShowInspectorBar(BOOL show) {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  CToolMgr* tools = main != nullptr ? main->GetToolMgr() : nullptr;
  CInspector* inspector = main != nullptr ? main->GetInspector() : nullptr;
  if (tools == nullptr || inspector == nullptr || inspector->GetSafeHwnd() == nullptr) return;
  // The inspector is shared through the frame, so it is touched just while it is the current tool
  // and works on this chart.
  if (tools->GetCurToolType() != kToolTypeInspector || !tools->CurToolBelongsTo(this)) return;
  inspector->ShowFloating(show);
}

void CHistTickChartWnd::UpdateInspectorBar() {
  CStockKey* key = GetStockKey();
  // The bar is shown when the day is allowed and has at least one trade.
  const BOOL show = key != nullptr && IsDateAllowed(m_chosenDate) && IsKeySupported() &&
                    GetTickCount(key, HQ_HIST_DAILY_TICKS) > 0;
  ShowInspectorBar(show);
  IPaneMainFrame* main = GetPaneMainFrame(this);
  CToolMgr* tools = main != nullptr ? main->GetToolMgr() : nullptr;
  if (tools != nullptr && tools->CurToolBelongsTo(this)) NotifyLatestTick(FALSE);
}

LRESULT CHistTickChartWnd::OnDateSelected(const CTime* time) {
  // Set even before the time is checked, so any message from the button stops the next quote from
  // choosing a default.
  m_loaded = TRUE;
  if (time == nullptr) return 0;
  const int date = CHistDayRules::DateOf(*time);
  if (date <= 0) return 0;
  // Picking the day already shown counts as handled and reloads nothing.
  if (date == m_chosenDate) return 1;
  m_chosenDate = date;
  CStockKey* key = GetStockKey();
  if (key == nullptr) return 0;
  if (IsDateAllowed(date)) {
    RequestChosenDate();
    ReloadDay();
    // The focus returns to the pane after the pick.
    if (CWnd* owner = GetOwnerPane(); owner != nullptr && owner->GetSafeHwnd() != nullptr) owner->SetFocus();
  } else {
    // A day the list lacks shows that it has no trades; the key keeps nothing of the day shown before.
    key->ClearHistDailyData();
    ShowInspectorBar(FALSE);
    ReloadDay();
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
  return 1;
}

// ---- The key's values, read from the day ---------------------------------------------------------------------------

void CHistTickChartWnd::AdjustSessions(const CStockKey* key) {
  // Sections are read until the key has no more or gives a time of zero or less. If none were
  // found, the sessions stay as they are.
  if (key == nullptr) return;
  // Today's trade times need not be the day's: a day that traded longer or earlier would put its trades off the
  // axis, so the sessions take in the day's own sections.
  TradeSessions sections;
  int start = 0;
  int end = 0;
  for (int i = 0; key->GetHistDailyTimeSection(i, start, end); ++i) {
    if (start <= 0 || end <= 0) break;
    sections.emplace_back(start, end);
  }
  if (!sections.empty()) FitSessionsToSections(sections);
}

int CHistTickChartWnd::GetTickCount(const CStockKey* key, int frequency) const {
  if (key == nullptr) return 0;
  // The key's current index serves as the count, with a negative value taken as no trades: -1
  // gives 0, and 240 gives 240 trades with the last at 239.
  return std::max(key->GetHistDailyTickCurrentIndex(frequency), 0);
}

int CHistTickChartWnd::GetTickField(const CStockKey* key, int frequency, int index, int field) const {
  // This and the getters below replace the base chart's reads, so the same drawing code works on
  // the stored day.
  return key != nullptr ? key->GetHistDailyTickField(frequency, index, field) : kChartMissing;
}

int CHistTickChartWnd::GetTickFieldText(const CStockKey* key, int frequency, int index, int field,
                                        std::string& text, int /*flag*/) const {
  text = "--";
  return key != nullptr ? key->GetHistDailyTickFieldString(frequency, index, field, text) : kChartMissing;
}

int CHistTickChartWnd::GetKeyField(const CStockKey* key, int field) const {
  if (key == nullptr) return kChartMissing;
  // The quote time is answered with midnight of the chosen day in seconds, so the base chart takes
  // that day for the current one.
  if (field == kFieldQuoteTime)
    return m_chosenDate > 0 ? static_cast<int>(CHistDayRules::MidnightOf(m_chosenDate).GetTime()) : kChartMissing;
  // The trade unit comes from the key itself and not from the day's record, as in
  // GetTitleVolumeText.
  if (field == kFieldTradeUnit) return key->GetField(kFieldTradeUnit);
  return key->GetHistDailyField(field);
}

int CHistTickChartWnd::GetKeyFieldText(const CStockKey* key, int field, std::string& text, int flag) const {
  text = "--";
  if (key == nullptr) return kChartMissing;
  return key->GetHistDailyFieldString(field, text, flag);
}

// Takes the day's reference price, or else the first usable trade price. With a reference of 0 and
// trades of 0, 1050 and 1060 the result is 1050. The flag in found tells a real price from the
// missing marker.
int CHistTickChartWnd::GetRefPrice(const CStockKey* key, BOOL* found) const {
  if (found != nullptr) *found = FALSE;
  if (key == nullptr) return kChartMissing;
  const int type = key->GetAttr().GetSymbolType();
  const bool anyValue = type == kTypeFuturesLike && key->GetAttr().GetSubType() == kSubTypeSpreadLike;
  // For the one type and sub type where anyValue holds, -5 is a usable price; for the others it
  // must be above zero.
  auto valid = [anyValue](int price) { return price != kChartMissing && (anyValue || price > 0); };
  int price = key->GetHistDailyField(kFieldReference);
  if (!valid(price)) {
    price = kChartMissing;
    const int count = GetTickCount(key, HQ_HIST_DAILY_TICKS);
    for (int i = 0; i < count && price == kChartMissing; ++i) {
      const int tick = key->GetHistDailyTickField(HQ_HIST_DAILY_TICKS, i, kFieldLast);
      if (valid(tick)) price = tick;
    }
  }
  if (price == kChartMissing) return kChartMissing;
  if (found != nullptr) *found = TRUE;
  return price;
}

int CHistTickChartWnd::OnToolHitTest(CPoint point, CRect* toolRect) const {
  // For an unsupported symbol the answer is -1, which reports that no tool lies under the point.
  return IsKeySupported() ? CTickChartWnd::OnToolHitTest(point, toolRect) : -1;
}

// ---- Mouse: the chart and its tools only for a symbol that has past days -----------------------------------------

void CHistTickChartWnd::OnLButtonDown(UINT flags, CPoint point) {
  // Over the caption of an unsupported symbol the click is dropped and does not reach the base
  // class; the handlers below do the same.
  if (IsKeySupported()) CTickChartWnd::OnLButtonDown(flags, point);
}

void CHistTickChartWnd::OnMouseMove(UINT flags, CPoint point) {
  if (IsKeySupported()) CTickChartWnd::OnMouseMove(flags, point);
}

void CHistTickChartWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  if (IsKeySupported()) CTickChartWnd::OnLButtonDblClk(flags, point);
}

void CHistTickChartWnd::OnLButtonUp(UINT flags, CPoint point) {
  if (IsKeySupported()) CTickChartWnd::OnLButtonUp(flags, point);
}

void CHistTickChartWnd::OnRButtonDown(UINT flags, CPoint point) {
  if (IsKeySupported()) CTickChartWnd::OnRButtonDown(flags, point);
}

void CHistTickChartWnd::OnRButtonUp(UINT flags, CPoint point) {
  if (IsKeySupported()) CTickChartWnd::OnRButtonUp(flags, point);
}
