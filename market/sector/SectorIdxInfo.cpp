/*
 * Fills, sorts, sizes and scrolls a grid of a sector's members or of one member's peers inside a
 * sector pane. LoadMembers makes m_members from the key's text, and its order is the source index
 * shared by m_memberIndex, the quote buffer's rows and the grid's items, whereas m_selectedRow and
 * m_topRow count sorted rows. Init, Reload and SetType run the chain of members, quote list,
 * buffer, sort, widths and child windows. Notices, resizing and the relayout timer do their work
 * only while m_loaded is set. The active symbol, sort and scroll position live in the pane's mode
 * data under GetEntry.
 */
#include "market/sector/SectorIdxInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "controls/GridConstants.h"
#include "controls/QuoteCell.h"
#include "data/FieldTextMap.h"
#include "data/QuoteDataBuf.h"
#include "data/RelatedSymbols.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/sector/SectorCSTab.h"
#include "market/sector/SectorConstants.h"
#include "market/sector/SectorIdxInfoGrid.h"
#include "market/sector/SectorMembers.h"
#include "market/sector/SectorNotify.h"
#include "market/sector/SectorPaneWnd.h"
#include "pages/panes/PaneHost.h"
#include "pages/model/SectorModeData.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "tick/ScrollSteps.h"

using namespace sector;

namespace {
constexpr UINT kGridCtrlId = 8889;
constexpr UINT kScrollBarCtrlId = 8890;
constexpr UINT kTabCtrlId = 8891;
// The longest field lists in ColumnTable have eight entries, so the grid is created with eight
// slots.
constexpr int kGridColumnSlots = 8;
// The flat scroll bar's style: a visible vertical child.
constexpr DWORD kScrollBarStyle = 0x50000301;
// String ids of the column titles; ApplyColumns loads the texts.
constexpr UINT IDS_INFO_NAME = 62679;
constexpr UINT IDS_INFO_CHANGE = 62680;
constexpr UINT IDS_INFO_CHANGE_RATE = 62681;
constexpr UINT IDS_INFO_PRICE_EARNINGS = 62682;
constexpr UINT IDS_INFO_DIVIDEND_YIELD = 62683;
constexpr UINT IDS_INFO_EARNINGS = 62684;
constexpr UINT IDS_INFO_BOOK_VALUE = 62685;
constexpr UINT IDS_INFO_BID = 62686;
constexpr UINT IDS_INFO_ASK = 62687;
constexpr UINT IDS_INFO_LAST = 62688;
constexpr UINT IDS_INFO_LAST_VOLUME = 62689;
constexpr UINT IDS_INFO_VOLUME = 62690;
constexpr UINT IDS_INFO_PREV_VOLUME = 62691;
constexpr UINT IDS_INFO_BID_VOLUME = 62692;
constexpr UINT IDS_INFO_ASK_VOLUME = 62693;
constexpr UINT IDS_INFO_STOCK_VALUE = 40307;
constexpr UINT IDS_INFO_WEIGHT = 40308;
constexpr UINT IDS_INFO_RELATIVE = 40310;
// Notification types the view reloads on.
constexpr int kNotifyTable = 1;
constexpr int kNotifyTableChange = 2;
// Types 3 to 6 bring quotes for the pool; type 3 also lets the sector's own key ask for its member
// text again.
constexpr int kNotifyFirstQuote = 3;
constexpr int kNotifyLastQuote = 6;
// The payload of this type names the sector whose cached member text is dropped.
constexpr int kNotifyMembersChanged = 8;
constexpr int kNotifyReloadFirst = 13;
constexpr int kNotifyReloadLast = 14;
// The title's room beyond its text: 8/10 of a double-byte character.
constexpr int kTitleRoomTenths = 8;
constexpr int kTitleTenths = 10;
// A member without a key counts two digits wide outside the name column.
constexpr int kKeylessDigits = 2;
// FitWidths hides columns from the right but leaves this many at the left.
constexpr int kKeptColumns = 2;
// Timer 1 looks at the recorded texts every third tick.
constexpr UINT kRelayoutTimer = 1;
constexpr UINT kRelayoutTimerMs = 3000;
constexpr int kRelayoutTicks = 3;
// Starting at 2 makes the first tick count 3, so the first check comes after about 3 seconds and
// later ones every 9.
constexpr int kFirstTickCount = 2;
// OnMouseWheel ignores a turn that is not a multiple of this.
constexpr int kWheelNotch = 120;

// One column set. Entry c of fields and entry c of titles describe the same column, so both lists
// must have the same length and order.
struct ViewColumns {
  BOOL upper;
  int type;
  std::vector<int> fields;
  std::vector<UINT> titles;
};

// The columns of each view and type; the lower view's type 0 is the upper view's.
const std::vector<ViewColumns>& ColumnTable() {
  // Built on the first call and kept for the life of the program, which is what allows FindColumns
  // to return a reference into it.
  static const std::vector<ViewColumns> table = {
      {TRUE, 0, {kFieldName, kFieldChangeRatio, kFieldDividendYield, kFieldEarningsPerShare},
       {IDS_INFO_NAME, IDS_INFO_CHANGE_RATE, IDS_INFO_DIVIDEND_YIELD, IDS_INFO_EARNINGS}},
      {TRUE, 1, {kFieldName, kFieldStockValue, kFieldSectorShare, CSectorIdxInfoGrid::kFieldRelative},
       {IDS_INFO_NAME, IDS_INFO_STOCK_VALUE, IDS_INFO_WEIGHT, IDS_INFO_RELATIVE}},
      {FALSE, 1,
       {kFieldName, kFieldBid, kFieldAsk, kFieldLast, kFieldChange, kFieldChangeRatio, kFieldTotalVolume, kFieldPriceBase},
       {IDS_INFO_NAME, IDS_INFO_BID, IDS_INFO_ASK, IDS_INFO_LAST, IDS_INFO_CHANGE, IDS_INFO_CHANGE_RATE, IDS_INFO_VOLUME,
        IDS_INFO_PREV_VOLUME}},
      {FALSE, 2,
       {kFieldName, kFieldBid, kFieldAsk, kFieldLast, kFieldBidSize, kFieldAskSize, kTickFieldVolume,
        kFieldTotalVolume},
       {IDS_INFO_NAME, IDS_INFO_BID, IDS_INFO_ASK, IDS_INFO_LAST, IDS_INFO_BID_VOLUME, IDS_INFO_ASK_VOLUME,
        IDS_INFO_LAST_VOLUME, IDS_INFO_VOLUME}},
      {FALSE, 3,
       {kFieldName, kFieldChangeRatio, kFieldPriceEarnings, kFieldDividendYield, kFieldEarningsPerShare,
        kFieldBookValue},
       {IDS_INFO_NAME, IDS_INFO_CHANGE_RATE, IDS_INFO_PRICE_EARNINGS, IDS_INFO_DIVIDEND_YIELD, IDS_INFO_EARNINGS,
        IDS_INFO_BOOK_VALUE}},
  };
  return table;
}

// A pair without an entry gets the first one. The lower view's type 0 relies on this, so the upper
// view's type 0 must stay at the front of the table.
const ViewColumns& FindColumns(BOOL upper, int type) {
  const std::vector<ViewColumns>& table = ColumnTable();
  for (const ViewColumns& c : table)
    if (c.upper == upper && c.type == type) return c;
  return table.front();
}
}  // namespace

// The helpers exist from construction on, but the child windows are made in OnCreate; until then
// the grid, tabs and scroll bar have no window handle.
CSectorIdxInfo::CSectorIdxInfo()
    : m_grid(std::make_unique<CSectorIdxInfoGrid>()),
      m_tabs(std::make_unique<CSectorCSTab>()),
      m_scrollBar(std::make_unique<CFlatScrollbar>()),
      m_textMap(std::make_unique<CFieldTextMap>()),
      m_related(std::make_unique<CRelatedSymbols>()) {}

CSectorIdxInfo::~CSectorIdxInfo() = default;

// The window starts with an empty rectangle, and OnSize does no layout until it has a width and a
// height.
BOOL CSectorIdxInfo::Create(CWnd* parent, UINT id) {
  return CWnd::Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), parent, id);
}

// Null when there is no parent or the parent is not a sector pane; callers test for it.
CSectorPaneWnd* CSectorIdxInfo::GetPane() const { return dynamic_cast<CSectorPaneWnd*>(GetParent()); }

CSectorModeData* CSectorIdxInfo::GetModeData() const {
  CSectorPaneWnd* pane = GetPane();
  return pane != nullptr ? pane->GetSectorModeData() : nullptr;
}

int CSectorIdxInfo::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  CColorSet* colors = GetWndColorSet(this);
  // The tests stop at the first failure, so the children after it are not created. Returning -1
  // from WM_CREATE then cancels the view's own window.
  if (colors == nullptr || m_grid->Create(this, CRect(), kGridCtrlId, kGridColumnSlots) == -1 ||
      !m_scrollBar->Create(kScrollBarStyle, CRect(), this, kScrollBarCtrlId) ||
      !m_tabs->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kTabCtrlId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSectorIdxInfo: a child of the view could not be made");
    return -1;
  }
  // The grid draws in the pane's colours, whatever a program-wide source gave it.
  m_grid->SetColorSet(colors);
  m_scrollBar->SetColorStyle(colors->GetActiveStyle());
  // The scroll bar and tabs stay hidden until LayoutChildren finds that they are needed.
  m_scrollBar->ShowWindow(SW_HIDE);
  m_tabs->SetColorSet(colors);
  m_tabs->ShowWindow(SW_HIDE);
  m_grid->SetOwnerPane(GetPane());
  m_grid->SetView(this);
  m_dirty = TRUE;
  m_tickCount = kFirstTickCount;
  SetTimer(kRelayoutTimer, kRelayoutTimerMs);
  return 0;
}

void CSectorIdxInfo::OnDestroy() {
  KillTimer(kRelayoutTimer);
  // The list is taken from the pool once; the zeroed id marks it as gone.
  if (m_quoteListId != 0) m_pool.RemoveQuoteListWithData(m_quoteListId);
  m_quoteListId = 0;
  // The grid was handed a plain pointer to m_buffer, so it is detached before the windows are
  // destroyed.
  m_grid->SetSymbolList(nullptr, 0, FALSE);
  m_related->Release();
  m_grid->DestroyWindow();
  m_scrollBar->DestroyWindow();
  m_tabs->DestroyWindow();
  CWnd::OnDestroy();
}

void CSectorIdxInfo::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A minimized or empty window keeps its last layout, since widths fitted to no room would hide
  // columns.
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0) return;
  m_grid->MoveWindow(0, 0, cx, cy);
  // Before the first load the grid just fills the client area; the tabs and scroll bar are placed
  // once there are members to count.
  if (!m_loaded) return;
  FitColumns();
  LayoutChildren();
}

// ---- what the view shows -------------------------------------------------------------------------------------------

std::vector<int> CSectorIdxInfo::GetColumnFields(int type) const { return FindColumns(IsUpperView(), type).fields; }

std::vector<UINT> CSectorIdxInfo::GetColumnTitles(int type) const { return FindColumns(IsUpperView(), type).titles; }

// The lower view in type 0 shares entry 1 with the upper view, and with it the stored symbol, sort
// and first row. The lower view's other types use entry 2.
int CSectorIdxInfo::GetEntry() const { return IsUpperView() || m_type == 0 ? 1 : 2; }

// The lower view has no tab for type 0: its types 1, 2 and 3 are tabs 0, 1 and 2, and type 0 gives
// -1. OnTabChanged does the reverse.
int CSectorIdxInfo::TabOfType(int type) const { return IsUpperView() ? type : type - 1; }

CStockKey* CSectorIdxInfo::GetSectorKey() {
  CSectorPaneWnd* pane = GetPane();
  if (pane == nullptr) return nullptr;
  // The lower view lists the peers of the upper view's active member, in type 0 the selected sector's members.
  return pane->GetLinkedKey(IsUpperView() || m_type == 0 ? CSectorPaneWnd::kLinkedSector
                                                          : CSectorPaneWnd::kLinkedMember);
}

// This tests the same condition as GetSectorKey. The two must change together, or a member's key
// would be asked for a sector's item.
int CSectorIdxInfo::GetMembersItem() const {
  return IsUpperView() || m_type == 0 ? kDBSectorMembers : kDBMemberPeers;
}

// ---- members -------------------------------------------------------------------------------------------------------

void CSectorIdxInfo::LoadMembers(CStockKey* sector) {
  // Both are emptied first, so a null sector leaves an empty view and not the previous sector's
  // members.
  m_members.clear();
  m_memberIndex.clear();
  if (sector == nullptr) return;
  const std::string id = sector->GetAttr().GetID();
  // A text once read serves later loads of the same id until a kNotifyMembersChanged notice erases
  // the entry.
  auto cached = m_memberCache.find(id);
  std::string text;
  if (cached != m_memberCache.end()) {
    text = cached->second;
  } else {
    text = ReadMemberText(sector, GetMembersItem(), true);
    // A sector without its text is asked again next time.
    if (!text.empty()) m_memberCache[id] = text;
  }
  m_members = ResolveMembers(text);
  // The index must be rebuilt with the list, as MemberIndex's answers are used directly as
  // positions in m_members. If an id occurred twice, the later position would stand.
  for (size_t i = 0; i < m_members.size(); ++i) m_memberIndex[m_members[i]] = static_cast<int>(i);
}

int CSectorIdxInfo::MemberIndex(const std::string& id) const {
  auto it = m_memberIndex.find(id);
  return it != m_memberIndex.end() ? it->second : -1;
}

// Rows 0 to n-1 are loaded in member order, so buffer row i is m_members[i]; CellText and
// UpdateMemberRow depend on that. The previous buffer is freed here, and ReloadMembers then gives
// the grid the new pointer.
void CSectorIdxInfo::CreateQuoteBuffer() {
  m_buffer = std::make_unique<CQuoteDataBuf>();
  std::vector<int> rows(m_members.size());
  std::iota(rows.begin(), rows.end(), 0);
  m_buffer->LoadRows(m_pool, m_members, m_fields, rows);
}

// Gathers the sectors the members belong to and builds the list the weights are worked out from.
// The members are looked up in the pool, so ReloadMembers calls this after updating the pool's
// quote list. The lower view only releases what it had.
void CSectorIdxInfo::BuildRelatedList() {
  m_related->Release();
  if (!IsUpperView()) return;
  std::vector<std::string> sectors;
  for (const std::string& id : m_members) GetExtAttrV1List(m_pool.FindPoolStockKey(id), sectors);
  m_related->Build(sectors);
  StoreMemberWeights();
}

CStockList* CSectorIdxInfo::GetRelatedList() const { return m_related->GetList(); }

int CSectorIdxInfo::CalcMemberWeight(const CStockKey* key) const {
  return m_related->Ratio(key, RelatedRatioRules{.everyRelatedTraded = true, .unitOfLastRelated = true});
}

// Puts the weight into the key as a number and as text, so it can be read like a quoted field. A
// missing weight is stored as kMissingInt with the text "--". A null key or the lower view changes
// nothing.
void CSectorIdxInfo::StoreMemberWeight(CStockKey* key) {
  if (key == nullptr || !IsUpperView()) return;
  const int weight = CalcMemberWeight(key);
  key->SetField(kFieldSectorShare, weight,
                weight == kMissingInt ? std::string("--") : StrFormat("%.2f", weight / kSectorWeightScale));
}

void CSectorIdxInfo::StoreMemberWeights() {
  for (const std::string& id : m_members) StoreMemberWeight(m_pool.FindPoolStockKey(id));
}

// Init, Reload and SetType share this. m_fields must already hold the columns of the current type,
// because the buffer and the grid's column fields are both filled from it.
void CSectorIdxInfo::ReloadMembers() {
  LoadMembers(GetSectorKey());
  m_grid->SetRowKeys(m_members);
  if (m_members.empty()) {
    // The grid lets go of the buffer before it is freed; in the other order it would be left with
    // a dangling pointer.
    m_grid->SetSymbolList(nullptr, 0, FALSE);
    m_buffer.reset();
    m_grid->SetRowCount(0);
    m_grid->RefreshComputedTexts(FALSE);
    return;
  }
  const std::string text = JoinIds(m_members);
  // An id of 0 means that no list is registered yet. Later loads replace the text under the same
  // id, so the view keeps a single list in the pool.
  if (m_quoteListId != 0)
    m_pool.UpdateQuoteListWithData(m_quoteListId, text, TRUE, FALSE);
  else
    m_quoteListId = m_pool.AddQuoteListWithData(text, TRUE, FALSE, TRUE);
  m_grid->SetStockPool(&m_pool);
  BuildRelatedList();
  CreateQuoteBuffer();
  for (size_t c = 0; c < m_fields.size(); ++c) m_grid->SetColumnField(static_cast<int>(c), m_fields[c]);
  // The grid takes the new buffer only after it has been loaded and the column fields are set.
  m_grid->SetSymbolList(m_buffer.get(), 0, TRUE);
  m_grid->SetRowCount(static_cast<int>(m_members.size()));
  // The weights as they stand now are what a member's next change is told from.
  m_grid->RefreshComputedTexts(std::any_of(m_fields.begin(), m_fields.end(), CSectorIdxInfoGrid::IsComputedField));
}

// Rebuilds members, quotes, sort and layout but leaves the column titles alone. It therefore fits
// an unchanged type; a change of type goes through SetType, which also calls ApplyColumns.
void CSectorIdxInfo::Reload(BOOL refreshQuotes) {
  if (m_buffer) m_buffer->ResetRows();
  if (refreshQuotes && !m_members.empty()) {
    // This asks for the members listed so far, as ReloadMembers replaces the list only further
    // down.
    m_pool.UpdateStocksData(TRUE, JoinIds(m_members));
    m_grid->Invalidate(FALSE);
  }
  m_fields = GetColumnFields(m_type);
  ReloadMembers();
  RestoreSort();
  FitColumns();
  LayoutChildren();
  m_loaded = TRUE;
}

void CSectorIdxInfo::OnReload() {
  if (!m_loaded) return;
  // While the flag is down, a resize, timer tick or notice that arrives during the reload does
  // nothing. Reload raises it again at its end.
  m_loaded = FALSE;
  Reload(TRUE);
}

// Replaces the grid's columns by those of m_type. They are added with width 0 and get their real
// widths from FitColumns, so a caller has to run that afterwards.
void CSectorIdxInfo::ApplyColumns() {
  std::vector<std::string> titles;
  for (UINT id : GetColumnTitles(m_type)) titles.push_back(LoadString(id));
  m_grid->RemoveAllColumns();
  for (const std::string& title : titles) m_grid->AddColumn(title, 0);
  m_grid->ClearColumnFields();
  // ReloadMembers has already set these fields, but ClearColumnFields comes after it, so they are
  // set once more for the new columns.
  for (size_t c = 0; c < m_fields.size(); ++c) m_grid->SetColumnField(static_cast<int>(c), m_fields[c]);
  m_grid->SetFixedRowHeight(m_grid->GetFontHeight());
  m_grid->ShowHeader(m_showHeader);
}

// Loads the view from the pane's mode data; without mode data it leaves everything as it was. The
// order matters: RestoreSort looks for its field among the columns, and RestoreActiveSymbol needs
// the sorted rows to turn a member into a row.
void CSectorIdxInfo::Init() {
  CSectorModeData* data = GetModeData();
  if (data == nullptr) return;
  m_pool.Init(std::string());
  m_fields = GetColumnFields(m_type);
  m_grid->ResetSortStates();
  m_grid->SetSort(-1, 0);
  ReloadMembers();
  ApplyColumns();
  RestoreSort();
  RestoreActiveSymbol();
  // The stored row may lie beyond the present list. With 40 stored, 30 members and 10 visible
  // rows, LayoutChildren brings it down to 20, and the corrected value is saved below.
  m_topRow = static_cast<int>(data->GetScreenStart(GetEntry()));
  m_loaded = TRUE;
  FitColumns();
  LayoutChildren();
  SaveScreenStart(m_topRow);
  m_textMap->Reset();
  m_dirty = TRUE;
  m_tickCount = kFirstTickCount;
  if (GetSafeHwnd() != nullptr) SetTimer(kRelayoutTimer, kRelayoutTimerMs);
  m_grid->Invalidate(FALSE);
}

// Turning the view on reads the colours and the sign setting and then runs Init, which also
// restarts the timer. Turning it off lowers m_loaded first, so that notices no longer touch the
// grid while it is emptied.
void CSectorIdxInfo::Activate(BOOL active) {
  if (active) {
    if (CColorSet* colors = GetWndColorSet(this)) m_tabs->SetBKColor(colors->GetColor(kSectorColorBack));
    if (CSectorModeData* data = GetModeData()) m_showUpDownSign = data->GetShowUpDownSymbol();
    m_grid->SetShowUpDownSign(m_showUpDownSign);
    Init();
    return;
  }
  m_loaded = FALSE;
  m_selectedRow = 0;
  m_topRow = 0;
  m_current.clear();
  m_grid->SetFirstRow(0);
  m_grid->SetSelRow(0);
  m_grid->SetRowCount(0);
  m_grid->SetSymbolList(nullptr, 0, FALSE);
  m_grid->RemoveAllColumns();
  m_textMap->Reset();
  KillTimer(kRelayoutTimer);
  // The empty text keeps the list registered under its id, so the next ReloadMembers updates it
  // and does not add a second one.
  if (m_quoteListId != 0) m_pool.UpdateQuoteListWithData(m_quoteListId, std::string(), TRUE, FALSE);
}

// Pauses and resumes the quotes without clearing the grid or m_loaded. On resuming, Reload puts
// the members back into the pool's list; a view that was not loaded waits for Init.
void CSectorIdxInfo::SetQuotesActive(BOOL active) {
  if (!active) {
    KillTimer(kRelayoutTimer);
    if (m_quoteListId != 0) m_pool.UpdateQuoteListWithData(m_quoteListId, std::string(), TRUE, FALSE);
    return;
  }
  if (!m_loaded) return;
  Reload(TRUE);
  SetTimer(kRelayoutTimer, kRelayoutTimerMs);
}

void CSectorIdxInfo::SetType(int type) {
  if (type == m_type) return;
  m_type = type;
  // Before the first load only the type is kept, and Init takes its columns from it.
  if (!m_loaded) return;
  // The selection is remembered by id, because ReloadMembers may bring other members and the sort
  // may change the rows. It has to be read before m_members is replaced.
  const int selected = m_grid->GetRowItem(m_selectedRow);
  const std::string selectedId =
      selected >= 0 && selected < static_cast<int>(m_members.size()) ? m_members[static_cast<size_t>(selected)]
                                                                      : std::string();
  // The direction is read before ApplyColumns removes the columns it belongs to.
  const int state = m_grid->GetSortDirection();
  m_fields = GetColumnFields(m_type);
  // The lower view's type 0 lists the sector's members, its other types the active member's peers.
  ReloadMembers();
  ApplyColumns();
  // The field is looked up anew because its column may have moved or gone. A sort by kFieldBid in
  // the lower view's type 1 finds no column in type 3 and falls back to column 0 with state 0.
  const int column = m_grid->FindColumnOfField(m_sortFieldId);
  m_grid->SetSort(column >= 0 ? column : 0, column >= 0 ? state : 0);
  m_grid->Resort();
  const int index = MemberIndex(selectedId);
  // A member that is not in the new list leaves the selection on the first row.
  m_selectedRow = index >= 0 ? std::max(0, m_grid->FindRowOfSource(index)) : 0;
  FitColumns();
  LayoutChildren();
  m_dirty = TRUE;
  m_tickCount = kFirstTickCount;
  if (m_showTabs) m_tabs->SetCurSel(TabOfType(m_type));
}

void CSectorIdxInfo::ShowTabs(BOOL shown) {
  m_showTabs = shown;
  m_tabs->ResetTabs(IsUpperView() ? FALSE : TRUE);
  const int tab = TabOfType(m_type);
  // Type 0 of the lower view gives tab -1, which the range test keeps away from the tab control.
  if (tab >= 0 && tab < m_tabs->GetItemCount()) m_tabs->SetCurSel(tab);
  if (CColorSet* colors = GetWndColorSet(this)) m_tabs->SetBKColor(colors->GetColor(kSectorColorBack));
  if (CSectorModeData* data = GetModeData())
    if (CFontRef font = data->GetFontRef(kSectorTextFont)) m_tabs->SetTabFont(&font->GetFont(), FALSE);
  m_tabs->SetTabRotate(FALSE);
  LayoutChildren();
}

void CSectorIdxInfo::OnTabChanged() {
  CSectorModeData* data = GetModeData();
  const int tab = m_tabs->GetCurSel();
  if (!m_showTabs || data == nullptr || tab < 0 || tab >= m_tabs->GetItemCount()) return;
  // The reverse of TabOfType: tab 0 of the lower view is type 1.
  const int type = IsUpperView() ? tab : tab + 1;
  if (IsUpperView())
    data->SetFITabType(type);
  else
    data->SetCSTabType(type);
  SetType(type);
  m_grid->Invalidate(FALSE);
}

void CSectorIdxInfo::SetShowHeader(BOOL shown) {
  // A BOOL may hold any nonzero value for true, so both sides are reduced to true or false first;
  // 1 and 2 count as equal here.
  if ((shown != FALSE) == (m_showHeader != FALSE)) return;
  m_showHeader = shown;
  m_grid->ShowHeader(shown);
  if (!m_loaded) return;
  FitColumns();
  LayoutChildren();
  Invalidate(FALSE);
}

void CSectorIdxInfo::SetShowUpDownSign(BOOL shown) {
  if ((shown != FALSE) == (m_showUpDownSign != FALSE)) return;
  m_showUpDownSign = shown;
  // The sign takes part in the cell widths the grid works out, so a loaded view fits its columns
  // again.
  m_grid->SetShowUpDownSign(shown);
  if (!m_loaded) return;
  FitColumns();
  LayoutChildren();
  Invalidate(FALSE);
}

void CSectorIdxInfo::OnColorsChanged() {
  CColorSet* colors = GetWndColorSet(this);
  if (colors == nullptr) return;
  m_grid->SetColorSet(colors);
  m_scrollBar->SetColorStyle(colors->GetActiveStyle());
  m_tabs->SetColorSet(colors);
  m_tabs->SetBKColor(colors->GetColor(kSectorColorBack));
  Invalidate(FALSE);
  m_grid->Invalidate(FALSE);
  m_tabs->Invalidate(FALSE);
}

// ---- the active member ---------------------------------------------------------------------------------------------

void CSectorIdxInfo::SetActiveSymbol(const std::string& symbol) {
  CSectorModeData* data = GetModeData();
  if (data == nullptr) return;
  // m_current takes the previously stored symbol, not the new one. OnActiveSymbolChanged, called
  // next, compares against it; setting the same symbol twice in between would hide the change.
  m_current = data->GetActiveSymbolID(GetEntry());
  data->SetActiveSymbolID(GetEntry(), symbol);
}

void CSectorIdxInfo::OnActiveSymbolChanged(const std::string& symbol) {
  CSectorPaneWnd* pane = GetPane();
  // Call this after SetActiveSymbol. A symbol equal to the previous one, apart from case, causes
  // no refresh of the lower view and marks nothing modified.
  if (pane == nullptr || EqualsNoCase(symbol, m_current)) return;
  // The upper view's member (in type 0 the lower view's too) is the one whose peers the lower view lists.
  if (IsUpperView() || m_type == 0) {
    pane->RefreshLowerInfo();
    pane->SetModified(2, TRUE, FALSE);
  } else {
    pane->SetModified(1, TRUE, FALSE);
  }
}

// Selects the stored symbol if it is still a member. Otherwise the first member in source order
// becomes active and is written back, even if the sort shows it further down. An empty list leaves
// the stored symbol untouched.
void CSectorIdxInfo::RestoreActiveSymbol() {
  CSectorModeData* data = GetModeData();
  if (data == nullptr || m_members.empty()) return;
  const std::string stored = data->GetActiveSymbolID(GetEntry());
  const int index = MemberIndex(stored);
  if (index >= 0) {
    m_current = stored;
    m_selectedRow = std::max(0, m_grid->FindRowOfSource(index));
  } else {
    m_current = m_members.front();
    data->SetActiveSymbolID(GetEntry(), m_current);
    m_selectedRow = std::max(0, m_grid->FindRowOfSource(0));
  }
}

// Falls back to the first member as RestoreActiveSymbol does, but only reads and does not store
// the choice.
CStockKey* CSectorIdxInfo::GetActiveKey() {
  CSectorModeData* data = GetModeData();
  if (data == nullptr || m_members.empty()) return nullptr;
  const std::string stored = data->GetActiveSymbolID(GetEntry());
  return m_pool.FindPoolStockKey(MemberIndex(stored) >= 0 ? stored : m_members.front());
}

void CSectorIdxInfo::ResetSelection() {
  m_loaded = FALSE;
  m_topRow = 0;
  m_selectedRow = 0;
  m_grid->SetFirstRow(0);
  m_grid->SetRowCount(0);
  m_current.clear();
  m_textMap->Reset();
  if (CSectorModeData* data = GetModeData()) {
    // The stored row and symbol are cleared before Init, which would otherwise read them back and
    // restore the old position.
    data->SetScreenStart(GetEntry(), 0);
    data->SetActiveSymbolID(GetEntry(), std::string());
  }
  Init();
  if (!m_members.empty()) SetActiveSymbol(m_members[static_cast<size_t>(m_grid->GetRowItem(m_selectedRow))]);
  m_grid->Invalidate(FALSE);
}

// Ignores a symbol that is not listed. LayoutChildren must run before ResortKeepingState: it gives
// the new row to the grid, and the resort reads the selection back from there.
void CSectorIdxInfo::SelectMember(const std::string& symbol) {
  if (MemberIndex(symbol) < 0) return;
  SetActiveSymbol(symbol);
  OnActiveSymbolChanged(symbol);
  RestoreActiveSymbol();
  FitColumns();
  LayoutChildren();
  ResortKeepingState();
}

void CSectorIdxInfo::AnnounceSelected(BOOL open) {
  CSectorPaneWnd* pane = GetPane();
  if (pane == nullptr || m_selectedRow < 0 || m_selectedRow >= static_cast<int>(m_members.size())) return;
  // m_selectedRow counts sorted rows, so the grid translates it into the member's index. With a
  // sort active, using the row directly would name another member.
  const int item = m_grid->GetRowItem(m_selectedRow);
  if (item < 0 || item >= static_cast<int>(m_members.size())) return;
  const std::string symbol = m_members[static_cast<size_t>(item)];
  // In bare full screen the symbol is not passed on through the pane, but it still becomes the
  // active one here.
  if (!pane->IsBareFullScreen()) pane->SyncSymbol(symbol, std::string(), open);
  SetActiveSymbol(symbol);
  OnActiveSymbolChanged(symbol);
}

// The grid's selected item is a source index, which stays the same through a sort; its present row
// is looked up from it. If nothing valid is selected, m_selectedRow stays.
void CSectorIdxInfo::FollowGridSelection() {
  const int index = m_grid->GetSelItem();
  if (index >= 0 && index < static_cast<int>(m_members.size()))
    m_selectedRow = std::max(0, m_grid->FindRowOfSource(index));
}

// ---- sorting -------------------------------------------------------------------------------------------------------

void CSectorIdxInfo::SaveSort(int fieldId, int state) {
  // The field is stored and not the column, since columns differ by type: kFieldChangeRatio is
  // column 5 in the lower view's type 1 and column 1 in type 3.
  m_sortFieldId = fieldId;
  CSectorModeData* data = GetModeData();
  if (data == nullptr) return;
  data->SetSortFieldId(GetEntry(), static_cast<UINT>(fieldId));
  data->SetSortState(GetEntry(), static_cast<UINT>(state));
}

void CSectorIdxInfo::RestoreSort() {
  CSectorModeData* data = GetModeData();
  if (data == nullptr) return;
  m_sortFieldId = static_cast<int>(data->GetSortFieldId(GetEntry()));
  const int column = m_grid->FindColumnOfField(m_sortFieldId);
  // A stored field that the current columns do not show clears the sort: column -1 with state 0.
  m_grid->SetSort(column, column >= 0 ? static_cast<int>(data->GetSortState(GetEntry())) : 0);
  m_grid->Resort();
  if (column >= 0) FollowGridSelection();
}

// Sorts again in the direction the grid has now, whereas RestoreSort takes it from the mode data.
// Without the field's column it falls back to column 0, state 0.
void CSectorIdxInfo::ResortKeepingState() {
  const int column = m_grid->FindColumnOfField(m_sortFieldId);
  if (column >= 0)
    m_grid->SetSort(column, m_grid->GetSortDirection());
  else
    m_grid->SetSort(0, 0);
  m_grid->Resort();
  FollowGridSelection();
  SyncGridToScroll();
}

// ---- layout and column widths --------------------------------------------------------------------------------------

int CSectorIdxInfo::GetVisibleRows() const {
  if (GetSafeHwnd() == nullptr) return 0;
  CRect client;
  GetClientRect(&client);
  // Measured from the view's client area and not from the grid's window, because LayoutChildren
  // asks before it moves the grid.
  const int height = client.Height() - (m_showTabs ? kSectorTabHeight : 0);
  return height > 0 ? m_grid->GetVisibleRowCount(height) : 0;
}

// The bar takes width and no height, so showing it cannot change this answer. With no visible
// rows, one member is enough to need it.
BOOL CSectorIdxInfo::NeedsScrollBar() const {
  return static_cast<int>(m_members.size()) > GetVisibleRows() ? TRUE : FALSE;
}

void CSectorIdxInfo::ClampTopRow() {
  const int last = static_cast<int>(m_members.size()) - GetVisibleRows();
  // With 30 members and 12 visible rows the last top row is 18. With 5 members the limit is -7,
  // and the outer max turns that into 0.
  m_topRow = std::max(0, std::min(m_topRow, last));
}

// Places tabs, scroll bar and grid from the client size, the tabs along the bottom. The top row is
// clamped before the scroll bar gets its position, and the grid is synchronized last, when its
// size is final.
void CSectorIdxInfo::LayoutChildren() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int width = client.Width();
  const int height = client.Height();
  if (width <= 0 || height <= 0) return;
  m_textMap->Reset();
  int gridHeight = height;
  if (m_showTabs) {
    gridHeight = std::max(0, height - kSectorTabHeight);
    m_tabs->MoveWindow(0, gridHeight, width, kSectorTabHeight);
    m_tabs->ShowWindow(SW_SHOW);
  } else {
    m_tabs->ShowWindow(SW_HIDE);
  }
  ClampTopRow();
  int gridWidth = width;
  if (NeedsScrollBar()) {
    CSectorPaneWnd* pane = GetPane();
    // In bare full screen the grid keeps the whole width and the bar lies just beyond the edge.
    const bool bare = pane != nullptr && pane->IsBareFullScreen();
    if (!bare) gridWidth = std::max(0, width - kGridScrollStrip);
    m_scrollBar->MoveWindow(bare ? width : width - kGridScrollStrip, 0, kGridScrollStrip, gridHeight);
    m_scrollBar->SetScrollRange(0, static_cast<int>(m_members.size()) - 1, FALSE);
    m_scrollBar->SetPageSize(GetVisibleRows(), FALSE);
    m_scrollBar->SetScrollPos(m_topRow, TRUE);
    m_scrollBar->ShowWindow(SW_SHOW);
  } else {
    // All rows fit, so a leftover offset would only hide the first ones.
    m_topRow = 0;
    m_scrollBar->ShowWindow(SW_HIDE);
  }
  m_grid->MoveWindow(0, 0, gridWidth, gridHeight);
  SyncGridToScroll();
}

void CSectorIdxInfo::SyncGridToScroll() {
  m_grid->SetFirstRow(m_topRow);
  // For an empty list the inner min gives -1 and the outer max brings it back to 0.
  m_selectedRow = std::max(0, std::min(m_selectedRow, static_cast<int>(m_members.size()) - 1));
  // The grid counts its selection from the first visible row: row 14 with top row 10 is passed as
  // 4. A selected row scrolled off above gives a negative number.
  m_grid->SetSelRow(m_selectedRow - m_topRow);
  if (m_scrollBar->IsWindowVisible()) m_scrollBar->SetScrollPos(m_topRow, TRUE);
}

void CSectorIdxInfo::SaveScreenStart(int topRow) {
  if (CSectorModeData* data = GetModeData()) data->SetScreenStart(GetEntry(), static_cast<UINT>(std::max(0, topRow)));
}

// Fits the columns to the available width; a width of 0 means hidden. A total equal to the
// available width counts as too wide. For 80, 60, 50 and 70 in 200 the last column goes, and the
// 10 left over make 83, 63 and 54.
std::vector<int> CSectorIdxInfo::FitWidths(std::vector<int> widths, int available) {
  const auto sum = [&widths] { return std::accumulate(widths.begin(), widths.end(), 0); };
  const auto share = [&widths, available](int total) {
    std::vector<size_t> shown;
    for (size_t c = 0; c < widths.size(); ++c)
      if (widths[c] > 0) shown.push_back(c);
    if (shown.empty()) return;
    // The division drops a remainder, which the last shown column takes up: 60, 40 and 50 in 200
    // get 16 each, making 76 and 56, and the last gets 68.
    const int each = (available - total) / static_cast<int>(shown.size());
    int before = 0;
    for (size_t i = 0; i + 1 < shown.size(); ++i) {
      widths[shown[i]] += each;
      before += widths[shown[i]];
    }
    widths[shown.back()] = std::max(0, available - before);
  };
  if (sum() < available) {
    share(sum());
    return widths;
  }
  // Columns go from the right, one at a time, keeping the first two.
  for (size_t c = widths.size(); c-- > kKeptColumns && sum() >= available;) widths[c] = 0;
  // If the two kept columns are still too wide, only the second gives way: 150 and 100 in 200
  // become 150 and 50.
  if (sum() < available) {
    share(sum());
  } else if (widths.size() >= kKeptColumns) {
    // The first keeps its width; the second gets what is left, never a negative width.
    widths[1] = std::max(0, available - widths[0]);
  }
  return widths;
}

std::string CSectorIdxInfo::CellText(size_t member, int field) const {
  std::string text;
  CStockKey* key = m_pool.FindPoolStockKey(m_members[member]);
  // Computed fields are not in the quote buffer; their text is made from the key.
  if (CSectorIdxInfoGrid::IsComputedField(field)) return CSectorIdxInfoGrid::FormatComputed(key, field);
  if (m_buffer) m_buffer->GetFieldValue(static_cast<int>(member), field, text);
  // A name the buffer does not have yet is taken from the key, so the row can still be recognized
  // before its quote comes.
  if (field == kFieldName && (text.empty() || text == "--") && key != nullptr) text = CSectorPaneWnd::KeyName(key);
  return text;
}

// Gives each column the wider of its title and its widest cell over all members, then lets
// FitWidths match the total to the client width. Nothing is measured without the two fonts or the
// grid's window.
void CSectorIdxInfo::FitColumns() {
  CSectorModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kSectorTextFont) : nullptr;
  CFontRef digits = data != nullptr ? data->GetFontRef(kSectorDigitFont) : nullptr;
  if (!font || !digits || m_grid->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int available = client.Width() - (NeedsScrollBar() ? kGridScrollStrip : 0);
  CDC* dc = CGrid::GetMemDC(1, 1, FALSE);
  CFont* old = dc->SelectObject(&font->GetFont());
  const int wide = dc->GetTextExtent("國").cx;
  std::vector<int> widths;
  for (int c = 0; c < m_grid->GetColumnCount(); ++c) {
    CGridColumn info;
    m_grid->GetColumnInfo(c, &info);
    // With a double-byte character 20 pixels wide, the title gets 16 more than its text.
    widths.push_back(dc->GetTextExtent(info.title).cx + wide * kTitleRoomTenths / kTitleTenths);
  }
  dc->SelectObject(&digits->GetFont());
  const int keyless = kKeylessDigits * dc->GetTextExtent("0").cx;
  // The DC comes from CGrid, so it gets its former font back before the cells are measured.
  dc->SelectObject(old);
  for (size_t m = 0; m < m_members.size(); ++m) {
    const bool keyed = m_pool.FindPoolStockKey(m_members[m]) != nullptr;
    // The grid's columns and m_fields are bounded separately, as their counts may differ for a
    // moment while the type changes.
    for (size_t c = 0; c < widths.size() && c < m_fields.size(); ++c) {
      const int need = keyed || m_fields[c] == kFieldName ? m_grid->CalcCellWidth(m_fields[c], CellText(m, m_fields[c]))
                                                          : keyless;
      widths[c] = std::max(widths[c], need);
    }
  }
  widths = FitWidths(widths, available);
  for (size_t c = 0; c < widths.size(); ++c) m_grid->SetColumnWidth(static_cast<int>(c), widths[c]);
  // The rectangles derive from the widths, so they follow once all widths are set.
  m_grid->CalcColumnRects();
  m_grid->Invalidate(FALSE);
}

void CSectorIdxInfo::RepaintAll() {
  Invalidate(FALSE);
  m_grid->Invalidate(FALSE);
}

void CSectorIdxInfo::Relayout() {
  if (!m_loaded) return;
  // The row height comes first, because the number of visible rows, and so the need for a scroll
  // bar, depends on it.
  m_grid->SetFixedRowHeight(m_grid->GetFontHeight());
  LayoutChildren();
  FitColumns();
  Invalidate(FALSE);
}

// The recorded widest texts are measured every third tick; a column they no longer fit in lays the view out again.
void CSectorIdxInfo::OnTimer(UINT_PTR id) {
  if (id != kRelayoutTimer) {
    CWnd::OnTimer(id);
    return;
  }
  ++m_tickCount;
  // m_dirty is raised when texts were recorded or a relayout was asked for, so an idle view
  // measures nothing.
  if (m_tickCount % kRelayoutTicks != 0 || !m_dirty || !m_loaded) return;
  // A nonzero state comes from the kKvsRelayout notice and lays the view out without measuring.
  bool relayout = m_textMap->GetState() != 0;
  if (!relayout && m_textMap->IsValid()) {
    for (int c = 0; c < m_grid->GetColumnCount() && c < static_cast<int>(m_fields.size()); ++c) {
      CGridColumn info;
      std::string text;
      // Hidden columns are skipped: no text fits a width of 0, so they would force a relayout at
      // each check.
      if (!m_grid->GetColumnInfo(c, &info) || info.width == 0 || !m_textMap->Lookup(m_fields[c], text)) continue;
      if (m_grid->CalcCellWidth(m_fields[c], text) > info.width) relayout = true;
    }
  }
  if (relayout) Relayout();
  m_textMap->SetState(0);
  m_textMap->SetChanged(0);
  m_dirty = FALSE;
}

// ---- keys, scrolling and the grid's notices ------------------------------------------------------------------------

void CSectorIdxInfo::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  const int count = static_cast<int>(m_members.size());
  if (GetModeData() == nullptr || count == 0) {
    CWnd::OnKeyDown(ch, repeat, flags);
    return;
  }
  // At least 1, so that the page keys still move when the window is too low for a full row.
  const int visible = std::max(1, GetVisibleRows());
  switch (ch) {
    case VK_BACK:
    case VK_SPACE: {
      const int tabs = m_tabs->GetItemCount();
      if (tabs <= 0) return;
      const int tab = std::max(0, m_tabs->GetCurSel());
      // Adding tabs - 1 steps back without going below zero: with three tabs, Backspace on tab 0
      // gives (0 + 2) % 3 = 2.
      m_tabs->SetCurSel((tab + (ch == VK_BACK ? tabs - 1 : 1)) % tabs);
      OnTabChanged();
      return;
    }
    case VK_RETURN:
      // Enter moves nothing; it announces the present row below with open set.
      break;
    case VK_PRIOR:
      m_selectedRow = m_topRow = std::max(m_selectedRow - visible, 0);
      break;
    case VK_NEXT:
      // The top row may go too far here, and ClampTopRow corrects it. With 30 members, 10 visible
      // rows and row 25 selected, both become 29 and the top row then drops to 20.
      m_selectedRow = m_topRow = std::min(m_selectedRow + visible, count - 1);
      break;
    case VK_UP:
      // At the first row nothing moves, so nothing is saved or announced either.
      if (m_selectedRow < 1) return;
      --m_selectedRow;
      // From the first visible row the view scrolls a line up.
      if (m_selectedRow < m_topRow) m_topRow = m_selectedRow;
      break;
    case VK_DOWN:
      if (m_selectedRow + 1 >= count) return;
      ++m_selectedRow;
      // Scrolls just far enough to show the row: with 10 visible rows and top row 0, moving from
      // row 9 to 10 makes the top row 1.
      if (m_selectedRow >= m_topRow + visible && NeedsScrollBar()) m_topRow = m_selectedRow - visible + 1;
      break;
    default:
      return;
  }
  ClampTopRow();
  SaveScreenStart(m_topRow);
  SyncGridToScroll();
  m_grid->Invalidate(FALSE);
  // Moving the selection by key also makes that member the active one, not only Enter.
  AnnounceSelected(ch == VK_RETURN);
}

void CSectorIdxInfo::OnVScroll(UINT code, int position) {
  const int count = static_cast<int>(m_members.size());
  if (count == 0) return;
  const int visible = std::max(1, GetVisibleRows());
  int top = ListScrollTarget(code, position, m_topRow, visible, count);
  if (top == kNoListScroll) return;
  // A target above the list becomes 0 and one past its end is dropped; ClampTopRow then keeps the
  // last page full. The selected row stays the same, even if it leaves the visible part.
  if (top < 0) top = 0;
  if (top >= count) return;
  m_topRow = top;
  ClampTopRow();
  SaveScreenStart(m_topRow);
  SyncGridToScroll();
  m_grid->Invalidate(FALSE);
}

BOOL CSectorIdxInfo::OnMouseWheel(UINT /*flags*/, short delta, CPoint /*point*/) {
  // One message scrolls one page whatever its size: a delta of -240 still sends a single page
  // down. The turn goes through WM_VSCROLL so that OnVScroll does all clamping and saving.
  if (delta != 0 && delta % kWheelNotch == 0 && NeedsScrollBar())
    SendMessage(WM_VSCROLL, delta < 0 ? SB_PAGEDOWN : SB_PAGEUP, reinterpret_cast<LPARAM>(m_scrollBar->GetSafeHwnd()));
  return TRUE;
}

BOOL CSectorIdxInfo::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (GetModeData() != nullptr && header != nullptr && header->hwndFrom == m_grid->GetSafeHwnd()) {
    if (wParam == GRID_NOTIFY_ROW_CLICK) {
      const int row = static_cast<int>(header->code);
      // The notice carries the visible row; the top row is added to get the sorted row. With top
      // row 10, a click on visible row 2 selects row 12.
      if (row >= 0 && row + m_topRow < static_cast<int>(m_members.size())) {
        m_selectedRow = row + m_topRow;
        m_grid->SetSelRow(row);
        m_grid->Invalidate(FALSE);
      }
    } else if (wParam == GRID_NOTIFY_HEADER_CLICK) {
      // After the sort the same member usually sits on another row, so the selection is looked up
      // before the grid is synchronized.
      m_grid->SortByColumn();
      m_sortFieldId = m_grid->GetSortField();
      FollowGridSelection();
      SyncGridToScroll();
    } else if (wParam == kTickGridSelNotify) {
      FollowGridSelection();
    }
  }
  return CWnd::OnNotify(wParam, lParam, result);
}

LRESULT CSectorIdxInfo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_VSCROLL:
      // The position travels in the message's high word and is read as a signed 16-bit number.
      OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_PANEFRAME_SELECT_TAB:
      OnTabChanged();
      if (CSectorPaneWnd* pane = GetPane()) pane->SetModified(1, TRUE, FALSE);
      return 0;
    case WM_KVS_NOTIFY:
      if (wParam == kKvsNotifyData && lParam != 0) {
        std::int32_t code = 0;
        // The payload is raw bytes, so the code is copied out and needs no alignment at that
        // offset.
        std::memcpy(&code, reinterpret_cast<const char*>(lParam) + kKvsCodeOffset, sizeof(code));
        if (code == kKvsRelayout) {
          // The layout is not done at once: the timer picks up the state at its next check, so
          // several notices cost one relayout.
          m_dirty = TRUE;
          m_textMap->SetState(1);
        } else if (code == kKvsRepaintFirst || code == kKvsRepaintSecond) {
          RepaintAll();
        }
      }
      return 0;
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

// Prints the grid, then the scroll bar and tabs if they show, each at its screen offset from the
// view times scale. A child 100 pixels down at scale 4 is drawn 400 down.
void CSectorIdxInfo::Print(CDC* dc, int scale) {
  if (dc == nullptr || !IsWindowVisible()) return;
  CRect view, child;
  GetWindowRect(&view);
  m_grid->GetWindowRect(&child);
  const CPoint before = dc->OffsetViewportOrg(scale * (child.left - view.left), scale * (child.top - view.top));
  m_grid->Paint(*dc);
  // The origin is put back before the other children, since they get their offsets as arguments
  // and would otherwise be shifted twice.
  dc->SetViewportOrg(before.x, before.y);
  const auto offset = [&](CWnd& wnd) {
    wnd.GetWindowRect(&child);
    return CPoint(scale * (child.left - view.left), scale * (child.top - view.top));
  };
  if (m_scrollBar->IsWindowVisible()) {
    const CPoint at = offset(*m_scrollBar);
    m_scrollBar->Printing(dc, scale, at.x, at.y);
  }
  if (m_showTabs && m_tabs->IsWindowVisible()) {
    const CPoint at = offset(*m_tabs);
    m_tabs->PrintTo(dc, scale, at.x, at.y);
  }
}

// ---- quotes --------------------------------------------------------------------------------------------------------

void CSectorIdxInfo::TakeRelatedNotify(int type, const void* payload) {
  if (!m_related->TakeNotify(type, reinterpret_cast<LPARAM>(payload))) return;
  // A sector's quote changes the weights of all its members: both computed cells of every row are marked anew.
  const bool quote = type == kNotifyFirstQuote || type == kHqsQuoteOrTick ||
                     ((type == kHqsTick || type == kHqsListQuote) && NotifyTouchesQuote(type, payload));
  if (!quote || (m_grid->FindColumnOfField(kFieldSectorShare) < 0 &&
                 m_grid->FindColumnOfField(CSectorIdxInfoGrid::kFieldRelative) < 0))
    return;
  // The new weights must be in the keys before the marks are updated, as the marks tell a change
  // from the stored values.
  StoreMemberWeights();
  for (const std::string& id : m_members) m_grid->UpdateComputedMarks(m_pool.FindPoolStockKey(id));
  m_grid->Invalidate(FALSE);
}

// Brings one member's quote into the row. The key is updated first, then its weight, then the
// buffer row, and only then is the change judged and drawn. A key that is not a member is ignored.
void CSectorIdxInfo::UpdateMemberRow(CStockKey* key) {
  const int row = key != nullptr ? MemberIndex(key->GetSymbolID()) : -1;
  if (row < 0 || !m_buffer) return;
  key->UpdateQuote();
  StoreMemberWeight(key);
  // The row is the member's index, which is also its buffer row. The call is handed m_textMap,
  // whose recorded texts OnTimer later measures.
  m_buffer->UpdateField(key, nullptr, nullptr, {}, row, m_textMap.get(), FALSE, 0);
  if (m_textMap->IsValid()) m_dirty = TRUE;
  CSectorPaneWnd* pane = GetPane();
  // While the splitter is dragged the data is kept current but not drawn; the pane is told that a
  // redraw is due.
  if (pane != nullptr && pane->IsSplitterTracking()) {
    pane->SetRedrawPending(TRUE);
    return;
  }
  m_grid->UpdateComputedMarks(key);
  // A marked computed cell repaints the whole grid; otherwise only this row is redrawn, and only
  // if it changed.
  if (m_grid->IsComputedMarked(key->GetSymbolID(), kFieldSectorShare) ||
      m_grid->IsComputedMarked(key->GetSymbolID(), CSectorIdxInfoGrid::kFieldRelative))
    m_grid->Invalidate(FALSE);
  else
    m_grid->RedrawRowIfChanged(row);
}

void CSectorIdxInfo::OnDataNotify(int type, const void* payload) {
  // Notices before the first load are dropped, since Init reads everything afresh.
  if (!m_loaded) return;
  // This comes first, so that the weights reflect a sector's new quote before the member rows
  // below are updated.
  if (IsUpperView()) TakeRelatedNotify(type, payload);
  if (type == kNotifyTable || type == kNotifyTableChange) {
    Reload(FALSE);
  } else if (type >= kNotifyFirstQuote && type <= kNotifyLastQuote) {
    // A sector's own quote may bring a new member text: the key asks for its item again.
    if (type == kNotifyFirstQuote)
      if (CStockKey* sector = GetSectorKey(); sector != nullptr && sector->OnHQSDataNotify(type, payload) != 0)
        sector->UpdateDBData(GetMembersItem(), std::string());
    // The pool takes the quotes the notice brings; each member whose key changed redraws its row.
    if (m_pool.DoHQSDataNotify(type, payload) > 0)
      for (const std::string& id : m_members) {
        // The key itself decides whether the notice concerned it; members without a key in the
        // pool are passed over.
        CStockKey* key = m_pool.FindPoolStockKey(id);
        if (key != nullptr && key->OnHQSDataNotify(type, payload) != 0) UpdateMemberRow(key);
      }
  } else if (type == kNotifyMembersChanged) {
    if (payload != nullptr) {
      // The id need not end in a zero byte: strnlen stops at the count's offset at the latest.
      // Erasing the entry before Reload makes LoadMembers read the text anew; without a payload
      // the cached text is used again.
      const char* text = static_cast<const char*>(payload);
      // The symbol's id fills the payload up to its count.
      m_memberCache.erase(std::string(text, strnlen(text, kSectorNotifyCountOffset)));
    }
    Reload(FALSE);
    Relayout();
  } else if (type >= kNotifyReloadFirst && type <= kNotifyReloadLast) {
    // Unlike the table notices, these also ask the pool for the members' data again.
    Reload(TRUE);
  }
}

