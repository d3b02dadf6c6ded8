#pragma once
// Messages, limits and names of the order bucket store and the windows that show its buckets.

#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"

// Sent (never posted) by the store to every registered window at each change; wParam a BucketSyncEvent*, valid
// only during the call; lParam 0.
constexpr UINT WM_BUCKET_SYNC = WM_USER + 510;

// The kinds of change a BucketSyncEvent carries.
constexpr int BUCKET_TAB_ADDED = 0;
constexpr int BUCKET_TAB_NAME_CHANGED = 1;
constexpr int BUCKET_TAB_REMOVED = 2;
constexpr int BUCKET_TABS_REORDERED = 3;
constexpr int BUCKET_ORDER_ADDED = 4;
constexpr int BUCKET_ORDER_UPDATED = 5;
constexpr int BUCKET_ORDER_REMOVED = 6;
constexpr int BUCKET_EVENT_UNSET = 9;

// The markets of a bucket group.
constexpr int kBucketTypeStock = 0;
constexpr int kBucketTypeFutOpt = 1;
constexpr int kBucketTypeEmerging = 2;
constexpr int kBucketTypeOverseas = 3;

// A group holds at most this many tabs.
constexpr int kMaxBucketTabs = 10;
// The instance name of the order folder dialog's groups (a folder view's groups take its frame's number).
constexpr const char* kOrderFolderInst = "X";
// The store's file in the user's data folder.
constexpr const char* kOrderBucketFile = "OrderBucket.xml";

// WM_TRADE_VIEW_COMMAND code: a bucket window hands a store change (BucketSyncEvent*) to the list it hosts.
constexpr WPARAM kTradeViewCmdBucketSync = static_cast<WPARAM>(-23);
