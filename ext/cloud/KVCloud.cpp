/*
 * Keeps a record of each request made to the cloud object, accepts user details and event objects,
 * and passes a result to those objects when FireSyncResult is called. The event list holds plain
 * pointers that this code never deletes, so an object must be removed before it is destroyed.
 */
#include "ext/cloud/KVCloud.h"

#include <algorithm>

#include "platform/core/StrFormat.h"

BOOL CKVCloud::InitKVCloud(const ICloudUserInfo* info, const IZRCloudAuth* auth) {
  calls_.push_back("InitKVCloud");
  // The call is already recorded here, so a refused start still shows in the list, while earlier
  // user texts stay as they were.
  if (info == nullptr || auth == nullptr) return FALSE;
  userTexts_ = {info->GetAppId(), info->GetUserId(), info->GetLang(), info->GetUserFolder(), info->GetHistoryName()};
  authState_ = auth->GetAuthState();
  return TRUE;
}

void CKVCloud::FiniKVCloud() { calls_.push_back("FiniKVCloud"); }

BOOL CKVCloud::AddCloudSyncEvent(IKVCloudSyncEvent* event) {
  calls_.push_back("AddCloudSyncEvent");
  // Refusing duplicates gives each object one OnSyncResult call per round.
  if (event == nullptr || std::find(events_.begin(), events_.end(), event) != events_.end()) return FALSE;
  events_.push_back(event);
  return TRUE;
}

BOOL CKVCloud::RemoveCloudSyncEvent(IKVCloudSyncEvent* event) {
  calls_.push_back("RemoveCloudSyncEvent");
  const auto it = std::find(events_.begin(), events_.end(), event);
  if (it == events_.end()) return FALSE;
  events_.erase(it);
  return TRUE;
}

BOOL CKVCloud::Save() {
  calls_.push_back("Save");
  return TRUE;
}

BOOL CKVCloud::DoSync(int fileKind, int flag) {
  calls_.push_back(StrFormat("DoSync %d %d", fileKind, flag));
  return TRUE;
}

void CKVCloud::DoSyncHistDlg(CWnd*) { calls_.push_back("DoSyncHistDlg"); }

void CKVCloud::DoSyncDlg(CWnd*) { calls_.push_back("DoSyncDlg"); }

void CKVCloud::SetSyncOption(int option) {
  calls_.push_back(StrFormat("SetSyncOption %d", option));
  syncOption_ = option;
}

void CKVCloud::FireSyncResult(int fileKind, int result) {
  // Iterating over a copy lets a handler add or remove event objects without invalidating the
  // loop.
  const std::vector<IKVCloudSyncEvent*> events = events_;
  for (IKVCloudSyncEvent* event : events) event->OnSyncResult(fileKind, result, 0);
}
