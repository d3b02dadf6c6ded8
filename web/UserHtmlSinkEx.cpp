/*
 * Adds a side panel to the user pane's HTML view: a shortcut bar whose items show either a server
 * page in the one HTML control or a panel of the user's symbol lists. SetPanelItems parses the
 * item text and BuildItems fills the bar; a selection then comes back as a notice through
 * WindowProc and either navigates or sends the chosen list's symbols to the pane's page. The
 * active item, the collapsed state and the filter text live in the pane's settings, so most work
 * stops when there is no user pane above. The bar must exist before the control and the list
 * panel, which are made inside it.
 */
#include "web/UserHtmlSinkEx.h"

#include <cstdlib>
#include <cstring>

#include "config/ColorSet.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/UiConstants.h"
#include "frame/MainFrame.h"
#include "frame/Monitor.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/window/PageSplitWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/ZRMemDC.h"
#include "util/TextSplit.h"
#include "util/TileBlit.h"
#include "web/UserPaneModeData.h"
#include "web/UserPaneWnd.h"
#include "web/WebConstants.h"

namespace {

// Below this screen width the side panel's pages take the smaller font.
constexpr int kWideScreenWidth = 1024;
constexpr int kNarrowScreenFontSize = 14;

}  // namespace

CUserHtmlSinkEx::CUserHtmlSinkEx() {
  // Without a stock manager there are no lists or symbol table to work with; the methods that use
  // these two pointers check them for null.
  if (g_pStockMgr != nullptr) {
    m_pListMgr = g_pStockMgr->GetSymbolListMgr();
    m_pSymbolTable = g_pStockMgr->GetSymbolTableMgr();
  }
}

CUserHtmlSinkEx::CUserHtmlSinkEx(BOOL hongKong) : CUserHtmlSinkEx() { m_bHongKong = hongKong; }

CUserHtmlSinkEx::~CUserHtmlSinkEx() {
  // OnDestroy ends the tool tip too but keeps the object, so Destroy can be reached a second time
  // here.
  if (m_pToolTip) m_pToolTip->Destroy();
}

// ---- the item list ------------------------------------------------------------------------------------------

void CUserHtmlSinkEx::SetPanelItems(const std::string& text) {
  m_mapItemLink.clear();
  m_itemOrder.clear();
  std::vector<std::string> entries;
  SplitString(text, entries, ',', TRUE);
  for (const std::string& entry : entries) {
    if (entry.empty()) continue;
    std::vector<std::string> pieces;
    SplitStringKeepEmpty(entry, pieces, '_');
    // An entry needs a number and a link, as in "1_link"; one without an underscore is skipped.
    if (pieces.size() < 2) continue;
    const std::string& link = pieces[1];
    // A link without the server macro belongs to the lists item, whatever its number. With the
    // macro, the number picks the page: 0, 1 and 2 give the first, second and third page item.
    int item = kShortcutItemLists;
    if (link.find(kShortcutServerMacro) != std::string::npos) {
      const int number = std::atoi(pieces[0].c_str());
      const int pages[] = {kShortcutItemPage1, kShortcutItemPage2, kShortcutItemPage3};
      // A server page of another number has no item to show it.
      if (number < 0 || number > 2) continue;
      item = pages[number];
    }
    // A repeated item keeps its first place in the order but takes the later link, so the bar
    // never gets two items with the same id.
    if (m_mapItemLink.count(item) == 0) m_itemOrder.push_back(item);
    m_mapItemLink[item] = link;
  }
  BuildItems();
}

std::string CUserHtmlSinkEx::GetItemAddress(int item) const {
  auto it = m_mapItemLink.find(item);
  return it != m_mapItemLink.end() ? it->second : std::string();
}

std::string CUserHtmlSinkEx::GetActiveItemLink() const {
  const CUserPaneModeData* data = PaneSettings();
  return data != nullptr ? GetItemAddress(data->GetActiveItem()) : std::string();
}

void CUserHtmlSinkEx::BuildItems() {
  CUserPaneModeData* data = PaneSettings();
  // Before the bar exists, or outside a user pane, the parsed items are only stored.
  if (data == nullptr || m_wndBar.GetSafeHwnd() == nullptr) return;
  // Both controls are emptied first, since a rebuild would otherwise add its items to those of the
  // former text.
  m_wndBar.RemoveAllItems();
  m_wndPanel.Reset();
  CShortcutBarItem* active = nullptr;
  for (int id : m_itemOrder) {
    UINT caption = kStrShortcutLists;
    if (id == kShortcutItemPage1) caption = kStrShortcutPage1;
    if (id == kShortcutItemPage2) caption = kStrShortcutPage2;
    if (id == kShortcutItemPage3) caption = kStrShortcutPage3;
    const std::string text = LoadString(caption);
    // The server pages share the one HTML control as their client window. Changing from one to
    // another therefore means navigating, which OnShortcutBarNotify does.
    CWnd* client = id == static_cast<int>(kShortcutItemLists) ? static_cast<CWnd*>(&m_wndPanel) : m_pHtmlCtrl;
    CShortcutBarItem* item = m_wndBar.AddItem(id, client);
    item->SetCaption(text);
    item->SetTooltip(text);
    if (id == static_cast<int>(kShortcutItemLists)) {
      AddListGroup();
      FillLists();
    }
    // The choice kept in the settings is looked for among the new items. If it is not there,
    // nothing is selected and both client windows stay hidden.
    if (id == data->GetActiveItem()) active = item;
  }
  // The window of an item not chosen stays out of sight.
  if (m_pHtmlCtrl != nullptr && m_pHtmlCtrl->GetSafeHwnd() != nullptr) m_pHtmlCtrl->ShowWindow(SW_HIDE);
  m_wndPanel.ShowWindow(SW_HIDE);
  if (active == nullptr) return;
  SelectItem(active);
  // The lists were filled in the loop above, so the panel already has a selected entry whose
  // symbols can be sent.
  if (active->GetID() == kShortcutItemLists) ResendSelectedList();
}

void CUserHtmlSinkEx::SelectItem(CShortcutBarItem* item) { m_wndBar.SelectItem(item); }

// ---- the list panel -------------------------------------------------------------------------------------------

void CUserHtmlSinkEx::AddListGroup() {
  CTaskPanelGroup* group = m_wndPanel.AddGroup(kShortcutListGroup);
  group->SetCaption(LoadString(kStrShortcutLists));
  group->ShowCaption(TRUE);
  group->SetExpanded(TRUE);
  group->SetExpandable(FALSE);
}

void CUserHtmlSinkEx::FillLists() {
  CTaskPanelGroup* group = m_wndPanel.FindGroup(kShortcutListGroup);
  if (group == nullptr || m_pListMgr == nullptr) return;
  const int count = m_pListMgr->GetKVSymbolListCount(kListUser);
  if (count <= 0) return;
  // Sized for the full count before reading, so that a list's index equals its item id even when a
  // record before it cannot be read; such a record stays blank and gets no item.
  m_lists.assign(static_cast<size_t>(count), SymbolListInfo());
  m_mapListIndex.clear();
  for (int i = 0; i < count; ++i) {
    SymbolListInfo record;
    if (!m_pListMgr->GetKVSymbolListInfo(kListUser, i, record)) continue;
    CTaskPanelGroupItem* item = group->AddLinkItem(static_cast<UINT>(i));
    item->SetCaption(record.GetName());
    item->SetTooltip(record.GetName());
    // The first list starts selected, which gives ResendSelectedList something to send before the
    // user has clicked.
    if (i == 0) item->SetItemSelected(TRUE);
    m_lists[static_cast<size_t>(i)] = record;
    m_mapListIndex[record.GetID()] = i;
  }
}

// Keeps the ids whose type and sub type both match the market of this view and joins them with
// commas in their given order. An id that is empty or has no type or sub type in the symbol table
// is dropped.
std::string CUserHtmlSinkEx::FilterListSymbols(const std::vector<std::string>& ids) const {
  std::string joined;
  if (ids.empty() || m_pSymbolTable == nullptr) return joined;
  const int wantType = m_bHongKong ? kShortcutHkType : kShortcutTwType;
  const int wantSub = m_bHongKong ? kShortcutHkSubType : kShortcutTwSubType;
  for (const std::string& id : ids) {
    int type = 0, sub = 0;
    if (id.empty() || !m_pSymbolTable->LookUpSymbolGetInt(kSymbolFieldType, id, std::string(), &type) ||
        !m_pSymbolTable->LookUpSymbolGetInt(kSymbolFieldSubType, id, std::string(), &sub))
      continue;
    if (type != wantType || sub != wantSub) continue;
    joined += (joined.empty() ? "" : ",") + id;
  }
  return joined;
}

BOOL CUserHtmlSinkEx::ReadListSymbols(int index, std::vector<std::string>& kept) const {
  kept.clear();
  if (m_pListMgr == nullptr || index < 0 || index >= static_cast<int>(m_lists.size())) return FALSE;
  std::vector<std::string> ids;
  // The position is looked up again by the list's id, because lists may have been added or removed
  // since m_lists was filled and the stored index could now mean another list.
  const int at = m_pListMgr->FindSymbolList(kListUser, m_lists[static_cast<size_t>(index)].GetID());
  if (!m_pListMgr->GetSymbolListIDs(kListUser, at, ids)) return FALSE;
  SplitString(FilterListSymbols(ids), kept, ',', TRUE);
  return TRUE;
}

LRESULT CUserHtmlSinkEx::OnTaskPanelNotify(WPARAM code, CTaskPanelItem* item) {
  if (code != XTP_TPN_CLICK && code != XTP_TPN_RCLICK && code != kShortcutPanelResend) return 1;
  const CShortcutBarItem* selected = m_wndBar.GetSelectedItem();
  // List clicks count only while the lists item is the chosen one in the bar; a group heading has
  // no symbols to send.
  if (m_pListMgr == nullptr || item == nullptr || item->IsGroup() || selected == nullptr ||
      selected->GetID() != kShortcutItemLists)
    return 1;
  std::vector<std::string> kept;
  if (!ReadListSymbols(static_cast<int>(item->GetID()), kept)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CUserHtmlSinkEx: list %u cannot be read", item->GetID());
    return 1;
  }
  // What is sent is also remembered, with its position, so that ShownListChanged can later compare
  // the list with what the page was given. The filtered list may be empty, and the empty text is
  // then sent as well.
  m_mapShownSymbols.clear();
  std::string joined;
  for (size_t i = 0; i < kept.size(); ++i) {
    m_mapShownSymbols[kept[i]] = static_cast<int>(i);
    joined += (i == 0 ? "" : ",") + kept[i];
  }
  OnPageListID(joined);
  return 1;
}

void CUserHtmlSinkEx::ResendSelectedList() {
  CTaskPanelGroup* group = m_wndPanel.FindGroup(kShortcutListGroup);
  CTaskPanelGroupItem* chosen = group != nullptr ? group->GetSelectedItem() : nullptr;
  // Takes the same way as a click, through OnTaskPanelNotify, with a code of its own that the
  // handler accepts beside the two click codes.
  if (chosen != nullptr) m_wndPanel.NotifyOwner(chosen, kShortcutPanelResend);
}

BOOL CUserHtmlSinkEx::ListsChanged() const {
  if (m_pListMgr == nullptr) return FALSE;
  const int count = m_pListMgr->GetKVSymbolListCount(kListUser);
  // A different count settles it. With equal counts a new id does: if lists 3 and 5 became 3 and
  // 7, the map has no 7 and the answer is TRUE.
  if (count != static_cast<int>(m_lists.size())) return TRUE;
  for (int i = 0; i < count; ++i) {
    SymbolListInfo record;
    if (m_pListMgr->GetKVSymbolListInfo(kListUser, i, record) && m_mapListIndex.count(record.GetID()) == 0)
      return TRUE;
  }
  return FALSE;
}

BOOL CUserHtmlSinkEx::ShownListChanged() const {
  const CTaskPanelGroupItem* focused = m_wndPanel.GetFocusedItem();
  if (m_pListMgr == nullptr || focused == nullptr) return FALSE;
  std::vector<std::string> kept;
  if (!ReadListSymbols(static_cast<int>(focused->GetID()), kept)) return FALSE;
  // Compares membership, not order: with equal sizes, a symbol that was not sent before makes the
  // difference, and the same symbols in another order do not.
  if (kept.size() != m_mapShownSymbols.size()) return TRUE;
  for (const std::string& id : kept)
    if (m_mapShownSymbols.count(id) == 0) return TRUE;
  return FALSE;
}

LRESULT CUserHtmlSinkEx::OnListNotice(int type, const void* record) {
  if (type != KVS_NOTIFY_COMMAND || record == nullptr) return 0;
  std::int32_t kind = 0;
  // The code is copied out of the raw record by offset, which avoids reading an integer through a
  // pointer that may not be aligned for it.
  std::memcpy(&kind, static_cast<const char*>(record) + KVS_NOTICE_CODE_OFFSET, sizeof kind);
  if (kind != KVS_CALL_SYMBOL_LISTS) return 0;
  // Changed lists are checked first, because the panel's item ids are list indexes and must be
  // rebuilt before they can be used again. The return value tells whether the notice changed
  // something here.
  if (ListsChanged()) {
    m_wndPanel.Reset();
    AddListGroup();
    FillLists();
    return 1;
  }
  if (ShownListChanged()) {
    // The focused list is handed to the panel again, so that its symbols are sent again.
    if (CTaskPanelItem* item = m_wndPanel.FindItem(m_wndPanel.GetFocusedItem()->GetID()))
      m_wndPanel.NotifyOwner(item, kShortcutPanelResend);
    return 1;
  }
  return 0;
}

// ---- the bar ----------------------------------------------------------------------------------------------------

LRESULT CUserHtmlSinkEx::OnShortcutBarNotify(WPARAM code, LPARAM parameter) {
  CUserPaneModeData* data = PaneSettings();
  if (code == XTP_SBN_RCLICK) {
    // For a right click the parameter holds a packed point, for a changed selection it holds the
    // item's pointer; the code must be checked before the parameter is read either way.
    const CShortcutBarItem* item = m_wndBar.HitTest(CPoint(GET_X_LPARAM(parameter), GET_Y_LPARAM(parameter)));
    if (item != nullptr && data != nullptr) data->SetActiveItem(static_cast<int>(item->GetID()));
    return 1;
  }
  if (code != XTP_SBN_SELECTION_CHANGED) return 0;
  const auto* item = reinterpret_cast<const CShortcutBarItem*>(parameter);
  if (item == nullptr) return 1;
  // Stored before the item is shown, because the page may ask for its filter, and GetHostValue
  // finds that filter by the active item.
  if (data != nullptr) data->SetActiveItem(static_cast<int>(item->GetID()));
  if (item->GetID() == kShortcutItemLists) {
    ResendSelectedList();
    return 1;
  }
  const std::string link = GetItemAddress(static_cast<int>(item->GetID()));
  if (!link.empty()) {
    // A load still running for the former item is stopped first, as both use the same control.
    if (m_pHtmlCtrl != nullptr) m_pHtmlCtrl->Stop();
    NavigateUser(link);
  }
  return 1;
}

// ---- collapse ---------------------------------------------------------------------------------------------------

void CUserHtmlSinkEx::OnCollapse() {
  auto* pane = dynamic_cast<CUserPaneWnd*>(GetParent());
  auto* page = pane != nullptr ? dynamic_cast<CPageViewWnd*>(pane->GetPageView()) : nullptr;
  CPageSplitWnd* split = page != nullptr ? page->GetActiveSplit() : nullptr;
  CUserPaneModeData* data = PaneSettings();
  CWnd* frame = pane != nullptr ? pane->GetPaneFrame() : nullptr;
  if (split == nullptr || data == nullptr || frame == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CRect target;
  if (data->GetCollapse() == 1) {
    data->SetCollapse(0);
    data->GetPreClient(target);
    CRect splitClient;
    split->GetClientRect(&splitClient);
    // A remembered width that no longer fits is cut to a third of the split window and stored
    // again: 900 remembered in a window 600 wide becomes 200.
    if (splitClient.Width() < target.Width()) {
      target.right = target.left + splitClient.Width() / 3;
      data->SetPreClient(target.left, target.top, target.right, target.bottom);
    }
  } else {
    data->SetCollapse(1);
    // The present rectangle is kept as the one to return to. The collapse flag is also set before
    // the bar moves, since Layout reads it when the pane is resized.
    data->SetPreClient(client.left, client.top, client.right, client.bottom);
    target = client;
    target.right = target.left + kShortcutCollapsedWidth;
  }
  // The bar right of the pane's frame moves by what the pane's width changes.
  CRect area;
  for (int i = 0; i < split->GetPaneCount(); ++i)
    if (split->GetPane(i) == frame) area = split->GetPaneRect(i);
  // The bar shifts by the difference in width. With the frame's right edge at 500, a client 300
  // wide and a target of 30, it moves to 230; expanding again from 30 to 300 brings it back to
  // 500.
  const int moved = area.right + target.Width() - client.Width();
  if (area.IsRectEmpty() ||
      !pane->MoveBar(CRect(area.right, 0, area.right + 1, 1), CRect(moved, 0, moved + 1, 1), TRUE, 1))
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CUserHtmlSinkEx::OnCollapse: no bar right of the pane");
  UpdateCollapseButton(data->GetCollapse());
  // The pane may keep its size (no bar moved): the panel shows its state all the same.
  GetClientRect(&client);
  Layout(client);
  Invalidate();
}

// Sets the button and its tip to the given state. The tip names the opposite action: a collapsed
// panel offers to expand.
void CUserHtmlSinkEx::UpdateCollapseButton(int collapsed) {
  if (m_btnCollapse.GetSafeHwnd() == nullptr) return;
  m_btnCollapse.SetState(collapsed);
  m_collapseTip = LoadString(collapsed ? kStrShortcutExpandTip : kStrShortcutCollapseTip);
  if (m_pToolTip) m_pToolTip->AddWindowTool(&m_btnCollapse, m_collapseTip);
}

void CUserHtmlSinkEx::Layout(const CRect& client) {
  const CUserPaneModeData* data = PaneSettings();
  if (data == nullptr) return;
  m_rcTitle = CRect(client.left, client.top, client.right, client.top + kShortcutTitleHeight);
  if (data->GetCollapse() != 0) {
    // Collapsed, the button moves from the title to the middle of the strip: at a height of 400
    // its top is at 200. The bar is hidden along with the windows inside it.
    const int top = client.top + client.Height() / 2;
    if (m_btnCollapse.GetSafeHwnd() != nullptr)
      m_btnCollapse.MoveWindow(CRect(client.left, top, client.right, top + kShortcutButtonSize));
    if (m_wndBar.GetSafeHwnd() != nullptr) {
      m_wndBar.MoveWindow(CRect());
      m_wndBar.ShowWindow(SW_HIDE);
    }
    return;
  }
  if (m_btnCollapse.GetSafeHwnd() != nullptr)
    m_btnCollapse.MoveWindow(CRect(m_rcTitle.right - kShortcutButtonSize, m_rcTitle.top, m_rcTitle.right, m_rcTitle.bottom));
  if (m_wndBar.GetSafeHwnd() != nullptr) {
    m_wndBar.MoveWindow(CRect(client.left, m_rcTitle.bottom, client.right, client.bottom));
    m_wndBar.ShowWindow(SW_SHOW);
  }
}

// ---- window ---------------------------------------------------------------------------------------------------

CWnd* CUserHtmlSinkEx::MakeCtrlParent() {
  // The bar holds the HTML control, so it is made before the control.
  if (!m_wndBar.Create(WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(), this, kShortcutBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CUserHtmlSinkEx::OnCreate: the shortcut bar cannot be created");
    return nullptr;
  }
  // This runs inside the base view's OnCreate, so the members made later in this class's OnCreate,
  // such as the panel and the tool tip, do not exist yet.
  m_wndBar.SetExpandedLinesCount(kShortcutExpandedLines);
  m_wndBar.SetItemSize(kShortcutItemHeight);
  return &m_wndBar;
}

int CUserHtmlSinkEx::OnCreate(LPCREATESTRUCT createStruct) {
  // The base creation calls MakeCtrlParent, so after it both the bar and the HTML control exist
  // and the panel below can take the bar as its parent.
  if (CUserHtmlSink::OnCreate(createStruct) == -1) return -1;
  ResetSinkFont();
  if (!m_wndPanel.Create(WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(), &m_wndBar, kShortcutPanelId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CUserHtmlSinkEx::OnCreate: the list panel cannot be created");
    return -1;
  }
  // The panel's parent is the bar, but its notices have to reach this view, where WindowProc
  // handles them.
  m_wndPanel.SetOwner(this);
  m_wndPanel.SetSelectItemOnFocus(TRUE);
  m_wndPanel.SetMargins(kShortcutPanelMargin, kShortcutPanelMargin, kShortcutPanelMargin, kShortcutPanelMargin,
                        kShortcutPanelGroupSpacing);
  if (!m_btnCollapse.Create(WS_CHILD | WS_VISIBLE, CRect(), this, kShortcutCollapseId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CUserHtmlSinkEx::OnCreate: the collapse button cannot be created");
    return -1;
  }
  if (const CColorSet* colours = GetWndColorSet(this))
    m_btnCollapse.SetColors(colours->GetColor(kShortcutColorBack), colours->GetColor(kShortcutColorTitle));
  m_pToolTip = std::make_unique<CToolTipCtrl>();
  // Missing tool tips are only logged; unlike the panel and the button, they do not make the
  // creation fail.
  if (!m_pToolTip->Create(this)) KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CUserHtmlSinkEx: no tool tips");
  const CUserPaneModeData* data = PaneSettings();
  UpdateCollapseButton(data != nullptr ? data->GetCollapse() : 0);
  return 0;
}

void CUserHtmlSinkEx::ResetSinkFont() {
  // A narrow screen gives the side panel's pages the smaller font.
  CMainFrame* main = GetOwnerFrame();
  const int monitor = main != nullptr ? CMonitor::MonitorFromWindow(main->GetSafeHwnd()) : -1;
  CRect screen;
  // A screen exactly 1024 wide still takes the small font, 1025 the normal one. The normal size
  // also applies when the monitor or its rectangle cannot be found.
  if (monitor < 0 || !CMonitor::GetMonitorRect(monitor, &screen) || screen.Width() > kWideScreenWidth)
    m_fontSize.ResetSize();
  else
    m_fontSize.SetSize(kNarrowScreenFontSize);
  RebuildCss();
}

void CUserHtmlSinkEx::OnDestroy() {
  if (m_pToolTip) m_pToolTip->Destroy();
  // The control goes first (with the view's own ending), then the windows that held it.
  CUserHtmlSink::OnDestroy();
  if (m_wndPanel.GetSafeHwnd() != nullptr) m_wndPanel.DestroyWindow();
  if (m_wndBar.GetSafeHwnd() != nullptr) m_wndBar.DestroyWindow();
}

void CUserHtmlSinkEx::OnSize(UINT type, int cx, int cy) {
  CChildViewWnd::OnSize(type, cx, cy);
  // A minimised or empty window is not laid out, so the children keep their last places.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  Layout(CRect(0, 0, cx, cy));
}

// The bar lays the control out in its client area.
void CUserHtmlSinkEx::ResizeHtmlCtrl(int, int) { m_wndBar.Reposition(); }

void CUserHtmlSinkEx::DrawPanel(CDC& dc, const CRect& client) {
  const CColorSet* colours = GetWndColorSet(this);
  const COLORREF back = colours != nullptr ? colours->GetColor(kShortcutColorBack) : RGB(0, 0, 0);
  dc.FillSolidRect(client, back);
  const CUserPaneModeData* data = PaneSettings();
  if (data == nullptr || data->GetCollapse() != 0) return;
  dc.SetBkColor(back);
  dc.SetBkMode(OPAQUE);
  dc.SetTextColor(colours != nullptr ? colours->GetColor(kShortcutColorTitle) : RGB(255, 255, 255));
  CRect title = m_rcTitle;
  title.left += 2;
  // The title text ends before the collapse button, so a long title gets an ellipsis and does not
  // run beneath it.
  title.right -= kShortcutButtonSize;
  dc.DrawText(LoadString(kStrShortcutTitle), &title, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CUserHtmlSinkEx::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  DrawPanel(dc, client);
}

void CUserHtmlSinkEx::DrawToDC(CDC* dc, int scale) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // The panel is put together in the class's memory picture and copied in tiles, which printers and picture
  // targets take where one large copy fails; a print preview keeps what the picture held.
  CMainFrame* frame = GetOwnerFrame();
  CkvView* active = frame != nullptr ? frame->GetActiveView() : nullptr;
  const BOOL preview = active != nullptr && active->IsInPrintPreview() ? TRUE : FALSE;
  // Without a memory picture the panel is drawn straight into the target with the caller's scale;
  // the memory picture is drawn at scale 1 and copied afterwards.
  CDC* memory = CZRMemDC::ForClass<CUserHtmlSinkEx>().GetDC(client.Size(), preview == FALSE);
  DrawPanelTo(memory != nullptr ? memory : dc, memory != nullptr ? 1 : scale);
  if (memory != nullptr) BlitInTiles(dc, memory, client.left, client.top, client.right, client.bottom, preview);
}

void CUserHtmlSinkEx::DrawPanelTo(CDC* dc, int scale) {
  CRect client;
  GetClientRect(&client);
  DrawPanel(*dc, client);
  CRect button;
  if (m_btnCollapse.GetSafeHwnd() != nullptr) {
    m_btnCollapse.GetWindowRect(&button);
    ::ScreenToClient(GetSafeHwnd(), &button);
    m_btnCollapse.Printing(dc, scale, button.left, button.top);
  }
  const CUserPaneModeData* data = PaneSettings();
  if (data == nullptr || data->GetCollapse() != 0 || m_wndBar.GetSafeHwnd() == nullptr) return;
  CRect bar;
  m_wndBar.GetWindowRect(&bar);
  ::ScreenToClient(GetSafeHwnd(), &bar);
  // Child windows are drawn by shifting the origin to their place. The call returns the former
  // origin, which the last line of the method restores.
  const CPoint origin = dc->OffsetViewportOrg(bar.left, bar.top);
  m_wndBar.DrawBar(*dc, CRect(0, 0, bar.Width(), bar.Height()));
  const CRect pane = m_wndBar.GetClientPaneRect();
  const CShortcutBarItem* chosen = m_wndBar.GetSelectedItem();
  if (chosen != nullptr && chosen->GetClientWindow() == &m_wndPanel) {
    // This shift adds to the bar's: with the bar at (0, 20) and its client pane at (0, 5), the
    // list panel is drawn at (0, 25). The HTML control needs no second shift, as PrintCtrl takes
    // the offset itself.
    dc->OffsetViewportOrg(pane.left, pane.top);
    m_wndPanel.DrawPanel(*dc, CRect(0, 0, pane.Width(), pane.Height()));
  } else if (chosen != nullptr) {
    PrintCtrl(dc, pane.TopLeft());
  }
  dc->SetViewportOrg(origin.x, origin.y);
}

void CUserHtmlSinkEx::OnColorsChangedEx() {
  const CColorSet* colours = GetWndColorSet(this);
  if (!IsCssEnabled() || colours == nullptr) return;
  m_btnCollapse.SetColors(colours->GetColor(kShortcutColorBack), colours->GetColor(kShortcutColorTitle));
  m_btnCollapse.Invalidate();
  // The style sheet is rebuilt before the page is told, so that a page asking for it in answer to
  // the event gets the new colours.
  RebuildCss();
  FireScript("OnSetCSS");
  if (m_pHtmlCtrl != nullptr) m_pHtmlCtrl->Invalidate(FALSE);
  Invalidate();
}

BOOL CUserHtmlSinkEx::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kShortcutCollapseId) {
    OnCollapse();
    return TRUE;
  }
  return CUserHtmlSink::OnCommand(wParam, lParam);
}

LRESULT CUserHtmlSinkEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_COLORS_CHANGED:
      OnColorsChangedEx();
      return 0;
    case WM_KVS_NOTIFY:
      return OnListNotice(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case XTPWM_TASKPANEL_NOTIFY:
      return OnTaskPanelNotify(wParam, reinterpret_cast<CTaskPanelItem*>(lParam));
    case XTPWM_SHORTCUTBAR_NOTIFY:
      return OnShortcutBarNotify(wParam, lParam);
    case WM_HTMLCTRL_SETFOCUS:
      // The base handler activates the pane's frame; its result of 0 is replaced by 1 here.
      CUserHtmlSink::WindowProc(message, wParam, lParam);
      return 1;
    default:
      return CUserHtmlSink::WindowProc(message, wParam, lParam);
  }
}

// ---- the page's filters -------------------------------------------------------------------------------------

std::string CUserHtmlSinkEx::GetItemFilterKey(int item) const {
  const std::string link = GetItemAddress(item);
  const size_t query = link.find('?');
  // The part after the question mark names the item's page within the filter text: "list.htm?id=3"
  // gives "id=3". A link without one gives an empty key, and then no filter is read or written for
  // the item.
  return query == std::string::npos ? std::string() : link.substr(query + 1);
}

// Entries are separated by semicolons and look like key?parameters. From "id=1?a=2;id=3?b=4" the
// key "id=3" gives "b=4". When several entries match, the last one wins; with no match the result
// is empty.
std::string CUserHtmlSinkEx::ReadPageFilter(const std::string& filter, const std::string& key) {
  std::string out;
  if (key.empty()) return out;
  std::vector<std::string> entries;
  SplitString(filter, entries, ';', TRUE);
  for (std::string entry : entries) {
    if (entry.find(key) == std::string::npos) continue;
    const size_t at = entry.find(key + "?");
    if (at != std::string::npos) entry.erase(at, key.size() + 1);
    out = entry;
  }
  return out;
}

// Replaces the parameters of the key's entry and keeps the others in their order. For
// "id=1?a=2;id=3?b=4", key "id=3" and value "c=5", the result is "id=1?a=2;id=3?c=5".
std::string CUserHtmlSinkEx::WritePageFilter(const std::string& filter, const std::string& key,
                                             const std::string& value) {
  if (key.empty()) return filter;
  std::vector<std::string> entries;
  SplitString(filter, entries, ';', TRUE);
  std::string out;
  bool replaced = false;
  for (const std::string& entry : entries) {
    std::string written = entry;
    const size_t mark = entry.find('?');
    // Only an entry with parameters has them replaced: the rest of the text is another page's or no filter at
    // all, and stays as it was.
    if (mark != std::string::npos && entry.find(key) != std::string::npos) {
      written = entry.substr(0, mark) + "?" + value;
      replaced = true;
    }
    out += (out.empty() ? "" : ";") + written;
  }
  // With no entry to replace, a new one goes to the end; an empty filter becomes just "id=3?c=5",
  // without a leading semicolon.
  if (!replaced) out += (out.empty() ? "" : ";") + key + "?" + value;
  return out;
}

void CUserHtmlSinkEx::GetHostValue(const std::string& name, std::string& out) {
  if (name != kWarrantSearchValue) return;
  // Cleared first, so that outside a user pane the page gets empty text and not what the caller's
  // string held.
  out.clear();
  const CUserPaneModeData* data = PaneSettings();
  if (data == nullptr) return;
  out = ReadPageFilter(data->GetWFilterParam(), GetItemFilterKey(data->GetActiveItem()));
}

void CUserHtmlSinkEx::SetHostValue(const std::string& name, const std::string& value) {
  // An empty value leaves the stored filter as it is. Unlike the base view, which replaces the
  // whole text, this one changes only the entry of the active item.
  if (name != kWarrantSearchValue || value.empty()) return;
  CUserPaneModeData* data = PaneSettings();
  if (data == nullptr) return;
  const std::string key = GetItemFilterKey(data->GetActiveItem());
  if (key.empty()) return;
  data->SetWFilterParam(WritePageFilter(data->GetWFilterParam(), key, value));
}
