#include "pages/panes/ModeWizardSheet.h"

#include "ext/base/RcFile.h"
#include "pages/ModeNames.h"
#include "pages/model/DefaultModeSet.h"
#include "pages/model/ModeAvailability.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"

namespace {
constexpr UINT IDS_FINISH = 47262;

// A copy of settings made from the mode's class (null for a mode without one).
std::unique_ptr<CModeData> CopyOf(int mode, const CModeData* source) {
  const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), mode);
  if (cls == nullptr) return nullptr;
  std::unique_ptr<CModeData> copy = cls->CreateObject();
  if (source != nullptr) copy->Copy(*source);
  return copy;
}
}  // namespace

CWizardPropertySheet::CWizardPropertySheet(const std::string& caption, CWnd* parent)
    : CDialog(IDS_MODE_WIZARD, parent), m_caption(caption) {}

CWizardPropertySheet::~CWizardPropertySheet() = default;

void CWizardPropertySheet::SetTarget(CPaneWnd* pane) {
  m_target = pane;
  m_targetData = pane != nullptr ? pane->GetPaneData() : nullptr;
  const CPaneData& defaults = CDefaultModeSet::Get();
  for (int mode = kPaneModeFirst; mode < PM_TRADE; ++mode)
    m_copies[static_cast<size_t>(mode)] = CopyOf(mode, defaults.GetModeData(mode));
}

CModeData* CWizardPropertySheet::GetModeDataCopy(int mode) const {
  if (mode < kPaneModeFirst || mode >= PM_TRADE) return nullptr;
  return m_copies[static_cast<size_t>(mode)].get();
}

BOOL CWizardPropertySheet::ApplyModeData(int mode) {
  CModeData* copy = GetModeDataCopy(mode);
  CPaneData* data = m_targetData;
  if (copy == nullptr || data == nullptr) return FALSE;
  if (CModeData* own = data->GetModeData(mode)) {
    own->Copy(*copy);
    return TRUE;
  }
  std::unique_ptr<CModeData> fresh = CopyOf(mode, copy);
  if (!fresh) return FALSE;
  data->AddModeData(std::move(fresh), mode);
  return TRUE;
}

void CWizardPropertySheet::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(m_caption)
      .Size(300, 110)
      .ComboBox(IDC_WIZARD_MODE, CRect(10, 10, 290, 34))
      .Button(static_cast<int>(ID_WIZFINISH), LoadString(IDS_FINISH), CRect(120, 70, 200, 96))
      .Button(IDCANCEL, LoadString(IDS_CANCEL), CRect(210, 70, 290, 96));
}

BOOL CWizardPropertySheet::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* list = GetDlgItemAs<CComboBox>(IDC_WIZARD_MODE);
  if (list == nullptr) return TRUE;
  for (int mode = kPaneModeFirst; mode < PM_TRADE; ++mode) {
    if (IsModeUnavailable(mode)) continue;
    const int index = list->AddString(::GetModeName(mode));
    list->SetItemData(index, static_cast<DWORD_PTR>(mode));
    if (mode == m_mode) list->SetCurSel(index);
  }
  if (list->GetCurSel() < 0) list->SetCurSel(0);
  return TRUE;
}

BOOL CWizardPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != static_cast<int>(ID_WIZFINISH)) return CDialog::OnCommand(wParam, lParam);
  auto* list = GetDlgItemAs<CComboBox>(IDC_WIZARD_MODE);
  const int index = list != nullptr ? list->GetCurSel() : -1;
  if (index < 0) return TRUE;
  m_mode = static_cast<int>(list->GetItemData(index));
  EndDialog(static_cast<int>(ID_WIZFINISH));
  return TRUE;
}
