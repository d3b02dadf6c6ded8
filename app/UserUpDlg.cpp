#include "app/UserUpDlg.h"

#include "app/UserInfoIds.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr int kAppsWidth = 600;
constexpr int kAppsHeight = 340;
const CRect kAppsRect(8, 8, 232, 332);
const CRect kAppsHistoryRect(240, 8, 592, 332);
const CRect kAppsUnusedRect(0, 0, 0, 0);

}  // namespace

CUserUpDlg::CUserUpDlg(const CAppUpdates* apps, CWnd* parent) : CUserForm(IDD_USER_APPS, parent), source_(apps) {}

CUserUpDlg::~CUserUpDlg() = default;

std::string CUserUpDlg::EntryText(const AppUpdateEntry& app) {
  return StrFormat("%s  %s: %s  %s: %s", app.name.c_str(), LoadString(IDS_USER_APPS_VERSION).c_str(),
                   app.version.c_str(), LoadString(IDS_USER_APPS_INSTALL_DATE).c_str(), app.installDate.c_str());
}

std::string CUserUpDlg::HistoryText(const std::vector<AppUpdateEntry>& apps) {
  const std::string version = LoadString(IDS_USER_APPS_VERSION);
  std::string text;
  for (const AppUpdateEntry& app : apps) {
    text += app.name + ": \n";
    for (const auto& [date, earlier] : app.history)
      text += StrFormat("%s: %s ( %s )\n", version.c_str(), earlier.c_str(), date.c_str());
    text += StrFormat("%s: %s ( %s )\n\n", version.c_str(), app.version.c_str(), app.installDate.c_str());
  }
  return text;
}

void CUserUpDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(kAppsWidth, kAppsHeight).Style(WS_CHILD);
  tpl.Edit(IDC_USER_APPS_HISTORY, kAppsHistoryRect, ES_MULTILINE | ES_READONLY);
  tpl.Button(IDC_USER_APPS_UNUSED, std::string(), kAppsUnusedRect, WS_DISABLED);
}

BOOL CUserUpDlg::OnInitDialog() {
  CUserForm::OnInitDialog();
  if (CWnd* unused = GetDlgItem(IDC_USER_APPS_UNUSED)) unused->ShowWindow(SW_HIDE);
  apps_.CreateListBox(this, IDC_USER_APPS_LIST, kAppsRect);
  // The list only shows: it takes no clicks.
  apps_.EnableWindow(FALSE);
  SetResize(IDC_USER_APPS_HISTORY, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_USER_APPS_LIST, SZ_TOP_LEFT, SZ_BOTTOM_LEFT);
  if (source_ == nullptr) return TRUE;
  for (const AppUpdateEntry& app : source_->Entries()) apps_.AddString(EntryText(app));
  SetDlgItemText(IDC_USER_APPS_HISTORY, HistoryText(source_->Entries()));
  return TRUE;
}

LRESULT CUserUpDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Shown again, the history text has nothing selected.
  if (message == WM_SHOWWINDOW && wParam != 0)
    if (auto* history = GetDlgItemAs<CEdit>(IDC_USER_APPS_HISTORY)) history->SetSel(0, 0);
  return CUserForm::WindowProc(message, wParam, lParam);
}
