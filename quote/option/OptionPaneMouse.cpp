// COptionPaneWnd: the pointer over what the pane draws itself. The names of the summary lines are links (a
// click sends the symbol to the linked panes, a double click opens its page), the strike cells and the row
// buttons light up under the pointer and sink in while pressed, a released row button selects its row's
// contracts, a released strike picks its row for the detail windows, the bar over the detail windows is dragged
// with a half-tone tracker, and each row button tells its contract in a tool tip.

#include <algorithm>

#include "config/FontRef.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneActivator.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Menu.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/CustomizeComboBox.h"
#include "platform/ui/DC.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/ScreenDC.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"

using namespace option;

namespace {

// The splitter stays this far below the page selector and above the detail windows' last summary line.
constexpr int kSplitterMargin = 2;

}  // namespace

// ---- hit tests ----------------------------------------------------------------------------------------------------

int COptionPaneWnd::NameHitTest(CPoint point) {
  // The spot bar is tried first, so where the two bars overlap the point counts as the spot's. An
  // empty bar never matches, and without a key for the bar the parts list stays empty and the
  // result is 0.
  const bool spot = !m_rcSpotBar.IsRectEmpty() && m_rcSpotBar.PtInRect(point);
  const bool underlying = !spot && !m_rcUnderlyingBar.IsRectEmpty() && m_rcUnderlyingBar.PtInRect(point);
  CStockKey* key = spot ? SpotKey() : underlying ? UnderlyingNameKey() : nullptr;
  const std::vector<SummaryPart> parts =
      key != nullptr ? QuoteLineParts(key, spot ? nullptr : UnderlyingQuoteKey(), spot) : std::vector<SummaryPart>();
  // Each call drops both link rectangles before it may set one, so at most one is non-empty
  // afterwards. AddHitSymbolToList reads them to learn which name was hit last, so this test is
  // more than a query.
  m_rcSpotLink = m_rcUnderlyingLink = CRect();
  if (parts.empty() || !parts.front().font) return 0;
  CDC dc;
  // A memory DC is enough to measure the text. Only the first part of the line, the name, is the
  // link; the later parts are not clickable.
  dc.CreateCompatibleDC(nullptr);
  const CRect& line = spot ? m_rcSpotBar : m_rcUnderlyingBar;
  const int width = parts.front().font->CalcTextSizeCached(&dc, parts.front().text).cx;
  // The name is cut at the bar's right edge. With a bar from 10 to 200 and a text 250 wide, the
  // link ends at 200 and not at 260.
  const CRect name(line.left, line.top, std::min(line.left + width, static_cast<int>(line.right)), line.bottom);
  if (!name.PtInRect(point)) return 0;
  (spot ? m_rcSpotLink : m_rcUnderlyingLink) = name;
  // 1 stands for the spot's name and 2 for the underlying's. The button handlers choose the key by
  // these values and OnMouseMove keeps them in m_bNameHot.
  return spot ? 1 : 2;
}

// Returns the index of the cell on screen, not the row of the page; PickStrike adds topRow to it.
// Empty rectangles are passed over, and -1 means no cell.
int COptionPaneWnd::StrikeAt(CPoint point) const {
  for (size_t i = 0; i < m_arrStrikeRects.size(); ++i)
    if (!m_arrStrikeRects[i].IsRectEmpty() && m_arrStrikeRects[i].PtInRect(point)) return static_cast<int>(i);
  return -1;
}

// The two lists may differ in length, so the loop runs to the longer one and checks each index. A
// negative code marks an entry that cannot be hit. The pointer leads into the member vectors and
// holds only until they change, which is why the mouse handlers copy the entry into m_hotArrow.
const COptionPaneWnd::ArrowButtonInfo* COptionPaneWnd::ArrowAt(CPoint point) const {
  // Row by row, the call's button before the put's.
  for (size_t i = 0; i < std::max(m_arrCallArrows.size(), m_arrPutArrows.size()); ++i)
    for (const auto* list : {&m_arrCallArrows, &m_arrPutArrows})
      if (i < list->size() && (*list)[i].code >= 0 && (*list)[i].rect.PtInRect(point)) return &(*list)[i];
  return nullptr;
}

// Press, move and release all ask this before they treat the bar as present. OnLButtonUp also asks
// it before a strike is picked, since a pick is meant for the detail windows.
BOOL COptionPaneWnd::SplitterShown() const {
  COptionModeData* data = GetOptionModeData();
  return data != nullptr && data->GetShowQuote() != 0 && m_nViewType != kViewSpread;
}

// ---- the rows' contracts -----------------------------------------------------------------------------------------

const OptionContract* COptionPaneWnd::RowRecord(int code, BOOL call) const {
  // Codes outside the row range, including the -1 that RowCodeAt gives for no row, end here, so
  // callers may pass a code unchecked.
  if (!m_page || code < kCallRowCode || code >= kLastRowCode) return nullptr;
  // The remainder is the line on screen for either side's code, so a put button's code can also
  // fetch the call of its line. Code kCallRowCode + 3 with topRow 10 gives row 13.
  const int row = m_page->topRow + code % kCallRowCode;
  const std::vector<OptionContract*>& side = call ? m_page->calls : m_page->puts;
  if (row < 0 || row >= static_cast<int>(side.size())) return nullptr;
  const OptionContract* record = side[static_cast<size_t>(row)];
  // Rows without a contract are in the lists too, as a null record, a negative index or an empty
  // symbol. All of them come back as null, so a caller needs only one test.
  return record != nullptr && record->index >= 0 && !record->symbol.empty() ? record : nullptr;
}

void COptionPaneWnd::SelectRowContract(int code) {
  if (!m_page || code < kCallRowCode || code > kLastRowCode) return;
  const bool callSide = code < kPutRowCode;
  // The chain takes both contracts of the line; a single side its own (the calls' view the call either way).
  const bool takeCall = m_nViewType == kViewChain || m_nViewType == kViewCalls || (callSide && m_nViewType != kViewPuts);
  // The spread view takes just the side whose button was pressed. In the puts' view a call code
  // takes neither side, and both stored contracts are then cleared below.
  const bool takePut = m_nViewType == kViewChain || (!callSide && (m_nViewType == kViewPuts || m_nViewType == kViewSpread));
  const OptionContract* call = takeCall ? RowRecord(code, TRUE) : nullptr;
  const OptionContract* put = takePut ? RowRecord(code, FALSE) : nullptr;
  // Only one contract is announced even when the chain takes two: the one of the pressed side, or
  // the call in the calls' view.
  const OptionContract* announced = callSide || m_nViewType == kViewCalls ? call : put;
  if (announced != nullptr) SyncSymbol(announced->symbol);
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return;
  // A side that was not taken is stored as empty, so the settings never pair the new contract with
  // one from an earlier row. SelectContracts then passes on what was stored.
  data->SetCallProdID(call != nullptr ? call->symbol : std::string());
  data->SetPutProdID(put != nullptr ? put->symbol : std::string());
  SelectContracts(data->GetCallProdID(), data->GetPutProdID());
  SetFocus();
}

// One missing window makes the whole answer false. SelectContracts and SelectFirstContracts ask
// this first because SendContract uses the board and contract windows without a null check.
bool COptionPaneWnd::HasDetailWindows() const {
  for (const EmbeddedWnd& embedded : m_embedded)
    if (embedded.wnd == nullptr || embedded.wnd->GetSafeHwnd() == nullptr) return false;
  return true;
}

// An empty symbol leaves the stored contract as it is and sends the board nothing, but the
// contract window still gets its message with an empty text. The receivers get a pointer into the
// caller's string, so the messages must be sent and not posted: SendMessage returns before the
// string can go away.
void COptionPaneWnd::SendContract(bool call, const std::string& symbol) {
  if (COptionModeData* data = GetOptionModeData(); data != nullptr && !symbol.empty())
    call ? data->SetCallProdID(symbol) : data->SetPutProdID(symbol);
  // The board its contract first (a board keeps its symbol without one), then the contract window the same.
  CWnd* board = call ? GetCallBoard() : GetPutBoard();
  if (!symbol.empty()) board->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
  const UINT message = call ? WM_OPT_SET_CALL_CONTRACT : WM_OPT_SET_PUT_CONTRACT;
  GetContractWnd()->SendMessage(message, reinterpret_cast<WPARAM>(symbol.c_str()), message);
}

// Does nothing until the detail windows exist; the contracts are already stored by then, and
// SendSelectedContracts can send them later.
void COptionPaneWnd::SelectContracts(const std::string& call, const std::string& put) {
  if (!HasDetailWindows()) return;
  // A single side's view only its own.
  if (m_nViewType != kViewPuts) SendContract(true, call);
  if (m_nViewType != kViewCalls) SendContract(false, put);
}

bool COptionPaneWnd::IsKnownContract(const std::string& symbol) const {
  if (symbol.empty()) return false;
  // Once rows have been shown, only their symbols count, so a contract of the same product that is
  // not among them is unknown.
  if (!m_arrVisibleIDs.empty())
    return std::any_of(m_arrVisibleIDs.begin(), m_arrVisibleIDs.end(),
                       [&symbol](const std::string& shown) { return EqualsNoCase(shown, symbol); });
  // Before any row was shown: a contract of the chain's product.
  COptionModeData* data = GetOptionModeData();
  const std::string product = data != nullptr ? data->SymbolID() : std::string();
  const size_t dot = product.find('.');
  // The part of the product before the dot must begin the symbol, in any case of letters. For a
  // product ABC.X the symbol abc123 is known, while AB is too short. A product without a dot knows
  // no contract.
  return dot != std::string::npos && symbol.size() >= dot && EqualsNoCase(symbol.substr(0, dot), product.substr(0, dot));
}

// Copies of both stored symbols are taken first, because the calls below write the stored ones
// again.
void COptionPaneWnd::SendSelectedContracts() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return;
  const std::string call = data->GetCallProdID();
  const std::string put = data->GetPutProdID();
  const bool callKnown = IsKnownContract(call);
  const bool putKnown = IsKnownContract(put);
  // Unknown contracts go out as empty texts, which clears the contract window's side before a
  // replacement is looked for. If the call is gone and no put was stored, both sides get a first
  // contract. If the call is known and no put was stored, the put side stays empty.
  SelectContracts(callKnown ? call : std::string(), putKnown ? put : std::string());
  // A side whose stored contract is gone, or none stored at all, shows the chain's first contract.
  if ((!call.empty() && !callKnown) || (!put.empty() && !putKnown) || (call.empty() && put.empty()))
    SelectFirstContracts(!callKnown, !putKnown);
}

void COptionPaneWnd::SelectFirstContracts(bool callSide, bool putSide) {
  if (!m_page || !HasDetailWindows()) return;
  // Takes the first row of a side that holds a real contract, passing over the blank ones. An
  // empty result means the side has none, and nothing is sent for it.
  const auto first = [](const std::vector<OptionContract*>& rows) {
    for (const OptionContract* row : rows)
      if (row != nullptr && row->index >= 0 && !row->symbol.empty()) return row->symbol;
    return std::string();
  };
  // Only a side found: the other keeps its contract.
  if (const std::string call = callSide ? first(m_page->calls) : std::string(); !call.empty()) SendContract(true, call);
  if (const std::string put = putSide ? first(m_page->puts) : std::string(); !put.empty()) SendContract(false, put);
}

void COptionPaneWnd::PickStrike(CPoint point) {
  const int cell = StrikeAt(point);
  if (!m_page || cell < 0) return;
  const int last = static_cast<int>(m_page->calls.size()) - 1;
  // The row is held within the calls' list. With topRow 20, cell 3 and 22 calls the sum 23 becomes
  // 21. With no calls it is 0, and the size check in the lambda then decides; that check also
  // covers a put list shorter than the calls.
  const int row = std::clamp(m_page->topRow + std::max(cell, 0), 0, std::max(last, 0));
  const auto record = [this, row](BOOL call) -> const OptionContract* {
    const std::vector<OptionContract*>& side = call ? m_page->calls : m_page->puts;
    const OptionContract* r = row < static_cast<int>(side.size()) ? side[static_cast<size_t>(row)] : nullptr;
    return r != nullptr && r->index >= 0 ? r : nullptr;
  };
  const OptionContract* call = m_nViewType != kViewPuts ? record(TRUE) : nullptr;
  const OptionContract* put = m_nViewType != kViewCalls ? record(FALSE) : nullptr;
  // Only the single-side views announce a symbol here. In the chain a strike stands for two
  // contracts, so the linked panes are left alone.
  if (m_nViewType == kViewCalls && call != nullptr) SyncSymbol(call->symbol);
  if (m_nViewType == kViewPuts && put != nullptr) SyncSymbol(put->symbol);
  if (COptionModeData* data = GetOptionModeData()) {
    data->SetCallProdID(call != nullptr ? call->symbol : std::string());
    data->SetPutProdID(put != nullptr ? put->symbol : std::string());
    SelectContracts(data->GetCallProdID(), data->GetPutProdID());
  }
  SetFocus();
}

int COptionPaneWnd::RowCodeAt(CPoint point) const {
  // A single side's strike is its row's contract; a row button its own; nothing else has a row.
  const int strike = m_nViewType == kViewCalls || m_nViewType == kViewPuts ? StrikeAt(point) : -1;
  // The cell's index plus the side's base gives the same code the row's button would have, so
  // RowRecord can read either.
  if (strike >= 0) return strike + (m_nViewType == kViewCalls ? kCallRowCode : kPutRowCode);
  const ArrowButtonInfo* arrow = ArrowAt(point);
  return arrow != nullptr ? arrow->code : -1;
}

LRESULT COptionPaneWnd::OnRowMenu(int code, CPoint point) {
  // The row is kept before the menu opens, because AddHitSymbolToList gets no row of its own and
  // reads this member.
  m_nHitCode = code;
  // In the calls' view either side's code names the call.
  const OptionContract* record = RowRecord(code, code < kPutRowCode || m_nViewType == kViewCalls);
  CStockKey* key = record != nullptr ? m_quoteKeyPool.FindPoolStockKey(record->symbol) : nullptr;
  // A row without a contract, or one whose symbol is not in the quote pool, opens no menu. The
  // result is 1 either way.
  if (GetOptionModeData() == nullptr || key == nullptr) return 1;
  std::unique_ptr<CMenu> menu = CreateSymbolMenu(key->GetAttr());
  if (!menu) return 1;
  menu->AppendMenu(MF_SEPARATOR, 0, std::string());
  menu->AppendMenu(MF_STRING, kCmdAddToList, LoadString(IDS_OPTION_ADD_TO_LIST));
  AnnounceSymbol(record->symbol, nullptr);
  CPoint screen = point;
  ::ClientToScreen(GetSafeHwnd(), &screen);
  CPaneActivator activator(this);
  // TrackPopupMenu runs its own message loop until the menu closes, so timers and quotes still
  // reach the pane meanwhile. The flag is set before that loop and EndMenu follows it.
  m_bMenuUp = TRUE;
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  EndMenu();
  // TPM_RETURNCMD returns the chosen command instead of posting it, and 0 when the menu is
  // dismissed. The pane's own routing has the first chance; what it declines goes to the symbol's
  // menu handler.
  if (id != 0 && !RouteCommand(id, 0)) OnPopupCommand(id, key);
  return 1;
}

void COptionPaneWnd::AddHitSymbolToList() {
  std::string symbol;
  if (m_nHitCode == kNameHitCode) {
    // The name is taken from the link rectangle left by the last NameHitTest, not from the
    // pointer's place now.
    CStockKey* key = !m_rcSpotLink.IsRectEmpty() ? SpotKey() : !m_rcUnderlyingLink.IsRectEmpty() ? UnderlyingNameKey() : nullptr;
    if (key != nullptr) symbol = key->GetAttr().GetID();
  } else if (m_nHitCode >= 0) {
    const OptionContract* record = RowRecord(m_nHitCode, m_nHitCode < kPutRowCode);
    if (record != nullptr) symbol = record->symbol;
  }
  COptionModeData* data = GetOptionModeData();
  if (symbol.empty() || data == nullptr || g_pStockMgr == nullptr) return;
  CListID* list = data->GetListID(1);
  CKVSymbolListMgr::DoSymbolAddUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this, symbol,
                                  list != nullptr ? list->GetText() : std::string());
  // The hit is used up, so a later command without a new hit finds no symbol.
  m_nHitCode = -1;
}

LRESULT COptionPaneWnd::OnOpenRow(int code) {
  const OptionContract* record = RowRecord(code, code < kPutRowCode);
  CStockKey* key = record != nullptr ? m_quoteKeyPool.FindPoolStockKey(record->symbol) : nullptr;
  // The pool key serves only as a check that the contract is followed; the link itself is built
  // from the symbol. It is posted, so the page opens after this handler has returned.
  if (key != nullptr) PostFunction(kFunctionOpenLink, MakeLinkKey(record->symbol, nullptr, FALSE));
  return 1;
}

// ---- the mouse ----------------------------------------------------------------------------------------------------

void COptionPaneWnd::InvalidateStrip(const CRect& rect) {
  // The background is not erased, which avoids flicker; the paint must cover the whole strip.
  if (!rect.IsRectEmpty()) InvalidateRect(&rect, FALSE);
}

void COptionPaneWnd::DrawSplitterTracker() {
  CRect screen = m_rcSplitter;
  ::ClientToScreen(GetSafeHwnd(), &screen);
  CScreenDC dc;
  CBrush* old = dc.SelectObject(CDC::GetHalftoneBrush());
  // PATINVERT inverts what is on the screen, so drawing a second time at the same place restores
  // it. Each draw therefore needs a partner with m_rcSplitter unchanged between them, or a stripe
  // stays on the screen.
  dc.PatBlt(screen.left, screen.top, screen.Width(), screen.Height(), PATINVERT);
  dc.SelectObject(old);
}

void COptionPaneWnd::OnLButtonDown(UINT flags, CPoint point) {
  const int name = NameHitTest(point);
  if (name != 0) {
    CStockKey* key = name == 1 ? SpotKey() : UnderlyingNameKey();
    if (key != nullptr) SyncSymbol(key->GetAttr().GetID());
    m_nHitCode = kNameHitCode;
  }
  const int strike = StrikeAt(point);
  m_bDownStrike = strike >= 0;
  if (m_bDownStrike) {
    // The rectangle is copied so that the release repaints the cell that was pressed, wherever the
    // pointer is by then.
    m_rcDownStrike = m_arrStrikeRects[static_cast<size_t>(strike)];
    InvalidateStrip(m_rcDownStrike);
  }
  const ArrowButtonInfo* arrow = ArrowAt(point);
  m_bDownArrow = arrow != nullptr;
  if (arrow != nullptr) {
    // m_hotArrow now holds the pressed button. OnMouseMove leaves it alone while m_bDownArrow is
    // set, so the release still knows which button went down.
    m_hotArrow = *arrow;
    m_nHitCode = arrow->code;
    InvalidateStrip(m_hotArrow.rect);
  }
  // With the capture the release and the moves arrive even when the pointer has left the pane;
  // without it a button could stay sunk or a tracker stay drawn.
  SetCapture();
  if (SplitterShown() && m_rcSplitter.PtInRect(point)) {
    // This first draw is the one that a later DrawSplitterTracker, in DragSplitter or on release,
    // takes off again.
    DrawSplitterTracker();
    m_bSplitDown = TRUE;
  }
  if (SplitterShown()) SetCursor(LoadCursor(nullptr, m_bSplitDown || m_rcSplitter.PtInRect(point) ? IDC_SIZENS : IDC_ARROW));
  CPaneWnd::OnLButtonDown(flags, point);
}

void COptionPaneWnd::OnLButtonUp(UINT flags, CPoint point) {
  if (CWnd::GetCapture() == this) ReleaseCapture();
  if (m_bDownStrike) {
    // The row picked is the one under the pointer at release, which may differ from the pressed
    // cell. A release away from the strikes picks nothing and only lifts the cell.
    if (SplitterShown() && StrikeAt(point) >= 0) PickStrike(point);
    m_bDownStrike = FALSE;
    InvalidateStrip(m_rcDownStrike);
  }
  if (m_bDownArrow) {
    // The state is cleared before the command is sent, because SendMessage runs the handler at
    // once and it may repaint or take the focus.
    m_bDownArrow = FALSE;
    InvalidateStrip(m_hotArrow.rect);
    if (ArrowAt(point) != nullptr && m_hotArrow.code >= kCallRowCode)
      SendMessage(WM_COMMAND, static_cast<WPARAM>(m_hotArrow.code), 0);
  }
  if (m_bSplitDown) {
    // The tracker goes either way; a moved bar keeps its place in the settings and lays the pane out again.
    DrawSplitterTracker();
    // A press without a move only takes the tracker off. After a drag the new place is stored
    // before RecalcLayout, and the rows are subscribed and their buffers fed only after it, since
    // the new height decides how many rows show.
    if (m_bSplitDrag) {
      EndMenu();
      if (COptionModeData* data = GetOptionModeData())
        data->SetSeparator(m_rcSplitter.left, m_rcSplitter.top, m_rcSplitter.right, m_rcSplitter.bottom);
      RecalcLayout();
      SubscribeVisibleRows(TRUE);
      RenewSpotKeys();
      FeedQuoteBuffers(TRUE, FALSE);
      RepaintAll();
    }
    m_bSplitDown = m_bSplitDrag = FALSE;
  }
  CPaneWnd::OnLButtonUp(flags, point);
}

void COptionPaneWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  const int name = NameHitTest(point);
  CStockKey* key = name == 1 ? SpotKey() : name == 2 ? UnderlyingNameKey() : nullptr;
  if (key != nullptr) PostFunction(kFunctionOpenLink, MakeLinkKey(key->GetAttr().GetID(), nullptr, FALSE));
  // Windows sends the second press of a double click as this message in place of OnLButtonDown, so
  // m_bDownArrow is not set and the release that follows does not select the row again.
  if (const ArrowButtonInfo* arrow = ArrowAt(point)) {
    m_hotArrow = *arrow;
    if (arrow->code >= kCallRowCode) SendMessage(kMsgOpenRow, static_cast<WPARAM>(arrow->code), 0);
  }
  InvalidateStrip(m_hotArrow.rect);
  CPaneWnd::OnLButtonDblClk(flags, point);
}

void COptionPaneWnd::OnMouseMove(UINT flags, CPoint point) {
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = GetSafeHwnd();
  // Windows ends the tracking once it has sent the leave message, so each move asks for it again.
  TrackMouseEvent(&track);
  const int name = NameHitTest(point);
  // m_bNameHot holds 0, 1 or 2, so moving straight from one name to the other also counts as a
  // change and repaints the summary.
  if (name != m_bNameHot) {
    m_bNameHot = name;
    if (name != 0) m_nHitCode = kNameHitCode;
    InvalidateStrip(m_rcSummary);
  }
  const int strike = StrikeAt(point);
  if (strike >= 0) {
    const CRect& cell = m_arrStrikeRects[static_cast<size_t>(strike)];
    // The old cell is repainted before m_rcHotStrike is overwritten; afterwards its place would be
    // lost and it would stay lit.
    if (cell != m_rcHotStrike) InvalidateStrip(m_rcHotStrike);
    m_rcHotStrike = cell;
    m_bHotStrike = TRUE;
    InvalidateStrip(m_rcHotStrike);
  } else if (m_bHotStrike) {
    m_bHotStrike = FALSE;
    InvalidateStrip(m_rcHotStrike);
  }
  const ArrowButtonInfo* arrow = ArrowAt(point);
  if (arrow != nullptr) {
    if (arrow->rect != m_hotArrow.rect) InvalidateStrip(m_hotArrow.rect);
    // While a button is held down the pointer may cross others, but m_hotArrow stays with the
    // pressed one.
    if (!m_bDownArrow) m_hotArrow = *arrow;
    m_bHotArrow = TRUE;
    InvalidateStrip(m_hotArrow.rect);
  } else if (m_bHotArrow) {
    m_bHotArrow = FALSE;
    InvalidateStrip(m_hotArrow.rect);
  }
  if (SplitterShown()) {
    if (m_bSplitDown) {
      // Any move with the bar held counts as a drag, even one DragSplitter refuses for its limits;
      // the release then stores the bar and lays the pane out.
      m_bSplitDrag = TRUE;
      DragSplitter(point.y);
    }
    SetCursor(LoadCursor(nullptr, m_bSplitDown || m_rcSplitter.PtInRect(point) ? IDC_SIZENS : IDC_ARROW));
  }
  CPaneWnd::OnMouseMove(flags, point);
}

void COptionPaneWnd::DragSplitter(int y) {
  if (!m_bSplitDown || !m_bSplitDrag) return;
  // The pane's timers wait while the bar moves.
  m_bMenuUp = TRUE;
  CRect selector;
  if (m_pageSelector && m_pageSelector->GetSafeHwnd() != nullptr) {
    m_pageSelector->GetWindowRect(&selector);
    ::ScreenToClient(GetSafeHwnd(), &selector);
  }
  // Without a page selector, or with one of no height, the grids' top is the limit. A selector
  // ending at 120 gives a lower limit of 122.
  const int lower = (selector.Height() > 0 ? selector.bottom : m_rcGrids.top) + kSplitterMargin;
  const int detailBottom = std::max({static_cast<int>(m_rcLeftPane.bottom), static_cast<int>(m_rcMiddlePane.bottom),
                                     static_cast<int>(m_rcGridFrame.bottom)});
  // With the details ending at 600 and a summary 40 high the upper limit is 558, so y may run from
  // 123 to 557. Beyond the limits the bar stays at its last allowed place.
  const int upper = detailBottom - m_rcSummary.Height() - kSplitterMargin;
  if (y <= lower || y >= upper) return;
  // The order matters: the old tracker is inverted away first, then the bar moves, then the new
  // one is drawn. At y 300 the bar covers 299 to 301, two pixels high.
  DrawSplitterTracker();
  InvalidateStrip(m_rcSplitter);
  m_rcSplitter.top = y - 1;
  m_rcSplitter.bottom = y + 1;
  DrawSplitterTracker();
}

void COptionPaneWnd::OnMouseLeave() {
  m_bNameHot = 0;
  InvalidateStrip(m_rcSummary);
  if (m_bHotStrike) InvalidateStrip(m_rcHotStrike);
  if (m_bHotArrow) InvalidateStrip(m_hotArrow.rect);
  // The flags fall after the tests above have used them. The rectangles keep their last values, so
  // the cells that were lit can still be found and repainted.
  m_bHotStrike = m_bHotArrow = FALSE;
}

// ---- the row buttons' tool tips ----------------------------------------------------------------------------------

void COptionPaneWnd::SetupRowToolTips() {
  m_toolTip = std::make_unique<CToolTipCtrl>();
  // A pane whose tips cannot attach works on without them.
  if (!m_toolTip->Create(this)) {
    m_toolTip.reset();
    return;
  }
  m_toolTip->SetHitTest([this](CPoint point, CRect* rect) -> int {
    // Tips are offered only where the rows run downwards and the view is not the spread. -1 tells
    // the control there is no tool at the point.
    const ArrowButtonInfo* arrow = m_bTransposed || m_nViewType == kViewSpread ? nullptr : ArrowAt(point);
    if (arrow == nullptr) return -1;
    if (rect != nullptr) *rect = arrow->rect;
    // The row code serves as the tool's id, and the text handler below turns it back into the
    // contract.
    return arrow->code;
  });
  m_toolTip->SetNeedTextHandler([this](UINT id, CPoint) { return RowToolTip(static_cast<int>(id)); });
}

std::string COptionPaneWnd::RowToolTip(int code) const {
  // The calls' view names the call on either button.
  const OptionContract* record = RowRecord(code, code < kPutRowCode || m_nViewType == kViewCalls);
  if (record == nullptr) return std::string();
  std::string name;
  if (g_pStockMgr != nullptr) g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, record->symbol, std::string(), name);
  // Without a name, from a missing stock manager or a lookup that found none, the tip is the bare
  // symbol; otherwise it reads symbol, comma, name.
  return name.empty() ? record->symbol : StrFormat("%s, %s", record->symbol.c_str(), name.c_str());
}
