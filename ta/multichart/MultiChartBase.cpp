// The multi-chart grid: its list and quote objects, the cells' axes, the shared scale, the layout, paging and
// cycling, and the market data that updates single cells.

#include "ta/multichart/MultiChartBase.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "config/ColorSet.h"
#include "config/QuoteStatusCaption.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenDC.h"
#include "platform/ui/ToolTip.h"
#include "ta/kchart/MultiChartModeData.h"
#include "ta/multichart/MChartDrawKit.h"
#include "ta/multichart/MultiChartPaging.h"
#include "ta/multichart/MultiChartPaneWnd.h"
#include "tick/ScrollSteps.h"

using namespace multichart;

namespace {

// The status codes that have a caption have an icon.
bool IsStatusIconState(int status, int phase) {
  std::string caption;
  // Only the result counts here; the caption text itself is dropped.
  return GetQuoteStatusBadgeCaption(static_cast<char>(status), static_cast<char>(phase), caption) != FALSE;
}

}  // namespace

CMultiChartBase::CMultiChartBase() = default;

// The grid holds one reference to its list and gives it back here; ReloadList does the same before
// it takes another.
CMultiChartBase::~CMultiChartBase() {
  if (m_list != nullptr) m_list->Release();
  m_list = nullptr;
}

BOOL CMultiChartBase::CreateGrid(CWnd* parent) {
  return Create(std::string(), std::string(), kGridStyle, CRect(), parent, kGridId);
}

// Looked up through the parent at each call, so the result is null when the parent is not such a
// pane. Mode data and key pool both come this way, which is why their users test for null.
CMultiChartPaneWnd* CMultiChartBase::Pane() const { return dynamic_cast<CMultiChartPaneWnd*>(GetParent()); }

CMultiChartModeData* CMultiChartBase::ModeData() const {
  CMultiChartPaneWnd* pane = Pane();
  return pane != nullptr ? pane->GetMultiChartModeData() : nullptr;
}

CColorSet* CMultiChartBase::Colours() const { return GetWndColorSet(this); }

CStockkeyPoolMgr* CMultiChartBase::Pool() const {
  CMultiChartPaneWnd* pane = Pane();
  return pane != nullptr ? &pane->GetKeyPool() : nullptr;
}

int CMultiChartBase::Entries() const { return m_list != nullptr ? m_list->GetCount() : 0; }

// The number of cells in use on this page, 0 without mode data or a list. Loops over m_cells are
// bounded by it.
int CMultiChartBase::GetShownCount() const {
  CMultiChartModeData* data = ModeData();
  if (data == nullptr || m_list == nullptr) return 0;
  return ShownCells(data->GetRow(), data->GetCol(), Entries());
}

int CMultiChartBase::GetScreenStart() const {
  CMultiChartModeData* data = ModeData();
  return data != nullptr ? data->GetScreenStart() : 0;
}

BOOL CMultiChartBase::IsHorizontalMode() const {
  CMultiChartModeData* data = ModeData();
  return data != nullptr && IsHorizontalPaging(data->GetRow(), data->GetCol(), Entries()) ? TRUE : FALSE;
}

BOOL CMultiChartBase::IsCycling() const {
  CMultiChartModeData* data = ModeData();
  return data != nullptr && data->GetCycleMode() != 0 ? TRUE : FALSE;
}

// A cell counts from the page's first entry: with the page starting at entry 12, cell 3 shows
// entry 15. A cell outside the page, or one whose entry has no symbol, gives an empty string.
std::string CMultiChartBase::GetCellSymbol(int cell) const {
  std::string symbol;
  if (m_list == nullptr || cell < 0 || cell >= GetShownCount()) return symbol;
  m_list->GetSymbolID(GetScreenStart() + cell, symbol, FALSE);
  return symbol;
}

// This only looks a key up and adds nothing to the pool, so it gives null until BindPage has bound
// the cell's symbol, and for a symbol that got no quote object.
CStockKey* CMultiChartBase::GetCellKey(int cell) const {
  CStockkeyPoolMgr* pool = Pool();
  const std::string symbol = GetCellSymbol(cell);
  return pool != nullptr && !symbol.empty() ? pool->FindPoolStockKey(symbol) : nullptr;
}

CStockKey* CMultiChartBase::GetMarkKey() const {
  CStockkeyPoolMgr* pool = Pool();
  return pool != nullptr && !m_pooledMark.empty() ? pool->FindPoolStockKey(m_pooledMark) : nullptr;
}

BOOL CMultiChartBase::FindSymbol(const std::string& symbol, int& index) const {
  return m_list != nullptr && m_list->FindSymbol(symbol, index) ? TRUE : FALSE;
}

int CMultiChartBase::OnCreate(LPCREATESTRUCT createStruct) {
  if (CToolPaneBase::OnCreate(createStruct) == -1) return -1;
  const DWORD barStyle = WS_CHILD;
  m_hScroll.SetHorizontal(TRUE);
  // Both bars share one id; their messages are told apart as WM_VSCROLL and WM_HSCROLL. They start
  // hidden with empty rectangles, and PlaceScrollBars places and shows the one that is needed.
  if (!m_vScroll.Create(barStyle, CRect(), this, kScrollBarId) || !m_hScroll.Create(barStyle, CRect(), this, kScrollBarId) ||
      !m_cycleButton.Create(WS_CHILD, CRect(), this, kCycleButtonId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMultiChartBase::OnCreate the scroll bars or the cycle button failed");
    return -1;
  }
  ResetRecords(FALSE);
  // The cells' tips: the tool under the mouse changes with every few pixels, so a tip follows the line.
  m_tip = std::make_unique<CToolTipCtrl>();
  // The grid works without its tips, so a failure here is logged and the creation goes on, unlike
  // a failure of the bars or the button.
  if (m_tip->Create(this)) {
    m_tip->SetHitTest([this](CPoint point, CRect* rect) { return ToolHitTest(point, rect); });
    m_tip->SetNeedTextHandler([this](UINT id, CPoint point) { return GetToolTipText(static_cast<int>(id), point); });
    m_tip->SetMaxTipWidth(kTipMaxWidth);
    m_tip->ModifyStyle(0, TTS_NOPREFIX);
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMultiChartBase::OnCreate the cells' tool tip could not be made");
  }
  return 0;
}

// The pool is reached through the parent pane, so the keys are given back here, while the window
// still has its parent, and not in the destructor.
void CMultiChartBase::OnDestroy() {
  KillTimer(kCycleTimer);
  UnregisterAlertMarks();
  if (m_tip != nullptr) m_tip->Destroy();
  if (CStockkeyPoolMgr* pool = Pool()) {
    for (const std::string& symbol : m_pooledSymbols) pool->RemovePoolStockKey(symbol);
    if (!m_pooledMark.empty()) pool->RemovePoolStockKey(m_pooledMark);
  }
  m_pooledSymbols.clear();
  m_pooledMark.clear();
  CToolPaneBase::OnDestroy();
}

// Resets the records of all cells and of the mark. Paging passes TRUE because the grid stays the
// same; a new list or another grid passes FALSE.
void CMultiChartBase::ResetRecords(BOOL keepRects) {
  CColorSet* colours = Colours();
  for (CMChartData& cell : m_cells) cell.Reset(colours, keepRects != FALSE);
  m_markData.Reset(colours, keepRects != FALSE);
}

// ---- Binding ----------------------------------------------------------------------------------------------------

void CMultiChartBase::BindPage() {
  CStockkeyPoolMgr* pool = Pool();
  if (pool == nullptr) return;
  // A set, so a symbol that stands twice on the page is bound once and both cells find the same
  // key.
  std::set<std::string> page;
  const int start = GetScreenStart();
  // The last page may be short: starting at 20 with 9 shown cells and 25 entries, the loop ends at
  // 25 and binds 5 symbols at most. Without a list there are 0 entries, so the loop does not run
  // and m_list is not touched.
  const int end = std::min(start + GetShownCount(), Entries());
  for (int i = start; i < end; ++i) {
    std::string symbol;
    if (m_list->GetSymbolID(i, symbol, FALSE) && !symbol.empty()) page.insert(symbol);
  }
  // A symbol that stays on the page keeps its quote object: released, its subscription would end and its day
  // come back only with the feed's next notices.
  for (const std::string& symbol : m_pooledSymbols)
    if (symbol != m_pooledMark && page.count(symbol) == 0) pool->RemovePoolStockKey(symbol);
  // The old symbols are set aside and the member starts empty, so it will name exactly those
  // symbols that have a key after this call. A moved-from set has no promised content, hence the
  // explicit clear.
  const std::set<std::string> kept = std::move(m_pooledSymbols);
  m_pooledSymbols.clear();
  for (const std::string& symbol : page) {
    // A kept symbol is looked up and not added again; only a new one, or a kept one the pool no
    // longer finds, is added.
    CStockKey* key = kept.count(symbol) != 0 ? pool->FindPoolStockKey(symbol) : nullptr;
    if (key == nullptr) key = pool->AddPoolStockKey(symbol, 0, 1, 1, 0);
    // A symbol without a key is left out of m_pooledSymbols, so nothing is removed for it later.
    // Its cell then has no key and is skipped by the loops.
    if (key == nullptr) {
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMultiChartBase::BindPage no quote object for %s", symbol.c_str());
      continue;
    }
    m_pooledSymbols.insert(symbol);
    key->UpdateQuote();
    key->UpdateTick(kMinuteSeries, 0, 0);
  }
}

// Brings the mark's key and record in line with the mode data. With the mark switched off the
// wanted symbol is empty, which releases the old key and ends after the reset.
void CMultiChartBase::BindMark() {
  CStockkeyPoolMgr* pool = Pool();
  CMultiChartModeData* data = ModeData();
  if (pool == nullptr || data == nullptr) return;
  const std::string mark = data->GetMark() != 0 ? data->GetMarkID() : std::string();
  // The old mark's key goes only if the mark really changed and no cell of the page shows that
  // symbol; otherwise a visible cell would lose its quote object.
  if (!m_pooledMark.empty() && m_pooledMark != mark && m_pooledSymbols.count(m_pooledMark) == 0)
    pool->RemovePoolStockKey(m_pooledMark);
  m_pooledMark.clear();
  m_markData.Reset(Colours(), true);
  if (mark.empty()) return;
  CStockKey* key = pool->AddPoolStockKey(mark, 0, 1, 1, 0);
  if (key == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMultiChartBase::BindMark no quote object for %s", mark.c_str());
    return;
  }
  // Set only after the key was obtained, so GetMarkKey gives null for a mark that could not be
  // bound.
  m_pooledMark = mark;
  key->UpdateQuote();
  key->UpdateTick(kMinuteSeries, 0, 0);
}

// ---- The list ---------------------------------------------------------------------------------------------------

void CMultiChartBase::ReloadList(BOOL keepPosition) {
  CMultiChartModeData* data = ModeData();
  if (data == nullptr) return;
  // Read before the old list is released, since the symbol is found through that list.
  const std::string kept = keepPosition ? GetCellSymbol(0) : std::string();
  const int oldStart = GetScreenStart();
  m_cols = m_rows = 0;
  m_scaleTop = m_scaleBottom = 0;
  std::fill(std::begin(m_labels), std::end(m_labels), 0);
  ResetRecords(FALSE);
  if (m_list != nullptr) m_list->Release();
  m_list = nullptr;
  CListID* id = data->GetListID(1);
  CStockList* list = nullptr;
  // A failure leaves m_list null and the method goes on: the count becomes 0, so the page is
  // empty, its keys are released and the bars are hidden.
  if (g_pStockMgr == nullptr || id == nullptr || !g_pStockMgr->CreateStockList(id, &list, 0) || list == nullptr)
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMultiChartBase::ReloadList the mode's list could not be made");
  m_list = list;
  int start = 0;
  int index = -1;
  // If the symbol has not moved, the start stays as it was even where it is not the start
  // PageStartOf would give. With the old start at 4 and the symbol still at 4, the page starts at
  // 4; if it is now at 7, PageStartOf chooses the page.
  if (!kept.empty() && FindSymbol(kept, index))
    start = index == oldStart ? oldStart : PageStartOf(index, data->GetRow(), data->GetCol(), Entries());
  // Stored before BindPage and PlaceScrollBars, because both read the start from the mode data.
  data->SetScreenStart(start);
  BindPage();
  UpdateFrameTabsOfPane();
  PlaceScrollBars();
  m_cols = data->GetCol();
  m_rows = data->GetRow();
  MeasurePage(TRUE);
}

// Runs the steps that follow a change of the page's content. The scale comes before the layout
// because ComputeScale also measures the label width, from which Relayout sets the left edge and
// width of the cells.
void CMultiChartBase::MeasurePage(BOOL volumes) {
  CMultiChartModeData* data = ModeData();
  SetSessionAxes();
  ComputeScale(TRUE);
  if (volumes && data != nullptr && data->GetVolChart() != 0) BuildVolumes();
  Relayout();
  m_redrawAll = true;
  Invalidate(FALSE);
}

void CMultiChartBase::UpdateFrameTabsOfPane() {
  if (CMultiChartPaneWnd* pane = Pane()) pane->UpdateFrameTabs();
}

// Sets the grid up from the mode data. A list that is already there is kept, while ReloadList
// always replaces it.
void CMultiChartBase::Rebuild() {
  CMultiChartModeData* data = ModeData();
  if (data == nullptr) return;
  OnColorsChanged();
  ResetRecords(FALSE);
  if (m_list == nullptr) {
    CListID* id = data->GetListID(1);
    CStockList* list = nullptr;
    if (g_pStockMgr != nullptr && id != nullptr && g_pStockMgr->CreateStockList(id, &list, 0)) m_list = list;
  }
  // A page saved past the end of its list starts over at the first page.
  if (data->GetScreenStart() < 0 || data->GetScreenStart() >= Entries()) data->SetScreenStart(0);
  BindPage();
  BindMark();
  PlaceScrollBars();
  m_cols = data->GetCol();
  m_rows = data->GetRow();
  // Starts or stops the cycle timer to match the stored mode, so a grid saved while cycling goes
  // on cycling.
  ApplyCycle();
  MeasurePage(TRUE);
}

// ---- Axes, scale and volumes -----------------------------------------------------------------------------------

void CMultiChartBase::SetSessionAxis(int cell) {
  CMultiChartModeData* data = ModeData();
  CStockKey* key = GetCellKey(cell);
  if (data == nullptr || key == nullptr) return;
  int starts[kSessions], ends[kSessions];
  CMChartData::ReadSessions(key, data->GetMark() != 0, false, starts, ends);
  int date = 0, next = 0;
  CMChartData::ReadDates(key, date, next);
  m_cells[static_cast<size_t>(cell)].SetAxis(date, next, starts, ends);
}

// The mark gets an axis from its own sessions, not from a cell's; ComputeScale compares the two to
// see whether they trade at the same time.
void CMultiChartBase::SetSessionAxes() {
  for (int i = 0; i < GetShownCount(); ++i) SetSessionAxis(i);
  CMultiChartModeData* data = ModeData();
  CStockKey* mark = GetMarkKey();
  if (data != nullptr && data->GetMark() != 0 && mark != nullptr) {
    int starts[kSessions], ends[kSessions];
    CMChartData::ReadSessions(mark, true, true, starts, ends);
    int date = 0, next = 0;
    CMChartData::ReadDates(mark, date, next);
    m_markData.SetAxis(date, next, starts, ends);
  }
}

// Finds the one percent scale that all cells share. With full each day is scanned first; without
// it the highs and lows already held are used, which suffices when the caller has just updated the
// one record that changed. Returns TRUE when the scale moved, and then every cell has to be drawn
// again.
BOOL CMultiChartBase::ComputeScale(BOOL full) {
  CMultiChartModeData* data = ModeData();
  bool any = false;
  double high = 0, low = 0;
  // The first pair replaces the starting zeros; later pairs only widen the range.
  auto take = [&](double h, double l) {
    high = any ? std::max(high, h) : h;
    low = any ? std::min(low, l) : l;
    any = true;
  };
  const int shown = GetShownCount();
  for (int i = 0; i < shown; ++i) {
    CStockKey* key = GetCellKey(i);
    if (key == nullptr) continue;
    CMChartData& cell = m_cells[static_cast<size_t>(i)];
    BOOL changed = FALSE;
    if (full) cell.ScanHighLow(key, changed);
    double h = 0, l = 0;
    if (cell.HighLowPercent(key, h, l)) take(h, l);
  }
  CStockKey* mark = GetMarkKey();
  if (data != nullptr && data->GetMark() != 0 && mark != nullptr) {
    BOOL changed = FALSE;
    if (full) m_markData.ScanHighLow(mark, changed);
    // The mark widens the scale only where it trades beside a shown cell.
    bool overlaps = false;
    for (int i = 0; i < shown && !overlaps; ++i) {
      for (int s = 0; s < kSessions && !overlaps; ++s) {
        int date = 0, start = 0, end = 0;
        if (m_cells[static_cast<size_t>(i)].GetSession(s, date, start, end) &&
            m_markData.OverlapsSession(date, start, end))
          overlaps = true;
      }
    }
    double h = 0, l = 0;
    if (overlaps && m_markData.HighLowPercent(mark, h, l)) take(h, l);
  }
  // The scale is symmetric around 0, so the larger distance counts: a high of 3.2 and a low of
  // -1.5 give 3.2, while -1 and -4 give 4. As the high is never below the low, the result cannot
  // be negative.
  const double largest = any ? std::max(high, -low) : 0;
  m_maxPercent = largest;
  m_minPercent = -largest;
  const CommonScale scale = RoundScale(largest);
  // The rounded limits are compared, not the raw percentages, so a new high that rounds to the
  // same limits does not repaint the grid.
  const bool moved = scale.top != m_scaleTop || scale.bottom != m_scaleBottom;
  m_scaleTop = scale.top;
  m_scaleBottom = scale.bottom;
  for (int i = 0; i < kShownLabels; ++i) m_labels[i] = scale.labels[i];
  if (moved) m_redrawAll = true;
  // Measured even when the limits are unchanged, but the cells take up the new width only at the
  // next Relayout.
  ComputeLabelWidth();
  return moved ? TRUE : FALSE;
}

// The widest of the labels decides the width of the label column. Without a font the plain screen
// context measures the text.
void CMultiChartBase::ComputeLabelWidth() {
  CMultiChartModeData* data = ModeData();
  if (data == nullptr) return;
  CFontRef font = data->GetSmallerFontRef(1);
  CScreenDC dc;
  int width = 0;
  for (int label : m_labels) {
    const std::string text = FormatPercentLabel(label);
    width = std::max(width, static_cast<int>(font != nullptr ? font->CalcTextSizeCached(&dc, text).cx
                                                             : dc.GetTextExtent(text).cx));
  }
  m_labelWidth = width;
}

// The order matters: the old scale is cleared, the minute volumes are built, their maximum is
// taken, and the scale is made last.
void CMultiChartBase::BuildVolume(CMChartData& record, CStockKey* key) {
  record.ClearVolumeScale();
  record.BuildMinuteVolumes(key);
  record.UpdateMaxMinuteVolume();
  BOOL changed = FALSE;
  record.UpdateVolumeScale(changed);
}

void CMultiChartBase::BuildVolumes() {
  for (int i = 0; i < GetShownCount(); ++i)
    if (CStockKey* key = GetCellKey(i)) BuildVolume(m_cells[static_cast<size_t>(i)], key);
}

// ---- Layout -----------------------------------------------------------------------------------------------------

void CMultiChartBase::Relayout() {
  CMultiChartModeData* data = ModeData();
  CRect client;
  GetClientRect(&client);
  if (data == nullptr || client.IsRectEmpty()) return;
  // At least 1, because both counts are divided by below.
  m_cols = std::max(1, data->GetCol());
  m_rows = std::max(1, data->GetRow());
  CScreenDC dc;
  CFontRef label = data->GetSmallerFontRef(1);
  CFontRef larger = data->GetLargerFontRef(0);
  CFont* labelFont = label != nullptr ? &label->GetFont() : nullptr;
  CRect r = client;
  r.DeflateRect(1, 1);
  r.left += TextExtent(&dc, labelFont, "0.").cx;
  const int shown = GetShownCount();
  int reserved = 0;
  // A scroll bar is needed only when the page does not hold the whole list. The width gives up the
  // bar's size in either mode, the height only when the bar lies along the bottom.
  if (shown < Entries()) {
    reserved = kBarSize;
    if (IsHorizontalMode()) r.bottom -= kBarSize;
  }
  // One pixel is left between rows: with top 1, bottom 400 and 3 rows this gives (400 - 3 - 1 + 1)
  // / 3 = 132. If the minimum is larger it wins, and the rows then run past the client area.
  const int h = std::max((static_cast<int>(r.bottom) - m_rows - static_cast<int>(r.top) + 1) / m_rows, kMinCellHeight);
  const int w = std::max(
      (static_cast<int>(r.right) - m_labelWidth - m_cols - static_cast<int>(r.left) - reserved + 1) / m_cols,
      kMinCellWidth);
  m_labelRects.assign(static_cast<size_t>(m_rows), CRect());
  for (int i = 0; i < m_rows; ++i) {
    // Each label strip starts one pixel below the one before it: with a height of 132, the first
    // covers 1 to 133 and the next starts at 134.
    const int top = i == 0 ? static_cast<int>(r.top) : static_cast<int>(m_labelRects[static_cast<size_t>(i - 1)].bottom) + 1;
    m_labelRects[static_cast<size_t>(i)] = CRect(r.left, top, r.left + m_labelWidth, top + h);
  }
  const int f = TextExtent(&dc, labelFont, kTimeSample).cx;
  // The cells start half a time label left of the label column's right edge. With r.left 7, a
  // label width of 30 and f 28, x0 is 30 + 7 - 14 + 1 = 24.
  const int x0 = m_labelWidth + static_cast<int>(r.left) - f / 2 + 1;
  const int captionHeight = TextExtent(&dc, larger != nullptr ? &larger->GetFont() : nullptr, "國").cy + 1;
  for (int i = 0; i < kMaxCells; ++i) {
    CMChartData& cell = m_cells[static_cast<size_t>(i)];
    // Cells past the page get empty rectangles, so a smaller grid or a short last page does not
    // leave old places behind.
    if (i >= shown || i >= m_rows * m_cols) {
      cell.Rects() = CMChartRectData();
      continue;
    }
    const int row = i / m_cols;
    const int col = i % m_cols;
    // With x0 24 and a width of 200 the columns start at 24, 224 and 425: the second touches the
    // first, and from the third on a pixel lies between them. The rows follow the same rule.
    const int left = col == 0 ? x0 : x0 + col * (w + 1) - 1;
    const int top = row == 0 ? static_cast<int>(r.top) : static_cast<int>(r.top) + row * (h + 1) - 1;
    cell.Rects().CellRect = CRect(left, top, left + w, top + h);
    CStockKey* key = GetCellKey(i);
    cell.Rects().HasStatusIcon =
        key != nullptr && IsStatusIconState(key->GetField(kFieldStatus), key->GetField(kFieldPhase));
    cell.ComputeLayout(&dc, labelFont, captionHeight, data->GetVolChart() != 0);
  }
  MeasureCaptions();
}

// Measures one caption, or all of them when only is negative. The maximum is taken over all shown
// cells in both cases, because callers compare it before and after to learn whether the whole grid
// must be repainted.
void CMultiChartBase::MeasureCaptions(int only) {
  CMultiChartModeData* data = ModeData();
  if (data == nullptr) return;
  CScreenDC dc;
  CFontRef text = data->GetFontRef(0);
  CFontRef digit = data->GetFontRef(1);
  MChartFonts fonts;
  fonts.text = text != nullptr ? &text->GetFont() : nullptr;
  fonts.digit = digit != nullptr ? &digit->GetFont() : nullptr;
  fonts.size = data->GetFontSize();
  fonts.showSymbolID = data->GetShowSymbolID() != 0;
  fonts.alertPlace = AlertPlaceShown() != FALSE;
  int widest = 0;
  for (int i = 0; i < GetShownCount(); ++i) {
    CMChartData& cell = m_cells[static_cast<size_t>(i)];
    CStockKey* key = GetCellKey(i);
    // A single cell's update measures that cell alone; the others keep what they measured.
    if (key != nullptr && (only < 0 || only == i)) cell.MeasureCaption(&dc, key, fonts);
    if (key != nullptr) widest = std::max(widest, cell.GetCaptionLayout());
  }
  m_captionHeightMax = widest;
}

void CMultiChartBase::PlaceScrollBars() {
  CRect client;
  GetClientRect(&client);
  CMultiChartModeData* data = ModeData();
  const int entries = Entries();
  // When everything fits on one page, both bars and the cycle button disappear together.
  if (data == nullptr || client.IsRectEmpty() || entries <= data->GetRow() * data->GetCol()) {
    m_vScroll.ShowWindow(SW_HIDE);
    m_hScroll.ShowWindow(SW_HIDE);
    m_cycleButton.ShowWindow(SW_HIDE);
    return;
  }
  // In the bare full-screen mode the bar and the button lie just outside the client area.
  const int out = Pane() != nullptr && Pane()->IsBareFullScreen() ? kBarSize : 0;
  const int right = client.right + out;
  const int bottom = client.bottom + out;
  CFlatScrollbar& shown = IsHorizontalMode() ? m_hScroll : m_vScroll;
  CFlatScrollbar& hidden = IsHorizontalMode() ? m_vScroll : m_hScroll;
  if (IsHorizontalMode())
    m_hScroll.MoveWindow(CRect(0, bottom - kBarSize, right - kBarSize, bottom));
  else
    m_vScroll.MoveWindow(CRect(right - kBarSize, 0, right, bottom - kBarSize));
  m_cycleButton.MoveWindow(CRect(right - kBarSize, bottom - kBarSize, right, bottom));
  // Both bars get the same range, page and position, so a change between horizontal and vertical
  // paging only has to swap which one is shown.
  for (CFlatScrollbar* bar : {&m_vScroll, &m_hScroll}) {
    bar->SetScrollRange(0, entries - 1, FALSE);
    bar->SetPageSize(data->GetRow() * data->GetCol(), FALSE);
    bar->SetScrollPos(data->GetScreenStart(), TRUE);
  }
  hidden.ShowWindow(SW_HIDE);
  shown.ShowWindow(SW_SHOW);
  m_cycleButton.ShowWindow(SW_SHOW);
}

void CMultiChartBase::OnSize(UINT type, int cx, int cy) {
  CToolPaneBase::OnSize(type, cx, cy);
  // A minimised window reports a size of 0 and keeps the places it had.
  if (cx > 0 && cy > 0) PlaceScrollBars();
}

// The mark's line is one thinner than the cells' own lines.
void CMultiChartBase::ApplyLineWidth(int width) {
  for (CMChartData& cell : m_cells) cell.SetLineWidth(width);
  m_markData.SetLineWidth(width - 1);
}

void CMultiChartBase::ApplyFontChange() {
  // The label width has to be measured first, as Relayout places the cells by it.
  ComputeLabelWidth();
  Relayout();
  m_redrawAll = true;
  Invalidate(FALSE);
}

void CMultiChartBase::ApplySizeChange() {
  PlaceScrollBars();
  Relayout();
  m_redrawAll = true;
  Invalidate(FALSE);
}

void CMultiChartBase::ApplyGridChange() {
  CMultiChartModeData* data = ModeData();
  if (data == nullptr) return;
  // The old start belonged to pages of another size, so the new grid begins at the first entry. It
  // is stored before BindPage reads it.
  data->SetScreenStart(0);
  ResetRecords(FALSE);
  BindPage();
  PlaceScrollBars();
  MeasurePage(FALSE);
}

void CMultiChartBase::ApplyVolChart() {
  CMultiChartModeData* data = ModeData();
  if (data == nullptr) return;
  // The volumes are built only when they are switched on; the layout runs either way, as
  // ComputeLayout is told whether the volume chart is shown.
  if (data->GetVolChart() != 0) BuildVolumes();
  Relayout();
  m_redrawAll = true;
  Invalidate(FALSE);
}

void CMultiChartBase::ApplyMark() {
  // The mark's key comes first, since the scale computed in MeasurePage takes the mark in.
  BindMark();
  MeasurePage(FALSE);
}

// Brings the button and the timer in line with the stored cycle mode. Setting a timer with an id
// that is already running replaces it, so calling this again is enough to apply a changed cycle
// time.
void CMultiChartBase::ApplyCycle() {
  CMultiChartModeData* data = ModeData();
  if (data == nullptr) return;
  if (data->GetCycleMode() != 0) {
    m_cycleButton.SetState(1);
    SetTimer(kCycleTimer, static_cast<UINT>(data->GetCycleTime() * kMsPerSecond));
  } else {
    m_cycleButton.SetState(0);
    KillTimer(kCycleTimer);
  }
}

// ---- Paging ----------------------------------------------------------------------------------------------------

void CMultiChartBase::OnScroll(BOOL horizontal, UINT code, int track) {
  CMultiChartModeData* data = ModeData();
  if (data == nullptr || m_list == nullptr) return;
  // The page is about to move, so a tip would describe a cell that is no longer under the pointer.
  CToolTipCtrl::HideTip();
  PageStep step;
  step.entries = Entries();
  step.rows = data->GetRow();
  step.cols = data->GetCol();
  step.position = data->GetScreenStart();
  step.cycling = data->GetCycleMode() != 0;
  step.userPaging = m_userPaging;
  const int position = StepPage(step, horizontal != FALSE, code, track);
  // The flag counts for one scroll message only and is cleared even if the page did not move;
  // otherwise the next timer step would pass for the user's.
  m_userPaging = false;
  if (position == step.position) return;
  data->SetScreenStart(position);
  AfterPageMoved();
}

// The new start must already be in the mode data. The records are reset with their rectangles
// kept, then the page's keys are bound, and both bars follow the new position.
void CMultiChartBase::AfterPageMoved() {
  CMultiChartModeData* data = ModeData();
  if (data == nullptr) return;
  ResetRecords(TRUE);
  BindPage();
  for (CFlatScrollbar* bar : {&m_vScroll, &m_hScroll}) bar->SetScrollPos(data->GetScreenStart(), TRUE);
  MeasurePage(TRUE);
}

void CMultiChartBase::ShowSymbol(const std::string& symbol) {
  CMultiChartModeData* data = ModeData();
  int index = -1;
  if (data == nullptr || !FindSymbol(symbol, index)) return;
  const int start = data->GetScreenStart();
  // A symbol that is already visible does not move the page: with start 9 and 9 shown cells,
  // entries 9 to 17 return here.
  if (index >= start && index < start + GetShownCount()) return;
  data->SetScreenStart(PageStartOf(index, data->GetRow(), data->GetCol(), Entries()));
  AfterPageMoved();
}

void CMultiChartBase::OnTimer(UINT_PTR id) {
  if (id != kCycleTimer) {
    CToolPaneBase::OnTimer(id);
    return;
  }
  CMultiChartModeData* data = ModeData();
  if (data == nullptr || data->GetCycleMode() == 0 || Entries() <= data->GetRow() * data->GetCol()) return;
  // The cycle turns the page through the same scroll messages as the bar and the keys. It leaves
  // m_userPaging false, and by this StepPage can tell it from the Page Down key.
  if (IsHorizontalMode())
    SendMessage(WM_HSCROLL, SB_PAGERIGHT, reinterpret_cast<LPARAM>(m_hScroll.GetSafeHwnd()));
  else
    SendMessage(WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(m_vScroll.GetSafeHwnd()));
}

void CMultiChartBase::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  CMultiChartModeData* data = ModeData();
  // With the whole list on one page there is nothing to scroll, so the key goes on to the base
  // class.
  if (data == nullptr || Entries() <= data->GetRow() * data->GetCol()) {
    CToolPaneBase::OnKeyDown(key, repeat, flags);
    return;
  }
  const bool horizontal = IsHorizontalMode() != FALSE;
  const bool oneColumn = data->GetCol() == 1;
  // SB_ENDSCROLL stands for "no scroll" here: if no branch sets another code, the key is dropped
  // below.
  UINT code = SB_ENDSCROLL;
  if (ScrollCodeOfKey(key, code)) {
    // Set just before the message is sent. SendMessage returns only after OnScroll has run, so the
    // flag is used and cleared within this key press.
    if (key == VK_NEXT) m_userPaging = true;
  } else if (key == VK_LEFT || key == VK_RIGHT) {
    // Left and Right step a line only where the cells run across or stand in one column.
    if (horizontal || oneColumn) code = key == VK_LEFT ? SB_LINEUP : SB_LINEDOWN;
  }
  if (code == SB_ENDSCROLL) return;
  CFlatScrollbar& bar = horizontal ? m_hScroll : m_vScroll;
  SendMessage(horizontal ? WM_HSCROLL : WM_VSCROLL, code, reinterpret_cast<LPARAM>(bar.GetSafeHwnd()));
}

BOOL CMultiChartBase::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kCycleButtonId) {
    CMultiChartModeData* data = ModeData();
    if (data == nullptr) return TRUE;
    // The button flips the mode, and ApplyCycle then sets the button's state and the timer from
    // it.
    data->SetCycleMode(data->GetCycleMode() != 0 ? 0 : 1);
    ApplyCycle();
    // The click took the focus to the button; it goes back to the pane.
    if (CMultiChartPaneWnd* pane = Pane()) pane->SetFocus();
    return TRUE;
  }
  return CToolPaneBase::OnCommand(wParam, lParam);
}

// ---- Market data ------------------------------------------------------------------------------------------------

void CMultiChartBase::OnDataNotify(int type, const void* payload) {
  CMultiChartModeData* data = ModeData();
  if (data == nullptr) return;
  if (type == HQ_NOTIFY_SYMBOL_TABLE) {
    BindMark();
    // The first visible symbol is kept, since the user did not ask for another page; the position
    // follows it if the new table moved it.
    ReloadList(TRUE);
    Invalidate(FALSE);
    return;
  }
  if (type == kNotifyListGroupType || type == kNotifyListGroup) {
    // Notices about lists other than this one arrive here too, so the list is made anew only if it
    // is out of date. It then starts at the first page.
    if (m_list != nullptr && !m_list->IsUpToDate()) {
      ReloadList(FALSE);
      Invalidate(FALSE);
    }
    return;
  }
  std::vector<CRect> regions;
  BOOL whole = FALSE;
  for (int i = 0; i < GetShownCount(); ++i) {
    CStockKey* key = GetCellKey(i);
    // A result of 0 means the notice did not concern this key, and the cell is left alone.
    if (key == nullptr || key->OnHQSDataNotify(type, payload) == 0) continue;
    UpdateCell(i, type, regions, whole);
    m_dirtyCells.insert(i);
  }
  CStockKey* mark = GetMarkKey();
  if (data->GetMark() != 0 && mark != nullptr && mark->OnHQSDataNotify(type, payload) != 0)
    UpdateMark(type, regions, whole);
  // A full repaint covers the collected parts, so they are dropped.
  if (whole) {
    Invalidate(FALSE);
    return;
  }
  for (const CRect& region : regions) InvalidateRect(&region, FALSE);
}

namespace {

// The parts to repaint are kept apart: one rectangle around strips of several cells would take in the cells
// between them.
void AddRepaintPart(std::vector<CRect>& regions, const CRect& part) {
  if (part.IsRectEmpty()) return;
  for (CRect& region : regions) {
    CRect both;
    // A part that meets an existing one is merged into it. Only the first match grows: with 0 to
    // 10 and 20 to 30 held, a part from 8 to 22 makes the first 0 to 22 and leaves the second, so
    // parts may overlap.
    if (both.IntersectRect(region, part)) {
      region.UnionRect(region, part);
      return;
    }
  }
  regions.push_back(part);
}

}  // namespace

// Updates one cell after a notice its key has accepted. It adds the strips that changed to region,
// or sets whole when the shared scale or the captions' maximum moved, because these affect the
// other cells as well.
void CMultiChartBase::UpdateCell(int i, int type, std::vector<CRect>& region, BOOL& whole) {
  CMultiChartModeData* data = ModeData();
  CStockKey* key = GetCellKey(i);
  if (data == nullptr || key == nullptr) return;
  CMChartData& cell = m_cells[static_cast<size_t>(i)];
  const bool volumes = data->GetVolChart() != 0;
  // Remembered before anything is measured, as MeasureCaptions overwrites the member.
  const int captionsBefore = m_captionHeightMax;
  auto captionRegion = [&] {
    AddRepaintPart(region, cell.Rects().CaptionRect);
    // Captions on two lines reach into the chart's top.
    if (m_captionHeightMax > 0) AddRepaintPart(region, cell.Rects().Caption2Rect);
  };
  const BOOL quoteChanged = key->IsQuoteUpdated();
  // The day scanned whole: the scale, the volumes and the caption again; the cell, or all when they moved.
  auto rescan = [&] {
    BOOL changed = FALSE;
    cell.ScanHighLow(key, changed);
    // The reduced form is enough: this cell has just been scanned, and the others still hold their
    // own highs and lows.
    const BOOL moved = ComputeScale(FALSE);
    if (volumes) BuildVolume(cell, key);
    MeasureCaptions(i);
    if (moved || m_captionHeightMax != captionsBefore)
      whole = TRUE;
    else
      AddRepaintPart(region, cell.Rects().CellRect);
  };
  // Starts the cell afresh with its place in the grid kept: the record is emptied, the axis is set
  // again from the key, and the day is scanned last.
  auto rebuild = [&] {
    key->UpdateTick(kMinuteSeries, 0, 0);
    cell.Reset(Colours(), true);
    cell.ClearHighLow();
    SetSessionAxis(i);
    rescan();
  };
  switch (type) {
    case HQ_NOTIFY_SYMBOL_TABLE:
    case HQ_NOTIFY_SYMBOL_CHANGE:
      rebuild();
      break;
    case HQ_NOTIFY_QUOTE: {
      // The feed sends a quote with every trade, and the trade's tick after it: a cell already drawn for its day
      // only measures its caption again and leaves the line to the tick. A cell without its day's axis (the
      // first quote, a new trading day) is built afresh.
      const bool fresh = cell.GetSessionEnd(0) <= cell.GetSessionStart(0) || cell.GetTradeDate() != key->GetTradingDate();
      if (fresh) {
        rebuild();
        break;
      }
      MeasureCaptions(i);
      if (m_captionHeightMax != captionsBefore)
        whole = TRUE;
      else if (quoteChanged)
        captionRegion();
      break;
    }
    case HQ_NOTIFY_LIST_QUOTE: {
      key->UpdateTick(kMinuteSeries, 0, 0);
      // Without new ticks the list quote changes nothing in the cell.
      if (key->IsTickUpdated(kMinuteSeries)) rescan();
      break;
    }
    case HQ_NOTIFY_QUOTE_OR_TICK:
    case HQ_NOTIFY_TICK: {
      key->UpdateTick(kMinuteSeries, 0, 0);
      const BOOL ticks = key->IsTickUpdated(kMinuteSeries);
      if (ticks) {
        BOOL changed = FALSE;
        cell.UpdateHighLow(key, changed);
        // A moved scale shifts every line in the grid. Otherwise the newest stretch of this cell's
        // line and its caption strips are enough.
        if (ComputeScale(FALSE)) {
          whole = TRUE;
        } else {
          AddRepaintPart(region, cell.LastTickRegion(key, false));
          AddRepaintPart(region, cell.Rects().CaptionRect);
          AddRepaintPart(region, cell.Rects().Caption2Rect);
        }
        // The volumes are rebuilt even when the whole grid is to be repainted, because that paint
        // needs them up to date.
        if (volumes) {
          BuildVolume(cell, key);
          AddRepaintPart(region, cell.Rects().VolumeRect);
        }
      }
      // With new ticks the caption strips were already added above, so they are added here only
      // when no tick came. The caption is still measured after a quote change, as a change of the
      // maximum repaints everything.
      if (quoteChanged || !ticks) {
        MeasureCaptions(i);
        if (m_captionHeightMax != captionsBefore)
          whole = TRUE;
        else if (!ticks)
          captionRegion();
      }
      break;
    }
    default:
      break;
  }
}

// The mark's line is drawn in every cell, so a change to it asks for a part of each shown cell or
// for the whole grid.
void CMultiChartBase::UpdateMark(int type, std::vector<CRect>& region, BOOL& whole) {
  CStockKey* mark = GetMarkKey();
  if (mark == nullptr) return;
  switch (type) {
    case HQ_NOTIFY_QUOTE:
    case HQ_NOTIFY_LIST_QUOTE: {
      // As for a cell: only a mark without its day's axis is built afresh; its line follows its ticks.
      const bool fresh = m_markData.GetSessionEnd(0) <= m_markData.GetSessionStart(0) ||
                         m_markData.GetTradeDate() != mark->GetTradingDate();
      if (!fresh) break;
      mark->UpdateTick(kMinuteSeries, 0, 0);
      m_markData.Reset(Colours(), true);
      SetSessionAxes();
      // The full form is needed: the mark's record has just been emptied and must be scanned again
      // before its high and low can count.
      if (ComputeScale(TRUE)) whole = TRUE;
      for (int i = 0; i < GetShownCount(); ++i) AddRepaintPart(region, m_cells[static_cast<size_t>(i)].Rects().PriceRect);
      break;
    }
    case HQ_NOTIFY_QUOTE_OR_TICK:
    case HQ_NOTIFY_TICK: {
      mark->UpdateTick(kMinuteSeries, 0, 0);
      if (!mark->IsTickUpdated(kMinuteSeries)) break;
      BOOL changed = FALSE;
      m_markData.UpdateHighLow(mark, changed);
      if (ComputeScale(FALSE)) {
        whole = TRUE;
        break;
      }
      for (int i = 0; i < GetShownCount(); ++i) {
        CMChartData& cell = m_cells[static_cast<size_t>(i)];
        // The mark's newest stretch on each cell's own time axis.
        AddRepaintPart(region, cell.LastTickRegion(mark, true));
        // Each cell is marked, not just one, since the mark's new stretch lies in all of them.
        m_dirtyCells.insert(i);
      }
      break;
    }
    default:
      break;
  }
}

// Handles three commands of the service notice: one repaints the grid, the other two reload the
// list if it is out of date. Other kinds and an empty payload are ignored.
void CMultiChartBase::OnServiceNotify(int kind, const void* payload) {
  if (kind != KVS_NOTIFY_COMMAND || payload == nullptr) return;
  const std::int32_t code = KvsNoticeCommand(payload);
  if (code == kKvsRepaint) {
    m_redrawAll = true;
    Invalidate(FALSE);
    return;
  }
  if ((code == kKvsListA || code == kKvsListB) && m_list != nullptr && !m_list->IsUpToDate()) {
    ReloadList(FALSE);
    // The new list may have resolved to another id. It is written back to the mode data and the
    // pane is marked as modified.
    if (CMultiChartModeData* data = ModeData(); data != nullptr && m_list != nullptr) {
      data->SetListID(m_list->GetResolvedID());
      if (CMultiChartPaneWnd* pane = Pane()) pane->SetModified(1, TRUE, FALSE);
    }
    Invalidate(FALSE);
  }
}

// Asks for the quotes and ticks of the shown cells and the mark again without rebinding them: the
// list, the page and the pooled keys stay.
void CMultiChartBase::OnReload() {
  ResetRecords(FALSE);
  // Zeroed so that ComputeScale compares the new limits with nothing old.
  m_scaleTop = m_scaleBottom = 0;
  for (int i = 0; i < GetShownCount(); ++i)
    if (CStockKey* key = GetCellKey(i)) {
      key->UpdateQuote();
      key->UpdateTick(kMinuteSeries, 0, 0);
    }
  if (CStockKey* mark = GetMarkKey()) {
    mark->UpdateQuote();
    mark->UpdateTick(kMinuteSeries, 0, 0);
  }
  PlaceScrollBars();
  MeasurePage(FALSE);
  // Paints at once instead of waiting for the next paint message.
  UpdateWindow();
}

void CMultiChartBase::OnColorsChanged() {
  CColorSet* colours = Colours();
  // Style 0 serves when the window has no colour set.
  const int style = colours != nullptr ? colours->GetActiveStyle() : 0;
  m_vScroll.SetColorStyle(style);
  m_hScroll.SetColorStyle(style);
  m_redrawAll = true;
  Invalidate(FALSE);
}

LRESULT CMultiChartBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
      // The track position comes in the high word as a signed 16-bit number, so the cast keeps its
      // sign.
      OnScroll(message == WM_HSCROLL ? TRUE : FALSE, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_ERASEBKGND:
      // Reporting the background as erased keeps Windows from clearing it before each paint, which
      // would flicker.
      return TRUE;
    case WM_MOUSELEAVE:
      // The grid handles the leaving pointer first, and the base class still gets the message.
      OnMouseLeave();
      return CToolPaneBase::WindowProc(message, wParam, lParam);
    default:
      return CToolPaneBase::WindowProc(message, wParam, lParam);
  }
}
