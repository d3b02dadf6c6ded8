#pragma once
// What the stock manager sees of the cloud list service (the user's symbol lists kept at the broker, made by a
// level above through the factory start-up hands down): its hidden window, its start over the user's lists and
// the menu's commands.

#include <functional>
#include <memory>

#include "platform/core/WinTypes.h"

class CKVSymbolListMgr;
class CWnd;

class ICloudListSvc {
 public:
  virtual ~ICloudListSvc() = default;
  // The service's window: a hidden child of the parent with the id.
  virtual BOOL CreateSvcWnd(CWnd* parent, UINT id) = 0;
  virtual BOOL HasSvcWnd() const = 0;
  // Keeps the list manager and starts the upload worker; false for a null manager.
  virtual bool Init(CKVSymbolListMgr* listMgr) = 0;
  // A menu command's kind (0 upload, 1 download, 4 the order-insurance upload; 2, 3 and 5 do nothing): whether a
  // request was sent (true for the kinds that do nothing).
  virtual bool DoCommand(int kind) = 0;
};

// The kinds of DoCommand: the menu's commands 6021 (upload), 6022 (download), 6023 (the order-insurance upload)
// and 6024 (nothing); kinds 2 and 3 ask for nothing either.
constexpr int kCloudKindUpload = 0;
constexpr int kCloudKindDownload = 1;
constexpr int kCloudKindNothing2 = 2;
constexpr int kCloudKindNothing3 = 3;
constexpr int kCloudKindOrderInsurance = 4;
constexpr int kCloudKindNothing = 5;

using CloudListSvcFactory = std::function<std::unique_ptr<ICloudListSvc>()>;
