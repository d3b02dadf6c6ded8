/*
 * Carries out a pane frame's quick settings commands on a copy of the active pane's mode data.
 * RunModeQuickCommand recognises the command and makes the copy, and ChangeCopy alters it by a
 * column number, the column-set dialog or a sheet from the per-mode table that
 * SetQuickSettingsSheet fills. The pane's live settings are overwritten only when ChangeCopy
 * returns true, after which the pane's window is notified and repainted. The tick-settings and
 * reload commands take no copy: they are sent on to the frame as other commands.
 */
#include "pages/panes/ModeQuickCommands.h"

#include <map>
#include <mutex>
#include <utility>

#include "ext/base/KvMessage.h"
#include "ext/base/SingleDBChecker.h"
#include "pages/dialogs/QuoteTitleDlg.h"
#include "pages/model/ModeData.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/model/QuoteModeData.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Messages.h"

namespace {

// The table is made on first use, so a sheet can be installed at any point of start-up.
std::map<int, QuickSettingsSheetFactory>& QuickSheets() {
  static std::map<int, QuickSettingsSheetFactory> sheets;
  return sheets;
}

// The copy is created through the class table so that it has the mode's own type, which the
// dynamic_casts in ChangeCopy depend on. Null when the mode has no class or the object cannot be
// made.
std::unique_ptr<CModeData> CopyOf(int mode, const CModeData& data) {
  const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), mode);
  if (cls == nullptr) return nullptr;
  std::unique_ptr<CModeData> copy = cls->CreateObject();
  if (copy != nullptr) copy->Copy(data);
  return copy;
}

// The sheet command's mode and section; FALSE for a command that is no sheet command.
bool SheetCommand(UINT command, int* mode, int* section) {
  *section = 0;
  switch (command) {
    case ID_QUICK_KCHART_SECTION0:
    case ID_QUICK_KCHART_SECTION1:
      *mode = PM_KCHART;
      *section = static_cast<int>(command - ID_QUICK_KCHART_SECTION0);
      // The section is the distance from the first K-chart command: 7105 gives 0 and 7106 gives 1.
      return true;
    case ID_QUICK_OPTION:
      *mode = PM_OPTION;
      return true;
    case ID_QUICK_SIGNAL:
      *mode = PM_SIGNAL;
      return true;
    default:
      return false;
  }
}

// Changes the copy by the command; true when the pane is to take it over.
bool ChangeCopy(CPaneFrame& frame, UINT command, int mode, CModeData& copy) {
  if (command >= ID_QUICK_COLUMN_FIRST && command <= ID_QUICK_COLUMN_LAST) {
    const int column = static_cast<int>(command - ID_QUICK_COLUMN_BASE);
    // The type of the copy, not the mode number, decides who takes the column; settings of another
    // type answer false and the pane stays as it was.
    if (auto* quote = dynamic_cast<CQuoteModeData*>(&copy)) {
      quote->SetColumn(column);
      return true;
    }
    if (auto* ts = dynamic_cast<ZIVModeData*>(&copy)) {
      ts->SetColumn(column);
      return true;
    }
    return false;
  }
  if (command == ID_QUICK_QUOTE_TITLE) {
    auto* quote = dynamic_cast<CQuoteModeData*>(&copy);
    if (quote == nullptr) return false;
    CFQuoteTitle dialog(&frame, quote);
    kvDoModal(&dialog);
    // A cancelled dialog hands back its unchanged copy.
    quote->Copy(dialog.GetModeData());
    return true;
  }
  int sheetMode = 0;
  int section = 0;
  // A sheet command meant for another mode is dropped here, for example the option command while a
  // K-chart pane is active.
  if (!SheetCommand(command, &sheetMode, &section) || sheetMode != mode) return false;
  const auto found = QuickSheets().find(mode);
  if (found == QuickSheets().end() || !found->second) return false;
  // The sheet owns a second copy, so whatever the user edits before cancelling never reaches
  // `copy`.
  std::unique_ptr<CModeData> sheetCopy = CopyOf(mode, copy);
  if (sheetCopy == nullptr) return false;
  std::unique_ptr<CModeSettingsSheet> sheet = found->second(&frame, std::move(sheetCopy), section);
  if (sheet == nullptr || sheet->GetModeDataCopy() == nullptr) return false;
  const INT_PTR result = kvDoModal(sheet.get());
  // The option sheet hands its copy back however it ended; the others only on OK.
  const bool take = command == ID_QUICK_OPTION ? result != 0 : result == IDOK;
  // This has to happen while the sheet still exists, since its copy is destroyed with it.
  if (take) copy.Copy(*sheet->GetModeDataCopy());
  return take;
}

}  // namespace

QuickSettingsSheetFactory SetQuickSettingsSheet(int mode, QuickSettingsSheetFactory factory) {
  // Indexing adds an empty entry for a mode that had none, so the caller then gets an empty
  // function back; the erase below also removes that entry when nothing is installed.
  QuickSettingsSheetFactory before = std::move(QuickSheets()[mode]);
  if (factory) {
    QuickSheets()[mode] = std::move(factory);
  } else {
    QuickSheets().erase(mode);
  }
  return before;
}

BOOL RunModeQuickCommand(CPaneFrame& frame, UINT command) {
  if (command == ID_QUICK_TICK_SETTINGS || command == ID_QUICK_RELOAD) {
    const UINT forwarded = command == ID_QUICK_TICK_SETTINGS ? ID_PANEFRAME_TICK_SETTINGS : ID_PAGE_RELOAD_ITEM;
    frame.SendMessage(WM_COMMAND, forwarded, 0);
    return TRUE;
  }
  int sheetMode = 0;
  int section = 0;
  const bool known = command == ID_QUICK_QUOTE_TITLE || SheetCommand(command, &sheetMode, &section) ||
                     (command >= ID_QUICK_COLUMN_FIRST && command <= ID_QUICK_COLUMN_LAST);
  // FALSE is returned only here, before anything is touched. From here on the command counts as
  // handled, so a missing pane, missing settings or a cancelled sheet still gives TRUE.
  if (!known) return FALSE;
  CSingleDBChecker guard;
  if (!guard.Check(&frame)) return TRUE;
  CPaneData* paneData = frame.GetCurPaneData();
  CModeData* current = paneData != nullptr ? paneData->GetCurModeData() : nullptr;
  if (current == nullptr) return TRUE;
  const int mode = paneData->GetModeNo();
  std::unique_ptr<CModeData> copy = CopyOf(mode, *current);
  if (copy == nullptr || !ChangeCopy(frame, command, mode, *copy)) return TRUE;
  CPaneWnd* pane = frame.GetCurPane();
  // The pane takes the changed settings over as it does from its settings sheet.
  current->Copy(*copy);
  // The settings are already stored at this point; a pane without a window just skips the refresh.
  if (pane != nullptr && pane->GetSafeHwnd() != nullptr) {
    pane->OnModeDataChanged(copy.get());
    pane->ApplySettings();
    pane->Invalidate(FALSE);
    pane->SetModified(2, TRUE, FALSE);
  }
  return TRUE;
}
