// COptionPaneWnd: the grids' columns and widths, what the grids read of the pane, the layout pass, the scroll bar
// and the centring on the at-the-money strike.

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "config/FontRef.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/CustomizeComboBox.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/TwoStateButton.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"

namespace {

using namespace option;

// A header is as wide as its title and eight tenths of a "國"; a value column as its widest probe or shown value,
// half a "0" and 4 pixels.
constexpr double kHeaderMargin = 0.8;
constexpr int kValuePadding = 4;
// The value a turned-over column is measured for.
constexpr const char* kTransposedValueProbe = "9999999";
// The detail windows stand this far under the grids, this far apart, and leave the grids this much more than a
// summary line.
constexpr int kDetailGap = 4;
constexpr int kDetailSpacing = 2;
constexpr int kDetailMargin = 5;
constexpr int kSplitterHeight = 2;

// The probe text that sizes a value column.
const char* ProbeText(UINT id) {
  // The cases here are tried before the range tests below, so an id with a case of its own keeps
  // that probe even if it also falls inside one of the ranges.
  switch (id) {
    case kFieldOpenInterest:
    case kFieldTotalVolume:
    case kFieldUnderlyingRatio:
    case kFieldChainExerciseRatio:
      return "999999";
    case kTickFieldVolume:
      return "999";
    case kFieldChange:
      return "999.999";
    case kFieldChangeRatio:
      return "+99.99";
    case kOptTheoretical:
      return "9999.99";
    case kCalcRho:
      return "9.9999";
    case kOptImpliedVol:
      return "+9999.99";
    default:
      break;
  }
  if ((id >= kCalcDelta && id <= kCalcImpliedVol) || (id >= kOptUnderlyingChangeRatio && id <= kOptBreakEven))
    return "99.9999";
  // Open at the top: whatever id is not matched above and stands at or past kFirstArbitrageId is
  // sized as an arbitrage column.
  if (id >= kFirstArbitrageId) return "9999999";
  return "999.99";
}

// Arbitrage titles come from consecutive string resources: the id kFirstArbitrageId + 2 loads
// IDS_OPTION_ARBITRAGE_FIRST + 2, so ids and strings have to keep the same order without gaps.
// Other ids are asked of the title manager; with no manager or no name the id's own number is the
// title, so a column is still told apart.
std::string ColumnTitle(UINT id) {
  if (id >= kFirstArbitrageId) return LoadString(IDS_OPTION_ARBITRAGE_FIRST + (id - kFirstArbitrageId));
  std::string name;
  CKVTitleMgr* titles = g_pStockMgr != nullptr ? g_pStockMgr->GetTitleMgr() : nullptr;
  if (titles == nullptr || !titles->GetFieldName(static_cast<int>(id), name)) return std::to_string(id);
  return name;
}

}  // namespace

std::string COptionPaneWnd::GetColumnTitle(UINT id) { return ColumnTitle(id); }

// ---- what the grids read ------------------------------------------------------------------------------------------

BOOL COptionPaneWnd::GetGridRows(UINT gridId, std::vector<OptionContract*>& own, std::vector<OptionContract*>& other,
                                 CStockkeyPoolMgr*& pool) {
  // The pool is handed out before the page is tested, so the caller has it even when the answer is
  // FALSE. The two lists are appended to and not cleared here.
  pool = &m_quoteKeyPool;
  if (!m_page) return FALSE;
  if (gridId == kCallGridId) {
    own.insert(own.end(), m_page->calls.begin(), m_page->calls.end());
  } else {
    // The put grid also receives the calls as its other side; for the call grid `other` is left as
    // it came in.
    own.insert(own.end(), m_page->puts.begin(), m_page->puts.end());
    other.insert(other.end(), m_page->calls.begin(), m_page->calls.end());
  }
  return TRUE;
}

// UpdateGridMetrics sets the column count to 0 when there is no page, and then no field is given
// although the id list may be filled. On FALSE `field` is left untouched.
BOOL COptionPaneWnd::GetColumnField(int column, UINT& field) const {
  if (m_nColumnCount == 0 || column < 0 || column >= static_cast<int>(m_arrColumnIDs.size())) return FALSE;
  field = m_arrColumnIDs[static_cast<size_t>(column)];
  return TRUE;
}

// What counts as a row depends on the view, tested in this order: spread rows, then column ids
// when turned over, then contracts. With 8 quote fields and 3 arbitrage ids a turned-over chain
// has 11 rows and a turned-over calls view 8.
int COptionPaneWnd::GetRowCount() const {
  if (!m_page) return 0;
  if (m_nViewType == kViewSpread) return static_cast<int>(m_vecSpreadRows.size());
  // Turned over, a row per column id (the arbitrage ones only in the chain view).
  if (m_bTransposed)
    return static_cast<int>(m_nViewType == kViewChain ? m_arrColumnIDs.size() : m_arrFieldIDs.size());
  // The longer side decides: 12 calls and 10 puts make 12 rows.
  return static_cast<int>(std::max(m_page->calls.size(), m_page->puts.size()));
}

// Without a page this is -1, while PagePosition falls back to 0 in the plain view.
int COptionPaneWnd::GetTopRow() const { return m_page ? PagePosition() : -1; }

// Three positions are kept apart: the spread grid's, the turned-over grid's and the page's own top
// row. Changing the view therefore doesn't disturb the others, and each page remembers its own
// place. SetPagePosition has to choose among them by the same tests in the same order.
int COptionPaneWnd::PagePosition() const {
  if (m_nViewType == kViewSpread) return m_nSpreadTop;
  return m_bTransposed ? m_nFieldTop : m_page ? m_page->topRow : 0;
}

// The position is stored as given. ScrollTo clamps it beforehand and UpdateScrollBar passes it
// through PulledBackTopRow; a new caller has to bound it as well.
void COptionPaneWnd::SetPagePosition(int position) {
  if (m_nViewType == kViewSpread) {
    // The spread grid's first row is the scroll bar's position.
    m_nSpreadTop = position;
    if (m_spreadGrid) m_spreadGrid->SetTopRow(position);
  } else if (m_bTransposed)
    m_nFieldTop = position;
  else if (m_page)
    m_page->topRow = position;
}

OptionSortMark COptionPaneWnd::GetSortMark() const {
  OptionSortMark mark;
  // A column of -1 means no sorting and must be caught before the cast to UINT below, which would
  // turn it into a huge id.
  if (m_nSortOrder == kSortNone || m_nSortColumn < 0) return mark;
  const auto found = std::find(m_arrColumnIDs.begin(), m_arrColumnIDs.end(), static_cast<UINT>(m_nSortColumn));
  if (found == m_arrColumnIDs.end()) return mark;
  // The mark holds the position in the list, not the id: with the ids 10, 11 and 12 shown and the
  // sort on 12, the column is 2.
  mark.column = static_cast<int>(found - m_arrColumnIDs.begin());
  mark.order = m_nSortOrder;
  mark.gridId = kCallGridId + (m_nSortSide == 1 ? 0 : 1);
  return mark;
}

// The buffer stays the pane's; the caller gets a plain pointer, null if that side has none. An id
// other than the call grid's means the put side.
CQuoteDataBuf* COptionPaneWnd::GetGridQuoteBuf(UINT gridId) const {
  return gridId == kCallGridId ? m_pCallQuoteBuf.get() : m_pPutQuoteBuf.get();
}

// ---- columns ------------------------------------------------------------------------------------------------------

void COptionPaneWnd::SetGridColumns(const std::vector<UINT>& given, BOOL autoWidth, BOOL resetScroll) {
  // The list may be the pane's own, which is emptied below.
  const std::vector<UINT> ids = given;
  // A sort on a column that leaves the list is dropped along with it, so the order never depends
  // on a column that is no longer listed.
  if (m_nSortOrder != kSortNone &&
      std::find(ids.begin(), ids.end(), static_cast<UINT>(m_nSortColumn)) == ids.end()) {
    m_nSortOrder = kSortNone;
    m_nSortColumn = -1;
  }
  m_arrFieldIDs.clear();
  m_arrColumnIDs.clear();
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return;
  // One pass fills two lists: m_arrColumnIDs takes the whole choice, m_arrFieldIDs the quote
  // fields without the arbitrage ids. Views other than the chain count their columns and rows by
  // the second.
  for (UINT id : ids) {
    m_arrColumnIDs.push_back(id);
    if (id < kFirstArbitrageId) m_arrFieldIDs.push_back(id);
  }
  data->SetGridAlign(kDefaultGridAlign);
  for (COptGrid* grid : {m_callGrid.get(), m_putGrid.get()}) {
    if (grid == nullptr) continue;
    grid->SetLayoutMode(kLayoutFromFirst);
    if (resetScroll) grid->SetFirstScrollColumn(0);
    grid->SetWidthSource(autoWidth ? 1 : 0);
  }
  // The pane's own first scrolled column goes back together with the grids', or the two would
  // disagree.
  if (resetScroll) m_nFirstScrollColumn = 0;
  // Titles and widths are not set here. UpdateGridMetrics reads this flag and the lists built
  // above, so it has to run after this method for the grids to take the new columns.
  m_bAutoColumnWidth = autoWidth;
}

// Measured in the text face, with the change ratio's title counted with its percent sign. A title
// 48 pixels wide and a "國" of 16 give 48 + 12.8, cut to 60.
int COptionPaneWnd::HeaderWidth(CDC& dc, UINT id) const {
  COptionModeData* data = GetOptionModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kTextFace) : nullptr;
  if (!font) return 0;
  std::string title = ColumnTitle(id);
  if (id == kFieldChangeRatio) title += "%";
  return static_cast<int>(font->CalcTextSizeCached(&dc, title).cx + kHeaderMargin * font->CalcTextSizeCached(&dc, "國").cx);
}

// Measured in the digit face. With a "0" of 8 pixels, a probe of 42 and a widest shown value of
// 50, the width is 4 + 50 + 4 = 58. The probe is the lower bound, so a column has room before its
// quotes arrive.
int COptionPaneWnd::ColumnValueWidth(CDC& dc, UINT id) {
  COptionModeData* data = GetOptionModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kDigitFace) : nullptr;
  if (!font) return 0;
  const int probe = font->CalcTextSizeCached(&dc, ProbeText(id)).cx;
  int shown = 0;
  // The symbols in m_arrVisibleIDs alone are measured, so the result can change as other rows come
  // into view. One that has no key in the pool is passed over.
  for (const std::string& symbol : m_arrVisibleIDs) {
    CStockKey* key = m_quoteKeyPool.FindPoolStockKey(symbol);
    if (key == nullptr) continue;
    std::string text;
    if (id >= kFirstArbitrageId) {
      // The key is not asked for an arbitrage value. These five digits are narrower than the seven
      // of the arbitrage probe, so the probe sets the width.
      text = "99999";
    } else {
      key->GetFieldString(static_cast<int>(id), text, id == kFieldChangeRatio ? 2 : 0);
      // The added character is measured and never drawn from here; it gives the column one
      // character more than its text needs.
      if (id == static_cast<UINT>(kFieldLast)) text += "s";
      if (id == static_cast<UINT>(kFieldChange)) text += "8";
    }
    shown = std::max(shown, static_cast<int>(font->CalcTextSizeCached(&dc, text).cx));
  }
  return font->CalcTextSizeCached(&dc, "0").cx / 2 + std::max(probe, shown) + kValuePadding;
}

// The counterpart of HeaderWidth for a given text. With a "國" of 16 pixels, a title of 70 and a
// value probe of 63, a turned-over column gets 12.8 + 70, cut to 82. An empty text takes no width.
int COptionPaneWnd::TitleWidth(CDC& dc, const std::string& text) const {
  COptionModeData* data = GetOptionModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kTextFace) : nullptr;
  if (!font || text.empty()) return 0;
  // Turned over, a column holds values: it is as wide as the widest of them may be, and never narrower than its
  // month title (a weekly series' "2027/01W1" is wider than the value probe and was cut).
  int measured = font->CalcTextSizeCached(&dc, text).cx;
  if (m_bTransposed) measured = std::max(measured, static_cast<int>(font->CalcTextSizeCached(&dc, kTransposedValueProbe).cx));
  return static_cast<int>(kHeaderMargin * font->CalcTextSizeCached(&dc, "國").cx + measured);
}

// The arbitrage titles are measured in whatever view is on. With an empty list the result is the
// bare margin; without a font it is 0, margin included.
int COptionPaneWnd::FieldTitlesWidth(CDC& dc, int margin) const {
  COptionModeData* data = GetOptionModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kTextFace) : nullptr;
  if (!font) return 0;
  int widest = 0;
  for (UINT id : m_arrColumnIDs) widest = std::max(widest, static_cast<int>(font->CalcTextSizeCached(&dc, ColumnTitle(id)).cx));
  return widest + margin;
}

// Turns the lists left by SetGridColumns into titles, widths and a row height and hands them to
// the grids. It belongs after SetGridColumns and before RecalcLayout, which asks the grids how
// many rows fit and so needs their row height.
void COptionPaneWnd::UpdateGridMetrics() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr || !m_callGrid || !m_putGrid) return;
  // Turned over, the columns are contracts and the longer side counts; otherwise they are ids,
  // with the arbitrage ones counted in the chain view alone.
  m_nColumnCount = !m_page              ? 0
                   : m_bTransposed       ? static_cast<int>(std::max(m_page->calls.size(), m_page->puts.size()))
                   : m_nViewType == kViewChain ? static_cast<int>(m_arrColumnIDs.size())
                                                : static_cast<int>(m_arrFieldIDs.size());
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  std::vector<std::string> callTitles, putTitles;
  std::vector<UINT> callWidths, putWidths;
  m_arrColumnTitles.clear();
  if (m_bTransposed) {
    // The columns are the page's contracts, each titled by its month; each is as wide as the widest field needs.
    int widest = 0;
    for (UINT id : m_arrColumnIDs) {
      // Outside the chain view measuring ends at the first arbitrage id, so the quote fields have
      // to stand before the arbitrage ones in the list to be counted.
      if (m_nViewType != kViewChain && id >= kFirstArbitrageId) break;
      widest = std::max(widest, ColumnValueWidth(dc, id));
    }
    const std::vector<OptionContract*>& side = m_nViewType == kViewPuts ? m_page->puts : m_page->calls;
    for (int c = 0; c < m_nColumnCount; ++c) {
      // The count is that of the longer side, so the index can run past this one: with 12 calls
      // and 10 puts, the puts view finds no record at 10 and 11 and adds no column for them.
      const OptionContract* record = c < static_cast<int>(side.size()) ? side[static_cast<size_t>(c)] : nullptr;
      // A record with a negative index still gets its column in the chain view, but none when a
      // single side is shown.
      if (record == nullptr || (m_nViewType != kViewChain && record->index < 0)) continue;
      const std::string title = COptionChain::ContractMonthLabel(*record);
      const UINT width = static_cast<UINT>(std::max(widest, TitleWidth(dc, title)));
      // Both grids get the same titles and widths, so their columns match contract by contract.
      for (auto* titles : {&callTitles, &putTitles}) titles->push_back(title);
      for (auto* widths : {&callWidths, &putWidths}) widths->push_back(width);
    }
  }
  // Turned over, the list is empty and the loop does nothing, since the titles were made above.
  for (UINT id : m_bTransposed ? std::vector<UINT>() : m_arrColumnIDs) {
    const std::string title = ColumnTitle(id);
    const UINT width = static_cast<UINT>(std::max(HeaderWidth(dc, id), ColumnValueWidth(dc, id)));
    // Quote fields go to both grids, arbitrage columns to the put grid alone and just in the chain
    // view. With 8 fields and 3 arbitrage ids the chain has 8 call columns and 11 put columns; a
    // single side has 8. RecalcLayout gives the put grid the wider share to match.
    if (id < kFirstArbitrageId) {
      callTitles.push_back(title);
      callWidths.push_back(width);
      m_arrColumnTitles.push_back(title);
    } else if (m_nViewType == kViewChain) {
      m_arrColumnTitles.push_back(title);
    }
    if (id < kFirstArbitrageId || m_nViewType == kViewChain) {
      putTitles.push_back(title);
      putWidths.push_back(width);
    }
  }
  // With automatic widths the measured ones serve as the fallback too; otherwise the widths held
  // in the settings do.
  const std::vector<UINT> callFallback = m_bAutoColumnWidth ? callWidths : data->GetCallGridColWidth();
  const std::vector<UINT> putFallback = m_bAutoColumnWidth ? putWidths : data->GetPutGridColWidth();
  CFontRef digits = data->GetFontRef(kDigitFace);
  // The row height follows the digit face; without that font -1 is passed on in place of a height.
  const int rowText = digits ? digits->CalcTextSizeCached(&dc, "0").cy : -1;
  m_callGrid->SetColumns(callTitles, callWidths, callFallback);
  m_callGrid->SetFixedRowHeight(rowText);
  m_putGrid->SetColumns(putTitles, putWidths, putFallback);
  m_putGrid->SetFixedRowHeight(rowText);
  UpdateSpreadGridMetrics(dc);
  // Saving comes last, after the call, put and spread grids have all been given their metrics.
  SaveColumnWidths();
}

void COptionPaneWnd::ResetGridAlignment() {
  if (!m_callGrid || !m_putGrid) return;
  if (m_nViewType == kViewChain) {
    // The call columns end at the strike strip, the put columns start there.
    m_callGrid->SetLeftAligned(0);
    m_putGrid->SetLeftAligned(1);
    if (m_bShowArbitrage) {
      m_callGrid->SetLayoutMode(kLayoutFromFirst);
      m_putGrid->SetLayoutMode(kLayoutFromFirst);
    }
    return;
  }
  // A view that is neither calls nor puts lands on the spread grid, which may not exist, hence the
  // test below. A grid shown alone is aligned left, as the puts are in the chain.
  COptGrid* shown = m_nViewType == kViewCalls   ? m_callGrid.get()
                    : m_nViewType == kViewPuts  ? m_putGrid.get()
                                                : static_cast<COptGrid*>(m_spreadGrid.get());
  if (shown == nullptr) return;
  shown->SetLayoutMode(kLayoutFromFirst);
  shown->SetLeftAligned(1);
}

// ---- layout -------------------------------------------------------------------------------------------------------

int COptionPaneWnd::CalcVisibleRows() {
  // The height is that of m_rcGrids as it stands, so the detail windows must have taken their
  // share first; RecalcLayout keeps that order.
  const int height = m_rcGrids.Height();
  if (m_nViewType == kViewSpread)
    return m_spreadGrid && m_spreadGrid->GetSafeHwnd() != nullptr ? std::max(m_spreadGrid->GetVisibleRowCount(height), 0)
                                                                 : 0;
  int rows = 0;
  if (m_callGrid && m_callGrid->GetSafeHwnd() != nullptr) rows = m_callGrid->GetVisibleRowCount(height);
  // The put grid is asked only when the call grid is not there or reports no row; the first useful
  // answer counts for both.
  if (rows == 0 && m_putGrid && m_putGrid->GetSafeHwnd() != nullptr) rows = m_putGrid->GetVisibleRowCount(height);
  return std::max(rows, 0);
}

// Relies on m_nVisibleRows from the current pass. Rows that just fit need no bar: with 20 visible,
// 20 rows give FALSE and 21 give TRUE.
BOOL COptionPaneWnd::NeedsScrolling() const {
  if (!m_page || m_nVisibleRows <= 0) return FALSE;
  if (m_nViewType == kViewSpread) return m_nVisibleRows < GetRowCount();
  return m_nVisibleRows < (m_bTransposed ? GetRowCount() : static_cast<int>(m_page->calls.size()));
}

// Works from the top down, each step using the rectangles before it: frame, summary, header band,
// detail windows, visible rows, scroll bar, then the split into grids and strip. The child windows
// are moved once their rectangles are final. Without a window or with an empty client area nothing
// is touched and the last layout stands.
void COptionPaneWnd::RecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  COptionModeData* data = GetOptionModeData();
  CFontRef text = data != nullptr ? data->GetFontRef(kTextFace) : nullptr;
  CFontRef digits = data != nullptr ? data->GetFontRef(kDigitFace) : nullptr;
  CFontRef larger = data != nullptr ? data->GetLargerFontRef(kTextFace) : nullptr;
  // Without a font a height of 12 is assumed, so the rows keep a usable height of 14 until the
  // fonts are there.
  const int textHeight = (text ? text->GetHeight() : 12) + 2;
  const int digitHeight = (digits ? digits->GetHeight() : 12) + 2;
  const int largerHeight = (larger ? larger->GetHeight() : 12) + 2;
  m_rcGridFrame = client;
  const bool details = data != nullptr && data->GetShowQuote() != 0 && m_nViewType != kViewSpread;
  const int inset = details ? kGridFrameDetailInset : kGridFrameInset;
  m_rcGridFrame.DeflateRect(inset, inset);
  // The selector row: a selector's height, raised to the text face's height and 6.
  const int selectorRow = std::max(textHeight + 4, textHeight + 6);
  // The tallest of the three faces decides. Heights of 16 for text, 22 for the larger face and 18
  // for digits give max(20, 22, 18) = 22, and the summary is 24 high.
  const int summaryHeight = std::max({textHeight + 4, largerHeight, digitHeight});
  // The summary begins after the product selector. Both edges are held to the frame's right, so a
  // narrow pane gives an empty rectangle and not one turned inside out.
  m_rcSummary = CRect(std::min(m_rcGridFrame.left + kProductSelectorWidth + kSummaryGap, m_rcGridFrame.right),
                      m_rcGridFrame.top, m_rcGridFrame.right, m_rcGridFrame.top + summaryHeight + 2);
  // Needs the summary's rectangle from above and moves its left edge, so it stands before whatever
  // uses the summary.
  PlaceStatusTitle();
  m_rcGrids = m_rcGridFrame;
  // The spread view has no header band: its grid carries its own two-row header.
  const bool spread = m_nViewType == kViewSpread;
  // With the summary ending at 30 and a selector row of 22, the grids start at 53 and the header
  // band takes 31 to 53; in the spread view the grid starts at 31.
  m_rcGrids.top = m_rcSummary.bottom + 1 + (spread ? 0 : selectorRow);
  // In a very low pane the grids shrink to no height instead of a negative one.
  if (m_rcGrids.top > m_rcGrids.bottom) m_rcGrids.top = m_rcGrids.bottom;
  m_rcHeader = spread ? CRect() : CRect(m_rcGridFrame.left, m_rcGrids.top - selectorRow, m_rcGridFrame.right, m_rcGrids.top);
  if (spread) {
    PlaceSpreadControls();
  } else {
    ShowSpreadControls(FALSE);
  }
  // Passed by reference: the call pulls up the bottom of m_rcGrids to make room for the detail
  // windows. PlaceEmbeddedWindows then uses the panes it set, and the row count the height it
  // left.
  LayoutDetailPanes(m_rcGrids);
  PlaceEmbeddedWindows();
  m_nVisibleRows = CalcVisibleRows();
  const bool scrolling = NeedsScrolling() != FALSE;
  IPaneMainFrame* main = GetPaneMainFrame(this);
  const bool bare = main != nullptr && main->IsBareFullScreen();
  // The bar's width is taken off after the rows are counted. The count depends on the height
  // alone, so it still holds. In bare full screen the grids keep their whole width.
  if (scrolling && !bare) m_rcGrids.right -= kScrollBarWidth;

  // The split by view: calls, strike strip and puts side by side; a single side after the strip.
  const int w = std::min(m_nLabelWidth, std::max(m_rcGrids.Width(), 0));
  // All three start empty and the view fills its own below; a grid whose rectangle stays empty is
  // hidden.
  m_rcCallGrid = m_rcPutGrid = m_rcSpreadGrid = CRect();
  if (spread) {
    m_rcStrikes = CRect();
    m_rcSpreadGrid = m_rcGrids;
  } else if (m_nViewType == kViewChain) {
    const int rest = std::max(m_rcGrids.Width() - w, 0);
    // With 601 pixels beside the strip each side gets 300, and the odd one goes to the strip,
    // which spans whatever lies between the two. With arbitrage columns the calls get 200 and the
    // puts 401.
    const int callWidth = m_bShowArbitrage ? rest / 3 : rest / 2;
    const int putWidth = m_bShowArbitrage ? rest - callWidth : rest / 2;
    m_rcCallGrid = CRect(m_rcGrids.left, m_rcGrids.top, m_rcGrids.left + callWidth, m_rcGrids.bottom);
    m_rcPutGrid = CRect(m_rcGrids.right - putWidth, m_rcGrids.top, m_rcGrids.right, m_rcGrids.bottom);
    m_rcStrikes = CRect(m_rcCallGrid.right, m_rcGrids.top, m_rcPutGrid.left, m_rcGrids.bottom);
  } else {
    m_rcStrikes = CRect(m_rcGrids.left, m_rcGrids.top, m_rcGrids.left + w, m_rcGrids.bottom);
    (m_nViewType == kViewCalls ? m_rcCallGrid : m_rcPutGrid) =
        CRect(m_rcStrikes.right, m_rcGrids.top, m_rcGrids.right, m_rcGrids.bottom);
  }
  // The alignment is set before the grids are moved, so UpdateLayout in the loop below already
  // works with it.
  ResetGridAlignment();
  for (auto [grid, rect] : {std::pair{m_callGrid.get(), &m_rcCallGrid}, std::pair{m_putGrid.get(), &m_rcPutGrid},
                            std::pair{static_cast<COptGrid*>(m_spreadGrid.get()), &m_rcSpreadGrid}}) {
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr) continue;
    grid->MoveWindow(*rect, TRUE);
    grid->ShowWindow(rect->IsRectEmpty() ? SW_HIDE : SW_SHOW);
    grid->UpdateLayout();
  }

  // The header band: the calls' caption, the page selector over the strip, the puts' caption.
  m_rcMonthHeader = CRect(m_rcStrikes.left, m_rcHeader.top, m_rcStrikes.right, m_rcHeader.bottom);
  m_rcCallHeader = m_nViewType == kViewPuts ? CRect() : CRect(m_rcHeader.left, m_rcHeader.top, m_rcStrikes.left, m_rcHeader.bottom);
  m_rcPutHeader = m_nViewType == kViewCalls ? CRect() : CRect(m_rcStrikes.right, m_rcHeader.top, m_rcHeader.right, m_rcHeader.bottom);
  // With the calls alone the strip stands at the left edge, so the caption computed above has no
  // width; it is placed right of the strip instead, over the grid.
  if (m_nViewType == kViewCalls) m_rcCallHeader = CRect(m_rcStrikes.right, m_rcHeader.top, m_rcHeader.right, m_rcHeader.bottom);
  if (spread) m_rcMonthHeader = m_rcCallHeader = m_rcPutHeader = CRect();
  if (m_pageSelector && m_pageSelector->GetSafeHwnd() != nullptr && spread) {
    m_pageSelector->ShowWindow(SW_HIDE);
  } else if (m_pageSelector && m_pageSelector->GetSafeHwnd() != nullptr) {
    m_pageSelector->MoveWindow(CRect(m_rcMonthHeader.left, m_rcMonthHeader.top + 1, m_rcMonthHeader.right,
                                     m_rcMonthHeader.bottom - 1),
                               TRUE);
    m_pageSelector->ShowWindow(SW_SHOW);
  }
  // The side switch of a single-side view stands centred over its caption, as wide as the strike strip.
  for (auto [box, view, header] : {std::tuple{m_callSideSelector.get(), kViewCalls, &m_rcCallHeader},
                                   std::tuple{m_putSideSelector.get(), kViewPuts, &m_rcPutHeader}}) {
    if (box == nullptr || box->GetSafeHwnd() == nullptr) continue;
    if (m_nViewType != view || header->IsRectEmpty()) {
      box->ShowWindow(SW_HIDE);
      continue;
    }
    const int width = std::min(m_nLabelWidth, header->Width());
    // With a caption from 80, 400 wide, and a switch of 70, the left edge is 80 + 165 = 245. In a
    // narrow caption the margin wins over the centring.
    const int left = std::max(header->left + (header->Width() - width) / 2, header->left + kSideSelectorMargin);
    box->MoveWindow(CRect(left, header->top + 1, left + width, header->bottom - 1), TRUE);
    box->ShowWindow(SW_SHOW);
  }
  // The reference underlying stands after the spot's line, at least past the strike strip.
  m_rcUnderlying = CRect();
  if (m_underlyingSelector && m_underlyingSelector->GetSafeHwnd() != nullptr) {
    // The selector needs a place only when the arbitrage columns are on show in the chain and it
    // has entries to choose from.
    if (m_bShowArbitrage && m_nViewType == kViewChain && m_underlyingSelector->GetCount() > 0) {
      const int left = std::max(SpotLineRight(), static_cast<int>(m_rcStrikes.right));
      m_rcUnderlying = CRect(left, m_rcSummary.top + 1, left + kUnderlyingSelectorWidth, m_rcSummary.bottom - 1);
      m_underlyingSelector->MoveWindow(m_rcUnderlying, TRUE);
      m_underlyingSelector->ShowWindow(SW_SHOW);
    } else {
      m_underlyingSelector->ShowWindow(SW_HIDE);
    }
  }
  if (m_productSelector && m_productSelector->GetSafeHwnd() != nullptr) {
    m_productSelector->MoveWindow(CRect(m_rcGridFrame.left + 3, m_rcSummary.top + 1,
                                        m_rcGridFrame.left + 3 + kProductSelectorWidth, m_rcSummary.bottom - 1),
                                  TRUE);
    m_productSelector->ShowWindow(SW_SHOW);
  }
  if (m_scrollBar && m_scrollBar->GetSafeHwnd() != nullptr) {
    if (scrolling) {
      // The cycle button is the square below the scroll bar.
      const int bottom = m_rcGrids.bottom - kScrollBarWidth;
      m_scrollBar->MoveWindow(CRect(m_rcGrids.right, m_rcGrids.top, m_rcGrids.right + kScrollBarWidth, bottom), TRUE);
      if (m_cycleButton && m_cycleButton->GetSafeHwnd() != nullptr)
        m_cycleButton->MoveWindow(CRect(m_rcGrids.right, bottom, m_rcGrids.right + kScrollBarWidth, m_rcGrids.bottom),
                                  TRUE);
      // Forced, because the bar may still be hidden here and an unforced update would return
      // early; its range is set before it is shown.
      UpdateScrollBar(TRUE);
      m_scrollBar->ShowWindow(SW_SHOW);
    } else {
      m_scrollBar->ShowWindow(SW_HIDE);
    }
  }
  if (m_cycleButton && m_cycleButton->GetSafeHwnd() != nullptr) {
    m_cycleButton->ShowWindow(scrolling ? SW_SHOW : SW_HIDE);
    UpdateCycleButton();
  }
  PlaceSummaryLines();
  // The arrows depend on this pass's row count and strip, so they are built near the end.
  BuildRowArrows();
  PlaceShiftButtons();
}

BOOL COptionPaneWnd::IsStatusTitleWanted() const {
  const int row = GetAtTheMoneyRow();
  // The at-the-money row can be missing (negative) or lie past the end of the calls; both mean no
  // title.
  if (GetOptionModeData() == nullptr || row < 0 || !m_page || row >= static_cast<int>(m_page->calls.size()))
    return FALSE;
  CStockKey* call = m_quoteKeyPool.FindPoolStockKey(m_page->calls[static_cast<size_t>(row)]->symbol);
  std::string status;
  if (call != nullptr) call->GetFieldString(kFieldStatus, status, 0);
  // The call of the at-the-money row speaks for the whole page. If it is not in the pool the text
  // stays empty, which atoi reads as 0.
  const int code = std::atoi(status.c_str());
  return code == kStatusSecondFirst || code == kStatusSecondLast;
}

void COptionPaneWnd::PlaceStatusTitle() {
  // Cleared first, so that leaving early also removes a title placed by an earlier pass.
  m_rcSpreadTitle = CRect();
  COptionModeData* data = GetOptionModeData();
  CFontRef font = data != nullptr ? data->GetLargerFontRef(kDigitFace) : nullptr;
  if (!font || !IsStatusTitleWanted()) return;
  // The title takes the summary's place and the lines move on past it.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int width = font->CalcTextSizeCached(&dc, LoadString(IDS_OPTION_STATUS_TITLE)).cx;
  // With the summary from 150 to 400 and a title of 60, the title takes 150 to 210 and the lines
  // go on at 210 plus the gap. Both are held to the summary's right edge.
  m_rcSpreadTitle = CRect(m_rcSummary.left, m_rcSummary.top, std::min(m_rcSummary.left + width, m_rcSummary.right),
                          m_rcSummary.bottom);
  m_rcSummary.left = std::min(m_rcSpreadTitle.right + kStatusTitleGap, m_rcSummary.right);
}

void COptionPaneWnd::BuildRowArrows() {
  m_arrCallArrows.clear();
  m_arrPutArrows.clear();
  COptionModeData* data = GetOptionModeData();
  CFontRef text = data != nullptr ? data->GetFontRef(kTextFace) : nullptr;
  if (m_bTransposed || m_nViewType == kViewSpread || !m_page || !text) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int w = text->CalcTextSizeCached(&dc, "國").cx + kArrowButtonPad;
  // Near the end of the page fewer rows remain than fit: with 30 calls, a top row of 20 and 15
  // visible rows, 10 get arrows.
  const int below = static_cast<int>(m_page->calls.size()) - m_page->topRow;
  for (int i = 0; i < m_nVisibleRows && i < below; ++i) {
    const CRect cell = StripCell(i);
    if (cell.IsRectEmpty()) break;
    const CRect left(cell.left, cell.top, std::min(cell.left + w, cell.right), cell.bottom);
    const CRect right(std::max(cell.right - w, cell.left), cell.top, cell.right, cell.bottom);
    // The chain has a button at each end of the strike; a single side one at the right end.
    ArrowButtonInfo call, put;
    // The code carries the row's place on the screen, counted from the top row, and not the
    // contract's place in the page.
    if (m_nViewType == kViewChain || m_nViewType == kViewCalls)
      call = {kCallRowCode + i, m_nViewType == kViewChain ? left : right, 1};
    if (m_nViewType == kViewChain || m_nViewType == kViewPuts) put = {kPutRowCode + i, right, 0};
    // Both lists get an entry for the row even if the view shows one side, so the same index means
    // the same row in both; the side not shown has a default entry.
    m_arrCallArrows.push_back(call);
    m_arrPutArrows.push_back(put);
  }
}

void COptionPaneWnd::PlaceEmbeddedWindows() {
  // The chain's view: call board, contract window, put board; a single side's view: its board and the window.
  const bool chain = m_nViewType == kViewChain;
  const bool puts = m_nViewType == kViewPuts;
  const bool spread = m_nViewType == kViewSpread;
  // The order is that of m_embedded: call board, put board, contract window. The array is indexed
  // by position there, so a further embedded window needs its own place here. In the spread view
  // LayoutDetailPanes has left all panes empty, which hides the three windows.
  const CRect places[] = {chain || !puts ? m_rcLeftPane : CRect(), chain ? m_rcRightPane : puts ? m_rcLeftPane : CRect(),
                          m_rcMiddlePane};
  for (size_t i = 0; i < m_embedded.size(); ++i) {
    CWnd* wnd = m_embedded[i].wnd;
    if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr) continue;
    const CRect& place = places[i];
    wnd->MoveWindow(place.left, place.top, place.Width(), place.Height(), TRUE);
    wnd->ShowWindow(place.IsRectEmpty() ? SW_HIDE : SW_SHOW);
  }
  // The contract window shows the sides the view shows.
  if (CWnd* contract = GetContractWnd(); contract != nullptr && contract->GetSafeHwnd() != nullptr && !spread)
    contract->SendMessage(WM_OPT_SET_CONTRACT_MODE, static_cast<WPARAM>(m_nViewType), 0);
}

BOOL COptionPaneWnd::LayoutDetailPanes(CRect& area) {
  // Emptied first, so that leaving early hides the detail windows; `area` is then unchanged and
  // the grids keep all of it.
  m_rcLeftPane = m_rcMiddlePane = m_rcRightPane = CRect();
  COptionModeData* data = GetOptionModeData();
  if (m_nViewType == kViewSpread || data == nullptr || data->GetShowQuote() == 0) return TRUE;
  // The grids keep the splitter's share of the area, at least their header and at most what leaves the detail
  // windows a summary line.
  const double ratio = m_rcSplitter.top - area.top > 0 && area.Height() > 0
                           ? static_cast<double>(m_rcSplitter.top - area.top) / area.Height()
                           : 0.0;
  // The splitter's place from the last pass is kept: with the area from 50 to 450 and the splitter
  // at 250, the ratio is 0.5 and the grids end at 250 again.
  int g = area.top + static_cast<int>(area.Height() * ratio);
  COptGrid* grid = m_nViewType == kViewPuts ? m_putGrid.get() : m_callGrid.get();
  const int header = grid != nullptr ? grid->GetHeaderHeight() : 0;
  // With the splitter at or above the area's top there is no share to keep, so the grids start
  // with their header and the gap.
  if (g == area.top && area.top > 0) g = area.top + header + kDetailGap;
  // In an area 400 high with a header of 40 and a summary of 24, the grids may take from 44 to
  // 371. The inner max keeps the upper bound from falling under the lower one, which std::clamp
  // requires.
  if (g - area.top > 0)
    g = area.top + std::clamp(g - area.top, header + kDetailGap,
                              std::max(area.Height() - m_rcSummary.Height() - kDetailMargin, header + kDetailGap));
  CRect detail(area.left, g + kDetailGap, area.right, std::max(g + kDetailGap, static_cast<int>(area.bottom)));
  // The last pane takes what the division leaves. A width of 604 gives thirds of 201: in the chain
  // 201, 201 and, after two gaps, 198; for a single side 402 and 200.
  const int third = detail.Width() / 3;
  if (m_nViewType == kViewChain) {
    m_rcLeftPane = CRect(detail.left, detail.top, detail.left + third, detail.bottom);
    m_rcMiddlePane = CRect(m_rcLeftPane.right + kDetailSpacing, detail.top, m_rcLeftPane.right + kDetailSpacing + third,
                           detail.bottom);
    m_rcRightPane = CRect(m_rcMiddlePane.right + kDetailSpacing, detail.top, detail.right, detail.bottom);
  } else {
    m_rcLeftPane = CRect(detail.left, detail.top, detail.left + 2 * third, detail.bottom);
    m_rcMiddlePane = CRect(m_rcLeftPane.right + kDetailSpacing, detail.top, detail.right, detail.bottom);
  }
  // The bar between them is where the grids end.
  m_rcSplitter = CRect(area.left, g, area.right, g + kSplitterHeight);
  // The caller's rectangle now ends at the splitter, and this height is what the visible rows are
  // counted from.
  area.bottom = g;
  return TRUE;
}

void COptionPaneWnd::UpdateScrollBar(BOOL force) {
  if (!m_scrollBar || m_scrollBar->GetSafeHwnd() == nullptr || !m_page || m_page->calls.empty()) return;
  // A hidden bar is left alone unless the caller forces the update, as the layout does just before
  // showing it.
  if (!force && !m_scrollBar->IsWindowVisible()) return;
  const int n = GetRowCount();
  // The position is pulled back before the bar reads it, since the rows may have become fewer or
  // the pane taller since it was set.
  SetPagePosition(COptionChain::PulledBackTopRow(n, m_nVisibleRows, PagePosition()));
  // The range includes its end: 30 rows with 10 visible give 0 to 29 and a page of 10, while
  // ScrollTo lets the top row go no further than 20.
  m_scrollBar->SetScrollRange(0, std::max(n - 1, 0), FALSE);
  m_scrollBar->SetPageSize(std::max(m_nVisibleRows, 1), FALSE);
  m_scrollBar->SetScrollPos(PagePosition(), TRUE);
  UpdateCycleButton();
}

void COptionPaneWnd::ScrollTo(int top) {
  if (!m_page) return;
  const int n = GetRowCount();
  top = std::clamp(top, 0, std::max(n - m_nVisibleRows, 0));
  // A request that ends where the page already stands does nothing, and so doesn't count as
  // positioning either.
  if (top == PagePosition()) return;
  SetPagePosition(top);
  // From here CentreOnMoney leaves the page where it was scrolled to.
  m_bPositioned = TRUE;
  UpdateScrollBar(FALSE);
  RefreshVisibleRows();
  RepaintAll();
}

void COptionPaneWnd::CentreOnMoney() {
  // The spread view keeps its scroll bar's position.
  if (m_nViewType == kViewSpread) return;
  // While the pages turn by themselves the page stays where the cycle puts it.
  if (m_bCycle || !m_page || m_bPositioned || !NeedsScrolling()) return;
  const int money = GetAtTheMoneyRow();
  // m_bPositioned is still FALSE here, so a later call can centre the page once the at-the-money
  // row is known.
  if (money < 0) return;
  m_page->topRow = COptionChain::CentredTopRow(GetRowCount(), m_nVisibleRows, money);
  UpdateScrollBar(TRUE);
  RefreshVisibleRows();
  // Set after the move, so that the page is centred once and later calls don't pull it back.
  m_bPositioned = TRUE;
  RepaintAll();
}
