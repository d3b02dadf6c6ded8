/*
 * Carries the symbol, list, lock and rotation settings between a tick mode's data and the
 * controls. ReadModeData loads the plain settings into members, InitControls shows them and
 * fetches symbol and list from the wizard's copy, the command handlers change them, and
 * WriteModeData hands them on. Typed text goes through ApplySymbolText, whether the lookup starts
 * from the search button, Enter, leaving the edit or leaving the page. These paths share m_edit:
 * its busy flag keeps a lost focus from starting another lookup, and its shown text tells a
 * displayed symbol from newly typed text.
 */
#include "modes/wizard/WizardPP_Tick_1.h"

#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "modes/ModeConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "tick/TickModeData.h"

namespace {

// The search button's look: the kit's extended style.
constexpr DWORD kSearchButtonStyle = 2;
// Alt with this key presses the search button.
constexpr UINT kSearchKey = 'X';

}  // namespace

CWizardPP_Tick_1::CWizardPP_Tick_1() : CWizardStepPage(IDD_WIZARD_TICK_1, PM_TICK, TickWizardStepTexts(), 1, true) {}

CWizardPP_Tick_1::~CWizardPP_Tick_1() = default;

// Null when there is no copy or it is not tick data, so callers test the result before using it.
CTickModeData* CWizardPP_Tick_1::Copy() const { return dynamic_cast<CTickModeData*>(GetOwnCopy()); }

// The search button and the cycle spin box are not in this template. OnInitDialog creates them in
// the gaps left here: the symbol edit ends at 300, for instance, and the button starts at 304.
void CWizardPP_Tick_1::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(IDS_TICK_STEP_CAPTION));
  tpl.Static(0, LoadString(IDS_TICK_STEP_SYMBOL), CRect(8, 12, 70, 32));
  tpl.Edit(IDC_WIZARD_TICK_SYMBOL, CRect(74, 10, 300, 32), ES_AUTOHSCROLL);
  tpl.Static(0, LoadString(IDS_TICK_STEP_LIST), CRect(8, 44, 70, 64));
  tpl.Edit(IDC_WIZARD_TICK_LIST_NAME, CRect(74, 42, 300, 64), ES_READONLY);
  tpl.Button(IDC_WIZARD_TICK_LIST_CHOOSE, LoadString(IDS_TICK_STEP_CHOOSE), CRect(304, 42, 380, 64));
  tpl.Button(IDC_WIZARD_TICK_LOCK, LoadString(IDS_TICK_STEP_LOCK), CRect(74, 74, 200, 94), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZARD_TICK_UNLOCK, LoadString(IDS_TICK_STEP_UNLOCK), CRect(204, 74, 330, 94), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_WIZARD_TICK_SYMBOL_ROTATE, LoadString(IDS_TICK_STEP_SYMBOL_ROTATE), CRect(8, 110, 160, 130));
  tpl.CheckBox(IDC_WIZARD_TICK_SHOW_SYMBOL_ID, LoadString(IDS_TICK_STEP_SHOW_SYMBOL_ID), CRect(8, 142, 200, 162));
}

BOOL CWizardPP_Tick_1::OnInitDialog() {
  // The call names CModePropertyPage, so an OnInitDialog in the class between would be bypassed;
  // the page calls InitControls itself further down.
  CModePropertyPage::OnInitDialog();
  m_toolTip = std::make_unique<CToolTipCtrl>();
  m_toolTip->Create(this);
  // The picture list is a member because the search button is given a pointer to it and needs it
  // for as long as it paints.
  m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  m_search.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(304, 10, 328, 32), this, IDC_WIZARD_TICK_SEARCH);
  m_search.SetIcon(&m_buttonImages, kModeImageSearch);
  m_search.SetXButtonStyle(kSearchButtonStyle, TRUE);
  m_toolTip->AddWindowTool(&m_search, LoadString(IDS_TICK_SEARCH_TIP));
  m_cycle.Create(WS_CHILD | WS_VISIBLE, CRect(164, 108, 230, 132), this, IDC_WIZARD_TICK_SYMBOL_CYCLE);
  m_cycle.SetRange(kTickCycleMin, kTickCycleMax);
  if (CWnd* separator = GetDlgItem(IDC_WIZARD_SEPARATOR)) separator->ShowWindow(SW_HIDE);
  // Comes last because InitControls enables the spin box and fills it through UpdateData, which
  // needs its window.
  InitControls();
  return TRUE;
}

// Symbol and list are not read here: InitControls takes them from the wizard's copy. Data of
// another mode leaves the members as they were.
void CWizardPP_Tick_1::ReadModeData(CModeData* data) {
  auto* tick = dynamic_cast<CTickModeData*>(data);
  if (tick == nullptr) return;
  m_showSymbolID = tick->GetShowSymbolID();
  m_symbolRotate = tick->GetSymbolRotate();
  m_symbolCycleTime = tick->GetSymbolCycleTime();
  m_lock = tick->IsSymbolLocked() ? 1 : 0;
}

void CWizardPP_Tick_1::WriteModeData(CModeData* data) {
  auto* tick = dynamic_cast<CTickModeData*>(data);
  if (tick == nullptr) return;
  tick->SetSymbolID(m_symbol, 0, 0);
  tick->SetShowSymbolID(m_showSymbolID);
  tick->SetSymbolRotate(m_symbolRotate);
  // Without a window for the spin box, the time loaded by ReadModeData stands.
  if (m_cycle.GetSafeHwnd() != nullptr) m_symbolCycleTime = m_cycle.GetValue();
  // With rotation off, the data keeps its own cycle time, whatever the disabled spin box shows.
  if (m_symbolRotate != 0) tick->SetSymbolCycleTime(m_symbolCycleTime);
  tick->SetLockSymbol(m_lock);
  if (CListID* list = tick->GetListID(1)) tick->InitListID(*list, m_listID.GetType(), m_listID.GetText());
}

void CWizardPP_Tick_1::InitControls() {
  m_edit.busy = FALSE;
  if (CTickModeData* copy = Copy()) {
    // A copy without a symbol shows its watch list's first symbol, which it holds from now on.
    std::string symbol;
    // Both a failed read and an empty symbol count as no symbol.
    if ((!copy->GetSymbolID(symbol) || symbol.empty()) && g_pStockMgr != nullptr)
      g_pStockMgr->GetFirstSymbolOfList(symbol, copy->GetListID(1));
    m_symbol = symbol;
    copy->SetSymbolID(m_symbol, 0, 0);
    // Shown only when the symbol trades on an exchange of the feed's table; else the edit starts empty.
    std::string text;
    if (!m_symbol.empty() && FormatListedSymbolInfo(m_symbol, text)) {
      // Set together with the edit's text, so that ShowsTyped does not take the display text for
      // something the user typed.
      m_edit.shown = text;
      SetDlgItemText(IDC_WIZARD_TICK_SYMBOL, text);
    } else {
      SetDlgItemText(IDC_WIZARD_TICK_SYMBOL, std::string());
    }
    if (const CListID* list = copy->GetListID(1)) m_listID.SetData(list->GetType(), list->GetText(), 1);
  }
  SetCheck(IDC_WIZARD_TICK_SHOW_SYMBOL_ID, m_showSymbolID != 0);
  SetCheck(IDC_WIZARD_TICK_SYMBOL_ROTATE, m_symbolRotate != 0);
  m_cycle.EnableWindow(m_symbolRotate != 0);
  // Runs DoDataExchange towards the controls, which puts m_symbolCycleTime into the spin box.
  UpdateData(FALSE);
  CheckRadioIn({IDC_WIZARD_TICK_LOCK, IDC_WIZARD_TICK_UNLOCK}, m_lock != 0 ? IDC_WIZARD_TICK_LOCK : IDC_WIZARD_TICK_UNLOCK);
  ShowListName(m_listID.GetType(), m_listID.GetText());
  CWizardStepPage::InitControls();
}

void CWizardPP_Tick_1::DoDataExchange(CDataExchange* dx) {
  DDX_SpinBox(dx, IDC_WIZARD_TICK_SYMBOL_CYCLE, m_cycle, kTickCycleMin, kTickCycleMax, 0, m_symbolCycleTime);
  // The range is checked only while rotation is on, so a value in the disabled spin box cannot
  // hold the user on the page.
  if (m_symbolRotate != 0)
    DDV_MinMaxSpinBox(dx, IDC_WIZARD_TICK_SYMBOL_CYCLE, m_cycle, kTickCycleMin, kTickCycleMax, 0, m_symbolCycleTime);
}

void CWizardPP_Tick_1::ShowListName(int type, const std::string& id) {
  std::string name;
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  // Only symbol lists (types 1 and 6) and groups (2, 3 and 7) have names to show.
  const bool named = type == 1 || type == 2 || type == 3 || type == 6 || type == 7;
  if (lists != nullptr && named) {
    CListID list;
    list.SetData(type, id, 1);
    if (!lists->GetListName(list, name)) name.clear();
  }
  // Runs in every case: a type without names, such as 4, or a failed lookup clears the name of the
  // list shown before.
  SetDlgItemText(IDC_WIZARD_TICK_LIST_NAME, name);
}

void CWizardPP_Tick_1::ApplySymbolText(const std::string& text) {
  std::string found;
  // A cancelled or fruitless search keeps the old symbol. With symbol A held and a text that finds
  // nothing, A goes into the copy again and its display text replaces what was typed.
  if (SearchSymbol(this, text, found) && !found.empty()) m_symbol = found;
  if (CTickModeData* copy = Copy()) copy->SetSymbolID(m_symbol, 0, 0);
  std::string display;
  if (!m_symbol.empty() && FormatSymbolInfo(m_symbol, display)) {
    m_edit.shown = display;
    SetDlgItemText(IDC_WIZARD_TICK_SYMBOL, display);
  }
}

void CWizardPP_Tick_1::OnSearch() {
  // Busy spans the whole lookup: if the edit loses the focus meanwhile, OnSymbolLeft returns at
  // once.
  m_edit.busy = TRUE;
  // The shown symbol opens the search without a filter.
  ApplySymbolText(m_edit.ShowsTyped(this) ? std::string() : m_edit.Typed(this));
  m_edit.busy = FALSE;
}

void CWizardPP_Tick_1::OnChooseList() {
  if (g_pStockMgr == nullptr) return;
  int type = m_listID.GetType();
  std::string id = m_listID.GetText();
  // The choice works on local values, so backing out leaves the page's list and the shown name
  // unchanged.
  if (!CKVSymbolListMgr::DoSelectUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this, type, id, 1, 0))
    return;
  ShowListName(type, id);
  if (CTickModeData* copy = Copy())
    copy->InitListID(m_listID, type, id);
  else
    m_listID.SetData(type, id, 1);
}

void CWizardPP_Tick_1::OnSymbolLeft() {
  if (m_edit.busy || !ShouldResolveOnLeave() || m_edit.ShowsTyped(this)) return;
  // An empty edit stays empty: the page keeps its symbol.
  const std::string typed = m_edit.Typed(this);
  if (typed.empty()) return;
  ApplySymbolText(typed);
  // The focus returns to the edit after a lookup. Leaving again with the display text untouched
  // ends at the first test above.
  GotoDlgCtrl(GetDlgItem(IDC_WIZARD_TICK_SYMBOL));
}

BOOL CWizardPP_Tick_1::OnKillActive() {
  const std::string typed = m_edit.Typed(this);
  if (typed.empty() || !m_edit.ShowsTyped(this)) {
    // Busy until the search button or Enter ran once: coming back, leaving the edit looks nothing up.
    m_edit.busy = TRUE;
    // Text not yet looked up is resolved before the page is left, so the next step finds the
    // symbol in the copy. An empty edit sets busy too but looks nothing up.
    if (!typed.empty()) ApplySymbolText(typed);
  } else {
    m_edit.busy = FALSE;
  }
  return CWizardStepPage::OnKillActive();
}

void CWizardPP_Tick_1::OnCancel() {
  // Set before closing begins, so the edit losing its focus on the way out starts no lookup.
  m_edit.busy = TRUE;
  CWizardStepPage::OnCancel();
}

BOOL CWizardPP_Tick_1::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    CWnd* edit = GetDlgItem(IDC_WIZARD_TICK_SYMBOL);
    if (edit != nullptr && msg->hwnd == edit->GetSafeHwnd()) {
      // Enter in the symbol looks the text up; it presses neither Next nor Finish.
      if (!m_edit.ShowsTyped(this)) {
        m_edit.busy = TRUE;
        ApplySymbolText(m_edit.Typed(this));
        GotoDlgCtrl(edit);
        m_edit.busy = FALSE;
      }
      // Enter is swallowed even when nothing needed a lookup; otherwise the dialog would pass it
      // to its default button.
      return TRUE;
    }
  }
  // Alt combinations arrive as WM_SYSKEYDOWN. The virtual key of a letter is its capital, so Shift
  // and Caps Lock make no difference.
  if (msg != nullptr && msg->message == WM_SYSKEYDOWN && msg->wParam == kSearchKey && m_search.IsWindowEnabled()) {
    OnSearch();
    return TRUE;
  }
  return CWizardStepPage::PreTranslateMessage(msg);
}

BOOL CWizardPP_Tick_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == EN_KILLFOCUS && id == IDC_WIZARD_TICK_SYMBOL) {
    OnSymbolLeft();
    return TRUE;
  }
  if (HIWORD(wParam) != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_WIZARD_TICK_SEARCH:
      OnSearch();
      return TRUE;
    case IDC_WIZARD_TICK_LIST_CHOOSE:
      OnChooseList();
      return TRUE;
    case IDC_WIZARD_TICK_LOCK:
    case IDC_WIZARD_TICK_UNLOCK:
      CheckRadioIn({IDC_WIZARD_TICK_LOCK, IDC_WIZARD_TICK_UNLOCK}, id);
      // Locked wins when neither button is checked. A click on unlock gives 0 for the first test
      // and 0 for the second, so m_lock becomes 0.
      m_lock = IsChecked(IDC_WIZARD_TICK_LOCK) || !IsChecked(IDC_WIZARD_TICK_UNLOCK) ? 1 : 0;
      return TRUE;
    case IDC_WIZARD_TICK_SYMBOL_ROTATE:
      m_symbolRotate = IsChecked(IDC_WIZARD_TICK_SYMBOL_ROTATE);
      m_cycle.EnableWindow(m_symbolRotate != 0);
      return TRUE;
    case IDC_WIZARD_TICK_SHOW_SYMBOL_ID:
      m_showSymbolID = IsChecked(IDC_WIZARD_TICK_SHOW_SYMBOL_ID);
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
