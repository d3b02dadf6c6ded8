#include "app/LogWatcherDlg.h"

#include <iterator>
#include <utility>

#include "app/LogWatcherIds.h"
#include "ext/base/RcFile.h"
#include "frame/FrameConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/BrowseDialog.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Icon.h"
#include "platform/ui/MessageBox.h"
#include "util/UtilConstants.h"
#include "util/Watcher.h"
#include "util/WebLinks.h"

namespace {

// The client area of template 387, in pixels: the folder line at the top, the rows, the filters along the bottom.
constexpr int kLogWatchWidth = 720;
constexpr int kLogWatchHeight = 470;
const CRect kFolderLabelRect(8, 11, 64, 31);
const CRect kFolderRect(68, 8, 548, 32);
const CRect kBrowseRect(554, 8, 630, 32);
const CRect kOpenRect(636, 8, 712, 32);
const CRect kListRect(8, 40, 712, 400);
const CRect kFiltersRect(8, 408, 300, 428);
const CRect kMaxRowsLabelRect(8, 441, 80, 461);
const CRect kMaxRowsRect(84, 438, 150, 462);
const CRect kLevelLabelRect(162, 441, 206, 461);
const CRect kLevelRect(210, 438, 310, 462);
const CRect kNameLabelRect(322, 441, 392, 461);
const CRect kNameRect(396, 438, 500, 462);
const CRect kCloseRect(632, 438, 712, 462);
// The columns' widths: log name, time (with its milliseconds), level, message.
constexpr int kColumnWidths[kLogWatchColumnCount] = {70, 96, 70, 394};
constexpr int kLevelCount = CLogWatchReader::kLevelDebug + 1;
// The file dialog of the open button.
constexpr const char* kLogFileExt = "log";

// The whole text of a positive row count; 0 for any other text.
int RowCountOf(const std::string& text) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(text);
}

}  // namespace

CLogWatcherDlg::CLogWatcherDlg(const CKVLog& log, std::string logName, CLogWatchReader::Clock clock, CWnd* parent)
    : CResizeDialog(IDD_LOG_WATCHER, parent),
      reader_(log, std::move(logName), std::move(clock)),
      maxRowsText_(StrFormat("%d", CLogWatchReader::kDefaultMaxRows)) {}

CLogWatcherDlg::~CLogWatcherDlg() = default;

BOOL CLogWatcherDlg::IsWatching() const { return watcher_ != nullptr && watcher_->IsRunning(); }

void CLogWatcherDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_LOGW_CAPTION))
      .Size(kLogWatchWidth, kLogWatchHeight)
      .Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX);
  tpl.Static(0, LoadString(IDS_LOGW_FOLDER_LABEL), kFolderLabelRect);
  tpl.Edit(IDC_LOGW_FOLDER, kFolderRect, ES_READONLY | ES_AUTOHSCROLL);
  tpl.Button(IDC_LOGW_BROWSE, LoadString(IDS_LOGW_BROWSE), kBrowseRect);
  tpl.Button(IDC_LOGW_OPEN, LoadString(IDS_LOGW_OPEN), kOpenRect);
  tpl.Static(IDC_LOGW_FILTERS, LoadString(IDS_LOGW_FILTERS), kFiltersRect);
  tpl.Static(IDC_LOGW_MAX_ROWS_LABEL, LoadString(IDS_LOGW_MAX_ROWS_LABEL), kMaxRowsLabelRect);
  tpl.Edit(IDC_LOGW_MAX_ROWS, kMaxRowsRect, ES_AUTOHSCROLL);
  tpl.Static(IDC_LOGW_LEVEL_LABEL, LoadString(IDS_LOGW_LEVEL_LABEL), kLevelLabelRect);
  tpl.ComboBox(IDC_LOGW_LEVEL, kLevelRect, CBS_DROPDOWNLIST);
  tpl.Static(IDC_LOGW_NAME_LABEL, LoadString(IDS_LOGW_NAME_LABEL), kNameLabelRect);
  tpl.Edit(IDC_LOGW_NAME, kNameRect, ES_AUTOHSCROLL);
  tpl.Button(IDOK, LoadString(IDS_LOGW_CLOSE), kCloseRect, BS_DEFPUSHBUTTON);
}

BOOL CLogWatcherDlg::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  // Minimised, the window shows the program's icon, as its title bar does.
  const HICON icon = LoadResIcon(IDR_MAINFRAME);
  SetWindowIcon(this, icon, TRUE);
  SetWindowIcon(this, icon, FALSE);
  list_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, kListRect, this, IDC_LOGW_LIST);
  list_.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (int column = 0; column < kLogWatchColumnCount; ++column)
    list_.InsertColumn(column, LoadString(IDS_LOGW_COLUMN_FIRST + static_cast<UINT>(column)), LVCFMT_LEFT,
                       kColumnWidths[column]);
  list_.SubclassHeader(FALSE);
  SetResize(IDC_LOGW_LIST, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_LOGW_FOLDER, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  for (int id : {IDC_LOGW_BROWSE, IDC_LOGW_OPEN}) SetResize(id, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  for (int id : {IDC_LOGW_FILTERS, IDC_LOGW_MAX_ROWS_LABEL, IDC_LOGW_MAX_ROWS, IDC_LOGW_LEVEL_LABEL, IDC_LOGW_LEVEL,
                 IDC_LOGW_NAME_LABEL, IDC_LOGW_NAME})
    SetResize(id, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  SetResize(IDOK, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);

  if (CComboBox* levels = GetDlgItemAs<CComboBox>(IDC_LOGW_LEVEL)) {
    levels->ResetContent();
    for (int level = 0; level < kLevelCount; ++level)
      levels->AddString(LoadString(IDS_LOGW_LEVEL_FIRST + static_cast<UINT>(level)));
    levels->SetCurSel(CLogWatchReader::kDefaultLevel);
  }
  reader_.SetLevel(CLogWatchReader::kDefaultLevel);
  watchFolder_ = reader_.GetFolder();
  SetDlgItemText(IDC_LOGW_FOLDER, watchFolder_);
  SetDlgItemText(IDC_LOGW_MAX_ROWS, maxRowsText_);
  baseCaption_ = GetWindowText();
  reader_.SetFolder(watchFolder_);
  ShowCaption();
  reader_.SetMaxRows(RowCountOf(maxRowsText_));
  Reload();

  // Without a watcher the window still shows what was there when it opened.
  watcher_ = std::make_unique<CWatcher>();
  watcher_->SetTarget(GetSafeHwnd());
  watcher_->SetFolder(watchFolder_);
  watcher_->Start();
  return TRUE;
}

void CLogWatcherDlg::ShowCaption() { SetWindowText(baseCaption_ + " - " + reader_.CurrentPath()); }

void CLogWatcherDlg::Reload() {
  reader_.Reload();
  ShowRows(true);
}

void CLogWatcherDlg::ReadNewLines() {
  if (reader_.ReadNewLines()) ShowRows(false);
}

void CLogWatcherDlg::ShowRows(bool all) {
  if (list_.GetSafeHwnd() == nullptr) return;
  const auto& rows = reader_.Rows();
  if (all) list_.DeleteAllItems();
  const int added = all ? static_cast<int>(rows.size()) : reader_.LastAdded();
  // Oldest first at the top, so the newest ends above them.
  for (int i = added - 1; i >= 0; --i) {
    const LogWatchRow& row = rows[static_cast<size_t>(i)];
    const int item = list_.InsertItem(0, row.logName);
    list_.SetItemText(item, kLogWatchColumnTime, row.time);
    list_.SetItemText(item, kLogWatchColumnLevel, row.level);
    list_.SetItemText(item, kLogWatchColumnMessage, row.message);
  }
  while (list_.GetItemCount() > static_cast<int>(rows.size())) list_.DeleteItem(list_.GetItemCount() - 1);
}

void CLogWatcherDlg::OnFolderChanged(WPARAM what) {
  switch (what) {
    case kFolderChangedWrite:
      ReadNewLines();
      break;
    case kFolderChangedFileName:
      // A new day's file: the caption names it and its rows replace the old day's.
      if (reader_.FollowDay()) {
        ShowCaption();
        ShowRows(true);
      }
      break;
    case kFolderChangedDirName:
      if (!CWatcher::IsDirectory(watchFolder_))
        MessageBoxA(GetSafeHwnd(), LoadString(IDS_LOGW_FOLDER_GONE), baseCaption_, MB_OK | MB_TOPMOST);
      break;
    default:
      break;
  }
}

LRESULT CLogWatcherDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_FOLDER_CHANGED) {
    OnFolderChanged(wParam);
    return 0;
  }
  return CResizeDialog::WindowProc(message, wParam, lParam);
}

BOOL CLogWatcherDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_LOGW_BROWSE:
      if (HIWORD(wParam) == BN_CLICKED) OnChooseFolder();
      return TRUE;
    case IDC_LOGW_OPEN:
      if (HIWORD(wParam) == BN_CLICKED) OnOpenFile();
      return TRUE;
    case IDC_LOGW_LEVEL:
      if (HIWORD(wParam) == CBN_SELCHANGE) {
        const CComboBox* levels = GetDlgItemAs<CComboBox>(IDC_LOGW_LEVEL);
        reader_.SetLevel(levels != nullptr ? levels->GetCurSel() : CLogWatchReader::kDefaultLevel);
        Reload();
      }
      return TRUE;
    default:
      return CResizeDialog::OnCommand(wParam, lParam);
  }
}

BOOL CLogWatcherDlg::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    // Enter in either box takes its text; the key goes no further (it would close the window).
    const CWnd* maxRows = GetDlgItem(IDC_LOGW_MAX_ROWS);
    const CWnd* name = GetDlgItem(IDC_LOGW_NAME);
    if (maxRows != nullptr && msg->hwnd == maxRows->GetSafeHwnd()) {
      TakeMaxRows();
      return TRUE;
    }
    if (name != nullptr && msg->hwnd == name->GetSafeHwnd()) {
      TakeNameFilter();
      return TRUE;
    }
  }
  return CResizeDialog::PreTranslateMessage(msg);
}

void CLogWatcherDlg::TakeMaxRows() {
  const std::string text = GetDlgItemText(IDC_LOGW_MAX_ROWS);
  const int rows = RowCountOf(text);
  // Any text that is no positive count is refused as an empty one or "0" is: no row count of zero or less.
  if (rows < 1) {
    MessageBoxA(GetSafeHwnd(), LoadString(IDS_LOGW_BAD_MAX_ROWS), baseCaption_, MB_OK | MB_TOPMOST);
    SetDlgItemText(IDC_LOGW_MAX_ROWS, maxRowsText_);
    if (CEdit* box = GetDlgItemAs<CEdit>(IDC_LOGW_MAX_ROWS)) {
      GotoDlgCtrl(box);
      box->SetSel(0, -1);
    }
    return;
  }
  maxRowsText_ = text;
  reader_.SetMaxRows(rows);
  Reload();
}

void CLogWatcherDlg::TakeNameFilter() {
  reader_.SetNameFilter(GetDlgItemText(IDC_LOGW_NAME));
  Reload();
}

void CLogWatcherDlg::OnChooseFolder() {
  CBrowseDialog browse(LoadString(IDS_LOGW_BROWSE_TITLE), watchFolder_, this);
  if (browse.DoModal() != IDOK || browse.GetSelPath() == watchFolder_) return;
  watchFolder_ = browse.GetSelPath();
  SetDlgItemText(IDC_LOGW_FOLDER, watchFolder_);
  reader_.SetFolder(watchFolder_);
  ShowCaption();
  if (watcher_ != nullptr) {
    watcher_->SetFolder(watchFolder_);
    watcher_->Refresh();
  }
  Reload();
}

void CLogWatcherDlg::OnOpenFile() {
  CFileDialog open(TRUE, kLogFileExt, reader_.TodayPath(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                   LoadString(IDS_LOGW_OPEN_FILTER), this);
  open.SetInitialFolder(watchFolder_);
  if (open.DoModal() != IDOK) return;
  OpenFileWithDefaultHandler(open.GetPathName());
}

void CLogWatcherDlg::OnDestroy() {
  if (watcher_ != nullptr) watcher_->Stop();
  watcher_.reset();
  CResizeDialog::OnDestroy();
}
