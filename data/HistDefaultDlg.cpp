/*
 * Lists the schedule groups of every named exchange with a check box each and applies one chosen
 * time window to the checked ones. OnInitDialog walks the tree from exchange to type to group and
 * keeps each group's address in its list line. The check buttons change the boxes only; OnOK stops
 * the groups, sets their times and stores their policy. Hours past midnight are counted on from 24
 * while windows are compared.
 */
#include "data/HistDefaultDlg.h"

#include <algorithm>

#include "data/HistConstants.h"
#include "data/HistTimeDlg.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/MessageBox.h"

namespace {

const CRect kFromRect(20, 14, 120, 38);
const CRect kToRect(150, 14, 250, 38);
const CRect kGroupsRect(20, 48, 380, 300);

}  // namespace

CHistDefaultDlg::CHistDefaultDlg(CScheduleTemp<CExchScheduleMap>* root, CWnd* parent)
    : CDialog(IDD_HIST_DEFAULT, parent), m_root(root) {}

void CHistDefaultDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_HIST_DEFAULT_CAPTION)).Size(400, 360);
  tpl.Button(IDC_HIST_CHECK_DEFAULT, LoadString(IDS_HIST_CHECK_DEFAULT), CRect(20, 310, 100, 336));
  tpl.Button(IDC_HIST_CHECK_ALL, LoadString(IDS_HIST_CHECK_ALL), CRect(106, 310, 160, 336));
  tpl.Button(IDC_HIST_CHECK_NONE, LoadString(IDS_HIST_CHECK_NONE), CRect(166, 310, 220, 336));
  tpl.Button(IDOK, LoadString(IDS_HIST_OK), CRect(240, 310, 306, 336));
  tpl.Button(IDCANCEL, LoadString(IDS_HIST_CANCEL), CRect(314, 310, 380, 336));
}

BOOL CHistDefaultDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Without a tree there is nothing to list, so the dialog closes as cancelled before any control
  // is made.
  if (m_root == nullptr) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  CreateHistTimePickers(this, m_from, kFromRect, m_to, kToRect);
  const std::int64_t now = HistNow();
  m_from.SetTime(CTime(static_cast<std::time_t>(HistAtTimeOfDay(now, 23, 0))));
  // The proposed window runs from 23:00 to 06:00 the next day. OnOK reads just the hour and
  // minute, so the date serves display alone.
  m_to.SetTime(CTime(static_cast<std::time_t>(HistAtTimeOfDay(HistAddDays(now, 1), 6, 0))));
  m_groups.Create(WS_CHILD | WS_VISIBLE, kGroupsRect, this, IDC_HIST_GROUPS);
  std::vector<CExchScheduleMap*> exchanges;
  m_root->Collect(exchanges);
  std::sort(exchanges.begin(), exchanges.end(),
            [](const CExchScheduleMap* a, const CExchScheduleMap* b) { return a->m_order < b->m_order; });
  for (CExchScheduleMap* exch : exchanges) {
    if (exch->m_name.empty()) continue;
    std::vector<CScheduleTemp<CGroupSchedule>*> types;
    exch->Collect(types);
    for (CScheduleTemp<CGroupSchedule>* type : types) {
      std::vector<CGroupSchedule*> groups;
      type->Collect(groups);
      for (CGroupSchedule* group : groups) {
        const int line = m_groups.AddString(
            StrFormat("%s %s %s", exch->m_name.c_str(), type->m_name.c_str(), group->m_name.c_str()));
        // The line holds a bare pointer, so the groups must outlive the open dialog.
        m_groups.SetItemData(line, reinterpret_cast<UINT_PTR>(group));
        m_groups.SetCheck(line, group->m_policy.Get() == 1 ? 1 : 0);
      }
    }
  }
  return TRUE;
}

BOOL CHistDefaultDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == IDC_HIST_CHECK_ALL || id == IDC_HIST_CHECK_NONE || id == IDC_HIST_CHECK_DEFAULT) {
    for (int line = 0; line < m_groups.GetCount(); ++line) {
      const auto* group = reinterpret_cast<const CGroupSchedule*>(m_groups.GetItemData(line));
      // "All" checks every line, "none" clears every line, and "default" checks the groups whose
      // m_default is 1.
      const bool check = id == IDC_HIST_CHECK_ALL || (id == IDC_HIST_CHECK_DEFAULT && group->m_default == 1);
      m_groups.SetCheck(line, check ? 1 : 0);
    }
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CHistDefaultDlg::OnOK() {
  CTime from, to;
  m_from.GetTime(from);
  m_to.GetTime(to);
  const int fromHour = from.GetHour();
  const int fromMinute = from.GetMinute();
  int toHour = to.GetHour();
  const int toMinute = to.GetMinute();
  // An end hour before the start hour means the next day: 23:00 to 06:00 becomes 2300 and 3000 in
  // the HHMM values below.
  if (toHour < fromHour) toHour += 24;
  const int chosenFrom = fromHour * 100 + fromMinute;
  const int chosenTo = toHour * 100 + toMinute;
  // Equal times are refused, and so is an earlier minute within the same hour: 10:30 to 10:10
  // compares 1030 with 1010. The dialog then stays open with no group changed.
  if (chosenFrom >= chosenTo) {
    MessageBoxA(GetSafeHwnd(), LoadString(IDS_HIST_BAD_TIME), LoadString(IDS_HIST_DEFAULT_CAPTION), MB_OK | MB_TOPMOST);
    return;
  }
  for (int line = 0; line < m_groups.GetCount(); ++line) {
    auto* group = reinterpret_cast<CGroupSchedule*>(m_groups.GetItemData(line));
    // Applies to unchecked groups too, so no listed group is left downloading under its old
    // settings without having been told to stop.
    group->StopUpdate();
    const bool checked = m_groups.GetCheck(line) == 1;
    if (checked) {
      int startHour = fromHour, startMinute = fromMinute, endHour = toHour, endMinute = toMinute;
      // A group with its own default window gets that window trimmed to the chosen one; the others
      // take the chosen window as it is. With 23:00-06:00 chosen, a default of 23:30-07:00 becomes
      // 23:30-06:00.
      if (group->m_defaultStart > 0) {
        const CTime defaultStart(static_cast<std::time_t>(group->m_defaultStart));
        const CTime defaultEnd(static_cast<std::time_t>(group->m_defaultStart + group->m_defaultDuration));
        startHour = defaultStart.GetHour();
        startMinute = defaultStart.GetMinute();
        endHour = defaultEnd.GetHour();
        endMinute = defaultEnd.GetMinute();
        if (endHour < startHour) endHour += 24;
        // The comparisons are made on HHMM values without a day, as the window texts are.
        if (startHour * 100 + startMinute < chosenFrom) {
          startHour = fromHour;
          startMinute = fromMinute;
        }
        const int start = startHour * 100 + startMinute;
        // The second test keeps the end behind the start. For a chosen 01:00-06:00 and a default
        // of 08:00-12:00, 600 is not above 800, so the default end stays.
        if (chosenTo < endHour * 100 + endMinute && chosenTo > start) {
          endHour = toHour;
          endMinute = toMinute;
        }
      }
      // Hours from 24 up go back to clock time, because ParseTime rejects an hour above 24: 30 is
      // written as 06.
      const std::string text = StrFormat("%02d:%02d-%02d:%02d", startHour, startMinute,
                                         endHour >= 24 ? endHour - 24 : endHour, endMinute);
      std::int64_t next = 0, duration = 0;
      // ParseTime turns the clock times into the next actual start, which SetSchTime keeps in the
      // group and saves.
      if (group->ParseTime(text, &next, &duration)) group->SetSchTime(next, duration);
    }
    // Written to the registry as the row menu's policy change writes it, so the choice outlives the session.
    group->SetPolicy(checked ? 1 : 0);
  }
  EndDialog(IDOK);
}
