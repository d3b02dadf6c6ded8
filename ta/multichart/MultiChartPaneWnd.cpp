/*
 * Hosts one grid child window over the pane's whole client area and turns messages, keys, menus
 * and commands into calls on it. The first InitialUpdate, finding the pane not ready, sets up the
 * pool of quote objects and builds the grid; handlers that need built cells test IsReady first.
 * Edited settings arrive through OnModeDataChanged or ApplyEditedSettings, and both end in
 * ApplySettingsFrom, which compares the values before and after and asks the grid for the
 * refreshes those differences need.
 */
#include "ta/multichart/MultiChartPaneWnd.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "config/ColorSet.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/model/ModeFontCommand.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "ta/kchart/MultiChartModeData.h"
#include "ta/multichart/MultiChartConstants.h"

using namespace multichart;

// A width of 1 holds until InitialUpdate reads the one kept in the mode data.
CMultiChartPaneWnd::CMultiChartPaneWnd() { m_grid.ApplyLineWidth(1); }

CMultiChartPaneWnd::~CMultiChartPaneWnd() = default;

bool CMultiChartPaneWnd::Register() {
  REGISTER_RUNTIME_CLASS(CMultiChartBase);
  REGISTER_RUNTIME_CLASS(CMultiChartPaneWnd);
  return RegisterPaneWndClass(PM_MULTICHART, RUNTIME_CLASS(CMultiChartPaneWnd));
}

// The cast gives null when the pane has no mode data or data of another class, so callers test the
// result before using it.
CMultiChartModeData* CMultiChartPaneWnd::GetMultiChartModeData() const {
  return dynamic_cast<CMultiChartModeData*>(GetModeData(PM_MULTICHART));
}

BOOL CMultiChartPaneWnd::IsBareFullScreen() const {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr ? main->IsBareFullScreen() : FALSE;
}

int CMultiChartPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  // Returning -1 from the create handler makes the creation of the pane window itself fail, so no
  // pane is left without its grid.
  if (!m_grid.CreateGrid(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMultiChartPaneWnd::OnCreate the grid window failed");
    return -1;
  }
  return 0;
}

void CMultiChartPaneWnd::OnDestroy() {
  // The grid window goes first, so it is no longer there to draw when the pool drops the quote
  // objects.
  if (m_grid.GetSafeHwnd() != nullptr) m_grid.DestroyWindow();
  m_keyPool.ClearPoolStockKey();
  CPaneWnd::OnDestroy();
}

void CMultiChartPaneWnd::InitialUpdate() {
  CMultiChartModeData* data = GetMultiChartModeData();
  if (data != nullptr) {
    // This block runs while the pane is not yet ready. The pool is initialised and the grid sized
    // before Rebuild, because Rebuild binds quote objects and measures the cells.
    if (!IsReady()) {
      m_keyPool.Init("MultiChart");
      CRect client;
      GetClientRect(&client);
      m_grid.MoveWindow(client);
      m_grid.Rebuild();
    }
    // Outside the block above, so a repeated InitialUpdate binds the list and takes over the line
    // width again without rebuilding the grid.
    data->BindListID();
    m_grid.ApplyLineWidth(data->GetLineWidth());
  }
  CPaneWnd::InitialUpdate();
}

void CMultiChartPaneWnd::ActivateData(BOOL active) {
  CPaneWnd::ActivateData(active);
  // A hidden tab lets its quote objects go; shown again, the grid binds and measures everything afresh.
  if (active) {
    if (IsReady()) m_grid.Rebuild();
  } else {
    m_keyPool.ClearPoolStockKey();
  }
}

void CMultiChartPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  // A minimised window reports a size of 0 by 0; the grid then keeps its last size instead of
  // laying out cells in no space.
  if (cx <= 0 || cy <= 0) return;
  // The grid fills the pane from the first size on; once the pane is ready a new size lays the cells out again.
  m_grid.MoveWindow(CRect(0, 0, cx, cy));
  if (IsReady()) m_grid.ApplySizeChange();
}

// Nothing is drawn here because the grid covers the client area and paints itself.
void CMultiChartPaneWnd::OnPaint(CDC& /*dc*/) {}

void CMultiChartPaneWnd::PrintPane(CDC* dc, int scale, int /*page*/, const CRect& /*area*/, int /*dx*/, int /*dy*/) {
  PrintContent(dc, scale);
}

// The background is filled even when the pane is not ready, so such a pane prints as an empty
// area. Without a colour set the fill is 0, which is black.
void CMultiChartPaneWnd::PrintContent(CDC* dc, int scale) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CColorSet* colours = GetWndColorSet(this);
  dc->FillSolidRect(client, colours != nullptr ? colours->GetColor(colour::kBackground) : 0);
  if (IsReady()) m_grid.PrintTo(dc, scale, IsInPrintPreview());
}

CPaneWnd* CMultiChartPaneWnd::HasSymbol(const std::string& symbol) {
  int index = -1;
  return m_grid.FindSymbol(symbol, index) ? this : nullptr;
}

CListID* CMultiChartPaneWnd::GetListID() {
  CMultiChartModeData* data = GetMultiChartModeData();
  return data != nullptr ? data->GetListID(1) : nullptr;
}

std::string CMultiChartPaneWnd::GetTitle(BOOL /*full*/) {
  const std::string mode = LoadString(kIdsModeTitleFirst + PM_MULTICHART);
  CMultiChartModeData* data = GetMultiChartModeData();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  std::string caption;
  if (data != nullptr && lists != nullptr) {
    if (CListID* id = data->GetListID(1)) {
      // User and trade lists take their name from the list manager. Other types, and lists for
      // which it gives no name, fall back on the grid's loaded list, and with no name at all the
      // title is the mode text alone.
      const int type = id->GetType();
      if (type == kListUser || type == kListTrade) lists->GetListName(*id, caption);
    }
    if (caption.empty() && m_grid.GetList() != nullptr) caption = m_grid.GetList()->GetName();
  }
  return caption.empty() ? mode : caption + " " + mode;
}

// ---- Messages --------------------------------------------------------------------------------------------------

LRESULT CMultiChartPaneWnd::OnPaneListID(const CListID* listId) {
  CMultiChartModeData* data = GetMultiChartModeData();
  // A pane whose symbol is locked ignores list links from other panes.
  if (data == nullptr || listId == nullptr || data->IsSymbolLocked()) return 0;
  CListID* current = data->GetListID(1);
  // Text and type must both match for the list to count as the same one; an unchanged list is not
  // reloaded.
  if (current == nullptr || current->GetText() != listId->GetText() || current->GetType() != listId->GetType()) {
    data->SetListID(*listId);
    data->BindListID();
    m_grid.ReloadList(FALSE);
    m_grid.Invalidate(FALSE);
    SetModified(1, TRUE, FALSE);
  }
  // The alert inspector's lines belong to the symbols the pane showed before.
  if (IPaneMainFrame* frame = GetPaneMainFrame(this)) frame->HideAlertInspector();
  return 0;
}

LRESULT CMultiChartPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Reporting the background as erased keeps Windows from painting it under the grid, which
    // would flicker.
    case WM_ERASEBKGND:
      return TRUE;
    case WM_HQ_DATA_NOTIFY: {
      if (!IsReady()) return 0;
      const int type = static_cast<int>(wParam);
      const void* payload = reinterpret_cast<const void*>(lParam);
      // A renamed list is bound again before the notice goes on, provided the frame reports that
      // the rename concerned it.
      if (type == kNotifyListGroup && payload != nullptr) {
        CPaneFrame* frame = GetPaneFrame();
        CMultiChartModeData* data = GetMultiChartModeData();
        const auto* group = static_cast<const HqsGroupPayload*>(payload);
        if (frame != nullptr && data != nullptr && frame->OnSymbolListRenamed(group->groupType, group->text))
          data->BindListID();
      }
      // The pool is told before the grid, so what the pool changes is in place when the grid
      // reacts.
      m_keyPool.DoHQSDataNotify(type, payload);
      m_grid.OnDataNotify(type, payload);
      return 0;
    }
    case WM_KVS_NOTIFY: {
      if (!IsReady()) return 0;
      const void* payload = reinterpret_cast<const void*>(lParam);
      if (static_cast<int>(wParam) == KVS_NOTIFY_COMMAND && payload != nullptr) {
        // The repaint command does not end the handling; the grid still gets the notice below.
        if (KvsNoticeCommand(payload) == kKvsRepaintGrid) m_grid.Invalidate(FALSE);
      }
      m_grid.OnServiceNotify(static_cast<int>(wParam), payload);
      return 0;
    }
    case WM_PANE_SYMBOL: {
      const char* symbol = reinterpret_cast<const char*>(wParam);
      if (symbol != nullptr && *symbol != '\0' && IsReady()) m_grid.ShowSymbol(symbol);
      return 0;
    }
    case WM_PANE_LISTID:
      return OnPaneListID(reinterpret_cast<const CListID*>(wParam));
    case WM_PANE_COLORS_CHANGED:
      if (IsReady()) m_grid.OnColorsChanged();
      return 0;
    case WM_PANE_RELOAD:
      if (IsReady()) m_grid.OnReload();
      return 0;
    case kSysColourChange:
      m_grid.Invalidate(FALSE);
      return 0;
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}

void CMultiChartPaneWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  switch (key) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      // SendMessage runs the grid's key handler to its end before this returns. The key alone is
      // passed on, without repeat count or flags.
      m_grid.SendMessage(WM_KEYDOWN, key, 0);
      return;
    case VK_SCROLL: {
      CPaneFrame* frame = GetPaneFrame();
      IPaneFrameSite* page = GetPageView();
      // The key works as a press of the grid's cycle button, and just in the frame that is active
      // on its page, so several panes do not all switch at once.
      if (frame != nullptr && page != nullptr && page->GetActiveFrame() == frame)
        m_grid.SendMessage(WM_COMMAND, kCycleButtonId, 0);
      return;
    }
    default:
      (void)repeat;
      (void)flags;
      return;
  }
}

BOOL CMultiChartPaneWnd::OnMouseWheel(UINT /*flags*/, short delta, CPoint /*point*/) {
  // Whole notches page; the in-between turns of a fine wheel do nothing.
  if (delta == 0 || delta % WHEEL_DELTA != 0) return TRUE;
  // One key is sent however many notches arrive together: -120 and -240 both give a single
  // VK_NEXT, while a turn of 40 has already returned above.
  m_grid.SendMessage(WM_KEYDOWN, delta < 0 ? VK_NEXT : VK_PRIOR, 0);
  return TRUE;
}

void CMultiChartPaneWnd::OnPaneContextMenu(CPoint screen) {
  if (GetMultiChartModeData() == nullptr) return;
  CPoint at = screen;
  std::unique_ptr<CMenu> cell = m_grid.BuildCellMenu(&at);
  // No cell menu means the click belongs to no cell, and the pane's general menu is shown instead.
  if (cell == nullptr) {
    ShowContextMenu(screen);
    return;
  }
  AppendSendPriceMenu(cell.get());
  AppendPageMenu(cell.get());
  AppendPaneSetMenu(cell.get());
  OnPrepareContextMenu(cell.get());
  // TPM_RETURNCMD hands the chosen id back here instead of sending WM_COMMAND, so the command can
  // be run with the key of the clicked cell. An id of 0 means the menu was closed without a
  // choice.
  const UINT command = cell->TrackPopupMenu(TPM_RETURNCMD, screen.x, screen.y, this);
  if (command == kCmdAddToList)
    AddCellToList();
  else if (command != 0)
    OnPopupCommand(command, m_grid.GetCellKey(m_grid.GetMenuCell()));
}

// ---- Commands ---------------------------------------------------------------------------------------------------

BOOL CMultiChartPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The high word of wParam carries the notification code, so the low word alone is the command
  // id.
  const UINT id = LOWORD(wParam);
  switch (id) {
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case ID_FONT_DEFAULT:
      OnFontCommand(id);
      return TRUE;
    case ID_PANE_SETTINGS:
      EditSettings();
      return TRUE;
    case kCmdAddToList:
      AddCellToList();
      return TRUE;
    default:
      return CPaneWnd::OnCommand(wParam, lParam);
  }
}

void CMultiChartPaneWnd::OnFontCommand(UINT command) {
  CMultiChartModeData* data = GetMultiChartModeData();
  if (!IsReady() || data == nullptr) return;
  const BOOL changed = ApplyFontCommand(*data, command);
  // A command that leaves the fonts as they were neither marks the pane modified nor measures the
  // grid again.
  if (!changed) return;
  SetModified(2, TRUE, FALSE);
  m_grid.ApplyFontChange();
}

void CMultiChartPaneWnd::AddCellToList() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  std::string symbol = m_grid.GetCellSymbol(m_grid.GetMenuCell());
  // Without a menu opened on a cell the list's first entry is offered.
  if (symbol.empty() && m_grid.GetList() != nullptr) m_grid.GetList()->GetSymbolID(0, symbol, FALSE);
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  CSymbolTableMgr* table = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr;
  CKVSymbolListMgr::DoSymbolAddUI(lists, table, &m_grid, symbol, std::string());
  // The remembered cell is forgotten, so a later add command without a menu falls back on the
  // list's first entry.
  m_grid.SetMenuCell(-1);
}

void CMultiChartPaneWnd::EditSettings() {
  CMultiChartModeData* data = GetMultiChartModeData();
  const SheetFactory& factory = GetModeSettingsSheet(PM_MULTICHART);
  if (data == nullptr || !factory) return;
  // The snapshot lives just as long as the sheet's edit call; OnModeDataChanged compares against
  // it during that time.
  m_beforeSheet = std::make_unique<CMultiChartModeData>(*data);
  EditModeSettings(factory);
  m_beforeSheet.reset();
}

void CMultiChartPaneWnd::OnModeDataChanged(CModeData* /*copy*/) {
  CMultiChartModeData* data = GetMultiChartModeData();
  if (data == nullptr) return;
  data->Validate();
  // Without a snapshot the data is compared with itself, so no setting counts as changed and what
  // remains is the list refresh and a repaint. Validation comes first so that the corrected values
  // are the ones compared.
  const CMultiChartModeData before = m_beforeSheet != nullptr ? *m_beforeSheet : *data;
  ApplySettingsFrom(before);
}

void CMultiChartPaneWnd::ApplyEditedSettings(const CMultiChartModeData& edited) {
  CMultiChartModeData* data = GetMultiChartModeData();
  if (data == nullptr) return;
  // The old settings must be copied before the assignment overwrites them, or there would be
  // nothing left to compare.
  const CMultiChartModeData before(*data);
  *data = edited;
  data->Validate();
  SetModified(2, TRUE, FALSE);
  ApplySettingsFrom(before);
}

void CMultiChartPaneWnd::ApplySettingsFrom(const CMultiChartModeData& before) {
  CMultiChartModeData* data = GetMultiChartModeData();
  if (data == nullptr) return;
  // The cast serves the getters; the old settings are read here and not written.
  auto& old = const_cast<CMultiChartModeData&>(before);
  CListID* oldList = old.GetListID(0);
  CListID* newList = data->GetListID(0);
  if (oldList != nullptr && newList != nullptr && oldList->GetText() != newList->GetText()) {
    data->BindListID();
    m_grid.ReloadList(FALSE);
    m_grid.Invalidate(FALSE);
    SyncActiveFrameTabs();
  }
  // Going from 3 by 3 to 3 by 4, for example, calls ApplyGridChange and then ApplyVolChart, with
  // no font or mark refresh.
  const bool gridChanged = old.GetCol() != data->GetCol() || old.GetRow() != data->GetRow();
  if (old.GetFontSize() != data->GetFontSize() || old.GetTextFontFace() != data->GetTextFontFace() ||
      old.GetDigitFontFace() != data->GetDigitFontFace())
    m_grid.ApplyFontChange();
  if (gridChanged) m_grid.ApplyGridChange();
  if (gridChanged || old.GetVolChart() != data->GetVolChart()) m_grid.ApplyVolChart();
  // A different mark id matters only while the mark is switched on; with the mark at 0 before and
  // after, a changed id causes no refresh.
  if (old.GetMark() != data->GetMark() || (data->GetMark() != 0 && old.GetMarkID() != data->GetMarkID()))
    m_grid.ApplyMark();
  if (old.GetCycleMode() != data->GetCycleMode() || old.GetCycleTime() != data->GetCycleTime()) m_grid.ApplyCycle();
  if (old.GetLineWidth() != data->GetLineWidth()) {
    m_grid.ApplyLineWidth(data->GetLineWidth());
    m_grid.ApplySizeChange();
  }
  if (old.GetShowSymbolID() != data->GetShowSymbolID()) m_grid.ApplySizeChange();
  if (CPaneFrame* frame = GetPaneFrame()) frame->RefreshListID();
  m_grid.Invalidate(FALSE);
}
