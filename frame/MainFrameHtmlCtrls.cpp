// The main frame's HTML controls: one per workspace, made at the first HTML view of the workspace and kept
// for the frame's life, so the workspace's views borrow one browser in turn instead of starting one each.

#include <memory>

#include "ext/base/KVLog.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "frame/FrameConstants.h"
#include "frame/MainFrame.h"
#include "platform/ui/Rect.h"

CKVHtmlCtrl* CMainFrame::GetWorkspaceHtmlCtrl() {
  const int key = GetCurWorkspace();
  auto found = htmlCtrls_.find(key);
  if (found != htmlCtrls_.end()) return found->second.get();
  if (GetSafeHwnd() == nullptr || IsClosing()) return nullptr;
  auto ctrl = std::make_unique<CKVHtmlCtrl>();
  if (!ctrl->Create(this, kWorkspaceHtmlCtrlId, CRect(0, 0, 0, 0))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame: the HTML control of workspace %d cannot be made", key);
    return nullptr;
  }
  ctrl->ShowWindow(SW_HIDE);
  CKVHtmlCtrl* made = ctrl.get();
  htmlCtrls_[key] = std::move(ctrl);
  return made;
}
