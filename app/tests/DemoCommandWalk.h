#pragma once
// What the walks over the demo's commands share: the command items of a menu with the captions above them, and a
// window that tells when the follow-ups a command posted have run.

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/PostedMarkWnd.h"

// A walk runs the page-number list, whose browser control starts the engine: no sandbox (tests may run as root)
// and no GPU, set before it starts.
inline const bool kDemoWalkEngineSettings = [] {
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
  return true;
}();

// A command item of a menu and the captions of the pop-ups above it.
struct MenuCommand {
  UINT id;
  std::string path;
};

inline void CollectMenuCommands(const CMenu& menu, const std::string& path, std::vector<MenuCommand>& out) {
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = menu.GetItem(i);
    if ((item->flags & MF_SEPARATOR) != 0) continue;
    if (item->popup) {
      CollectMenuCommands(*item->popup, path + "/" + item->text, out);
    } else if (item->id != 0) {
      out.push_back({item->id, path + "/" + item->text});
    }
  }
}

// A print preview or a full screen a command opened ends before the next command, as the user would end it.
inline void EndPreviewAndFullScreen(CMainFrame* frame) {
  if (frame == nullptr || !::IsWindow(frame->GetSafeHwnd())) return;
  if (CkvView* view = frame->GetActiveView(); view != nullptr && view->GetPreviewWnd() != nullptr)
    view->OnEndPrintPreview();
  if (frame->GetFullScreenState() != 0) frame->SetFullScreen(0);
}
