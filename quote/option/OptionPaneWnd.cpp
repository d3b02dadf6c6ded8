/*
 * Builds the option chain's child windows, loads its stored settings into members and routes
 * window messages to the handlers that scroll, switch or reload the chain. OnCreate makes the
 * controls empty and unsized; InitialUpdate then fills them, reading the settings through
 * SyncFromSettings before fonts, grids and chain are set up from the members. Later changes come
 * through OnModeDataChanged or ShowProduct, which compare old and new state and redo as much as
 * the change calls for. Keys and quote subscriptions are given up while the pane is inactive, with
 * m_bKeysHeld telling whether they are held. Repaints pass through RepaintAll, which holds them
 * back while a menu is open.
 */
#include "quote/option/OptionPaneWnd.h"

#include <algorithm>

#include "platform/ui/Bitmap.h"

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/QuoteDataBuf.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/CustomizeComboBox.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/ui/Messages.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptSpreadQuoteGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionDetailViews.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/ShiftArrowButton.h"

namespace {

using namespace option;

// One notch of the wheel.
constexpr int kWheelDelta = 120;
// The item height a selector adds to its font.
constexpr int kSelectorItemPadding = 4;

// The symbol table's type of a symbol; 0 for an unknown one.
int SymbolTypeOf(const std::string& id) {
  CStockKey* raw = nullptr;
  // The failure path deletes raw too, which covers a key handed out along with a failure; delete
  // on null does nothing.
  if (g_pStockMgr == nullptr || !g_pStockMgr->CreateStockKey(id, &raw, 0) || raw == nullptr) {
    delete raw;
    return 0;
  }
  // From here the key is owned and goes at the return, after its type has been read out as a plain
  // int.
  const std::unique_ptr<CStockKey> key(raw);
  return key->GetAttr().GetSymbolType();
}

}  // namespace

COptionPaneWnd::COptionPaneWnd() = default;
// Just the quote buffers are emptied here. Chain, keys and quote list are released earlier, in
// OnDestroy.
COptionPaneWnd::~COptionPaneWnd() {
  if (m_pCallQuoteBuf) m_pCallQuoteBuf->Clear();
  if (m_pPutQuoteBuf) m_pPutQuoteBuf->Clear();
}

bool COptionPaneWnd::Register() { return RegisterPaneWndClass(PM_OPTION, RUNTIME_CLASS(COptionPaneWnd)); }

// Mode data of another type gives null just as missing mode data does, so the methods below test
// the result before they use it.
COptionModeData* COptionPaneWnd::GetOptionModeData() const {
  return dynamic_cast<COptionModeData*>(GetModeData(PM_OPTION));
}

// ---- creation -----------------------------------------------------------------------------------------------------

void COptionPaneWnd::MakeEmbeddedWindows() {
  // Each when the market panes registered its class; the chain goes on without any.
  const std::pair<const char*, UINT> made[] = {
      {kCallBoardClass, kCallBoardId}, {kPutBoardClass, kPutBoardId}, {kContractWndClass, kContractWndId}};
  // m_embedded and made are walked by one index. The slots therefore hold the call board, the put
  // board and the contract window in that order, and made needs an entry for each slot.
  for (size_t i = 0; i < m_embedded.size(); ++i) {
    EmbeddedWnd& embedded = m_embedded[i];
    embedded.object.reset(CRuntimeClass::CreateObject(made[i].first));
    // object owns the instance and wnd is the same instance seen as a window. It is null when
    // nothing was created or when the class is not a window.
    embedded.wnd = dynamic_cast<CWnd*>(embedded.object.get());
    if (embedded.wnd != nullptr &&
        !embedded.wnd->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this,
                              made[i].second)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionPaneWnd: window %u could not be made", made[i].second);
      embedded.wnd = nullptr;
    }
    // A class that gave no window and a window that could not be made both end here. The slot is
    // left with both pointers null, so wnd does not outlive the object behind it.
    if (embedded.wnd == nullptr) {
      embedded.object.reset();
      continue;
    }
    // A board is a pane of its own: its first update binds it and shows its board.
    if (auto* pane = dynamic_cast<CPaneWnd*>(embedded.wnd)) pane->InitialUpdate();
  }
}

int COptionPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // Returning -1 from here makes the creation of the whole pane fail. That is the outcome for a
  // grid, selector or button that cannot be made, while a missing board merely leaves its slot
  // empty.
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  m_callGrid = std::make_unique<COptGrid>();
  m_putGrid = std::make_unique<COptGrid>();
  for (auto [grid, id] : {std::pair{m_callGrid.get(), kCallGridId}, std::pair{m_putGrid.get(), kPutGridId}}) {
    // The owner is set before Create, so a message the grid handles during its own creation
    // already finds the pane.
    grid->SetOwner(this);
    if (!grid->Create(this, CRect(), id)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionPaneWnd: grid %u could not be made", id);
      return -1;
    }
  }
  MakeEmbeddedWindows();
  m_pageSelector = std::make_unique<CKVCustomizeComboBox>();
  m_productSelector = std::make_unique<CKVCustomizeComboBox>();
  m_callSideSelector = std::make_unique<CKVCustomizeComboBox>();
  m_putSideSelector = std::make_unique<CKVCustomizeComboBox>();
  if (!m_pageSelector->Create(CRect(), this, kPageSelectorId) ||
      !m_productSelector->Create(CRect(), this, kProductSelectorId) ||
      !m_callSideSelector->Create(CRect(), this, kCallSideSelectorId) ||
      !m_putSideSelector->Create(CRect(), this, kPutSideSelectorId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionPaneWnd: the selectors could not be made");
    return -1;
  }
  m_pageSelector->SetDroppedHeight(kSelectorDropHeight);
  m_productSelector->SetDroppedHeight(kSelectorDropHeight);
  m_underlyingSelector = std::make_unique<CKVCustomizeComboBox>();
  if (!m_underlyingSelector->Create(CRect(), this, kUnderlyingSelectorId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionPaneWnd: the reference-underlying selector could not be made");
    return -1;
  }
  m_underlyingSelector->SetDroppedHeight(kSpreadSelectorDropHeight);
  // It stays hidden until the arbitrage layout needs it; its list is filled on demand, as
  // OnModeDataChanged does when the count is 0.
  m_underlyingSelector->ShowWindow(SW_HIDE);
  if (!CreateSpreadControls() || !CreateCycleButton()) return -1;
  SetupRowToolTips();
  if (!CreateShiftButtons()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionPaneWnd: the column-shift buttons could not be made");
    return -1;
  }
  m_pColorSet = GetWndColorSet(this);
  CColorSet* colors = m_pColorSet;
  // Without a colour set the pane goes on without its scroll bar and its children's brush.
  if (colors == nullptr) return 0;
  m_brBack.CreateSolidBrush(colors->GetColor(kClrBackground));
  // This stands after the early return, so m_scrollBar can stay null for the pane's whole life and
  // has to be tested before use.
  m_scrollBar = std::make_unique<CFlatScrollbar>();
  if (!m_scrollBar->Create(WS_CHILD | WS_CLIPSIBLINGS, CRect(), this, kScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionPaneWnd: the scroll bar could not be made");
    return -1;
  }
  m_scrollBar->SetColorStyle(colors->GetActiveStyle());
  return 0;
}

void COptionPaneWnd::InitialUpdate() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) {
    CPaneWnd::InitialUpdate();
    return;
  }
  // Just a pane that is not ready yet sets up its pools. A repeated call on a ready pane leaves
  // them, with the keys they hold, as they are.
  if (!IsReady()) {
    m_keyPool.Init(std::string());
    m_spotPool.Init(std::string());
    m_quoteKeyPool.Init(std::string());
  }
  CPaneWnd::InitialUpdate();
  // The products, the multipliers an arbitrage trade's quantities come from and the reference underlyings.
  for (int kind : {kInfoOptionProducts, kInfoMultipliers, kInfoReferenceUnderlyings}) CStockKey::AddInfoData(kind);
  // The stored widths count only when they fit the columns; otherwise the widths are measured.
  const size_t titles = data->GetTitleIDs().size();
  // With 8 titles the call grid needs 8 stored widths. The put grid needs 12 when the chain view
  // shows the arbitrage columns and 8 otherwise. The 4 has to agree with the number of ids in
  // kArbitrageIds, which SyncFromSettings appends to the columns.
  const size_t putWidths = titles + (data->GetShowArbitrage() != 0 && data->GetShowType() == kViewChain ? 4 : 0);
  m_bAutoColumnWidth = !(data->GetCallGridColWidth().size() == titles && data->GetPutGridColWidth().size() == putWidths &&
                         titles > 0 &&
                         (data->GetShowType() != kViewSpread || !data->GetSpreadQuoteGridColWidth().empty()));
  // This comes before the selectors, grids and chain, because they are set up from the members it
  // fills.
  SyncFromSettings();
  SetRadioStates();
  SetupSelectors();
  FillSideSelectors();
  FillProductSelector();
  // A product the table does not list: the stored choice, else the default product.
  if (m_productSelector && m_productSelector->GetCount() == 0) EnsureProductSelector();
  data->SetGridAlign(kDefaultGridAlign);
  // A negative stored column is corrected in the settings too, so the member and the setting start
  // from the same column.
  if (data->GetFirstCol() < 0) data->SetFirstCol(0);
  m_nFirstScrollColumn = data->GetFirstCol();
  // SyncFromSettings has measured the strip once already, but with the earlier m_nOptionType.
  // MeasureLabelWidth depends on that member, so it is set first and the fonts are measured again.
  // A stored kind other than by strike counts as by month.
  m_nOptionType = data->GetType() == kChainByStrike ? kChainByStrike : kChainByMonth;
  // The strip is measured for the chain's own kind.
  MeasureFonts();
  m_bCycle = data->GetCycleMode();
  m_nCycleSec = data->GetCycleSec();
  m_nSortSide = data->GetCall();
  // A transposed chain keeps no sort: its headers select contracts.
  m_nSortOrder = m_bTransposed ? kSortNone : data->GetAscending();
  m_nSortColumn = m_bTransposed ? kNoSortColumn : data->GetSortColumn();
  SetupGrids();
  RestoreSplitter();
  // The spread view lists a month page's strikes in ascending order, unsorted.
  if (m_nViewType == kViewSpread) ResetSpreadState();
  ReloadChain(TRUE, TRUE, TRUE, FALSE);
  // Tells ActivateData that the keys are already taken, so an activation that follows returns
  // early and does not take them a second time.
  m_bKeysHeld = TRUE;
  // The page may have its place by now: UpdateCycleButton, for one, sets m_bPositioned while
  // automatic paging runs, and centring would then move the page away.
  if (!m_bPositioned) CentreOnMoney();
  // The boards and the contract table show the stored contracts, or the chain's first ones.
  SendSelectedContracts();
  RepaintAll();
}

void COptionPaneWnd::SyncFromSettings() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return;
  m_strSymbol = data->SymbolID();
  m_bStrikeAscending = data->GetPriceSortType() == 1;
  const int show = data->GetShowType();
  // A stored view value that is none of the known ones falls back to the chain view.
  m_nViewType = show == kViewCalls || show == kViewPuts || show == kViewSpread ? show : kViewChain;
  m_nSpreadQuoteType = data->GetSpreadQuoteType();
  // Arbitrage columns exist in the chain view alone. The member can thus be off while the stored
  // setting is on, and OnModeDataChanged has to compare the stored values to notice a change of
  // setting.
  m_bShowArbitrage = data->GetShowArbitrage() != 0 && m_nViewType == kViewChain;
  // Both settings are needed: field type 2 in a chain by month leaves the grids the usual way
  // round.
  m_bTransposed = data->GetType() == kChainByStrike && data->GetFieldType() == kTurnedOverType;
  m_arrFieldIDs = data->GetTitleIDs();
  // The quote fields come first and the arbitrage ids after them, so a position below
  // m_arrFieldIDs.size() names the same field in both lists.
  m_arrColumnIDs = m_arrFieldIDs;
  if (m_bShowArbitrage)
    for (UINT id : kArbitrageIds) m_arrColumnIDs.push_back(id);
  // Measured last, since the width of the strip depends on m_bTransposed set above.
  MeasureFonts();
}

void COptionPaneWnd::MeasureFonts() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return;
  // A memory device context is enough for measuring text, so this works before the pane has a size
  // or has been painted.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  m_nLabelWidth = MeasureLabelWidth(dc);
  // The line height takes the width, cx, of one full-width character in the larger text face.
  // Without that font the former value stays.
  if (CFontRef larger = data->GetLargerFontRef(kTextFace)) m_nLineHeight = larger->CalcTextSize(&dc, "國").cx;
  ApplyDetailFonts();
}

void COptionPaneWnd::ApplyDetailFonts() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return;
  // The boards draw in the chain's size and faces, and take them at their next update.
  for (CWnd* board : {GetCallBoard(), GetPutBoard()}) {
    // A slot without a board gives null here as well, so a missing board is passed over by the
    // same test.
    auto* view = dynamic_cast<IOptionBoardView*>(board);
    if (view == nullptr) continue;
    view->SetOwnerFont(data->GetFontSize(), data->GetTextFontFace(), data->GetDigitFontFace());
    if (auto* pane = dynamic_cast<CPaneWnd*>(board); pane != nullptr && pane->GetSafeHwnd() != nullptr) {
      pane->InitialUpdate();
      pane->Invalidate();
    }
  }
  if (auto* contract = dynamic_cast<IOptionContractView*>(GetContractWnd())) {
    CFontRef text = data->GetFontRef(kTextFace);
    CFontRef digits = data->GetFontRef(kDigitFace);
    // The contract window gets the fonts themselves, not size and face names as the boards do; a
    // face that cannot be had is passed as null.
    contract->SetFonts(text ? &text->GetFont() : nullptr, digits ? &digits->GetFont() : nullptr);
    // GetContractWnd() cannot be null here, because the cast above succeeded; just its window
    // handle needs the test.
    if (GetContractWnd()->GetSafeHwnd() != nullptr) GetContractWnd()->Invalidate();
  }
}

int COptionPaneWnd::MeasureLabelWidth(CDC& dc) const {
  COptionModeData* data = GetOptionModeData();
  CFontRef text = data != nullptr ? data->GetFontRef(kTextFace) : nullptr;
  CFontRef digits = data != nullptr ? data->GetFontRef(kDigitFace) : nullptr;
  // Without both faces nothing can be measured and the present width stays. Missing settings leave
  // both fonts null and end here too, so the code below may use data without a test.
  if (!text || !digits) return m_nLabelWidth;
  // A title in the text face, or a probe label in the digit face with room around it, whichever is wider.
  const auto wider = [&](const std::string& title, const char* probe) {
    // The padding goes to the probe alone. A title of 60 pixels against a probe that comes to 58
    // with its padding gives 60; a padded probe of 70 would win.
    const int titleWidth = text->CalcTextSize(&dc, title).cx;
    const int probeWidth = digits->CalcTextSize(&dc, probe).cx + kLabelPadding;
    return probeWidth < titleWidth ? titleWidth : probeWidth;
  };
  // The margin is two full-width characters with 2 pixels each: a character 16 wide gives 2 * (16
  // + 2) = 36.
  const int margin = 2 * (text->CalcTextSize(&dc, "國").cx + 2);
  // Rows of strikes, or of contract months: the strip shows strikes or month labels, titled by the days left.
  int width = 0;
  if (m_nOptionType == kChainByMonth || data->GetFieldType() == kMonthRowsType) {
    width = wider(m_bShowDaysLeft ? std::string(kDaysLeftProbe) : LoadString(IDS_OPTION_MONTH_TITLE), kMonthLabelProbe);
  } else {
    width = wider(LoadString(IDS_OPTION_STRIKE_TITLE), kStrikeLabelProbe);
    // This branch also leaves room for a label of the month alone with the margin around it, and
    // keeps the wider of the two.
    width = std::max(width, static_cast<int>(digits->CalcTextSize(&dc, kMonthOnlyProbe).cx) + margin);
  }
  // Turned over, the strip lists the field titles.
  if (m_bTransposed) width = std::max(width, FieldTitlesWidth(dc, margin));
  return width;
}

void COptionPaneWnd::SetupSelectors() {
  CColorSet* colors = GetWndColorSet(this);
  COptionModeData* data = GetOptionModeData();
  CFontRef digits = data != nullptr ? data->GetFontRef(kDigitFace) : nullptr;
  CFontRef text = data != nullptr ? data->GetFontRef(kTextFace) : nullptr;
  for (CKVCustomizeComboBox* box : {m_pageSelector.get(), m_productSelector.get(), m_callSideSelector.get(),
                                    m_putSideSelector.get(), m_gapSelector.get(), m_spreadPageSelector.get(),
                                    m_underlyingSelector.get()}) {
    // The list names selectors made by different creation steps, so one that does not exist is
    // skipped and the others are still set up.
    if (box == nullptr) continue;
    if (colors != nullptr)
      box->SetColors(colors->GetColor(kClrHeaderBack), colors->GetColor(kClrHeaderText),
                     colors->GetColor(kClrHeaderLight));
    // The item is 4 pixels higher than the text, so a text height of 16 gives 20. The former font
    // stays when either face is missing, although the text face alone is used.
    if (digits && text) box->SetItemFont(&text->GetFont(), text->GetHeight() + kSelectorItemPadding);
  }
  CFontRef larger = data != nullptr ? data->GetLargerFontRef(kTextFace) : nullptr;
  for (auto& radio : m_spreadRadios)
    if (radio && radio->GetSafeHwnd() != nullptr && larger) radio->SetFont(&larger->GetFont(), FALSE);
  // Asks for the children's brush, so a caller that changes the background has to create the new
  // brush before it calls SetupSelectors.
  ApplyControlColours();
  FillStrikeGapSelector();
}

// Serves two callers: the windowing code that asks for a child's colours, and ApplyControlColours,
// which calls it directly.
const CBrush* COptionPaneWnd::OnCtlColor(CDC* dc, CWnd* /*control*/) {
  if (dc != nullptr) {
    dc->SetBkMode(TRANSPARENT);
    if (m_pColorSet != nullptr) dc->SetTextColor(m_pColorSet->GetColor(kClrText));
  }
  // Null until the background brush has been created, which does not happen without a colour set.
  return m_brBack.IsCreated() ? &m_brBack : nullptr;
}

void COptionPaneWnd::ApplyControlColours() {
  for (auto& radio : m_spreadRadios) {
    if (!radio || radio->GetSafeHwnd() == nullptr) continue;
    CDC dc;
    // The radio buttons' colours are found by letting OnCtlColor set up a scratch device context
    // and reading the result back. That method thus remains the one place that decides them.
    dc.CreateCompatibleDC(nullptr);
    const CBrush* brush = OnCtlColor(&dc, radio.get());
    // Without a brush the button keeps the colours it has.
    if (brush == nullptr) continue;
    const COLORREF text = dc.GetTextColor();
    radio->SetTextColors(text, brush->Color(), text, brush->Color(), dc.GetBkMode() == TRANSPARENT);
    radio->Invalidate(FALSE);
  }
}

void COptionPaneWnd::OnColorsChanged() {
  m_pColorSet = GetWndColorSet(this);
  // Without a colour set the children keep the brush they had.
  if (m_pColorSet != nullptr) {
    if (m_scrollBar) m_scrollBar->SetColorStyle(m_pColorSet->GetActiveStyle());
    // The brush is renewed before SetupSelectors runs, because the radio buttons take their
    // background from it there.
    m_brBack.CreateSolidBrush(m_pColorSet->GetColor(kClrBackground));
  }
  SetupSelectors();
  RepaintAll();
}

void COptionPaneWnd::PlaceSplitter() {
  CRect bar;
  GetClientRect(&bar);
  bar.DeflateRect(kSplitterInset, kSplitterInset);
  // The inset cancels out of the middle: a client height of 400 puts it at 200 whatever
  // kSplitterInset is. The two offsets below then give the bar its top and bottom around that
  // line.
  const int middle = bar.top + bar.Height() / 2;
  bar.top = middle + kSplitterTop;
  bar.bottom = middle + kSplitterBottom;
  m_rcSplitter = bar;
}

void COptionPaneWnd::RestoreSplitter() {
  COptionModeData* data = GetOptionModeData();
  // A stored bar is used as it stands, and an empty rectangle means none was stored. It holds
  // until the next size change, when OnSize places the bar anew.
  if (data != nullptr && !data->GetSeparator().IsRectEmpty())
    m_rcSplitter = data->GetSeparator();
  else
    PlaceSplitter();
}

void COptionPaneWnd::SetupGrids() {
  if (GetOptionModeData() == nullptr || !m_callGrid || !m_putGrid) return;
  for (COptGrid* grid : {m_callGrid.get(), m_putGrid.get()}) {
    // The column scroll, arrows, orientation and layout mode are set before SetGridColumns, so the
    // columns are laid out for the form the grids will show.
    grid->ResetColumnScroll();
    grid->SetSortArrows(m_bTransposed ? FALSE : TRUE);
    grid->SetTransposed(m_bTransposed);
    grid->SetLayoutMode(kLayoutFromFirst);
  }
  // m_bAutoColumnWidth was decided in InitialUpdate by whether the stored widths fit these
  // columns.
  SetGridColumns(m_arrColumnIDs, m_bAutoColumnWidth, TRUE);
  if (m_spreadGrid) {
    SetupSpreadColumns();
    m_spreadGrid->ResetColumnScroll();
    m_spreadGrid->SetLeftAligned(1);
  }
  UpdateGridMetrics();
}

void COptionPaneWnd::RepaintAll() {
  if (GetSafeHwnd() == nullptr) return;
  // While a menu is up the repaint waits for its end, which repaints once.
  if (m_bMenuUp) {
    m_bRedrawPending = TRUE;
    return;
  }
  Invalidate(FALSE);
  // The grids are windows of their own, and invalidating the pane does not invalidate them. The
  // spread grid is cast so that the list has one element type.
  for (COptGrid* grid : {m_callGrid.get(), m_putGrid.get(), static_cast<COptGrid*>(m_spreadGrid.get())})
    if (grid != nullptr && grid->GetSafeHwnd() != nullptr) grid->Invalidate(FALSE);
  if (m_pageSelector && m_pageSelector->GetSafeHwnd() != nullptr) m_pageSelector->Invalidate(FALSE);
}

void COptionPaneWnd::EndMenu() {
  // Cleared before RepaintAll is called; with the flag still up that call would put the repaint
  // off once more.
  m_bMenuUp = FALSE;
  if (!m_bRedrawPending) return;
  m_bRedrawPending = FALSE;
  RepaintAll();
}

// ---- settings, title, symbol --------------------------------------------------------------------------------------

void COptionPaneWnd::OnModeDataChanged(CModeData* copy) {
  COptionModeData* data = GetOptionModeData();
  auto* changed = dynamic_cast<COptionModeData*>(copy);
  if (data == nullptr || changed == nullptr) return;
  // The old values are saved here because Copy and SyncFromSettings below overwrite both the
  // settings and the members. The comparisons further down have nothing else to go by.
  const std::string before = m_strSymbol;
  const std::vector<UINT> fields = m_arrFieldIDs;
  const int show = data->GetShowType();
  const int arbitrage = data->GetShowArbitrage();
  const int type = data->GetType();
  const int fieldType = data->GetFieldType();
  const int spreadType = data->GetSpreadQuoteType();
  const int cycle = data->GetCycleMode();
  const int detailWindows = data->GetShowQuote();
  data->Copy(*changed);
  SyncFromSettings();
  // Automatic paging follows the settings; a new period counts only while it pages.
  if (cycle != data->GetCycleMode() || (m_bCycle && m_nCycleSec != data->GetCycleSec())) {
    m_bCycle = data->GetCycleMode();
    if (m_bCycle) m_nCycleSec = data->GetCycleSec();
    UpdateCycleButton();
  }
  // Relies on m_bTransposed, which SyncFromSettings has just renewed.
  if (type != data->GetType() || fieldType != data->GetFieldType()) ApplyTransposedForm();
  // The arbitrage layout lists its reference underlyings when it comes and forgets its values when it goes.
  if (arbitrage != data->GetShowArbitrage()) {
    if (m_bShowArbitrage && m_underlyingSelector && m_underlyingSelector->GetCount() == 0) ListReferenceUnderlyings();
    if (!m_bShowArbitrage) m_mapArbitrage.clear();
  }
  // The member already holds the new type, so this compares old with new. Other settings changes
  // leave the spread rows alone.
  if (spreadType != m_nSpreadQuoteType) {
    SetRadioStates();
    RebuildSpreadRows();
  }
  // One of the three cases runs at most. A view change with the same product switches the view, a
  // new product reloads the chain whether or not the view changed too, and the rest concerns
  // columns and layout.
  if (show != data->GetShowType() && EqualsNoCase(before, m_strSymbol)) {
    SwitchView();
  } else if (!EqualsNoCase(before, m_strSymbol)) {
    ReloadChain(TRUE, TRUE, TRUE, FALSE);
    // Cleared so that the new product's chain is centred afresh and does not keep the position of
    // the former one.
    m_bPositioned = FALSE;
    CentreOnMoney();
    SelectFirstContracts();
  } else if (fields != m_arrFieldIDs || show != data->GetShowType() || arbitrage != data->GetShowArbitrage() ||
             type != data->GetType() || fieldType != data->GetFieldType() || detailWindows != data->GetShowQuote()) {
    // The widths are measured anew, since the earlier ones belong to another set of columns.
    // Metrics and layout follow, and the rows come last because how many fit depends on the
    // layout.
    SetGridColumns(m_arrColumnIDs, TRUE, FALSE);
    UpdateGridMetrics();
    RecalcLayout();
    RefreshVisibleRows();
  }
  SetModified(2, TRUE, FALSE);
  RepaintAll();
}

std::string COptionPaneWnd::GetTitle(BOOL full) {
  const std::string mode = CPaneWnd::GetTitle(full);
  std::vector<std::string> row;
  // Entries 1 to 3 of the row are read below, so a short row gives the plain title like a product
  // that is not found.
  if (g_pStockMgr == nullptr || m_strSymbol.empty() || !g_pStockMgr->FindProductRow(m_strSymbol, row) ||
      row.size() <= 4)
    return mode;
  // The row names the pane only when the table's lists lead back to it: its market and group, its category in
  // that group and its product among the category's listed (not hidden) products.
  std::vector<std::string> markets, groups, categories, names, symbols;
  g_pStockMgr->ListProductGroups(markets, groups);
  bool grouped = false;
  // The loop stops at the shorter list, so lists of unequal length are not read past their end.
  for (size_t i = 0; i < markets.size() && i < groups.size(); ++i) grouped = grouped || groups[i] == row[1];
  g_pStockMgr->ListProductCategories(row[1], categories);
  g_pStockMgr->ListProducts(row[1], row[2], names, symbols);
  const bool listed = grouped && std::find(categories.begin(), categories.end(), row[2]) != categories.end() &&
                      std::any_of(symbols.begin(), symbols.end(),
                                  [this](const std::string& symbol) { return EqualsNoCase(symbol, m_strSymbol); });
  // The product's name goes in front of the mode's own title, with a space between.
  return listed ? row[3] + " " + mode : mode;
}

BOOL COptionPaneWnd::FindSymbol(const std::string& symbol, CPaneWnd** found) {
  // The answer is in *found, which stays null when no contract matches; the return value is TRUE
  // either way. The caller may pass null for found.
  if (found != nullptr) *found = nullptr;
  if (m_chain.MonthPages().empty()) return TRUE;
  for (const auto& page : m_chain.MonthPages())
    for (const auto* side : {&page->calls, &page->puts})
      for (const OptionContract* record : *side)
        if (record->index >= 0 && EqualsNoCase(record->symbol, symbol)) {
          if (found != nullptr) *found = this;
          return TRUE;
        }
  return TRUE;
}

BOOL COptionPaneWnd::GetSymbol(std::string& symbol) {
  symbol = m_strSymbol;
  return !symbol.empty();
}

void COptionPaneWnd::BuildProductMap() {
  // Cleared before the checks, so a list that cannot be read leaves no products behind from an
  // earlier call.
  m_mapProductUnderlyings.clear();
  std::string list;
  if (g_pStockMgr == nullptr || !COptionModeData::GetProductList(list)) return;
  size_t start = 0;
  while (start < list.size()) {
    // "A,,B" is read as A, an empty piece and B; the empty piece is skipped below. The last piece
    // has no comma after it and ends the loop, and with "A," start reaches the end of the text and
    // the loop stops there.
    const size_t comma = list.find(',', start);
    const std::string product = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    std::vector<std::string> underlyings;
    if (!product.empty() && g_pStockMgr->GetRelatedIDs(product, kRelationUnderlyings, underlyings) &&
        !underlyings.empty())
      m_mapProductUnderlyings.emplace_back(product, underlyings);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

std::string COptionPaneWnd::ProductOfUnderlying(const std::string& symbol) const {
  // Whole ids are compared (2330.TW is no underlying of a product of 12330.TW), in the product table's order.
  for (const auto& [product, underlyings] : m_mapProductUnderlyings)
    for (const std::string& id : underlyings)
      if (EqualsNoCase(id, symbol)) return product;
  return std::string();
}

void COptionPaneWnd::OnPaneSymbol(const std::string& symbol) {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr || symbol.empty() || EqualsNoCase(symbol, m_strSymbol)) return;
  // A product linked in only becomes the stored choice; an underlying of another product shows that product.
  if (SymbolTypeOf(symbol) == kSymbolTypeOptionProduct) {
    data->SetSymbolID(symbol, FALSE, 0);
    return;
  }
  // The map is built anew at this point, so the lookup goes by the product list as it is now.
  BuildProductMap();
  const std::string product = ProductOfUnderlying(symbol);
  // When the product found is already on show nothing is reloaded, and the page keeps its place
  // and its selection.
  if (!product.empty() && !EqualsNoCase(product, m_strSymbol)) ShowProduct(product);
}

void COptionPaneWnd::ShowProduct(const std::string& product) {
  COptionModeData* data = GetOptionModeData();
  // Only an offered product changes the chain.
  if (data == nullptr || !data->SetSymbolID(product, FALSE, 0)) return;
  // Read back from the settings and not taken from the argument, so the member and the stored
  // symbol agree in spelling.
  m_strSymbol = data->SymbolID();
  FillProductSelector();
  // Runs before the reload, so the chain of the new product is not loaded under the spread choices
  // of the old one.
  if (m_nViewType == kViewSpread) ResetSpreadState();
  ReloadChain(TRUE, TRUE, TRUE, FALSE);
  // The frame's captions name the product on show.
  if (CPaneFrame* frame = GetPaneFrame()) frame->UpdateSymbolCaption(FALSE);
  // The order matters from here: centring needs the reloaded chain, and m_bPositioned has to be
  // off so that the old position does not count as placed.
  m_bPositioned = FALSE;
  CentreOnMoney();
  SelectFirstContracts();
  SetModified(1, TRUE, FALSE);
  RepaintAll();
}

void COptionPaneWnd::ActivateData(BOOL active) {
  CPaneWnd::ActivateData(active);
  if (!IsReady()) return;
  if (!active) {
    // A hidden pane holds no key and subscribes nothing; its pages stay.
    m_keyPool.ClearPoolStockKey();
    m_spotPool.ClearPoolStockKey();
    // An empty symbol list replaces the subscription while the list id is kept, so activation can
    // fill the same list again. OnDestroy is where the list itself is removed.
    if (m_quoteListId != 0) m_quoteKeyPool.UpdateQuoteListWithData(m_quoteListId, std::string(), 1, 0);
    m_bKeysHeld = FALSE;
    return;
  }
  // Two activations in a row, or one right after InitialUpdate, do not take the keys twice.
  if (m_bKeysHeld) return;
  std::vector<std::string> unused;
  // The pages were kept, so the symbols gathered here are not needed; the call is made to take the
  // contracts' keys back. The subscriptions and the quote buffers follow once the keys are there.
  LoadChainSymbols(unused, TRUE, FALSE);
  AddUnderlyingKeys();
  SubscribeVisibleRows(TRUE);
  RenewSpotKeys();
  FeedQuoteBuffers(TRUE, FALSE);
  m_bKeysHeld = TRUE;
  RepaintAll();
}

void COptionPaneWnd::SaveColumnWidths() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr || !m_callGrid || !m_putGrid) return;
  // One vector serves the grids in turn, so GetCurrentWidths has to replace its contents and not
  // add to them; InitialUpdate drops stored widths whose number does not fit.
  std::vector<UINT> widths;
  m_callGrid->GetCurrentWidths(widths);
  data->SetCallGridColWidth(widths);
  m_putGrid->GetCurrentWidths(widths);
  data->SetPutGridColWidth(widths);
  // Outside the spread view its stored widths are left untouched.
  if (m_spreadGrid && m_nViewType == kViewSpread) {
    m_spreadGrid->GetCurrentWidths(widths);
    data->SetSpreadQuoteGridColWidth(widths);
  }
}

void COptionPaneWnd::OnContractTraded(const std::string& symbol) { SyncSymbol(symbol); }

// ---- messages -----------------------------------------------------------------------------------------------------

void COptionPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  // A minimised or empty pane keeps its last layout, so no row count is worked out from a size of
  // zero.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  PlaceSplitter();
  if (!IsReady()) return;
  RecalcLayout();
  // The page is centred until it has a place; after that a resize keeps the rows where the user
  // left them.
  if (!m_bPositioned) CentreOnMoney();
  RefreshVisibleRows();
  RepaintAll();
}

void COptionPaneWnd::OnDestroy() {
  // The timers and the tooltip go first, while the window they belong to still exists.
  StopMarkTimer();
  StopShiftHoverTimer();
  if (m_toolTip) m_toolTip->Destroy();
  if (m_bCycleTimer) KillTimer(kCycleTimerId);
  m_bCycleTimer = FALSE;
  CPaneWnd::OnDestroy();
  // The shown page is let go before the chain it came from is freed, so it does not keep pointing
  // at the chain's contracts.
  m_page.reset();
  m_chain.Free();
  m_keyPool.ClearPoolStockKey();
  m_spotPool.ClearPoolStockKey();
  // An id of 0 means that no quote list exists. It is set back to 0 afterwards so that the list is
  // not removed twice.
  if (m_quoteListId != 0) m_quoteKeyPool.RemoveQuoteListWithData(m_quoteListId);
  m_quoteListId = 0;
}

BOOL COptionPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word carries the control or menu id and the high word the notification code.
  // BN_CLICKED is itself 0, so a menu choice and a button click can look alike and the id has to
  // tell them apart.
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (code == CBN_SELCHANGE && id == kPageSelectorId && m_pageSelector) {
    SelectPage(m_pageSelector->GetCurSel());
    return TRUE;
  }
  if (code == CBN_SELCHANGE && (id == kCallSideSelectorId || id == kPutSideSelectorId)) {
    OnSideSwitch(id);
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == kUnderlyingSelectorId) {
    OnReferenceUnderlying();
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == kStrikeGapSelectorId) {
    OnStrikeGap();
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == kSpreadPageSelectorId) {
    OnSpreadPage();
    return TRUE;
  }
  // The handlers are asked in turn and the first that accepts the id ends the search, so an id
  // must not be claimed by two of them.
  if (code == 0 && OnChainCommand(id)) return TRUE;
  if ((code == 0 || code == BN_CLICKED) && OnShiftCommand(id)) return TRUE;
  if (code == 0 && id == kCmdAddToList) {
    AddHitSymbolToList();
    return TRUE;
  }
  if (code == 0 && id >= static_cast<UINT>(kCallRowCode) && id <= static_cast<UINT>(kLastRowCode)) {
    SelectRowContract(static_cast<int>(id));
    return TRUE;
  }
  if (id == kCycleButtonId && (code == BN_CLICKED || code == 0)) {
    OnCycleButton();
    return TRUE;
  }
  if (code == BN_CLICKED && GetSpreadRadio(id) != nullptr) {
    OnSpreadType(id);
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == kProductSelectorId && m_productSelector) {
    const int index = m_productSelector->GetCurSel();
    // A selector without a choice gives -1, and the list may be shorter than the index; both are
    // turned away before the vector is read.
    if (index >= 0 && index < static_cast<int>(m_arrProducts.size()))
      ShowProduct(m_arrProducts[static_cast<size_t>(index)]);
    return TRUE;
  }
  return CPaneWnd::OnCommand(wParam, lParam);
}

BOOL COptionPaneWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  // For this message header->code carries the clicked column and not a notification code. The grid
  // is found by its window handle, and the message still goes on to the base class.
  if (header != nullptr && wParam == GRID_NOTIFY_HEADER_CLICK && GetOptionModeData() != nullptr) {
    for (COptGrid* grid : {m_callGrid.get(), m_putGrid.get()})
      if (grid != nullptr && grid->GetSafeHwnd() == header->hwndFrom && grid->GetColumnCount() > 0)
        OnHeaderClick(grid->GetGridId(), static_cast<int>(header->code));
    return CPaneWnd::OnNotify(wParam, lParam, result);
  }
  // Here header->code is the column and header->idFrom its new width: 3 and 80 make column 3 80
  // wide. The message ends here and does not reach the base class.
  if (header != nullptr && wParam == GRID_NOTIFY_COLUMN_WIDTH) {
    for (COptGrid* grid : {m_callGrid.get(), m_putGrid.get()})
      if (grid != nullptr && grid->GetSafeHwnd() == header->hwndFrom) {
        grid->SetColumnWidthAndSave(static_cast<int>(header->code), static_cast<int>(header->idFrom), TRUE);
        grid->UpdateLayout();
        grid->Invalidate(TRUE);
      }
    return TRUE;
  }
  return CPaneWnd::OnNotify(wParam, lParam, result);
}

BOOL COptionPaneWnd::OnMouseWheel(UINT, short delta, CPoint) {
  // A notch or more turns one page, however many notches one message carries; part of a notch does nothing.
  if (delta == 0 || delta % kWheelDelta != 0) return FALSE;
  OnVScroll(delta > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
  return TRUE;
}

void COptionPaneWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (ch == VK_SCROLL) {
    // Scroll Lock switches the automatic paging as the cycle button does, without marking the page changed.
    if (COptionModeData* data = GetOptionModeData()) {
      data->SetCycleMode(data->GetCycleMode() != 0 ? 0 : 1);
      // Read back from the settings, so the member and the stored mode cannot drift apart.
      m_bCycle = data->GetCycleMode();
      if (m_page && !m_page->calls.empty() && m_scrollBar && m_scrollBar->IsWindowVisible()) UpdateScrollBar(FALSE);
    }
    return CPaneWnd::OnKeyDown(ch, repeat, flags);
  }
  // The arrow keys count as used when OnShiftKey accepts them; otherwise they go on to the base
  // class.
  if ((ch == VK_LEFT || ch == VK_RIGHT) && OnShiftKey(ch)) return;
  if (m_page) {
    // The targets are not limited here: at position 0 the up key asks for -1, and near the end
    // page down asks for a row past the last. ScrollTo has to bring them into range.
    if (ch == VK_UP) return ScrollTo(PagePosition() - 1);
    if (ch == VK_DOWN) return ScrollTo(PagePosition() + 1);
    if (ch == VK_PRIOR) return ScrollTo(PagePosition() - m_nVisibleRows);
    if (ch == VK_NEXT) return ScrollTo(PagePosition() + m_nVisibleRows);
  }
  CPaneWnd::OnKeyDown(ch, repeat, flags);
}

void COptionPaneWnd::OnVScroll(UINT code, int pos) {
  if (!m_page) return;
  switch (code) {
    case SB_LINEUP:
      return ScrollTo(PagePosition() - 1);
    case SB_LINEDOWN:
      return ScrollTo(PagePosition() + 1);
    case SB_PAGEUP:
      return ScrollTo(PagePosition() - m_nVisibleRows);
    case SB_PAGEDOWN:
      return ScrollTo(PagePosition() + m_nVisibleRows);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // For the thumb pos is the position itself, while the codes above move relative to the
      // present one and ignore it.
      return ScrollTo(pos);
    default:
      return;
  }
}

LRESULT COptionPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_KVS_NOTIFY:
      return OnKvsNotify(wParam, reinterpret_cast<const void*>(lParam));
    case WM_ERASEBKGND:
      // Reports the background as erased, which avoids flicker; the painting code has to cover the
      // whole area itself.
      return TRUE;
    case WM_VSCROLL:
      // The position comes in 16 bits and is read as signed, so it reaches 32767 at most.
      OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_PANE_SYMBOL:
      if (wParam != 0) OnPaneSymbol(reinterpret_cast<const char*>(wParam));
      return 0;
    case WM_PANE_COLORS_CHANGED:
      // A colour change that comes before the first update is ignored here; SetupSelectors in
      // InitialUpdate asks for the colour set again.
      if (IsReady()) OnColorsChanged();
      return 0;
    case WM_PANE_RELOAD:
      if (IsReady()) OnReload();
      return 0;
    case WM_MOUSELEAVE:
      OnMouseLeave();
      return 0;
    case kMsgOpenRow:
      return OnOpenRow(static_cast<int>(wParam));
    case kMsgRowMenu:
      // The coordinates are read as signed values, so a point left of or above the origin, as on a
      // second monitor, stays negative.
      return OnRowMenu(static_cast<int>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}
