/*
 * Runs the tick sheet's first page on the settings object that Data() looks up on each call.
 * BuildPage places the template's controls, OnInitDialog creates the remaining ones and ends in
 * LoadData, which fills them from that object. A resolved symbol, the two rotation switches and
 * the symbol ID switch are written back at once; the other choices wait in the controls or in
 * members until SaveData. Typed symbol text reaches ResolveSymbol through Enter, the search
 * button, loss of focus or leaving the page. Those paths raise m_bSearching meanwhile, so that a
 * focus change during the search does not start another one.
 */
#include "modes/ModePP_Tick_1.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_Tick.h"
#include "modes/ModeSymbolEdit.h"
#include "modes/TickKindList.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/TickModeData.h"
#include "util/DlgSeparator.h"

namespace {

// The page's texts, in the order of their strings from IDS_TICK1_TEXT_FIRST.
enum Tick1TextId : UINT {
  // Each value is an offset added to the first string ID, so kTick1TextFont is 16 and loads
  // IDS_TICK1_TEXT_FIRST + 16. An entry inserted in the middle shifts the later ones, and the
  // strings must shift with them.
  kTick1TextCaption = 0,
  kTick1TextSymbol,
  kTick1TextList,
  kTick1TextChoose,
  kTick1TextLock,
  kTick1TextUnlock,
  kTick1TextLayout,
  kTick1TextSubWindow,
  kTick1TextShowTab,
  kTick1TextTabTop,
  kTick1TextTabBottom,
  kTick1TextShowTitle,
  kTick1TextGroupInfo,
  kTick1TextRotate,
  kTick1TextSymbolRotate,
  kTick1TextShowSymbolId,
  kTick1TextFont,
};

std::string Tick1Text(Tick1TextId text) { return LoadString(IDS_TICK1_TEXT_FIRST + text); }

// Pixel geometry of the picture row: 68 wide at a step of 72 leaves gaps of 4. The fifth picture
// runs from 74 + 4 * 72 = 362 to 430, inside the page's width of 450, and the row ends at 172,
// above the sub-chart combo at 180.
constexpr int kTick1LayoutLeft = 74;
constexpr int kTick1LayoutTop = 104;
constexpr int kTick1LayoutStep = 72;
constexpr int kTick1LayoutSide = 68;

// Selects the row whose item data equals the value. Without a match it returns CB_ERR and leaves
// the current selection alone, which LoadData relies on.
int Tick1ComboSelectData(CComboBox* combo, int data) {
  if (combo == nullptr) return CB_ERR;
  for (int i = 0; i < combo->GetCount(); ++i)
    if (static_cast<int>(combo->GetItemData(i)) == data) return combo->SetCurSel(i);
  return CB_ERR;
}

}  // namespace

CModePP_Tick_1::CModePP_Tick_1() : CModePropertyPage(IDD_MODE_TICK_1) {}

CModePP_Tick_1::~CModePP_Tick_1() = default;

// Can be null, so callers test the result before using it.
CTickModeData* CModePP_Tick_1::Data() const { return CModePS_Tick::GetTickDataOf(this); }

// The rectangles leave room for what OnInitDialog creates with its own coordinates: the search
// button, the pictures, both spin boxes and the font size combo. Moving a row here means moving
// its partner there.
void CModePP_Tick_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(Tick1Text(kTick1TextCaption)).Size(450, 350);
  tpl.Static(0, Tick1Text(kTick1TextSymbol), CRect(8, 12, 70, 32));
  tpl.Edit(IDC_TICK_SYMBOL, CRect(74, 10, 260, 32), ES_AUTOHSCROLL);
  tpl.Static(0, Tick1Text(kTick1TextList), CRect(8, 42, 70, 62));
  tpl.Edit(IDC_TICK_LIST_NAME, CRect(74, 40, 260, 62), ES_READONLY);
  tpl.Button(IDC_TICK_LIST_CHOOSE, Tick1Text(kTick1TextChoose), CRect(264, 40, 340, 62));
  tpl.Button(IDC_TICK_LOCK, Tick1Text(kTick1TextLock), CRect(74, 68, 180, 88), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_TICK_UNLOCK, Tick1Text(kTick1TextUnlock), CRect(184, 68, 290, 88), BS_AUTORADIOBUTTON);
  tpl.Static(IDC_TICK_SEPARATOR_1, std::string(), CRect(8, 96, 440, 98));
  tpl.Static(0, Tick1Text(kTick1TextLayout), CRect(8, 104, 70, 124));
  tpl.Static(0, Tick1Text(kTick1TextSubWindow), CRect(8, 182, 70, 202));
  tpl.ComboBox(IDC_TICK_SUBCHART, CRect(74, 180, 260, 204), CBS_DROPDOWNLIST);
  tpl.CheckBox(IDC_TICK_SHOW_TAB, Tick1Text(kTick1TextShowTab), CRect(8, 208, 120, 228));
  tpl.Button(IDC_TICK_TAB_TOP, Tick1Text(kTick1TextTabTop), CRect(124, 208, 200, 228), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_TICK_TAB_BOTTOM, Tick1Text(kTick1TextTabBottom), CRect(204, 208, 280, 228), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_TICK_SHOW_TITLE, Tick1Text(kTick1TextShowTitle), CRect(290, 208, 390, 228));
  tpl.CheckBox(IDC_TICK_GROUP_INFO, Tick1Text(kTick1TextGroupInfo), CRect(8, 232, 160, 252));
  tpl.Static(IDC_TICK_SEPARATOR_2, std::string(), CRect(8, 258, 440, 260));
  tpl.CheckBox(IDC_TICK_ROTATE, Tick1Text(kTick1TextRotate), CRect(8, 266, 130, 286));
  tpl.CheckBox(IDC_TICK_SYMBOL_ROTATE, Tick1Text(kTick1TextSymbolRotate), CRect(220, 266, 320, 286));
  tpl.CheckBox(IDC_TICK_SHOW_SYMBOL_ID, Tick1Text(kTick1TextShowSymbolId), CRect(8, 292, 160, 312));
  tpl.Static(0, Tick1Text(kTick1TextFont), CRect(8, 320, 70, 340));
  tpl.ComboBox(IDC_TICK_TEXT_FACE, CRect(156, 318, 296, 342), CBS_DROPDOWNLIST);
  tpl.ComboBox(IDC_TICK_DIGIT_FACE, CRect(300, 318, 440, 342), CBS_DROPDOWNLIST);
}

// LoadData has to come last, because it writes into the pictures, spin boxes and font combo made
// here.
BOOL CModePP_Tick_1::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  // The layout pictures: without them the sheet cannot show its first page.
  if (!m_layoutImages.Create(GetResBitmapPath(IDB_TICK_LAYOUTS), kTickLayoutImageSize, 0x000000)) {
    if (CPropertySheet* sheet = GetSheet()) sheet->EndDialog(IDCANCEL);
    return FALSE;
  }
  m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  // The tips of the search button and of the layout pictures.
  m_toolTip = std::make_unique<CToolTipCtrl>();
  // The tip control must exist before the loop below adds a tip for each picture.
  if (!m_toolTip->Create(this)) return FALSE;
  m_toolTip->AddTool(IDC_TICK_SEARCH, LoadString(IDS_TICK_SEARCH_TIP));
  for (int i = 0; i < kTickLayoutCount; ++i) {
    auto icon = std::make_unique<CKVModeIcon>();
    const int left = kTick1LayoutLeft + i * kTick1LayoutStep;
    // The IDs run consecutively from IDC_TICK_LAYOUT_FIRST; OnCommand depends on this to turn a
    // clicked ID back into a layout number.
    const UINT id = static_cast<UINT>(IDC_TICK_LAYOUT_FIRST + i);
    icon->Create(std::string(), WS_CHILD | WS_VISIBLE,
                 CRect(left, kTick1LayoutTop, left + kTick1LayoutSide, kTick1LayoutTop + kTick1LayoutSide), this, id);
    // The icon receives a pointer to the page's image list. That member is declared before
    // m_layoutIcons, so it is destroyed after them; keep this order.
    icon->SetImage(&m_layoutImages, i, kTickLayoutImageSize, kTickLayoutImageSize);
    m_toolTip->AddTool(id, LoadString(IDS_TICK_LAYOUT_TIP_FIRST + static_cast<UINT>(i)));
    m_layoutIcons[static_cast<size_t>(i)] = std::move(icon);
  }
  // Gives the row a checked picture even when LoadData finds no settings object and returns early.
  m_layoutIcons[0]->SetCheck(1);
  if (CWnd* separator = GetDlgItem(IDC_TICK_SEPARATOR_1)) separator->ShowWindow(SW_HIDE);
  if (CWnd* separator = GetDlgItem(IDC_TICK_SEPARATOR_2)) separator->ShowWindow(SW_HIDE);
  m_btnSearch.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(264, 10, 288, 32), this, IDC_TICK_SEARCH);
  m_btnSearch.SetIcon(&m_buttonImages, kModeImageSearch);
  m_btnSearch.SetBtnStyle(kModeIconStyleList, 1);
  for (CKVSpinBox* spin : {&m_spinCycle, &m_spinSymbolCycle}) {
    const bool cycle = spin == &m_spinCycle;
    spin->Create(WS_CHILD | WS_VISIBLE, cycle ? CRect(134, 264, 200, 288) : CRect(324, 264, 390, 288), this,
                 cycle ? IDC_TICK_CYCLE : IDC_TICK_SYMBOL_CYCLE);
    spin->SetRange(kTickCycleMin, kTickCycleMax);
  }
  m_fontSize.Create(CRect(74, 318, 150, 342), this, IDC_TICK_FONT_SIZE);
  LoadData();
  return TRUE;
}

// Shows the stored symbol and makes m_strSymbol, m_strSymbolText and the edit agree, so that a
// later comparison with the edit finds nothing newly typed. OnKillActive also uses it to refill an
// emptied edit.
void CModePP_Tick_1::LoadSymbol() {
  CTickModeData* data = Data();
  if (data == nullptr) return;
  std::string symbol;
  if (!data->GetSymbolID(symbol)) symbol.clear();
  m_strSymbol = symbol;
  data->SetSymbolID(m_strSymbol, 0, 0);
  std::string text;
  // A symbol that cannot be formatted keeps its ID but shows an empty text.
  if (m_strSymbol.empty() || !FormatSymbolInfo(m_strSymbol, text)) text.clear();
  m_strSymbolText = text;
  SetDlgItemText(IDC_TICK_SYMBOL, text);
}

// Rebuilds the combo for a layout counted from 1. Each row carries its kind as item data, because
// row positions differ from kinds and change with the layout. The kind to select comes from
// SelectTickSubchart, given the one the caller wants to keep.
void CModePP_Tick_1::FillSubcharts(int layout, int keep) {
  auto* combo = GetDlgItemAs<CComboBox>(IDC_TICK_SUBCHART);
  if (combo == nullptr) return;
  combo->ResetContent();
  for (int kind : GetTickSubchartKinds(layout)) {
    const int index = combo->AddString(LoadString(IDS_TICK_KIND_NAME_BASE + static_cast<UINT>(kind)));
    combo->SetItemData(index, static_cast<DWORD_PTR>(kind));
  }
  Tick1ComboSelectData(combo, SelectTickSubchart(layout, keep));
}

// Turns the checked picture into a layout number counted from 1: the third picture (i = 2) gives
// 3. Zero means that none is checked.
int CModePP_Tick_1::CheckedLayout() const {
  for (int i = 0; i < kTickLayoutCount; ++i)
    if (m_layoutIcons[static_cast<size_t>(i)] && m_layoutIcons[static_cast<size_t>(i)]->IsChecked()) return i + 1;
  return 0;
}

void CModePP_Tick_1::LoadData() {
  CTickModeData* data = Data();
  if (data == nullptr) return;
  // Lets loss of focus resolve typed text again, also after OnCancel has left the flag set.
  m_bSearching = FALSE;
  // 1. The faces to choose from: the system's default faces and the mode's own.
  std::string textFace;
  std::string digitFace;
  CSysParam::GetDefaultFontFaces(textFace, digitFace);
  std::vector<std::string> faces;
  // Collects up to six names in this order, skipping empty and repeated ones. The stored faces are
  // included so that a face outside the defaults can still be selected below.
  for (const std::string& face : {LoadString(IDS_TICK_DEFAULT_TEXT_FACE), LoadString(IDS_TICK_DEFAULT_DIGIT_FACE), textFace,
                                  digitFace, data->GetTextFontFace(), data->GetDigitFontFace()})
    if (!face.empty() && std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
  for (int id : {IDC_TICK_TEXT_FACE, IDC_TICK_DIGIT_FACE})
    if (auto* combo = GetDlgItemAs<CComboBox>(id)) {
      combo->ResetContent();
      for (const std::string& face : faces) combo->AddString(face);
    }
  // 2. The symbol, written back into the copy at once.
  LoadSymbol();
  SetCheck(IDC_TICK_SHOW_SYMBOL_ID, data->GetShowSymbolID() != 0);
  // 3. The symbol rotation.
  SetCheck(IDC_TICK_SYMBOL_ROTATE, data->GetSymbolRotate() != 0);
  m_spinSymbolCycle.EnableWindow(data->GetSymbolRotate() != 0);
  m_nSymbolCycleTime = data->GetSymbolCycleTime();
  m_spinSymbolCycle.SetPos(m_nSymbolCycleTime);
  // 4. The lock.
  CheckRadioIn({IDC_TICK_LOCK, IDC_TICK_UNLOCK}, data->GetLockSymbol() != 0 ? IDC_TICK_LOCK : IDC_TICK_UNLOCK);
  // 5. The watch list.
  if (const CListID* list = data->GetListID(1)) m_listID = *list;
  // The list manager's name for the list is preferred; without a manager or a name, the list ID's
  // own name is shown.
  std::string listName;
  if (g_pStockMgr != nullptr && g_pStockMgr->GetSymbolListMgr() != nullptr)
    g_pStockMgr->GetSymbolListMgr()->GetListName(m_listID, listName);
  SetDlgItemText(IDC_TICK_LIST_NAME, listName.empty() ? m_listID.GetName() : listName);
  // 6, 7. The layout and its sub-chart.
  const int layout = std::clamp(data->GetStoredLayout(), 1, kTickLayoutCount);
  // The clamped value guarantees one checked picture: a stored 0 becomes 1 and checks the first.
  for (int i = 0; i < kTickLayoutCount; ++i) m_layoutIcons[static_cast<size_t>(i)]->SetCheck(i + 1 == layout ? 1 : 0);
  // The combo must be filled before the stored kind is selected. If this layout does not offer
  // that kind, the next call changes nothing and the choice made by FillSubcharts stands.
  FillSubcharts(layout, 0);
  Tick1ComboSelectData(GetDlgItemAs<CComboBox>(IDC_TICK_SUBCHART), data->GetSubchart());
  // 8. Tabs, title, group line.
  SetCheck(IDC_TICK_SHOW_TAB, data->GetShowTab() != 0);
  Enable(IDC_TICK_TAB_TOP, data->GetShowTab() != 0);
  Enable(IDC_TICK_TAB_BOTTOM, data->GetShowTab() != 0);
  // A stored value other than 1 shows as bottom.
  CheckRadioIn({IDC_TICK_TAB_TOP, IDC_TICK_TAB_BOTTOM}, data->GetTabAlignType() == 1 ? IDC_TICK_TAB_TOP : IDC_TICK_TAB_BOTTOM);
  SetCheck(IDC_TICK_SHOW_TITLE, data->GetShowTitle() != 0);
  SetCheck(IDC_TICK_GROUP_INFO, data->GetShowGroupInfo() != 0);
  // 9. Fonts.
  m_fontSize.InitSizes();
  m_fontSize.SelectSize(data->GetFontSize());
  // The stored face and its fallback were both added to the combo in step 1, unless their names
  // are empty.
  SelectFaceOrFallback(GetDlgItemAs<CComboBox>(IDC_TICK_TEXT_FACE), data->GetTextFontFace(), LoadString(IDS_TICK_DEFAULT_TEXT_FACE));
  SelectFaceOrFallback(GetDlgItemAs<CComboBox>(IDC_TICK_DIGIT_FACE), data->GetDigitFontFace(),
                  LoadString(IDS_TICK_DEFAULT_DIGIT_FACE));
  // 10. The sub-window rotation.
  SetCheck(IDC_TICK_ROTATE, data->GetRotate() != 0);
  m_spinCycle.EnableWindow(data->GetRotate() != 0);
  m_nCycleTime = data->GetCycleTime();
  m_spinCycle.SetPos(m_nCycleTime);
}

// Each range check directly follows the exchange of its own field, since DDV routines report on
// the control handled last. A cycle time is checked only while its rotation is on, so an unused
// number cannot block the page.
void CModePP_Tick_1::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_TICK_CYCLE, m_nCycleTime);
  if (IsChecked(IDC_TICK_ROTATE)) DDV_MinMaxInt(dx, m_nCycleTime, kTickCycleMin, kTickCycleMax);
  DDX_Text(dx, IDC_TICK_SYMBOL_CYCLE, m_nSymbolCycleTime);
  if (IsChecked(IDC_TICK_SYMBOL_ROTATE)) DDV_MinMaxInt(dx, m_nSymbolCycleTime, kTickCycleMin, kTickCycleMax);
}

// Returns FALSE without a settings object or when validation refuses a cycle time; OnApply passes
// that result on.
BOOL CModePP_Tick_1::SaveData() {
  CTickModeData* data = Data();
  if (data == nullptr) return FALSE;
  // This is the last resolved ID, not the edit's text, so text that was typed but never resolved
  // is not saved here.
  data->SetSymbolID(m_strSymbol, 0, 0);
  // A cycle time outside its range with its rotation on refuses the page (its message was shown): the sheet
  // stays open and nothing is stored as default.
  if (!UpdateData(TRUE)) return FALSE;
  // OnCommand stored the switch when it was clicked, so the flag can be read from the object. With
  // rotation off the old time is kept, because the number in the field was not range checked.
  if (data->GetSymbolRotate() != 0) data->SetSymbolCycleTime(m_nSymbolCycleTime);
  data->SetLockSymbol(IsChecked(IDC_TICK_LOCK));
  data->InitListID(*data->GetListID(1), m_listID.GetType(), m_listID.GetText());
  // With no picture checked, the stored layout stays.
  if (const int layout = CheckedLayout(); layout != 0) data->SetLayout(layout);
  data->SetShowTab(IsChecked(IDC_TICK_SHOW_TAB));
  if (IsChecked(IDC_TICK_TAB_TOP)) data->SetTabAlignType(1);
  else if (IsChecked(IDC_TICK_TAB_BOTTOM)) data->SetTabAlignType(2);
  data->SetShowTitle(IsChecked(IDC_TICK_SHOW_TITLE));
  data->SetShowGroupInfo(IsChecked(IDC_TICK_GROUP_INFO));
  // An empty selection leaves the stored kind untouched.
  if (auto* combo = GetDlgItemAs<CComboBox>(IDC_TICK_SUBCHART); combo != nullptr && combo->GetCurSel() != CB_ERR)
    data->SetSubchart(static_cast<int>(combo->GetItemData(combo->GetCurSel())));
  data->SetFontSize(m_fontSize.GetSelSize());
  data->SetTextFontFace(GetDlgItemText(IDC_TICK_TEXT_FACE));
  data->SetDigitFontFace(GetDlgItemText(IDC_TICK_DIGIT_FACE));
  if (data->GetRotate() != 0) data->SetCycleTime(m_nCycleTime);
  return TRUE;
}

// Works on locals until the search has succeeded, the ID is non-empty and a display text exists,
// so a failure leaves the old symbol, its text and the edit in place. Callers decide what happens
// to the focus.
BOOL CModePP_Tick_1::ResolveSymbol(const std::string& text) {
  std::string id;
  std::string display;
  if (!SearchSymbol(this, text, id) || id.empty() || !FormatSymbolInfo(id, display)) return FALSE;
  m_strSymbol = id;
  if (CTickModeData* data = Data()) data->SetSymbolID(id, 0, 0);
  m_strSymbolText = display;
  SetDlgItemText(IDC_TICK_SYMBOL, display);
  return TRUE;
}

// The result is ignored: a search without a result leaves the typed text standing and does not
// pull the focus back, unlike Enter or leaving the edit.
void CModePP_Tick_1::OnSearch() {
  m_bSearching = TRUE;
  const std::string typed = GetDlgItemText(IDC_TICK_SYMBOL);
  // The shown symbol opens the search without a filter.
  ResolveSymbol(EqualsNoCase(typed, m_strSymbolText) ? std::string() : typed);
  m_bSearching = FALSE;
}

void CModePP_Tick_1::OnChooseList() {
  if (g_pStockMgr == nullptr) return;
  // The dialog edits these copies, so cancelling it leaves m_listID as it was.
  int type = m_listID.GetType();
  std::string text = m_listID.GetText();
  if (!CKVSymbolListMgr::DoSelectUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this, type, text,
                                    1, 0))
    return;
  // The target is the page's m_listID; the settings object's own list follows in SaveData.
  if (CTickModeData* data = Data()) data->InitListID(m_listID, type, text);
  SetDlgItemText(IDC_TICK_LIST_NAME, m_listID.GetName());
}

// Leaving the page has three cases: an empty edit gets the stored symbol back, unchanged text
// passes, and new text must resolve. If it does not, the focus returns to the edit and FALSE keeps
// the page active.
BOOL CModePP_Tick_1::OnKillActive() {
  const std::string typed = GetDlgItemText(IDC_TICK_SYMBOL);
  if (typed.empty()) {
    LoadSymbol();
  } else if (!EqualsNoCase(typed, m_strSymbolText)) {
    m_bSearching = TRUE;
    const BOOL resolved = ResolveSymbol(typed);
    m_bSearching = FALSE;
    if (!resolved) {
      GotoDlgCtrl(GetDlgItem(IDC_TICK_SYMBOL));
      return FALSE;
    }
  }
  return CModePropertyPage::OnKillActive();
}

BOOL CModePP_Tick_1::PreTranslateMessage(MSG* msg) {
  // Enter in the symbol edit resolves the text, even when unchanged. Returning TRUE consumes the
  // key, so it does not go on to the dialog's default button.
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    CWnd* edit = GetDlgItem(IDC_TICK_SYMBOL);
    if (edit != nullptr && msg->hwnd == edit->GetSafeHwnd()) {
      m_bSearching = TRUE;
      if (!ResolveSymbol(GetDlgItemText(IDC_TICK_SYMBOL))) GotoDlgCtrl(edit);
      m_bSearching = FALSE;
      return TRUE;
    }
  }
  // Alt+X acts as the search button while that button is enabled. The test is on the virtual key,
  // which is the same for small and capital letters.
  if (msg != nullptr && msg->message == WM_SYSKEYDOWN && msg->wParam == 'X' && m_btnSearch.IsWindowEnabled()) {
    OnSearch();
    return TRUE;
  }
  return CModePropertyPage::PreTranslateMessage(msg);
}

void CModePP_Tick_1::OnSymbolLeft() {
  // The flag is set while a search runs and after Cancel; in both cases losing the focus must not
  // open a search.
  if (m_bSearching || !ShouldResolveOnLeave()) return;
  const std::string typed = GetDlgItemText(IDC_TICK_SYMBOL);
  // An empty text stays empty until the page is left; the shown symbol's text stands for it.
  if (typed.empty() || EqualsNoCase(typed, m_strSymbolText)) return;
  m_bSearching = TRUE;
  const BOOL resolved = ResolveSymbol(typed);
  m_bSearching = FALSE;
  if (!resolved) GotoDlgCtrl(GetDlgItem(IDC_TICK_SYMBOL));
}

BOOL CModePP_Tick_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == EN_KILLFOCUS && id == IDC_TICK_SYMBOL) {
    OnSymbolLeft();
    return TRUE;
  }
  if (HIWORD(wParam) != BN_CLICKED) return CModePropertyPage::OnCommand(wParam, lParam);
  CTickModeData* data = Data();
  if (id >= IDC_TICK_LAYOUT_FIRST && id < IDC_TICK_LAYOUT_FIRST + kTickLayoutCount) {
    for (int i = 0; i < kTickLayoutCount; ++i)
      m_layoutIcons[static_cast<size_t>(i)]->SetCheck(IDC_TICK_LAYOUT_FIRST + i == id ? 1 : 0);
    auto* combo = GetDlgItemAs<CComboBox>(IDC_TICK_SUBCHART);
    // The kind has to be read before FillSubcharts empties the combo; 0 stands for no selection.
    const int keep = combo != nullptr && combo->GetCurSel() != CB_ERR
                         ? static_cast<int>(combo->GetItemData(combo->GetCurSel()))
                         : 0;
    // Turns the ID into a layout counted from 1: IDC_TICK_LAYOUT_FIRST + 2 gives 3. The settings
    // object gets it in SaveData.
    FillSubcharts(id - IDC_TICK_LAYOUT_FIRST + 1, keep);
    return TRUE;
  }
  switch (id) {
    case IDC_TICK_SEARCH:
      OnSearch();
      return TRUE;
    case IDC_TICK_LIST_CHOOSE:
      OnChooseList();
      return TRUE;
    case IDC_TICK_LOCK:
    case IDC_TICK_UNLOCK:
      CheckRadioIn({IDC_TICK_LOCK, IDC_TICK_UNLOCK}, id);
      return TRUE;
    case IDC_TICK_TAB_TOP:
    case IDC_TICK_TAB_BOTTOM:
      CheckRadioIn({IDC_TICK_TAB_TOP, IDC_TICK_TAB_BOTTOM}, id);
      return TRUE;
    case IDC_TICK_SHOW_TAB:
      Enable(IDC_TICK_TAB_TOP, IsChecked(IDC_TICK_SHOW_TAB));
      Enable(IDC_TICK_TAB_BOTTOM, IsChecked(IDC_TICK_SHOW_TAB));
      return TRUE;
    case IDC_TICK_ROTATE:
      // Stored at once because SaveData asks the object, not the check box, whether to take the
      // cycle time. The symbol rotation below works the same way.
      if (data != nullptr) data->SetRotate(IsChecked(IDC_TICK_ROTATE));
      m_spinCycle.EnableWindow(IsChecked(IDC_TICK_ROTATE));
      return TRUE;
    case IDC_TICK_SYMBOL_ROTATE:
      if (data != nullptr) data->SetSymbolRotate(IsChecked(IDC_TICK_SYMBOL_ROTATE));
      m_spinSymbolCycle.EnableWindow(IsChecked(IDC_TICK_SYMBOL_ROTATE));
      return TRUE;
    case IDC_TICK_SHOW_SYMBOL_ID:
      if (data != nullptr) data->SetShowSymbolID(IsChecked(IDC_TICK_SHOW_SYMBOL_ID));
      return TRUE;
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}

void CModePP_Tick_1::OnPaint(CDC& dc) {
  CModePropertyPage::OnPaint(dc);
  DrawTickSeparators(dc, this);
  // A raised frame one pixel outside each layout picture.
  for (const auto& icon : m_layoutIcons) {
    // Painting must cope with empty slots, since OnInitDialog can return before the pictures are
    // made.
    if (!icon || icon->GetSafeHwnd() == nullptr) continue;
    CRect rect;
    // The window rectangle is in screen coordinates and must become relative to the page before
    // drawing. The first picture, 74 to 142 across, gets a frame from 73 to 143; the next frame
    // starts at 145, so neighbours do not touch.
    icon->GetWindowRect(&rect);
    ScreenToClient(GetSafeHwnd(), &rect);
    rect.InflateRect(1, 1);
    dc.Draw3dRect(rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  }
}
