/*
 * Lets the user filter a signal pane by a minimum price and average volume per market, by exchange
 * and by watch list. ReadModeData loads the members, InitControls shows them, OnCommand follows
 * the clicks, and OnPageValidated has WriteModeData put them in the wizard's copy. The spin boxes'
 * numbers reach m_price and m_volume through DoDataExchange. The exchange list and m_listId are
 * not part of ReadModeData: InitControls takes them straight from the copy.
 */
#include "modes/wizard/WizardPP_Signal_2.h"

#include "alerts/SignalModeData.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModePS_Signal.h"
#include "modes/SignalThresholdDlg.h"
#include "modes/wizard/WizardTickSteps.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

constexpr UINT kSignalStep2Caption = 47124;
// The labels, among the signal settings' texts (IDS_MODE_SIGNAL_TEXT_FIRST + n): the six markets' names first.
constexpr UINT kSigTextPriceFilter = 6;
constexpr UINT kSigTextVolumeFilter = 7;
constexpr UINT kSigTextByExchange = 14;
constexpr UINT kSigTextByList = 15;
constexpr UINT kSigTextChoose = 16;

std::string SignalText(UINT text) { return LoadString(IDS_MODE_SIGNAL_TEXT_FIRST + text); }

constexpr int kRowTop = 30;
constexpr int kRowHeight = 24;
const CRect kExchangesRect(26, 206, 200, 312);

// A spin box starts 2 above its row and ends level with the row's check box. Market 2 has its row
// at 30 + 24 * 2 = 78, so its box spans 76 to 98.
CRect PriceSpinRect(int market) { return CRect(112, kRowTop + kRowHeight * market - 2, 196, kRowTop + kRowHeight * market + 20); }
CRect VolumeSpinRect(int market) { return CRect(316, kRowTop + kRowHeight * market - 2, 400, kRowTop + kRowHeight * market + 20); }

}  // namespace

CWizardPP_Signal_2::CWizardPP_Signal_2()
    : CWizardStepPage(IDD_WIZARD_SIGNAL_2, kSignalSheetMode, SignalWizardStepTexts(), 2, false) {}

CWizardPP_Signal_2::~CWizardPP_Signal_2() = default;

CSignalModeData* CWizardPP_Signal_2::Copy() const { return SignalCopyOf(this); }

// Null for a market outside the rows, and also before OnInitDialog has made the boxes.
CKVSpinBox* CWizardPP_Signal_2::GetPriceSpin(int market) const {
  return market >= 0 && market < kSignalThresholdRows ? m_priceSpins[static_cast<size_t>(market)].get() : nullptr;
}

CKVSpinBox* CWizardPP_Signal_2::GetVolumeSpin(int market) const {
  return market >= 0 && market < kSignalThresholdRows ? m_volumeSpins[static_cast<size_t>(market)].get() : nullptr;
}

// Leaves gaps beside the labels and under the exchange check box for the spin boxes and the
// exchange list, which OnInitDialog creates at fixed rectangles. A change of layout here has to be
// matched there.
void CWizardPP_Signal_2::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(kSignalStep2Caption));
  tpl.Static(0, SignalText(kSigTextPriceFilter), CRect(8, 8, 200, 26));
  tpl.Static(0, SignalText(kSigTextVolumeFilter), CRect(212, 8, 400, 26));
  for (int i = 0; i < kSignalThresholdRows; ++i) {
    const int top = kRowTop + kRowHeight * i;
    const std::string market = SignalText(static_cast<UINT>(i));
    // The check box has no text; the market's name is a separate label with its own id, so both
    // must be enabled or disabled together. The ids have room for six rows: prices take 1198 to
    // 1203 and volumes start at 1204, so a seventh price row would share an id with the first
    // volume row.
    tpl.CheckBox(IDC_WIZARD_SIG_PRICE_FIRST + i, std::string(), CRect(8, top, 26, top + 20));
    tpl.Static(IDC_WIZARD_SIG_PRICE_LABEL_FIRST + i, market, CRect(28, top + 2, 110, top + 20));
    tpl.CheckBox(IDC_WIZARD_SIG_VOLUME_FIRST + i, std::string(), CRect(212, top, 230, top + 20));
    tpl.Static(IDC_WIZARD_SIG_VOLUME_LABEL_FIRST + i, market, CRect(232, top + 2, 314, top + 20));
  }
  tpl.CheckBox(IDC_WIZARD_SIG_BY_EXCHANGE, SignalText(kSigTextByExchange), CRect(8, 180, 200, 202));
  tpl.CheckBox(IDC_WIZARD_SIG_SYMBOL_LIST, SignalText(kSigTextByList), CRect(212, 180, 400, 202));
  tpl.Edit(IDC_WIZARD_SIG_LIST_NAME, CRect(230, 206, 400, 230), ES_READONLY);
  tpl.Button(IDC_WIZARD_SIG_LIST_CHOOSE, SignalText(kSigTextChoose), CRect(230, 236, 320, 260));
}

// The child controls are made before the base class runs, so that they exist by the time
// InitControls uses the spin boxes without a null check.
BOOL CWizardPP_Signal_2::OnInitDialog() {
  for (int i = 0; i < kSignalThresholdRows; ++i) {
    auto& price = m_priceSpins[static_cast<size_t>(i)];
    price = std::make_unique<CKVSpinBox>();
    price->Create(WS_CHILD | WS_VISIBLE, PriceSpinRect(i), this, static_cast<UINT>(IDC_WIZARD_SIG_PRICE_SPIN_FIRST + i));
    auto& volume = m_volumeSpins[static_cast<size_t>(i)];
    volume = std::make_unique<CKVSpinBox>();
    volume->Create(WS_CHILD | WS_VISIBLE, VolumeSpinRect(i), this, static_cast<UINT>(IDC_WIZARD_SIG_VOLUME_SPIN_FIRST + i));
  }
  m_exchanges.Create(this, IDC_WIZARD_SIG_EXCHANGES, kExchangesRect);
  return CWizardStepPage::OnInitDialog();
}

// Data that is null or of another mode leaves the members as they were.
void CWizardPP_Signal_2::ReadModeData(CModeData* data) {
  auto* signal = dynamic_cast<CSignalModeData*>(data);
  if (signal == nullptr) return;
  for (int i = 0; i < kSignalThresholdRows; ++i) {
    const size_t row = static_cast<size_t>(i);
    m_priceOn[row] = signal->GetFilterByPrice(i) != 0 ? 1 : 0;
    m_volumeOn[row] = signal->GetFilterByAvgVol(i) != 0 ? 1 : 0;
    // The threshold of a switched-off market is not read: m_price keeps what it held, 0 on a new
    // page. WriteModeData skips the value under the same condition, so that 0 does not replace the
    // stored threshold.
    if (m_priceOn[row] != 0) m_price[row] = signal->GetPrice(i);
    if (m_volumeOn[row] != 0) m_volume[row] = signal->GetAvgVol(i);
  }
  m_filterByExch = signal->GetFilterByExch();
  m_symbolList = signal->GetSymbolList();
}

void CWizardPP_Signal_2::WriteModeData(CModeData* data) {
  auto* signal = dynamic_cast<CSignalModeData*>(data);
  if (signal == nullptr) return;
  // A market switched off keeps its stored threshold for the next time it is switched on.
  for (int i = 0; i < kSignalThresholdRows; ++i) {
    const size_t row = static_cast<size_t>(i);
    if (m_volumeOn[row] != 0) signal->SetAvgVol(m_volume[row], i);
    signal->SetFilterByAvgVol(m_volumeOn[row], i);
  }
  for (int i = 0; i < kSignalThresholdRows; ++i) {
    const size_t row = static_cast<size_t>(i);
    if (m_priceOn[row] != 0) signal->SetPrice(m_price[row], i);
    signal->SetFilterByPrice(m_priceOn[row], i);
  }
  signal->SetFilterByExch(m_filterByExch);
  // The exchange list can be stored only once its window exists; until then the exchanges already
  // in the data stand.
  if (m_exchanges.List().GetSafeHwnd() != nullptr) m_exchanges.Store(*signal);
  signal->SetSymbolList(m_symbolList);
  signal->InitListID(*signal->GetListID(1), m_listId.GetType(), m_listId.GetText());
}

// A null copy does no harm here, because the cast in WriteModeData gives null and it returns.
void CWizardPP_Signal_2::OnPageValidated() { WriteModeData(Copy()); }

// The exchange test comes before the base's checks, so a refused step shows this one message and
// goes no further.
BOOL CWizardPP_Signal_2::SaveData() {
  if (m_filterByExch != 0 && !m_exchanges.AnyChecked()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_SIGNAL_NO_EXCHANGE), MB_OK);
    return FALSE;
  }
  return CWizardStepPage::SaveData();
}

void CWizardPP_Signal_2::DoDataExchange(CDataExchange* dx) {
  // All the spin boxes are made in one loop in OnInitDialog, so the first one stands for the rest.
  // An exchange before that has no control to read or fill.
  if (m_priceSpins[0] == nullptr) return;
  for (int i = 0; i < kSignalThresholdRows; ++i) {
    const size_t row = static_cast<size_t>(i);
    DDX_SpinBox(dx, IDC_WIZARD_SIG_PRICE_SPIN_FIRST + i, *m_priceSpins[row], kSignalPriceMin, kSignalPriceMax,
                kSignalPriceDecimals, m_price[row]);
    // The range is tested only for a market that is switched on; a leftover value in a disabled
    // box must not block the step. The test follows the exchange of the same box, so it sees the
    // number just read.
    if (m_priceOn[row] != 0)
      DDV_MinMaxSpinBox(dx, IDC_WIZARD_SIG_PRICE_SPIN_FIRST + i, *m_priceSpins[row], kSignalPriceMin, kSignalPriceMax,
                        kSignalPriceDecimals, m_price[row]);
    DDX_SpinBox(dx, IDC_WIZARD_SIG_VOLUME_SPIN_FIRST + i, *m_volumeSpins[row], kSignalAvgVolMin, kSignalAvgVolMax, 0,
                m_volume[row]);
    if (m_volumeOn[row] != 0)
      DDV_MinMaxSpinBox(dx, IDC_WIZARD_SIG_VOLUME_SPIN_FIRST + i, *m_volumeSpins[row], kSignalAvgVolMin, kSignalAvgVolMax,
                        0, m_volume[row]);
  }
}

// A market's rows are usable when the signal groups have that market.
bool CWizardPP_Signal_2::Usable(int market) const { return (m_mask & CSignalThresholdDlg::RowMask(market)) != 0; }

void CWizardPP_Signal_2::InitControls() {
  // Has to be set before the loop, since Usable tests each market against m_mask.
  m_mask = CModePP_Signal_3::SignalMarketMask();
  for (int i = 0; i < kSignalThresholdRows; ++i) {
    const size_t row = static_cast<size_t>(i);
    const BOOL usable = Usable(i) ? TRUE : FALSE;
    for (int id : {IDC_WIZARD_SIG_PRICE_FIRST + i, IDC_WIZARD_SIG_PRICE_LABEL_FIRST + i, IDC_WIZARD_SIG_VOLUME_FIRST + i,
                   IDC_WIZARD_SIG_VOLUME_LABEL_FIRST + i})
      Enable(id, usable);
    m_priceSpins[row]->SetRange(kSignalPriceMin, kSignalPriceMax);
    m_priceSpins[row]->SetDecimals(kSignalPriceDecimals);
    m_volumeSpins[row]->SetRange(kSignalAvgVolMin, kSignalAvgVolMax);
    m_volumeSpins[row]->SetDecimals(0);
    // A market the signal groups lack is shown unticked, whatever m_priceOn holds.
    SetCheck(IDC_WIZARD_SIG_PRICE_FIRST + i, usable && m_priceOn[row] != 0);
    SetCheck(IDC_WIZARD_SIG_VOLUME_FIRST + i, usable && m_volumeOn[row] != 0);
    if (usable) {
      m_priceSpins[row]->SetPos(m_price[row]);
      m_volumeSpins[row]->SetPos(m_volume[row]);
    }
    // A spin box needs both conditions, a usable market and a ticked filter. OnCommand can look at
    // the tick alone, because the check box of an unusable market is disabled.
    m_priceSpins[row]->EnableWindow(usable && m_priceOn[row] != 0);
    m_volumeSpins[row]->EnableWindow(usable && m_volumeOn[row] != 0);
  }
  // The exchanges and the list as the wizard's copy holds them now.
  if (CSignalModeData* copy = Copy()) {
    m_exchanges.Load(*copy);
    m_listId = copy->GetWatchListID();
  }
  SetCheck(IDC_WIZARD_SIG_BY_EXCHANGE, m_filterByExch != 0);
  SetCheck(IDC_WIZARD_SIG_SYMBOL_LIST, m_symbolList != 0);
  SetDlgItemText(IDC_WIZARD_SIG_LIST_NAME, m_listId.GetName());
  CWizardStepPage::InitControls();
}

// Picking a list also switches the list filter on. Setting a check box from code sends no
// BN_CLICKED, so m_symbolList has to be set by hand as well. When the choice is not made, nothing
// on the page changes.
void CWizardPP_Signal_2::ChooseList() {
  CSignalModeData* copy = Copy();
  if (copy == nullptr || !ChooseSignalWatchList(this, *copy, m_listId)) return;
  SetDlgItemText(IDC_WIZARD_SIG_LIST_NAME, m_listId.GetName());
  SetCheck(IDC_WIZARD_SIG_SYMBOL_LIST, TRUE);
  m_symbolList = 1;
}

BOOL CWizardPP_Signal_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  // Handled ahead of the BN_CLICKED test because the list sends its own code. The filter follows
  // the list: checking the first exchange turns it on, and unchecking the last turns it off.
  if (id == IDC_WIZARD_SIG_EXCHANGES && code == CLBN_CHKCHANGE) {
    m_filterByExch = m_exchanges.AnyChecked() ? 1 : 0;
    SetCheck(IDC_WIZARD_SIG_BY_EXCHANGE, m_filterByExch != 0);
    return TRUE;
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  // The market is the id's distance from the first one: 1200 - 1198 gives market 2.
  if (id >= IDC_WIZARD_SIG_PRICE_FIRST && id < IDC_WIZARD_SIG_PRICE_FIRST + kSignalThresholdRows) {
    const int market = id - IDC_WIZARD_SIG_PRICE_FIRST;
    m_priceOn[static_cast<size_t>(market)] = IsChecked(id) ? 1 : 0;
    m_priceSpins[static_cast<size_t>(market)]->EnableWindow(IsChecked(id));
    return TRUE;
  }
  if (id >= IDC_WIZARD_SIG_VOLUME_FIRST && id < IDC_WIZARD_SIG_VOLUME_FIRST + kSignalThresholdRows) {
    const int market = id - IDC_WIZARD_SIG_VOLUME_FIRST;
    m_volumeOn[static_cast<size_t>(market)] = IsChecked(id) ? 1 : 0;
    m_volumeSpins[static_cast<size_t>(market)]->EnableWindow(IsChecked(id));
    return TRUE;
  }
  switch (id) {
    case IDC_WIZARD_SIG_BY_EXCHANGE:
      m_filterByExch = IsChecked(id) ? 1 : 0;
      // Turning the filter off clears the list, so the two agree. Turning it on with nothing
      // checked is allowed here and is refused later by SaveData.
      if (m_filterByExch == 0) m_exchanges.UncheckAll();
      return TRUE;
    case IDC_WIZARD_SIG_SYMBOL_LIST:
      m_symbolList = IsChecked(id) ? 1 : 0;
      return TRUE;
    case IDC_WIZARD_SIG_LIST_CHOOSE:
      ChooseList();
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
