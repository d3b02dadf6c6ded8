/*
 * Edits the time-and-sales pane's view, list and look, with two sets of controls laid over the
 * same area, one for each UI type. Type, speed, columns, fonts and flags pass through members:
 * ReadModeData fills them, InitControls shows them, OnCommand changes them and WriteModeData puts
 * them back when the page is validated. The view, the sort field and the list have no members;
 * they are read from and written to the wizard's copy directly, so WriteModeData does not carry
 * them.
 */
#include "modes/wizard/WizardPP_TS_1.h"

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/ZIVModeData.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The step's texts, in the order of their strings from IDS_WIZARD_TS_TEXT_FIRST.
enum WizardTSTextId : UINT {
  // The values are offsets into a run of strings, so a name inserted in the middle shifts those
  // after it. The last one, kTSTextView, is 15, and the second step's texts go on from 16 in the
  // same run.
  kTSTextCaption = 0,
  kTSTextList,
  kTSTextChoose,
  kTSTextTable,
  kTSTextMarquee,
  kTSTextColumns,
  kTSTextSpeed,
  kTSTextFont,
  kTSTextHeader,
  kTSTextTitle,
  kTSTextUpDown,
  kTSTextLock,
  kTSTextFilter,
  kTSTextSortTime,
  kTSTextSortSymbol,
  kTSTextView,
};

std::string TSText(UINT text) { return LoadString(IDS_WIZARD_TS_TEXT_FIRST + text); }

// The views: the match table (UI type 0, string 64100) and the monitor (1, 64101).
constexpr UINT kWizTSViewTexts[] = {64100, 64101};
constexpr int kWizTSMaxColumns = 5;
// The marquee's three speeds are every third step of its scale.
constexpr int kWizTSSpeedStep = 3;
const CRect kWizTSFontSizeRect(70, 232, 140, 256);

// Each list is one group for CheckRadioIn, and a new button of a group has to be added to its
// list.
constexpr std::initializer_list<int> kTSTypeRadios = {IDC_WIZARD_TS_TABLE, IDC_WIZARD_TS_MARQUEE};
constexpr std::initializer_list<int> kTSSortRadios = {IDC_WIZARD_TS_SORT_0, IDC_WIZARD_TS_SORT_1};

}  // namespace

CWizardPP_TS_1::CWizardPP_TS_1() : CWizardStepPage(IDD_WIZARD_TS_1, PM_TS, TSWizardStepTexts(), 1, false) {}

// Null when there is no copy or it belongs to another mode. The callers test for that, or pass the
// result to WriteModeData, whose own cast does.
ZIVModeData* CWizardPP_TS_1::Copy() const { return dynamic_cast<ZIVModeData*>(GetOwnCopy()); }

void CWizardPP_TS_1::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, TSText(kTSTextCaption));
  tpl.Static(0, TSText(kTSTextView), CRect(8, 12, 66, 32));
  tpl.ComboBox(IDC_WIZARD_TS_UI_TYPE, CRect(70, 8, 240, 32));
  tpl.Static(IDC_WIZARD_TS_LABEL_FIRST, TSText(kTSTextList), CRect(8, 46, 66, 66));
  tpl.Edit(IDC_WIZARD_TS_LIST_NAME, CRect(70, 42, 300, 66), ES_READONLY);
  tpl.Button(IDC_WIZARD_TS_LIST_CHOOSE, TSText(kTSTextChoose), CRect(306, 42, 400, 66));
  // From here on, controls of the two views overlap: this box lies exactly over the match table's
  // list name, and the sort buttons lie over the table and marquee rows. Only ShowUITypeControls
  // keeps them apart, so a control added for one view has to be entered in its array there.
  tpl.Edit(IDC_WIZARD_TS_ALERT_LIST_NAME, CRect(70, 42, 300, 66), ES_READONLY);
  tpl.Button(IDC_WIZARD_TS_ALERT_LIST_CHOOSE, TSText(kTSTextChoose), CRect(306, 42, 400, 66));
  tpl.Button(IDC_WIZARD_TS_TABLE, TSText(kTSTextTable), CRect(8, 78, 110, 100), BS_AUTORADIOBUTTON);
  tpl.Static(IDC_WIZARD_TS_LABEL_FIRST + 1, TSText(kTSTextColumns), CRect(120, 80, 170, 100));
  tpl.ComboBox(IDC_WIZARD_TS_COLUMN, CRect(174, 76, 260, 100));
  tpl.Button(IDC_WIZARD_TS_MARQUEE, TSText(kTSTextMarquee), CRect(8, 110, 110, 132), BS_AUTORADIOBUTTON);
  tpl.Static(IDC_WIZARD_TS_LABEL_FIRST + 2, TSText(kTSTextSpeed), CRect(120, 112, 170, 132));
  tpl.ComboBox(IDC_WIZARD_TS_SPEED, CRect(174, 108, 260, 132));
  tpl.CheckBox(IDC_WIZARD_TS_SHOW_HEADER, TSText(kTSTextHeader), CRect(8, 146, 200, 166));
  tpl.CheckBox(IDC_WIZARD_TS_SHOW_UPDOWN, TSText(kTSTextUpDown), CRect(204, 146, 400, 166));
  tpl.CheckBox(IDC_WIZARD_TS_SHOW_TITLE, TSText(kTSTextTitle), CRect(8, 172, 200, 192));
  tpl.CheckBox(IDC_WIZARD_TS_LOCK, TSText(kTSTextLock), CRect(204, 172, 400, 192));
  tpl.Button(IDC_WIZARD_TS_SORT_0, TSText(kTSTextSortTime), CRect(8, 78, 200, 100), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZARD_TS_SORT_1, TSText(kTSTextSortSymbol), CRect(8, 104, 200, 126), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_WIZARD_TS_FILTER_PROD, TSText(kTSTextFilter), CRect(8, 146, 200, 166));
  // The font row is common to both views and appears in neither array. The gap between this label
  // and the text face is filled by the size combo, which OnInitDialog creates.
  tpl.Static(0, TSText(kTSTextFont), CRect(8, 236, 66, 256));
  tpl.ComboBox(IDC_WIZARD_TS_TEXT_FACE, CRect(146, 232, 270, 256));
  tpl.ComboBox(IDC_WIZARD_TS_DIGIT_FACE, CRect(276, 232, 400, 256));
}

BOOL CWizardPP_TS_1::OnInitDialog() {
  // Made before the base class runs, so that the combo exists when InitControls fills it.
  m_fontSizeCombo.Create(kWizTSFontSizeRect, this, IDC_WIZARD_TS_FONT_SIZE);
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_TS_1::ReadModeData(CModeData* data) {
  auto* ts = dynamic_cast<ZIVModeData*>(data);
  // The members then keep their values, which on a new page are type 1, one column and size 16.
  if (ts == nullptr) return;
  m_type = ts->GetType();
  m_speed = ts->GetMarqueeData();
  m_column = ts->GetColumn();
  m_showHeader = ts->GetShowHeader();
  m_showUpDown = ts->GetShowUpDownSymbol();
  m_showTitle = ts->GetShowTitle();
  m_fontSize = ts->GetFontSize();
  m_textFace = ts->GetTextFontFace();
  m_digitFace = ts->GetDigitFontFace();
  m_lockSymbol = ts->IsSymbolLocked();
  m_filterProd = ts->GetFilterProd();
}

void CWizardPP_TS_1::WriteModeData(CModeData* data) {
  auto* ts = dynamic_cast<ZIVModeData*>(data);
  if (ts == nullptr) return;
  ts->SetType(m_type);
  // Speed and column count are both written whatever the type is, so the setting of the type not
  // in use is kept too.
  ts->SetMarqueeData(m_speed);
  ts->SetColumn(m_column);
  ts->SetShowHeader(m_showHeader);
  ts->SetShowTitle(m_showTitle);
  ts->SetShowUpDownSymbol(m_showUpDown);
  ts->SetFontSize(m_fontSize);
  ts->SetTextFontFace(m_textFace);
  ts->SetDigitFontFace(m_digitFace);
  ts->SetLockSymbol(m_lockSymbol);
  ts->SetFilterProd(m_filterProd);
}

void CWizardPP_TS_1::OnPageValidated() { WriteModeData(Copy()); }

void CWizardPP_TS_1::ShowType() {
  // A type other than 1 or 2 passes 0, which is the id of neither button.
  CheckRadioIn(kTSTypeRadios, m_type == 1 ? IDC_WIZARD_TS_TABLE : m_type == 2 ? IDC_WIZARD_TS_MARQUEE : 0);
  for (int id : {IDC_WIZARD_TS_SHOW_HEADER, IDC_WIZARD_TS_SHOW_UPDOWN, IDC_WIZARD_TS_COLUMN}) Enable(id, m_type == 1);
  Enable(IDC_WIZARD_TS_SPEED, m_type == 2);
}

// Any type other than 0 shows the monitor's controls. Hiding a control does not reset its member,
// so WriteModeData stores the settings of both views whichever is visible.
void CWizardPP_TS_1::ShowUITypeControls(int uiType) {
  const int table[] = {IDC_WIZARD_TS_LABEL_FIRST, IDC_WIZARD_TS_LABEL_FIRST + 1, IDC_WIZARD_TS_LABEL_FIRST + 2,
                       IDC_WIZARD_TS_LIST_NAME, IDC_WIZARD_TS_LIST_CHOOSE, IDC_WIZARD_TS_COLUMN, IDC_WIZARD_TS_SPEED,
                       IDC_WIZARD_TS_SHOW_HEADER, IDC_WIZARD_TS_SHOW_TITLE, IDC_WIZARD_TS_SHOW_UPDOWN, IDC_WIZARD_TS_LOCK,
                       IDC_WIZARD_TS_MARQUEE, IDC_WIZARD_TS_TABLE};
  const int monitor[] = {IDC_WIZARD_TS_SORT_0, IDC_WIZARD_TS_SORT_1, IDC_WIZARD_TS_FILTER_PROD,
                         IDC_WIZARD_TS_ALERT_LIST_NAME, IDC_WIZARD_TS_ALERT_LIST_CHOOSE};
  for (int id : table)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(uiType == 0 ? SW_SHOW : SW_HIDE);
  for (int id : monitor)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(uiType == 0 ? SW_HIDE : SW_SHOW);
}

void CWizardPP_TS_1::ShowListName() {
  ZIVModeData* copy = Copy();
  std::string name = copy != nullptr ? copy->GetListID(1)->GetName() : std::string();
  // A list without a name, or a missing copy, shows the default list's name. Both boxes get the
  // text, one of them being hidden, so a change of view needs no refresh.
  if (name.empty()) name = LoadString(IDS_TS_DEFAULT_LIST);
  SetDlgItemText(IDC_WIZARD_TS_LIST_NAME, name);
  SetDlgItemText(IDC_WIZARD_TS_ALERT_LIST_NAME, name);
}

void CWizardPP_TS_1::InitControls() {
  ZIVModeData* copy = Copy();
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_WIZARD_TS_TEXT_FACE), m_textFace, IDS_TICK_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_WIZARD_TS_DIGIT_FACE), m_digitFace, IDS_TICK_DEFAULT_DIGIT_FACE);
  // A face the map lacks is shown, and kept, as the default.
  m_textFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_WIZARD_TS_TEXT_FACE));
  m_digitFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_WIZARD_TS_DIGIT_FACE));
  ShowType();
  if (auto* speed = GetDlgItemAs<CComboBox>(IDC_WIZARD_TS_SPEED)) {
    speed->ResetContent();
    for (UINT i = 0; i < 3; ++i) speed->AddString(LoadString(44002 + i));
    // Whole-number division maps speeds 0 to 2 to the first entry, 3 to 5 to the second and 6 to 8
    // to the third. A stored 4 therefore shows as the second entry, yet m_speed stays 4 until the
    // user picks an entry, when it becomes a multiple of 3.
    speed->SetCurSel(m_speed / kWizTSSpeedStep);
  }
  if (auto* columns = GetDlgItemAs<CComboBox>(IDC_WIZARD_TS_COLUMN)) {
    columns->ResetContent();
    for (int n = 1; n <= kWizTSMaxColumns; ++n) columns->AddString(std::to_string(n));
    // Entries count from 0 and columns from 1, so 3 columns select entry 2. A count outside 1 to 5
    // selects nothing and stays in m_column until the user picks one.
    columns->SetCurSel(m_column >= 1 && m_column <= kWizTSMaxColumns ? m_column - 1 : -1);
  }
  GetDlgItem(IDC_WIZARD_TS_LIST_NAME)->EnableWindow(FALSE);
  ShowListName();
  SetCheck(IDC_WIZARD_TS_SHOW_HEADER, m_showHeader != 0);
  SetCheck(IDC_WIZARD_TS_SHOW_UPDOWN, m_showUpDown != 0);
  SetCheck(IDC_WIZARD_TS_SHOW_TITLE, m_showTitle != 0);
  SetCheck(IDC_WIZARD_TS_LOCK, m_lockSymbol != 0);
  // The sizes have to be in the list before one of them can be selected.
  m_fontSizeCombo.InitSizes();
  m_fontSizeCombo.SelectSize(m_fontSize);
  // Without a copy the page falls back to the match table.
  const int uiType = copy != nullptr ? copy->GetUIType() : 0;
  if (auto* views = GetDlgItemAs<CComboBox>(IDC_WIZARD_TS_UI_TYPE)) {
    views->ResetContent();
    // Each entry carries its UI type as item data, which OnCommand reads back. The SetCurSel below
    // uses the type as a position, so the entries also have to stay in the order 0, 1.
    for (int type = 0; type < 2; ++type) views->SetItemData(views->AddString(LoadString(kWizTSViewTexts[type])), static_cast<DWORD_PTR>(type));
    views->SetCurSel(uiType == 0 || uiType == 1 ? uiType : -1);
  }
  ShowUITypeControls(uiType);
  // Any sort field other than 0 shows as the second button; a missing copy shows the first.
  CheckRadioIn(kTSSortRadios, copy != nullptr && copy->GetSortField() != 0 ? IDC_WIZARD_TS_SORT_1 : IDC_WIZARD_TS_SORT_0);
  SetCheck(IDC_WIZARD_TS_FILTER_PROD, m_filterProd != 0);
  CWizardStepPage::InitControls();
}

void CWizardPP_TS_1::ChooseList() {
  ZIVModeData* copy = Copy();
  if (copy == nullptr || g_pStockMgr == nullptr || g_pStockMgr->GetSymbolListMgr() == nullptr) return;
  CListID* list = copy->GetListID(1);
  // The dialog works on local values, so a cancelled choice leaves the copy's list as it was.
  int type = list->GetType();
  std::string text = list->GetText();
  if (!CKVSymbolListMgr::DoSelectUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this, type, text,
                                    0, 0))
    return;
  // The list is changed inside the copy itself, so the choice holds at once, without waiting for
  // validation. ShowListName must come after it, as it reads the name from the copy.
  copy->InitListID(*list, type, text);
  ShowListName();
}

BOOL CWizardPP_TS_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  ZIVModeData* copy = Copy();
  if (code == CBN_SELCHANGE) {
    auto* combo = GetDlgItemAs<CComboBox>(id);
    const int selected = combo != nullptr ? combo->GetCurSel() : -1;
    // Stops a missing selection here, so the cases below can use combo and selected without
    // testing them.
    if (selected < 0) return CWizardStepPage::OnCommand(wParam, lParam);
    switch (id) {
      case IDC_WIZARD_TS_SPEED:
        // The reverse of the division in InitControls: the third entry, 2, gives speed 6.
        m_speed = selected * kWizTSSpeedStep;
        return TRUE;
      case IDC_WIZARD_TS_COLUMN:
        m_column = selected + 1;
        return TRUE;
      case IDC_WIZARD_TS_FONT_SIZE:
        m_fontSize = m_fontSizeCombo.GetSelSize();
        return TRUE;
      case IDC_WIZARD_TS_TEXT_FACE:
        m_textFace = combo->GetLBText(selected);
        return TRUE;
      case IDC_WIZARD_TS_DIGIT_FACE:
        m_digitFace = combo->GetLBText(selected);
        return TRUE;
      case IDC_WIZARD_TS_UI_TYPE:
        // Goes into the copy at once because the second step reads the UI type from there to
        // decide which fields it edits.
        if (copy != nullptr) copy->SetUIType(static_cast<int>(combo->GetItemData(selected)));
        ShowUITypeControls(static_cast<int>(combo->GetItemData(selected)));
        return TRUE;
      default:
        return CWizardStepPage::OnCommand(wParam, lParam);
    }
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_WIZARD_TS_LIST_CHOOSE:
    case IDC_WIZARD_TS_ALERT_LIST_CHOOSE:
      ChooseList();
      return TRUE;
    case IDC_WIZARD_TS_TABLE:
    case IDC_WIZARD_TS_MARQUEE:
      // ShowType has to follow, since the type decides whether the speed or the column, header and
      // up/down controls are enabled.
      m_type = id == IDC_WIZARD_TS_MARQUEE ? 2 : 1;
      ShowType();
      return TRUE;
    case IDC_WIZARD_TS_SORT_0:
    case IDC_WIZARD_TS_SORT_1:
      CheckRadioIn(kTSSortRadios, id);
      // Written straight to the copy; there is no member that WriteModeData could store later.
      if (copy != nullptr) copy->SetSortField(id == IDC_WIZARD_TS_SORT_1 ? 1 : 0);
      return TRUE;
    case IDC_WIZARD_TS_SHOW_HEADER:
      m_showHeader = IsChecked(id);
      return TRUE;
    case IDC_WIZARD_TS_SHOW_TITLE:
      m_showTitle = IsChecked(id);
      return TRUE;
    case IDC_WIZARD_TS_SHOW_UPDOWN:
      m_showUpDown = IsChecked(id);
      return TRUE;
    case IDC_WIZARD_TS_LOCK:
      m_lockSymbol = IsChecked(id);
      return TRUE;
    case IDC_WIZARD_TS_FILTER_PROD:
      m_filterProd = IsChecked(id);
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
