#include "app/UserInfoDlg.h"

#include <utility>

#include "app/UserAuthDlg.h"
#include "app/UserInfoIds.h"
#include "app/UserUpDlg.h"
#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "platform/ui/CommCtrl.h"

namespace {

constexpr int kInfoWidth = 620;
constexpr int kInfoHeight = 440;
const CRect kInfoNameRect(8, 8, 612, 28);
const CRect kInfoTabsRect(8, 32, 612, 396);
const CRect kInfoCloseRect(532, 404, 612, 432);
constexpr int kInfoPageCount = 3;

}  // namespace

CUserInfoDlg::CUserInfoDlg(UserVersionHooks versions, CWnd* parent)
    : CDialog(IDD_USER_INFO, parent), versions_(std::move(versions)) {}

CUserInfoDlg::~CUserInfoDlg() = default;

void CUserInfoDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_USER_INFO_CAPTION)).Size(kInfoWidth, kInfoHeight);
  tpl.Static(IDC_USER_NAME, std::string(), kInfoNameRect);
  tpl.Button(IDOK, LoadString(IDS_USER_INFO_CLOSE), kInfoCloseRect, BS_DEFPUSHBUTTON);
}

BOOL CUserInfoDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  RefreshUserName();
  tabs_.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, kInfoTabsRect, this, IDC_USER_TABS);
  pages_.push_back(std::make_unique<CUserAuthDlg>(&tabs_));
  pages_.push_back(std::make_unique<CUserUpDlg>(versions_.apps ? versions_.apps() : nullptr, &tabs_));
  pages_.push_back(std::make_unique<CUserVerDlg>(versions_, &tabs_));
  const UINT captions[kInfoPageCount] = {IDS_USER_TAB_AUTH, IDS_USER_TAB_APPS, IDS_USER_TAB_VERSION};
  for (int i = 0; i < kInfoPageCount; ++i) {
    CUserForm* page = pages_[static_cast<size_t>(i)].get();
    if (!page->Create(page->GetTemplateId(), &tabs_)) {
      // A page that cannot be made: the window does not open half built.
      for (auto& made : pages_)
        if (made->GetSafeHwnd() != nullptr) made->DestroyWindow();
      pages_.clear();
      EndDialog(IDCANCEL);
      return TRUE;
    }
    tabs_.AddControl(LoadString(captions[i]), page);
  }
  tabs_.SetCurSel(current_);
  CenterWindow();
  return TRUE;
}

void CUserInfoDlg::RefreshUserName() {
  if (GetSafeHwnd() != nullptr) SetDlgItemText(IDC_USER_NAME, GetUserSettings().LoginName());
}

CUserForm* CUserInfoDlg::GetPage(int index) const {
  return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[static_cast<size_t>(index)].get() : nullptr;
}

void CUserInfoDlg::RefreshPage() {
  if (CUserForm* page = GetPage(current_)) page->Refresh();
}

BOOL CUserInfoDlg::SelectPage(int index) {
  if (index < 0 || index >= kInfoPageCount) return FALSE;
  current_ = index;
  if (tabs_.GetSafeHwnd() != nullptr) tabs_.SetCurSel(index);
  return TRUE;
}

CUserVerDlg* CUserInfoDlg::GetVersionPage() const { return dynamic_cast<CUserVerDlg*>(GetPage(kUserVersionPage)); }

BOOL CUserInfoDlg::ShowVersionPage(int action) {
  CUserVerDlg* page = GetVersionPage();
  if (page == nullptr || !SelectPage(kUserVersionPage)) return FALSE;
  if (action == kUserVerActionDownload) page->OnDownloadButton();
  return TRUE;
}

BOOL CUserInfoDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(IDC_USER_TABS) && header->code == TCN_SELCHANGE) {
    current_ = tabs_.GetCurSel();
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

void CUserInfoDlg::OnDestroy() {
  for (auto& page : pages_)
    if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
  pages_.clear();
  CDialog::OnDestroy();
}
