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
  m_exchanges.Create(WS_CHILD | WS_VISIBLE, kSig3ExchangesRect, this, IDC_SIG3_EXCH_LIST);
  LoadData();
  return TRUE;
}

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

void CModePP_Signal_3::FillExchanges() {
  m_exchanges.ResetContent();
  m_entryTSE = m_entryOTC = m_entryHKStock = m_entryHKFutOpt = m_entryShanghai = m_entryShenzhen = -1;
  const auto add = [this](const std::string& text, int kind) {
    const int index = m_exchanges.AddString(text);
    m_exchanges.SetItemData(index, static_cast<UINT_PTR>(kind));
    return index;
  };
  for (const CExchInfo& exchange : CStockKey::GetExchInfo()) {
    if (exchange.listed == 0) continue;
    if (exchange.kind == kSignalMarketTaiwan) {
      m_entryTSE = add(LoadString(IDS_SIGNAL_EXCH_TSE), exchange.kind);
      m_entryOTC = add(LoadString(IDS_SIGNAL_EXCH_OTC), exchange.kind);
    } else if (exchange.kind == kSignalMarketHongKong) {
      m_entryHKStock = add(LoadString(IDS_SIGNAL_EXCH_HKSTOCK), exchange.kind);
      m_entryHKFutOpt = add(LoadString(IDS_SIGNAL_EXCH_HKFUTOPT), exchange.kind);
    } else {
      const int index = add(exchange.name, exchange.kind);
      if (exchange.kind == kSignalMarketShanghai) m_entryShanghai = index;
      if (exchange.kind == kSignalMarketShenzhen) m_entryShenzhen = index;
    }
  }
}

void CModePP_Signal_3::LoadData() {
  CSignalModeData* data = Data();
  if (data == nullptr) return;
  m_mask = SignalMarketMask();
  m_hasAvgVol = FALSE;
  m_hasPrice = FALSE;
  for (int market = 0; market < kSignalThresholdRows; ++market) {
    m_hasAvgVol = m_hasAvgVol || data->GetFilterByAvgVol(market) > 0;
    m_hasPrice = m_hasPrice || data->GetFilterByPrice(market) > 0;
  }
  SetCheck(IDC_SIG3_AVGVOL, m_hasAvgVol);
  SetCheck(IDC_SIG3_PRICE, m_hasPrice);
  FillExchanges();
  SetCheck(IDC_SIG3_EXCH, data->GetFilterByExch() != 0);
  for (UINT kind : data->GetExchIDs()) {
    for (int i = 0; i < m_exchanges.GetCount(); ++i) {
      if (m_exchanges.GetItemData(i) != kind) continue;
      bool on = true;
      if (i == m_entryTSE) on = data->GetTSE() != 0;
      else if (i == m_entryOTC) on = data->GetOTC() != 0;
      else if (i == m_entryHKStock) on = data->GetHKStock() != 0;
      else if (i == m_entryHKFutOpt) on = data->GetHKFutOpt() != 0;
      else if (i == m_entryShanghai) on = data->GetSHShanghai() != 0;
      else if (i == m_entryShenzhen) on = data->GetSHShenzhen() != 0;
      if (on) m_exchanges.SetCheck(i, 1);
    }
  }
  SetCheck(IDC_SIG3_SYMBOL_LIST, data->GetSymbolList() != 0);
  m_listId = data->GetWatchListID();
  SetDlgItemText(IDC_SIG3_LIST_NAME, m_listId.GetName());
}

bool CModePP_Signal_3::AnyExchangeChecked() const {
  for (int i = 0; i < m_exchanges.GetCount(); ++i)
    if (m_exchanges.GetCheck(i) == 1) return true;
  return false;
}

void CModePP_Signal_3::EditThresholds(bool price) {
  CSignalModeData* data = Data();
  if (data == nullptr) return;
  CDlg_Price_Condition priceDialog;
  CDlg_AvgVol_Condition volumeDialog;
  CSignalThresholdDlg& dialog = price ? static_cast<CSignalThresholdDlg&>(priceDialog) : volumeDialog;
  for (int market = 0; market < kSignalThresholdRows; ++market) {
    const size_t row = static_cast<size_t>(market);
    dialog.m_checks[row] = (price ? data->GetFilterByPrice(market) : data->GetFilterByAvgVol(market)) > 0 ? 1 : 0;
    dialog.m_values[row] = price ? data->GetPrice(market) : data->GetAvgVol(market);
  }
  dialog.m_mask = m_mask;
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
    any = any || dialog.m_checks[row] != 0;
  }
  (price ? m_hasPrice : m_hasAvgVol) = any;
  SetCheck(price ? IDC_SIG3_PRICE : IDC_SIG3_AVGVOL, any);
}

void CModePP_Signal_3::ChooseList() {
  CSignalModeData* data = Data();
  if (data == nullptr || g_pStockMgr == nullptr) return;
  int type = m_listId.GetType();
  std::string text = m_listId.GetText();
  if (!CKVSymbolListMgr::DoSelectUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this, type, text,
                                    1, 0))
    return;
  data->InitListID(m_listId, type, text);
  SetDlgItemText(IDC_SIG3_LIST_NAME, m_listId.GetName());
  SetCheck(IDC_SIG3_SYMBOL_LIST, TRUE);
}

BOOL CModePP_Signal_3::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  CSignalModeData* data = Data();
  if (id == IDC_SIG3_EXCH_LIST && code == CLBN_CHKCHANGE) {
    SetCheck(IDC_SIG3_EXCH, AnyExchangeChecked());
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
      if (!IsChecked(id)) (id == IDC_SIG3_PRICE ? m_hasPrice : m_hasAvgVol) = FALSE;
      return TRUE;
    case IDC_SIG3_EXCH:
      if (!IsChecked(IDC_SIG3_EXCH))
        for (int i = 0; i < m_exchanges.GetCount(); ++i) m_exchanges.SetCheck(i, 0);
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
  if (IsChecked(IDC_SIG3_PRICE) && !m_hasPrice) refusal = IDS_SIGNAL_NO_PRICE;
  else if (IsChecked(IDC_SIG3_AVGVOL) && !m_hasAvgVol) refusal = IDS_SIGNAL_NO_AVGVOL;
  else if (IsChecked(IDC_SIG3_EXCH) && !AnyExchangeChecked()) refusal = IDS_SIGNAL_NO_EXCHANGE;
  if (refusal != 0) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(refusal), MB_OK);
    return FALSE;
  }
  if (!UpdateData(TRUE)) return FALSE;
  data->SetFilterByExch(IsChecked(IDC_SIG3_EXCH) ? 1 : 0);
  std::vector<UINT> kinds;
  for (int i = 0; i < m_exchanges.GetCount(); ++i)
    if (m_exchanges.GetCheck(i) == 1) kinds.push_back(static_cast<UINT>(m_exchanges.GetItemData(i)));
  data->SetExchIDs(kinds);
  const auto on = [this](int entry) { return entry >= 0 && m_exchanges.GetCheck(entry) == 1 ? 1 : 0; };
  data->SetTSE(on(m_entryTSE));
  data->SetOTC(on(m_entryOTC));
  data->SetHKStock(on(m_entryHKStock));
  data->SetHKFutOpt(on(m_entryHKFutOpt));
  data->SetSHShanghai(on(m_entryShanghai));
  data->SetSHShenzhen(on(m_entryShenzhen));
  data->SetSymbolList(IsChecked(IDC_SIG3_SYMBOL_LIST) ? 1 : 0);
  data->InitListID(*data->GetListID(1), m_listId.GetType(), m_listId.GetText());
  return TRUE;
}
