/*
 * Sets how the signals are laid out: as a grid or a marquee, with the columns and their order, the
 * fonts, the speed and the rotation with its cycle time. LoadData fills the controls from the
 * sheet's copy and ends with EnableLayout, which turns controls on or off to suit the layout.
 * Clicks on the three switches go into the copy at once, and the range check relies on finding the
 * rotation switch there. SaveData checks the columns and the cycle time first, then writes the
 * rest.
 */
#include "modes/ModePP_Signal_1.h"

#include <algorithm>
#include <vector>

#include "alerts/SignalConstants.h"
#include "alerts/SignalModeData.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/ModeListEntries.h"
#include "modes/ModePS_Signal.h"
#include "modes/SignalSheetConstants.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The page's texts among the signal texts.
constexpr UINT kSig1TextPage = 30;
constexpr UINT kSig1TextGrid = 31;
constexpr UINT kSig1TextMarquee = 32;
constexpr UINT kSig1TextSpeed = 33;
constexpr UINT kSig1TextRotate = 34;
constexpr UINT kSig1TextSeconds = 35;
constexpr UINT kSig1TextTabs = 36;
constexpr UINT kSig1TextColumns = 37;
constexpr UINT kSig1TextFont = 38;
constexpr UINT kSig1TextShowDB = 39;

std::string Sig1Text(UINT text) { return LoadString(IDS_MODE_SIGNAL_TEXT_FIRST + text); }

// The template in BuildPage leaves these places free for the controls OnInitDialog creates. The
// cycle box, for instance, spans 200 to 260, between the rotate box ending at 196 and the seconds
// text starting at 266.
const CRect kSig1CycleRect(200, 104, 260, 128);
const CRect kSig1ColumnsRect(30, 168, 250, 300);
const CRect kSig1UpRect(256, 200, 280, 224);
const CRect kSig1DownRect(256, 230, 280, 254);
const CRect kSig1FontSizeRect(80, 314, 150, 338);

constexpr std::initializer_list<int> kSig1LayoutRadios = {IDC_SIG1_GRID, IDC_SIG1_MARQUEE};

}  // namespace

CModePP_Signal_1::CModePP_Signal_1() : CModePropertyPage(IDD_MODE_SIGNAL_1) {}

CModePP_Signal_1::~CModePP_Signal_1() = default;

CSignalModeData* CModePP_Signal_1::Data() const { return SignalCopyOf(this); }

void CModePP_Signal_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(Sig1Text(kSig1TextPage)).Size(470, 390);
  tpl.Button(IDC_SIG1_GRID, Sig1Text(kSig1TextGrid), CRect(12, 12, 200, 34), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_SIG1_MARQUEE, Sig1Text(kSig1TextMarquee), CRect(12, 44, 200, 66), BS_AUTORADIOBUTTON);
  tpl.Static(0, Sig1Text(kSig1TextSpeed), CRect(206, 46, 260, 66));
  tpl.ComboBox(IDC_SIG1_SPEED, CRect(262, 42, 380, 66));
  tpl.CheckBox(IDC_SIG1_SHOW_TAB, Sig1Text(kSig1TextTabs), CRect(30, 78, 200, 100));
  tpl.CheckBox(IDC_SIG1_ROTATE, Sig1Text(kSig1TextRotate), CRect(30, 106, 196, 128));
  tpl.Static(0, Sig1Text(kSig1TextSeconds), CRect(266, 108, 320, 128));
  tpl.Static(0, Sig1Text(kSig1TextColumns), CRect(30, 144, 250, 164));
  tpl.Static(0, Sig1Text(kSig1TextFont), CRect(12, 318, 78, 338));
  tpl.ComboBox(IDC_SIG1_TEXT_FACE, CRect(156, 314, 300, 338));
  tpl.ComboBox(IDC_SIG1_DIGIT_FACE, CRect(306, 314, 458, 338));
  tpl.CheckBox(IDC_SIG1_SHOW_DB, Sig1Text(kSig1TextShowDB), CRect(12, 350, 300, 372));
}

BOOL CModePP_Signal_1::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  m_columns.Create(WS_CHILD | WS_VISIBLE, kSig1ColumnsRect, this, IDC_SIG1_COLUMNS);
  m_spinCycle.Create(WS_CHILD | WS_VISIBLE, kSig1CycleRect, this, IDC_SIG1_CYCLE);
  m_fontSize.Create(kSig1FontSizeRect, this, IDC_SIG1_FONT_SIZE);
  m_move.Create(this, IDC_SIG1_UP, kSig1UpRect, IDC_SIG1_DOWN, kSig1DownRect);
  LoadData();
  return TRUE;
}

void CModePP_Signal_1::LoadData() {
  CSignalModeData* data = Data();
  if (data == nullptr) return;
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_SIG1_TEXT_FACE), data->GetTextFontFace(), IDS_TICK_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_SIG1_DIGIT_FACE), data->GetDigitFontFace(), IDS_TICK_DEFAULT_DIGIT_FACE);
  CheckRadioIn(kSig1LayoutRadios, data->GetType() == 1 ? IDC_SIG1_GRID : IDC_SIG1_MARQUEE);
  if (auto* speed = GetDlgItemAs<CComboBox>(IDC_SIG1_SPEED)) {
    speed->ResetContent();
    for (UINT i = 0; i < 3; ++i) speed->AddString(LoadString(IDS_SIGNAL_SPEED_FIRST + i));
    // Speeds 1 and 2 map to rows 0 and 1, anything else to row 2, which SaveData turns into 3. A
    // stored 9 would thus be shown as the last speed and saved as 3.
    speed->SetCurSel(data->GetSpeed() == 1 ? 0 : data->GetSpeed() == 2 ? 1 : 2);
  }
  m_fontSize.InitSizes();
  m_fontSize.SelectSize(data->GetFontSize());
  m_columns.ResetContent();
  const std::vector<UINT>& shown = data->GetSelectFields();
  // Goes by the stored order and leaves out the fixed columns: {0, 1, 4, 2, 3, 5, 6, 7} lists 4,
  // 2, 3, 5, 6.
  for (UINT column : data->GetAllFieldSort()) {
    if (column < static_cast<UINT>(kSignalFirstOptionalColumn) || column > static_cast<UINT>(kSignalLastOptionalColumn))
      continue;
    const int index = m_columns.AddString(LoadString(signalpane::IDS_SIGNAL_COLUMN_BASE + column));
    m_columns.SetItemData(index, column);
    // A hidden column is listed too, just unchecked, so its place in the order survives.
    m_columns.SetCheck(index, std::find(shown.begin(), shown.end(), column) != shown.end() ? 1 : 0);
  }
  m_columns.SetCurSel(m_columns.GetCount() - 1);
  SetCheck(IDC_SIG1_ROTATE, data->GetRotate() != 0);
  SetCheck(IDC_SIG1_SHOW_TAB, data->GetShowTab() != 0);
  m_cycleTime = data->GetCycleTime();
  m_spinCycle.SetRange(kSignalCycleMin, kSignalCycleMax);
  m_spinCycle.SetPos(m_cycleTime);
  SetCheck(IDC_SIG1_SHOW_DB, data->GetShowDB() != 0);
  // Comes last, since it reads the layout radio and the rotate check set above.
  EnableLayout();
}

void CModePP_Signal_1::EnableLayout() {
  const BOOL grid = IsChecked(IDC_SIG1_GRID);
  Enable(IDC_SIG1_SPEED, !grid);
  Enable(IDC_SIG1_ROTATE, grid);
  Enable(IDC_SIG1_SHOW_TAB, grid);
  // The cycle time counts only for a rotating grid, so it takes both conditions.
  m_spinCycle.EnableWindow(grid && IsChecked(IDC_SIG1_ROTATE));
  m_columns.EnableWindow(grid);
  if (grid) {
    UpdateMoveButtons();
  } else {
    m_move.Up().EnableWindow(FALSE);
    m_move.Down().EnableWindow(FALSE);
  }
}

void CModePP_Signal_1::UpdateMoveButtons() {
  const int selected = m_columns.GetCurSel();
  // Without a valid row both arrows go off. In a list of 5, row 0 allows only down and row 4 only
  // up.
  const bool valid = selected >= 0 && selected < m_columns.GetCount();
  m_move.Up().EnableWindow(valid && selected > 0);
  m_move.Down().EnableWindow(valid && selected < m_columns.GetCount() - 1);
}

BOOL CModePP_Signal_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  CSignalModeData* data = Data();
  if (id == IDC_SIG1_COLUMNS && code == LBN_SELCHANGE) {
    UpdateMoveButtons();
    return TRUE;
  }
  if (code != BN_CLICKED || data == nullptr) return CModePropertyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_SIG1_GRID:
    case IDC_SIG1_MARQUEE:
      // The layout is not written here: SaveData reads it from the radios, while the switches
      // below go to the copy at once.
      CheckRadioIn(kSig1LayoutRadios, id);
      EnableLayout();
      return TRUE;
    case IDC_SIG1_ROTATE:
      data->SetRotate(IsChecked(IDC_SIG1_ROTATE) ? 1 : 0);
      // The layout needs no test here, since EnableLayout leaves the rotate box enabled only in
      // the grid.
      m_spinCycle.EnableWindow(IsChecked(IDC_SIG1_ROTATE));
      return TRUE;
    case IDC_SIG1_SHOW_TAB:
      data->SetShowTab(IsChecked(IDC_SIG1_SHOW_TAB) ? 1 : 0);
      return TRUE;
    case IDC_SIG1_SHOW_DB:
      data->SetShowDB(IsChecked(IDC_SIG1_SHOW_DB) ? 1 : 0);
      return TRUE;
    case IDC_SIG1_UP:
    case IDC_SIG1_DOWN:
      if (ListHasSelection(this, m_columns)) {
        const int from = m_columns.GetCurSel();
        MoveListEntry(m_columns, from, from + (id == IDC_SIG1_UP ? -1 : 1));
        UpdateMoveButtons();
      }
      return TRUE;
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}

void CModePP_Signal_1::DoDataExchange(CDataExchange* dx) {
  DDX_SpinBox(dx, IDC_SIG1_CYCLE, m_spinCycle, kSignalCycleMin, kSignalCycleMax, 0, m_cycleTime);
  CSignalModeData* data = Data();
  // Rotation is read from the copy, which the click handler keeps in step with the box. With
  // rotation off the number is read but not checked.
  if (data != nullptr && data->GetRotate() != 0)
    DDV_MinMaxSpinBox(dx, IDC_SIG1_CYCLE, m_spinCycle, kSignalCycleMin, kSignalCycleMax, 0, m_cycleTime);
}

BOOL CModePP_Signal_1::SaveData() {
  CSignalModeData* data = Data();
  if (data == nullptr) return FALSE;
  std::vector<UINT> order;
  std::vector<UINT> shown;
  for (int i = 0; i < m_columns.GetCount(); ++i) {
    const auto column = static_cast<UINT>(m_columns.GetItemData(i));
    order.push_back(column);
    if (m_columns.GetCheck(i) == 1) shown.push_back(column);
  }
  // At least one column has to be checked, for the marquee too. This test and the range check run
  // before the setters, so a refusal leaves the copy as it stood.
  if (shown.empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_SIGNAL_NO_COLUMN), MB_OK);
    return FALSE;
  }
  if (!UpdateData(TRUE)) return FALSE;
  data->SetType(IsChecked(IDC_SIG1_MARQUEE) ? 2 : 1);
  // The reverse of the mapping in LoadData; no selection (-1) also gives 3.
  if (auto* speed = GetDlgItemAs<CComboBox>(IDC_SIG1_SPEED))
    data->SetSpeed(speed->GetCurSel() == 0 ? 1 : speed->GetCurSel() == 1 ? 2 : 3);
  data->SetFontSize(m_fontSize.GetSelSize());
  data->SetTextFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_SIG1_TEXT_FACE)));
  data->SetDigitFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_SIG1_DIGIT_FACE)));
  // With rotation off the number went unchecked, so the copy keeps its old cycle time.
  if (data->GetRotate() != 0) data->SetCycleTime(m_cycleTime);
  // Column 0 and 1 lead and 7 ends; without the five optional columns listed the order starts afresh.
  std::vector<UINT> all = {0, 1};
  // The listed order is framed by the fixed columns: 4, 2, 3, 5, 6 becomes {0, 1, 4, 2, 3, 5, 6,
  // 7}. A different count means the stored order had gaps or repeats, and the plain order replaces
  // it.
  if (order.size() == static_cast<size_t>(kSignalLastOptionalColumn - kSignalFirstOptionalColumn + 1)) {
    all.insert(all.end(), order.begin(), order.end());
    all.push_back(kSignalColumnCount - 1);
  } else {
    all = {0, 1, 2, 3, 4, 5, 6, 7};
  }
  data->SetAllFieldSort(all);
  // Just the checked optional columns are stored, in list order; the fixed ones are not among
  // them.
  data->SetSelectFields(shown);
  return TRUE;
}
