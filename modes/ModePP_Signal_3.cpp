/*
 * Edits the pane's signal filters in the sheet's copy of its data, by two routes. Thresholds go
 * into the copy as soon as their dialog is confirmed, and m_hasPrice and m_hasAvgVol record
 * whether a market is set in each family. The exchange and watch list choices stay in the controls
 * and m_listId until SaveData writes them. SaveData first refuses a ticked filter that has nothing
 * behind it, which is what the two flags are for.
 */
#include "modes/ModePP_Signal_3.h"

#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockKey.h"
#include "alerts/SignalModeData.h"
#include "modes/Dlg_AvgVol_Condition.h"
#include "modes/Dlg_Price_Condition.h"
#include "modes/ModePS_Signal.h"
#include "modes/SignalExchangeList.h"
#include "modes/SignalSheetConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The page's texts among the signal texts.
constexpr UINT kSig3TextPage = 10;
constexpr UINT kSig3TextPrice = 11;
constexpr UINT kSig3TextSet = 12;
constexpr UINT kSig3TextAvgVol = 13;
constexpr UINT kSig3TextExch = 14;
constexpr UINT kSig3TextList = 15;
constexpr UINT kSig3TextChoose = 16;

std::string Sig3Text(UINT text) { return LoadString(IDS_MODE_SIGNAL_TEXT_FIRST + text); }

const CRect kSig3ExchangesRect(30, 120, 300, 250);

}  // namespace

CModePP_Signal_3::CModePP_Signal_3() : CModePropertyPage(IDD_MODE_SIGNAL_3) {}

CSignalModeData* CModePP_Signal_3::Data() const { return SignalCopyOf(this); }

void CModePP_Signal_3::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(Sig3Text(kSig3TextPage)).Size(470, 340);
  tpl.CheckBox(IDC_SIG3_PRICE, Sig3Text(kSig3TextPrice), CRect(12, 14, 200, 36));
  tpl.Button(IDC_SIG3_PRICE_SET, Sig3Text(kSig3TextSet), CRect(206, 12, 300, 38));
  tpl.CheckBox(IDC_SIG3_AVGVOL, Sig3Text(kSig3TextAvgVol), CRect(12, 48, 200, 70));
  tpl.Button(IDC_SIG3_AVGVOL_SET, Sig3Text(kSig3TextSet), CRect(206, 46, 300, 72));
  tpl.CheckBox(IDC_SIG3_EXCH, Sig3Text(kSig3TextExch), CRect(12, 90, 300, 112));
  tpl.CheckBox(IDC_SIG3_SYMBOL_LIST, Sig3Text(kSig3TextList), CRect(12, 266, 200, 288));
  tpl.Edit(IDC_SIG3_LIST_NAME, CRect(30, 294, 300, 318), ES_READONLY);
  tpl.Button(IDC_SIG3_LIST_CHOOSE, Sig3Text(kSig3TextChoose), CRect(306, 292, 400, 318));
}

BOOL CModePP_Signal_3::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  m_exchanges.Create(this, IDC_SIG3_EXCH_LIST, kSig3ExchangesRect);
  // Loads into the exchange list, so the list has to be created first.
  LoadData();
  return TRUE;
}

// Looks only at groups of kSignalGroupType, and a name adds at most one bit. Groups naming Taiwan
// and mainland China give 1 | 4 = 5; with no list manager the mask is 0.
BYTE CModePP_Signal_3::SignalMarketMask() {
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (lists == nullptr) return 0;
  const std::string taiwan = LoadString(IDS_SIGNAL_MARKET_NAME_TAIWAN);
  const std::string hongKong = LoadString(IDS_SIGNAL_MARKET_NAME_HONGKONG);
  const std::string china = LoadString(IDS_SIGNAL_MARKET_NAME_CHINA);
  BYTE mask = 0;
  for (int g = 0; g < lists->GetGroupCount(kSignalGroupType); ++g) {
    std::string name;
    if (!lists->GetGroupInfo(kSignalGroupType, g, name)) continue;
    if (name.find(taiwan) != std::string::npos) mask |= kSignalMaskTaiwan;
    else if (name.find(hongKong) != std::string::npos) mask |= kSignalMaskHongKong;
    else if (name.find(china) != std::string::npos) mask |= kSignalMaskChina;
  }
  return mask;
}

void CModePP_Signal_3::LoadData() {
  CSignalModeData* data = Data();
  if (data == nullptr) return;
  m_mask = SignalMarketMask();
  m_hasAvgVol = FALSE;
  m_hasPrice = FALSE;
  // One market with its filter on is enough to tick the family's box; the boxes have no stored
  // state of their own.
  for (int market = 0; market < kSignalThresholdRows; ++market) {
    m_hasAvgVol = m_hasAvgVol || data->GetFilterByAvgVol(market) > 0;
    m_hasPrice = m_hasPrice || data->GetFilterByPrice(market) > 0;
  }
  SetCheck(IDC_SIG3_AVGVOL, m_hasAvgVol);
  SetCheck(IDC_SIG3_PRICE, m_hasPrice);
  m_exchanges.Load(*data);
  SetCheck(IDC_SIG3_EXCH, data->GetFilterByExch() != 0);
  SetCheck(IDC_SIG3_SYMBOL_LIST, data->GetSymbolList() != 0);
  m_listId = data->GetWatchListID();
  SetDlgItemText(IDC_SIG3_LIST_NAME, m_listId.GetName());
}

void CModePP_Signal_3::EditThresholds(bool price) {
  CSignalModeData* data = Data();
  if (data == nullptr) return;
  CDlg_Price_Condition priceDialog;
  CDlg_AvgVol_Condition volumeDialog;
  // The cast gives both arms the common base type, so the reference binds to the chosen dialog
  // itself and the code below serves both families.
  CSignalThresholdDlg& dialog = price ? static_cast<CSignalThresholdDlg&>(priceDialog) : volumeDialog;
  for (int market = 0; market < kSignalThresholdRows; ++market) {
    const size_t row = static_cast<size_t>(market);
    // A stored flag above 0 becomes a plain 1 for the dialog's check box. The threshold is passed
    // even when its flag is off, so the old number is shown again.
    dialog.m_checks[row] = (price ? data->GetFilterByPrice(market) : data->GetFilterByAvgVol(market)) > 0 ? 1 : 0;
    dialog.m_values[row] = price ? data->GetPrice(market) : data->GetAvgVol(market);
  }
  dialog.m_mask = m_mask;
  // Leaving the dialog any other way than with OK changes neither the copy nor the page.
  if (kvDoModal(&dialog) != IDOK) return;
  BOOL any = FALSE;
  for (int market = 0; market < kSignalThresholdRows; ++market) {
    const size_t row = static_cast<size_t>(market);
    if (price) {
      data->SetFilterByPrice(dialog.m_checks[row], market);
      data->SetPrice(dialog.m_values[row], market);
    } else {
      data->SetFilterByAvgVol(dialog.m_checks[row], market);
      data->SetAvgVol(dialog.m_values[row], market);
    }
    // Confirming with no market checked makes this FALSE, which also unticks the family's box
    // below.
    any = any || dialog.m_checks[row] != 0;
  }
  (price ? m_hasPrice : m_hasAvgVol) = any;
  SetCheck(price ? IDC_SIG3_PRICE : IDC_SIG3_AVGVOL, any);
}

void CModePP_Signal_3::ChooseList() {
  CSignalModeData* data = Data();
  // A cancelled choice leaves name and switch as they are. A made one is held in m_listId and
  // ticks the switch, so the list takes effect without a second click.
  if (data == nullptr || !ChooseSignalWatchList(this, *data, m_listId)) return;
  SetDlgItemText(IDC_SIG3_LIST_NAME, m_listId.GetName());
  SetCheck(IDC_SIG3_SYMBOL_LIST, TRUE);
}

BOOL CModePP_Signal_3::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  CSignalModeData* data = Data();
  // The exchange switch follows its list: checking the first exchange ticks it and unchecking the
  // last one clears it.
  if (id == IDC_SIG3_EXCH_LIST && code == CLBN_CHKCHANGE) {
    SetCheck(IDC_SIG3_EXCH, m_exchanges.AnyChecked());
    return TRUE;
  }
  if (code != BN_CLICKED || data == nullptr) return CModePropertyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_SIG3_PRICE:
    case IDC_SIG3_AVGVOL:
      // Switching a family off clears its markets' flags at once; their thresholds stay for next time.
      if (!IsChecked(id))
        for (int market = 0; market < kSignalThresholdRows; ++market) {
          if (id == IDC_SIG3_PRICE) data->SetFilterByPrice(0, market);
          else data->SetFilterByAvgVol(0, market);
        }
      // With the flag gone, ticking the box again is not enough: SaveData refuses until the
      // thresholds dialog is confirmed with a market checked.
      if (!IsChecked(id)) (id == IDC_SIG3_PRICE ? m_hasPrice : m_hasAvgVol) = FALSE;
      return TRUE;
    case IDC_SIG3_EXCH:
      // Only switching off touches the list. Switching on leaves it empty, and SaveData refuses
      // until an exchange is checked.
      if (!IsChecked(IDC_SIG3_EXCH))
        m_exchanges.UncheckAll();
      return TRUE;
    case IDC_SIG3_PRICE_SET:
      EditThresholds(true);
      return TRUE;
    case IDC_SIG3_AVGVOL_SET:
      EditThresholds(false);
      return TRUE;
    case IDC_SIG3_LIST_CHOOSE:
      ChooseList();
      return TRUE;
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}

BOOL CModePP_Signal_3::SaveData() {
  CSignalModeData* data = Data();
  if (data == nullptr) return FALSE;
  UINT refusal = 0;
  // The first filter that fails gives the message, in the order price, average volume, exchange.
  // The thresholds need no writing here, as they are already in the copy.
  if (IsChecked(IDC_SIG3_PRICE) && !m_hasPrice) refusal = IDS_SIGNAL_NO_PRICE;
  else if (IsChecked(IDC_SIG3_AVGVOL) && !m_hasAvgVol) refusal = IDS_SIGNAL_NO_AVGVOL;
  else if (IsChecked(IDC_SIG3_EXCH) && !m_exchanges.AnyChecked()) refusal = IDS_SIGNAL_NO_EXCHANGE;
  if (refusal != 0) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(refusal), MB_OK);
    return FALSE;
  }
  if (!UpdateData(TRUE)) return FALSE;
  data->SetFilterByExch(IsChecked(IDC_SIG3_EXCH) ? 1 : 0);
  m_exchanges.Store(*data);
  data->SetSymbolList(IsChecked(IDC_SIG3_SYMBOL_LIST) ? 1 : 0);
  // Written even with the switch off, so the chosen list is remembered for the next time the
  // filter is turned on.
  data->InitListID(*data->GetListID(1), m_listId.GetType(), m_listId.GetText());
  return TRUE;
}
