#include "data/HistTimeDlg.h"

#include "data/HistConstants.h"
#include "data/HistSchedule.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/MessageBox.h"

namespace {

const CRect kTimeFromRect(20, 110, 120, 134);
const CRect kTimeToRect(150, 110, 250, 134);

std::string NameOr(const std::string& name, int id) { return name.empty() ? std::to_string(id) : name; }

// A time as HHMM (hour * 100 + minute).
int Hhmm(const CTime& time) { return time.GetHour() * 100 + time.GetMinute(); }

// A picker's value within a window from..to (HHMM, to past 2400 for a window over midnight): the value, or the
// value a day later; -1 when neither lies in the window.
int WithinWindow(int value, int from, int to) {
  if (from <= value && value <= to) return value;
  if (from <= value + 2400 && value + 2400 <= to) return value + 2400;
  return -1;
}

}  // namespace

std::string FillTwoTexts(const std::string& text, const std::string& first, const std::string& second) {
  std::string out = text;
  size_t pos = 0;
  for (const std::string* value : {&first, &second}) {
    pos = out.find("%s", pos);
    if (pos == std::string::npos) break;
    out.replace(pos, 2, *value);
    pos += value->size();
  }
  return out;
}

void CreateHistTimePickers(CWnd* dialog, CDateTimeCtrl& from, const CRect& fromRect, CDateTimeCtrl& to,
                           const CRect& toRect) {
  from.Create(WS_CHILD | WS_VISIBLE | DTS_TIMEFORMAT, fromRect, dialog, IDC_HIST_FROM);
  to.Create(WS_CHILD | WS_VISIBLE | DTS_TIMEFORMAT, toRect, dialog, IDC_HIST_TO);
  from.SetFormat(kHistTimeFormat);
  to.SetFormat(kHistTimeFormat);
}

CHistTimeDlg::CHistTimeDlg(CGroupSchedule* group, bool switchToAuto, CWnd* parent)
    : CDialog(IDD_HIST_TIME, parent), m_group(group), m_switchToAuto(switchToAuto) {}

void CHistTimeDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_HIST_TIME_CAPTION)).Size(280, 200);
  tpl.Static(IDC_HIST_GROUP_TEXT, "", CRect(20, 10, 260, 46));
  tpl.Static(IDC_HIST_DEFAULT_WINDOW_TEXT, LoadString(IDS_HIST_DEFAULT_WINDOW), CRect(20, 50, 260, 72));
  tpl.Static(IDC_HIST_WINDOW_TEXT, LoadString(IDS_HIST_CURRENT_WINDOW), CRect(20, 76, 260, 98));
  tpl.Button(IDOK, LoadString(IDS_HIST_OK), CRect(60, 150, 140, 176));
  tpl.Button(IDCANCEL, LoadString(IDS_HIST_CANCEL), CRect(160, 150, 240, 176));
}

BOOL CHistTimeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_group == nullptr) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  const CExchScheduleMap* exch = m_group->GetExchange();
  const std::string exchName = exch != nullptr ? NameOr(exch->m_name, exch->m_id) : std::string();
  const std::string typeName = m_group->m_parent != nullptr ? NameOr(m_group->m_parent->m_name, m_group->m_parent->m_id)
                                                             : std::string();
  SetDlgItemText(IDC_HIST_GROUP_TEXT,
                 StrFormat("%s %s\n%s", exchName.c_str(), typeName.c_str(), NameOr(m_group->m_name, m_group->m_id).c_str()));
  const std::int64_t next = m_group->m_nextStart.Get();
  const std::int64_t duration = m_group->m_duration.Get();
  auto hhmm = [](std::int64_t t) { return CTime(static_cast<std::time_t>(t)).Format("%H:%M"); };
  SetDlgItemText(IDC_HIST_WINDOW_TEXT, FillTwoTexts(GetDlgItemText(IDC_HIST_WINDOW_TEXT), hhmm(next), hhmm(next + duration)));
  SetDlgItemText(IDC_HIST_DEFAULT_WINDOW_TEXT,
                 FillTwoTexts(GetDlgItemText(IDC_HIST_DEFAULT_WINDOW_TEXT), hhmm(m_group->m_defaultStart),
                              hhmm(m_group->m_defaultStart + m_group->m_defaultDuration)));
  CreateHistTimePickers(this, m_from, kTimeFromRect, m_to, kTimeToRect);
  if (m_group->m_defaultStart > 0 && next >= 0) {
    m_from.SetTime(CTime(static_cast<std::time_t>(next)));
    m_to.SetTime(CTime(static_cast<std::time_t>(next + duration)));
  }
  return TRUE;
}

void CHistTimeDlg::OnOK() {
  const CTime defaultStart(static_cast<std::time_t>(m_group->m_defaultStart));
  const CTime defaultEnd(static_cast<std::time_t>(m_group->m_defaultStart + m_group->m_defaultDuration));
  const int from = Hhmm(defaultStart);
  const int to = Hhmm(defaultEnd) + (defaultEnd.GetHour() < defaultStart.GetHour() ? 2400 : 0);
  CTime start, end;
  m_from.GetTime(start);
  m_to.GetTime(end);
  const int s = WithinWindow(Hhmm(start), from, to);
  const int e = WithinWindow(Hhmm(end), from, to);
  if (s >= 0 && e >= 0 && s < e && m_group->m_parent != nullptr && m_group->GetExchange() != nullptr) {
    if (m_switchToAuto) m_group->SetPolicy(1);
    const std::string text =
        StrFormat("%02d:%02d-%02d:%02d", start.GetHour(), start.GetMinute(), end.GetHour(), end.GetMinute());
    std::int64_t next = 0, duration = 0;
    if (m_group->ParseTime(text, &next, &duration)) m_group->SetSchTime(next, duration);
    if (m_group->GetState() == kHistStateDone) m_group->AdvanceNextStart();
    EndDialog(IDOK);
    return;
  }
  MessageBoxA(GetSafeHwnd(), LoadString(IDS_HIST_BAD_TIME), LoadString(IDS_HIST_TIME_CAPTION), MB_OK | MB_TOPMOST);
}
