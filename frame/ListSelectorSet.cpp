/*
 * Passes a choice made in one symbol-list selector on to the others and hands out the list id when
 * the apply button is pressed. It stores no selection itself: each operation asks the source for
 * the selectors anew and works on those currently created.
 */
#include "frame/ListSelectorSet.h"

#include <utility>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "frame/ListSelector.h"
#include "frame/ListSelectorIds.h"

CListSelectorSet::CListSelectorSet(Source source) : m_source(std::move(source)) {}

std::vector<CListSelector*> CListSelectorSet::Selectors() const {
  std::vector<CListSelector*> out;
  if (!m_source) return out;
  for (CListSelector* selector : m_source())
    if (selector != nullptr && selector->IsCreated()) out.push_back(selector);
  return out;
}

bool CListSelectorSet::OnNotify(UINT controlId, HWND sender, CListID* applied) {
  if (controlId != kListCategoryComboId && controlId != kListComboId && controlId != kListApplyButtonId) return false;
  const std::vector<CListSelector*> selectors = Selectors();
  CListSelector* from = nullptr;
  // The bars' selectors share the same control ids, so only the window handle tells which one sent
  // the notification.
  for (CListSelector* selector : selectors) {
    if (selector->HasControl(sender)) {
      from = selector;
      break;
    }
  }
  if (from == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CListSelectorSet::OnNotify(%u) from a window of no selector", controlId);
    return false;
  }
  switch (controlId) {
    case kListCategoryComboId: {
      from->RefreshListCombo();
      const int category = from->GetCategoryIndex();
      // The category travels as an index, which relies on the selectors listing the same entries
      // in the same order. The sender is left out, having refreshed itself above.
      for (CListSelector* selector : selectors)
        if (selector != from) selector->SetCategoryIndex(category);
      return true;
    }
    case kListComboId: {
      const int list = from->GetListIndex();
      for (CListSelector* selector : selectors)
        if (selector != from) selector->SetListIndex(list);
      return true;
    }
    default: {
      CListID id;
      // On false, applied keeps its old value; a null applied is accepted and still returns true.
      if (!from->BuildListID(&id)) return false;
      if (applied != nullptr) *applied = id;
      return true;
    }
  }
}

void CListSelectorSet::SelectListID(int mode, const CListID* id) {
  for (CListSelector* selector : Selectors()) selector->SetListID(mode, id);
}

void CListSelectorSet::BroadcastListID(int /*linkGroup*/, const CListID& id) {
  // Each selector gets its own mode back, so selectors in different modes stay in them.
  for (CListSelector* selector : Selectors()) selector->SetListID(selector->GetController().GetMode(), &id);
}

void CListSelectorSet::Reset() {
  for (CListSelector* selector : Selectors()) selector->Reset();
}
