/*
 * Shows the history download schedule and owns the scheduler behind it. A click in the task panel
 * of exchanges and symbol types reaches WindowProc, which decodes the item's id and has ShowType
 * fill the list with one row per schedule group of that type. Progress, end and refresh messages
 * also come in through WindowProc, so the list is changed on the window's own thread. Rows and
 * m_currentType hold bare pointers into the scheduler's tree. They must therefore be dropped
 * before that tree is rebuilt or freed, and a group from a message is looked up before it is used.
 */
#include "data/HistScheduleDlg.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "data/HistConstants.h"
#include "data/HistDataUpdater.h"
#include "data/HistDefaultDlg.h"
#include "data/HistTimeDlg.h"
#include "data/Scheduler.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPlacement.h"
#include "util/UtilConstants.h"

namespace {

const CRect kPanelRect(9, 9, 272, 440);
const CRect kListRect(280, 9, 900, 440);
// These add up to 558, while kListRect is 620 wide; OnInitDialog takes the difference out of the
// window.
constexpr int kColumnWidths[] = {68, 86, 90, 90, 66, 38, 120};
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 26;
constexpr int kProgressRange = 100;
inline constexpr const char* kBlank = "  ";
constexpr UINT kRowMenuCommands[] = {ID_HIST_START, ID_HIST_STOP, ID_HIST_AUTO, ID_HIST_MANUAL, ID_HIST_CHANGE_TIME};

std::string FormatTime(std::int64_t time, const char* pattern) {
  return CTime(static_cast<std::time_t>(time)).Format(pattern);
}

}  // namespace

// ---- CPrgListCtrl -------------------------------------------------------------------------------------------

CPrgListCtrl::~CPrgListCtrl() { DestroyRowControls(); }

// Takes each bar and button off its cell before destroying it, so the list never keeps a pointer
// to a freed window. It has to run before the rows are deleted, because the cells are reached by
// row number. The loop is bounded by both counts, as there may be fewer rows than controls or the
// reverse.
void CPrgListCtrl::DestroyRowControls() {
  for (int row = 0; row < static_cast<int>(m_bars.size()) && row < GetItemCount(); ++row) {
    if (m_progressColumn >= 0) SetItemWindow(row, m_progressColumn, nullptr);
    if (m_buttonColumn >= 0) SetItemWindow(row, m_buttonColumn, nullptr);
  }
  for (auto& bar : m_bars)
    if (bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
  for (auto& button : m_buttons)
    if (button->GetSafeHwnd() != nullptr) button->DestroyWindow();
  m_bars.clear();
  m_buttons.clear();
}

// Makes one bar and one button for each row present, placed by the cell rectangles. The rows and
// both column numbers must therefore be set first. Rows added later get no controls until this
// runs again.
void CPrgListCtrl::RecreateRowControls() {
  DestroyRowControls();
  if (GetSafeHwnd() == nullptr) return;
  for (int row = 0; row < GetItemCount(); ++row) {
    auto bar = std::make_unique<CProgressCtrl>();
    CRect cell;
    GetSubItemRect(row, m_progressColumn, 0, cell);
    if (bar->CreateProgress(this, IDC_HIST_ROW_PROGRESS_FIRST + row, cell)) {
      bar->SetRange(0, kProgressRange);
      bar->SetPos(0);
      SetItemWindow(row, m_progressColumn, bar.get());
    }
    // Stored even when its window could not be created, so that the index in m_bars stays equal to
    // the row number. The same holds for m_buttons below.
    m_bars.push_back(std::move(bar));
    auto button = std::make_unique<CButton>();
    DlgItemTemplate item;
    item.kind = DlgItemTemplate::Kind::Button;
    // The id carries the row: the button of row 3 is IDC_HIST_ROW_BUTTON_FIRST + 3, and the
    // dialog's OnCommand subtracts the base again.
    item.id = IDC_HIST_ROW_BUTTON_FIRST + row;
    item.text = "\xE2\x96\xBC";  // a down arrow
    GetSubItemRect(row, m_buttonColumn, 0, item.rect);
    if (button->CreateFromTemplate(item, this)) SetItemWindow(row, m_buttonColumn, button.get());
    m_buttons.push_back(std::move(button));
  }
}

// Gives null for a row without a bar, as happens between DestroyRowControls and
// RecreateRowControls, so callers test the result.
CProgressCtrl* CPrgListCtrl::GetRowProgress(int row) const {
  return row >= 0 && row < static_cast<int>(m_bars.size()) ? m_bars[static_cast<size_t>(row)].get() : nullptr;
}

CButton* CPrgListCtrl::GetRowButton(int row) const {
  return row >= 0 && row < static_cast<int>(m_buttons.size()) ? m_buttons[static_cast<size_t>(row)].get() : nullptr;
}

// The row buttons are children of the list, so their commands arrive here and not at the dialog.
// They are passed on unchanged to the parent, which opens the row's menu; other commands take the
// base class's way.
BOOL CPrgListCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id >= IDC_HIST_ROW_BUTTON_FIRST && id < IDC_HIST_ROW_BUTTON_FIRST + static_cast<int>(m_buttons.size())) {
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
  }
  return CSizedListCtrl::OnCommand(wParam, lParam);
}

// ---- CScheduleTaskPanel -----------------------------------------------------------------------------------------

void CScheduleTaskPanel::OnLButtonUp(UINT flags, CPoint point) {
  CTaskPanelItem* item = HitTest(point);
  // Only a press and a release on the same group caption toggle the group; dragging off the
  // caption before letting go does not.
  if (item != nullptr && item == GetPressedItem() && item->IsGroup()) {
    auto* group = static_cast<CTaskPanelGroup*>(item);
    group->SetExpanded(!group->IsExpanded());
    // Opening or closing a group also clicks its selected type, so the list follows the panel.
    // ShowType ignores the click when that type is already shown.
    if (CTaskPanelGroupItem* chosen = group->GetSelectedItem()) OnClick(chosen);
    Reposition();
    CTaskPanel::OnLButtonUp(flags, CPoint(-1, -1));  // lets the press go
    return;
  }
  CTaskPanel::OnLButtonUp(flags, point);
}

// ---- CHistScheduleDlg -------------------------------------------------------------------------------------------

CHistScheduleDlg::CHistScheduleDlg(CWnd* parent) : CResizeDialog(IDD_HIST_SCHEDULE, parent) {}

// The window is destroyed here, while the object is still a CHistScheduleDlg, so its own OnDestroy
// still runs. DeleteScheduler then covers the case where there was no window; after OnDestroy it
// finds no scheduler and returns.
CHistScheduleDlg::~CHistScheduleDlg() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  DeleteScheduler();
}

void CHistScheduleDlg::DeleteScheduler() {
  if (!m_scheduler) return;
  m_scheduler->Stop();
  m_scheduler.reset();  // joins its thread and clears its tree
}

// Creates and loads the scheduler on the first call, and on later calls just starts it again. Any
// failing step throws to the handler below, which logs the text and returns FALSE.
BOOL CHistScheduleDlg::StartScheduler() {
  try {
    if (!m_scheduler) {
      m_scheduler = std::make_unique<CScheduler>();
      if (!m_scheduler->Init()) throw std::runtime_error("CHistScheduleDlg HistData Scheduler Init Fail");
      // A window shown before the schedule existed gets its panel now.
      if (GetSafeHwnd() != nullptr) BuildTaskPanel();
    }
    if (!m_scheduler->Start()) throw std::runtime_error("CHistScheduleDlg HistData Scheduler Start Fail");
    // The window comes last because OnInitDialog builds the panel from the tree that Init has
    // loaded.
    if (GetSafeHwnd() == nullptr && !Create(IDD_HIST_SCHEDULE, GetParent()))
      throw std::runtime_error("CHistScheduleDlg window cannot be created");
  } catch (const std::exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s", e.what());
    return FALSE;
  }
  return TRUE;
}

// Keeps the scheduler and its tree, so the rows and their group pointers stay valid; only the bars
// go back to zero.
void CHistScheduleDlg::StopScheduler() {
  if (m_scheduler) m_scheduler->Stop();
  if (GetSafeHwnd() == nullptr) return;
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    if (CProgressCtrl* bar = m_list.GetRowProgress(row)) bar->SetPos(0);
}

// Reloads the tree in a fixed order: stop the scheduler, empty the list, load and start again,
// then rebuild the panel. The text argument is not used.
void CHistScheduleDlg::RestartScheduler(const std::string&) {
  if (!m_scheduler) return;
  m_scheduler->Stop();
  // The tree is rebuilt: nothing the window shows may point into the old one.
  if (GetSafeHwnd() != nullptr) {
    m_list.DestroyRowControls();
    m_list.DeleteAllItems();
  }
  // Without this, ShowType would compare new nodes with a dangling pointer, and a new node at the
  // old address would pass for the type already shown.
  m_currentType = nullptr;
  m_scheduler->Init();
  m_scheduler->Start();
  // This also refills the list, since BuildTaskPanel ends by clicking the first type.
  if (GetSafeHwnd() != nullptr) BuildTaskPanel();
}

// The size follows from the list rectangle: 900 + 12 = 912 wide and 440 + 26 + 24 = 490 high. The
// Close button then spans 810 to 900, its right edge level with the list's.
void CHistScheduleDlg::BuildTemplate(CDialogTemplate& tpl) {
  const int width = kListRect.right + 12;
  const int height = kListRect.bottom + kButtonHeight + 24;
  tpl.Caption(LoadString(IDS_HIST_SCHEDULE_CAPTION)).Size(width, height).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  const int top = kListRect.bottom + 10;
  tpl.Button(IDC_HIST_DEFAULT_BUTTON, LoadString(IDS_HIST_DEFAULT_BUTTON),
             CRect(width - 2 * kButtonWidth - 24, top, width - kButtonWidth - 24, top + kButtonHeight));
  tpl.Button(IDCANCEL, LoadString(IDS_HIST_CLOSE), CRect(width - kButtonWidth - 12, top, width - 12, top + kButtonHeight));
}

BOOL CHistScheduleDlg::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  // RefreshGroup compares the calling thread with this one to decide whether it may touch the list
  // directly.
  m_windowThread.store(std::this_thread::get_id());
  m_panel.Create(WS_CHILD | WS_VISIBLE, kPanelRect, this, IDC_HIST_TASKPANEL);
  m_panel.SetSelectItemOnFocus(TRUE);
  m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, kListRect, this, IDC_HIST_LIST);
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  int total = 0;
  for (int column = 0; column < static_cast<int>(std::size(kColumnWidths)); ++column) {
    m_list.InsertColumn(column, LoadString(IDS_HIST_COLUMN_FIRST + static_cast<UINT>(column)), LVCFMT_LEFT,
                        kColumnWidths[column]);
    total += kColumnWidths[column];
  }
  m_list.m_buttonColumn = kHistColButton;
  m_list.m_progressColumn = kHistColProgress;
  // A list wider than its columns is narrowed to them, and the window and its buttons move in with it.
  const int spare = kListRect.Width() - (total + 4);
  // With the widths above, spare is 620 - (558 + 4) = 58. The list then ends at 842 and the client
  // area shrinks from 912 to 854.
  if (spare > 0) {
    m_list.MoveWindow(CRect(kListRect.left, kListRect.top, kListRect.left + total + 4, kListRect.bottom));
    // Narrowed where it is: the window's place is its frame's corner, its size its client area's.
    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    MoveWindow(CRect(window.left, window.top, window.left + client.Width() - spare, window.top + client.Height()));
    for (int id : {IDC_HIST_DEFAULT_BUTTON, static_cast<int>(IDCANCEL)}) {
      if (CWnd* button = GetDlgItem(id)) {
        CRect rect;
        button->GetWindowRect(&rect);
        // GetWindowRect gives screen coordinates, while MoveWindow on a child wants the parent's
        // client coordinates. The Close button goes from 810 to 752 and so ends at 842, level with
        // the narrowed list.
        ScreenToClient(GetSafeHwnd(), &rect);
        button->MoveWindow(CRect(rect.left - spare, rect.top, rect.right - spare, rect.bottom));
      }
    }
  }
  // The list grows in both directions, the panel only in height, and the buttons follow the bottom
  // right corner.
  SetResize(&m_list, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(&m_panel, SZ_TOP_LEFT, SZ_BOTTOM_LEFT);
  SetResize(IDC_HIST_DEFAULT_BUTTON, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  SetResize(IDCANCEL, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  BuildTaskPanel();
  return TRUE;
}

// Fills the panel with a group per exchange, sorted by m_order, and a link per symbol type in key
// order. Without a scheduler or exchanges the panel stays empty.
void CHistScheduleDlg::BuildTaskPanel() {
  m_panel.Reset();
  if (!m_scheduler) return;
  std::vector<CExchScheduleMap*> exchanges;
  m_scheduler->GetRoot().Collect(exchanges);
  if (exchanges.empty()) return;
  std::sort(exchanges.begin(), exchanges.end(),
            [](const CExchScheduleMap* a, const CExchScheduleMap* b) { return a->m_order < b->m_order; });
  HQExchange* records = nullptr;
  int count = 0;
  // The array comes back through the pointer and belongs to this function, which frees it after
  // the loop; the names are copied out before that.
  HQGetExch(&records, &count, 1);
  CTaskPanelGroupItem* firstItem = nullptr;
  for (CExchScheduleMap* exch : exchanges) {
    const HQExchange* found = nullptr;
    for (int i = 0; i < count; ++i)
      if (records[i].id == exch->m_id) found = &records[i];
    if (found == nullptr) continue;  // an exchange the data service does not list is not shown
    // The length is bounded by the array's size because a name may fill it with no terminating
    // zero.
    exch->m_name.assign(found->name, strnlen(found->name, sizeof found->name));
    // An item's id packs both keys: exchange 2 and type 5 give 2 * kHistPanelIdStride +
    // kHistPanelIdBase + 5. WindowProc reverses this by division and remainder, so type ids must
    // stay below the stride. ShowType looks both numbers up as tree keys, so each m_id must equal
    // its node's key.
    const UINT groupId = static_cast<UINT>(exch->m_id) * kHistPanelIdStride + kHistPanelIdBase;
    CTaskPanelGroup* group = m_panel.AddGroup(groupId);
    group->SetCaption(exch->m_name);
    group->ShowCaption(TRUE);
    std::vector<CScheduleTemp<CGroupSchedule>*> types;
    exch->Collect(types);
    bool first = true;
    for (CScheduleTemp<CGroupSchedule>* type : types) {
      CTaskPanelGroupItem* item = group->AddLinkItem(groupId + static_cast<UINT>(type->m_id));
      item->SetCaption(type->m_name);
      // The first type of each exchange starts out selected; it is the one OnLButtonUp clicks when
      // the user opens that group.
      if (first) item->SetItemSelected(TRUE);
      if (first && firstItem == nullptr) firstItem = item;
      first = false;
    }
  }
  delete[] records;
  if (m_panel.GetGroupCount() > 0) m_panel.GetGroup(0)->SetExpanded(TRUE);
  m_panel.Reposition();
  // Acts as a user's click on the first type shown, which leads through WindowProc to ShowType and
  // fills the list.
  if (firstItem != nullptr) m_panel.NotifyOwner(firstItem, XTP_TPN_CLICK);
}

// Does nothing for an unknown exchange or type, or for the type already shown, so a repeated click
// keeps the rows and their selection.
void CHistScheduleDlg::ShowType(int exchange, int type) {
  if (!m_scheduler) return;
  CExchScheduleMap* exch = m_scheduler->GetRoot().Find(static_cast<WORD>(exchange));
  CScheduleTemp<CGroupSchedule>* node = exch != nullptr ? exch->Find(static_cast<WORD>(type)) : nullptr;
  if (node == nullptr || node == m_currentType) return;
  m_list.DestroyRowControls();
  m_list.DeleteAllItems();
  m_currentType = node;
  FillList();
}

// Builds all the rows of m_currentType anew; with no current type it leaves the list empty.
void CHistScheduleDlg::FillList() {
  m_list.DestroyRowControls();
  m_list.DeleteAllItems();
  if (m_currentType == nullptr) return;
  std::vector<CGroupSchedule*> groups;
  m_currentType->Collect(groups);
  for (CGroupSchedule* group : groups) {
    const int row = m_list.InsertItem(m_list.GetItemCount(), "");
    // The row borrows the group, which the scheduler's tree owns. GroupOfRow and FindRow rely on
    // this value.
    m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(group));
    if (group->m_listRow < 0) group->m_listRow = row;
    // Leftover counts of a group that is not running are cleared. A running group keeps its
    // counts, so its bar can be restored below.
    if (group->GetState() != kHistStateRunning) {
      group->m_progressTotal.Set(0);
      group->m_progressCount.Set(0);
    }
    UpdateRowTexts(row, group, true);
  }
  if (m_list.GetItemCount() > 0) m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  // Needs all the rows in place, since it makes the controls row by row from their cells.
  m_list.RecreateRowControls();
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    CGroupSchedule* group = GroupOfRow(row);
    const int total = group->m_progressTotal.Get();
    // A zero total leaves the bar with its default range at position 0. With a total of 40 and a
    // count of 12, the bar gets the range 0 to 40 and stands at 12.
    if (total <= 0) continue;
    if (CProgressCtrl* bar = m_list.GetRowProgress(row)) {
      bar->SetRange(0, total);
      bar->SetPos(group->m_progressCount.Get());
    }
  }
}

// The row must exist, as it is not checked here; the pointer is good only as long as the tree the
// row was filled from.
CGroupSchedule* CHistScheduleDlg::GroupOfRow(int row) const {
  return reinterpret_cast<CGroupSchedule*>(m_list.GetItemData(row));
}

// With all false only the next start and the state are written; with all true the name, the time
// window and the last finish are written too.
void CHistScheduleDlg::UpdateRowTexts(int row, CGroupSchedule* group, bool all) {
  const int state = group->GetState();
  const bool manual = state == kHistStateManual;
  const std::int64_t next = group->m_nextStart.Get();
  if (all) {
    m_list.SetItemText(row, kHistColName, group->m_name.empty() ? StrFormat("GroupID %d", group->m_id) : group->m_name);
    // The window is the next start plus the duration in seconds: a start at 17:30 with 5400 gives
    // "17:30 - 19:00". It is blank under the manual policy and when there is no next start.
    m_list.SetItemText(row, kHistColWindow,
                       manual || next < 0 ? std::string(kBlank)
                                          : FormatTime(next, "%H:%M") + " - " +
                                                FormatTime(next + group->m_duration.Get(), "%H:%M"));
    const std::int64_t duty = group->GetLastDuty();
    m_list.SetItemText(row, kHistColLastDuty, duty < 0 ? std::string(kBlank) : FormatTime(duty, "%Y/%m/%d %H:%M"));
  }
  if (manual) {
    m_list.SetItemText(row, kHistColNextStart, kBlank);
  } else if (next > 0) {
    m_list.SetItemText(row, kHistColNextStart, FormatTime(next, "%Y/%m/%d %H:%M"));
  }
  // A manual run shows the first state text whatever the state is. Otherwise the state number is
  // the offset, so the string ids must follow the order of the state codes.
  const UINT stateText = group->IsManualRun() ? IDS_HIST_STATE_FIRST : IDS_HIST_STATE_FIRST + static_cast<UINT>(state);
  m_list.SetItemText(row, kHistColState, LoadString(stateText));
}

// Compares addresses only and never reads through the pointer, so the group of a late message can
// be looked up before it is known to exist. A group of a type not on display gives -1.
int CHistScheduleDlg::FindRow(const CGroupSchedule* group) const {
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    if (m_list.GetItemData(row) == reinterpret_cast<DWORD_PTR>(group)) return row;
  return -1;
}

// On the window's thread TRUE means the row was refreshed; from another thread it means only that
// the message was queued. Posting does not wait, so a worker is not held up here while the
// window's thread waits for it to stop.
BOOL CHistScheduleDlg::RefreshGroup(CGroupSchedule* group, int mode) {
  if (GetSafeHwnd() == nullptr || m_list.GetSafeHwnd() == nullptr) return FALSE;
  // The list belongs to the window's thread: another thread asks it by a message.
  if (std::this_thread::get_id() != m_windowThread.load())
    return ::PostMessage(GetSafeHwnd(), WM_HIST_REFRESH_GROUP, static_cast<WPARAM>(mode), reinterpret_cast<LPARAM>(group));
  const int row = FindRow(group);
  if (row < 0) return FALSE;
  RefreshRow(row, mode);
  return TRUE;
}

// Mode 0 also records the row in the group and writes the short set of texts; any other mode
// rewrites them all.
void CHistScheduleDlg::RefreshRow(int row, int mode) {
  CGroupSchedule* group = GroupOfRow(row);
  if (mode == 0) group->m_listRow = row;
  UpdateRowTexts(row, group, mode != 0);
}

// Start needs no worker and Stop needs one. The other three need no worker and depend on the
// policy, where 0 is manual. An idle manual group thus offers Start and Auto, and a running one
// offers only Stop. An invalid row gives an empty list. OpenRowMenu takes the captions by
// position, so the order here must match that of the menu strings.
std::vector<std::pair<UINT, bool>> CHistScheduleDlg::GetRowMenuState(int row) const {
  CGroupSchedule* group = row >= 0 && row < m_list.GetItemCount() ? GroupOfRow(row) : nullptr;
  std::vector<std::pair<UINT, bool>> entries;
  if (group == nullptr) return entries;
  const bool running = group->GetUpdater() != nullptr;
  const bool automatic = group->m_policy.Get() != 0;
  entries.emplace_back(ID_HIST_START, !running);
  entries.emplace_back(ID_HIST_STOP, running);
  entries.emplace_back(ID_HIST_AUTO, !running && !automatic);
  entries.emplace_back(ID_HIST_MANUAL, !running && automatic);
  entries.emplace_back(ID_HIST_CHANGE_TIME, !running && automatic);
  return entries;
}

void CHistScheduleDlg::OpenRowMenu(int row, CPoint screen) {
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  int index = 0;
  for (const auto& [command, enabled] : GetRowMenuState(row)) {
    menu.AppendMenu(MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), command,
                    LoadString(IDS_HIST_MENU_FIRST + static_cast<UINT>(index++)));
  }
  // TPM_RETURNCMD hands the choice back as the result instead of sending a WM_COMMAND; 0 means
  // that the menu was closed without a choice.
  const UINT command = menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this);
  if (command != 0) RunRowCommand(row, command);
}

void CHistScheduleDlg::RunRowCommand(int row, UINT command) {
  // The state is taken afresh because messages are still handled while the menu is open, and a run
  // may have started or ended meanwhile. A command that is no longer enabled is dropped.
  const auto entries = GetRowMenuState(row);
  auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == command; });
  if (entry == entries.end() || !entry->second) return;
  CGroupSchedule* group = GroupOfRow(row);
  switch (command) {
    case ID_HIST_START:
      // Cleared before the start, so that this cannot wipe counts the new run has already set.
      group->m_progressTotal.Set(0);
      group->m_progressCount.Set(0);
      group->StartUpdate(this, 1);
      RefreshRow(row, 0);
      break;
    case ID_HIST_STOP:
      // The row is not touched here; OnRunEnd updates it when the end message arrives.
      group->StopUpdate();
      break;
    case ID_HIST_AUTO:
    case ID_HIST_CHANGE_TIME: {
      CHistTimeDlg dlg(group, command == ID_HIST_AUTO, this);
      if (dlg.DoModal() == IDOK) {
        // A run may have begun while the dialog was open. An automatic one is stopped, as it
        // started under the old times, while a manual one goes on. The shared pointer keeps the
        // worker alive during the test.
        const std::shared_ptr<CHistDataUpdater> updater = group->GetUpdater();
        if (updater != nullptr && updater->m_manual.Get() == 0) group->StopUpdate();
        UpdateRowTexts(row, group, true);
      }
      break;
    }
    case ID_HIST_MANUAL: {
      // Read before the policy changes, so that stopping depends on how the group stood before.
      const bool wasRunning = group->GetState() == kHistStateRunning;
      group->SetPolicy(0);
      if (wasRunning) group->StopUpdate();
      UpdateRowTexts(row, group, true);
      break;
    }
    default:
      break;
  }
}

BOOL CHistScheduleDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == IDC_HIST_DEFAULT_BUTTON && m_scheduler) {
    CHistDefaultDlg dlg(&m_scheduler->GetRoot(), this);
    // The rows are rebuilt after OK so that they show the groups' values as they are after the
    // dialog.
    if (dlg.DoModal() == IDOK) FillList();
    return TRUE;
  }
  if (id >= IDC_HIST_ROW_BUTTON_FIRST && id < IDC_HIST_ROW_BUTTON_FIRST + m_list.GetItemCount()) {
    const int row = id - IDC_HIST_ROW_BUTTON_FIRST;
    m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    CRect cell;
    m_list.GetSubItemRect(row, kHistColButton, 0, cell);
    // The menu opens at the cell's top right corner, which is in the list's client coordinates and
    // has to be converted to screen ones for TrackPopupMenu.
    CPoint corner(cell.right, cell.top);
    ClientToScreen(m_list.GetSafeHwnd(), &corner);
    OpenRowMenu(row, corner);
    return TRUE;
  }
  return CResizeDialog::OnCommand(wParam, lParam);
}

BOOL CHistScheduleDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(IDC_HIST_LIST)) {
    auto* click = reinterpret_cast<NMITEMACTIVATE*>(lParam);
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    // A right click opens the menu at the cursor for the row under it. A click on empty space has
    // iItem at -1 and goes to the base class.
    if (header->code == NM_RCLICK && selected >= 0 && click->iItem >= 0) {
      CPoint cursor;
      GetCursorPos(&cursor);
      OpenRowMenu(click->iItem, cursor);
      return TRUE;
    }
    // A left click counts only in the button column of the row that is selected.
    if (header->code == NM_CLICK && click->iItem >= 0 && click->iItem == selected && click->iSubItem == kHistColButton) {
      CRect cell;
      m_list.GetSubItemRect(click->iItem, kHistColButton, 0, cell);
      CPoint corner(cell.right, cell.top);
      ClientToScreen(m_list.GetSafeHwnd(), &corner);
      OpenRowMenu(click->iItem, corner);
      return TRUE;
    }
  }
  return CResizeDialog::OnNotify(wParam, lParam, result);
}

LRESULT CHistScheduleDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case XTPWM_TASKPANEL_NOTIFY: {
      auto* item = reinterpret_cast<CTaskPanelItem*>(lParam);
      if (wParam == XTP_TPN_CLICK && item != nullptr && !item->IsGroup()) {
        // Undoes the packing done in BuildTaskPanel: the quotient is the exchange and the
        // remainder the type.
        const UINT id = item->GetID() - kHistPanelIdBase;
        ShowType(static_cast<int>(id / kHistPanelIdStride), static_cast<int>(id % kHistPanelIdStride));
      }
      return 0;
    }
    case WM_HIST_PROGRESS:
      OnProgress(reinterpret_cast<CGroupSchedule*>(wParam), lParam);
      return 0;
    case WM_REFRESH_DONE:
      OnRunEnd(wParam, reinterpret_cast<CGroupSchedule*>(lParam));
      return 0;
    case WM_HIST_REFRESH_GROUP:
      // Now on the window's thread, so this second call goes straight to the row instead of
      // posting again.
      RefreshGroup(reinterpret_cast<CGroupSchedule*>(lParam), static_cast<int>(wParam));
      return 0;
    default:
      return CResizeDialog::WindowProc(message, wParam, lParam);
  }
}

// Kind 1 announces a new total and sets the bar's range; other kinds move the bar. The numbers
// come from the group's counters and not from the message, so a delayed message shows the latest
// count.
void CHistScheduleDlg::OnProgress(CGroupSchedule* group, LPARAM kind) {
  const int row = FindRow(group);
  if (row < 0) return;
  CProgressCtrl* bar = m_list.GetRowProgress(row);
  if (bar == nullptr) return;
  if (kind == 1) {
    bar->SetRange(0, group->m_progressTotal.Get());
  } else {
    bar->SetPos(group->m_progressCount.Get());
  }
}

void CHistScheduleDlg::OnRunEnd(WPARAM finished, CGroupSchedule* group) {
  // Only a group of the current tree is touched: an end message can outlive a reloaded tree.
  bool known = false;
  if (m_scheduler) {
    std::vector<CExchScheduleMap*> exchanges;
    m_scheduler->GetRoot().Collect(exchanges);
    for (CExchScheduleMap* exch : exchanges) {
      std::vector<CScheduleTemp<CGroupSchedule>*> types;
      exch->Collect(types);
      for (auto* type : types) {
        std::vector<CGroupSchedule*> groups;
        type->Collect(groups);
        known = known || std::find(groups.begin(), groups.end(), group) != groups.end();
      }
    }
  }
  // The test of known must come first, since group may point to freed memory when it is not in the
  // tree. A group without a worker has already been dealt with, so a second end message does
  // nothing.
  if (!known || group->GetUpdater() == nullptr) return;
  // Read while the worker is still attached, because it is needed again after DeleteUpdater.
  const bool manual = group->IsManualRun() != FALSE;
  CScheduleExeQueue& queue = m_scheduler->GetQueue();
  // An automatic run leaves the queue and moves on to its next window however it ended. A manual
  // run leaves the next start alone, and one that did not finish keeps its place in the queue.
  if (!manual) {
    queue.Remove(group);
    group->AdvanceNextStart();
  } else if (finished == kRefreshFinished && queue.Contains(group)) {
    // A finished manual run did the group's items for today: waiting on in the queue would hold the queue up.
    queue.Remove(group);
  }
  // Let go before the row is written, so that the state shown is that of a group without a worker.
  // This happens even when the group has no row on display.
  group->DeleteUpdater();
  const int row = FindRow(group);
  if (row < 0) return;
  // Written separately because a manual run gets only the short set of texts below, which leaves
  // out the last finish.
  if (finished == kRefreshFinished) {
    const std::int64_t duty = group->GetLastDuty();
    m_list.SetItemText(row, kHistColLastDuty, duty < 0 ? std::string(kBlank) : FormatTime(duty, "%Y/%m/%d %H:%M"));
  }
  UpdateRowTexts(row, group, !manual);
  group->m_progressTotal.Set(0);
  group->m_progressCount.Set(0);
  if (CProgressCtrl* bar = m_list.GetRowProgress(row)) bar->SetPos(0);
}

// The row controls go while the list still exists, and m_currentType is dropped before the tree it
// points into. The scheduler is stopped and freed before the base class finishes the window off.
void CHistScheduleDlg::OnDestroy() {
  m_list.DestroyRowControls();
  m_currentType = nullptr;
  DeleteScheduler();
  CResizeDialog::OnDestroy();
}
