/*
 * Moves bar kinds between the list of one category and the chosen list; in both, an item's text is
 * the kind's title and its data the kind's number. CreateControls must come before Show, which
 * returns without effect while the chosen list has no window, and Read takes back what the chosen
 * list then holds. The shared chooser does the adding, removing and moving on the same two lists,
 * while the code here refills the available list from the category table and has it pruned.
 */
#include "modes/BarKindLists.h"

#include <algorithm>
#include <string>

#include "ext/base/RcFile.h"
#include "ext/symbols/BarCategories.h"
#include "modes/ModeConstants.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgControls.h"

// The chooser is handed both lists, so they must stay declared before it in the class: members are
// built in declaration order.
CBarKindLists::CBarKindLists(CDialog& page, Ids ids, CModeChooserLists::InsertWhenNone where)
    : m_page(page), m_ids(ids), m_chooser(page, m_available, m_chosen, ids.buttons, where) {}

BOOL CBarKindLists::CreateControls(const CRect& available, const CRect& chosen, const CRect& up, const CRect& down) {
  m_available.CreateListBox(&m_page, static_cast<UINT>(m_ids.available), available);
  m_chosen.Create(WS_CHILD | WS_VISIBLE, chosen, &m_page, static_cast<UINT>(m_ids.chosen));
  m_images.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  m_btnUp.Create(std::string(), WS_CHILD | WS_VISIBLE, up, &m_page, static_cast<UINT>(m_ids.buttons.up));
  m_btnDown.Create(std::string(), WS_CHILD | WS_VISIBLE, down, &m_page, static_cast<UINT>(m_ids.buttons.down));
  // The buttons are given the image list's address, so it is a member, declared before them and
  // destroyed after them.
  m_btnUp.SetIcon(&m_images, kModeImageUp);
  m_btnDown.SetIcon(&m_images, kModeImageDown);
  m_btnUp.SetBtnStyle(kModeIconStyleList, 1);
  m_btnDown.SetBtnStyle(kModeIconStyleList, 1);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (!m_toolTip->Create(&m_page)) return FALSE;
  m_toolTip->AddTool(m_ids.buttons.up, LoadString(IDS_TICK_MOVE_UP_TIP));
  m_toolTip->AddTool(m_ids.buttons.down, LoadString(IDS_TICK_MOVE_DOWN_TIP));
  return TRUE;
}

// Lists the whole category, chosen bars included, so callers prune afterwards. An index out of
// range, such as the combo's -1 for no selection, leaves the list empty.
void CBarKindLists::FillCategory(int category) {
  m_available.ResetContent();
  if (category < 0 || category >= kBarCategoryCount) return;
  const BarCategory& entry = kBarCategories[static_cast<size_t>(category)];
  // Both ends belong to the category: one running from 4 to 6 would list three bars.
  for (UINT kind = entry.firstKind; kind <= entry.lastKind; ++kind) {
    const int index = m_available.AddString(LoadString(GetBarKindTitle(kind)));
    m_available.SetItemData(index, kind);
  }
}

// The category shown in the combo, less the chosen bars, the first selected.
void CBarKindLists::ShowCategory() {
  auto* categories = m_page.GetDlgItemAs<CComboBox>(m_ids.category);
  FillCategory(categories != nullptr ? categories->GetCurSel() : -1);
  m_chooser.PruneAvailable();
  // When every bar of the category is already chosen, -1 leaves the list without a selection.
  m_available.SetCurSel(m_available.GetCount() > 0 ? 0 : -1);
  m_chooser.UpdateAddRemove();
}

void CBarKindLists::Show(const std::vector<UINT>& kinds, const std::vector<UINT>& on) {
  auto* categories = m_page.GetDlgItemAs<CComboBox>(m_ids.category);
  if (categories == nullptr || m_chosen.GetSafeHwnd() == nullptr) return;
  categories->ResetContent();
  for (const BarCategory& category : kBarCategories) categories->AddString(LoadString(category.nameString));
  categories->SetCurSel(0);
  // Pruning waits until the chosen list is filled further down, since that list decides what is
  // taken out here.
  FillCategory(0);
  // A kind of no category is never listed, so it is gone once the page is stored.
  m_chosen.ResetContent();
  for (UINT kind : kinds) {
    if (FindBarCategory(kind) < 0) continue;
    const int index = m_chosen.AddString(LoadString(GetBarKindTitle(kind)));
    m_chosen.SetItemData(index, kind);
  }
  // An empty list gives -1 here, which means no selection.
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  m_chooser.UpdateMoveButtons();
  // Checks are looked up by kind, so the order of `on` does not matter and a kind in it that is
  // not listed has no effect.
  for (int i = 0; i < m_chosen.GetCount(); ++i) {
    const auto kind = static_cast<UINT>(m_chosen.GetItemData(i));
    m_chosen.SetCheck(i, std::find(on.begin(), on.end(), kind) != on.end() ? 1 : 0);
  }
  m_chooser.PruneAvailable();
  m_available.SetCurSel(m_available.GetCount() > 0 ? 0 : -1);
  if (m_chosen.GetCount() > 0 && m_chosen.GetCurSel() < 0) m_chosen.SetCurSel(0);
  m_chooser.UpdateAddRemove();
}

void CBarKindLists::Read(std::vector<UINT>& kinds, std::vector<UINT>& on) const {
  kinds.clear();
  on.clear();
  for (int i = 0; i < m_chosen.GetCount(); ++i) {
    const auto kind = static_cast<UINT>(m_chosen.GetItemData(i));
    kinds.push_back(kind);
    if (m_chosen.GetCheck(i) == 1) on.push_back(kind);
  }
}

// The chooser reports the removed bar by its title alone, empty when nothing was removed, so the
// category is searched by title rather than by number.
void CBarKindLists::OnRemove() {
  const std::string removed = m_chooser.RemoveSelected();
  if (removed.empty()) {
    m_chooser.UpdateAddRemove();
    return;
  }
  // The bar goes back to the available list only when it belongs to the category shown.
  auto* categories = m_page.GetDlgItemAs<CComboBox>(m_ids.category);
  const int category = categories != nullptr ? categories->GetCurSel() : -1;
  if (category >= 0 && category < kBarCategoryCount) {
    const BarCategory& entry = kBarCategories[static_cast<size_t>(category)];
    for (UINT kind = entry.firstKind; kind <= entry.lastKind; ++kind)
      if (LoadString(GetBarKindTitle(kind)) == removed) {
        // Refilling the whole category puts the bar back at its place in the category's order
        // instead of at the end.
        ShowCategory();
        return;
      }
  }
  // A bar of another category needs no refill: it turns up when its own category is next shown.
  m_chooser.UpdateAddRemove();
}

// The combo's and the list boxes' selection codes are the same number, so a code means something
// only together with its control's id. Notifications not handled here return FALSE and stay with
// the page.
BOOL CBarKindLists::OnCommand(int id, WORD code) {
  if (id == m_ids.category && code == CBN_SELCHANGE) {
    ShowCategory();
    return TRUE;
  }
  if (id == m_ids.available && code == LBN_DBLCLK) {
    m_chooser.Add();
    return TRUE;
  }
  if (id == m_ids.available && code == LBN_SELCHANGE) {
    m_chooser.OnAvailableSelected();
    return TRUE;
  }
  if (id == m_ids.chosen && code == LBN_SELCHANGE) {
    m_chooser.UpdateMoveButtons();
    return TRUE;
  }
  if (code != BN_CLICKED) return FALSE;
  if (id == m_ids.buttons.add) m_chooser.Add();
  else if (id == m_ids.buttons.remove) OnRemove();
  else if (id == m_ids.buttons.up) m_chooser.Move(-1);
  else if (id == m_ids.buttons.down) m_chooser.Move(1);
  else return FALSE;
  return TRUE;
}
