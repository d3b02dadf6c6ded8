/*
 * Shows a stock list's latest trades in side-by-side grids that fill like newspaper columns. A
 * notification enters at OnDataNotify, which queues the trades of its symbol in m_queue, lets
 * m_circle move waiting trades into its ring, then widens columns and repaints the rows that
 * changed. The grids share one slot table and one ring, both held by m_circle, and are told apart
 * by their index. Where the steps occur together, columns are set up first, grids placed next and
 * slots rebuilt last, since the row count is read from the first grid as laid out. Until
 * CreateView has supplied the pane and the grids, the other methods have little or nothing to work
 * on.
 */
#include "tick/ZIVMatchGrids.h"

#include <algorithm>
#include <cstring>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "data/DataConstants.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ZIVColumns.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/OpaquePaint.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr int kTextFont = kFontKindText;
constexpr int kDigitFont = kFontKindDigit;
// The time column is sized for its widest text.
constexpr const char* kTimeSample = "88:88:888";
// Stands for any wide character; its measured width is the unit for names and titles.
constexpr const char* kWideSample = "國";
// The starting room of a value column, in digit widths; WidenForEntries adds more when a trade
// needs it.
constexpr int kValueChars = 8;
// A name of five wide characters shows whole.
constexpr int kNameWideChars = 5;
// Kept on both sides of a cell, so width sums count it twice.
constexpr int kCellMargin = 3;
// The gap between two grids.
constexpr int kGridGap = 1;
constexpr int kGridLeft = 2;

}  // namespace

// CreateView asks the manager for up to kZIVMaxColumns grids and uses each pointer straight away,
// so the manager must own at least that many.
static_assert(kZIVMaxColumns <= CMatchGridMgr::kGridCount, "the pane shows no more grids than their window owns");

ZIVMatchGrids::~ZIVMatchGrids() { DestroyView(); }

void ZIVMatchGrids::Register() { REGISTER_RUNTIME_CLASS(ZIVMatchGrids); }

// An index outside the created grids gives null, which lets RebuildSlots and Repaint pass on a
// position that names no grid and simply skip it.
CMatchGrid* ZIVMatchGrids::GetGrid(int index) const {
  return index >= 0 && index < GetGridCount() ? m_grids[static_cast<size_t>(index)] : nullptr;
}

// Any earlier view is torn down first, so a second call replaces the grids instead of adding to
// them. If a grid's window cannot be created the call returns FALSE, and the grids already listed
// stay until the next DestroyView.
BOOL ZIVMatchGrids::CreateView(ZIVPaneWnd* pane, const CRect& view, const CRect& title, int columns) {
  DestroyView();
  if (pane == nullptr) return FALSE;
  m_pane = pane;
  // A column count outside the range is moved to its nearer end, not refused.
  const int count = std::clamp(columns, kZIVMinColumns, kZIVMaxColumns);
  m_gridMgr = std::make_unique<CMatchGridMgr>();
  for (int i = 0; i < count; ++i) {
    CMatchGrid* grid = m_gridMgr->GetGrid(i);
    // Create reports success as 0. A grid joins m_grids only after that, so the list holds no grid
    // whose window failed.
    if (grid->Create(pane, CRect(), kFirstGridId + static_cast<UINT>(i)) != 0) return FALSE;
    grid->SetDoubleBuffered(FALSE);
    // A grid draws its background under every part it repaints: the pane need not be painted under it first.
    SetPaintsEveryPixel(grid);
    grid->SetColorSet(pane->GetColorSet());
    grid->SetHost(this);
    m_grids.push_back(grid);
  }
  // The columns and fonts must be in place before MoveView, which reads from the first grid how
  // many rows fit.
  OnFontsChanged();
  MoveView(view, title, CMatchGridCircle::kRebuildRelayout);
  return TRUE;
}

// The order matters: m_grids holds plain pointers to grids that m_gridMgr owns, so their windows
// are destroyed and the pointers dropped before the manager goes. Calling it with no view does no
// harm, because the loop then has nothing to visit.
void ZIVMatchGrids::DestroyView() {
  for (auto& grid : m_grids) {
    grid->ClearColumns();
    if (grid->GetSafeHwnd() != nullptr) grid->DestroyWindow();
  }
  m_grids.clear();
  m_gridMgr.reset();
  m_places.clear();
  m_circle.Reset();
}

// The list comes from the pane and not from the argument, so the pane must have bound its list
// before this call. With no pane the queue is given a null list and a null key pool.
void ZIVMatchGrids::BindList(const CListID&) {
  CStockList* list = m_pane != nullptr ? m_pane->GetBoundList() : nullptr;
  m_queue.SetStockList(list);
  m_queue.SetKeyPool(m_pane != nullptr ? &m_pane->GetPool() : nullptr);
  m_queue.SetDisplayKind(CMatchStockBuffer::kKindTrade);
  m_queue.SetLimit(kQueueLimit);
  // The circle is reset before SetupColumns, which ends by measuring the trades still shown;
  // otherwise the old list's texts could widen the new list's columns.
  m_circle.Reset();
  SetupColumns();
  RebuildSlots(CMatchGridCircle::kRebuildRelayout);
}

// Builds fields, titles and widths as parallel arrays, one entry per column, then gives the same
// set to each grid. Widths start again from the samples and titles here, so this is also where a
// column widened by an earlier trade can shrink back.
void ZIVMatchGrids::SetupColumns() {
  if (m_pane == nullptr) return;
  ZIVModeData* data = m_pane->GetZIVModeData();
  std::vector<int> fields;
  std::vector<std::string> titles;
  // The pane gives no column count; the first kZIVMissing code ends the list.
  for (int column = 0;; ++column) {
    const int code = m_pane->GetColumnCode(column);
    if (code == kZIVMissing) break;
    fields.push_back(ZIVColumnField(data, code));
    titles.push_back(m_pane->GetColumnTitle(code));
  }
  CFontRef digit = data != nullptr ? data->GetFontRef(kDigitFont) : CFontRef();
  CFontRef text = data != nullptr ? data->GetFontRef(kTextFont) : CFontRef();
  // Without a digit font 8 pixels stand in, and a font's own figure is raised to at least 1 so
  // that no width collapses to nothing.
  const int digitWidth = digit ? std::max(1, digit->GetDigitWidth()) : 8;
  // A wide character's whole width (the font's own figure is per byte of its double-byte form).
  CDC measure;
  const int wideWidth = text ? std::max(1, static_cast<int>(text->CalcTextSizeCached(&measure, kWideSample).cx))
                             : 2 * digitWidth;
  std::vector<int> widths;
  for (size_t c = 0; c < fields.size(); ++c) {
    const int field = fields[c];
    // With 8-pixel digits the time sample's 9 characters need 72 pixels and a plain value 64; the
    // margins added below make these 78 and 70.
    int chars = field == kTickFieldTime ? static_cast<int>(std::strlen(kTimeSample)) : kValueChars;
    int width = chars * digitWidth;
    if (field == kFieldName) width = kNameWideChars * wideWidth;
    // A column is at least as wide as its title, a wide character more (the title counted in its Big5 bytes,
    // two to a wide character).
    const int titleBytes = static_cast<int>(CodePageByteLength(titles[c], CodePage::Big5));
    // For a title of two wide characters, 4 bytes, and a wide width of 16 this asks for 16 * (4 /
    // 2 + 1) = 48 pixels, so a value column of 64 keeps its width.
    width = std::max(width, wideWidth * (titleBytes / 2 + 1));
    widths.push_back(width + 2 * kCellMargin);
  }
  // Kept for WidenForEntries, which measures trade texts by the same column order.
  m_fields = fields;
  for (size_t i = 0; i < m_grids.size(); ++i) {
    CMatchGrid& grid = *m_grids[i];
    grid.ClearColumns();
    for (size_t c = 0; c < fields.size(); ++c) grid.AddColumn(titles[c], widths[c]);
    grid.ShowHeader(data == nullptr || data->GetShowHeader());
    // The fixed count covers all the columns, and the first scrolling column is numbered beyond
    // the last of them.
    grid.SetFixedColumnCount(static_cast<int>(fields.size()));
    grid.SetFirstScrollColumn(static_cast<int>(fields.size()) + 1);
    grid.SetColumnFields(fields);
    // The slot table and the ring are handed over by address and belong to m_circle, so the grids
    // read shared state and own no trades themselves.
    grid.SetSlotTable(&m_circle.GetSlots());
    grid.SetShowBuffer(&m_circle.GetRing());
    grid.SetGridIndex(static_cast<int>(i));
    grid.UpdateFonts();
    grid.SetShowUpDownSymbol(data == nullptr || data->GetShowUpDownSymbol());
    grid.SetColumnWidths(widths);
    // New columns: every cell is drawn anew (a list bound afresh leaves none of the old trades' rows behind).
    grid.Invalidate(FALSE);
  }
  // Fonts or columns changed under trades already shown: each column takes the room its widest shown text needs.
  std::vector<CMatchGridCircle::Row> shown;
  // Lists each row of each grid, filled or not; WidenForEntries passes over those without a trade.
  for (int g = 0; g < m_circle.GetGridCount(); ++g)
    for (int r = 0; r < m_circle.GetRowsPerGrid(); ++r) shown.push_back(CMatchGridCircle::Row{g, r});
  WidenForEntries(shown);
}

void ZIVMatchGrids::OnFontsChanged() { SetupColumns(); }

// Colours affect neither widths nor slots, so a new colour set and a full repaint are enough.
void ZIVMatchGrids::OnColorsChanged() {
  for (auto& grid : m_grids) {
    if (m_pane != nullptr) grid->SetColorSet(m_pane->GetColorSet());
    grid->Invalidate(FALSE);
  }
}

void ZIVMatchGrids::Reload(const CRect& view, const CRect& title) {
  SetupColumns();
  LayoutGrids(view, title);
  RebuildSlots(CMatchGridCircle::kRebuildRelayout);
}

// The flag goes on to the circle as the kind of rebuild, so the caller decides how the shown
// trades are rearranged.
void ZIVMatchGrids::MoveView(const CRect& client, const CRect& title, int flag) {
  LayoutGrids(client, title);
  RebuildSlots(flag);
}

// Splits the view into equal widths. With a client from 0 to 1000 and five grids, each is (1000 -
// 5 - 0 - 1) / 5 = 198 wide; their left edges are 2, 201, 400, 599 and 798, and the last ends at
// 996. Pixels lost to the division stay free at the right.
void ZIVMatchGrids::LayoutGrids(const CRect& client, const CRect& title) {
  const int count = GetGridCount();
  if (count == 0) return;
  CRect area = client;
  // The grids start under the title, or at the top when there is none. A title reaching below the
  // view is cut at its bottom, which gives grids of zero height instead of negative height.
  area.top = std::min(client.bottom, title.IsRectEmpty() ? client.top : title.bottom);
  const int width = std::max(0, (area.right - count - area.left - 1) / count);
  m_places.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int left = area.left + kGridLeft + i * (width + kGridGap);
    const CRect place(left, area.top, left + width, area.bottom);
    CMatchGrid& grid = *m_grids[static_cast<size_t>(i)];
    grid.MoveWindow(place, TRUE);
    grid.UpdateLayout();
    // A grid moved or resized is repainted by the window system; one left where it was only where its rows change.
    if (place != m_places[static_cast<size_t>(i)]) grid.Invalidate(FALSE);
    m_places[static_cast<size_t>(i)] = place;
  }
}

// Fits the circle to the present grid count and row count, then repaints. The first grid speaks
// for the others, since LayoutGrids gives them one height. The old mark is taken off before the
// rebuild, because afterwards the newest trade may stand in another grid or row.
void ZIVMatchGrids::RebuildSlots(int kind) {
  if (m_grids.empty()) return;
  CMatchGrid& first = *m_grids.front();
  for (auto& grid : m_grids) grid->UnmarkRow();
  const CMatchGridCircle::RebuildRepaint repaint =
      m_circle.Rebuild(GetGridCount(), first.GetVisibleRowCount(0), kind, first.GetSizedRowCount());
  for (auto& grid : m_grids) grid->SetSlotTable(&m_circle.GetSlots());
  // The circle tells from which row the first grid changed, so the rows above keep their pixels;
  // the other grids are repainted whole.
  first.InvalidateRowsFrom(repaint.gridZeroFrom);
  for (size_t i = 1; i < m_grids.size(); ++i) m_grids[i]->Invalidate(FALSE);
  if (CMatchGrid* grid = GetGrid(repaint.position.grid)) grid->InvalidateRow(repaint.position.row, TRUE);
  CMatchGridCircle::Row marked;
  // Marking comes last, after the marks were cleared, so at most one row carries the mark.
  if (m_circle.GetMarked(marked))
    if (CMatchGrid* grid = GetGrid(marked.grid)) grid->MarkNewestRow(marked.row);
}

// The cheaper counterpart of RebuildSlots for trades arriving in an unchanged layout: the given
// rows are invalidated and the mark moves on. With no rows it returns before unmarking, so the
// newest row keeps its mark.
void ZIVMatchGrids::Repaint(const std::vector<CMatchGridCircle::Row>& rows) {
  if (rows.empty()) return;
  for (auto& grid : m_grids) grid->UnmarkRow();
  for (const CMatchGridCircle::Row& row : rows)
    if (CMatchGrid* grid = GetGrid(row.grid)) grid->InvalidateRow(row.row, TRUE);
  CMatchGridCircle::Row marked;
  if (m_circle.GetMarked(marked))
    if (CMatchGrid* grid = GetGrid(marked.grid)) grid->MarkNewestRow(marked.row);
}

// Returns 0 for an empty text or missing fonts; callers take the larger figure, so 0 asks for
// nothing. With 8-pixel digits, a text 40 pixels wide needs 40 + 16 + 6 = 62 as a change and 40 +
// 4 + 6 = 50 as any other value.
int ZIVMatchGrids::WantedWidth(CDC& dc, int field, const std::string& text) const {
  ZIVModeData* data = m_pane != nullptr ? m_pane->GetZIVModeData() : nullptr;
  CFontRef font = data != nullptr ? data->GetFontRef(CMatchGrid::IsTextField(field) ? kTextFont : kDigitFont) : CFontRef();
  CFontRef digit = data != nullptr ? data->GetFontRef(kDigitFont) : CFontRef();
  if (!font || !digit || text.empty()) return 0;
  const int digitWidth = std::max(1, digit->GetDigitWidth());
  // The change keeps two digits' room for its triangle; the other values half a digit's.
  const int extra = field == kFieldChange ? 2 * digitWidth : digitWidth / 2;
  return static_cast<int>(font->CalcTextSizeCached(&dc, text).cx) + extra + 2 * kCellMargin;
}

// First finds the widest need of each column over the given rows, then compares it with the first
// grid's widths, which stand for all grids because they are set alike. Columns only grow here, so
// they do not jump back and forth as trades come and go.
void ZIVMatchGrids::WidenForEntries(const std::vector<CMatchGridCircle::Row>& rows) {
  if (m_grids.empty() || rows.empty()) return;
  CMatchGridShowBuffer& ring = m_circle.GetRing();
  CDC dc;
  std::vector<int> wanted(m_fields.size(), 0);
  for (const CMatchGridCircle::Row& row : rows) {
    const int position = m_circle.SlotOf(row.grid, row.row);
    // A row may have no slot, or a slot whose ring place is still empty.
    if (position < 0 || ring.GetItem(position) == nullptr) continue;
    for (size_t c = 0; c < m_fields.size(); ++c) {
      if (m_fields[c] == kZIVMissing) continue;
      std::string text;
      ring.GetItemText(position, m_fields[c], text, -1);
      wanted[c] = std::max(wanted[c], WantedWidth(dc, m_fields[c], text));
    }
  }
  std::vector<UINT> widths;
  m_grids.front()->GetColumnWidths(widths);
  bool wider = false;
  // Both sizes bound the loop, so a grid reporting fewer columns than m_fields is not read past
  // its end.
  for (size_t c = 0; c < wanted.size() && c < widths.size(); ++c) wider = wider || wanted[c] > static_cast<int>(widths[c]);
  if (!wider) return;
  for (auto& grid : m_grids) {
    for (size_t c = 0; c < wanted.size() && c < widths.size(); ++c)
      if (wanted[c] > static_cast<int>(widths[c])) grid->SetColumnWidthIfExists(static_cast<int>(c), wanted[c]);
    grid->UpdateLayout();
    grid->Invalidate(FALSE);
  }
}

// Returns 1 when the notification concerns this view: a list change, or a trade of a symbol in the
// list. The result does not say whether a row changed, as a queued trade may still be waiting.
int ZIVMatchGrids::OnDataNotify(int type, const void* payload) {
  CStockList* list = m_pane != nullptr ? m_pane->GetBoundList() : nullptr;
  if (list == nullptr || payload == nullptr) return 0;
  // The pane keeps the texts of changed symbols and rebuilds for them only when its view takes the notification.
  if (ZIVPaneWnd::IsListChangeNotify(type)) return 1;
  // This reference holds the list through the calls below, so a return added between here and
  // Release would leak it.
  list->AddRef();
  // The entry's trades since the last queued are taken, so no kind of notification queues a trade twice.
  const int entry = m_pane->FindTradeEntry(type, payload);
  if (entry >= 0) m_queue.AddNewMatches(entry, CMatchStockBuffer::kKindTrade);
  // Runs even when the symbol is not in the list, so waiting trades keep moving on other symbols'
  // notifications. At ten a time, 25 waiting trades need three notifications to appear.
  const std::vector<CMatchGridCircle::Row> rows = m_circle.ShowPending(m_queue);
  // Widening precedes Repaint, so the rows are invalidated and marked in grids that already have
  // their new layout.
  WidenForEntries(rows);
  Repaint(rows);
  list->Release();
  return entry >= 0 ? 1 : 0;
}

// On false both arguments are left as they were, so the caller must test the result before using
// them.
bool ZIVMatchGrids::GetMatchFonts(CFontRef& text, CFontRef& digit) const {
  ZIVModeData* data = m_pane != nullptr ? m_pane->GetZIVModeData() : nullptr;
  if (data == nullptr) return false;
  text = data->GetFontRef(kTextFont);
  digit = data->GetFontRef(kDigitFont);
  return true;
}

bool ZIVMatchGrids::IsMatchMonitorPaused() const {
  return m_circle.IsFrozen() || (m_pane != nullptr && m_pane->GetFreezeState());
}

void ZIVMatchGrids::SetPointedSymbol(const std::string& symbol) {
  if (m_pane != nullptr) m_pane->SetPointedSymbol(symbol);
}

void ZIVMatchGrids::ShowSymbolInPage(const std::string& symbol) {
  if (m_pane != nullptr) m_pane->ShowSymbolInPage(symbol);
}

void ZIVMatchGrids::SyncSymbol(const std::string& symbol, bool doubleClick) {
  if (m_pane != nullptr) m_pane->SyncSymbol(symbol, std::string(), doubleClick ? TRUE : FALSE);
}

void ZIVMatchGrids::ShowSymbolMenu(CPoint screen, int listIndex) {
  if (m_pane != nullptr) m_pane->ShowListSymbolMenu(screen, listIndex);
}

void ZIVMatchGrids::ShowPaneMenu(CPoint screen) {
  if (m_pane != nullptr) m_pane->OnPaneContextMenu(screen);
}

// Asks the ring and not the queue, so symbols whose trades are still waiting are not counted.
int ZIVMatchGrids::GetSelectedSymbols(std::string& symbols) {
  return m_circle.GetRing().GetSymbolList(symbols);
}

std::string ZIVMatchGrids::GetListCaption() const {
  ZIVModeData* data = m_pane != nullptr ? m_pane->GetZIVModeData() : nullptr;
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  CListID* id = data != nullptr ? data->GetListID(1) : nullptr;
  if (lists == nullptr || id == nullptr) return std::string();
  std::string name;
  switch (id->GetType()) {
    case kListUser:
    case kListGroup:
    case kListSpecial:
    case kListTrade:
    case kListGroup2:
      // A failed lookup may leave something in name, so it is emptied.
      if (!lists->GetListName(*id, name)) name.clear();
      return name;
    case kListAll:
      return LoadString(kStrAllSymbols);
    default:
      // Other list types show the default list's name inside its word, as in Word(Name); if that
      // name is not found, the word for all symbols stands alone.
      if (!lists->GetListName(CListID(kListDefault, std::string()), name)) return LoadString(kStrAllSymbols);
      return StrFormat("%s(%s)", LoadString(kStrDefaultList).c_str(), name.c_str());
  }
}

void ZIVMatchGrids::DrawTitle(CDC* dc, const CRect& title, const CFontRef& font) {
  CColorSet* colors = m_pane != nullptr ? m_pane->GetColorSet() : nullptr;
  // The colour set is null whenever the pane is, so testing it first also covers the call on
  // m_pane at the end.
  if (dc == nullptr || title.IsRectEmpty() || !font || colors == nullptr || m_pane->GetBoundList() == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  const int mode = dc->SetBkMode(TRANSPARENT);
  const COLORREF colour = dc->SetTextColor(colors->GetColor(kZIVClrText));
  CRect box = title;
  dc->DrawText(StrFormat("%s  %s", GetListCaption().c_str(), LoadString(kIdsZIVViewMatch).c_str()), box,
               DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The context belongs to the caller, so its colour, mode and font are put back.
  dc->SetTextColor(colour);
  dc->SetBkMode(mode);
  dc->SelectObject(old);
}

void ZIVMatchGrids::Print(CDC* dc, int scale) {
  if (dc == nullptr || m_pane == nullptr) return;
  for (auto& grid : m_grids) m_pane->PrintGrid(*dc, *grid, scale);
}
