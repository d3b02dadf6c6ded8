/*
 * Edits the main symbol, watch list, locking and rotation of a performance pane. Plain options
 * travel from ReadModeData through the members to WriteModeData, while the symbol and the list are
 * taken from the wizard's copy in InitControls. Typed symbol text is resolved by ApplySymbolText,
 * which is reached from the search button, the search key, Enter, loss of focus and leaving the
 * step. It writes the symbol to the copy at once. The step texts built here serve the mode's other
 * steps too.
 */
#include "modes/wizard/WizardPP_Performance_1.h"

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardListName.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "ta/compare/EffectModeData.h"

namespace {

constexpr UINT IDS_PERF_STEP_TITLE_FIRST = 47144;
constexpr UINT IDS_PERF_STEP_TEXT_FIRST = 47243;
constexpr UINT kPerfSteps = 3;
constexpr int IDC_WP1_CYCLE = 1123;
constexpr int IDC_WP1_SHOW_SYMBOL_ID = 1200;
// The labels, those of the performance settings page (36750 + n).
UINT PerfStep1Text(int n) { return IDS_MODE_PERF_TEXT_FIRST + static_cast<UINT>(n); }

}  // namespace

CWizardStepPage::StepTexts PerformanceWizardStepTexts() {
  CWizardStepPage::StepTexts texts;
  // Titles and texts are two parallel runs of string ids, so the third step (n = 2) gets title
  // 47146 and text 47245.
  for (UINT n = 0; n < kPerfSteps; ++n) texts.emplace_back(IDS_PERF_STEP_TITLE_FIRST + n, IDS_PERF_STEP_TEXT_FIRST + n);
  return texts;
}

CWizardPP_Performance_1::CWizardPP_Performance_1()
    : CWizardStepPage(IDD_WIZARD_PERF_1, PM_EFFECT, PerformanceWizardStepTexts(), 1, true) {}

void CWizardPP_Performance_1::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(PerfStep1Text(0)));
  tpl.Static(0, LoadString(PerfStep1Text(1)), CRect(8, 14, 80, 34));
  tpl.Edit(IDC_PERF_SYMBOL, CRect(84, 12, 270, 34), ES_AUTOHSCROLL);
  tpl.Static(0, LoadString(PerfStep1Text(3)), CRect(8, 48, 80, 68));
  // The list name is display only: the field is disabled and filled by ShowListName, and the list
  // is changed through the button beside it.
  tpl.Edit(IDC_PERF_LIST_NAME, CRect(84, 46, 290, 68), WS_DISABLED);
  tpl.Button(IDC_PERF_LIST_CHOOSE, LoadString(PerfStep1Text(4)), CRect(296, 45, 400, 69));
  tpl.Button(IDC_PERF_LOCK, LoadString(PerfStep1Text(5)), CRect(8, 80, 150, 100), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_PERF_UNLOCK, LoadString(PerfStep1Text(6)), CRect(156, 80, 300, 100), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_WP1_SHOW_SYMBOL_ID, LoadString(PerfStep1Text(7)), CRect(8, 108, 300, 128));
  tpl.CheckBox(IDC_PERF_ROTATE, LoadString(PerfStep1Text(8)), CRect(8, 136, 150, 156));
}

BOOL CWizardPP_Performance_1::OnInitDialog() {
  // The spin box and the search button are not in the template. They fill the gaps left there,
  // from 156 beside the rotation check box and from 274 beside the symbol field, and must exist
  // before InitControls uses them.
  m_spinCycle.Create(WS_CHILD | WS_VISIBLE, CRect(156, 134, 226, 156), this, IDC_WP1_CYCLE);
  m_spinCycle.SetRange(kPerfCycleMin, kPerfCycleMax);
  m_spinCycle.SetDecimals(0);
  m_btnSearch.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(274, 11, 298, 35), this, IDC_PERF_SEARCH);
  if (m_images.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent))
    m_btnSearch.SetIcon(&m_images, kModeImageSearch);
  m_btnSearch.SetBtnStyle(kModeIconStyleList, 1);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (m_toolTip->Create(this)) m_toolTip->AddWindowTool(&m_btnSearch, LoadString(IDS_PERF_SEARCH_TIP));
  return CWizardStepPage::OnInitDialog();
}

// The symbol and the list are not read here; InitControls takes them from the wizard's copy.
void CWizardPP_Performance_1::ReadModeData(CModeData* data) {
  auto* effect = dynamic_cast<CEffectModeData*>(data);
  if (effect == nullptr) return;
  m_showSymbolId = effect->GetShowSymbolID();
  m_rotate = effect->GetRotate();
  m_cycleTime = effect->GetCycleTime();
  m_lock = effect->GetLockSymbol();
}

void CWizardPP_Performance_1::WriteModeData(CModeData* data) {
  auto* effect = dynamic_cast<CEffectModeData*>(data);
  if (effect == nullptr) return;
  effect->SetSymbolID(m_symbol, FALSE, 0);
  effect->SetKeptInt(CEffectModeData::kAttrShowSymbolID, m_showSymbolId);
  effect->SetRotate(m_rotate);
  // With rotation off the copy keeps its cycle time.
  if (m_rotate != 0) effect->SetCycleTime(m_cycleTime);
  effect->SetLockSymbol(m_lock);
  // The chosen list is written into the list object the data already owns, by type and text. Data
  // without a list 1 is left without one.
  if (CListID* list = effect->GetListID(1)) effect->InitListID(*list, m_listId.GetType(), m_listId.GetText());
}

void CWizardPP_Performance_1::ShowListName() {
  SetDlgItemText(IDC_PERF_LIST_NAME, PerformanceListName(m_listId.GetType(), m_listId.GetText(), true));
}

void CWizardPP_Performance_1::InitControls() {
  m_symbolEdit.busy = FALSE;
  auto* effect = dynamic_cast<CEffectModeData*>(GetOwnCopy());
  if (effect != nullptr) {
    // Without a symbol the watch list's first.
    effect->GetSymbolID(m_symbol);
    // The list has to be taken over before the fallback below, which looks up the first symbol of
    // m_listId.
    if (CListID* list = effect->GetListID(1)) m_listId = *list;
    if (m_symbol.empty() && g_pStockMgr != nullptr) g_pStockMgr->GetFirstSymbol(m_symbol, &m_listId);
  }
  m_symbolEdit.Show(this, m_symbol);
  SetCheck(IDC_PERF_ROTATE, m_rotate != 0);
  m_spinCycle.EnableWindow(m_rotate != 0);
  // The cycle time is shown with rotation off as well, in a disabled box.
  m_spinCycle.SetValue(m_cycleTime);
  CheckRadioIn({IDC_PERF_LOCK, IDC_PERF_UNLOCK}, m_lock != 0 ? IDC_PERF_LOCK : IDC_PERF_UNLOCK);
  SetCheck(IDC_WP1_SHOW_SYMBOL_ID, m_showSymbolId != 0);
  ShowListName();
  CWizardStepPage::InitControls();
}

void CWizardPP_Performance_1::DoDataExchange(CDataExchange* dx) {
  // With rotation off the spin box is neither read nor checked, so m_cycleTime stays as it is and
  // its range cannot block the step.
  if (m_rotate != 0) {
    DDX_SpinBox(dx, IDC_WP1_CYCLE, m_spinCycle, kPerfCycleMin, kPerfCycleMax, 0, m_cycleTime);
    DDV_MinMaxSpinBox(dx, IDC_WP1_CYCLE, m_spinCycle, kPerfCycleMin, kPerfCycleMax, 0, m_cycleTime);
  }
}

// UpdateData runs DoDataExchange, and a cycle time out of range makes it return FALSE.
BOOL CWizardPP_Performance_1::SaveData() { return UpdateData(TRUE); }

void CWizardPP_Performance_1::ApplySymbolText(const std::string& text) {
  // Resolving may move the focus. The flag keeps the EN_KILLFOCUS this raises from starting a
  // second resolution of the same text.
  m_symbolEdit.busy = TRUE;
  std::string found;
  // A text that leads to no symbol leaves m_symbol alone, and the copy is then given the earlier
  // symbol again.
  if (m_symbolEdit.Resolve(this, text, found)) m_symbol = found;
  // The comparison step reads the main symbol from the copy.
  if (CModeData* copy = GetOwnCopy()) copy->SetSymbolID(m_symbol, FALSE, 0);
  m_symbolEdit.busy = FALSE;
}

BOOL CWizardPP_Performance_1::OnKillActive() {
  const std::string typed = m_symbolEdit.Typed(this);
  // Catches a changed text that no loss of focus has resolved yet. An empty field is passed over
  // and the symbol stays. The outcome of the lookup does not hold the user here; only the base
  // class can refuse.
  if (!typed.empty() && !m_symbolEdit.ShowsTyped(this)) ApplySymbolText(typed);
  return CWizardStepPage::OnKillActive();
}

void CWizardPP_Performance_1::Search() {
  // An emptied field also passes an empty text, so it is treated like the symbol already on show.
  ApplySymbolText(m_symbolEdit.ShowsTyped(this) ? std::string() : m_symbolEdit.Typed(this));
}

BOOL CWizardPP_Performance_1::PreTranslateMessage(MSG* msg) {
  // The key works only while the button could be clicked.
  if (IsModeSearchKey(msg) && m_btnSearch.IsWindowEnabled()) {
    Search();
    return TRUE;
  }
  CWnd* edit = GetDlgItem(IDC_PERF_SYMBOL);
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && edit != nullptr &&
      msg->hwnd == edit->GetSafeHwnd()) {
    // Enter resolves a changed text and never advances the wizard.
    if (!m_symbolEdit.ShowsTyped(this)) ApplySymbolText(m_symbolEdit.Typed(this));
    // Enter is swallowed for the symbol field alone; in other controls it goes to the base class.
    // Unlike loss of focus, Enter hands an emptied field on to ApplySymbolText too.
    return TRUE;
  }
  return CWizardStepPage::PreTranslateMessage(msg);
}

BOOL CWizardPP_Performance_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_PERF_SYMBOL && code == EN_KILLFOCUS) {
    // Three conditions guard the lookup: none is running already, leaving the field should resolve
    // at all, and the text differs from the symbol on show.
    if (!m_symbolEdit.busy && ShouldResolveOnLeave() && !m_symbolEdit.ShowsTyped(this)) {
      const std::string typed = m_symbolEdit.Typed(this);
      // An emptied field keeps the symbol.
      if (!typed.empty()) ApplySymbolText(typed);
    }
    return TRUE;
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_PERF_SEARCH: Search(); return TRUE;
    case IDC_PERF_LIST_CHOOSE:
      // The name is refreshed only when a list was chosen. The choice stays in m_listId until
      // WriteModeData, and the main symbol does not change with it.
      if (ChooseSymbolList(this, m_listId)) ShowListName();
      return TRUE;
    case IDC_PERF_LOCK:
    case IDC_PERF_UNLOCK: m_lock = CheckPairChoice(IDC_PERF_LOCK, IDC_PERF_UNLOCK, id); return TRUE;
    case IDC_WP1_SHOW_SYMBOL_ID: m_showSymbolId = IsChecked(id) ? 1 : 0; return TRUE;
    case IDC_PERF_ROTATE: m_rotate = CheckEnabling(id, m_spinCycle); return TRUE;
    default: return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
