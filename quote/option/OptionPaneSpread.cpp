// COptionPaneWnd: the spread view (view 4). The spread grid lists two-leg vertical spreads of the month on show:
// each contract of one side with the contract a chosen number of strikes further on, with the spread's maximum
// loss and profit, their ratio, its break-even price, the net prices of closing and of opening it, and the two
// legs' prices, sizes and strikes. The strike gap (1280), the page (1281, in the grid's header) and the spread
// type (radio pairs 1106/1107 and 1108/1109) choose what it lists.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/CustomizeComboBox.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "quote/option/OptSpreadQuoteGrid.h"
#include "quote/option/OptSpreadValues.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"

namespace {

using namespace option;

// The column items: title and width factor (in widths of "國"), in cell order.
constexpr struct {
  // An index into the string resources. SetupSpreadColumns copies it into the header item, and
  // UpdateSpreadGridMetrics loads the text to measure it.
  UINT title;
  // A minimum width: a title wider than this, with its room added, widens the column.
  int hint;
} kSpreadColumns[kSpreadCellCount] = {
    {IDS_SPREAD_MAX_LOSS, 6},     {IDS_SPREAD_MAX_PROFIT, 6}, {IDS_SPREAD_PROFIT_RATIO, 7},
    {IDS_SPREAD_BREAK_EVEN, 7},   {IDS_SPREAD_UNWIND_PRICE, 5}, {IDS_SPREAD_ENTRY_PRICE, 5},
    {IDS_SPREAD_ASK, 5},          {IDS_SPREAD_SIZE, 5},        {IDS_SPREAD_STRIKE, 5},
    {IDS_SPREAD_STRIKE, 5},       {IDS_SPREAD_BID, 5},         {IDS_SPREAD_SIZE, 5}};
// A title's room beyond its width, in widths of "國".
constexpr double kSpreadTitleRoom = 0.8;
// The spread view's controls at the summary's right end, in line units L: four radio buttons 4 L wide with L
// between them, the caption 4 L wide after another L, then 2 pixels and the 50-pixel gap selector.
constexpr int kRadioUnits = 4;
// The sum of the units above: four radio steps of 4 + 1 make 20, and the caption's 4 make 24.
// PlaceSpreadControls reserves this width before it steps through the controls, so a change to
// kRadioUnits has to be carried over here.
constexpr int kControlsUnits = 24;
// The lead of 2 plus the selector's 50; it changes with either of the two constants below.
constexpr int kControlsPixels = 52;
constexpr int kGapSelectorWidth = 50;
constexpr int kGapSelectorLead = 2;
constexpr int kGapDropItems = 10;
constexpr int kSmallFont = 5;
// The order matters: the same index picks the id, the text, the entry of m_spreadRadios and the
// entry of checked[] in SetRadioStates. Calls and puts come first, then bull and bear.
constexpr UINT kRadioIds[4] = {kRadioCalls, kRadioPuts, kRadioBull, kRadioBear};
constexpr UINT kRadioTexts[4] = {IDS_OPTION_CALL, IDS_OPTION_PUT, IDS_SPREAD_BULL, IDS_SPREAD_BEAR};

// Leg A is the contract at the row itself and leg B the one a gap further on. Both bull types buy
// A and sell B; other values of type give the reverse. With the rows in ascending strikes, a bull
// spread therefore buys the lower strike, for calls and puts alike.
bool IsBought(int type, bool legA) {
  const bool aBought = type == kSpreadBullCall || type == kSpreadBullPut;
  return legA ? aBought : !aBought;
}

// A cell's change mark: a new text is marked and stamped, an equal one keeps the old mark.
void CarryMark(SpreadCell& fresh, const SpreadCell& before, BOOL mark) {
  // Without a mark the fresh cell keeps its defaults, so a recompute after a new gap or type does
  // not show its new texts as price changes.
  if (!mark) return;
  if (!EqualsNoCase(fresh.text, before.text)) {
    fresh.changed = 1;
    fresh.stamp = COptionChain::MarkStamp(static_cast<std::int64_t>(std::time(nullptr)));
  } else {
    // The old stamp is kept too, so a repeated equal quote does not prolong a mark: it expires
    // counted from the last real change of the text.
    fresh.changed = before.changed;
    fresh.stamp = before.stamp;
  }
}

}  // namespace

// ---- the controls -------------------------------------------------------------------------------------------------

CKVCustomizeComboBox* COptionPaneWnd::GetSpreadSelector(UINT id) const {
  if (id == kStrikeGapSelectorId) return m_gapSelector.get();
  if (id == kSpreadPageSelectorId) return m_spreadPageSelector.get();
  return nullptr;
}

CButton* COptionPaneWnd::GetSpreadRadio(UINT id) const {
  for (size_t i = 0; i < 4; ++i)
    if (kRadioIds[i] == id) return m_spreadRadios[i].get();
  return nullptr;
}

// The grid has to be made first, because it is the parent of the page selector. A failure returns
// at once and leaves the controls made so far in their members, and those not reached yet null,
// which is why later methods test both the pointer and its window.
BOOL COptionPaneWnd::CreateSpreadControls() {
  m_spreadGrid = std::make_unique<COptSpreadQuoteGrid>();
  m_spreadGrid->SetOwner(this);
  if (!m_spreadGrid->Create(this, CRect(), kSpreadGridId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionPaneWnd: the spread grid could not be made");
    return FALSE;
  }
  m_spreadGrid->ShowWindow(SW_HIDE);
  m_gapSelector = std::make_unique<CKVCustomizeComboBox>();
  m_spreadPageSelector = std::make_unique<CKVCustomizeComboBox>();
  // The page selector lives in the spread grid's header; its choices still reach the pane.
  if (!m_gapSelector->Create(CRect(), this, kStrikeGapSelectorId) ||
      !m_spreadPageSelector->Create(CRect(), m_spreadGrid.get(), kSpreadPageSelectorId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionPaneWnd: the spread view's selectors could not be made");
    return FALSE;
  }
  // A first height. PlaceSpreadControls replaces the gap selector's with one measured in the small
  // font once that font can be had; the page selector keeps this one.
  m_gapSelector->SetDroppedHeight(kSpreadSelectorDropHeight);
  m_spreadPageSelector->SetDroppedHeight(kSpreadSelectorDropHeight);
  m_gapSelector->ShowWindow(SW_HIDE);
  for (size_t i = 0; i < 4; ++i) {
    m_spreadRadios[i] = std::make_unique<CButton>();
    DlgItemTemplate item;
    item.kind = DlgItemTemplate::Kind::Button;
    item.id = static_cast<int>(kRadioIds[i]);
    item.text = LoadString(kRadioTexts[i]);
    item.style = BS_AUTORADIOBUTTON;
    if (!m_spreadRadios[i]->CreateFromTemplate(item, this)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionPaneWnd: the spread type button %u could not be made", kRadioIds[i]);
      return FALSE;
    }
    m_spreadRadios[i]->ShowWindow(SW_HIDE);
  }
  // Calls and bull start checked.
  m_spreadRadios[0]->SetCheck(BST_CHECKED);
  // The two checks together stand for kSpreadBullCall. SetRadioStates replaces them from
  // m_nSpreadQuoteType.
  m_spreadRadios[2]->SetCheck(BST_CHECKED);
  return TRUE;
}

void COptionPaneWnd::SetRadioStates() {
  // The test relies on the four type constants lying in one run from kSpreadBullCall to
  // kSpreadBearPut. A value outside it leaves the buttons as they are.
  if (m_nSpreadQuoteType < kSpreadBullCall || m_nSpreadQuoteType > kSpreadBearPut) return;
  const bool calls = m_nSpreadQuoteType == kSpreadBullCall || m_nSpreadQuoteType == kSpreadBearCall;
  const bool bull = m_nSpreadQuoteType == kSpreadBullCall || m_nSpreadQuoteType == kSpreadBullPut;
  // The inverse of the choice in OnSpreadType. For example, kSpreadBearCall gives calls = true and
  // bull = false, so the entries are true, false, false, true: calls and bear are checked.
  const bool checked[4] = {calls, !calls, bull, !bull};
  for (size_t i = 0; i < 4; ++i)
    if (m_spreadRadios[i] && m_spreadRadios[i]->GetSafeHwnd() != nullptr)
      m_spreadRadios[i]->SetCheck(checked[i] ? BST_CHECKED : BST_UNCHECKED);
}

void COptionPaneWnd::FillStrikeGapSelector() {
  COptionModeData* data = GetOptionModeData();
  if (!m_gapSelector || m_gapSelector->GetSafeHwnd() == nullptr || data == nullptr) return;
  m_gapSelector->ResetContent();
  // The gap is stored as the text the selector showed. Text that does not start with a number
  // reads as 0, and a stored value that equals none of the offered gaps, such as 2.5, leaves the
  // first item selected.
  const double stored = std::atof(data->GetPriceGapInfo().c_str());
  int selected = 0;
  for (int gap = kFirstStrikeGap; gap <= kLastStrikeGap; ++gap) {
    const int index = m_gapSelector->AddString(StrFormat("%.0f", static_cast<double>(gap)));
    // RebuildSpreadRows takes the gap from this item data, while OnStrikeGap compares and stores
    // the item's text, so the two have to name the same number.
    m_gapSelector->SetItemData(index, static_cast<DWORD_PTR>(gap));
    if (stored == gap) selected = index;
  }
  m_gapSelector->SetCurSel(selected);
}

void COptionPaneWnd::FillSpreadPageSelector() {
  if (!m_spreadPageSelector || m_spreadPageSelector->GetSafeHwnd() == nullptr) return;
  m_spreadPageSelector->ResetContent();
  // Spreads are built within a month, so with the chain paged by strike the selector stays empty.
  if (m_nOptionType != kChainByMonth) return;
  // One label for each month page, in the chain's order, so that the list index equals
  // m_nMonthPage. The label also serves OnSpreadPage as the key for finding the page in the other
  // selector.
  for (const auto& page : m_chain.MonthPages()) m_spreadPageSelector->AddString(COptionChain::MonthPageLabel(*page));
  if (m_nMonthPage >= 0 && m_nMonthPage < m_spreadPageSelector->GetCount()) m_spreadPageSelector->SetCurSel(m_nMonthPage);
}

void COptionPaneWnd::SetupSpreadColumns() {
  if (!m_spreadGrid) return;
  m_spreadGrid->SetHeaderLevels(kSpreadHeaderLevels);
  // Emptied first, so that a repeated call does not append the columns a second time.
  m_vecSpreadColumns.clear();
  for (const auto& column : kSpreadColumns) {
    SpreadHeaderItem item;
    item.titleId = static_cast<int>(column.title);
    item.widthHint = column.hint;
    m_vecSpreadColumns.push_back(item);
  }
  m_spreadGrid->SetColumnItems(m_vecSpreadColumns);
  SpreadHeaderItem bought, page, sold;
  bought.titleId = static_cast<int>(IDS_SPREAD_BOUGHT_GROUP);
  bought.textFormat = DT_CENTER;
  bought.columns = {kSpreadAskColumn, kSpreadAskColumn + 1};
  page.kind = kHeaderItemWindow;
  // A borrowed pointer: the pane keeps the ownership of the selector, and the header item merely
  // places its window between the two titles.
  page.child = m_spreadPageSelector.get();
  page.width = kSpreadPageGroupWidth;
  // The item takes the height the window has now. Without a window the height keeps its default.
  if (m_spreadPageSelector && m_spreadPageSelector->GetSafeHwnd() != nullptr) {
    CRect window;
    m_spreadPageSelector->GetWindowRect(&window);
    page.height = window.Height();
  }
  page.columns = {kSpreadBoughtStrikeColumn, kSpreadSoldStrikeColumn};
  sold.titleId = static_cast<int>(IDS_SPREAD_SOLD_GROUP);
  sold.textFormat = DT_CENTER;
  sold.columns = {kSpreadBidColumn, kSpreadBidColumn + 1};
  m_spreadGrid->SetHeaderGroups({bought, page, sold});
}

void COptionPaneWnd::UpdateSpreadGridMetrics(CDC& dc) {
  COptionModeData* data = GetOptionModeData();
  CFontRef text = data != nullptr ? data->GetFontRef(kTextFace) : nullptr;
  CFontRef digits = data != nullptr ? data->GetFontRef(kDigitFace) : nullptr;
  // A null data also leaves text null, so this return covers the use of data further down, where
  // the stored widths are read.
  if (!m_spreadGrid || m_vecSpreadColumns.empty() || !text) return;
  const int unit = text->CalcTextSizeCached(&dc, "國").cx;
  std::vector<std::string> titles;
  std::vector<UINT> widths;
  for (const SpreadHeaderItem& item : m_vecSpreadColumns) {
    const std::string title = LoadString(static_cast<UINT>(item.titleId));
    // The wider of title and hint wins. With a unit of 16 pixels the room is 12.8: a title of 60
    // gives 72, so a hint of 5 units (80) decides; a title of 80 gives 92 and decides itself.
    const int titleWidth = static_cast<int>(text->CalcTextSizeCached(&dc, title).cx + kSpreadTitleRoom * unit);
    titles.push_back(title);
    widths.push_back(static_cast<UINT>(std::max(item.widthHint * unit, titleWidth)));
  }
  // Stored widths are used only if there is one for each column; a list of another length gives
  // way to the measured widths.
  const std::vector<UINT> fallback = m_bAutoColumnWidth ? widths : data->GetSpreadQuoteGridColWidth();
  m_spreadGrid->SetWidthSource(m_bAutoColumnWidth ? 1 : 0);
  m_spreadGrid->SetColumns(titles, widths, fallback.size() == widths.size() ? fallback : widths);
  m_spreadGrid->SetFixedRowHeight(digits ? digits->CalcTextSizeCached(&dc, "0").cy : -1);
}

// ---- the rows -----------------------------------------------------------------------------------------------------

void COptionPaneWnd::RebuildSpreadRows() {
  // Cleared before the tests, so that leaving the spread view or showing an empty page leaves no
  // old rows behind. The rows made here hold legs but no values: ComputeSpreadRow fills the cells
  // later.
  m_vecSpreadRows.clear();
  if (m_nViewType != kViewSpread || !m_page || m_page->calls.empty()) return;
  int gap = kFirstStrikeGap;
  // With nothing selected, GetCurSel is negative and the first gap stands.
  if (m_gapSelector && m_gapSelector->GetSafeHwnd() != nullptr && m_gapSelector->GetCurSel() >= 0)
    gap = static_cast<int>(m_gapSelector->GetItemData(m_gapSelector->GetCurSel()));
  const bool calls = m_nSpreadQuoteType == kSpreadBullCall || m_nSpreadQuoteType == kSpreadBearCall;
  const std::vector<OptionContract*>& side = calls ? m_page->calls : m_page->puts;
  const size_t rows = std::min(m_page->calls.size(), side.size());
  // The last gap rows have no partner and start no spread: 10 contracts with a gap of 3 give rows
  // 0 to 6. The gap is added to i rather than taken from rows, because the unsigned difference
  // would wrap when the gap exceeds the row count.
  for (size_t i = 0; i + static_cast<size_t>(gap) < rows; ++i) {
    const OptionContract* a = side[i];
    const OptionContract* b = side[i + static_cast<size_t>(gap)];
    SpreadRow row;
    row.index = static_cast<int>(i);
    // The order is fixed by the kSpreadLeg indexes: symbol A, symbol B, strike A, strike B. These
    // are copies of the texts, so the row does not depend on the contract records afterwards.
    row.legs = {a->symbol, b->symbol, a->strike, b->strike};
    row.cells.resize(kSpreadCellCount);
    m_vecSpreadRows.push_back(std::move(row));
  }
}

// Returns a colour index for a leg's price. The limits are tested before the reference price,
// since a price at a limit would otherwise be coloured as an ordinary rise or fall. Without a
// colour set, key or frame, or for a price of 0 or less, it is the plain text colour.
int COptionPaneWnd::SpreadColour(CStockKey* key, int value, int field) const {
  CColorSet* colors = GetWndColorSet(const_cast<COptionPaneWnd*>(this));
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  if (colors == nullptr || key == nullptr || value <= 0 || frame == nullptr) return kClrText;
  // Under the swapped rule the rise and fall colours trade places, for limits as well. With a
  // reference of 250, a price of 255 gets kClrUp normally and kClrDown when swapped.
  const bool swapped = GetFieldColorRule(field, colors) == kColourRuleSwapped;
  const int up = swapped ? kClrDown : kClrUp, down = swapped ? kClrUp : kClrDown;
  const int limitUp = swapped ? kClrLimitDown : kClrLimitUp, limitDown = swapped ? kClrLimitUp : kClrLimitDown;
  const int upper = key->GetField(kFieldLimitUp), lower = key->GetField(kFieldLimitDown);
  const int reference = key->GetField(kFieldReference);
  if (value == upper) return limitUp;
  if (value == lower) return limitDown;
  if (frame->IsBareFullScreen()) {
    // Bare full screen colours a leg by its last price.
    value = key->GetField(kFieldLast);
    if (value == kMissingInt) return kClrText;
    // Here a last price at a limit gets the ordinary rise or fall colour, not the limit colour;
    // the limit colours above apply to the quoted price itself. Other last prices go on to the
    // comparison with the reference.
    if (value == upper) return up;
    if (value == lower) return down;
  }
  if (reference == kMissingInt || value == reference) return kClrText;
  return value > reference ? up : down;
}

void COptionPaneWnd::ComputeSpreadRow(SpreadRow& row, BOOL mark) {
  if (row.legs.size() < kSpreadLegCount) return;
  CStockKey* a = m_quoteKeyPool.FindPoolStockKey(row.legs[kSpreadLegFirst]);
  CStockKey* b = m_quoteKeyPool.FindPoolStockKey(row.legs[kSpreadLegSecond]);
  // If either contract is not in the pool, the row keeps the cells it had.
  if (a == nullptr || b == nullptr) return;
  SpreadOperands in;
  in.strikeA = row.legs[kSpreadLegFirstStrike];
  in.strikeB = row.legs[kSpreadLegSecondStrike];
  // Each call yields two forms of a price: the text goes into the operands of the spread formulas
  // and into the leg cells, the number is used for colours and limit tests.
  const int bidA = a->GetFieldString(kFieldBid, in.bidA, 0), askA = a->GetFieldString(kFieldAsk, in.askA, 0);
  const int bidB = b->GetFieldString(kFieldBid, in.bidB, 0), askB = b->GetFieldString(kFieldAsk, in.askB, 0);
  std::string sizeBidA, sizeAskA, sizeBidB, sizeAskB;
  a->GetFieldString(kFieldBidSize, sizeBidA, 0);
  a->GetFieldString(kFieldAskSize, sizeAskA, 0);
  b->GetFieldString(kFieldBidSize, sizeBidB, 0);
  b->GetFieldString(kFieldAskSize, sizeAskB, 0);
  const int type = m_nSpreadQuoteType;
  const bool known = type >= kSpreadBullCall && type <= kSpreadBearPut;
  // Existing cells survive the resize, and CarryMark needs them to compare old and new texts.
  row.cells.resize(kSpreadCellCount);
  SpreadValue all[6] = {COptSpreadValues::SpreadMaxLoss(in, type), COptSpreadValues::SpreadMaxProfit(in, type),
                        SpreadValue{}, COptSpreadValues::SpreadBreakEven(in, type),
                        COptSpreadValues::SpreadUnwindPrice(in, type), COptSpreadValues::SpreadEntryPrice(in, type)};
  // Filled last because it is worked out from the finished texts of maximum profit and maximum
  // loss, in that order; until then slot 2 is a placeholder.
  all[2] = COptSpreadValues::SpreadProfitRatio(all[1].text, all[0].text);
  for (size_t c = 0; c < 6; ++c) {
    SpreadCell fresh;
    fresh.text = all[c].text;
    // The missing marker is ruled out before the sign is tested, so that a missing value is not
    // coloured as a loss.
    const bool negative = all[c].value != kMissingArbitrage && all[c].value < 0;
    // Cell 3 is the break-even price, which is exempt from the negative colour.
    fresh.textColour = c != 3 && negative ? kClrDown : kClrText;
    // This has to come before the assignment below, which overwrites the old text and stamp.
    CarryMark(fresh, row.cells[c], mark);
    row.cells[c] = fresh;
  }
  // The leg cells: the bought leg's ask and size, the two strikes, the sold leg's bid and size.
  const bool aBought = IsBought(type, true);
  // The cells follow the role, not the leg's place. With strikes 100 (A) and 105 (B), a bull
  // spread shows A's ask, 100, 105 and B's bid; a bear spread shows B's ask, 105, 100 and A's bid.
  CStockKey* bought = aBought ? a : b;
  CStockKey* sold = aBought ? b : a;
  const struct {
    // Sizes and strikes carry a null key and a value of 0, which keeps them out of the colouring
    // below.
    std::string text;
    int value;
    CStockKey* key;
    int field;
  } legCells[6] = {{aBought ? in.askA : in.askB, aBought ? askA : askB, bought, kFieldAsk},
                   {aBought ? sizeAskA : sizeAskB, 0, nullptr, 0},
                   {aBought ? in.strikeA : in.strikeB, 0, nullptr, 0},
                   {aBought ? in.strikeB : in.strikeA, 0, nullptr, 0},
                   {aBought ? in.bidB : in.bidA, aBought ? bidB : bidA, sold, kFieldBid},
                   {aBought ? sizeBidB : sizeBidA, 0, nullptr, 0}};
  CColorSet* colors = GetWndColorSet(this);
  for (size_t k = 0; k < 6; ++k) {
    // The leg cells follow the six computed ones: k = 0 is cell 6, the bought leg's ask, and k = 4
    // is cell 10, the sold leg's bid.
    const size_t c = 6 + k;
    SpreadCell fresh;
    // A spread type outside the four known ones leaves the leg cells blank.
    fresh.text = known ? legCells[k].text : std::string();
    if (known && legCells[k].key != nullptr && !EqualsNoCase(fresh.text, kNoValueText) && legCells[k].value > 0) {
      fresh.textColour = SpreadColour(legCells[k].key, legCells[k].value, legCells[k].field);
      // A price at a limit stands on the limit's colour.
      const bool swapped = colors != nullptr && GetFieldColorRule(legCells[k].field, colors) == kColourRuleSwapped;
      const int upBack = swapped ? kClrLimitDownBack : kClrLimitUpBack;
      const int downBack = swapped ? kClrLimitUpBack : kClrLimitDownBack;
      if (legCells[k].value == legCells[k].key->GetField(kFieldLimitUp)) {
        fresh.backColour = upBack;
        fresh.backMode = OPAQUE;
      } else if (legCells[k].value == legCells[k].key->GetField(kFieldLimitDown)) {
        fresh.backColour = downBack;
        fresh.backMode = OPAQUE;
      }
    }
    CarryMark(fresh, row.cells[c], mark);
    row.cells[c] = fresh;
  }
}

void COptionPaneWnd::ComputeVisibleSpreadRows(BOOL visibleOnly) {
  if (m_vecSpreadRows.empty()) return;
  const int first = visibleOnly && m_nSpreadTop >= 0 ? m_nSpreadTop : 0;
  int end = static_cast<int>(m_vecSpreadRows.size());
  // The end is cut to the row count: 20 rows with the top at 15 and 10 visible lines give rows 15
  // to 19.
  if (visibleOnly) end = std::min(end, first + m_nVisibleRows);
  for (int r = first; r < end; ++r) ComputeSpreadRow(m_vecSpreadRows[static_cast<size_t>(r)], FALSE);
}

// The search goes on after a match, because a contract can stand in two rows. With a gap of 2, the
// contract at position 5 is leg A of row 5 and leg B of row 3. Rows off screen are recomputed as
// well, so that scrolling to them shows current values.
void COptionPaneWnd::RecomputeSpreadRowsOf(const std::string& symbol) {
  const int first = std::max(m_nSpreadTop, 0);
  for (size_t i = 0; i < m_vecSpreadRows.size(); ++i) {
    SpreadRow& row = m_vecSpreadRows[i];
    if (row.legs.size() < kSpreadLegCount || !(EqualsNoCase(row.legs[kSpreadLegFirst], symbol) ||
                                               EqualsNoCase(row.legs[kSpreadLegSecond], symbol)))
      continue;
    ComputeSpreadRow(row, TRUE);
    if (!m_spreadGrid) continue;
    m_spreadGrid->SetRow(static_cast<int>(i), row);
    // Rows above the first shown one are off screen; a shown row's grid line counts from the first shown row.
    const int line = static_cast<int>(i) - first;
    if (line >= 0 && line < m_nVisibleRows) m_spreadGrid->InvalidateRowArea(line);
  }
}

void COptionPaneWnd::ResetSpreadTexts() {
  for (size_t i = 0; i < m_vecSpreadRows.size(); ++i) {
    SpreadRow& row = m_vecSpreadRows[i];
    // The legs lose their symbols too, so RecomputeSpreadRowsOf no longer matches these rows. They
    // quote contracts again once RebuildSpreadRows has made them anew; SubscribeSpreadRows does
    // that by itself only when the list is empty.
    for (std::string& leg : row.legs) leg = kNoValueText;
    for (SpreadCell& cell : row.cells) {
      cell = SpreadCell();
      cell.text = kNoValueText;
    }
    if (m_spreadGrid) m_spreadGrid->SetRow(static_cast<int>(i), row);
  }
}

void COptionPaneWnd::ExpireSpreadMarks() {
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  const int first = std::max(m_nSpreadTop, 0);
  // Rows above the first shown one are passed over and keep their marks until a call finds them in
  // range again.
  for (size_t i = static_cast<size_t>(first); i < m_vecSpreadRows.size(); ++i) {
    std::vector<SpreadCell>& cells = m_vecSpreadRows[i].cells;
    for (size_t c = 0; c < cells.size(); ++c) {
      if (cells[c].changed == 0 || !COptionChain::IsMarkExpired(cells[c].stamp, now)) continue;
      cells[c].changed = 0;
      if (!m_spreadGrid) continue;
      m_spreadGrid->SetCell(static_cast<int>(i), static_cast<int>(c), cells[c]);
      // SetCell takes the row's place in the whole list, but the area to repaint counts from the
      // first shown row.
      m_spreadGrid->InvalidateCellArea(static_cast<int>(i) - first, static_cast<int>(c));
    }
  }
}

void COptionPaneWnd::LoadSpreadRows() {
  if (!m_spreadGrid) return;
  // The whole list is handed over, so row numbers in the pane and in the grid agree, as SetRow and
  // SetCell need.
  m_spreadGrid->SetRows(m_vecSpreadRows);
  m_spreadGrid->SetTopRow(m_nSpreadTop);
  if (m_spreadGrid->GetSafeHwnd() != nullptr) m_spreadGrid->Invalidate(FALSE);
}

void COptionPaneWnd::SubscribeSpreadRows(BOOL visibleOnly) {
  m_arrVisibleIDs.clear();
  // Rebuilt here when empty, so a caller need not have built the rows first. For a page too short
  // for the gap the list stays empty and an empty set of ids is passed on.
  if (m_vecSpreadRows.empty()) RebuildSpreadRows();
  const int count = static_cast<int>(m_vecSpreadRows.size());
  const int first = visibleOnly ? std::max(m_nSpreadTop, 0) : 0;
  const int end = visibleOnly ? std::min(count, first + m_nVisibleRows) : count;
  for (int r = first; r < end; ++r) {
    const SpreadRow& row = m_vecSpreadRows[static_cast<size_t>(r)];
    if (row.legs.size() < kSpreadLegCount) break;
    // One entry for each row, with both symbols joined by a comma.
    m_arrVisibleIDs.push_back(row.legs[kSpreadLegFirst] + "," + row.legs[kSpreadLegSecond]);
  }
  SubscribeVisibleIds();
  if (m_spreadGrid) m_spreadGrid->SetQuotePool(&m_quoteKeyPool);
}

// ---- entering the view and the choices ----------------------------------------------------------------------------

void COptionPaneWnd::ResetSpreadState() {
  // Rows are paired by position, so a sort by a column would pair contracts that are not
  // neighbours in strike. The method sets fields and nothing more: SwitchView has ClearSort pass
  // the sort state to the mode data before it, and rebuilds the page after it.
  m_nSortOrder = kSortNone;
  m_nSortColumn = kNoSortColumn;
  m_nOptionType = kChainByMonth;
  m_bStrikeAscending = TRUE;
}

void COptionPaneWnd::OnStrikeGap() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr || m_vecSpreadRows.empty() || !m_gapSelector) return;
  const int selected = m_gapSelector->GetCurSel();
  const std::string text = selected >= 0 ? m_gapSelector->GetLBText(selected) : std::string();
  // The same gap chosen again costs a repaint of the selector and no rebuild.
  if (!text.empty() && EqualsNoCase(text, data->GetPriceGapInfo())) {
    m_gapSelector->Invalidate(FALSE);
    return;
  }
  data->SetPriceGapInfo(text);
  // The order matters: the new rows come first because the later steps read them, the subscription
  // precedes the computation, which looks the legs up in the key pool, and the grid is loaded
  // last, when the cells are filled.
  RebuildSpreadRows();
  RecalcLayout();
  SubscribeSpreadRows(TRUE);
  ComputeVisibleSpreadRows(FALSE);
  LoadSpreadRows();
  SetModified(2, TRUE, FALSE);
  RepaintAll();
}

void COptionPaneWnd::OnSpreadType(UINT id) {
  COptionModeData* data = GetOptionModeData();
  CButton* clicked = GetSpreadRadio(id);
  if (data == nullptr || clicked == nullptr) return;
  // The buttons are two pairs: a click checks its button and unchecks its partner.
  const UINT partner = id == kRadioCalls ? kRadioPuts : id == kRadioPuts ? kRadioCalls : id == kRadioBull ? kRadioBear : kRadioBull;
  clicked->SetCheck(BST_CHECKED);
  if (CButton* other = GetSpreadRadio(partner)) other->SetCheck(BST_UNCHECKED);
  // Both pairs are read back, since a click changes one and the type needs both: puts already
  // checked and a click on bear give kSpreadBearPut.
  const bool calls = GetSpreadRadio(kRadioCalls)->GetCheck() == BST_CHECKED;
  const bool bull = GetSpreadRadio(kRadioBull)->GetCheck() == BST_CHECKED;
  m_nSpreadQuoteType = calls ? (bull ? kSpreadBullCall : kSpreadBearCall) : (bull ? kSpreadBullPut : kSpreadBearPut);
  data->SetSpreadQuoteType(m_nSpreadQuoteType);
  // The other side has other contracts, so the legs are paired anew, not just recomputed.
  RebuildSpreadRows();
  SubscribeSpreadRows(TRUE);
  ComputeVisibleSpreadRows(FALSE);
  LoadSpreadRows();
  SetModified(2, TRUE, FALSE);
  RepaintAll();
}

void COptionPaneWnd::OnSpreadPage() {
  if (!m_spreadPageSelector || !m_pageSelector) return;
  const int selected = m_spreadPageSelector->GetCurSel();
  const std::string text = selected >= 0 ? m_spreadPageSelector->GetLBText(selected) : std::string();
  // A label that is not found, or no selection, leads to the first page.
  int index = 0;
  for (int i = 0; i < m_pageSelector->GetCount(); ++i)
    if (m_pageSelector->GetLBText(i) == text) {
      index = i;
      break;
    }
  // Set before the message is posted: the handler runs later and is to find the new choice in
  // place.
  m_pageSelector->SetCurSel(index);
  // The page selector's own handler loads the page, as a choice there would (our combo boxes tell a choice by
  // CBN_SELCHANGE).
  PostMessage(WM_COMMAND, MAKEWPARAM(kPageSelectorId, CBN_SELCHANGE),
              reinterpret_cast<LPARAM>(m_pageSelector->GetSafeHwnd()));
}

// ---- layout and drawing -------------------------------------------------------------------------------------------

void COptionPaneWnd::ShowSpreadControls(BOOL shown) {
  if (m_gapSelector && m_gapSelector->GetSafeHwnd() != nullptr) m_gapSelector->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  for (auto& radio : m_spreadRadios)
    if (radio && radio->GetSafeHwnd() != nullptr) radio->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  if (m_spreadPageSelector && m_spreadPageSelector->GetSafeHwnd() != nullptr)
    m_spreadPageSelector->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  // An empty rectangle keeps DrawSpreadCaption from painting. Showing the controls does not
  // restore it; PlaceSpreadControls does.
  if (!shown) m_rcSpreadCaption = CRect();
}

void COptionPaneWnd::PlaceSpreadControls() {
  ShowSpreadControls(TRUE);
  const int unit = m_nLineHeight;
  // With L = 20 and the right edge at 1000, the controls need 24 x 20 + 52 = 532 pixels and start
  // at 468. The buttons stand at 468, 568, 668 and 768, the caption runs from 868 to 948 and the
  // selector from 950 to 1000. In a summary too narrow for this they start at its left edge and
  // run past its right one.
  const int x0 = std::max(static_cast<int>(m_rcSummary.right) - (kControlsUnits * unit + kControlsPixels),
                          static_cast<int>(m_rcSummary.left));
  int x = x0;
  for (auto& radio : m_spreadRadios) {
    if (radio && radio->GetSafeHwnd() != nullptr)
      radio->MoveWindow(CRect(x, m_rcSummary.top, x + kRadioUnits * unit, m_rcSummary.bottom), TRUE);
    // Advanced for a missing button too, so that the others keep their places.
    x += kRadioUnits * unit + unit;
  }
  m_rcSpreadCaption = CRect(x, m_rcSummary.top, x + kRadioUnits * unit, m_rcSummary.bottom);
  x = m_rcSpreadCaption.right + kGapSelectorLead;
  if (m_gapSelector && m_gapSelector->GetSafeHwnd() != nullptr) {
    COptionModeData* data = GetOptionModeData();
    CFontRef small = data != nullptr ? data->GetFontRef(kSmallFont) : nullptr;
    if (small) m_gapSelector->SetDroppedHeight(kGapDropItems * small->GetHeight());
    m_gapSelector->MoveWindow(CRect(x, m_rcSummary.top + 1, x + kGapSelectorWidth, m_rcSummary.bottom - 1), TRUE);
  }
  // The summary text gives up the room taken. As the positions are worked out from this same edge,
  // the rectangle has to be set afresh before the next call, or the controls would move further
  // left.
  m_rcSummary.right = x0;
}

void COptionPaneWnd::DrawSpreadCaption(CDC& dc) {
  CColorSet* colors = GetWndColorSet(this);
  COptionModeData* data = GetOptionModeData();
  CFontRef font = data != nullptr ? data->GetLargerFontRef(kTextFace) : nullptr;
  if (m_nViewType != kViewSpread || colors == nullptr || !font || m_rcSpreadCaption.IsRectEmpty()) return;
  CFont* old = dc.SelectObject(&font->GetFont());
  dc.SetTextColor(colors->GetColor(kClrText));
  CRect r = m_rcSpreadCaption;
  dc.DrawText(LoadString(IDS_SPREAD_GAP_CAPTION), &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  // The old font goes back before the font reference is released at the end of the method.
  dc.SelectObject(old);
}
