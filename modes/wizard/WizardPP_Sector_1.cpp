/*
 * Lets the user pick a sector group and one of its sectors from two dependent combo boxes and
 * passes the choice to the sector mode's settings. InitControls builds the group table, finds the
 * stored group in it and fills the sector list; a later change of group runs the same two calls,
 * OnGroupChosen and then FillSectors. The choice is held as an index in m_group and as keys in
 * m_groupIdx and m_groupSubIdx, and WriteModeData copies the keys out. Whether the group has
 * sectors also goes into the wizard's copy at once, where the second step reads it.
 */
#include "modes/wizard/WizardPP_Sector_1.h"

#include "ext/base/RcFile.h"
#include "modes/MarketModeConstants.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/SectorModeData.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

constexpr UINT IDS_SECTOR_STEP_TITLE_FIRST = 47127;
constexpr UINT IDS_SECTOR_STEP_TEXT_FIRST = 47226;
constexpr int kSectorSteps = 3;
// The labels, those of the sector settings page (36720 + n).
constexpr UINT IDS_SECTOR_STEP_CAPTION = IDS_MODE_SECTOR_TEXT_FIRST;
constexpr UINT IDS_SECTOR_STEP_GROUP = IDS_MODE_SECTOR_TEXT_FIRST + 1;
constexpr UINT IDS_SECTOR_STEP_SUB = IDS_MODE_SECTOR_TEXT_FIRST + 2;

}  // namespace

CWizardStepPage::StepTexts SectorWizardStepTexts() {
  CWizardStepPage::StepTexts texts;
  // Titles and texts are two parallel runs of resource ids: the third step, n = 2, takes 47129 and
  // 47228.
  for (UINT n = 0; n < kSectorSteps; ++n) texts.emplace_back(IDS_SECTOR_STEP_TITLE_FIRST + n, IDS_SECTOR_STEP_TEXT_FIRST + n);
  return texts;
}

CWizardPP_Sector_1::CWizardPP_Sector_1()
    : CWizardStepPage(IDD_WIZARD_SECTOR_1, PM_SECTOR, SectorWizardStepTexts(), 1, true) {}

void CWizardPP_Sector_1::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(IDS_SECTOR_STEP_CAPTION));
  tpl.Static(0, LoadString(IDS_SECTOR_STEP_GROUP), CRect(8, 14, 100, 34));
  tpl.ComboBox(IDC_WIZARD_SECTOR_GROUP, CRect(104, 12, 340, 36));
  tpl.Static(0, LoadString(IDS_SECTOR_STEP_SUB), CRect(8, 48, 100, 68));
  tpl.ComboBox(IDC_WIZARD_SECTOR_SUB, CRect(104, 46, 340, 70));
}

void CWizardPP_Sector_1::ReadModeData(CModeData* data) {
  auto* sector = dynamic_cast<CSectorModeData*>(data);
  // Settings of another mode leave the members as they are; keys that are still empty are replaced
  // by the first entries when the lists are filled.
  if (sector == nullptr) return;
  m_groupId = sector->GetGroupID();
  m_groupIdx = sector->GetGroupIdx();
  m_groupSubIdx = sector->GetGroupSubIdx();
}

void CWizardPP_Sector_1::WriteModeData(CModeData* data) {
  auto* sector = dynamic_cast<CSectorModeData*>(data);
  if (sector == nullptr) return;
  sector->SetGroupID(m_groupId);
  sector->SetGroupIdx(m_groupIdx);
  sector->SetGroupSubIdx(m_groupSubIdx);
  sector->SetNationalIndex(m_national ? TRUE : FALSE);
  if (!m_national) return;
  // A national index has no sectors to compare.
  for (int f = kSectorFirstSubGroupField; f < kSectorFieldCount; ++f) sector->SetShowField(f, 0);
  sector->SetShowIdxInfo(FALSE);
  sector->SetShowScatter(FALSE);
}

// Null while m_group is -1 or past the table, so callers test the result. The pointer leads into
// m_groups and must not be kept across a rebuild of the table.
const CSectorGroupTable::Group* CWizardPP_Sector_1::CurrentGroup() const {
  const auto& groups = m_groups.Groups();
  return m_group >= 0 && m_group < static_cast<int>(groups.size()) ? &groups[static_cast<size_t>(m_group)] : nullptr;
}

void CWizardPP_Sector_1::OnGroupChosen(int index) {
  m_group = index;
  const CSectorGroupTable::Group* group = CurrentGroup();
  if (group == nullptr) return;
  m_groupIdx = group->id;
  m_national = !group->hasSubGroups;
  // The next step reads it from the wizard's copy.
  if (auto* copy = dynamic_cast<CSectorModeData*>(GetOwnCopy())) copy->SetNationalIndex(m_national ? TRUE : FALSE);
}

void CWizardPP_Sector_1::FillSectors() {
  auto* combo = GetDlgItemAs<CComboBox>(IDC_WIZARD_SECTOR_SUB);
  const CSectorGroupTable::Group* group = CurrentGroup();
  if (combo == nullptr || group == nullptr) return;
  combo->ResetContent();
  for (const CSectorGroupTable::SubGroup& sub : group->subGroups) combo->AddString(sub.name);
  // An empty key means no sector has been chosen in this group yet, so the first one is taken. A
  // key the group does not hold also ends at entry 0, and the key of the selected entry is then
  // written back, so list and member agree.
  if (m_groupSubIdx.empty() && !group->subGroups.empty()) m_groupSubIdx = group->subGroups.front().key;
  int selected = 0;
  for (size_t i = 0; i < group->subGroups.size(); ++i)
    if (EqualsNoCase(group->subGroups[i].key, m_groupSubIdx)) selected = static_cast<int>(i);
  if (!group->subGroups.empty()) m_groupSubIdx = group->subGroups[static_cast<size_t>(selected)].key;
  combo->SetCurSel(selected);
  combo->EnableWindow(m_national ? FALSE : TRUE);
}

void CWizardPP_Sector_1::InitControls() {
  m_groups.BuildFromLibrary();
  auto* combo = GetDlgItemAs<CComboBox>(IDC_WIZARD_SECTOR_GROUP);
  combo->ResetContent();
  const auto& groups = m_groups.Groups();
  if (!groups.empty()) {
    for (const CSectorGroupTable::Group& group : groups) combo->AddString(group.name);
    if (m_groupIdx.empty()) m_groupIdx = groups.front().id;
    int selected = 0;
    for (size_t i = 0; i < groups.size(); ++i)
      if (EqualsNoCase(groups[i].id, m_groupIdx)) selected = static_cast<int>(i);
    combo->SetCurSel(selected);
    // Must come before FillSectors, which needs m_group and m_national. It also sets m_groupIdx to
    // the id of the entry shown, so a stored id the table lacks becomes the first group's.
    OnGroupChosen(selected);
    FillSectors();
  }
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_Sector_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) != CBN_SELCHANGE) return CWizardStepPage::OnCommand(wParam, lParam);
  const int index = GetDlgItemAs<CComboBox>(id == IDC_WIZARD_SECTOR_GROUP ? id : IDC_WIZARD_SECTOR_SUB)->GetCurSel();
  if (id == IDC_WIZARD_SECTOR_GROUP) {
    OnGroupChosen(index);
    // The old key belongs to the previous group; clearing it makes FillSectors start at the new
    // group's first sector. InitControls does not clear it and so keeps the stored sector.
    m_groupSubIdx.clear();
    FillSectors();
    return TRUE;
  }
  if (id == IDC_WIZARD_SECTOR_SUB) {
    const CSectorGroupTable::Group* group = CurrentGroup();
    if (group != nullptr && index >= 0 && index < static_cast<int>(group->subGroups.size()))
      m_groupSubIdx = group->subGroups[static_cast<size_t>(index)].key;
    return TRUE;
  }
  return CWizardStepPage::OnCommand(wParam, lParam);
}
