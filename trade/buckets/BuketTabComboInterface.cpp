/*
 * Keeps a combo box and a tab strip in step. FillCombo gives entry i the caption and item data of
 * tab i, OnComboSelect goes from the chosen entry's data back to a tab, and SyncComboSelection
 * compares that data before it decides between a refill and a mere move of the selection.
 */
#include "trade/buckets/BuketTabComboInterface.h"

#include "platform/ui/DlgControls.h"
#include "trade/buckets/BuketTabControl.h"

namespace {

// The tab whose item data is data; -1 when none.
int TabOfData(const CBuketTabControl& tabs, DWORD_PTR data) {
  for (int i = 0; i < tabs.GetItemCount(); ++i) {
    if (tabs.GetItemData(i) == data) return i;
  }
  return -1;
}

}  // namespace

void CBuketTabComboInterface::OnComboSelect(CComboBox* combo) {
  if (m_tabControl == nullptr || combo == nullptr) return;
  const int entry = combo->GetCurSel();
  if (entry == CB_ERR) return;
  const DWORD_PTR data = combo->GetItemData(entry);
  // 0 is an entry without data and CB_ERR a failed read, so neither can name a tab.
  if (data == 0 || data == static_cast<DWORD_PTR>(CB_ERR)) return;
  const int tab = TabOfData(*m_tabControl, data);
  if (tab < 0 || tab == m_tabControl->GetCurSel()) return;
  m_tabControl->SelectAsUser(tab);
}

void CBuketTabComboInterface::FillCombo(CComboBox* combo) {
  if (m_tabControl == nullptr || combo == nullptr) return;
  combo->ResetContent();
  for (int i = 0; i < m_tabControl->GetItemCount(); ++i) {
    const int entry = combo->AddString(m_tabControl->GetItemText(i));
    combo->SetItemData(entry, m_tabControl->GetItemData(i));
  }
  combo->SetCurSel(m_tabControl->GetCurSel());
}

void CBuketTabComboInterface::SyncComboSelection(CComboBox* combo) {
  if (m_tabControl == nullptr || combo == nullptr) return;
  const int current = m_tabControl->GetCurSel();
  if (current < 0) return;
  // Only the current place is compared: if tabs A, B became B, A with tab 0 current, entry 0 still
  // carries A's data and the box is refilled.
  if (combo->GetItemData(current) != m_tabControl->GetItemData(current)) {
    FillCombo(combo);
  } else if (combo->GetCurSel() != current) {
    combo->SetCurSel(current);
  }
}
