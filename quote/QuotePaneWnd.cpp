#include "ext/symbols/FieldNumbers.h"
#include "quote/QuotePaneWnd.h"
#include "controls/SymbolBoxIds.h"
#include "controls/SymbolEditCall.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "controls/GridConstants.h"
#include "controls/QuoteCell.h"
#include "data/DataConstants.h"
#include "data/ProgressDlg.h"
#include "data/StockList.h"
#include "data/QuoteDataBuf.h"
#include "data/StockMgr.h"
#include "data/StockTable.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "quote/QuoteArrowButton.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneCues.h"
#include "quote/QuotePaneGeometry.h"
#include "quote/QuotePaneRelated.h"
#include "quote/QuotePaneScroll.h"
#include "quote/QuotePrintTable.h"
#include "quote/WarrantAnalysisInputs.h"
#include "quote/QuoteRowOrder.h"
#include "quote/QuoteSortKeys.h"
#include "util/TitleList.h"

namespace {

constexpr int kHeaderPadding = 4;
constexpr int kQuoteClrText = 21;
constexpr int kQuoteSubscriptionKind = 0;
constexpr int kQuoteMissingValue = static_cast<int>(0x80000000u);

}  // namespace

bool CQuotePaneWnd::Register() { return RegisterPaneWndClass(PM_QUOTE, RUNTIME_CLASS(CQuotePaneWnd)); }

CQuotePaneWnd::CQuotePaneWnd()
    : m_cues(std::make_unique<CQuotePaneCues>()),
      m_mainPool(std::make_unique<CStockkeyPoolMgr>()),
      m_related(std::make_unique<QuoteRelatedState>()),
      m_listTable(std::make_unique<CStockTable>()),
      m_sortKeys(std::make_unique<CQuoteSortKeys>()),
      m_print(std::make_unique<QuotePrintTable>()),
      m_analysis(std::make_unique<CWarrantAnalysisInputs>()) {}

CQuotePaneWnd::~CQuotePaneWnd() {
  DestroyGrids();
  ReleaseList();
}

CQuoteModeData* CQuotePaneWnd::GetQuoteModeData() { return dynamic_cast<CQuoteModeData*>(GetCurModeData()); }

int CQuotePaneWnd::GetGridCount() {
  CQuoteModeData* data = GetQuoteModeData();
  return data != nullptr ? std::max(0, data->GetRow()) * std::max(0, data->GetColumn()) : 0;
}

CQuoteGrid* CQuotePaneWnd::GetGrid(int index) const {
  return index >= 0 && index < static_cast<int>(m_grids.size()) ? m_grids[static_cast<size_t>(index)].get() : nullptr;
}

int CQuotePaneWnd::GetHeaderHeight(BOOL force) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || !m_headerFont) return 0;
  const CListID* id = data->GetListID(1);
  const bool shown = data->GetShowTitle() && (id == nullptr || id->GetType() != kListSymbols);
  if (!shown && !force) return 0;
  // The strip holds the header text and the closed list combo with its items.
  int height = m_headerFont->GetHeight() + kHeaderPadding;
  if (m_cbGroup) height = std::max({height, ListComboFaceHeight(), m_cbGroup->GetItemHeight()});
  return height;
}

int CQuotePaneWnd::ListComboFaceHeight() const {
  return m_cbGroup ? m_cbGroup->GetItemHeight() + kQuoteComboFaceFrame : 0;
}

int CQuotePaneWnd::GetRowsPerGrid() { return m_nRowsPerGrid * GetGridCount(); }

int CQuotePaneWnd::GetLastRow() const {
  CQuotePaneWnd* self = const_cast<CQuotePaneWnd*>(this);
  CQuoteModeData* data = self->GetQuoteModeData();
  const bool showSubTitles = data == nullptr || data->GetShowSubTitle();
  return CQuotePaneScroll::LastRow(static_cast<int>(m_rows.size()), m_nSubTitleRows, showSubTitles);
}

CQuotePaneScroll CQuotePaneWnd::PaneScroll() {
  return CQuotePaneScroll(static_cast<int>(m_rows.size()), GetLastRow(), m_nRowsPerGrid, GetGridCount());
}

CQuotePaneScroll CQuotePaneWnd::GridScroll() const {
  return CQuotePaneScroll(static_cast<int>(m_rows.size()), GetLastRow(), m_nRowsPerGrid,
                          static_cast<int>(m_grids.size()));
}

// ---- creation and start ---------------------------------------------------------------------------------------------

int CQuotePaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) != 0) return -1;
  m_pProgressDlg = std::make_unique<CProgressDlg>(this);
  m_scrollBar = std::make_unique<CFlatScrollbar>();
  if (!m_scrollBar->Create(WS_CHILD | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), this, kQuoteScrollBarId)) return -1;
  // The buttons' tips; a pane whose tips cannot attach works on without them.
  m_pToolTip = std::make_unique<CToolTipCtrl>();
  if (!m_pToolTip->Create(this)) m_pToolTip.reset();
  if (!CreateColumnArrows()) return -1;
  return 0;
}

void CQuotePaneWnd::CreateFonts() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  m_textFont = data->GetFontRef(kFontKindText);
  m_digitFont = data->GetFontRef(kFontKindDigit);
  m_headerFont = data->GetFontRef(kFontKindText);
}

int CQuotePaneWnd::CreateGrids() {
  DestroyGrids();
  const int count = GetGridCount();
  CColorSet* colours = GetWndColorSet(this);
  for (int i = 0; i < count; ++i) {
    auto grid = std::make_unique<CQuoteGrid>();
    if (!grid->Create(this, this, CRect(0, 0, 0, 0), kQuoteGridFirstId + static_cast<UINT>(i))) break;
    grid->SetColorSet(colours);
    m_grids.push_back(std::move(grid));
  }
  return static_cast<int>(m_grids.size());
}

void CQuotePaneWnd::DestroyGrids() {
  for (auto& grid : m_grids)
    if (grid->GetSafeHwnd() != nullptr) grid->DestroyWindow();
  m_grids.clear();
}

void CQuotePaneWnd::ReleaseList() {
  m_pQuoteData.reset();
  m_nSubscribedTop = -1;
  ReleaseRelatedList();
  if (m_pList == nullptr) return;
  m_pList->UpdateSubscription(std::string(), kQuoteSubscriptionKind);
  m_pList->Release();
  m_pList = nullptr;
  m_sortKeys->Reset();
}

BOOL CQuotePaneWnd::LoadStockList() {
  ReleaseList();
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || g_pStockMgr == nullptr) return FALSE;
  CListID* id = data->GetListID(1);
  CStockList* list = nullptr;
  if (id == nullptr || !g_pStockMgr->CreateStockList(id, &list, 0) || list == nullptr) return FALSE;
  m_pList = list;
  // The list's current quotes once; the live subscription follows the shown rows (the main pool's quote list).
  m_pList->RequestQuotes(nullptr, FALSE);
  if (m_pTitleList) RefreshRelatedLists();
  return TRUE;
}

BOOL CQuotePaneWnd::LoadTitleList() {
  m_pTitleList.reset();
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || g_pStockMgr == nullptr) return FALSE;
  CTitleList* titles = nullptr;
  if (!g_pStockMgr->CreateTitleList(data->GetTitleListID(), &titles, 0) || titles == nullptr) return FALSE;
  m_pTitleList.reset(titles);
  RebuildFieldSets();
  RefreshRelatedLists();
  return TRUE;
}

void CQuotePaneWnd::BuildRows() {
  m_nSubscribedTop = -1;
  m_sortKeys->Reset();
  m_rows.clear();
  m_nSubTitleRows = 0;
  if (m_pList == nullptr) return;
  const auto& labels = m_pList->GetLabels();
  const int entries = m_pList->GetCount();
  const int sourceRows = entries + static_cast<int>(labels.size());
  int entry = 0;
  for (int row = 0; row < sourceRows; ++row) {
    auto label = std::find_if(labels.begin(), labels.end(), [row](const auto& l) { return l.first == row; });
    QuoteRow quoteRow;
    quoteRow.position = static_cast<int>(m_rows.size());
    if (label != labels.end()) {
      ++m_nSubTitleRows;
      quoteRow.entry = kSubTitleEntryBase * m_nSubTitleRows;
      quoteRow.name = label->second;
    } else {
      quoteRow.entry = entry;
      m_pList->GetSymbolID(entry, quoteRow.name, FALSE);
      ++entry;
    }
    m_rows.push_back(std::move(quoteRow));
  }
}

void CQuotePaneWnd::InitialUpdate() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  if (!IsReady()) {
    m_nSortField = data->GetSortColumn();
    data->SetAlertDefaults();
    CreateFonts();
    CreateGrids();
    data->AttachListID();
    CreateListCombos();
    LoadGroupNames();
    FillKindCombo();
    CreateAnalysisViews();
    SetWarrantList(data, FALSE);
    LoadStockList();
    LoadTitleList();
    UpdateFixedColumns();
    BuildRows();
    RestoreRowOrder();
    SelectActiveSymbolRow();
    SetChartCaption();
    PushListToGrids(TRUE);
    FillListCombo();
    StartCycleTimers();
    const CRect area = GridArea();
    if (!area.IsRectEmpty()) Relayout(area.Width(), area.Height(), TRUE);
    StartCueTimers();
    LoadAlertAttrs();
    StartDataTimers();
  }
  CPaneWnd::InitialUpdate();
}

void CQuotePaneWnd::PushListToGrids(BOOL full) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  // The grids share one copy of the shown rows, refilled in place: a long list is copied once a push, into
  // the room the last push left.
  if (!m_shownRows) m_shownRows = std::make_shared<std::vector<QuoteRow>>();
  std::vector<QuoteRow>& shown = *m_shownRows;
  size_t count = 0;
  for (const QuoteRow& row : m_rows) {
    if (!data->GetShowSubTitle() && row.IsSubTitle()) continue;
    if (count < shown.size())
      shown[count] = row;
    else
      shown.push_back(row);
    ++count;
  }
  shown.resize(count);
  for (auto& grid : m_grids) {
    grid->SetList(m_pList);
    grid->SetRows(m_shownRows, static_cast<int>(shown.size()));
    grid->ShowSubTitles(data->GetShowSubTitle() != 0);
    if (!full) continue;
    grid->ShowHeader(data->GetShowHeader());
    grid->SetFieldRow(m_nFieldRow);
    grid->SetFixedColumns(m_nFixedCols);
    std::vector<UINT> widths = data->GetColumnWidths();
    const int columns = m_pTitleList ? m_pTitleList->GetCount() + 1 : 0;
    if (widths.empty() || widths.front() == 0) {
      // No stored widths: every column takes the width of eight digits until the user sizes them.
      data->SetAutoColumnWidth(1);
      const int digit = m_digitFont ? std::max(m_digitFont->GetDigitWidth(), 6) : 8;
      widths.assign(static_cast<size_t>(std::max(columns, 0)), static_cast<UINT>(digit * 8));
    }
    grid->SetupColumns(widths);
    // The scrolled columns start at the settings' first column, right after the fixed ones by default.
    grid->SetFirstScrollColumn(data->GetFirstCol() >= 0 ? data->GetFirstCol() : GetDefaultFirstCol());
  }
}

// ---- layout -----------------------------------------------------------------------------------------------------------

CRect CQuotePaneWnd::GridArea() const {
  CRect client;
  GetClientRect(&client);
  auto* self = const_cast<CQuotePaneWnd*>(this);
  CQuoteModeData* data = self->GetQuoteModeData();
  if (data == nullptr || data->GetShowType() != CQuoteModeData::kShowTypeWarrant || m_grids.empty()) return client;
  // The warrant analysis layout leaves the lower part of the pane to the analysis chart.
  CQuoteGrid* grid = m_grids.front().get();
  return QuotePaneGeometry::WarrantGridArea(client, grid->GetRowHeight(),
                                            self->GetHeaderHeight(FALSE) + grid->GetHeaderHeight());
}

void CQuotePaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  if (GetQuoteModeData() == nullptr || type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  if (!IsReady()) return;
  const CRect area = GridArea();
  Relayout(area.Width(), area.Height(), TRUE);
}

void CQuotePaneWnd::Relayout(int width, int height, BOOL) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || !m_textFont) return;
  const int header = GetHeaderHeight(FALSE);
  int top = header;
  if (GetOwnerFrameState(this) == OwnerFrameState::kBareFullScreen) ++top;
  PlaceListCombos(width, header);
  PlaceHeaderLinks(width, header);
  PlaceGrids(top, width, height - header);
  PlaceGridRows();
  // Overflowing columns leave the first grid's header corner of the side column to the arrow buttons.
  const BOOL overflow = ColumnsOverflow(width);
  const int corner = overflow && !m_grids.empty() ? m_grids.front()->GetHeaderHeight() : 0;
  const BOOL bar = PlaceScrollBar(top, width, height - header, corner);
  const BOOL bare = GetOwnerFrameState(this) == OwnerFrameState::kBareFullScreen;
  if (bar || (overflow && !bare)) {
    PlaceGrids(top, width - kQuoteScrollBarWidth, height - header);
    PlaceGridRows();
  }
  PlaceColumnArrows(top, width, overflow);
  UpdateColumnArrows();
  PlaceAnalysisViews();
  Invalidate(FALSE);
}

void CQuotePaneWnd::PlaceGrids(int top, int width, int height) {
  CQuoteModeData* data = GetQuoteModeData();
  const std::vector<CRect> cells =
      QuotePaneGeometry::GridCells(data->GetRow(), data->GetColumn(), data->GetGridsByRow(), top, width, height);
  for (size_t index = 0; index < cells.size(); ++index) {
    if (CQuoteGrid* grid = GetGrid(static_cast<int>(index))) grid->MoveWindow(cells[index], TRUE);
  }
}

void CQuotePaneWnd::PlaceGridRows() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || !m_pTitleList || m_grids.empty()) return;
  m_nRowsPerGrid = m_grids.front()->GetShownRowCount();
  if (m_nRowsPerGrid == 0) return;
  // The top row never leaves a page's worth of rows unshown at the end.
  const CQuotePaneScroll scroll = GridScroll();
  const int start = scroll.ClampTop(data->GetScreenStart());
  data->SetScreenStart(start);
  ResetColumnScrollWhileColumnsFit();
  m_nCurGrid = GridOfCurRow();
  for (size_t i = 0; i < m_grids.size(); ++i) {
    CQuoteGrid* grid = m_grids[i].get();
    const int top = scroll.GridTop(start, static_cast<int>(i));
    grid->SetRowCount(m_nRowsPerGrid);
    if (grid->GetTopRow() != top) grid->SetTopRow(top);
    const bool selected = static_cast<int>(i) == m_nCurGrid;
    grid->SetCursorShown(selected);
    if (selected) grid->SetCursorRow(std::max(0, m_nCurRow - top));
    grid->Invalidate(FALSE);
  }
  SyncScrollBar();
  if (start != m_nSubscribedTop || m_pQuoteData == nullptr) SubscribeVisibleRows(start, FALSE);
}

int CQuotePaneWnd::GridOfCurRow() const {
  CQuotePaneWnd* self = const_cast<CQuotePaneWnd*>(this);
  CQuoteModeData* data = self->GetQuoteModeData();
  if (data == nullptr) return -1;
  return GridScroll().GridOfRow(m_nCurRow, data->GetScreenStart());
}

BOOL CQuotePaneWnd::NeedsScrollBar() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || m_pList == nullptr) return FALSE;
  return PaneScroll().NeedsScrollBar() ? TRUE : FALSE;
}

void CQuotePaneWnd::SelectActiveSymbolRow() {
  CQuoteModeData* data = GetQuoteModeData();
  std::string symbol;
  if (data != nullptr && data->GetSymbolID(symbol) && !symbol.empty()) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
      if (!m_rows[i].IsSymbol() || m_rows[i].name != symbol) continue;
      m_nCurRow = static_cast<int>(i);
      return;
    }
  }
  // Without a row of its symbol the cursor takes the first symbol row.
  SkipSubTitleRows(true);
}

// ---- cursor and scrolling -----------------------------------------------------------------------------------------

void CQuotePaneWnd::SkipSubTitleRows(bool forward) {
  if (m_rows.empty()) return;
  m_nCurRow = CQuotePaneScroll::SkipSubTitleRows(m_nCurRow, static_cast<int>(m_rows.size()), forward,
                                                 [this](int row) { return m_rows[static_cast<size_t>(row)].IsSymbol(); });
}

void CQuotePaneWnd::ScrollTo(int top) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  data->SetScreenStart(std::max(0, top));
  PlaceGridRows();
}

void CQuotePaneWnd::MoveCursorPage(int step) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || m_rows.empty()) return;
  int row = m_nCurRow;
  if (!PaneScroll().PageCursor(m_nCurRow, step, data->GetScreenStart(), row)) return;
  m_bKeyScroll = TRUE;
  m_nCurRow = row;
  SkipSubTitleRows(step > 0);
  ScrollTo(m_nCurRow);
}

LRESULT CQuotePaneWnd::OnVScroll(UINT code, int position) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || m_pList == nullptr) return 0;
  int top = data->GetScreenStart();
  if (PaneScroll().ScrollTarget(code, top, position, data->GetCycleMode() != 0, top)) ScrollTo(top);
  m_bKeyScroll = FALSE;
  return 0;
}

LRESULT CQuotePaneWnd::OnMouseWheel(int delta) {
  if (GetQuoteModeData() == nullptr || !NeedsScrollBar() || delta == 0 || delta % WHEEL_DELTA != 0) return 0;
  SendMessage(WM_VSCROLL, delta < 0 ? SB_PAGEDOWN : SB_PAGEUP, 0);
  return 1;
}

// ---- painting ---------------------------------------------------------------------------------------------------------

void CQuotePaneWnd::OnDraw(CDC* dc) {
  CColorSet* colours = GetWndColorSet(this);
  const CRect area = GridArea();
  if (colours != nullptr) dc->FillSolidRect(area, colours->GetColor(kQuoteClrBackground));
  const int header = GetHeaderHeight(FALSE);
  if (header == 0 || m_pList == nullptr || !m_headerFont || colours == nullptr) return;
  CFont* old = dc->SelectObject(&m_headerFont->GetFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(kQuoteClrText));
  DrawHeaderLinks(dc);
  // The list's name runs from just right of the list combo to the first link (to the strip's end without links).
  int nameLeft = area.left;
  if (m_cbGroup && m_cbGroup->GetSafeHwnd() != nullptr) {
    CRect combo;
    m_cbGroup->GetWindowRect(&combo);
    ScreenToClient(GetSafeHwnd(), &combo);
    nameLeft = static_cast<int>(combo.right) + kQuoteComboGap;
  }
  const CRect& firstLink = m_rcEditList.IsRectEmpty() ? m_rcEditColumns : m_rcEditList;
  const int nameRight = firstLink.IsRectEmpty() ? static_cast<int>(area.right) : static_cast<int>(firstLink.left);
  CRect name(nameLeft, area.top, nameRight, area.top + header);
  std::string caption;
  FormatListCaption(caption);
  dc->DrawText(caption, &name, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  dc->SelectObject(old);
}

// ---- symbols and lists ------------------------------------------------------------------------------------------------

BOOL CQuotePaneWnd::GetSymbol(std::string& symbol) {
  if (GetQuoteModeData() == nullptr || m_pList == nullptr || m_rows.empty()) return FALSE;
  if (m_nCurRow < 0 || m_nCurRow >= static_cast<int>(m_rows.size())) return FALSE;
  const QuoteRow& row = m_rows[static_cast<size_t>(m_nCurRow)];
  if (!row.IsSymbol()) return FALSE;
  return m_pList->GetSymbolID(row.entry, symbol, FALSE);
}

CListID* CQuotePaneWnd::GetListID() {
  CQuoteModeData* data = GetQuoteModeData();
  return data != nullptr ? data->GetListID(1) : nullptr;
}

std::string CQuotePaneWnd::GetTitle(BOOL full) {
  const std::string mode = CPaneWnd::GetTitle(full);
  CQuoteModeData* data = GetQuoteModeData();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (data == nullptr || lists == nullptr) return mode;
  std::string name;
  if (!lists->GetListName(*data->GetListID(1), name) || name.empty()) return mode;
  return name + " " + mode;
}

// ---- sorting ----------------------------------------------------------------------------------------------------------

void CQuotePaneWnd::RestoreRowOrder() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  m_nSortField = data->GetSortColumn();
  m_nSortDir = data->GetAscending();
  if (m_nSortDir == QuoteRowOrder::kSortOff) {
    QuoteRowOrder::RestoreNaturalOrder(m_rows, data->GetShowSubTitle() && data->GetPartialSort());
    return;
  }
  // The order saved with the page, when it still fits the list; else the rows are sorted again.
  if (!QuoteRowOrder::ApplySavedRowOrder(m_rows, data->GetSortIdxInList(), data->GetSortIdx()))
    SortRows(m_nSortField);
}

void CQuotePaneWnd::SetRowKeys(int field) {
  const bool textKeys = QuoteRowOrder::IsTextKeyField(field);
  const bool related = field == kRelatedTextField || field == kFieldScaleBar;
  auto entryId = [this](int entry) {
    std::string id;
    m_pList->GetSymbolID(entry, id, FALSE);
    return id;
  };
  // A field's value and text as a key shows them, made the row's sort key.
  auto keyOf = [textKeys](QuoteRow& row, int value, const std::string& text) {
    if (textKeys) {
      if (!text.empty()) row.textKey = text;
      return;
    }
    if (text.empty() || text == "--" || value == kQuoteMissingValue) return;
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    row.sortKey = end != text.c_str() ? number : static_cast<double>(value);
  };
  auto read = [this, field, related, &keyOf](QuoteRow& row, const std::string& id) -> std::string {
    row.sortKey = kNoSortValue;
    row.textKey = "--";
    if (!row.IsSymbol()) return std::string();
    CStockKey* key = GetEntryStockKey(row.entry, id);
    if (key == nullptr) return std::string();
    // Rows outside the subscribed window hear no quotes: each key reads the newest value of the field before it
    // is ranked. The ratio of fields 159 and 160 is computed from the key's whole quote, at every sort.
    bool fromStore = false;
    if (related) {
      key->UpdateQuote();
      StoreRelatedRatio(key);
    } else {
      fromStore = key->UpdateQuoteField(field) != FALSE;
    }
    std::string text;
    const int value = key->GetFieldString(field, text, 0);
    keyOf(row, value, text);
    return fromStore ? key->GetSymbolID() : std::string();
  };
  // A kept row whose value changed takes it as the store hands it over: the value its key would read (a key
  // shows a value without a text by its number).
  auto keyOfValue = [&keyOf](QuoteRow& row, const QuoteValue& value) {
    row.sortKey = kNoSortValue;
    row.textKey = "--";
    keyOf(row, value.number, value.hasText ? value.text : StrFormat("%d", value.number));
  };
  m_sortKeys->Fill(m_rows, field, m_pList->GetCount(), entryId, read, keyOfValue);
}

int CQuotePaneWnd::GetLastSortReads() const { return m_sortKeys->GetLastReadCount(); }

void CQuotePaneWnd::SortRows(int field) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || m_pList == nullptr || !m_pTitleList) return;
  SetRowKeys(field);
  m_nSubscribedTop = -1;
  const int cursorPosition =
      m_nCurRow >= 0 && m_nCurRow < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(m_nCurRow)].position : 0;
  const bool byPosition = data->GetShowSubTitle() && data->GetPartialSort();
  std::vector<UINT> positions;
  std::vector<UINT> entries;
  if (m_nSortDir != QuoteRowOrder::kSortOff) {
    QuoteRowOrder::SortFromNaturalOrder(m_rows, byPosition, m_nSortDir, QuoteRowOrder::IsTextKeyField(field));
    QuoteRowOrder::SaveRowOrder(m_rows, positions, entries);
  } else {
    QuoteRowOrder::RestoreNaturalOrder(m_rows, byPosition);
  }
  data->SetSortIdxInList(positions);
  data->SetSortIdx(entries);
  for (size_t i = 0; i < m_rows.size(); ++i)
    if (m_rows[i].position == cursorPosition) m_nCurRow = static_cast<int>(i);
  if (m_nSortDir == QuoteRowOrder::kSortOff) m_nSortField = -1;
  data->SetSort(m_nSortField, m_nSortDir);
  PushListToGrids(FALSE);
  for (auto& grid : m_grids) {
    grid->SetSortDir(m_nSortDir);
    grid->Invalidate(FALSE);
  }
  PlaceGridRows();
  SetModified(2, TRUE, FALSE);
}

void CQuotePaneWnd::OnSortColumn(int field, BOOL toggle) {
  if (GetQuoteModeData() == nullptr || m_pList == nullptr || !m_pTitleList) return;
  m_nPrevSortField = m_nSortField;
  if (toggle) m_nSortDir = QuoteRowOrder::NextSortDir(m_nSortField, m_nSortDir, field);
  m_nSortField = field;
  // A chosen sort first has the data service fetch every item of the list; the sort waits for it.
  if (toggle && StartBackFetch()) return;
  SortRows(field);
}

// ---- data -------------------------------------------------------------------------------------------------------------

CStockKey* CQuotePaneWnd::GetEntryStockKey(int entry) {
  if (m_pList == nullptr || entry < 0 || entry >= m_pList->GetCount()) return nullptr;
  std::string id;
  m_pList->GetSymbolID(entry, id, FALSE);
  return GetEntryStockKey(entry, id);
}

CStockKey* CQuotePaneWnd::GetEntryStockKey(int entry, const std::string& id) {
  if (m_pList == nullptr || entry < 0 || entry >= m_pList->GetCount()) return nullptr;
  // A subscribed row reads the main pool's key, which the quotes keep up to date; any other row the list's.
  if (!id.empty())
    if (CStockKey* pooled = m_mainPool->FindPoolStockKey(id)) return pooled;
  return m_pList->GetStockKey(entry);
}

std::string CQuotePaneWnd::GetCornerText() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data != nullptr && data->GetShowCursor()) return std::string();
  return GetMoreColumnsMark(this);
}

BOOL CQuotePaneWnd::GetKBarValues(int entry, int values[4]) {
  // The state the quote path keeps; a row it has not seen yet reads its key.
  if (const std::array<int, 4>* state = m_cues->GetKBarState(entry)) {
    std::copy(state->begin(), state->end(), values);
    return TRUE;
  }
  CStockKey* key = GetEntryStockKey(entry);
  if (key == nullptr) return FALSE;
  values[0] = key->GetField(kFieldOpen);
  values[1] = key->GetField(kFieldHigh);
  values[2] = key->GetField(kFieldLow);
  values[3] = key->GetField(kFieldLast);
  return TRUE;
}

LRESULT CQuotePaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(static_cast<int>(wParam), lParam);
    case WM_KVS_NOTIFY:
      return OnKvsNotify(static_cast<int>(wParam), lParam);
    case WM_PANE_RELOAD:
      return OnPaneReload();
    case WM_QUOTE_CALC_DONE:
      return OnCalcDone();
    case kWmQuoteBufferNotify:
      return OnBufferNotify(wParam);
    case WM_KEYDOWN:
      if (OnKeyDownMessage(static_cast<UINT>(wParam))) return 0;
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_ANALYSIS_OPEN_SYMBOL:
      return wParam != 0 ? OnAnalysisOpenSymbol(reinterpret_cast<const char*>(wParam)) : 0;
    case WM_SYMBOL_EDIT_CALL:
      return OnSymbolEditCall(wParam, reinterpret_cast<SymbolEditCall*>(lParam));
    case WM_ANALYSIS_SYMBOL_MENU:
      return OnChartSymbolMenu(reinterpret_cast<const char*>(wParam),
                               CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    case WM_WARRANT_ANALYZE:
      return OnWarrantAnalyze(wParam != 0 ? reinterpret_cast<const char*>(wParam) : "");
    case WM_ANALYSIS_PICK_SYMBOL:
      return wParam != 0 ? OnAnalysisPickSymbol(reinterpret_cast<const char*>(wParam)) : 0;
    case WM_ANALYSIS_CHART_TAB:
      if (CQuoteModeData* data = GetQuoteModeData()) data->SetWrtChartType(static_cast<int>(wParam));
      return 0;
    case WM_VSCROLL:
      return OnVScroll(LOWORD(static_cast<std::uintptr_t>(wParam)),
                       static_cast<short>(HIWORD(static_cast<std::uintptr_t>(wParam))));
    case WM_MOUSEWHEEL:
      return OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam));
    case WM_MOUSEMOVE:
      OnHeaderMouseMove(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_MOUSELEAVE:
      OnHeaderMouseLeave();
      return 1;
    case WM_SETCURSOR:
      if (OnHeaderSetCursor()) return TRUE;
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_LBUTTONDOWN:
      if (OnHeaderLButtonDown(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))) return 0;
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_PANE_SYMBOL:
      if (wParam != 0) OnPaneSymbol(reinterpret_cast<const char*>(wParam));
      return 0;
    case WM_PANE_LISTID:
      return OnSetListID(reinterpret_cast<const CListID*>(wParam), reinterpret_cast<const char*>(lParam));
    case WM_TIMER:
      if (OnCycleTimers(static_cast<UINT_PTR>(wParam))) return 0;
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_COMMAND:
      if (LOWORD(static_cast<std::uintptr_t>(wParam)) == ID_QUOTE_TOGGLE_CYCLE) {
        OnToggleCycle();
        return 0;
      }
      if (LOWORD(static_cast<std::uintptr_t>(wParam)) == ID_QUOTE_COLUMNS_LEFT ||
          LOWORD(static_cast<std::uintptr_t>(wParam)) == ID_QUOTE_COLUMNS_RIGHT) {
        ScrollGridColumns(LOWORD(static_cast<std::uintptr_t>(wParam)) == ID_QUOTE_COLUMNS_RIGHT);
        return 0;
      }
      if (HIWORD(static_cast<std::uintptr_t>(wParam)) == CBN_SELCHANGE) {
        const UINT control = LOWORD(static_cast<std::uintptr_t>(wParam));
        if (control == IDC_QUOTE_LIST_KIND || control == IDC_QUOTE_LIST) {
          OnListComboChosen(control);
          return 0;
        }
      }
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_NOTIFY:
      if (lParam != 0 && OnGridNotify(static_cast<UINT>(wParam), reinterpret_cast<const NMHDR*>(lParam))) return 0;
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_PANE_FORCE_SYMBOL:
      // For a quote pane the forced link carries a list-id text.
      return wParam != 0 && OnForceListID(reinterpret_cast<const char*>(wParam));
    case WM_PANE_COLORS_CHANGED:
      ApplyComboColors();
      if (m_btnColLeft) m_btnColLeft->Invalidate(FALSE);
      if (m_btnColRight) m_btnColRight->Invalidate(FALSE);
      return CPaneWnd::WindowProc(message, wParam, lParam);
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}

void CQuotePaneWnd::OnDestroy() {
  KillTimer(kQuoteTimerAutoSortWatch);
  StopAutoSort();
  for (UINT_PTR timer : {kQuotePageCycleTimer, kQuoteFieldRowTimer, kQuoteTimerBkCue, kQuoteTimerSignalCue,
                         kQuoteTimerAlert, kQuoteTimerWidths}) {
    KillTimer(timer);
  }
  if (m_scrollBar && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->DestroyWindow();
  if (m_pToolTip) m_pToolTip->Destroy();
  m_pToolTip.reset();
  DestroyAnalysisViews();
  DestroyGrids();
  m_rows.clear();
  ReleaseList();
  CPaneWnd::OnDestroy();
}
