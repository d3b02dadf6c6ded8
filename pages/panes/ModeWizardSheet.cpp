/*
 * Runs the mode wizard around one settings copy per pane mode, which the step pages read from and
 * write to through LoadPage and SavePage. SetCurMode has to come before SetTarget, because the
 * refill lays the pane's own settings only over the current mode's copy. ApplyModeData writes just
 * what a copy already holds, so FinishSteps must have collected the pages' values first. Callers
 * count modes from 0 in the index functions, while m_copies is indexed by the pane mode itself.
 */
#include "pages/panes/ModeWizardSheet.h"

#include <map>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/ui/VerticalTab.h"
#include "pages/model/DefaultModeSet.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// The step list's window text.
constexpr const char* kStepListText = "RIR";
// The step list's first entry is the mode's name (36001 + pane mode), its last the closing entry.
constexpr UINT IDS_WIZARD_MODE_NAME_BASE = 36001;
constexpr UINT IDS_WIZARD_LAST_STEP = 47100;
// The accelerators the first step pages give Finish and Cancel.
constexpr const char* kFinishAccelerator = "(&K)";
constexpr const char* kCancelAccelerator = "(&C)";

std::map<int, WizardPagesFactory>& WizardPageFactories() {
  static std::map<int, WizardPagesFactory> factories;
  return factories;
}

// A copy of settings made from the mode's class (null for a mode without one).
std::unique_ptr<CModeData> CopyOf(int mode, const CModeData* source) {
  const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), mode);
  if (cls == nullptr) return nullptr;
  std::unique_ptr<CModeData> copy = cls->CreateObject();
  // Without a source the object keeps the values its class gave it on creation.
  if (source != nullptr) copy->Copy(*source);
  return copy;
}

// Searching for the mnemonic makes repeated calls harmless: "Finish" becomes "Finish(&K)", and the
// next call finds "&K" and leaves the text alone.
void AppendOnce(CWnd* button, const char* accelerator, const char* mnemonic) {
  if (button == nullptr) return;
  const std::string text = button->GetWindowText();
  if (text.find(mnemonic) == std::string::npos) button->SetWindowText(text + accelerator);
}

}  // namespace

// GetWindowRect answers in screen coordinates, but MoveWindow and Create place a child in its
// parent's client coordinates, hence the conversion.
CRect WizardChildRect(const CWnd* parent, const CWnd* child) {
  CRect rect;
  child->GetWindowRect(&rect);
  ScreenToClient(parent->GetSafeHwnd(), &rect);
  return rect;
}

void SetWizardModePages(int mode, WizardPagesFactory factory) {
  if (factory)
    WizardPageFactories()[mode] = std::move(factory);
  else
    WizardPageFactories().erase(mode);
}

std::vector<std::unique_ptr<CPropertyPage>> MakeWizardModePages(int mode) {
  const auto found = WizardPageFactories().find(mode);
  if (found == WizardPageFactories().end()) return {};
  // The factory can be called without a test because SetWizardModePages erases an entry rather
  // than store an empty function.
  return found->second();
}

CWizardPropertySheet::CWizardPropertySheet(const std::string& caption, CWnd* parent, UINT startPage)
    : CPropertySheet(caption.empty() ? LoadString(IDS_MODE_WIZARD) : caption, parent, startPage),
      m_ownCaption(!caption.empty()) {
  // One copy per mode for the sheet's whole life: the pages hold on to the copy of their mode.
  for (int mode = kPaneModeFirst; mode < PM_TRADE; ++mode) m_copies[static_cast<size_t>(mode)] = CopyOf(mode, nullptr);
  // With this flag Finish stands beside Next instead of replacing it on the last page, which is
  // why ShowStepButtons has to hide Next itself.
  AddHeaderFlags(PSH_WIZARDHASFINISH);
  SetWizardMode();
}

CWizardPropertySheet::~CWizardPropertySheet() = default;

void CWizardPropertySheet::SetCurMode(int index) {
  m_curMode = index;
  if (m_ownCaption) return;
  // Without a caption the window manager would title the wizard by the program's name.
  const std::string title = LoadString(IDS_MODE_WIZARD);
  // Only indexes 0 to 15 have a name; index 0 is mode 1 and takes the string kIdsModeTitleFirst +
  // 1. With -1 the title is the wizard's name alone.
  const bool named = index >= 0 && index < PM_TRADE - 1;
  SetTitle(named ? title + " - " + LoadString(kIdsModeTitleFirst + static_cast<UINT>(index + 1)) : title);
}

void CWizardPropertySheet::SetTarget(CPaneWnd* pane) {
  SetTargetPane(pane);
  ResetModeDataCopies();
}

// Neither pointer is owned. A null pane clears both, after which ApplyModeData returns FALSE.
void CWizardPropertySheet::SetTargetPane(CPaneWnd* pane) {
  m_target = pane;
  m_targetData = pane != nullptr ? pane->GetPaneData() : nullptr;
}

// The copies are refilled in place and never replaced, since the pages keep pointers to them.
void CWizardPropertySheet::ResetModeDataCopies() {
  const CPaneData& defaults = CDefaultModeSet::Get();
  for (int mode = kPaneModeFirst; mode < PM_TRADE; ++mode) {
    CModeData* copy = m_copies[static_cast<size_t>(mode)].get();
    if (copy == nullptr) continue;
    // A mode the default set holds nothing of keeps what its copy has.
    if (const CModeData* source = defaults.GetModeData(mode)) copy->Copy(*source);
    // The wizard defaults and the reset follow the copying, which would otherwise overwrite them.
    copy->FillWizardDefaults();
    if (mode == PM_KCHART) copy->Validate();
    copy->SetDefault();
  }
  if (m_target == nullptr || m_curMode < 0 || m_curMode >= PM_TRADE - 1) return;
  // The pane's own settings of the mode the sheet opens on; a missing one leaves the defaults.
  CModeData* copy = m_copies[static_cast<size_t>(m_curMode + 1)].get();
  // Coming last, the pane's own values win over the defaults set in the loop.
  if (const CModeData* own = m_target->GetModeData(m_curMode + 1); own != nullptr && copy != nullptr) copy->Copy(*own);
}

CModeData* CWizardPropertySheet::GetModeDataCopy(int index) const {
  // The answer is never null, so callers need no test. All indexes that land here share the one
  // plain object.
  if (index < 0 || index >= PM_TRADE - 1 || !m_copies[static_cast<size_t>(index + 1)]) return &m_plainCopy;
  return m_copies[static_cast<size_t>(index + 1)].get();
}

BOOL CWizardPropertySheet::ApplyModeData(int mode) {
  CPaneData* data = m_targetData;
  if (mode < kPaneModeFirst || mode >= PM_TRADE || data == nullptr) return FALSE;
  CModeData* copy = GetModeData(mode);
  if (CModeData* own = data->GetModeData(mode)) {
    // Existing settings are overwritten in place, so pointers to them stay valid; only a mode the
    // pane lacks gets a new object, which the pane data then owns.
    own->Copy(*copy);
    return TRUE;
  }
  std::unique_ptr<CModeData> fresh = CopyOf(mode, copy);
  if (!fresh) return FALSE;
  data->AddModeData(std::move(fresh), mode);
  return TRUE;
}

void CWizardPropertySheet::LoadPage(CPropertyPage* page) {
  // The cast gives null for a page that does not implement IWizardModePage, which is then passed
  // over.
  if (auto* step = dynamic_cast<IWizardModePage*>(page)) step->ReadModeData(GetModeDataCopy(m_curMode));
}

void CWizardPropertySheet::SavePage(CPropertyPage* page) {
  if (auto* step = dynamic_cast<IWizardModePage*>(page)) step->WriteModeData(GetModeDataCopy(m_curMode));
}

BOOL CWizardPropertySheet::OnInitDialog() { return CPropertySheet::OnInitDialog(); }

BOOL CWizardPropertySheet::FinishSteps() {
  // Page 0 chooses the mode and holds no settings, so the loop starts at 1.
  for (int index = 1; index < GetPageCount(); ++index) {
    CPropertyPage* page = GetPage(index);
    auto* step = dynamic_cast<IWizardModePage*>(page);
    // A step never shown (or whose window went) keeps its part of the copy as it was loaded.
    if (step == nullptr || !step->IsPageReady()) continue;
    if (!step->ValidatePage()) {
      // The refusing page is brought up so the user can correct it, unless it is already the one
      // showing.
      if (index != GetActiveIndex()) SetActivePage(index);
      return FALSE;
    }
    SavePage(page);
  }
  return TRUE;
}

void CWizardPropertySheet::ShowStepButtons(const CPropertyPage* page) {
  const bool last = GetPageIndex(page) == GetPageCount() - 1;
  // The message is posted so that it is handled after the page's activation has finished.
  PostMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(last ? PSWIZB_BACK | PSWIZB_FINISH : PSWIZB_BACK | PSWIZB_NEXT));
  if (!last) return;
  CWnd* back = GetDlgItem(ID_WIZBACK);
  CWnd* next = GetDlgItem(ID_WIZNEXT);
  if (back == nullptr || next == nullptr) return;
  const CRect nextRect = WizardChildRect(this, next);
  // Back's place is saved only once: on a repeated call Back already stands where Next was, and
  // saving again would lose its original place.
  if (m_backRect.IsRectEmpty()) m_backRect = WizardChildRect(this, back);
  next->ShowWindow(SW_HIDE);
  back->MoveWindow(nextRect);
}

void CWizardPropertySheet::RestoreStepButtons() {
  // An empty rectangle means no button was moved, so leaving a middle step changes nothing here.
  if (m_backRect.IsRectEmpty()) return;
  if (CWnd* next = GetDlgItem(ID_WIZNEXT)) next->ShowWindow(SW_SHOW);
  if (CWnd* back = GetDlgItem(ID_WIZBACK)) back->MoveWindow(m_backRect);
  // Clearing it lets the next last step save Back's place again.
  m_backRect = CRect();
}

void CWizardPropertySheet::AddStepAccelerators() {
  AppendOnce(GetDlgItem(ID_WIZFINISH), kFinishAccelerator, "&K");
  AppendOnce(GetDlgItem(IDCANCEL), kCancelAccelerator, "&C");
}

void CWizardPropertySheet::FillStepList(CDialog* page, CVerticalTab& list, int mode,
                                        const std::vector<std::pair<UINT, UINT>>& steps, int active) const {
  if (page == nullptr) return;
  // The list is created on the first call only; later calls just fill it again. If creation fails,
  // the page stays without a list and the next call tries again.
  if (list.GetSafeHwnd() == nullptr) {
    CWnd* place = page->GetDlgItem(IDC_WIZARD_STEP_PLACE);
    if (place == nullptr) return;
    place->ShowWindow(SW_HIDE);
    if (!list.Create(kStepListText, WS_CHILD | WS_VISIBLE, WizardChildRect(page, place), page, IDC_WIZARD_STEP_LIST)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CWizardPropertySheet::FillStepList the step list of mode %d failed", mode);
      return;
    }
  }
  // The entries are laid out to match the page numbers: with three steps, entry 0 is the mode's
  // name for the choice page, 1 to 3 are the steps and 4 is the closing entry.
  list.RemoveAll();
  list.AddHeader(IDS_WIZARD_MODE_NAME_BASE + static_cast<UINT>(mode), std::string());
  for (const auto& [title, description] : steps) list.AddHeader(title, LoadString(description));
  list.AddHeader(IDS_WIZARD_LAST_STEP, std::string());
  list.SetActiveTab(active);
  list.SetFixedTab(1);
}

void CWizardPropertySheet::OnLButtonDown(UINT flags, CPoint point) {
  // A real click always carries MK_LBUTTON; flags 0 is a step-list click a page relayed.
  if (flags != 0) {
    CPropertySheet::OnLButtonDown(flags, point);
    return;
  }
  // The closing entry's number equals the page count: the choice page and three steps make 4
  // pages, and the entry is 4. Posting a Finish click lets the relaying page return first and then
  // takes the same path as the real button.
  if (point.x == GetPageCount()) {
    CWnd* finish = GetDlgItem(ID_WIZFINISH);
    PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_WIZFINISH), BN_CLICKED),
                reinterpret_cast<LPARAM>(finish != nullptr ? finish->GetSafeHwnd() : nullptr));
    return;
  }
  // The other entries number the pages directly; a click on the current page's own entry does
  // nothing.
  if (point.x != GetActiveIndex()) SetActivePage(point.x);
}
