#include "app/UserVerDlg.h"

#include <time.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <utility>

#include "app/AppLogs.h"
#include "app/UserInfoIds.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "util/DownloadConstants.h"
#include "util/SignedProgram.h"

namespace {

// The page's client area, in pixels: the list with its label and check button at the top, the selected
// package's details, progress and buttons under it.
constexpr int kVerWidth = 600;
constexpr int kVerHeight = 340;
const CRect kVerListLabelRect(8, 10, 400, 28);
const CRect kVerCheckRect(480, 6, 592, 30);
const CRect kVerListRect(8, 34, 592, 176);
constexpr int kVerLabelLeft = 8, kVerLabelRight = 80, kVerValueLeft = 84, kVerValueRight = 592;
constexpr int kVerDetailTop = 184, kVerDetailHeight = 22;
const CRect kVerCountRect(84, 256, 204, 276);
const CRect kVerTotalRect(208, 256, 328, 276);
const CRect kVerPercentRect(332, 256, 420, 276);
const CRect kVerProgressRect(8, 282, 592, 300);
const CRect kVerDownloadRect(368, 306, 480, 332);
const CRect kVerStopRect(488, 306, 592, 332);
constexpr int kVerColumnWidths[kUserVerColumnCount] = {100, 90, 224};
// The file name of a package whose address has no path.
constexpr const char* kDefaultPackageName = "KvSetup.exe";
constexpr const char* kVerTimeFormat = "%Y/%m/%d %H:%M:%S";

CRect DetailRect(int row, int left, int right) {
  const int top = kVerDetailTop + row * kVerDetailHeight;
  return CRect(left, top, right, top + kVerDetailHeight - 2);
}

// The detail rows: the label and the value of each.
struct DetailRow {
  int label;
  UINT labelText;
  int value;
};
constexpr DetailRow kDetailRows[] = {
    {IDC_USER_VER_VERSION_LABEL, IDS_USER_VER_VERSION_LABEL, IDC_USER_VER_VERSION},
    {IDC_USER_VER_SOURCE_LABEL, IDS_USER_VER_SOURCE_LABEL, IDC_USER_VER_SOURCE},
    {IDC_USER_VER_TIME_LABEL, IDS_USER_VER_TIME_LABEL, IDC_USER_VER_TIME},
};
// The controls the details switch together, and those of them that are emptied when off.
constexpr int kDetailControls[] = {IDC_USER_VER_VERSION_LABEL, IDC_USER_VER_SOURCE_LABEL, IDC_USER_VER_TIME_LABEL,
                                   IDC_USER_VER_PROGRESS,      IDC_USER_VER_SOURCE,       IDC_USER_VER_VERSION,
                                   IDC_USER_VER_TIME,          IDC_USER_VER_PERCENT,      IDC_USER_VER_COUNT,
                                   IDC_USER_VER_TOTAL,         IDC_USER_VER_DOWNLOAD};
constexpr int kDetailTexts[] = {IDC_USER_VER_SOURCE, IDC_USER_VER_VERSION, IDC_USER_VER_TIME,
                                IDC_USER_VER_PERCENT, IDC_USER_VER_COUNT, IDC_USER_VER_TOTAL};

// Copies a text into a record's field, cut to the field and always ended.
template <size_t N>
void PutField(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// The record's server time ("%Y%m%d%H%M%S", UTC) as a local time; empty when it does not read.
std::string ServerTimeText(const DownloadContext& context) {
  const std::string text = FieldText(context.serverTime);
  std::tm tm{};
  if (text.size() != 14 || ::strptime(text.c_str(), "%Y%m%d%H%M%S", &tm) == nullptr) return std::string();
  return CTime(::timegm(&tm)).Format(kVerTimeFormat);
}

// The bar's range for a total: a total of 0 is an empty bar (a range of nothing would show the toolkit's busy
// bar instead).
void SetBarRange(CProgressCtrl& bar, std::uint32_t total) {
  bar.SetRange(0, total == 0 ? 1 : static_cast<int>(total));
}

std::string Percent(std::uint32_t count, std::uint32_t total) {
  return StrFormat("%.2f%%", static_cast<double>(count) * 100.0 / static_cast<double>(total == 0 ? 1 : total));
}

}  // namespace

CUserVerDlg::CUserVerDlg(UserVersionHooks hooks, CWnd* parent)
    : CUserForm(IDD_USER_VERSION, parent), hooks_(std::move(hooks)) {}

CUserVerDlg::~CUserVerDlg() { download_.Stop(); }

BOOL CUserVerDlg::GetUpdateDownloadPath(const AppUpdateEntry& entry, const std::string& folder, std::string* path) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) return FALSE;
  const size_t cut = entry.url.find_last_of("/\\");
  std::string name = cut == std::string::npos ? std::string(kDefaultPackageName) : entry.url.substr(cut + 1);
  // The name is the address's; no part of it may lead out of the folder.
  if (name.empty() || name == "." || name == "..") name = kDefaultPackageName;
  const std::string lang = entry.newLang.empty() ? entry.lang : entry.newLang;
  *path = (std::filesystem::path(folder) / (entry.key + "_" + lang + "_" + entry.newVersion + "_" + name)).string();
  return TRUE;
}

void CUserVerDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(kVerWidth, kVerHeight).Style(WS_CHILD);
  tpl.Static(IDC_USER_VER_LIST_LABEL, LoadString(IDS_USER_VER_LIST_LABEL), kVerListLabelRect);
  tpl.Button(IDC_USER_VER_CHECK, LoadString(IDS_USER_VER_CHECK), kVerCheckRect);
  for (int row = 0; row < static_cast<int>(std::size(kDetailRows)); ++row) {
    tpl.Static(kDetailRows[row].label, LoadString(kDetailRows[row].labelText),
               DetailRect(row, kVerLabelLeft, kVerLabelRight));
    tpl.Static(kDetailRows[row].value, std::string(), DetailRect(row, kVerValueLeft, kVerValueRight));
  }
  tpl.Static(IDC_USER_VER_COUNT, std::string(), kVerCountRect);
  tpl.Static(IDC_USER_VER_TOTAL, std::string(), kVerTotalRect);
  tpl.Static(IDC_USER_VER_PERCENT, std::string(), kVerPercentRect);
  tpl.Button(IDC_USER_VER_DOWNLOAD, LoadString(IDS_USER_VER_DOWNLOAD), kVerDownloadRect);
  tpl.Button(IDC_USER_VER_STOP, LoadString(IDS_USER_VER_STOP), kVerStopRect);
}

BOOL CUserVerDlg::OnInitDialog() {
  CUserForm::OnInitDialog();
  progress_.CreateProgress(this, IDC_USER_VER_PROGRESS, kVerProgressRect);
  list_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL, kVerListRect, this,
               IDC_USER_VER_LIST);
  list_.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  const UINT titles[kUserVerColumnCount] = {IDS_USER_VER_COLUMN_NAME, IDS_USER_VER_COLUMN_VERSION,
                                            IDS_USER_VER_COLUMN_SOURCE};
  for (int column = 0; column < kUserVerColumnCount; ++column)
    list_.InsertColumn(column, LoadString(titles[column]), LVCFMT_LEFT, kVerColumnWidths[column]);
  list_.SubclassHeader(FALSE);
  SetResize(IDC_USER_VER_LIST, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_USER_VER_CHECK, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  for (const DetailRow& row : kDetailRows) {
    SetResize(row.label, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
    SetResize(row.value, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
  }
  for (int id : {IDC_USER_VER_COUNT, IDC_USER_VER_TOTAL, IDC_USER_VER_PERCENT})
    SetResize(id, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  SetResize(IDC_USER_VER_PROGRESS, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_USER_VER_DOWNLOAD, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_USER_VER_STOP, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  LoadList();
  return TRUE;
}

AppUpdateEntry* CUserVerDlg::EntryOf(int row) const {
  CAppUpdates* apps = hooks_.apps ? hooks_.apps() : nullptr;
  if (apps == nullptr || row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
  return apps->Find(rows_[static_cast<size_t>(row)].key);
}

int CUserVerDlg::SelectedRow() const {
  int selected = -1;
  for (int row = list_.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list_.GetNextItem(row, LVNI_SELECTED))
    selected = row;
  return selected;
}

void CUserVerDlg::LoadList() {
  if (list_.GetSafeHwnd() == nullptr) return;
  list_.DeleteAllItems();
  rows_.clear();
  if (CAppUpdates* apps = hooks_.apps ? hooks_.apps() : nullptr) {
    for (const AppUpdateEntry& entry : apps->Entries()) {
      // An installed application with a package offered: its address, or its downloaded installer.
      const bool downloaded = entry.level >= kAppUpdateDownloaded && !entry.installerPath.empty();
      if (entry.installedCount <= 0 || entry.level <= 0 || (entry.url.empty() && !downloaded)) continue;
      Row row{entry.key, std::make_unique<DownloadContext>()};
      std::memset(row.context.get(), 0, sizeof(DownloadContext));
      PutField(row.context->version, entry.newVersion);
      PutField(row.context->code1, entry.newLang.empty() ? entry.lang : entry.newLang);
      PutField(row.context->path, downloaded ? entry.installerPath : entry.url);
      std::memcpy(row.context->signature, kDownloadContextSignature, sizeof row.context->signature);
      row.context->state = downloaded ? kContextComplete : kContextNew;
      const int item = list_.InsertItem(list_.GetItemCount(), entry.name);
      list_.SetItemText(item, kUserVerColumnVersion,
                        StrFormat("%s ( %s )", entry.newVersion.c_str(), FieldText(row.context->code1).c_str()));
      list_.SetItemText(item, kUserVerColumnSource, FieldText(row.context->path));
      rows_.push_back(std::move(row));
    }
  }
  if (rows_.empty()) {
    EnableDetails(false);
    return;
  }
  if (SelectedRow() < 0) {
    list_.SetFocus();
    list_.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  ShowDetails();
}

void CUserVerDlg::EnableDetails(bool on) {
  for (int id : kDetailControls)
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on ? TRUE : FALSE);
  if (CWnd* stop = GetDlgItem(IDC_USER_VER_STOP)) stop->EnableWindow(FALSE);
  if (on) return;
  for (int id : kDetailTexts) SetDlgItemText(id, std::string());
  if (progress_.GetSafeHwnd() != nullptr) {
    SetBarRange(progress_, 0);
    progress_.SetPos(0);
  }
}

void CUserVerDlg::EnableVersionCheck(bool on) {
  for (int id : {IDC_USER_VER_LIST_LABEL, IDC_USER_VER_CHECK, IDC_USER_VER_LIST})
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on ? TRUE : FALSE);
}

void CUserVerDlg::ShowDetails() {
  const int row = SelectedRow();
  EnableDetails(row >= 0);
  if (row < 0) return;
  const DownloadContext& context = *rows_[static_cast<size_t>(row)].context;
  const AppUpdateEntry* entry = EntryOf(row);
  SetDlgItemText(IDC_USER_VER_VERSION, StrFormat("%s %s %s", entry != nullptr ? entry->name.c_str() : "",
                                                 FieldText(context.version).c_str(), FieldText(context.code1).c_str()));
  SetDlgItemText(IDC_USER_VER_SOURCE, FieldText(context.path));
  SetDlgItemText(IDC_USER_VER_TIME, ServerTimeText(context));
  total_ = context.total;
  SetDlgItemText(IDC_USER_VER_TOTAL, StrFormat("%u", context.total));
  SetBarRange(progress_, context.total);
  ShowCount(context.total == 0 ? 0 : context.count);
  SetDlgItemText(IDC_USER_VER_DOWNLOAD,
                 LoadString(context.state == kContextComplete ? IDS_USER_VER_INSTALL : IDS_USER_VER_DOWNLOAD));
}

void CUserVerDlg::ShowCount(std::uint32_t count) {
  SetDlgItemText(IDC_USER_VER_COUNT, StrFormat("%u", count));
  SetDlgItemText(IDC_USER_VER_PERCENT, Percent(count, total_));
  progress_.SetPos(static_cast<int>(count));
}

int CUserVerDlg::ShowTop(UINT text, UINT type, const std::string& extra) {
  const std::string message = extra.empty() ? LoadString(text) : StrFormat("%s\n%s", LoadString(text).c_str(), extra.c_str());
  return MessageBoxA(GetSafeHwnd(), message, LoadString(IDS_USER_TAB_VERSION), type | MB_TOPMOST);
}

void CUserVerDlg::OnDownloadButton() {
  CWnd* button = GetDlgItem(IDC_USER_VER_DOWNLOAD);
  if (button != nullptr) button->EnableWindow(FALSE);
  const int row = SelectedRow();
  AppUpdateEntry* entry = EntryOf(row);
  bool started = false;
  if (row >= 0 && entry != nullptr && !download_.IsRunning()) {
    DownloadContext* context = rows_[static_cast<size_t>(row)].context.get();
    std::string path;
    if (context->state == kContextComplete) {
      Install(row, TRUE);
    } else if (!GetUpdateDownloadPath(*entry, hooks_.downloadFolder ? hooks_.downloadFolder() : std::string(), &path)) {
      ShowTop(IDS_USER_VER_NO_PATH, MB_OK | MB_ICONEXCLAMATION, path);
    } else {
      EnableVersionCheck(false);
      if (CWnd* stop = GetDlgItem(IDC_USER_VER_STOP)) stop->EnableWindow(TRUE);
      // The installers downloaded before go, so the folder never keeps packages nobody installs.
      const int deleted = CAppUpdates::DeleteInstallers(std::filesystem::path(path).parent_path().string());
      if (deleted > 0) MainLog()(kLogInfo).Write("CUserVerDlg %d old installers deleted", deleted);
      destination_ = path;
      downloadRow_ = row;
      download_.SetParam(FieldText(context->path), path);
      download_.SetContext(context);
      download_.SetNotifyWindow(GetSafeHwnd());
      download_.OpenSession();
      started = download_.Start() != FALSE;
      if (!started) {
        download_.CloseSession();
        EnableVersionCheck(true);
        EnableDetails(true);
      }
    }
  }
  if (!started && button != nullptr && GetSafeHwnd() != nullptr) button->EnableWindow(TRUE);
}

void CUserVerDlg::OnStopButton() {
  download_.Stop();
  download_.CloseSession();
  EnableVersionCheck(true);
  if (CWnd* stop = GetDlgItem(IDC_USER_VER_STOP)) stop->EnableWindow(FALSE);
  if (CWnd* button = GetDlgItem(IDC_USER_VER_DOWNLOAD)) button->EnableWindow(TRUE);
}

BOOL CUserVerDlg::Install(int row, BOOL ask) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return FALSE;
  const std::string path = FieldText(rows_[static_cast<size_t>(row)].context->path);
  if (!hooks_.install) return FALSE;
  const BOOL installed = hooks_.install(path, ask, this);
  if (!installed) {
    // A refused package is offered again from its start.
    if (AppUpdateEntry* entry = EntryOf(row)) {
      entry->installerPath.clear();
      entry->level = std::min(entry->level, kAppUpdateOffered);
    }
    LoadList();
  }
  return installed;
}

void CUserVerDlg::OnProgress(WPARAM what, LPARAM value) {
  switch (what) {
    case kDownloadNotifyServerTime:
      SetDlgItemText(IDC_USER_VER_TIME, CTime(static_cast<std::time_t>(value)).Format(kVerTimeFormat));
      break;
    case kDownloadNotifyTotal:
      total_ = static_cast<std::uint32_t>(value);
      SetDlgItemText(IDC_USER_VER_TOTAL, StrFormat("%u", total_));
      SetBarRange(progress_, total_);
      progress_.SetPos(0);
      break;
    case kDownloadNotifyPosition:
      ShowCount(static_cast<std::uint32_t>(value));
      break;
    case kDownloadNotifyFailed:
      download_.CloseSession();
      EnableVersionCheck(true);
      EnableDetails(true);
      ShowTop(IDS_USER_VER_FAILED, MB_OK | MB_ICONEXCLAMATION);
      break;
    case kDownloadNotifyDone: {
      download_.CloseSession();
      EnableVersionCheck(true);
      EnableDetails(true);
      const int row = downloadRow_;
      AppUpdateEntry* entry = EntryOf(row);
      if (entry == nullptr) break;
      // The signature comes from beside the package; the installer checks both before anything runs.
      if (!CSignedProgram::FetchSignature(entry->url, destination_, std::string()))
        MainLog()(kLogInfo).Write("CUserVerDlg the package %s has no signature to fetch", destination_.c_str());
      entry->installerPath = destination_;
      entry->level = kAppUpdateDownloaded;
      PutField(rows_[static_cast<size_t>(row)].context->path, destination_);
      rows_[static_cast<size_t>(row)].context->state = kContextComplete;
      list_.SetItemText(row, kUserVerColumnSource, destination_);
      SetDlgItemText(IDC_USER_VER_SOURCE, destination_);
      SetDlgItemText(IDC_USER_VER_DOWNLOAD, LoadString(IDS_USER_VER_INSTALL));
      if (ShowTop(IDS_USER_VER_ASK_INSTALL, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) Install(row, FALSE);
      break;
    }
    default:
      break;
  }
}

void CUserVerDlg::Refresh() {
  if (GetSafeHwnd() != nullptr && !download_.IsRunning()) LoadList();
}

void CUserVerDlg::OnVersionNotice(int found) {
  // A process-wide guard: one notice box at a time, whichever page shows it.
  static int noticeBoxes = 0;
  if (GetSafeHwnd() == nullptr || download_.IsRunning()) return;
  LoadList();
  if (!IsWindowVisible() || noticeBoxes > 0) return;
  ++noticeBoxes;
  ShowTop(found != 0 ? IDS_USER_VER_FOUND : IDS_USER_VER_NOT_FOUND, MB_OK | MB_ICONINFORMATION);
  --noticeBoxes;
}

BOOL CUserVerDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case IDC_USER_VER_CHECK:
        if (hooks_.checkVersions) hooks_.checkVersions();
        return TRUE;
      case IDC_USER_VER_DOWNLOAD:
        OnDownloadButton();
        return TRUE;
      case IDC_USER_VER_STOP:
        OnStopButton();
        return TRUE;
      default:
        break;
    }
  }
  return CUserForm::OnCommand(wParam, lParam);
}

BOOL CUserVerDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(IDC_USER_VER_LIST) &&
      header->code == LVN_ITEMCHANGED && !download_.IsRunning()) {
    ShowDetails();
    return TRUE;
  }
  return CUserForm::OnNotify(wParam, lParam, result);
}

LRESULT CUserVerDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DOWNLOAD_PROGRESS) {
    OnProgress(wParam, lParam);
    return 0;
  }
  return CUserForm::WindowProc(message, wParam, lParam);
}

void CUserVerDlg::OnDestroy() {
  download_.Stop();
  download_.CloseSession();
  rows_.clear();
  CUserForm::OnDestroy();
}
