#pragma once
// The change record the order bucket store sends with WM_BUCKET_SYNC. It lives on the store's stack for the
// broadcast only: a receiver reads it during the call and keeps no pointer.

#include <string>

#include "platform/core/WinTypes.h"
#include "trade/buckets/BucketConstants.h"

class CBucketTabItem;
class COrder;

struct BucketSyncEvent {
  int Kind = BUCKET_EVENT_UNSET;
  HWND SenderWnd = nullptr;  // the window that asked for the change: it ignores its own events
  std::string Inst;
  int Type = 0;
  int Index = 0;  // the position offset of an added tab
  CBucketTabItem* TabItem = nullptr;
  COrder* OrderItem = nullptr;
};
