// The time-and-sales list's state: its column sets, its lists of tick numbers, the scroll bar, the corner button
// and the notifications that grow the lists.
#include "tick/TickTSWnd.h"

#include <algorithm>
#include <utility>

#include "config/ColorSet.h"
#include "config/ValueTests.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "tick/ScrollSteps.h"
#include "tick/ScrolledListFit.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/TSCellRules.h"
#include "tick/TickNoteRows.h"
#include "tick/UpdatedListPosition.h"

// The bar and the button exist as objects from here on, but their windows are made in OnCreate.
// That is why the methods below test GetSafeHwnd on them rather than the pointers.
CTickTSWnd::CTickTSWnd()
    : m_scrollBar(std::make_unique<CFlatScrollbar>()), m_button(std::make_unique<CKVTwoStateBtn>()) {
  CTSCellRules::FillColumnSets(m_sets, m_setCounts);
}

// The child windows are taken down while the objects that own them are still alive. The tool tip
// goes first because it refers to the button as its tool.
CTickTSWnd::~CTickTSWnd() {
  if (m_toolTip) m_toolTip->Destroy();
  if (m_button->GetSafeHwnd() != nullptr) m_button->DestroyWindow();
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->DestroyWindow();
}

// Clears the whole set before copying, so a shorter list leaves no codes from the one before. The
// set index must exist and the codes must fit the set's array; neither is checked here.
void CTickTSWnd::SetColumnSet(int set, std::initializer_list<int> codes) {
  std::fill(std::begin(m_sets[set]), std::end(m_sets[set]), 0);
  std::copy(codes.begin(), codes.end(), m_sets[set]);
  m_setCounts[set] = static_cast<int>(codes.size());
}

// ---- Columns and tick fields ---------------------------------------------------------------------------------------

BOOL CTickTSWnd::IsIndexLike(int symbolType) { return CTSCellRules::IsIndexLike(symbolType); }

std::string CTickTSWnd::GetColumnTitle(int code) { return CTSCellRules::ColumnTitle(GetStockKey(), code); }

int CTickTSWnd::GetColumnSet(int symbolType) { return CTSCellRules::ColumnSetOf(symbolType); }

int CTickTSWnd::GetTickFieldText(int entry, int code, std::string& text, int option) {
  return CTSCellRules::TickFieldText(GetStockKey(), m_frequency, entry, code, text, option);
}

int CTickTSWnd::GetTickFieldValue(int entry, int code) {
  const CStockKey* key = GetStockKey();
  // No symbol gives 0, which a caller cannot tell from a field whose value is 0.
  return key != nullptr ? TickFieldValue(*key, entry, code) : 0;
}

int CTickTSWnd::TickFieldValue(const CStockKey& key, int entry, int code) const {
  return CTSCellRules::TickFieldValue(key, m_frequency, entry, code);
}

std::string CTickTSWnd::NoteName(int entry) const { return CTSCellRules::NoteName(GetStockKey(), entry); }

// A negative entry is a note and shows its name. Any other entry is a tick, which shows a mark
// when the notes gave it one; mark A wins when an entry is in both sets.
std::string CTickTSWnd::GetNoteSuffix(int entry) const {
  if (entry < 0) return NoteName(entry);
  if (m_markA.count(entry) != 0) return LoadString(kTSStrMarkA);
  if (m_markB.count(entry) != 0) return LoadString(kTSStrMarkB);
  return std::string();
}

int CTickTSWnd::GetVolumeUnit(int code, int entry) const {
  return CTSCellRules::VolumeUnit(GetStockKey(), code, entry);
}

int CTickTSWnd::GetPriceFormatOption(int code, int entry) const {
  return CTSCellRules::PriceFormatOption(GetStockKey(), code, entry);
}

BOOL CTickTSWnd::HasTickNotes(const CStockKey* key) { return CTSCellRules::HasTickNotes(key); }

// TRUE means that the key was asked for notes, not that new ones came. IsTickUpdated answers that
// second question.
BOOL CTickTSWnd::RefreshNoteTicks(BOOL wanted) {
  CStockKey* key = GetStockKey();
  if (!wanted || key == nullptr) return FALSE;
  key->UpdateTick(kTSFreqNotes, 0, 0);
  return TRUE;
}

// ---- The lists --------------------------------------------------------------------------------------------------

const CTickTSWnd::TakenTicks* CTickTSWnd::FindTaken(int frequency) const {
  const auto it =
      std::find_if(m_taken.begin(), m_taken.end(), [&](const TakenTicks& t) { return t.frequency == frequency; });
  return it == m_taken.end() ? nullptr : &*it;
}

// Records how far the lists have read a frequency: the count, the revision and the symbol.
// IsTickUpdated and ContinuesTaken compare against this record, so it has to be written after they
// have been asked and not before.
void CTickTSWnd::MarkTaken(int frequency) {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  auto it = std::find_if(m_taken.begin(), m_taken.end(), [&](const TakenTicks& t) { return t.frequency == frequency; });
  // The -1 marks a frequency seen for the first time; the real values follow at once below.
  if (it == m_taken.end()) it = m_taken.insert(m_taken.end(), TakenTicks{frequency, -1, 0, std::string()});
  it->count = key->GetTickCurrentIndex(frequency);
  it->revision = key->GetTickRevision(frequency);
  it->symbol = key->GetSymbolID();
}

BOOL CTickTSWnd::IsTickUpdated(int frequency) {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  const TakenTicks* taken = FindTaken(frequency);
  // A frequency that was never taken counts as updated, so the first notice always builds the
  // list.
  if (taken == nullptr) return TRUE;
  return taken->count != key->GetTickCurrentIndex(frequency) || taken->revision != key->GetTickRevision(frequency)
             ? TRUE
             : FALSE;
}

// Decides whether new ticks can simply be added to the end. With 500 taken, a count of 520 under
// the same symbol and revision continues; a count of 480, a changed revision or another symbol
// does not, because the entry numbers held may then mean other ticks.
BOOL CTickTSWnd::ContinuesTaken(const CStockKey& key, int frequency) const {
  const TakenTicks* taken = FindTaken(frequency);
  return taken != nullptr && taken->symbol == key.GetSymbolID() && taken->revision == key.GetTickRevision(frequency) &&
                 taken->count <= key.GetTickCurrentIndex(frequency)
             ? TRUE
             : FALSE;
}

void CTickTSWnd::PullOwnTicks() {
  // The pane brings the trades up to date itself; the other frequencies are the list's to pull.
  if (CStockKey* key = GetStockKey(); key != nullptr && m_frequency != kTickFreqTrade)
    key->UpdateTick(m_frequency, 0, 0);
}

// Works in three stages: the ticks' numbers go into m_main, the notes are woven in to give
// m_merged, and the entries with a valid time go into m_shown. The result says whether the rows
// listed before are still in place. OnDataNotify uses it to choose between adding to the picture
// and showing everything again.
BOOL CTickTSWnd::RebuildTickList(BOOL reset) {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  // Ticks that do not continue those taken (another symbol's, a series started again, or one whose oldest ticks
  // the store let go) renumber every row.
  if (!ContinuesTaken(*key, m_frequency)) reset = TRUE;
  const BOOL notes = HasTickNotes(key);
  // A new note can give a listed row a mark: the rows' widths are measured again.
  const bool notesChanged = notes && IsTickUpdated(kTSFreqNotes);
  TickNoteRows noteRows = notes ? ReadTickNotes(*key) : TickNoteRows{};
  m_markA.swap(noteRows.markA);
  m_markB.swap(noteRows.markB);
  const std::vector<std::pair<int, int>>& insertions = noteRows.insertions;
  // This must follow the notesChanged test above, which would otherwise compare the notes with
  // themselves and find no change.
  MarkTaken(kTSFreqNotes);
  if (reset) m_main.clear();
  const int n = key->GetTickCurrentIndex(m_frequency);
  // The main list is simply 0, 1, 2 up to the count. With 98 held and a count of 100, just 98 and
  // 99 are added.
  for (int i = static_cast<int>(m_main.size()); i < n; ++i) m_main.push_back(i);
  MarkTaken(m_frequency);
  bool kept = !reset;
  // m_hasInsertions is part of the test because the merged list still holds the old notes when the
  // last of them has gone. Such a list is not a copy of the main list and must be made again.
  if (insertions.empty() && !m_hasInsertions && !reset && m_merged.size() <= m_main.size()) {
    // Without notes the merged list is the main list: only its new tail is copied.
    m_merged.insert(m_merged.end(), m_main.begin() + static_cast<long>(m_merged.size()), m_main.end());
  } else {
    std::vector<int> merged = MergeTickNotes(m_main, insertions);
    // The rows listed so far stay while the notes only add to the end; one among them makes the rows again.
    kept = kept && merged.size() >= m_merged.size() && std::equal(m_merged.begin(), m_merged.end(), merged.begin());
    m_merged.swap(merged);
  }
  m_hasInsertions = insertions.empty() ? FALSE : TRUE;
  // A changed note can widen a row that stays in place, so the widths are forgotten even when the
  // rows are kept.
  if (!kept || notesChanged) ForgetRowWidths();
  if (!kept) {
    // Both go together. The remembered position says how much of m_merged has been sifted into
    // m_shown, so clearing one without the other would lose rows or list them twice.
    m_rememberedMerged = 0;
    m_shown.clear();
  }
  // Each new entry's time is read once, from the key looked up above.
  for (size_t k = m_rememberedMerged; k < m_merged.size(); ++k) {
    const int entry = m_merged[k];
    const int time = TickFieldValue(*key, entry, kTSCodeTime);
    if (IsValidDaySeconds(time))
      m_shown.push_back(entry);
    else
      KVLogLine(KVLOG_MAIN, KVLOG_TRACE, "CTickTSWnd: FilterValidTimeData Idx = %d, TickIdx = %d, lTime = %d",
                static_cast<int>(k), entry, time);
  }
  // Counts the entries examined, not those shown. An entry refused for its time is therefore not
  // tried again until the list is rebuilt from the start.
  m_rememberedMerged = m_merged.size();
  return kept ? TRUE : FALSE;
}

// ---- Layout and scrolling ----------------------------------------------------------------------------------------

void CTickTSWnd::ComputeHeights() {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  m_titleHeight = std::max(GetFontHeight(&dc, 0, FALSE, FALSE), 0) + 1;
  m_rowHeight = std::max(GetFontHeight(&dc, 1, TRUE, FALSE), GetFontHeight(&dc, 0, TRUE, FALSE)) + 1;
}

void CTickTSWnd::ResetWidths() {
  std::fill(std::begin(m_widths), std::end(m_widths), 0);
  ForgetRowWidths();
}

BOOL CTickTSWnd::IsBareFullScreen() const {
  const IPaneMainFrame* main = GetPaneMainFrame(this);
  return GetModeData() != nullptr && main != nullptr && main->IsBareFullScreen() ? TRUE : FALSE;
}

void CTickTSWnd::SetClientSize(int cx, int cy) {
  // One pixel is left free on each side: a client of 200 by 300 gives an inner area from (1, 1) to
  // (199, 299).
  m_inner = CRect(1, 1, cx - 1, cy - 1);
  Layout();
}

void CTickTSWnd::Layout() {
  const int l = m_inner.left, t = m_inner.top, r = m_inner.right, b = m_inner.bottom;
  // The button takes the bottom of the bar's column, as high as the bar is wide. In a very low
  // window the split stops at the top edge, so the bar gets no negative height.
  const int split = std::max(b - kTSBarWidth, t);
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->MoveWindow(CRect(r - kTSBarWidth, t, r, split));
  if (m_button->GetSafeHwnd() != nullptr) {
    m_button->MoveWindow(CRect(r - kTSBarWidth, split, r, b));
    m_button->ShowWindow(SW_SHOW);
  }
  m_titleBand = CRect(l, t, r, t + m_titleHeight);
  // The areas are set at full width before NeedsScroll is asked, because it reads the height of
  // m_rowArea. The bar later takes width and not height, so the answer stays true after the areas
  // are narrowed.
  m_rowArea = CRect(l, t + m_titleHeight, r, b);
  const BOOL shown = NeedsScroll() && !IsBareFullScreen();
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  if (shown) {
    m_titleBand.right = r - kTSBarWidth;
    m_rowArea.right = r - kTSBarWidth;
  }
}

int CTickTSWnd::GetVisibleRowCount() const {
  if (m_rowHeight <= 0) return 0;
  // Counts whole rows: an area 205 high with rows of 20 holds 10, and the strip of 5 below them
  // does not count.
  return std::max(m_rowArea.Height() / m_rowHeight, 0);
}

BOOL CTickTSWnd::NeedsScroll() const {
  return GetVisibleRowCount() < static_cast<int>(m_shown.size()) ? TRUE : FALSE;
}

// Clears the structure first, so without a bar window the caller gets zeros instead of leftovers.
void CTickTSWnd::ReadScrollInfo(SCROLLINFO& info) const {
  info = SCROLLINFO();
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->GetScrollInfo(&info, SIF_RANGE | SIF_PAGE | SIF_POS);
}

BOOL CTickTSWnd::HasScrollInfo() const { return m_hasScrollInfo ? TRUE : FALSE; }

// Gives the rows as indexes into m_shown, from the top of the screen to the bottom. With the
// latest at the top, first is the larger number, so a caller has to count downwards. Both are -1
// when there is nothing to show or the bar has no position yet.
void CTickTSWnd::GetVisibleRowRange(BOOL scrolling, int& first, int& last) const {
  const int l = static_cast<int>(m_shown.size()) - 1;
  first = last = -1;
  if (l < 0) return;
  if (!scrolling) {
    // Without scrolling the range is the whole list, and the order alone decides which end comes
    // first.
    first = m_latestAtTop ? l : 0;
    last = m_latestAtTop ? 0 : l;
    return;
  }
  if (!HasScrollInfo()) return;
  SCROLLINFO info;
  ReadScrollInfo(info);
  const int page = static_cast<int>(info.nPage), pos = info.nPos;
  if (m_latestAtTop) {
    // With 100 rows and a page of 20, position 0 gives rows 99 to 80 and position 80 gives rows 19
    // to 0. The lower bound of page - 1 keeps a full page on the screen when the position is too
    // large.
    first = std::max({l - pos, page - 1, 0});
    // A page of rows: the first and the page - 1 rows below it.
    last = std::max(first - page + 1, 0);
  } else {
    // With 100 rows and a page of 20, position 80 gives rows 80 to 99. The last index is cut at
    // the end of the list.
    first = std::max(pos, 0);
    last = std::min(pos + page - 1, l);
  }
}

void CTickTSWnd::UpdateScrollBar(int reason) {
  const int l = static_cast<int>(m_shown.size()) - 1;
  // Kept even when there is no bar. OnTicksAdded takes the difference from this value as the
  // number of new rows, so it has to read it before calling here.
  m_lastIndex = l;
  if (m_scrollBar->GetSafeHwnd() == nullptr) return;
  if (!NeedsScroll()) {
    const SCROLLINFO cleared = ClearedScrollInfo();
    m_scrollBar->SetScrollInfo(&cleared, TRUE);
    // From now on HasScrollInfo answers FALSE, so scrolling and SyncToTick do nothing while all
    // rows fit.
    m_hasScrollInfo = false;
    m_scrollBar->ShowWindow(SW_HIDE);
    return;
  }
  const int rows = GetVisibleRowCount();
  // The bar stays hidden in bare full screen, as the layout keeps it.
  const int show = IsBareFullScreen() ? SW_HIDE : SW_SHOW;
  // Not one whole row fits, so no page can be set; the position held so far is left for when the
  // window grows again.
  if (rows < 1) {
    m_scrollBar->ShowWindow(show);
    return;
  }
  const BOOL hadInfo = HasScrollInfo();
  SCROLLINFO old;
  ReadScrollInfo(old);
  // With 100 rows and 20 visible this is 99 - 20 + 1 = 80, the position that puts the last row at
  // the bottom. The newest rows are there when the oldest come first, and at 0 otherwise.
  const int highest = l - rows + 1;
  const int newest = m_latestAtTop ? 0 : highest;
  const SCROLLINFO info = RowScrollInfo(l, rows, UpdatedListPosition(reason, old, hadInfo != FALSE, highest, newest));
  m_scrollBar->SetScrollInfo(&info, TRUE);
  m_hasScrollInfo = true;
  m_scrollBar->ShowWindow(show);
}

void CTickTSWnd::OnVScroll(UINT code, int position) {
  if (!HasScrollInfo()) return;
  SCROLLINFO info;
  m_scrollBar->GetScrollInfo(&info, SIF_ALL);
  const int s = info.nPos;
  // A busy day lists more rows than the message's sixteen bits reach.
  if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) position = ThumbPosition(info, position);
  const int pos = ScrolledPosition(code, info, position);
  // At either end of the list a further step changes nothing, and measuring and painting are
  // spared.
  if (pos == s) return;
  m_scrollBar->SetScrollPos(pos, TRUE);
  // Other rows can need other widths. If they do, the titles move too and the whole window is
  // painted; otherwise the row area is enough.
  if (CalcColumnWidths(TRUE, TRUE))
    Invalidate();
  else
    InvalidateRows();
}

// Brings a tick entry into view. An entry that is not listed, for instance one dropped for its
// time, leaves the position alone.
void CTickTSWnd::SyncToTick(int tick) {
  if (!HasScrollInfo() || tick < 0) return;
  const auto found = std::find(m_shown.begin(), m_shown.end(), tick);
  if (found == m_shown.end()) return;
  const int k = static_cast<int>(found - m_shown.begin());
  SCROLLINFO info;
  ReadScrollInfo(info);
  const int r = info.nMax - static_cast<int>(info.nPage);
  // With 100 rows and a page of 20, r is 79. Row 50 gets position 30 when the latest is at the
  // top, which shows rows 69 to 50 with the row at the bottom; oldest first it gets 50 and stands
  // at the top. The bounds 0 and 80 hold the list at its ends.
  const int pos = m_latestAtTop ? std::max(r - k + 1, 0) : std::min(k, r + 1);
  if (pos == info.nPos) return;
  m_scrollBar->SetScrollPos(pos, TRUE);
  // Painted at once: the row follows the chart's cursor as it moves.
  if (CalcColumnWidths(TRUE, TRUE)) {
    Invalidate();
    UpdateWindow();
  } else {
    InvalidateRows();
  }
}

void CTickTSWnd::InvalidateRows() {
  if (GetSafeHwnd() == nullptr) return;
  InvalidateRect(&m_rowArea, FALSE);
  UpdateWindow();
}

void CTickTSWnd::OnKeyDown(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  UINT code = 0;
  if (!ScrollCodeOfKey(ch, code)) return;
  // Keys travel as scroll messages, so they take the same path through OnVScroll as the bar does.
  SendMessage(WM_VSCROLL, code, reinterpret_cast<LPARAM>(m_scrollBar->GetSafeHwnd()));
}

// ---- Notifications -----------------------------------------------------------------------------------------------

void CTickTSWnd::OnDataNotify(int type, const void* payload, int concerned) {
  // No key means that the notice does not concern this list, and nothing is touched.
  CStockKey* key = NotifiedKey(concerned);
  if (key == nullptr) return;
  CRect client;
  GetClientRect(&client);
  switch (type) {
    case kHqsSymbolTable:
    case kTickNotifySymbol:
    case kHqsQuote:
      // The notes and ticks are pulled before the rebuild, which reads what the key holds at that
      // moment. The bar and the widths then follow from the new rows.
      RefreshNoteTicks(HasTickNotes(key));
      m_reference = key->GetField(kFieldReference);
      PullOwnTicks();
      // A quote notice takes the ticks that came in (the rows listed stay); a new symbol or symbol table lists
      // its rows again.
      RebuildTickList(type == kHqsQuote ? FALSE : TRUE);
      UpdateScrollBar(kTSScrollData);
      CalcColumnWidths(TRUE, TRUE);
      SetClientSize(client.Width(), client.Height());
      RepaintOrDefer();
      return;
    case kHqsQuoteOrTick:
    case kHqsTick: {
      // Another symbol's record is dropped.
      std::string shown;
      // The payload is read as the symbol's text. When there is no payload, or the pane's own
      // symbol cannot be read, the notice is let through.
      if (payload != nullptr && GetSymbolReadID(FindOwnerPane(), shown) &&
          shown != static_cast<const char*>(payload))
        return;
      if (type == kHqsQuoteOrTick) {
        const int reference = key->GetField(kFieldReference);
        const CStockAttr& attr = key->GetAttr();
        // An invalid reference is ignored and the last one kept. A changed one repaints
        // everything.
        if (IsValidFieldValue(reference, attr.GetSymbolType(), attr.GetSubType()) && reference != m_reference) {
          m_reference = reference;
          Invalidate();
        }
        const int up = key->GetField(kFieldLimitUp), down = key->GetField(kFieldLimitDown);
        if (up != m_limitUp || down != m_limitDown) {
          m_limitUp = up;
          m_limitDown = down;
          Invalidate();
        }
      }
      PullOwnTicks();
      if (IsTickUpdated(m_frequency)) {
        // Rows kept in place allow OnTicksAdded to move the picture and paint just the new ones. A
        // list made again has no such relation to the screen and is laid out from the start.
        if (RebuildTickList(FALSE))
          OnTicksAdded();
        else
          ShowRowsAgain();
      }
      return;
    }
    case kHqsListQuote: {
      // The feed's record names the symbol only, not the frequencies that changed: a symbol with notes asks its
      // key for new notes each time.
      const BOOL notes = RefreshNoteTicks(HasTickNotes(key));
      PullOwnTicks();
      // Notes count here even when no tick came, because a note can add a row or mark one already
      // listed.
      if (IsTickUpdated(m_frequency) || (notes && IsTickUpdated(kTSFreqNotes))) {
        RebuildTickList(FALSE);
        ShowRowsAgain();
      }
      return;
    }
    default:
      return;
  }
}

// The areas are laid out before the bar is updated, since the bar's page is the number of rows the
// area holds. The widths come last because they are measured on the rows then visible.
void CTickTSWnd::ShowRowsAgain() {
  CRect client;
  GetClientRect(&client);
  SetClientSize(client.Width(), client.Height());
  UpdateScrollBar(kTSScrollData);
  CalcColumnWidths(TRUE, TRUE);
  RepaintOrDefer();
}

void CTickTSWnd::OnTicksAdded() {
  CRect client;
  GetClientRect(&client);
  const bool deferred = IsParentPaneActive() != FALSE;
  if (NeedsScroll()) {
    // The old position, row area and last index are read before UpdateScrollBar replaces them;
    // ScrollToNewRows needs them to tell how far the rows moved.
    SCROLLINFO info;
    ReadScrollInfo(info);
    // The view is at the newest rows when its last row was the end of the list, or at position 0
    // with the latest at the top. With the oldest first, position 80, page 20 and last index 99,
    // 80 + 20 - 1 = 99 fits.
    const bool atEnd = info.nPos + static_cast<int>(info.nPage) - 1 == m_lastIndex || (m_latestAtTop && info.nPos == 0);
    // A page of 0 means that the bar held no range before, as when the rows have just outgrown the
    // window. Nothing on the screen can then be moved.
    const bool noPage = !atEnd && info.nPos == 0 && info.nPage == 0;
    const CRect rowsBefore = m_rowArea;
    const int added = static_cast<int>(m_shown.size()) - 1 - m_lastIndex;
    UpdateScrollBar(kTSScrollData);
    SetClientSize(client.Width(), client.Height());
    // When the redraw is deferred, the bar and the areas are already up to date and just measuring
    // and painting wait.
    if (deferred) {
      SetRedrawPending(TRUE);
      return;
    }
    if (CalcColumnWidths(TRUE, TRUE) || noPage) {
      Invalidate();
    } else if (atEnd) {
      SCROLLINFO now;
      ReadScrollInfo(now);
      // A refused move falls back to painting the whole window. When the view is not at the newest
      // rows, this method asks for no painting after the widths prove unchanged.
      if (!ScrollToNewRows(rowsBefore, static_cast<int>(info.nPage), info.nPos, now, added)) Invalidate();
    }
    return;
  }
  UpdateScrollBar(kTSScrollData);
  if (deferred) {
    SetRedrawPending(TRUE);
    return;
  }
  CalcColumnWidths(TRUE, TRUE);
  Invalidate();
}

BOOL CTickTSWnd::ScrollToNewRows(const CRect& rowsBefore, int pageBefore, int posBefore, const SCROLLINFO& now,
                                 int added) {
  // The rows already on the screen keep their pixels and move by the rows that came in; only the new rows'
  // band is painted. Anything else that changed (the area, the page, a move other than the new rows') is
  // painted whole.
  const int rows = GetVisibleRowCount();
  // With as many new rows as fit, or more, no old row stays on the screen, so there is nothing to
  // move.
  if (GetSafeHwnd() == nullptr || !IsWindowVisible() || rowsBefore != m_rowArea || added <= 0 || added >= rows ||
      pageBefore != static_cast<int>(now.nPage) || m_rowHeight <= 0)
    return FALSE;
  int shift = 0;
  if (m_latestAtTop) {
    if (now.nPos != 0 || posBefore != 0) return FALSE;
    shift = added;  // newest first: the new rows come in at the top and push the others down
  } else {
    // With three new rows the position must have gone from 80 to 83, for example. Any other
    // difference means that the rows moved for another reason.
    if (now.nPos - posBefore != added) return FALSE;
    shift = -added;  // oldest first: the new rows come in at the bottom and push the others up
  }
  // Covers whole rows and leaves out the strip below them, so a partly visible remainder is not
  // dragged into the list. Three new rows of 20 pixels move this area by 60.
  const CRect fullRows(m_rowArea.left, m_rowArea.top, m_rowArea.right, m_rowArea.top + rows * m_rowHeight);
  return ScrollWindow(0, shift * m_rowHeight, &fullRows);
}

// ---- Order of the rows -------------------------------------------------------------------------------------------

void CTickTSWnd::ApplyLatestAtTop(BOOL toggle, BOOL notify) {
  CTickPaneWnd* pane = FindOwnerPane();
  CTickModeData* data = GetModeData();
  if (pane == nullptr || data == nullptr) return;
  FollowLatestAtTop(*data, toggle);
  if (notify) pane->SetDocModified(1);
}

void CTickTSWnd::FollowLatestAtTop(CTickModeData& data, BOOL toggle) {
  if (toggle) data.SetLatestAtTop(data.GetLatestAtTop() != 0 ? 0 : 1);
  // The mode data owns the order and this is the list's copy, so it is read back after any change.
  m_latestAtTop = data.GetLatestAtTop() != 0;
  if (m_button->GetSafeHwnd() != nullptr) {
    // The button is pressed while the rows run oldest first.
    m_button->SetState(m_latestAtTop ? 0 : 1);
    if (m_toolTip && m_toolTip->IsCreated())
      m_toolTip->AddTool(m_button.get(), LoadString(m_latestAtTop ? kTSStrTipLatestAtTop : kTSStrTipOldestFirst));
  }
}

BOOL CTickTSWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Other commands go to the base class, whose answer is passed on.
  if (LOWORD(wParam) != kTSButtonCommand) return CTickChildWnd::OnCommand(wParam, lParam);
  ApplyLatestAtTop(TRUE, TRUE);
  // Must follow the change of order, because the position of the newest rows depends on it.
  UpdateScrollBar(kTSScrollOrder);
  CalcColumnWidths(TRUE, TRUE);
  Invalidate();
  return TRUE;
}

// ---- Life cycle --------------------------------------------------------------------------------------------------

int CTickTSWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // A result of -1 makes Windows give up creating the window, so each step that the list cannot do
  // without returns it.
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  if (!CreateListScrollBar(*m_scrollBar, "CTickTSWnd")) return -1;
  if (const CStockKey* key = GetStockKey()) m_set = GetColumnSet(key->GetAttr().GetSymbolType());
  ComputeHeights();
  // Made with no size; Layout gives the button its place once the client size is known.
  if (!m_button->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), this, kTSButtonId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickTSWnd: the corner button cannot be made");
    return -1;
  }
  // The two pictures, as start-up finds every resource bitmap: in the install folder's pictures. Without them
  // the button draws its own glyphs and still works.
  m_buttonPictures = std::make_unique<CBitmap>();
  if (m_buttonPictures->LoadFromFile(GetResBitmapPath(kTSButtonBitmap)) &&
      m_buttonPictures->GetSize().cx >= 2 * kTSButtonBitmapCell) {
    // The button gets a plain pointer, while m_buttonPictures remains the owner and has to be kept
    // as long as the button can draw.
    m_button->SetBitmap(m_buttonPictures.get());
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickTSWnd: the corner button's bitmap %u cannot be read from %s",
              kTSButtonBitmap, GetResBitmapPath(kTSButtonBitmap).c_str());
  }
  m_button->ShowWindow(SW_SHOW);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (!m_toolTip->Create(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickTSWnd: the tool tip cannot be made");
    // Clearing the pointer keeps the destructor from destroying a tool tip that was never made.
    m_toolTip.reset();
    return -1;
  }
  return 0;
}

void CTickTSWnd::OnActivateChild(int flag) {
  // The order is taken over first, which also gives the button its state and tip. Widths and
  // heights follow, so a symbol change below already works with the new measures.
  ApplyLatestAtTop(FALSE, FALSE);
  ResetWidths();
  ComputeHeights();
  if (flag != 0) OnSymbolChanged();
}

void CTickTSWnd::OnSymbolChanged() {
  ResetWidths();
  if (CStockKey* key = GetStockKey()) {
    m_set = GetColumnSet(key->GetAttr().GetSymbolType());
    RefreshNoteTicks(HasTickNotes(key));
    m_reference = key->GetField(kFieldReference);
    // The reference and both limits are remembered here so that later notices can tell a real
    // change from a repeat and repaint for the former.
    m_limitUp = key->GetField(kFieldLimitUp);
    m_limitDown = key->GetField(kFieldLimitDown);
  }
  PullOwnTicks();
  RebuildTickList(TRUE);
  // When the list could not be fitted, neither the bar's style nor the painting is dealt with.
  if (!FitScrolledListToClient(*this, kTSScrollSymbol)) return;
  StyleBarFromColors(*m_scrollBar);
  Invalidate();
}

void CTickTSWnd::OnSettingsChanged() {
  ResetWidths();
  ComputeHeights();
  if (FitScrolledListToClient(*this, kTSScrollSettings)) Invalidate();
}

void CTickTSWnd::OnPaneRefresh() {
  if (StyleBarFromColors(*m_scrollBar)) Invalidate();
}

// Paints at once and does so whatever the fitting returns, unlike OnSettingsChanged, which paints
// only after a successful fit.
void CTickTSWnd::RedrawNow() {
  if (GetSafeHwnd() == nullptr) return;
  ResetWidths();
  FitScrolledListToClient(*this, kTSScrollRedraw);
  Invalidate();
  UpdateWindow();
}

void CTickTSWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx != 0 && cy != 0) {
    // The size comes first because the bar's page is taken from the new row area, and the widths
    // are measured on the rows the bar then shows.
    SetClientSize(cx, cy);
    UpdateScrollBar(kTSScrollSize);
    CalcColumnWidths(TRUE, TRUE);
    Invalidate();
  } else if (m_scrollBar->GetSafeHwnd() != nullptr) {
    // A minimised or empty window keeps its last layout and just hides the bar, so no areas are
    // worked out from a zero size.
    m_scrollBar->ShowWindow(SW_HIDE);
  }
}

LRESULT CTickTSWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_VSCROLL:
      // The position arrives in sixteen bits and is widened with its sign. For thumb messages
      // OnVScroll replaces it with one worked out from the bar's own data.
      OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_ERASEBKGND:
      // Claims the background as erased, so Windows does not fill it before each paint, which
      // would make the list flicker.
      return TRUE;
    default:
      return CTickChildWnd::WindowProc(message, wParam, lParam);
  }
}
