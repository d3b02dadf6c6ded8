/*
 * Makes and ends an HTML control that a view owns through a unique_ptr. The host is passed as a
 * plain pointer, so EndOwnHtmlCtrl has to run while the host still exists.
 */
#include "web/OwnHtmlCtrl.h"

#include "ext/base/KVLog.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "web/WebConstants.h"

std::unique_ptr<CKVHtmlCtrl> MakeOwnHtmlCtrl(CWnd* parent, UINT id, IHtmlCtrlHost* host, const char* owner) {
  auto ctrl = std::make_unique<CKVHtmlCtrl>();
  // The control starts with an empty rectangle, so the view has to size it.
  if (!ctrl->Create(parent, id, CRect(0, 0, 0, 0))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s::OnCreate: the HTML control cannot be created", owner);
    return nullptr;
  }
  ctrl->ShowWindow(SW_SHOW);
  ctrl->Navigate2("about:blank");
  ctrl->SetHtmlExternal(host);
  ctrl->Set3DBorder(0);
  ctrl->SetDomain(kHtmlViewDomain);
  return ctrl;
}

void EndOwnHtmlCtrl(std::unique_ptr<CKVHtmlCtrl>& ctrl) {
  if (!ctrl) return;
  ctrl->Stop();
  // The host is detached before the window goes, so that the teardown does not call back into the
  // view.
  ctrl->SetHtmlExternal(nullptr);
  if (ctrl->GetSafeHwnd() != nullptr) ctrl->DestroyWindow();
  ctrl.reset();
}
