/*
 * Runs a page whose tick panes step through one watch list: it turns keys, commands, menu choices
 * and messages into changes of the settings record and passes the result on to the panes. The
 * record, m_settings, and the bound list, m_list, are shared by nearly every method. A typical
 * change updates the record, writes it to the page with Save, binds the list again with BindList
 * if needed, and sends out symbols with AssignSymbols. A new count or a confirmed settings sheet
 * goes through Rebuild instead, which makes the frames anew. Whatever the split page does not
 * handle itself falls through to CPageViewWnd.
 */
#include "pages/window/SplitPageView.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "config/FontMgr2.h"
#include "controls/Layout.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/ListID.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/SplitPageSheet.h"
#include "pages/document/kvDoc.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/model/SplitTickSettings.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageSplitWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// The captions of the split page menu's count and sub-chart sub-menus.
inline constexpr const char* kTextSplitMenuCounts = "每頁檔數";
inline constexpr const char* kTextSplitMenuCharts = "子圖";

// Accepts a null pane, and does nothing for a pane whose settings are not a tick pane's, such as
// the quick report.
void SetPaneTitle(CPaneWnd* pane, BOOL on) {
  if (auto* tick = dynamic_cast<ISplitTickSettings*>(pane != nullptr ? pane->GetCurModeData() : nullptr))
    tick->SetShowTitle(on ? 1 : 0);
}

// The message carries a bare pointer into the string. SendMessage returns only after the pane has
// handled it, so the text outlives the call; a posted message would not have that guarantee. The
// pane must not be null.
void SendPaneSymbol(CPaneWnd* pane, const std::string& symbol) {
  pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
}

}  // namespace

CSplitPageView::CSplitPageView() = default;
CSplitPageView::~CSplitPageView() { ReleaseList(); }

// Copies the members out, one entry per list index, so that an index in the result is the list
// position FrameSymbol works with. Without a bound list the result is empty and the list frames
// show the blank text.
std::vector<std::string> CSplitPageView::ReadList() const {
  std::vector<std::string> symbols;
  if (m_list == nullptr) return symbols;
  for (int i = 0; i < m_list->GetCount(); ++i) {
    std::string symbol;
    m_list->GetSymbolID(i, symbol, FALSE);
    symbols.push_back(symbol);
  }
  return symbols;
}

// Clearing the pointer lets this be called repeatedly, as BindList and the destructor do, without
// releasing a list twice.
void CSplitPageView::ReleaseList() {
  if (m_list != nullptr) m_list->Release();
  m_list = nullptr;
}

// Replaces the bound list by a new one for the record's WatchListID. The old list goes first, so
// if there is no stock manager or the list cannot be created, m_list stays null and ReadList gives
// nothing.
void CSplitPageView::BindList() {
  ReleaseList();
  if (g_pStockMgr == nullptr) return;
  CListID id;
  id.FromString(m_settings.WatchListID);
  g_pStockMgr->CheckListID(g_pStockMgr->GetSymbolListMgr(), &id, 0);
  const std::string validated = id.ToString();
  // CheckListID may change the id it is given. The record is saved only if the text really
  // differs, apart from case; otherwise each paging step, which binds again, would save once more
  // for nothing.
  if (!EqualsNoCase(validated, m_settings.WatchListID)) {
    m_settings.WatchListID = validated;
    Save();
  }
  CStockList* list = nullptr;
  if (g_pStockMgr->CreateStockList(&id, &list, 0)) m_list = list;
}

// Writes the whole record into the page's SplitData and marks the document modified. A change to
// m_settings that is not followed by this is not in the page the next time it is opened.
void CSplitPageView::Save() {
  CPageData* page = GetActivePageData();
  if (page == nullptr) return;
  page->SetSplitData(m_settings.ToText());
  SetDocModified(2, TRUE, TRUE);
}

// Loads the record, binds the list and, for a page that has no SplitData yet, builds its frames.
// Returning -1 makes the creation of the window fail.
int CSplitPageView::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPageViewWnd::OnCreate(createStruct) == -1) return -1;
  CPageData* page = GetActivePageData();
  if (page == nullptr) return -1;
  SplitPageSettings::Defaults defaults{CFontMgr2::GetUserDefaultSize(), CFontMgr2::GetTextFace(),
                                       CFontMgr2::GetDigitFace(), std::string()};
  if (g_pStockMgr != nullptr) {
    // The default list as the stock manager validates an empty user list id.
    CListID id;
    id.SetData(kListUser, std::string());
    if (g_pStockMgr->CheckListID(g_pStockMgr->GetSymbolListMgr(), &id, 0)) defaults.watchListId = id.ToString();
  }
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  // Has to be read before BindList and Save, since both can fill SplitData and the page would then
  // no longer look new.
  const BOOL first = page->GetSplitData().empty();
  if (!m_settings.LoadText(page->GetSplitData(), defaults)) return -1;
  BindList();
  // Only a new page gets its frames from the layout file here; a page with SplitData keeps the
  // frames it already has.
  if (first) {
    Save();
    CLayout layout;
    const char* name = m_settings.LayoutName();
    if (name == nullptr || !CkvDoc::LoadLayoutSystemFile(name, layout)) return -1;
    const std::vector<std::string> list = ReadList();
    // An exception while the frames are built becomes a failed creation and does not leave the
    // message handler.
    try {
      if (!m_settings.BuildFrames(*page, layout, &list)) return -1;
    } catch (const std::exception&) {
      return -1;
    }
  }
  // A symbol in the page's address is not forced into the panes: the list decides what they show.
  SetApplyParam(FALSE);
  // The special page holds a quick report that trades: the frame's own trade pane goes out of the way.
  if (IsSpecialPage())
    if (IPaneMainFrame* frame = GetPaneMainFrame(this)) frame->HideTradeDockPane();
  return 0;
}

void CSplitPageView::OnDestroy() {
  // Undoes the AddNotifyWnd of OnCreate while the window handle still exists.
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  CPageViewWnd::OnDestroy();
}

// The symbols go out after the base class's update, also for a page opened again, so the panes
// follow the list as it is now and not the symbols stored with them.
void CSplitPageView::InitialUpdate() {
  CPageViewWnd::InitialUpdate();
  AssignSymbols();
}

// Gives each tick pane its title state, the list id and its symbol from the current start. Panes
// of other kinds, such as the special page's quick report, are passed over.
void CSplitPageView::AssignSymbols() {
  CPageData* page = GetActivePageData();
  if (page == nullptr) return;
  const std::vector<std::string> list = ReadList();
  CListID listId;
  listId.FromString(m_settings.WatchListID);
  for (int i = 0; i < GetPaneFrameCount(); ++i) {
    CPaneFrame* frame = GetPaneFrame(i);
    CPaneWnd* pane = frame != nullptr ? frame->GetCurPane() : nullptr;
    CModeData* data = pane != nullptr ? pane->GetCurModeData() : nullptr;
    auto* tick = dynamic_cast<ISplitTickSettings*>(data);
    if (tick == nullptr) continue;
    // The title is first set by row and switched off below if the frame lies past the end of the
    // list. This order brings a title back when paging returns to a full page.
    tick->SetShowTitle(i < m_settings.SymbolCount ? 1 : 0);
    data->SetListID(listId);
    // The special page's frame 3 gets the list id but keeps its own symbol.
    if (m_settings.ListPosition(i) < 0) continue;
    BOOL showTitle = TRUE;
    const std::string symbol = m_settings.FrameSymbol(i, list, &showTitle);
    if (!showTitle) tick->SetShowTitle(0);
    // Goes straight to the pane and not through this window's WM_PANE_SYMBOL, which would give the
    // symbol to the active frame and its twin.
    SendPaneSymbol(pane, symbol);
    frame->UpdateSymbolCaption(TRUE);
  }
}

// Binds the list again first, so that the page limits are worked out from its present members.
// With an empty list or a zero step the start stays where it is.
void CSplitPageView::PageSymbols(BOOL forward) {
  BindList();
  const int n = static_cast<int>(ReadList().size());
  if (n == 0 || m_settings.PageStep() == 0) return;
  if (forward)
    m_settings.PageForward(n);
  else
    m_settings.PageBackward(n);
  Save();
  AssignSymbols();
}

// Makes the page's frames anew after a change of count or settings. The order matters: the old
// frames are released before the page data is replaced, and the symbols are sent only once
// BuildPage has made the new panes.
BOOL CSplitPageView::Rebuild() {
  CPageData* page = GetActivePageData();
  CPageSplitWnd* split = GetActiveSplit();
  if (page == nullptr || split == nullptr) return FALSE;
  split->ReleaseFrames();
  split->SetCreated(FALSE);
  // The old start was a multiple of the old step and may not fit the new count: 6 is a page start
  // for 3 symbols at a time but not for 4.
  m_settings.BaseSymbolIndex = 0;
  // BuildFrames keeps the active frame if it can, so setting 0 here is what makes the rebuilt page
  // start on its first frame.
  page->SetActive(0);
  Save();
  BindList();
  CLayout layout;
  const char* name = m_settings.LayoutName();
  if (name == nullptr || !CkvDoc::LoadLayoutSystemFile(name, layout)) return FALSE;
  try {
    // No list is passed: unlike in OnCreate, AssignSymbols follows below and brings the symbols to
    // the panes.
    if (!m_settings.BuildFrames(*page, layout, nullptr)) return FALSE;
  } catch (const std::exception&) {
    return FALSE;
  }
  if (!BuildPage(GetActivePageIndex())) return FALSE;
  AssignSymbols();
  if (IsSpecialPage()) {
    // The linked panes of the page start on the list's first symbol.
    const std::vector<std::string> list = ReadList();
    SyncSymbol(list.empty() ? std::string() : list.front(), nullptr, FALSE, TRUE, std::string(), 0);
  }
  if (CPaneFrame* active = GetActivePaneFrame()) active->SetActive(TRUE);
  SetFocus();
  return TRUE;
}

// First frame of the row holding the active frame. With a count of 3 in six frames, active frame 4
// gives 3 and frame 2 gives 0. A page with one row, or without an active frame (index -1), gives
// 0.
int CSplitPageView::ActiveRowFirst() const {
  const int active = GetPaneFrameIndex(GetActivePaneFrame());
  return m_settings.SymbolCount < GetPaneFrameCount() && active >= m_settings.SymbolCount ? m_settings.SymbolCount
                                                                                          : 0;
}

// Takes the pane command, 7515 plus the sub chart's id, and sends it to each pane in the active
// row; the other row keeps its sub chart.
void CSplitPageView::ApplySubChart(int command) {
  const int first = ActiveRowFirst();
  for (int i = first; i < first + m_settings.SymbolCount && i < GetPaneFrameCount(); ++i) {
    CPaneFrame* frame = GetPaneFrame(i);
    if (CPaneWnd* pane = frame->GetCurPane()) pane->SendMessage(WM_COMMAND, static_cast<WPARAM>(command), 0);
    frame->UpdateSymbolCaption(TRUE);
  }
  // The record takes the sub chart the row's first pane reports after the command, not the one
  // that was asked for, so it holds what the pane really shows.
  CPaneFrame* rowFrame = GetPaneFrame(first);
  CPaneWnd* pane = rowFrame != nullptr ? rowFrame->GetCurPane() : nullptr;
  auto* tick = dynamic_cast<ISplitTickSettings*>(pane != nullptr ? pane->GetCurModeData() : nullptr);
  if (tick == nullptr) return;
  (first == 0 ? m_settings.SubChart1 : m_settings.SubChart2) = tick->GetSubchart();
  Save();
}

// Catches the paging and sub-chart keys before they are dispatched to the window with the focus.
// TRUE means the key is used up.
BOOL CSplitPageView::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN) {
    switch (msg->wParam) {
      case VK_NEXT:
        PageSymbols(TRUE);
        return TRUE;
      case VK_PRIOR:
        PageSymbols(FALSE);
        return TRUE;
      case VK_SPACE:
      case VK_BACK: {
        // Leaves the switch, so on the special page both keys take the base class's way.
        if (IsSpecialPage()) break;
        const int current = ActiveRowFirst() == 0 ? m_settings.SubChart1 : m_settings.SubChart2;
        // With sub chart 3, Space gives 30 and so command 7545, and Backspace gives 2. An id
        // outside the cycle gives 0: the key is still used up, but nothing changes.
        const int next = SplitPageSettings::StepSubChart(current, msg->wParam == VK_SPACE ? 1 : -1);
        if (next != 0) ApplySubChart(static_cast<int>(kSplitSubChartCommandBase) + next);
        return TRUE;
      }
      default:
        break;
    }
  }
  return CPageViewWnd::PreTranslateMessage(msg);
}

// Carries out the commands a split page handles in its own way. FALSE means the command is not one
// of them, and OnCommand then hands it to the base class.
BOOL CSplitPageView::RunSplitCommand(UINT command) {
  if (command == ID_PANE_PREV_SYMBOL || command == ID_PANE_NEXT_SYMBOL) {
    PageSymbols(command == ID_PANE_NEXT_SYMBOL);
    return TRUE;
  }
  for (size_t k = 0; k < std::size(kSplitCounts); ++k) {
    // Command 8020 + k selects entry k of kSplitCounts.
    if (command != kCmdSplitCountFirst + k) continue;
    // The same count keeps the page as it is.
    if (m_settings.SymbolCount != kSplitCounts[k]) {
      m_settings.SymbolCount = kSplitCounts[k];
      Rebuild();
    }
    return TRUE;
  }
  for (int id : kSplitSubCharts) {
    if (command == kSplitSubChartCommandBase + static_cast<UINT>(id)) {
      ApplySubChart(static_cast<int>(command));
      return TRUE;
    }
  }
  if (command >= kCmdSplitFontFirst && command <= kCmdSplitFontLast) {
    ApplyFontCommand(command);
    return TRUE;
  }
  switch (command) {
    case ID_PANE_SETTINGS:
      RunSettingsSheet();
      return TRUE;
    case ID_PAGE_RELOAD_ITEM:
    case ID_PAGE_RELOAD_SYSTEM:
      // Calls the base class by name. Sent through this class's own OnCommand, the reload command
      // would come back to this case without end.
      CPageViewWnd::OnCommand(ID_PAGE_RELOAD_SYSTEM, 0);
      return TRUE;
    case ID_PANE_DEFAULT_FONTS:
    case ID_PAGE_DEFAULT_FONTS:
      ApplySystemFonts();
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CSplitPageView::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word of wParam holds the command id; the high word tells menus, accelerators and
  // controls apart and is ignored here.
  if (RunSplitCommand(LOWORD(wParam))) return TRUE;
  return CPageViewWnd::OnCommand(wParam, lParam);
}

BOOL CSplitPageView::UpdateCommand(CCmdUI& cmdUI) {
  if (UpdateSplitCommand(cmdUI)) return TRUE;
  return CPageViewWnd::UpdateCommand(cmdUI);
}

// Sets the state of the items the split page answers for. TRUE keeps the base class from being
// asked, so it cannot enable an item that was disabled here.
BOOL CSplitPageView::UpdateSplitCommand(CCmdUI& cmdUI) {
  const UINT id = cmdUI.m_nID;
  if (std::find(std::begin(kCmdSplitDisabled), std::end(kCmdSplitDisabled), id) != std::end(kCmdSplitDisabled)) {
    cmdUI.Enable(FALSE);
    return TRUE;
  }
  if (id == ID_PANE_PREV_SYMBOL || id == ID_PANE_NEXT_SYMBOL) {
    cmdUI.Enable(m_list != nullptr && m_list->GetCount() > 0 ? TRUE : FALSE);
    return TRUE;
  }
  for (size_t k = 0; k < std::size(kSplitCounts); ++k) {
    if (id == kCmdSplitCountFirst + k) {
      cmdUI.SetCheck(m_settings.SymbolCount == kSplitCounts[k] ? 1 : 0);
      return TRUE;
    }
  }
  for (int chart : kSplitSubCharts) {
    if (id != kSplitSubChartCommandBase + static_cast<UINT>(chart)) continue;
    // The check mark follows the active pane and not the record, so it can differ between the two
    // rows. The special page's sub chart 39 is not in the cycle and checks no item.
    CPaneWnd* pane = GetActivePane();
    auto* tick = dynamic_cast<ISplitTickSettings*>(pane != nullptr ? pane->GetCurModeData() : nullptr);
    cmdUI.SetCheck(tick != nullptr && tick->GetSubchart() == chart ? 1 : 0);
    return TRUE;
  }
  return FALSE;
}

// Each pane changes its own font; the record then takes the resulting size from the active pane.
// The faces are left as they are.
void CSplitPageView::ApplyFontCommand(UINT command) {
  for (int i = 0; i < GetPaneFrameCount(); ++i) {
    CPaneFrame* frame = GetPaneFrame(i);
    if (CPaneWnd* pane = frame != nullptr ? frame->GetCurPane() : nullptr)
      pane->SendMessage(WM_COMMAND, static_cast<WPARAM>(command), 0);
  }
  CPaneWnd* active = GetActivePane();
  CModeData* data = active != nullptr ? active->GetCurModeData() : nullptr;
  if (data == nullptr) return;
  m_settings.FontSize = data->GetFontSize();
  Save();
}

void CSplitPageView::ApplySystemFonts() {
  // Every pane of the page back to the system's font size and faces.
  for (int i = 0; i < GetPaneFrameCount(); ++i) {
    CPaneFrame* frame = GetPaneFrame(i);
    CPaneWnd* pane = frame != nullptr ? frame->GetCurPane() : nullptr;
    CModeData* data = pane != nullptr ? pane->GetCurModeData() : nullptr;
    if (data == nullptr) continue;
    // These calls change only the settings object, so the pane is told to apply them and to
    // repaint afterwards.
    data->ResetFontSize();
    data->SetTextFontFace(CFontMgr2::GetTextFace());
    data->SetDigitFontFace(CFontMgr2::GetDigitFace());
    pane->ApplySettings();
    pane->Invalidate(FALSE);
  }
  CPaneWnd* active = GetActivePane();
  CModeData* data = active != nullptr ? active->GetCurModeData() : nullptr;
  if (data == nullptr) return;
  // Size and faces are all recorded, because FillTickSettings writes them into the panes of the
  // next rebuild and would otherwise bring the old fonts back.
  m_settings.FontSize = data->GetFontSize();
  m_settings.TextFontFace = data->GetTextFontFace();
  m_settings.DigitFontFace = data->GetDigitFontFace();
  Save();
}

// The record is replaced only when the sheet is closed with OK. Rebuild then saves it and starts
// the list from its first symbol again.
BOOL CSplitPageView::RunSettingsSheet() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  CPagePS_Split sheet(this, m_settings, IsSpecialPage());
  if (kvDoModal(&sheet) != IDOK) return FALSE;
  m_settings = sheet.GetSettings();
  // The special page needs the nine-frame layout: a count of 9 selects it in LayoutName and gives
  // the step of 7.
  if (m_settings.IsSpecial()) m_settings.SymbolCount = 9;
  Rebuild();
  return TRUE;
}

// The menu of the special page (IDR_SPLIT_MENU_SPECIAL) has no counts nor sub charts: its frames are fixed.
std::unique_ptr<CMenu> CSplitPageView::BuildSplitMenu() {
  // For the items loaded with LoadString(id), the command id is also the id of the text.
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  for (UINT id : {ID_PANE_PREV_SYMBOL, ID_PANE_NEXT_SYMBOL}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  if (!IsSpecialPage()) {
    menu->AppendMenu(MF_SEPARATOR);
    auto counts = std::make_unique<CMenu>();
    counts->CreatePopupMenu();
    // The k-th item pairs command 8020 + k with the k-th tip text, so both have to keep the order
    // of kSplitCounts.
    for (size_t k = 0; k < std::size(kSplitCounts); ++k)
      counts->AppendMenu(MF_STRING, kCmdSplitCountFirst + static_cast<UINT>(k),
                         LoadString(IDS_SPLIT_COUNT_TIP_FIRST + static_cast<UINT>(k)));
    menu->AppendPopup(std::move(counts), kTextSplitMenuCounts);
    auto charts = std::make_unique<CMenu>();
    charts->CreatePopupMenu();
    for (int chart : kSplitSubCharts)
      charts->AppendMenu(MF_STRING, kSplitSubChartCommandBase + static_cast<UINT>(chart),
                         LoadString(kSplitSubChartNameBase + static_cast<UINT>(chart)));
    menu->AppendPopup(std::move(charts), kTextSplitMenuCharts);
  }
  menu->AppendMenu(MF_SEPARATOR);
  for (UINT id = kCmdSplitFontFirst; id <= kCmdSplitFontLast; ++id) menu->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendMenu(MF_STRING, ID_PANE_DEFAULT_FONTS, LoadString(ID_PANE_DEFAULT_FONTS));
  menu->AppendMenu(MF_SEPARATOR);
  for (UINT id : {ID_PANE_COPY, ID_PANE_PASTE, kCmdPagePasteChoice}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendMenu(MF_SEPARATOR);
  for (UINT id : {ID_PANE_SETTINGS, ID_PAGE_RELOAD_ITEM}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  // The pane-set item while system pages may be edited; chosen, it goes to the active pane.
  if (CPaneWnd* active = GetActivePane()) active->AppendPaneSetMenu(menu.get());
  // Runs after the last item is added, and through the virtual UpdateCommand, so items the split
  // page does not know get their state from the base class.
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) { UpdateCommand(cmdUI); });
  return menu;
}

// Activates the frame under the pointer first, because the menu's check marks and several of its
// commands work on the active pane. A point outside the frames leaves the active frame as it is,
// and so does a zoomed window, where the search is skipped.
void CSplitPageView::ShowSplitMenu(CPoint screen) {
  if (!IsZoomed()) {
    for (int i = 0; i < GetPaneFrameCount(); ++i) {
      CPaneFrame* frame = GetPaneFrame(i);
      CRect rect;
      if (frame == nullptr) continue;
      frame->GetWindowRect(&rect);
      if (!rect.PtInRect(screen)) continue;
      if (frame != GetActivePaneFrame()) ActivateFrame(frame);
      break;
    }
  }
  // The active pane may show a menu of its own for this point; if it does, the page menu stays
  // away.
  if (CPaneWnd* active = GetActivePane(); active != nullptr && active->ShowTitleStripMenu(screen)) return;
  std::unique_ptr<CMenu> menu = BuildSplitMenu();
  // With these flags the choice comes back as the return value and no command message is sent, so
  // it has to be carried out below. 0 means nothing was chosen.
  const UINT chosen = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  if (chosen == 0) return;
  // Copy and paste go the page window's own road, as from the main frame.
  if (chosen == ID_PANE_COPY || chosen == ID_PANE_PASTE || chosen == kCmdPagePasteChoice) {
    // RunSplitCommand does not know these ids, so OnCommand passes them on to the base class.
    SendMessage(WM_COMMAND, chosen, 0);
    return;
  }
  if (chosen == ID_PANE_SET) {
    if (CPaneWnd* active = GetActivePane()) active->SendMessage(WM_COMMAND, chosen, 0);
    return;
  }
  RunSplitCommand(chosen);
}

// Switches the page to another watch list and starts at its first symbol. The pointer in wParam
// must not be null, which WindowProc checks before calling.
LRESULT CSplitPageView::OnListID(WPARAM wParam) {
  const auto* id = reinterpret_cast<const CListID*>(wParam);
  m_settings.WatchListID = id->ToString();
  m_settings.BaseSymbolIndex = 0;
  Save();
  BindList();
  AssignSymbols();
  return 1;
}

LRESULT CSplitPageView::OnDataNotify(WPARAM wParam, LPARAM lParam) {
  CListID id;
  // Lists of other types are not followed here; their frames change when the page is turned,
  // rebuilt or given a new list.
  if (m_list == nullptr || !id.FromString(m_settings.WatchListID) || id.GetType() != kListSpecial) return 1;
  // The list updates itself (a server-made list takes its members from its source's quotes); the frames are
  // given their symbols again only when the members changed, not on every quote of a member.
  const std::vector<std::string> before = ReadList();
  // CheckNotify has to stand first: it updates the list in place, and only then does the second
  // ReadList differ from the copy taken before.
  if (m_list->CheckNotify(static_cast<int>(wParam), lParam, nullptr, nullptr) != 0 && ReadList() != before)
    AssignSymbols();
  return 1;
}

// Gives a symbol sent to the page to the active pane and to its twin in the other row, so both
// rows keep showing the same one. With a count of 3 in six frames, a symbol for frame 4 also goes
// to frame 1. The record and the list are not changed, so the next AssignSymbols puts the list's
// symbols back.
LRESULT CSplitPageView::RouteSymbol(WPARAM wParam, LPARAM lParam) {
  CPaneFrame* active = GetActivePaneFrame();
  const int b = GetPaneFrameIndex(active);
  CPaneWnd* pane = active != nullptr ? active->GetCurPane() : nullptr;
  if (pane == nullptr || b < 0) return CPageViewWnd::WindowProc(WM_PANE_SYMBOL, wParam, lParam);
  // The title may be off because the frame lay past the end of the list; now that it gets a
  // symbol, it is shown again. Frames of the second row stay without one.
  if (b < m_settings.SymbolCount) SetPaneTitle(pane, TRUE);
  pane->SendMessage(WM_PANE_SYMBOL, wParam, lParam);
  active->UpdateSymbolCaption(TRUE);
  // The linked panes of the special page follow too; wParam is read as text there, so a null
  // pointer has to be kept out.
  if (IsSpecialPage() && wParam != 0)
    SyncSymbol(reinterpret_cast<const char*>(wParam), pane, FALSE, TRUE, std::string(), 0);
  const int twin = m_settings.TwinFrame(b, GetPaneFrameCount());
  CPaneFrame* twinFrame = twin >= 0 ? GetPaneFrame(twin) : nullptr;
  if (CPaneWnd* other = twinFrame != nullptr ? twinFrame->GetCurPane() : nullptr) {
    if (twin < m_settings.SymbolCount) SetPaneTitle(other, TRUE);
    other->SendMessage(WM_PANE_SYMBOL, wParam, lParam);
    twinFrame->UpdateSymbolCaption(TRUE);
  }
  return 1;
}

LRESULT CSplitPageView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_SYMBOL:
      return RouteSymbol(wParam, lParam);
    case WM_PANE_LISTID:
      // A message without a list id is left to the base class.
      if (wParam != 0) return OnListID(wParam);
      break;
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(wParam, lParam);
    case WM_CONTEXTMENU:
      // The macros keep the sign of the coordinates, which are negative on a monitor left of or
      // above the primary one.
      ShowSplitMenu(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    default:
      break;
  }
  return CPageViewWnd::WindowProc(message, wParam, lParam);
}
