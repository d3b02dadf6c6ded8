/*
 * Collects the market, the limit switch and the summed kinds of a bid/ask pane in members, and
 * moves them to the wizard's copy in two ways. ReadModeData and WriteModeData carry the symbol
 * alone; InitControls loads the other settings from the copy, and OnPageValidated puts all of them
 * back. Between the two, OnCommand keeps the members in step with the controls. DoDataExchange
 * looks at the controls themselves and refuses to leave with the summed series on and no kind
 * ticked.
 */
#include "modes/wizard/WizardPP_BidAsk_1.h"

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/BidAskGroupEntries.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "tick/bidask/BidAskModeData.h"

namespace {

constexpr UINT kBAStep1Caption = 47119;
// The labels, among the settings sheet's texts (IDS_MODE_BIDASK_TEXT_FIRST + n).
constexpr UINT kBATextMarket = 1;
constexpr UINT kBATextLimitOn = 15;
constexpr UINT kBATextLimitOff = 16;
constexpr UINT kBATextDataTypeOff = 17;
constexpr UINT kBATextDataTypeOn = 18;
constexpr UINT kBATextDataTypeDigit1 = 19;

constexpr std::initializer_list<int> kLimitRadios = {IDC_WIZARD_BA_LIMIT_ON, IDC_WIZARD_BA_LIMIT_OFF};
constexpr std::initializer_list<int> kDataTypeRadios = {IDC_WIZARD_BA_DATA_TYPE_OFF, IDC_WIZARD_BA_DATA_TYPE_ON};

}  // namespace

CWizardPP_BidAsk_1::CWizardPP_BidAsk_1()
    : CWizardStepPage(IDD_WIZARD_BIDASK_1, PM_BIDASK, BidAskWizardStepTexts(), 1, true) {}

// Null when the wizard's copy is not bid/ask data, so callers test it first.
CBidAskModeData* CWizardPP_BidAsk_1::Copy() const { return dynamic_cast<CBidAskModeData*>(GetOwnCopy()); }

void CWizardPP_BidAsk_1::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(kBAStep1Caption));
  tpl.Static(0, BidAskStepText(kBATextMarket), CRect(8, 14, 70, 34));
  tpl.ComboBox(IDC_WIZARD_BA_GROUP, CRect(72, 10, 300, 34));
  tpl.Button(IDC_WIZARD_BA_LIMIT_ON, BidAskStepText(kBATextLimitOn), CRect(8, 50, 200, 72), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZARD_BA_LIMIT_OFF, BidAskStepText(kBATextLimitOff), CRect(206, 50, 400, 72), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZARD_BA_DATA_TYPE_OFF, BidAskStepText(kBATextDataTypeOff), CRect(8, 88, 200, 110), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZARD_BA_DATA_TYPE_ON, BidAskStepText(kBATextDataTypeOn), CRect(206, 88, 400, 110), BS_AUTORADIOBUTTON);
  for (int i = 0; i < kBidAskDataTypeBoxes; ++i) {
    // Two boxes to a row: i = 3 gives x = 26 + 180 = 206 and y = 118 + 26 = 144.
    const int x = 26 + (i % 2) * 180;
    const int y = 118 + (i / 2) * 26;
    tpl.CheckBox(IDC_WIZARD_BA_DATA_TYPE_FIRST + i, BidAskStepText(kBATextDataTypeDigit1 + static_cast<UINT>(i)),
                 CRect(x, y, x + 170, y + 22));
  }
}

void CWizardPP_BidAsk_1::ReadModeData(CModeData* data) {
  if (auto* bidAsk = dynamic_cast<CBidAskModeData*>(data)) m_symbol = bidAsk->GetSymbolID();
}

void CWizardPP_BidAsk_1::WriteModeData(CModeData* data) {
  if (auto* bidAsk = dynamic_cast<CBidAskModeData*>(data)) bidAsk->SetSymbolID(m_symbol);
}

void CWizardPP_BidAsk_1::OnPageValidated() {
  CBidAskModeData* copy = Copy();
  if (copy == nullptr) return;
  copy->SetSymbolID(m_symbol);
  copy->SetUpDownLimit(m_upDownLimit);
  copy->SetDataType(m_dataType);
  // The kinds are handed over one by one even when the summed series is off, so the ticks are not
  // lost with the switch.
  for (int i = 0; i < kBidAskDataTypeBoxes; ++i) copy->SetBidAskSet(i, m_bidAskSet[static_cast<size_t>(i)]);
}

// Changes only whether the boxes can be clicked; their ticks and m_bidAskSet stay.
void CWizardPP_BidAsk_1::EnableKinds(BOOL enable) {
  for (int i = 0; i < kBidAskDataTypeBoxes; ++i) Enable(IDC_WIZARD_BA_DATA_TYPE_FIRST + i, enable);
}

void CWizardPP_BidAsk_1::InitControls() {
  // A stored symbol that is no entry's selects the first entry and stays until an entry is picked.
  m_entrySymbols = FillBidAskGroupEntries(GetDlgItemAs<CComboBox>(IDC_WIZARD_BA_GROUP), m_symbol);
  // Without a copy the members keep their values, and the controls show those.
  if (CBidAskModeData* copy = Copy()) {
    m_upDownLimit = copy->GetUpDownLimit();
    m_dataType = copy->GetDataType();
    // Any non-zero stored flag becomes 1, so the array holds just 0 and 1.
    for (int i = 0; i < kBidAskDataTypeBoxes; ++i) m_bidAskSet[static_cast<size_t>(i)] = copy->GetBidAskSet(i) != 0 ? 1 : 0;
  }
  CheckRadioIn(kLimitRadios, m_upDownLimit != 0 ? IDC_WIZARD_BA_LIMIT_ON : IDC_WIZARD_BA_LIMIT_OFF);
  CheckRadioIn(kDataTypeRadios, m_dataType != 0 ? IDC_WIZARD_BA_DATA_TYPE_ON : IDC_WIZARD_BA_DATA_TYPE_OFF);
  for (int i = 0; i < kBidAskDataTypeBoxes; ++i)
    SetCheck(IDC_WIZARD_BA_DATA_TYPE_FIRST + i, m_bidAskSet[static_cast<size_t>(i)] != 0);
  EnableKinds(m_dataType != 0);
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_BidAsk_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_WIZARD_BA_GROUP && code == CBN_SELCHANGE) {
    auto* groups = GetDlgItemAs<CComboBox>(id);
    const int entry = groups != nullptr ? groups->GetCurSel() : -1;
    // m_entrySymbols runs parallel to the combo's entries, so the index picks the symbol. With no
    // selection the index is -1 and m_symbol stays.
    if (entry >= 0 && entry < static_cast<int>(m_entrySymbols.size())) m_symbol = m_entrySymbols[static_cast<size_t>(entry)];
    return TRUE;
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  if (id >= IDC_WIZARD_BA_DATA_TYPE_FIRST && id < IDC_WIZARD_BA_DATA_TYPE_FIRST + kBidAskDataTypeBoxes) {
    m_bidAskSet[static_cast<size_t>(id - IDC_WIZARD_BA_DATA_TYPE_FIRST)] = IsChecked(id) ? 1 : 0;
    // The type is worked out again from the whole set after each click, so the array has to be
    // updated first.
    m_dataType = BidAskDataTypeOf(m_bidAskSet);
    return TRUE;
  }
  switch (id) {
    case IDC_WIZARD_BA_LIMIT_ON:
    case IDC_WIZARD_BA_LIMIT_OFF:
      CheckRadioIn(kLimitRadios, id);
      m_upDownLimit = id == IDC_WIZARD_BA_LIMIT_ON ? 1 : 0;
      return TRUE;
    case IDC_WIZARD_BA_DATA_TYPE_OFF:
    case IDC_WIZARD_BA_DATA_TYPE_ON:
      CheckRadioIn(kDataTypeRadios, id);
      EnableKinds(id == IDC_WIZARD_BA_DATA_TYPE_ON);
      // Off keeps the four boxes as they are ticked.
      m_dataType = id == IDC_WIZARD_BA_DATA_TYPE_OFF ? 0 : BidAskDataTypeOf(m_bidAskSet);
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}

void CWizardPP_BidAsk_1::DoDataExchange(CDataExchange* dx) {
  // Only the saving direction is checked, and only with the summed series on. One ticked box is
  // enough to pass.
  if (!dx->m_bSaveAndValidate || !IsChecked(IDC_WIZARD_BA_DATA_TYPE_ON)) return;
  for (int i = 0; i < kBidAskDataTypeBoxes; ++i)
    if (IsChecked(IDC_WIZARD_BA_DATA_TYPE_FIRST + i)) return;
  kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_BIDASK_NO_DATA_TYPE), MB_OK);
  dx->Fail();
}
