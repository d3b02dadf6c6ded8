#include "pages/panes/ModeWizardSheet.h"

#include <map>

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
#include "platform/ui/PropertySheet.h"

namespace {
constexpr UINT IDS_FINISH = 47262;
// The sheet: the mode list across the top, the step title and text under it, a step page below them.
constexpr int kWizardWidth = 300;
constexpr int kWizardHeight = 110;
constexpr int kWizardStepWidth = 460;
constexpr int kWizardStepHeight = 380;
constexpr int kWizardMargin = 10;
constexpr int kWizardPageTop = 70;
constexpr int kWizardButtonsHeight = 40;

std::map<int, WizardPagesFactory>& WizardPageFactories() {
  static std::map<int, WizardPagesFactory> factories;
  return factories;
}

// A copy of settings made from the mode's class (null for a mode without one).
std::unique_ptr<CModeData> CopyOf(int mode, const CModeData* source) {
  const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), mode);
  if (cls == nullptr) return nullptr;
  std::unique_ptr<CModeData> copy = cls->CreateObject();
  if (source != nullptr) copy->Copy(*source);
  return copy;
}
}  // namespace

void SetWizardModePages(int mode, WizardPagesFactory factory) {
  if (factory)
    WizardPageFactories()[mode] = std::move(factory);
  else
    WizardPageFactories().erase(mode);
}

CWizardPropertySheet::CWizardPropertySheet(const std::string& caption, CWnd* parent)
    : CDialog(IDS_MODE_WIZARD, parent), m_caption(caption) {
  // One copy per mode for the sheet's whole life: the pages hold on to the copy of their mode.
  for (int mode = kPaneModeFirst; mode < PM_TRADE; ++mode) m_copies[static_cast<size_t>(mode)] = CopyOf(mode, nullptr);
}

CWizardPropertySheet::~CWizardPropertySheet() {
  for (const std::unique_ptr<CPropertyPage>& page : m_pages)
    if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
}

void CWizardPropertySheet::SetTarget(CPaneWnd* pane) {
  SetTargetPane(pane);
  ResetModeDataCopies();
}

void CWizardPropertySheet::SetTargetPane(CPaneWnd* pane) {
  m_target = pane;
  m_targetData = pane != nullptr ? pane->GetPaneData() : nullptr;
}

void CWizardPropertySheet::ResetModeDataCopies() {
  const CPaneData& defaults = CDefaultModeSet::Get();
  for (int mode = kPaneModeFirst; mode < PM_TRADE; ++mode) {
    CModeData* copy = m_copies[static_cast<size_t>(mode)].get();
    if (copy == nullptr) continue;
    // A mode the default set holds nothing of keeps what its copy has.
    if (const CModeData* source = defaults.GetModeData(mode)) copy->Copy(*source);
    if (mode == PM_KCHART) copy->Validate();
    copy->SetDefault();
  }
  if (m_targetData == nullptr || m_mode < kPaneModeFirst || m_mode >= PM_TRADE) return;
  // The pane's own settings of the mode the sheet opens on; a missing one leaves the defaults.
  CModeData* copy = m_copies[static_cast<size_t>(m_mode)].get();
  if (const CModeData* own = m_targetData->GetModeData(m_mode); own != nullptr && copy != nullptr) copy->Copy(*own);
}

CModeData* CWizardPropertySheet::GetModeDataCopy(int mode) const {
  if (mode < kPaneModeFirst || mode >= PM_TRADE || !m_copies[static_cast<size_t>(mode)])
    return &m_plainCopy;
  return m_copies[static_cast<size_t>(mode)].get();
}

BOOL CWizardPropertySheet::ApplyModeData(int mode) {
  CPaneData* data = m_targetData;
  if (mode < kPaneModeFirst || mode >= PM_TRADE || data == nullptr) return FALSE;
  CModeData* copy = GetModeDataCopy(mode);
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
  MakeModePages(m_mode);
  const bool steps = !m_pages.empty();
  const int width = steps ? kWizardStepWidth : kWizardWidth;
  const int height = steps ? kWizardStepHeight : kWizardHeight;
  const int buttons = height - kWizardButtonsHeight;
  tpl.Caption(m_caption)
      .Size(width, height)
      .ComboBox(IDC_WIZARD_MODE, CRect(kWizardMargin, kWizardMargin, width - kWizardMargin, 34))
      .Static(IDC_WIZARD_STEP_TITLE, std::string(), CRect(kWizardMargin, 40, width / 2, 60))
      .Static(IDC_WIZARD_STEP_TEXT, std::string(), CRect(width / 2, 40, width - kWizardMargin, 60))
      .Button(static_cast<int>(ID_WIZFINISH), LoadString(IDS_FINISH), CRect(width - 180, buttons, width - 100, buttons + 26))
      .Button(IDCANCEL, LoadString(IDS_CANCEL), CRect(width - 90, buttons, width - 10, buttons + 26));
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
  // A mode with steps opens on its first one.
  if (!m_pages.empty()) SetActivePage(1);
  return TRUE;
}

void CWizardPropertySheet::MakeModePages(int mode) {
  for (const std::unique_ptr<CPropertyPage>& page : m_pages)
    if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
  m_pages.clear();
  m_active = 0;
  m_pagesMode = mode;
  const auto found = WizardPageFactories().find(mode);
  if (found != WizardPageFactories().end()) m_pages = found->second();
}

CPropertyPage* CWizardPropertySheet::GetPage(int index) const {
  return index >= 1 && index < GetPageCount() ? m_pages[static_cast<size_t>(index - 1)].get() : nullptr;
}

int CWizardPropertySheet::GetPageIndex(const CPropertyPage* page) const {
  for (size_t i = 0; i < m_pages.size(); ++i)
    if (m_pages[i].get() == page) return static_cast<int>(i) + 1;
  return -1;
}

CRect CWizardPropertySheet::GetPageRect() const {
  CRect client;
  GetClientRect(&client);
  return CRect(kWizardMargin, kWizardPageTop, client.right - kWizardMargin, client.bottom - kWizardButtonsHeight - 4);
}

BOOL CWizardPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount() || GetSafeHwnd() == nullptr) return FALSE;
  if (index == m_active && (index == 0 || GetPage(index)->GetSafeHwnd() != nullptr)) return TRUE;
  if (CPropertyPage* shown = GetPage(m_active); shown != nullptr && shown->GetSafeHwnd() != nullptr) {
    if (!shown->OnKillActive()) return FALSE;
    shown->ShowWindow(SW_HIDE);
  }
  m_active = index;
  CPropertyPage* page = GetPage(index);
  if (page == nullptr) return TRUE;
  if (page->GetSafeHwnd() == nullptr && !page->Create(page->GetTemplateId(), this)) return FALSE;
  page->MoveWindow(GetPageRect());
  page->ShowWindow(SW_SHOW);
  page->OnSetActive();
  return TRUE;
}

BOOL CWizardPropertySheet::ApplyPage(CPropertyPage* page) {
  auto* steps = dynamic_cast<IWizardModePage*>(page);
  CModeData* data = GetModeData(m_mode);
  if (steps == nullptr || data == nullptr) return FALSE;
  steps->WriteModeData(data);
  return TRUE;
}

BOOL CWizardPropertySheet::FinishSteps() {
  if (CPropertyPage* shown = GetPage(m_active)) {
    if (!shown->OnWizardFinish()) return FALSE;
    const auto* steps = dynamic_cast<const IWizardModePage*>(shown);
    if (steps != nullptr && steps->FinishesSteps()) return TRUE;
  }
  return ValidateAndApplySteps();
}

BOOL CWizardPropertySheet::ValidateAndApplySteps() {
  for (const std::unique_ptr<CPropertyPage>& page : m_pages) {
    auto* steps = dynamic_cast<IWizardModePage*>(page.get());
    if (steps == nullptr || !steps->IsPageReady()) continue;
    if (!steps->ValidatePage()) {
      SetActivePage(page.get());
      return FALSE;
    }
    ApplyPage(page.get());
  }
  return TRUE;
}

BOOL CWizardPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_WIZARD_MODE && HIWORD(wParam) == CBN_SELCHANGE) {
    // Another mode: its own steps (none when it has none).
    auto* list = GetDlgItemAs<CComboBox>(IDC_WIZARD_MODE);
    const int index = list != nullptr ? list->GetCurSel() : -1;
    if (index >= 0) {
      m_mode = static_cast<int>(list->GetItemData(index));
      MakeModePages(m_mode);
      if (!m_pages.empty()) SetActivePage(1);
    }
    return TRUE;
  }
  if (LOWORD(wParam) != static_cast<int>(ID_WIZFINISH)) return CDialog::OnCommand(wParam, lParam);
  auto* list = GetDlgItemAs<CComboBox>(IDC_WIZARD_MODE);
  const int index = list != nullptr ? list->GetCurSel() : -1;
  if (index < 0) return TRUE;
  m_mode = static_cast<int>(list->GetItemData(index));
  if (m_pagesMode == m_mode && !FinishSteps()) return TRUE;
  EndDialog(static_cast<int>(ID_WIZFINISH));
  return TRUE;
}

LRESULT CWizardPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_WIZARD_PAGE_ACTIVE) {
    m_activatedKind = static_cast<int>(lParam);
    return 1;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}
