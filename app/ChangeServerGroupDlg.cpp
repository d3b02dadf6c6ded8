/*
 * Lists the server groups in a combo box and passes the confirmed choice to the service.
 * LoadGroups fills the id and name pairs, the selection is kept as a name in chosen_, and OnOK
 * turns that name back into an id. Without a service the box stays empty and OK only closes the
 * dialog as cancelled.
 */
#include "app/ChangeServerGroupDlg.h"

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/CommStatusIds.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "services/IServerGroupChangeSvc.h"
#include "services/MgrHqConstants.h"

namespace {

// The rectangles below keep a margin of 12 inside this size: the right edges at 308 leave 12 of
// 320, the button bottoms at 120 leave 12 of 132.
constexpr int kGroupWidth = 320;
constexpr int kGroupHeight = 132;
const CRect kGroupCurrentLabelRect(12, 12, 100, 32);
const CRect kGroupCurrentRect(104, 12, 308, 32);
const CRect kGroupNextLabelRect(12, 44, 100, 64);
const CRect kGroupComboRect(104, 40, 308, 64);
const CRect kGroupOkRect(140, 92, 220, 120);
const CRect kGroupCancelRect(228, 92, 308, 120);

}  // namespace

CChangeServerGroupDlg::CChangeServerGroupDlg(std::shared_ptr<IServerGroupChangeSvc> groups,
                                             std::function<int()> systemStatus, CWnd* parent)
    : CDialog(IDD_CHANGE_SERVER_GROUP, parent), groups_(std::move(groups)), systemStatus_(std::move(systemStatus)) {}

CChangeServerGroupDlg::~CChangeServerGroupDlg() = default;

void CChangeServerGroupDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_GROUP_CAPTION)).Size(kGroupWidth, kGroupHeight);
  tpl.Static(0, LoadString(IDS_GROUP_LABEL_CURRENT), kGroupCurrentLabelRect);
  tpl.Static(IDC_GROUP_CURRENT, std::string(), kGroupCurrentRect);
  tpl.Static(0, LoadString(IDS_GROUP_LABEL_NEXT), kGroupNextLabelRect);
  tpl.ComboBox(IDC_GROUP_COMBO, kGroupComboRect, CBS_DROPDOWNLIST);
  tpl.Button(IDOK, LoadString(IDS_COMM_OK), kGroupOkRect, BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_GROUP_CANCEL), kGroupCancelRect);
}

BOOL CChangeServerGroupDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowCurrentGroup();
  LoadGroups();
  GotoDlgCtrl(GetDlgItem(IDC_GROUP_COMBO));
  return TRUE;
}

void CChangeServerGroupDlg::ShowCurrentGroup() {
  if (groups_ != nullptr) SetDlgItemText(IDC_GROUP_CURRENT, groups_->CurrentServerGroupName());
}

void CChangeServerGroupDlg::LoadGroups() {
  groupList_.clear();
  CComboBox* combo = GetDlgItemAs<CComboBox>(IDC_GROUP_COMBO);
  if (groups_ == nullptr || combo == nullptr) return;
  const std::vector<std::string> ids = groups_->GetServerGroupIDs();
  const std::vector<std::string> names = groups_->GetServerGroupNames();
  // Two lists that disagree pair no id with a name it may not belong to.
  if (ids.size() != names.size()) {
    MainLog()(kLogFailure).Write("CChangeServerGroupDlg %zu group ids for %zu names: none listed", ids.size(),
                                 names.size());
    return;
  }
  for (size_t i = 0; i < ids.size(); ++i) {
    groupList_.emplace_back(ids[i], names[i]);
    combo->AddString(names[i]);
  }
  if (!groupList_.empty()) {
    combo->SetCurSel(0);
    // The first group counts as chosen from the start; otherwise OK without a selection change
    // would find chosen_ empty and cancel.
    chosen_ = combo->GetLBText(0);
  }
}

BOOL CChangeServerGroupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_GROUP_COMBO && HIWORD(wParam) == CBN_SELCHANGE) {
    CComboBox* combo = GetDlgItemAs<CComboBox>(IDC_GROUP_COMBO);
    const int selected = combo != nullptr ? combo->GetCurSel() : CB_ERR;
    // With nothing selected the choice becomes empty, which OnOK treats as a cancel.
    chosen_ = selected != CB_ERR ? combo->GetLBText(selected) : std::string();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CChangeServerGroupDlg::IsGroupChangeBlocked(int status) {
  return status == kHqStatusPushFailed || status == kHqStatusSwapGroup ? TRUE : FALSE;
}

// Empty text is contained in every name and would give the first id, so OnOK turns an empty choice
// away before calling this.
std::string CChangeServerGroupDlg::GroupIdOf(const std::string& chosen) const {
  for (const auto& [id, name] : groupList_)
    if (name.find(chosen) != std::string::npos) return id;
  return std::string();
}

void CChangeServerGroupDlg::OnOK() {
  // Cleared first, so that each early exit below leaves no id from an earlier OK.
  newGroupId_.clear();
  if (!systemStatus_ || chosen_.empty() || groups_ == nullptr) {
    EndDialog(IDCANCEL);
    return;
  }
  const std::string next = GroupIdOf(chosen_);
  MainLog()(kLogInfo).Write("CChangeServerGroupDlg::HandleChangeServerGroup() - NextServerGroupID: %s", next.c_str());
  // Asked for now and not when the dialog opens, as the status can change while the dialog is
  // shown.
  const int status = systemStatus_();
  if (IsGroupChangeBlocked(status)) {
    MessageBoxA(GetSafeHwnd(), LoadString(IDS_GROUP_CHANGE_BUSY), LoadString(IDS_GROUP_CAPTION), MB_OK);
    // The busy case also closes with IDOK, so a caller tells it from a requested change by the
    // empty GetNewGroupId, not by the dialog's result.
    EndDialog(IDOK);
    return;
  }
  const std::string ask = FormatResource(LoadString(IDS_GROUP_CHANGE_ASK), {groups_->CurrentServerGroupName(), next});
  if (MessageBoxA(GetSafeHwnd(), ask, LoadString(IDS_GROUP_CAPTION), MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
    EndDialog(IDCANCEL);
    return;
  }
  // Records what the user asked for; when the service refuses, the id stays set and the refusal is
  // only logged.
  newGroupId_ = next;
  if (!groups_->HandleChangeServerGroup(next))
    MainLog()(kLogFailure).Write("CChangeServerGroupDlg the change to group %s was refused", next.c_str());
  EndDialog(IDOK);
}
