/*
 * Shows one symbol list in a quote table below a tool bar whose combo box switches lists. The
 * settings in m_mode are set up by the constructor, repaired and checked in OnCreate, and only
 * then are the table, the bar and the combo's items made. A choice in the combo travels through
 * OnCommand to OnListChosen, which sends the list and then its first symbol to the table. Font
 * steps go up to the quote tab and come back to the list windows as a message. Combo items hold
 * pointers into m_records, so the two must be refilled together.
 */
#include "trade/minitrade/MiniTradeUDQuoteWnd.h"

#include <algorithm>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "data/StockList.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/ListID.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Font.h"
#include "quote/QuoteConstants.h"
#include "trade/minitrade/MiniTradeConstants.h"
#include "trade/minitrade/MiniTradeQuoteDlg.h"
#include "trade/minitrade/MiniTradeQuoteTab.h"
#include "trade/minitrade/MiniTradeTabQuoteBase.h"

namespace {

// The lists each window starts on and the column set of both.
constexpr const char* kSystemListText = "ZRSYSLIST1";
constexpr const char* kOwnListsText = "ALLMYSTOCKLISTS";
constexpr const char* kListColumnSet = "_1";
// The quote table's control id and the tool bar's.
constexpr UINT kMiniListPaneId = 1001;
constexpr UINT kMiniListBarId = 0xE800;
// The table's inset: 2 pixels at the sides, 1 below, 3 at the top.
constexpr int kListInsetX = 2;
constexpr int kListInsetY = 1;
// Comes on top of kListInsetY, so the gap above the table is 1 + 2 = 3 pixels.
constexpr int kListInsetTop = 2;
// The combo box's open list: as wide as its widest name in a 14-point font, at least 150 pixels, plus 6.
constexpr int kListDropPoints10 = 140;
constexpr int kListDropLeast = 150;
constexpr int kListDropPad = 6;

}  // namespace

CMiniTradeUDQuoteWnd::CMiniTradeUDQuoteWnd() : CMiniTradeUDQuoteWnd(CListID(kListUser, kSystemListText)) {}

// Only settings are filled in here, the defaults first so that the column set, list and font size
// after them stand. The list need not exist yet; OnCreate looks for it.
CMiniTradeUDQuoteWnd::CMiniTradeUDQuoteWnd(const CListID& list) {
  m_mode.SetDefault();
  m_mode.SetTitleListID(kListColumnSet);
  m_mode.SetListID(list);
  m_mode.SetFontSize(CFontMgr2::GetOffsetSize(CFontMgr2::GetDefaultFontSize(), -1));
}

// Destroying the window here, while m_pane and m_bar are still alive, lets this class's OnDestroy
// take them down in order.
CMiniTradeUDQuoteWnd::~CMiniTradeUDQuoteWnd() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

// The trade list type is exempt from the missing-list repair in OnCreate, which looks at user
// lists only.
CMiniTradeTSQuoteWnd::CMiniTradeTSQuoteWnd() : CMiniTradeUDQuoteWnd(CListID(kListTrade, kOwnListsText)) {}

int CMiniTradeUDQuoteWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CMiniTradeBaseWnd::OnCreate(createStruct) == -1) return -1;
  // A list the symbol library does not have gives way to the user's default list, else the first, else a group,
  // before the settings are checked: their check would add it to the user's lists, empty (then it has a name).
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  CListID* list = m_mode.GetListID(1);
  // Dereferences both pointers, so it may be called only after the null tests. It reads the list
  // afresh at each call, so the second call below judges the replacement, not the first list.
  const auto missing = [&] { return list->GetType() == kListUser && !lists->CheckSymbolListExist(list->GetText(), kListUser); };
  if (list != nullptr && lists != nullptr && missing()) {
    SymbolListInfo first;
    // A negative default index is raised to 0, the first list; when that cannot be read either,
    // CheckListID picks the replacement.
    if (lists->GetKVSymbolListInfo(kListUser, std::max(0, lists->GetDefaultListIndex()), first))
      list->SetData(kListUser, first.GetID(), 0);
    else
      g_pStockMgr->CheckListID(lists, list, 0);
    if (missing()) list->SetName(LoadString(IDS_MINIQUOTE_PAGE_BASE + kMiniQuotePageSystemList));
  }
  m_mode.Validate();
  // Made with an empty rectangle; Layout gives the table its place when the window is sized.
  // Returning -1 on failure cancels the window's creation.
  if (!m_pane.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, kMiniListPaneId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeUDQuoteWnd::OnCreate() no quote table");
    return -1;
  }
  m_pane.InitialUpdate();
  m_pane.SetFocus();
  if (!m_bar.CreateBar(this, kMiniListBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeUDQuoteWnd::OnCreate() no tool bar");
    return -1;
  }
  // Has to follow CreateBar: before that GetListCombo gives null and the fill would return at
  // once.
  FillListCombo();
  return 0;
}

// Also runs for a window whose creation stopped half way, so the table's handle is tested and
// DestroyBar checks its own parts.
void CMiniTradeUDQuoteWnd::OnDestroy() {
  if (m_pane.GetSafeHwnd() != nullptr) m_pane.DestroyWindow();
  m_bar.DestroyBar();
  CMiniTradeBaseWnd::OnDestroy();
}

void CMiniTradeUDQuoteWnd::OnSize(UINT type, int cx, int cy) {
  CMiniTradeBaseWnd::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) Layout(cx, cy);
}

void CMiniTradeUDQuoteWnd::Layout(int cx, int cy) {
  int top = 0;
  if (m_bar.GetSafeHwnd() != nullptr) {
    // A header height handed down by the page wins over the bar's own, so the bar can match the
    // tab row.
    const int height = GetHeaderHeight() > 0 ? GetHeaderHeight() : m_bar.GetBarHeight();
    m_bar.MoveWindow(CRect(0, 0, cx, height), TRUE);
    top = height;
  }
  CRect area(0, top, cx, cy);
  // For a 300 by 200 window with a 24-pixel header, the area (0, 24, 300, 200) shrinks to (2, 25,
  // 298, 199), and the extra top inset moves its top to 27.
  area.DeflateRect(kListInsetX, kListInsetY);
  area.top += kListInsetTop;
  // In a window lower than its header the bottom would lie above the top; the maximum makes the
  // height 0 instead.
  if (m_pane.GetSafeHwnd() != nullptr) m_pane.MoveWindow(CRect(area.left, area.top, area.right, std::max(area.top, area.bottom)), TRUE);
}

// WM_ERASEBKGND fills nothing, so the margin around the table gets its background here.
void CMiniTradeUDQuoteWnd::OnPaint(CDC& dc) {
  if (CColorSet* colours = GetColorSet()) {
    CRect clip;
    dc.GetClipBox(&clip);
    dc.FillSolidRect(clip, colours->GetColor(CLR_BACKGROUND));
  }
}

// Runs at creation, each time the combo opens and when the lists change. With no lists of the
// type, the old items and the records they point to both stay, so the pointers remain valid.
void CMiniTradeUDQuoteWnd::FillListCombo() {
  CKVCustomizeComboBox* combo = GetListCombo();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  const CListID* current = m_mode.GetListID(1);
  if (combo == nullptr || lists == nullptr || current == nullptr) return;
  const int type = current->GetType();
  if (type == kListUser || type == kListTrade) {
    // Only the part before the first comma is compared: "A,B" gives "A", and a text without a
    // comma is kept whole.
    const std::string currentId = current->GetText().substr(0, current->GetText().find(','));
    const int count = lists->GetKVSymbolListCount(type);
    if (count > 0) {
      // Sized in full before any address is taken. Growing the vector inside the loop could move
      // the records and leave earlier items pointing at freed memory.
      m_records.assign(static_cast<size_t>(count), SymbolListInfo());
      combo->ResetContent();
      int selected = 0;
      for (int index = 0; index < count; ++index) {
        if (!lists->GetKVSymbolListInfo(type, index, m_records[static_cast<size_t>(index)])) {
          KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeUDQuoteWnd::FillListCombo() list %d of type %d unreadable", index, type);
          // Lists read before the failure stay in the combo; if the very first fails, the combo is
          // empty and the selection below becomes -1.
          break;
        }
        const SymbolListInfo& record = m_records[static_cast<size_t>(index)];
        const int item = combo->AddString(record.GetName());
        combo->SetItemData(item, reinterpret_cast<DWORD_PTR>(&record));
        if (record.GetID() == currentId) selected = item;
      }
      combo->SetCurSel(combo->GetCount() > 0 ? selected : -1);
    }
  }
  int widest = 0;
  CFont font;
  std::string textFace, digitFace;
  if (g_pSysParam != nullptr) g_pSysParam->GetDefaultFontFacesOf(textFace, digitFace);
  CDC dc;
  // If the font or the device context cannot be made, the widest name counts as 0 and the least
  // width applies.
  if (font.CreatePointFont(kListDropPoints10, textFace) && dc.CreateCompatibleDC(nullptr)) {
    CFont* previous = dc.SelectObject(&font);
    for (int item = 0; item < combo->GetCount(); ++item)
      widest = std::max(widest, static_cast<int>(dc.GetTextExtent(combo->GetLBText(item)).cx));
    // The font must be out of the device context before it is deleted at the end of the method.
    dc.SelectObject(previous);
  }
  // A widest name of 180 pixels gives 186; one of 90 gives 150 + 6 = 156.
  combo->SetDroppedWidth(std::max(widest, kListDropLeast) + kListDropPad);
  combo->EnableWindow(m_mode.IsSymbolLocked() ? FALSE : TRUE);
}

// An index of -1, which the combo reports when nothing is selected, ends the call before anything
// changes.
void CMiniTradeUDQuoteWnd::OnListChosen(int index) {
  CKVCustomizeComboBox* combo = GetListCombo();
  const CListID* current = m_mode.GetListID(1);
  if (combo == nullptr || current == nullptr || index < 0 || index >= combo->GetCount()) return;
  combo->SetCurSel(index);
  const auto* record = reinterpret_cast<const SymbolListInfo*>(combo->GetItemData(index));
  if (record == nullptr || m_pane.GetSafeHwnd() == nullptr) return;
  // The combo holds lists of the current type only, so the type carries over. The message passes
  // this local's address, which is good only until SendMessage returns.
  const CListID chosen(current->GetType(), record->GetID());
  m_pane.SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&chosen), 0);
  CStockList* list = m_pane.GetStockList();
  std::string first;
  // Asked after the table has been told of the new list. An empty list, or a first entry without a
  // symbol, sends no symbol message.
  if (list != nullptr && list->GetCount() > 0 && list->GetSymbolID(0, first, FALSE) && !first.empty())
    m_pane.SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(first.c_str()), 0);
}

void CMiniTradeUDQuoteWnd::ApplyFontSize(int size) {
  // When this window began the step, m_mode already holds the size as the tab's message arrives,
  // so the call ends here and StepFont refreshes the table itself.
  if (size <= 0 || size == m_mode.GetFontSize()) return;
  m_mode.SetFontSize(size);
  Invalidate();
  m_pane.RefreshFont();
}

// Any command but the font-up one shrinks, so OnCommand passes just the two font commands.
void CMiniTradeUDQuoteWnd::StepFont(UINT command) {
  const BOOL changed = command == kMiniQuoteCmdFontUp ? m_mode.EnlargeFont() : m_mode.ShrinkFont();
  // The tab keeps the size and tells every window of the quote pages.
  CWnd* page = GetParent();
  // The window sits in a page and the page in the tab. Without such a tab the new size stays with
  // this window.
  if (auto* tab = page != nullptr ? dynamic_cast<CMiniTradeQuoteTab*>(page->GetParent()) : nullptr)
    tab->SetFontSize(m_mode.GetFontSize());
  if (changed) m_pane.RefreshFont();
}

// Button commands and the combo's notices both arrive here, the latter passed on by the bar's
// WindowProc.
BOOL CMiniTradeUDQuoteWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  switch (id) {
    case kMiniUDListComboId:
      if (HIWORD(wParam) == CBN_SELCHANGE && GetListCombo() != nullptr) OnListChosen(GetListCombo()->GetCurSel());
      // This notice comes just before the list drops down, so the refill shows the lists as they
      // are now.
      if (HIWORD(wParam) == CBN_DROPDOWN) FillListCombo();
      return TRUE;
    case kMiniQuoteCmdFontUp:
    case kMiniQuoteCmdFontDown:
      StepFont(id);
      return TRUE;
    case kMiniUDCmdEditList:
      // The login service tells every window of the changed lists, the other list windows too.
      if (m_pane.GetSafeHwnd() != nullptr) m_pane.EditPaneList(kQuoteKvsKindLists);
      return TRUE;
    case kMiniUDCmdEditColumns:
      if (m_pane.GetSafeHwnd() != nullptr) m_pane.EditPaneColumns();
      return TRUE;
    case kMiniUDCmdFitColumns:
      if (m_pane.GetSafeHwnd() != nullptr) m_pane.SendMessage(WM_COMMAND, ID_QUOTE_FIT_COLUMNS, 0);
      return TRUE;
    default:
      return CMiniTradeBaseWnd::OnCommand(wParam, lParam);
  }
}

LRESULT CMiniTradeUDQuoteWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PANE_COLORS_CHANGED:
      // The table is a separate window and must be told as well; Invalidate below covers only this
      // window's own margin.
      if (m_pane.GetSafeHwnd() != nullptr) m_pane.SendMessage(message, wParam, lParam);
      Invalidate();
      return 0;
    case WM_MINITRADE_FONT_SIZE:
      ApplyFontSize(static_cast<int>(lParam));
      return 1;
    case WM_MINIQUOTE_LISTS_CHANGED:
      FillListCombo();
      return 1;
    default:
      return CMiniTradeBaseWnd::WindowProc(message, wParam, lParam);
  }
}
