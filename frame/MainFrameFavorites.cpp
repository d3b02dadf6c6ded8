// The main frame's favourite commands: add the active page to the favourites (as a link file in the user's
// favourite folder), organise them, and open the favourite folder tree as a module map.
#include <string>

#include "ext/base/ErrorSlot.h"
#include "ext/base/KvMessage.h"
#include "ext/base/SingleDBChecker.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MapMgr.h"
#include "frame/ModuleLink.h"
#include "pages/dialogs/PageDialogs.h"
#include "pages/document/kvDoc.h"

BOOL CMainFrame::OnFavoriteCommand(UINT id) {
  switch (id) {
    case kCmdAddFavorite:
      AddActiveToFavorites();
      // The menu shows the favourites anew when it next opens.
      InvalidateFavouritesMenu();
      return TRUE;
    case kCmdEditFavorites: {
      CSingleDBChecker guard;
      if (guard.Check(this)) RunEditFavoriteDialog(this);
      InvalidateFavouritesMenu();
      return TRUE;
    }
    case kCmdOpenFavorites:
      OpenPageURL(FormatModuleLink(kMapFavoriteRoot), 0);
      return TRUE;
    default:
      return FALSE;
  }
}

void CMainFrame::AddActiveToFavorites() {
  CkvDoc* document = GetActiveDocument();
  if (document == nullptr) return;
  // A favourite is a link to a file: an untitled page set gets one first, or there is nothing to link to.
  if (document->IsUntitledPage()) {
    if (kvShowMessageStr(GetSafeHwnd(), LoadText(IDS_FAVORITE_SAVE_FIRST), MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
      return;
    if (!document->DoFileSave()) return;
  }
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  // The favourite links the file, so what the user sees is saved first (or the user refuses and nothing is added).
  if (document->GetModifiedLevel() > 0 && !document->SaveModified()) return;
  const std::string name = document->IsUntitledPage() ? std::string() : document->GetTitle();
  std::string path;
  if (!RunAddFavoriteDialog(this, name, &path)) return;
  _kvClearErr();
  if (!document->WriteLinkFile(path)) ShowErrorMessage(IDS_FAVORITE_WRITE_FAILED, path);
}
