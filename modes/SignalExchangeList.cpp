/*
 * Shows the listed exchanges as check boxes and carries the ticks to and from the signal settings.
 * Create must come first, then Load, which fills the list and records where the special entries
 * stand; Store relies on those positions. Two entries can share one market kind, so the settings
 * hold the kinds plus a flag for each special entry, and both are needed to restore the ticks. The
 * watch list chooser at the end is independent of the list.
 */
#include "modes/SignalExchangeList.h"

#include <vector>

#include "alerts/SignalModeData.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockKey.h"
#include "modes/SignalSheetConstants.h"

BOOL CSignalExchangeList::Create(CWnd* page, UINT id, const CRect& rect) {
  return m_list.Create(WS_CHILD | WS_VISIBLE, rect, page, id);
}

void CSignalExchangeList::Load(const CSignalModeData& data) {
  m_list.ResetContent();
  // Positions from an earlier Load would point at the wrong rows, so they are reset along with the
  // list.
  m_entryTSE = m_entryOTC = m_entryHKStock = m_entryHKFutOpt = m_entryShanghai = m_entryShenzhen = -1;
  // Returns the new row's index, which stays right only while later entries are added behind it.
  const auto add = [this](const std::string& text, int kind) {
    const int index = m_list.AddString(text);
    m_list.SetItemData(index, static_cast<UINT_PTR>(kind));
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
  // An id ticks every row of its kind unless that row's own flag is off. With the Taiwan id saved,
  // TSE 1 and OTC 0, both rows match but only TSE is ticked. Rows without a flag need the id
  // alone.
  for (UINT kind : data.GetExchIDs()) {
    for (int i = 0; i < m_list.GetCount(); ++i) {
      if (m_list.GetItemData(i) != kind) continue;
      bool on = true;
      if (i == m_entryTSE) on = data.GetTSE() != 0;
      else if (i == m_entryOTC) on = data.GetOTC() != 0;
      else if (i == m_entryHKStock) on = data.GetHKStock() != 0;
      else if (i == m_entryHKFutOpt) on = data.GetHKFutOpt() != 0;
      else if (i == m_entryShanghai) on = data.GetSHShanghai() != 0;
      else if (i == m_entryShenzhen) on = data.GetSHShenzhen() != 0;
      if (on) m_list.SetCheck(i, 1);
    }
  }
}

// With both Taiwan rows ticked their kind is stored twice, which Load tolerates because ticking a
// row again changes nothing.
void CSignalExchangeList::Store(CSignalModeData& data) const {
  std::vector<UINT> kinds;
  for (int i = 0; i < m_list.GetCount(); ++i)
    if (m_list.GetCheck(i) == 1) kinds.push_back(static_cast<UINT>(m_list.GetItemData(i)));
  data.SetExchIDs(kinds);
  // An entry that is absent (-1) stores 0, the same as an unticked one.
  const auto on = [this](int entry) { return entry >= 0 && m_list.GetCheck(entry) == 1 ? 1 : 0; };
  data.SetTSE(on(m_entryTSE));
  data.SetOTC(on(m_entryOTC));
  data.SetHKStock(on(m_entryHKStock));
  data.SetHKFutOpt(on(m_entryHKFutOpt));
  data.SetSHShanghai(on(m_entryShanghai));
  data.SetSHShenzhen(on(m_entryShenzhen));
}

bool CSignalExchangeList::AnyChecked() const {
  for (int i = 0; i < m_list.GetCount(); ++i)
    if (m_list.GetCheck(i) == 1) return true;
  return false;
}

void CSignalExchangeList::UncheckAll() {
  for (int i = 0; i < m_list.GetCount(); ++i) m_list.SetCheck(i, 0);
}

BOOL ChooseSignalWatchList(CWnd* page, CSignalModeData& data, CListID& list) {
  if (g_pStockMgr == nullptr) return FALSE;
  // The dialog works on copies, so `list` is untouched when the user cancels.
  int type = list.GetType();
  std::string text = list.GetText();
  if (!CKVSymbolListMgr::DoSelectUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), page, type, text,
                                    1, 0))
    return FALSE;
  data.InitListID(list, type, text);
  return TRUE;
}
