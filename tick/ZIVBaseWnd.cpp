// The module lists' base: its column sets, its lists of tick numbers, the scroll bar and the notifications that
// grow the lists.
#include "tick/ZIVBaseWnd.h"

#include <algorithm>
#include <utility>

#include "config/ColorSet.h"
#include "config/ValueTests.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/ScrollSteps.h"
#include "tick/ScrolledListFit.h"
#include "tick/TSCellRules.h"
#include "tick/TickModeData.h"
#include "tick/TickNoteRows.h"
#include "tick/UpdatedListPosition.h"

// Keeps three lists of tick numbers for one symbol: the main list numbers its trades from 0, the
// merged list adds the notes among them, and the shown list holds the merged entries that have a
// time. New data passes through the lists first, then the scroll bar, then the column widths and
// the painting. The order matters because the bar's range comes from the shown list and the rows
// in view are read back from the bar. m_lastIndex remembers the last row at the latest bar update,
// so comparing it before and after an update gives the number of rows that came in.
ZIVBaseWnd::ZIVBaseWnd()
    : m_widths(kTSMaxColumns, 0),
      m_limitUp(kMissingInt),
      m_limitDown(kMissingInt),
      m_scrollBar(std::make_unique<CFlatScrollbar>()) {
  int sets[kTSColumnSets][kTSMaxColumns] = {};
  int counts[kTSColumnSets] = {};
  CTSCellRules::FillColumnSets(sets, counts);
  for (int s = 0; s < kTSColumnSets; ++s) SetColumnSetCodes(s, std::vector<int>(sets[s], sets[s] + counts[s]));
}

ZIVBaseWnd::~ZIVBaseWnd() {
  // The bar's window goes first, while the object that owns it still exists; the unique_ptr frees
  // that object after this body.
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->DestroyWindow();
}

// Replaces one set as a whole. A set number outside 0 to 7 is ignored, and codes past the ninth
// are dropped: eleven codes leave the first nine and a count of 9. Unused places are zeroed so
// that a shorter set keeps nothing of a longer one.
void ZIVBaseWnd::SetColumnSetCodes(int set, const std::vector<int>& codes) {
  if (set < 0 || set >= kMaxSets) return;
  const int count = std::min(static_cast<int>(codes.size()), kMaxColumns);
  std::fill(std::begin(m_sets[set]), std::end(m_sets[set]), 0);
  std::copy(codes.begin(), codes.begin() + count, m_sets[set]);
  m_setCounts[set] = count;
}

// ---- Columns and tick fields ---------------------------------------------------------------------------------------

int ZIVBaseWnd::GetColumnCount() {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return 0;
  const int set = GetColumnSet(key->GetAttr().GetSymbolType());
  return set >= 0 && set < kMaxSets ? m_setCounts[set] : 0;
}

const int* ZIVBaseWnd::GetColumnCodes() {
  const CStockKey* key = GetStockKey();
  const int set = key != nullptr ? GetColumnSet(key->GetAttr().GetSymbolType()) : -1;
  // Never null: without a key or a valid set it points at the last set, while GetColumnCount
  // returns 0 for the same cases. Take the two together, since the count alone says how many codes
  // may be read.
  return set >= 0 && set < kMaxSets ? m_sets[set] : m_sets[kMaxSets - 1];
}

int ZIVBaseWnd::GetColumnSet(int symbolType) { return CTSCellRules::ColumnSetOf(symbolType); }

std::string ZIVBaseWnd::GetColumnTitle(int code) { return CTSCellRules::ColumnTitle(GetStockKey(), code); }

int ZIVBaseWnd::GetTickFieldText(int entry, int code, std::string& text, int option) {
  return CTSCellRules::TickFieldText(GetStockKey(), kTickFreqTrade, entry, code, text, option);
}

int ZIVBaseWnd::GetTickFieldValue(int entry, int code) {
  const CStockKey* key = GetStockKey();
  return key != nullptr ? CTSCellRules::TickFieldValue(*key, kTickFreqTrade, entry, code) : 0;
}

std::string ZIVBaseWnd::GetNoteSuffix(int entry) const {
  // A negative entry stands for a note and takes its name from the cell rules; trades are numbered
  // from 0. An entry marked both A and B gets A's text, as A is tested first.
  if (entry < 0) return CTSCellRules::NoteName(GetStockKey(), entry);
  if (IsMarkedA(entry)) return LoadString(kTSStrMarkA);
  if (IsMarkedB(entry)) return LoadString(kTSStrMarkB);
  return std::string();
}

int ZIVBaseWnd::GetVolumeUnit(int code, int entry) const {
  return CTSCellRules::VolumeUnit(GetStockKey(), code, entry);
}

int ZIVBaseWnd::GetPriceFormatOption(int code, int entry) const {
  return CTSCellRules::PriceFormatOption(GetStockKey(), code, entry);
}

BOOL ZIVBaseWnd::FitTextToCell(CDC* dc, std::string& text, const CRect& cell, BOOL numeric) const {
  return CTSCellRules::FitTextToCell(dc, text, cell, numeric);
}

// The module lists refresh the notes of fewer sub types than the tick pane's list: 205 is not among them.
BOOL ZIVBaseWnd::HasTickNotes(const CStockKey* key) {
  if (key == nullptr || key->GetAttr().GetSymbolType() != kTickHongKongSymbolType) return FALSE;
  const int sub = key->GetAttr().GetSubType();
  return sub == 2 || (sub >= 201 && sub <= 204) || (sub >= 301 && sub <= 304) ? TRUE : FALSE;
}

// TRUE says only that the key was asked for its notes, not that new ones came; OnDataNotify tests
// that separately with IsTickUpdated.
BOOL ZIVBaseWnd::RefreshNoteTicks(CStockKey* key, BOOL wanted) {
  if (!wanted || key == nullptr) return FALSE;
  key->UpdateTick(kTSFreqNotes, 0, 0);
  return TRUE;
}

BOOL ZIVBaseWnd::IsTickUpdated(int frequency) {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  // More trades than the lists took (or a series started again) is an update.
  if (frequency == kTickFreqTrade)
    return key->GetTickCurrentIndex(frequency) != m_takenCount ||
                   key->GetTickRevision(frequency) != m_takenRevision || key->GetSymbolID() != m_takenSymbol
               ? TRUE
               : FALSE;
  return key->IsTickUpdated(frequency);
}

// ---- The lists --------------------------------------------------------------------------------------------------

void ZIVBaseWnd::RebuildTickList(BOOL reset) {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  // Another symbol's ticks, or a series the store started again, number every row anew: the rows taken from
  // the old one would name other ticks.
  if (key->GetSymbolID() != m_takenSymbol || key->GetTickRevision(kTickFreqTrade) != m_takenRevision) reset = TRUE;
  // Every note counts, whatever HasTickNotes says: a key holding notes of a symbol without refreshes merges them.
  TickNoteRows noteRows = ReadTickNotes(*key);
  // Both mark sets are replaced at every rebuild, even one that only adds a tail, so a mark that
  // is gone from the notes goes from the rows too.
  m_markA.swap(noteRows.markA);
  m_markB.swap(noteRows.markB);
  const std::vector<std::pair<int, int>>& insertions = noteRows.insertions;
  if (reset) m_main.clear();
  const int n = key->GetTickCurrentIndex(kTickFreqTrade);
  // The main list is 0 to n-1, so it can be cut or extended without looking at its contents. With
  // five entries, n = 3 leaves 0, 1, 2, and n = 8 adds 5, 6, 7.
  if (static_cast<int>(m_main.size()) > n) m_main.resize(static_cast<size_t>(n));
  for (int i = static_cast<int>(m_main.size()); i < n; ++i) m_main.push_back(i);
  NoteTradesTaken(*key);
  // The former flag is needed as well as the new one: if the last merge held notes, the remembered
  // list is no longer a plain copy of the main list, and its size can't serve as the start of the
  // main list's tail.
  const bool hadInsertions = m_hadInsertions;
  m_hadInsertions = !insertions.empty();
  if (!reset && insertions.empty() && !hadInsertions && m_rememberedMerged.size() <= m_main.size()) {
    // Without notes the merged list is the main list: only its new tail is taken and examined, so a new tick
    // costs what it adds, not the day's length.
    const size_t from = m_rememberedMerged.size();
    m_rememberedMerged.insert(m_rememberedMerged.end(), m_main.begin() + static_cast<long>(from), m_main.end());
    // Reads the remembered list and appends to m_shown only, so passing the member itself is
    // sound.
    FilterValidTimeData(static_cast<int>(from), static_cast<int>(m_rememberedMerged.size()), m_rememberedMerged);
    return;
  }
  std::vector<int> merged = MergeTickNotes(m_main, insertions);
  // The shown list grows by the merged list's new tail only while the merged list continues the one taken: a
  // note that came in among the rows already shown (or fewer ticks) lists the rows again.
  const bool continues = merged.size() >= m_rememberedMerged.size() &&
                         std::equal(m_rememberedMerged.begin(), m_rememberedMerged.end(), merged.begin());
  // The shown list is a filtered copy of the remembered one, so both are emptied together;
  // emptying one alone would list rows twice or lose them. Remembered 0, 1, 2 against merged 0,
  // -1, 1, 2 differs at the second place and starts again.
  if (reset || !continues) {
    m_rememberedMerged.clear();
    m_shown.clear();
  }
  // Starts where the remembered list ends, which is 0 after a clear. The swap below must follow,
  // because it changes that size.
  FilterValidTimeData(static_cast<int>(m_rememberedMerged.size()), static_cast<int>(merged.size()), merged);
  m_rememberedMerged.swap(merged);
}

// Records what IsTickUpdated compares against. It belongs with every step that fills the main
// list; without it the same trades would count as new at each notification.
void ZIVBaseWnd::NoteTradesTaken(const CStockKey& key) {
  m_takenSymbol = key.GetSymbolID();
  m_takenRevision = key.GetTickRevision(kTickFreqTrade);
  m_takenCount = key.GetTickCurrentIndex(kTickFreqTrade);
}

// Appends without looking for duplicates, so each stretch of the merged list may be passed only
// once between clears of m_shown. The range is clamped to the list, and an empty or reversed range
// adds nothing.
void ZIVBaseWnd::FilterValidTimeData(int from, int to, const std::vector<int>& merged) {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  to = std::min(to, static_cast<int>(merged.size()));
  for (int k = std::max(from, 0); k < to; ++k) {
    const int entry = merged[static_cast<size_t>(k)];
    const int time = CTSCellRules::TickFieldValue(*key, kTickFreqTrade, entry, kTSCodeTime);
    if (time != 0 && time != kMissingInt) m_shown.push_back(entry);
  }
}

// ---- Layout and scrolling ----------------------------------------------------------------------------------------

void ZIVBaseWnd::ComputeHeights() {
  // The extra pixel is added to the tallest font a row uses. These heights feed the layout, the
  // row count and the scroll distances, so they are computed before any of those.
  MeasureDC measure;
  m_titleHeight = std::max(GetFontHeight(&measure.dc, 0, FALSE, FALSE), 0) + 1;
  m_rowHeight = std::max(GetFontHeight(&measure.dc, 1, TRUE, FALSE), GetFontHeight(&measure.dc, 0, TRUE, FALSE)) + 1;
}

BOOL ZIVBaseWnd::IsBareFullScreen() const {
  // Without mode data the answer is FALSE whatever the frame says.
  const IPaneMainFrame* main = GetPaneMainFrame(this);
  return GetModeData() != nullptr && main != nullptr && main->IsBareFullScreen() ? TRUE : FALSE;
}

CRect ZIVBaseWnd::GetTitleRect(CDC* /*dc*/, BOOL scrolling) {
  CRect rect;
  GetClientRect(&rect);
  rect.DeflateRect(1, 1);
  rect.bottom = rect.top + m_titleHeight;
  if (scrolling && GetModeData() != nullptr && !IsBareFullScreen()) rect.right -= kZIVBarRoom;
  return rect;
}

CRect ZIVBaseWnd::GetRowAreaRect(CDC* dc, BOOL scrolling) {
  CRect rect;
  GetClientRect(&rect);
  rect.DeflateRect(1, 1);
  rect.top = GetTitleRect(dc, scrolling).bottom;
  if (scrolling && GetModeData() != nullptr && !IsBareFullScreen()) rect.right -= kZIVBarRoom;
  return rect;
}

CRect ZIVBaseWnd::GetScrollBarRect(CDC* /*dc*/) {
  CRect client;
  GetClientRect(&client);
  // For a client 300 wide the bar spans 283 to 299. The title and row rectangles end at 300 - 1 -
  // 18 = 281, two pixels short of it.
  CRect bar(client.right - kZIVBarWidth, client.top + 1, client.right - 1, client.bottom - 1);
  // Out of the client area in bare full screen.
  if (GetModeData() != nullptr && IsBareFullScreen()) bar.OffsetRect(kZIVBarWidth, 0);
  return bar;
}

int ZIVBaseWnd::GetVisibleRowCount(CDC* dc) {
  // A row height not yet computed would otherwise divide by zero.
  if (dc == nullptr || GetRowPitch() <= 0) return 0;
  // Whole rows only: an area 205 high with a pitch of 20 counts 10, and the strip of 5 is left
  // out.
  return std::max(GetRowAreaRect(dc, TRUE).Height() / GetRowPitch(), 0);
}

BOOL ZIVBaseWnd::NeedsScroll(CDC* dc) {
  // Strictly greater, so a list that fits exactly has no bar. The count assumes the bar's room is
  // already taken, but that changes only the width, not the rows that fit.
  return GetStockKey() != nullptr && GetShownCount() > GetVisibleRowCount(dc) ? TRUE : FALSE;
}

// Sets the stored bands from the given size, not from the window. OnSize calls it last, after
// UpdateScrollBar, so the bar place set here is the one that stands.
void ZIVBaseWnd::SetClientSize(int cx, int cy) {
  m_inner = CRect(1, 1, cx - 1, cy - 1);
  const int l = m_inner.left, t = m_inner.top, r = m_inner.right, b = m_inner.bottom;
  MeasureDC measure;
  const BOOL shown = NeedsScroll(&measure.dc) && !IsBareFullScreen();
  if (m_scrollBar->GetSafeHwnd() != nullptr) PlaceScrollBar(CRect(r - kTSBarWidth, t, r, b), shown);
  m_titleBand = CRect(l, t, r, t + m_titleHeight);
  m_rowArea = CRect(l, t + m_titleHeight, r, b);
  if (shown) {
    m_titleBand.right = r - kTSBarWidth;
    m_rowArea.right = r - kTSBarWidth;
  }
}

void ZIVBaseWnd::ReadScrollInfo(SCROLLINFO& info) const {
  // Cleared first, so that without a bar window the caller reads zeros and not leftovers.
  info = SCROLLINFO();
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->GetScrollInfo(&info, SIF_RANGE | SIF_PAGE | SIF_POS);
}

void ZIVBaseWnd::GetVisibleRowRange(BOOL scrolling, int& first, int& last) {
  const int l = GetShownCount() - 1;
  first = last = -1;
  if (l < 0) return;
  if (!scrolling) {
    first = 0;
    last = l;
    return;
  }
  if (!HasScrollInfo()) return;
  SCROLLINFO info;
  ReadScrollInfo(info);
  first = std::max(info.nPos, 0);
  // With 30 rows, position 20 and page 10 this gives 20 to 29. The minimum keeps the range inside
  // the list when the bar still describes a longer one.
  last = std::min(l, info.nPos + static_cast<int>(info.nPage) - 1);
}

void ZIVBaseWnd::UpdateScrollBar(int reason) {
  const int l = GetShownCount() - 1;
  // Set before the early returns, so it follows the list even when there is no bar. Callers that
  // need the former value must copy it first, as OnTicksAdded does.
  m_lastIndex = l;
  if (m_scrollBar->GetSafeHwnd() == nullptr) return;
  MeasureDC measure;
  if (!NeedsScroll(&measure.dc)) {
    // A hidden bar also loses its numbers, and the flag is dropped with them, so scrolling,
    // SyncToTick and the scrolled row range all stop until the list overflows again.
    const SCROLLINFO cleared = ClearedScrollInfo();
    m_scrollBar->SetScrollInfo(&cleared, TRUE);
    m_hasScrollInfo = false;
    m_scrollBar->ShowWindow(SW_HIDE);
    return;
  }
  const int rows = GetVisibleRowCount(&measure.dc);
  const CRect place = GetScrollBarRect(&measure.dc);
  // With no whole row in view the bar keeps its former numbers and is only placed.
  if (rows >= 1) {
    // The former position has to be read before SetScrollInfo overwrites it, as the new one is
    // derived from it.
    SCROLLINFO old;
    ReadScrollInfo(old);
    // The newest rows stand at the bottom.
    const int newest = l - rows + 1;
    const SCROLLINFO info =
        RowScrollInfo(l, rows, UpdatedListPosition(reason, old, HasScrollInfo() != FALSE, newest, newest));
    m_scrollBar->SetScrollInfo(&info, TRUE);
    m_hasScrollInfo = true;
  }
  PlaceScrollBar(place, TRUE);
}

void ZIVBaseWnd::PlaceScrollBar(const CRect& place, BOOL show) {
  // Moving or showing the bar repaints the list under it: only a change does either.
  CRect now;
  // The window rectangle is in screen coordinates and the wanted place in client ones, so it is
  // converted before the comparison.
  m_scrollBar->GetWindowRect(&now);
  ScreenToClient(GetSafeHwnd(), &now);
  if (now != place) m_scrollBar->MoveWindow(place);
  // Visibility is normalised to TRUE or FALSE because it is compared with show; show must
  // therefore be exactly one of the two.
  if ((m_scrollBar->IsWindowVisible() ? TRUE : FALSE) != show) m_scrollBar->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void ZIVBaseWnd::PaintNow(const CRect& rect) {
  if (GetSafeHwnd() == nullptr || rect.IsRectEmpty()) return;
  // Only the part: a whole-window update would paint every row again.
  RedrawWindow(&rect, RDW_INVALIDATE | RDW_UPDATENOW);
}

void ZIVBaseWnd::OnVScroll(UINT code, int position) {
  if (!HasScrollInfo()) return;
  SCROLLINFO info;
  // SIF_ALL also brings the track position, which ReadScrollInfo leaves out; the thumb codes below
  // work from this fuller record.
  m_scrollBar->GetScrollInfo(&info, SIF_ALL);
  if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) position = ThumbPosition(info, position);
  const int pos = ScrolledPosition(code, info, position);
  if (pos == info.nPos) return;
  // The position is stored before measuring, because the rows in view are found from it. Only then
  // can a wider text scrolled into view move the columns, which calls for painting the titles too.
  m_scrollBar->SetScrollPos(pos, TRUE);
  MeasureDC measure;
  if (CalcColumnWidths(FALSE, TRUE))
    Invalidate();
  else
    PaintNow(GetRowAreaRect(&measure.dc, TRUE));
}

void ZIVBaseWnd::OnKeyDown(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  UINT code = 0;
  if (!ScrollCodeOfKey(ch, code)) return;
  // Sent as a scroll message so that keys and bar share OnVScroll's clamping and painting.
  SendMessage(WM_VSCROLL, code, reinterpret_cast<LPARAM>(m_scrollBar->GetSafeHwnd()));
}

void ZIVBaseWnd::SyncToTick(int tick) {
  if (!HasScrollInfo() || tick < 0) return;
  // Searches by tick number but scrolls by row number, as the two differ once notes are merged in
  // or entries left out. A tick that is not in the shown list leaves the view alone.
  const auto found = std::find(m_shown.begin(), m_shown.end(), tick);
  if (found == m_shown.end()) return;
  SCROLLINFO info;
  ReadScrollInfo(info);
  // The last full page limits the position: with nMax 29 and a page of 10 it is at most 20, so a
  // tick in row 25 appears as the sixth row in view and not at the top.
  const int pos = std::min(static_cast<int>(found - m_shown.begin()), info.nMax - static_cast<int>(info.nPage) + 1);
  if (pos == info.nPos) return;
  m_scrollBar->SetScrollPos(pos, TRUE);
  CRect client;
  GetClientRect(&client);
  MeasureDC measure;
  PaintNow(CalcColumnWidths(FALSE, TRUE) ? client : GetRowAreaRect(&measure.dc, TRUE));
}

// ---- New ticks and notifications -------------------------------------------------------------------------------

void ZIVBaseWnd::OnTicksAdded(BOOL /*ignored*/) {
  MeasureDC measure;
  CDC* dc = &measure.dc;
  // Taken before UpdateScrollBar moves m_lastIndex on; it is the only record of how many rows were
  // already painted.
  const int before = m_lastIndex;
  if (!NeedsScroll(dc)) {
    UpdateScrollBar(kTSScrollData);
    if (DeferredOrWidened()) return;
    // The rows from the first new one down to the area's bottom (all that came in, not only the newest).
    CRect rows = GetRowAreaRect(dc, FALSE);
    // With before = 4, a pitch of 20 and the area's top at 21, painting starts at 121, below the
    // five old rows. For a list that was empty, before is -1 and painting starts at the top.
    rows.top = std::min(rows.bottom, rows.top + std::max(before + 1, 0) * GetRowPitch());
    PaintNow(rows);
    return;
  }
  // Read before the bar is updated: whether the view stood at the newest row can only be told from
  // the old position.
  SCROLLINFO info;
  ReadScrollInfo(info);
  const int page = static_cast<int>(info.nPage);
  UpdateScrollBar(kTSScrollData);
  if (DeferredOrWidened()) return;
  if (info.nPos + page != before + 1) return;  // scrolled back: the rows in view stay as they are
  // At position 20 with a page of 10, before = 29 means the newest row was in view. If m_lastIndex
  // is now 32, three rows came in.
  const int added = m_lastIndex - before;
  const CRect area = GetRowAreaRect(dc, TRUE);
  // Whole rows only. The strip under the last one is kept out of the scrolling, or its pixels
  // would be moved into a row.
  const CRect pageRows(area.left, area.top, area.right, area.top + page * GetRowPitch());
  // No row came in, but the newest one may have changed, so it alone is painted.
  if (added == 0) {
    PaintNow(CRect(area.left, pageRows.bottom - GetRowPitch(), area.right, pageRows.bottom));
  } else if (added < page - 1) {
    // The rows on the screen keep their pixels and move up; only the uncovered rows are painted.
    if (!ScrollWindow(0, -added * GetRowPitch(), &pageRows, &pageRows)) {
      PaintNow(pageRows);
      return;
    }
    // ScrollWindow marks the uncovered rows as invalid; this paints them at once. Three rows at a
    // pitch of 20 move the picture up by 60 and leave 60 to paint.
    RedrawWindow(nullptr, RDW_UPDATENOW);
  } else {
    // Reached when at most one old row would stay: with a page of 10, from nine new rows on. The
    // area is then painted with the next paint message.
    InvalidateRect(&area, FALSE);
  }
}

BOOL ZIVBaseWnd::DeferredOrWidened() {
  // Tested before measuring, so a list whose painting is put off does no width work now. A caller
  // that gets TRUE must stop.
  if (IsParentPaneActive()) {
    SetRedrawPending(TRUE);
    return TRUE;
  }
  if (CalcColumnWidths(FALSE, TRUE)) {
    Invalidate();
    return TRUE;
  }
  return FALSE;
}

void ZIVBaseWnd::RepaintNewestRow() {
  if (DeferredOrWidened()) return;
  MeasureDC measure;
  const CRect area = GetRowAreaRect(&measure.dc, NeedsScroll(&measure.dc));
  if (!NeedsScroll(&measure.dc)) {
    // Row numbers equal screen rows here because the whole list is in view; the maximum keeps an
    // empty list at the first row.
    const int top = area.top + std::max(m_lastIndex, 0) * GetRowPitch();
    PaintNow(CRect(area.left, top, area.right, top + GetRowPitch()));
    return;
  }
  SCROLLINFO info;
  ReadScrollInfo(info);
  // When the view is scrolled back the newest row is not on the screen, and nothing is painted.
  if (info.nPos + static_cast<int>(info.nPage) - 1 != m_lastIndex) return;
  const int top = area.top + (static_cast<int>(info.nPage) - 1) * GetRowPitch();
  const CRect row(area.left, top, area.right, top + GetRowPitch());
  InvalidateRect(&row, FALSE);
}

void ZIVBaseWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  CStockKey* key = NotifiedKey(concerned);
  if (key == nullptr) return;
  switch (type) {
    case kHqsSymbolTable:
    case kTickNotifySymbol:
    case kHqsQuote:
      // Asked for before the rebuild, which merges whatever notes the key holds at that moment.
      RefreshNoteTicks(key, HasTickNotes(key));
      RebuildTickList(TRUE);
      m_lastIndex = -1;
      UpdateScrollBar(kTSScrollData);
      CalcColumnWidths(TRUE, TRUE);
      RepaintOrDefer();
      return;
    case kHqsQuoteOrTick: {
      // A notice without a quote update skips the lists but still goes on to the limit comparison
      // below.
      if (key->IsQuoteUpdated()) {
        RebuildTickList(TRUE);
        if (key->GetAttr().GetSymbolType() == 2)
          RepaintNewestRow();
        else
          OnTicksAdded(FALSE);
      }
      // The limits last seen are kept so that the whole window is repainted only when one of them
      // changes, not at every quote.
      const int up = key->GetField(kFieldLimitUp), down = key->GetField(kFieldLimitDown);
      if (up != m_limitUp || down != m_limitDown) {
        m_limitUp = up;
        m_limitDown = down;
        Invalidate();
      }
      return;
    }
    case kHqsTick:
    case kHqsListQuote: {
      // The relayed record names the symbol only, not the frequencies that changed: a symbol with notes asks
      // its key for new notes each time.
      const BOOL notes = RefreshNoteTicks(key, HasTickNotes(key)) && key->IsTickUpdated(kTSFreqNotes);
      // Must come before the rebuild, which records the trades as taken and would make this test
      // answer FALSE.
      if (!notes && !IsTickUpdated(kTickFreqTrade)) return;
      // A tick notice extends the lists and can take the pixel-moving path; a list quote starts
      // them again and repaints or defers the whole.
      if (type == kHqsTick) {
        RebuildTickList(FALSE);
        OnTicksAdded(FALSE);
        return;
      }
      RebuildTickList(TRUE);
      UpdateScrollBar(kTSScrollData);
      CalcColumnWidths(FALSE, TRUE);
      RepaintOrDefer();
      return;
    }
    default:
      return;
  }
}

// ---- Life cycle --------------------------------------------------------------------------------------------------

int ZIVBaseWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // The base comes first, as the bar is created as part of this window; -1 from either step makes
  // the window's creation fail.
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  if (!CreateListScrollBar(*m_scrollBar, "ZIVBaseWnd")) return -1;
  // Until this has run the pitch is 0 and no row counts as visible, so any non-empty list would
  // seem to need the bar.
  ComputeHeights();
  return 0;
}

void ZIVBaseWnd::OnSymbolChanged() {
  if (CStockKey* key = GetStockKey()) {
    RefreshNoteTicks(key, HasTickNotes(key));
    // Taken over here so that the next quote is compared with this symbol's limits and not the
    // former one's.
    m_limitUp = key->GetField(kFieldLimitUp);
    m_limitDown = key->GetField(kFieldLimitDown);
  }
  RebuildTickList(TRUE);
  m_lastIndex = -1;
  // Widths measured for the former symbol must not carry over to the new one's columns.
  std::fill(m_widths.begin(), m_widths.end(), 0);
  if (!FitScrolledListToClient(*this, kTSScrollSymbol)) return;
  StyleBarFromColors(*m_scrollBar);
  Invalidate();
}

void ZIVBaseWnd::OnActivateChild(int flag) {
  // Activation does the full reload; a flag of 0 changes nothing.
  if (flag != 0) OnSymbolChanged();
}

void ZIVBaseWnd::OnSettingsChanged() {
  // Comes before the fit, which needs the new heights to tell how many rows there is room for.
  ComputeHeights();
  std::fill(m_widths.begin(), m_widths.end(), 0);
  if (FitScrolledListToClient(*this, kTSScrollSettings)) Invalidate();
}

void ZIVBaseWnd::OnPaneRefresh() {
  if (StyleBarFromColors(*m_scrollBar)) Invalidate();
}

// Brings bar, widths and picture up to date but does not rebuild the lists; notes asked for here
// are merged at the next rebuild.
void ZIVBaseWnd::RedrawNow() {
  if (CStockKey* key = GetStockKey()) RefreshNoteTicks(key, HasTickNotes(key));
  UpdateScrollBar(kTSScrollRedraw);
  CalcColumnWidths(TRUE, TRUE);
  CRect client;
  GetClientRect(&client);
  PaintNow(client);
}

void ZIVBaseWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  // A minimised or empty window keeps its former bands and widths; only the bar is hidden.
  if (type != SIZE_MINIMIZED && cx != 0 && cy != 0) {
    UpdateScrollBar(kTSScrollSize);
    CalcColumnWidths(FALSE, TRUE);
    SetClientSize(cx, cy);
  } else if (m_scrollBar->GetSafeHwnd() != nullptr) {
    m_scrollBar->ShowWindow(SW_HIDE);
  }
}

LRESULT ZIVBaseWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    // HIWORD is unsigned, so the cast restores the sign: 65535 becomes -1.
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}
