// The page window's paste of a copied pane frame into the active frame, by one of the four choices.
#include <algorithm>
#include <memory>
#include <string>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/ListID.h"
#include "pages/dialogs/ChoosePasteDlg.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PaneData.h"
#include "pages/modules/ChildViewWndClipboard.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"

namespace {
// Both messages take their number from kMaxTabsPerFrame, the same constant the checks below
// compare against.
std::string FrameLimitText(UINT id) { return FormatResource(LoadString(id), {std::to_string(kMaxTabsPerFrame)}); }

// Every pasted tab joins the link group of the target's first tab; in a MultiSync target every tab takes the
// pasted symbol.
void JoinPastedTabs(CMultiPaneDataSet& pasted, CMultiPaneDataSet& target, const std::string& symbol) {
  // The group is read before the caller changes the target's first tab. An empty target gives -1.
  const int group = target.GetPaneCount() > 0 ? target.GetPanes().front()->GetSyncID() : -1;
  for (auto& pane : pasted.GetPanes()) pane->SetSyncID(group);
  if (!target.GetMultiSync()) return;
  for (auto& pane : target.GetPanes())
    if (CModeData* mode = pane->GetCurModeData()) mode->SetSymbolID(symbol, FALSE, TRUE);
}
}  // namespace

BOOL CPageViewWnd::PasteFrame(BOOL withChoice) {
  CMultiPageData* set = GetMultiPageData();
  CPaneFrame* frame = m_activeFrame;
  // A missing or locked page set, or no active frame, ends the paste before the dialog opens.
  if (!IsClipboardDataAvailable() || set == nullptr || set->GetLock() || frame == nullptr) return FALSE;
  CMultiPaneDataSet* target = frame->GetPaneSet();
  if (target == nullptr) return FALSE;
  int choice = kPasteActiveTab;
  if (withChoice) {
    CChoose_PasteDlg dialog(this);
    if (kvDoModal(&dialog) != IDOK) return FALSE;
    choice = dialog.GetChoice();
  }
  // The clipboard is read into a local set, so the target stays untouched until the limit checks
  // have passed.
  CMultiPaneDataSet pasted;
  if (!PastePaneSetFromClipboard(pasted, this) || pasted.GetPaneCount() == 0) return FALSE;
  // An active index outside the pasted tabs falls back to the first: 5 with three tabs becomes 0.
  // The set is not empty here, so index 0 exists.
  const int pastedActive = pasted.GetActive() >= 0 && pasted.GetActive() < pasted.GetPaneCount() ? pasted.GetActive() : 0;
  CPaneData* source = pasted.GetPanes()[static_cast<size_t>(pastedActive)].get();
  // Symbol and list are copied out now because kPasteAllTabs moves or drops the pasted panes, and
  // the steps after the switch still need both values.
  std::string symbol;
  CListID list;
  BOOL hasList = FALSE;
  if (CModeData* mode = source->GetCurModeData()) {
    mode->GetSymbolID(symbol);
    if (const CListID* id = mode->GetListID(0)) {
      list = *id;
      hasList = TRUE;
    }
  }
  const int tabs = target->GetPaneCount();
  const int active = target->GetActive();
  // This is the net growth in panes. Replacing 5 tabs with 3 pasted ones gives -2 and skips the
  // limit check, while replacing 2 with 3 gives 1. Replacing the active tab adds none.
  const int adding = choice == kPasteAllTabs ? pasted.GetPaneCount()
                     : choice == kPasteActiveTab ? 1
                     : choice == kPasteReplaceTabs ? pasted.GetPaneCount() - tabs
                                                   : 0;
  if (adding > 0 && set->CheckPaneLimit(adding)) return FALSE;

  switch (choice) {
    case kPasteAllTabs: {
      if (tabs >= kMaxTabsPerFrame) {
        kvShowMessageStr(GetSafeHwnd(), FrameLimitText(IDS_FRAME_FULL), MB_OK);
        return FALSE;
      }
      if (tabs + pasted.GetPaneCount() > kMaxTabsPerFrame &&
          kvShowMessageStr(GetSafeHwnd(), FrameLimitText(IDS_PASTE_SOME_FIT), MB_YESNO) != IDYES)
        return FALSE;
      // The join must come before the move below, which leaves null pointers in the pasted set
      // that SetSyncID would be called through.
      JoinPastedTabs(pasted, *target, symbol);
      // The cut falls on the last pasted tabs. If the limit were 10, a frame with 8 tabs would
      // take the first 2 of 4.
      pasted.GetPanes().resize(static_cast<size_t>(std::min(pasted.GetPaneCount(), kMaxTabsPerFrame - tabs)));
      auto& panes = target->GetPanes();
      // Adding k keeps the pasted order: with tab 2 active, the new tabs land at 3, 4 and 5.
      for (size_t k = 0; k < pasted.GetPanes().size(); ++k)
        panes.insert(panes.begin() + active + 1 + static_cast<int>(k), std::move(pasted.GetPanes()[k]));
      frame->InsertTabs(active, panes);
      break;
    }
    case kPasteActiveTab: {
      if (tabs >= kMaxTabsPerFrame) {
        kvShowMessageStr(GetSafeHwnd(), FrameLimitText(IDS_FRAME_FULL), MB_OK);
        return FALSE;
      }
      auto copy = std::make_unique<CPaneData>();
      *copy = *source;
      auto& panes = target->GetPanes();
      panes.insert(panes.begin() + active + 1, std::move(copy));
      JoinPastedTabs(pasted, *target, symbol);
      frame->InsertTabs(active, panes);
      break;
    }
    case kPasteReplaceTabs: {
      // The group and the four settings are read before the assignment overwrites the target, then
      // written back, so the frame keeps its own behaviour with new tabs.
      const int group = tabs > 0 ? target->GetPanes().front()->GetSyncID() : -1;
      JoinPastedTabs(pasted, *target, symbol);
      const BOOL multiSync = target->GetMultiSync();
      const BOOL showTab = target->GetShowTab();
      const BOOL rotate = target->GetRotate();
      const int rotateTime = target->GetRotateTime();
      *target = pasted;
      target->SetMultiSync(multiSync);
      target->SetShowTab(showTab);
      target->SetRotate(rotate);
      target->SetRotateTime(rotateTime);
      for (auto& pane : target->GetPanes()) pane->SetSyncID(group);
      frame->RebuildTabs(target->GetActive(), target->GetPanes());
      break;
    }
    case kPasteReplaceActive:
      // Joining first puts the target's group into the source before its data overwrite the active
      // tab.
      JoinPastedTabs(pasted, *target, symbol);
      *target->GetPanes()[static_cast<size_t>(active)] = *source;
      frame->ReplaceTab(active, target->GetPanes());
      break;
    default:
      return FALSE;
  }
  // The refusals above return early, so only a completed paste marks the document and activates
  // the frame.
  SetDocModified(2, TRUE, FALSE);
  ActivateFrame(frame);

  if (frame->IsMultiSync() && hasList) {
    for (int i = 0; i < frame->GetTabCount(); ++i) {
      CPaneWnd* pane = frame->GetPane(i);
      CModeData* mode = frame->GetPaneData(i)->GetCurModeData();
      CListID* own = mode != nullptr ? mode->GetListID(0) : nullptr;
      if (own == nullptr) break;
      // A ready pane is told by message. For the others the values go into the stored settings.
      // SendMessage returns after handling, so pointers to the local list and symbol stay valid.
      if (pane->IsReady()) {
        pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&list), reinterpret_cast<LPARAM>(list.GetText().c_str()));
        pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
      } else {
        mode->SetSymbolID(symbol, TRUE, 0);
        own->SetData(list.GetType(), list.GetText(), 1);
      }
      frame->UpdateTabName(i, TRUE);
    }
  }
  // Saving comes last so that the layout is taken after the tabs have their list and symbol.
  SaveLayoutToPage();
  return TRUE;
}
