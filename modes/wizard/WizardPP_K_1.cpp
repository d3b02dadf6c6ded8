/*
 * Runs the first step of the chart wizard: symbol, symbol list, rotation, frequency, line width
 * and display switches. Most settings live in members that ReadModeData loads, InitControls shows,
 * OnCommand updates and WriteModeData stores. The symbol and its list go straight to the wizard's
 * own copy when they are chosen, through OfferSymbol and OnChooseList. A typed symbol is resolved
 * when the edit loses the focus or the page is left, and m_edit.busy keeps the focus handler from
 * acting during another search or while the page closes.
 */
#include "modes/wizard/WizardPP_K_1.h"

#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/SymbolRecord.h"
#include "modes/KSheetTexts.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardListName.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "ta/kchart/KChartModeData.h"

namespace {

// The search button's look: the kit's extended style.
constexpr DWORD kSearchButtonStyle = 2;
// Alt with this key presses the search button.
constexpr UINT kSearchKey = 'X';
// Stored line widths run from 1; the combo's entries from 0.
constexpr int kFirstLineWidth = 1;

// The check boxes that copy their state into a switch of the page.
struct KFlagBox {
  int id;
  int CWizardPP_K_1::*field;
};

}  // namespace

CWizardPP_K_1::CWizardPP_K_1()
    : CWizardStepPage(IDD_WIZARD_K_1, PM_KCHART, KWizardStepTexts(), KWizardStepOf(IDD_WIZARD_K_1), true) {}

CWizardPP_K_1::~CWizardPP_K_1() = default;

CKChartModeData* CWizardPP_K_1::Copy() const { return dynamic_cast<CKChartModeData*>(GetOwnCopy()); }

void CWizardPP_K_1::BuildPage(CDialogTemplate& tpl) {
  BuildWizardStepFrame(tpl, KSheetText(kTextKGeneralPage));
  tpl.Static(0, KSheetText(kTextKSymbol), CRect(8, 12, 70, 32));
  // The edit ends at 300 and leaves 304 to 328 for the search button that OnInitDialog creates;
  // the cycle box and the width box have gaps of the same sort.
  tpl.Edit(IDC_WIZARD_K_SYMBOL, CRect(74, 10, 300, 32), ES_AUTOHSCROLL);
  tpl.Static(0, KSheetText(kTextKList), CRect(8, 44, 70, 64));
  tpl.Edit(IDC_WIZARD_K_LIST_NAME, CRect(74, 42, 300, 64), ES_READONLY);
  tpl.Button(IDC_WIZARD_K_LIST_CHOOSE, KSheetText(kTextKChooseList), CRect(304, 42, 380, 64));
  tpl.Button(IDC_WIZARD_K_LOCK, KSheetText(kTextKLock), CRect(74, 74, 200, 94), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZARD_K_UNLOCK, KSheetText(kTextKUnlock), CRect(204, 74, 330, 94), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_WIZARD_K_SYMBOL_ROTATE, KSheetText(kTextKRotate), CRect(8, 106, 160, 126));
  tpl.Static(0, KSheetText(kTextKSeconds), CRect(236, 106, 280, 126));
  tpl.Static(0, KSheetText(kTextKFreq), CRect(8, 140, 70, 160));
  tpl.ComboBox(IDC_WIZARD_K_FREQ, CRect(74, 138, 200, 162), CBS_DROPDOWNLIST);
  tpl.Static(0, KSheetText(kTextKLineWidth), CRect(212, 140, 270, 160));
  tpl.CheckBox(IDC_WIZARD_K_SHOW_GRID, KSheetText(kTextKGrid), CRect(8, 178, 200, 198));
  tpl.CheckBox(IDC_WIZARD_K_SHOW_SYMBOL_ID, KSheetText(kTextKSymbolId), CRect(204, 178, 400, 198));
  tpl.CheckBox(IDC_WIZARD_K_SHOW_HIGH_LOW, KSheetText(kTextKHighLow), CRect(8, 206, 200, 226));
  tpl.CheckBox(IDC_WIZARD_K_FIXED_INSPECT, KSheetText(kTextKFixedInspect), CRect(204, 206, 400, 226));
  tpl.CheckBox(IDC_WIZARD_K_SHOW_DR, KSheetText(kTextKDR), CRect(8, 234, 200, 254));
  tpl.CheckBox(IDC_WIZARD_K_SHOW_TITLE, KSheetText(kTextKTitle), CRect(204, 234, 400, 254));
}

BOOL CWizardPP_K_1::OnInitDialog() {
  // This calls CModePropertyPage directly, not the step's base class, and runs InitControls itself
  // at the end, when the search button, cycle box and width box exist.
  CModePropertyPage::OnInitDialog();
  m_toolTip = std::make_unique<CToolTipCtrl>();
  m_toolTip->Create(this);
  m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  m_search.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(304, 10, 328, 32), this, IDC_WIZARD_K_SEARCH);
  m_search.SetIcon(&m_buttonImages, kModeImageSearch);
  m_search.SetXButtonStyle(kSearchButtonStyle, TRUE);
  m_toolTip->AddWindowTool(&m_search, LoadString(IDS_TICK_SEARCH_TIP));
  m_cycle.Create(WS_CHILD | WS_VISIBLE, CRect(164, 104, 230, 128), this, IDC_WIZARD_K_SYMBOL_CYCLE);
  m_cycle.SetRange(kTickCycleMin, kTickCycleMax);
  m_lineWidths.Create(CRect(274, 138, 380, 162), this, IDC_WIZARD_K_LINE_WIDTH);
  if (CWnd* separator = GetDlgItem(IDC_WIZARD_SEPARATOR)) separator->ShowWindow(SW_HIDE);
  InitControls();
  return TRUE;
}

void CWizardPP_K_1::ReadModeData(CModeData* data) {
  auto* k = dynamic_cast<CKChartModeData*>(data);
  if (k == nullptr) return;
  m_lockSymbol = k->GetLockSymbol() ? 1 : 0;
  m_showGrid = k->GetShowGrid() ? 1 : 0;
  m_showTitle = k->GetShowTitle() ? 1 : 0;
  m_symbolRotate = k->GetSymbolRotate() ? 1 : 0;
  m_showSymbolID = k->GetShowSymbolID() ? 1 : 0;
  m_lineWidth = k->GetLineWidth();
  m_freq = k->GetFreqType();
  m_symbolCycleTime = k->GetSymbolCycleTime();
  m_showHighLowPrice = k->GetShowHighLowPrice() ? 1 : 0;
  m_fixedShowInspectWnd = k->GetFixedShowInspectWnd() ? 1 : 0;
  // Ex-rights marks belong to the day-and-longer frequencies only: elsewhere the switch shows cleared.
  m_showDR = k->GetShowDRForFreq();
}

void CWizardPP_K_1::WriteModeData(CModeData* data) {
  auto* k = dynamic_cast<CKChartModeData*>(data);
  if (k == nullptr) return;
  k->SetShowSymbolID(m_showSymbolID);
  k->SetSymbolRotate(m_symbolRotate);
  // The box is read only if its window exists; a step that was never opened keeps the value from
  // ReadModeData.
  if (m_cycle.GetSafeHwnd() != nullptr) m_symbolCycleTime = m_cycle.GetValue();
  // The spin's number counts only while the symbols rotate; otherwise the stored cycle time stays.
  if (m_symbolRotate != 0) k->SetSymbolCycleTime(m_symbolCycleTime);
  k->SetFreq(m_freq);
  k->SetShowGrid(m_showGrid);
  k->SetShowTitle(m_showTitle);
  k->SetLineWidth(m_lineWidth);
  k->SetLockSymbol(m_lockSymbol);
  k->SetShowHighLowPrice(m_showHighLowPrice);
  k->SetFixedShowInspectWnd(m_fixedShowInspectWnd != 0 ? 1 : 0);
  k->SetShowDR(m_showDR);
}

void CWizardPP_K_1::InitControls() {
  // Clears a flag left by an earlier leave, so that OnSymbolLeft acts again.
  m_edit.busy = FALSE;
  CKChartModeData* copy = Copy();
  if (copy != nullptr) {
    std::string symbol;
    // Without a symbol of its own the copy's list supplies its first one. That symbol is only
    // shown here; nothing stores it in the copy at this point.
    if ((!copy->GetSymbolID(symbol) || symbol.empty()) && g_pStockMgr != nullptr)
      g_pStockMgr->GetFirstSymbolOfList(symbol, copy->GetListID(1));
    ShowSymbolText(symbol, TRUE);
  }
  SetCheck(IDC_WIZARD_K_SHOW_SYMBOL_ID, m_showSymbolID != 0);
  SetCheck(IDC_WIZARD_K_SYMBOL_ROTATE, m_symbolRotate != 0);
  // Reads the rotation box's state from the control, so it must follow the SetCheck above.
  EnableRotation();
  m_cycle.SetValue(m_symbolCycleTime);
  if (copy != nullptr) {
    const CListID* list = copy->GetListID(1);
    ShowListName(list != nullptr ? list->GetType() : 0, list != nullptr ? list->GetText() : std::string());
  }
  // Tick is not kept in this step: it is replaced by the next frequency value, and since the
  // member changes, that value is also what OnKillActive and WriteModeData store.
  if (m_freq == CFrequencyUtility::kTick) m_freq = CFrequencyUtility::kTick + 1;
  FillKFrequencyCombo(GetDlgItemAs<CComboBox>(IDC_WIZARD_K_FREQ), m_freq);
  SetCheck(IDC_WIZARD_K_SHOW_GRID, m_showGrid != 0);
  SetCheck(IDC_WIZARD_K_SHOW_TITLE, m_showTitle != 0);
  m_lineWidths.InitWidths();
  m_lineWidths.SelectWidth(m_lineWidth);
  CheckRadioIn({IDC_WIZARD_K_LOCK, IDC_WIZARD_K_UNLOCK}, m_lockSymbol != 0 ? IDC_WIZARD_K_LOCK : IDC_WIZARD_K_UNLOCK);
  SetCheck(IDC_WIZARD_K_SHOW_HIGH_LOW, m_showHighLowPrice != 0);
  SetCheck(IDC_WIZARD_K_FIXED_INSPECT, m_fixedShowInspectWnd != 0);
  SetCheck(IDC_WIZARD_K_SHOW_DR, m_showDR != 0);
  CWizardStepPage::InitControls();
}

void CWizardPP_K_1::ShowSymbolText(const std::string& symbol, BOOL listed) {
  std::string text;
  // An empty symbol or a failed lookup leaves both the edit and m_edit.shown as they were. listed
  // picks which of the two formatters is asked.
  if (symbol.empty() || !(listed ? FormatListedSymbolInfo(symbol, text) : FormatSymbolInfo(symbol, text))) return;
  // Set together with the edit's text, so the two match until the user types.
  m_edit.shown = text;
  SetDlgItemText(IDC_WIZARD_K_SYMBOL, text);
}

void CWizardPP_K_1::ShowListName(int type, const std::string& name) {
  // A list that is gone leaves the edit as it was.
  std::string shown;
  if (WizardListName(type, name, false, shown)) SetDlgItemText(IDC_WIZARD_K_LIST_NAME, shown);
}

std::string CWizardPP_K_1::DefaultListFirstSymbol() {
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  SymbolRecord record;
  const int at = lists != nullptr ? lists->GetDefaultListIndex() : -1;
  // A missing manager gives -1 and stops here before lists is used; otherwise entry 0 of the
  // default user list is asked for.
  if (at < 0 || !lists->GetKVSymbolInfo(kListUser, at, 0, record)) return std::string();
  return record.GetID();
}

BOOL CWizardPP_K_1::OfferSymbol(const std::string& symbol) {
  CKChartModeData* copy = Copy();
  // A symbol the copy refuses stays on show, but the copy keeps its own.
  if (copy == nullptr || !copy->SetSymbolID(symbol, FALSE, 1)) return FALSE;
  copy->EnsureCompareSymbol();
  return TRUE;
}

// Searches for the text, shows what was found and offers it to the copy; a failed search or lookup
// changes neither. The result of OfferSymbol is not passed on, so TRUE means a symbol was found
// and shown, not that the copy took it.
BOOL CWizardPP_K_1::ResolveSymbol(const std::string& text) {
  if (g_pStockMgr == nullptr || g_pStockMgr->GetSymbolListMgr() == nullptr) return FALSE;
  std::string found;
  if (!SearchSymbol(this, text, found) || found.empty()) return FALSE;
  std::string display;
  if (!FormatSymbolInfo(found, display)) return FALSE;
  m_edit.shown = display;
  SetDlgItemText(IDC_WIZARD_K_SYMBOL, display);
  OfferSymbol(found);
  return TRUE;
}

// A locked symbol disables both the rotation box and its period; unlocked, the period also needs
// the box ticked. The lock leaves m_symbolRotate alone, so unlocking brings the earlier choice
// back.
void CWizardPP_K_1::EnableRotation() {
  Enable(IDC_WIZARD_K_SYMBOL_ROTATE, m_lockSymbol == 0);
  m_cycle.EnableWindow(m_lockSymbol == 0 && IsChecked(IDC_WIZARD_K_SYMBOL_ROTATE));
}

void CWizardPP_K_1::OnChooseList() {
  if (g_pStockMgr == nullptr || g_pStockMgr->GetSymbolListMgr() == nullptr) return;
  CKChartModeData* copy = Copy();
  CListID* list = copy != nullptr ? copy->GetListID(1) : nullptr;
  // The dialog starts from the current list and puts the choice in the same two variables; a
  // cancelled dialog returns before the edit or the copy's list is set.
  int type = list != nullptr ? list->GetType() : 0;
  std::string name = list != nullptr ? list->GetText() : std::string();
  if (!CKVSymbolListMgr::DoSelectUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this, type, name, 1, 0))
    return;
  ShowListName(type, name);
  if (list != nullptr) copy->InitListID(*list, type, name);
}

void CWizardPP_K_1::OnSymbolLeft() {
  // Nothing is searched while another handler holds busy or while the edit still has the text the
  // page put there.
  if (m_edit.busy || !ShouldResolveOnLeave() || m_edit.ShowsTyped(this)) return;
  // An empty edit stays empty.
  const std::string typed = m_edit.Typed(this);
  if (typed.empty()) return;
  ResolveSymbol(typed);
  GotoDlgCtrl(GetDlgItem(IDC_WIZARD_K_SYMBOL));
}

BOOL CWizardPP_K_1::OnKillActive() {
  // The frequency goes to the copy when the page is left, without waiting for WriteModeData.
  if (CKChartModeData* copy = Copy()) copy->SetFreq(m_freq);
  if (m_edit.ShowsTyped(this)) {
    m_edit.busy = FALSE;
  } else {
    // Set before the search, so an edit losing the focus to it does not start a second one through
    // OnSymbolLeft. A search without a result does not hold the page back: ResolveSymbol's answer
    // is not used.
    m_edit.busy = TRUE;
    const std::string typed = m_edit.Typed(this);
    if (typed.empty()) {
      // An emptied edit takes the default list's first symbol.
      const std::string first = DefaultListFirstSymbol();
      if (!first.empty()) {
        OfferSymbol(first);
        ShowSymbolText(first);
      }
    } else {
      ResolveSymbol(typed);
    }
  }
  return CWizardStepPage::OnKillActive();
}

void CWizardPP_K_1::OnCancel() {
  // Closing can take the focus from the edit; the flag keeps that from starting a symbol search.
  m_edit.busy = TRUE;
  CWizardStepPage::OnCancel();
}

void CWizardPP_K_1::DoDataExchange(CDataExchange* dx) {
  DDX_SpinBox(dx, IDC_WIZARD_K_SYMBOL_CYCLE, m_cycle, kTickCycleMin, kTickCycleMax, 0, m_symbolCycleTime);
  // Checked while the page's rotation is on: the number is written at Finish exactly then.
  if (m_symbolRotate != 0)
    DDV_MinMaxSpinBox(dx, IDC_WIZARD_K_SYMBOL_CYCLE, m_cycle, kTickCycleMin, kTickCycleMax, 0, m_symbolCycleTime);
}

BOOL CWizardPP_K_1::PreTranslateMessage(MSG* msg) {
  // Alt with a letter arrives as WM_SYSKEYDOWN. It starts the same empty search as a click on the
  // button, so it is tied to the button being enabled, and TRUE ends the message's handling here.
  if (msg != nullptr && msg->message == WM_SYSKEYDOWN && msg->wParam == kSearchKey && m_search.IsWindowEnabled()) {
    ResolveSymbol(std::string());
    return TRUE;
  }
  return CWizardStepPage::PreTranslateMessage(msg);
}

BOOL CWizardPP_K_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (code == EN_KILLFOCUS && id == IDC_WIZARD_K_SYMBOL) {
    OnSymbolLeft();
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == IDC_WIZARD_K_FREQ) {
    m_freq = KFrequencyComboSel(GetDlgItemAs<CComboBox>(IDC_WIZARD_K_FREQ), m_freq);
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == IDC_WIZARD_K_LINE_WIDTH) {
    // Entry 0 is width 1 and entry 4 is width 5; with no selection the index is -1 and the width
    // stays.
    if (m_lineWidths.GetCurSel() >= 0) m_lineWidth = m_lineWidths.GetCurSel() + kFirstLineWidth;
    return TRUE;
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  // Only boxes with no further effect belong in this table. Rotation and the lock also change what
  // is enabled, so they have cases of their own below.
  static const KFlagBox kFlags[] = {
      {IDC_WIZARD_K_SHOW_GRID, &CWizardPP_K_1::m_showGrid},
      {IDC_WIZARD_K_SHOW_SYMBOL_ID, &CWizardPP_K_1::m_showSymbolID},
      {IDC_WIZARD_K_SHOW_HIGH_LOW, &CWizardPP_K_1::m_showHighLowPrice},
      {IDC_WIZARD_K_FIXED_INSPECT, &CWizardPP_K_1::m_fixedShowInspectWnd},
      {IDC_WIZARD_K_SHOW_DR, &CWizardPP_K_1::m_showDR},
      {IDC_WIZARD_K_SHOW_TITLE, &CWizardPP_K_1::m_showTitle},
  };
  for (const KFlagBox& box : kFlags)
    if (box.id == id) {
      this->*box.field = IsChecked(id) ? 1 : 0;
      return TRUE;
    }
  switch (id) {
    case IDC_WIZARD_K_SEARCH:
      // The search can take the focus from the edit; busy is cleared afterwards so that later
      // typing is resolved again.
      m_edit.busy = TRUE;
      ResolveSymbol(std::string());
      m_edit.busy = FALSE;
      return TRUE;
    case IDC_WIZARD_K_LIST_CHOOSE:
      OnChooseList();
      return TRUE;
    case IDC_WIZARD_K_LOCK:
    case IDC_WIZARD_K_UNLOCK:
      // The radio pair is set first, because the lock state is read back from the control.
      CheckRadioIn({IDC_WIZARD_K_LOCK, IDC_WIZARD_K_UNLOCK}, id);
      m_lockSymbol = IsChecked(IDC_WIZARD_K_LOCK);
      EnableRotation();
      return TRUE;
    case IDC_WIZARD_K_SYMBOL_ROTATE:
      m_symbolRotate = IsChecked(IDC_WIZARD_K_SYMBOL_ROTATE);
      EnableRotation();
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
