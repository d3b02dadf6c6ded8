/*
 * Edits an option chain's display settings on the sheet's data object, which Data() looks up
 * afresh for each use. OnInitDialog creates the period and font size boxes, then calls LoadData,
 * which turns the stored numbers into checked radios and box contents. From then on OnCommand
 * writes clicks straight to the data, while SaveData collects what has to be valid or complete
 * first. Its UpdateData call drives DoDataExchange, the link between the period box and
 * m_cycleSec.
 */
#include "modes/ModePP_Option_1.h"

#include <memory>

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/ModePS_Option.h"
#include "modes/OptionSheetConstants.h"
#include "modes/OptionSheetTexts.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "quote/option/OptionModeData.h"
#include "util/DlgSeparator.h"

namespace {


// Each list is one exclusive choice, and its Nth radio stands for the stored number N:
// IDC_OPT1_SHOW_3 is show type 3. LoadData and OnCommand both rely on that pairing, so a new radio
// needs an entry here and a branch in both.
constexpr std::initializer_list<int> kTypeRadios = {IDC_OPT1_TYPE_1, IDC_OPT1_TYPE_2};
constexpr std::initializer_list<int> kShowRadios = {IDC_OPT1_SHOW_1, IDC_OPT1_SHOW_2, IDC_OPT1_SHOW_3, IDC_OPT1_SHOW_4};
constexpr std::initializer_list<int> kSortRadios = {IDC_OPT1_SORT_1, IDC_OPT1_SORT_2};
constexpr std::initializer_list<int> kFieldRadios = {IDC_OPT1_FIELD_1, IDC_OPT1_FIELD_2};

// Places for the two controls OnInitDialog creates, fitted into gaps of BuildPage's layout: the
// period box spans x 200 to 270, between the check box ending at 196 and the seconds label
// starting at 276.
const CRect kOpt1CycleRect(200, 286, 270, 310);
const CRect kOpt1FontSizeRect(80, 334, 150, 358);

}  // namespace

CModePP_Option_1::CModePP_Option_1()
    : CModePropertyPage(IDD_MODE_OPTION_1), m_path(this, {IDC_OPT1_GROUP, IDC_OPT1_SUBGROUP, IDC_OPT1_PRODUCT}) {}

COptionModeData* CModePP_Option_1::Data() const {
  // The cast gives null outside a CModePS_Option, so callers test the result before using it.
  auto* sheet = dynamic_cast<CModePS_Option*>(GetSheet());
  return sheet != nullptr ? sheet->GetOptionData() : nullptr;
}

void CModePP_Option_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(OptionText(kTextOptPage1)).Size(460, 370);
  tpl.Static(0, OptionText(kTextOptProduct), CRect(12, 14, 80, 34));
  tpl.ComboBox(IDC_OPT1_GROUP, CRect(82, 10, 202, 34));
  tpl.ComboBox(IDC_OPT1_SUBGROUP, CRect(208, 10, 318, 34));
  tpl.ComboBox(IDC_OPT1_PRODUCT, CRect(324, 10, 448, 34));
  BuildOptionDisplayChoices(tpl, 48);
  tpl.Static(IDC_OPT1_SEPARATOR, std::string(), CRect(12, 268, 448, 272));
  tpl.CheckBox(IDC_OPT1_CYCLE, OptionText(kTextOptCycle), CRect(12, 288, 196, 310));
  tpl.Static(0, OptionText(kTextOptSeconds), CRect(276, 290, 330, 310));
  tpl.Static(0, OptionText(kTextOptFont), CRect(12, 338, 78, 358));
  tpl.ComboBox(IDC_OPT1_TEXT_FACE, CRect(156, 334, 300, 358));
  tpl.ComboBox(IDC_OPT1_DIGIT_FACE, CRect(306, 334, 448, 358));
}

BOOL CModePP_Option_1::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  m_spinCycle.Create(WS_CHILD | WS_VISIBLE, kOpt1CycleRect, this, IDC_OPT1_CYCLE_SEC);
  m_fontSize.Create(kOpt1FontSizeRect, this, IDC_OPT1_FONT_SIZE);
  // The static just marks where the line goes; it stays hidden and OnPaint hands its id to
  // DrawDlgSeparator.
  if (CWnd* separator = GetDlgItem(IDC_OPT1_SEPARATOR)) separator->ShowWindow(SW_HIDE);
  // Comes last because LoadData sets sizes, range and position on the controls created above.
  LoadData();
  return TRUE;
}

void CModePP_Option_1::OnPaint(CDC& dc) {
  CModePropertyPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_OPT1_SEPARATOR, kOptionSeparatorMargin);
}

void CModePP_Option_1::LoadData() {
  COptionModeData* data = Data();
  if (data == nullptr) return;
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_OPT1_TEXT_FACE), data->GetTextFontFace(), IDS_TICK_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_OPT1_DIGIT_FACE), data->GetDigitFontFace(), IDS_TICK_DEFAULT_DIGIT_FACE);
  std::string symbol;
  data->GetSymbolID(symbol);
  m_path.Load(symbol);
  // Stored at once, so the data gets the group information of the loaded path even if the user
  // leaves the boxes alone.
  m_path.StoreGroupInfo(data);
  // A stored number with no radio of its own, such as type 3, passes 0, which is not an id of the
  // list.
  CheckRadioIn(kTypeRadios, data->GetType() == 1 ? IDC_OPT1_TYPE_1 : data->GetType() == 2 ? IDC_OPT1_TYPE_2 : 0);
  m_fontSize.InitSizes();
  m_fontSize.SelectSize(data->GetFontSize());
  SetCheck(IDC_OPT1_CYCLE, data->GetCycleMode() != 0);
  m_cycleSec = data->GetCycleSec();
  m_spinCycle.SetRange(kOptionCycleMin, kOptionCycleMax);
  m_spinCycle.SetDecimals(0);
  m_spinCycle.SetUseInnerMinMax(TRUE);
  m_spinCycle.SetPos(m_cycleSec);
  m_spinCycle.EnableWindow(data->GetCycleMode() != 0);
  const int show = data->GetShowType();
  CheckRadioIn(kShowRadios, show == 1   ? IDC_OPT1_SHOW_1
                            : show == 2 ? IDC_OPT1_SHOW_2
                            : show == 3 ? IDC_OPT1_SHOW_3
                            : show == 4 ? IDC_OPT1_SHOW_4
                                        : 0);
  // Needs the layout radios set first, since the rule reads IDC_OPT1_SHOW_4.
  ApplyLayoutRule();
  const int sort = data->GetPriceSortType();
  CheckRadioIn(kSortRadios, sort == 1 ? IDC_OPT1_SORT_1 : sort == 2 ? IDC_OPT1_SORT_2 : 0);
  const int field = data->GetFieldType();
  CheckRadioIn(kFieldRadios, field == 1 ? IDC_OPT1_FIELD_1 : field == 2 ? IDC_OPT1_FIELD_2 : 0);
  SetCheck(IDC_OPT1_SHOW_QUOTE, data->GetShowQuote() != 0);
  SetCheck(IDC_OPT1_SHOW_ARBITRAGE, data->GetShowArbitrage() != 0);
}

// Two sources feed the rule: the radio on screen for layout 4 and the stored show type for the
// arbitrage columns. A click must therefore update both before calling this.
void CModePP_Option_1::ApplyLayoutRule() {
  COptionModeData* data = Data();
  ApplyOptionLayoutRule(*this, IsChecked(IDC_OPT1_SHOW_4) != FALSE,
                        data != nullptr && data->GetShowType() == kOptionShowTypeArbitrage);
}

BOOL CModePP_Option_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  COptionModeData* data = Data();
  if (data == nullptr) return CModePropertyPage::OnCommand(wParam, lParam);
  if (code == CBN_SELCHANGE) {
    switch (id) {
      case IDC_OPT1_GROUP:
      case IDC_OPT1_SUBGROUP:
        // The path reacts to the new choice first, and the data then takes the group information
        // from it. The product box has no case here because SaveData reads it.
        m_path.OnSelChange(id);
        m_path.StoreGroupInfo(data);
        return TRUE;
      case IDC_OPT1_FONT_SIZE:
        data->SetFontSize(m_fontSize.GetSelSize());
        return TRUE;
      default:
        return CModePropertyPage::OnCommand(wParam, lParam);
    }
  }
  if (code != BN_CLICKED) return CModePropertyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_OPT1_TYPE_1:
    case IDC_OPT1_TYPE_2:
      CheckRadioIn(kTypeRadios, id);
      data->SetType(id == IDC_OPT1_TYPE_2 ? 2 : 1);
      return TRUE;
    case IDC_OPT1_SHOW_1:
    case IDC_OPT1_SHOW_2:
    case IDC_OPT1_SHOW_3:
    case IDC_OPT1_SHOW_4:
      CheckRadioIn(kShowRadios, id);
      data->SetShowType(id == IDC_OPT1_SHOW_4 ? 4 : id == IDC_OPT1_SHOW_3 ? 3 : id == IDC_OPT1_SHOW_2 ? 2 : 1);
      ApplyLayoutRule();
      return TRUE;
    case IDC_OPT1_SORT_1:
    case IDC_OPT1_SORT_2:
      CheckRadioIn(kSortRadios, id);
      data->SetPriceSortType(id == IDC_OPT1_SORT_2 ? 2 : 1);
      return TRUE;
    case IDC_OPT1_FIELD_1:
    case IDC_OPT1_FIELD_2:
      CheckRadioIn(kFieldRadios, id);
      data->SetFieldType(id == IDC_OPT1_FIELD_2 ? 2 : 1);
      return TRUE;
    case IDC_OPT1_SHOW_QUOTE:
      data->SetShowQuote(IsChecked(IDC_OPT1_SHOW_QUOTE) ? 1 : 0);
      return TRUE;
    case IDC_OPT1_SHOW_ARBITRAGE:
      data->SetShowArbitrage(IsChecked(IDC_OPT1_SHOW_ARBITRAGE) ? 1 : 0);
      return TRUE;
    case IDC_OPT1_CYCLE:
      data->SetCycleMode(IsChecked(IDC_OPT1_CYCLE) ? 1 : 0);
      m_spinCycle.EnableWindow(IsChecked(IDC_OPT1_CYCLE));
      return TRUE;
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}

void CModePP_Option_1::DoDataExchange(CDataExchange* dx) {
  DDX_SpinBox(dx, IDC_OPT1_CYCLE_SEC, m_spinCycle, kOptionCycleMin, kOptionCycleMax, 0, m_cycleSec);
  COptionModeData* data = Data();
  // With paging off the range check is skipped, so a leftover number out of range cannot hold up
  // the sheet.
  if (data != nullptr && data->GetCycleMode() != 0)
    DDV_MinMaxSpinBox(dx, IDC_OPT1_CYCLE_SEC, m_spinCycle, kOptionCycleMin, kOptionCycleMax, 0, m_cycleSec);
}

BOOL CModePP_Option_1::SaveData() {
  COptionModeData* data = Data();
  const std::string product = m_path.SelectedProduct();
  // Tested before the exchange, so a missing product refuses the page without a message about the
  // period.
  if (data == nullptr || product.empty()) return FALSE;
  // A period the range check refused (its message was shown) keeps the page open and is not stored.
  if (!UpdateData(TRUE)) return FALSE;
  // With paging off the stored period stays as it was, whatever the box shows.
  if (data->GetCycleMode() != 0) data->SetCycleSec(m_cycleSec);
  const BOOL accepted = data->SetSymbolID(product, FALSE, 0);
  data->SetTextFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_OPT1_TEXT_FACE)));
  data->SetDigitFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_OPT1_DIGIT_FACE)));
  return accepted;
}
