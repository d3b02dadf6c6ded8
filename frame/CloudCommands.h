#pragma once
// The main frame's commands of the symbol lists kept at the broker and of the cloud synchronisation, and what
// the frame reaches the cloud synchronisation through (the frame manager holds the one object).

#include "platform/core/WinTypes.h"

class CWnd;

constexpr UINT kCmdCloudListUpload = 6021;
constexpr UINT kCmdCloudListDownload = 6022;
constexpr UINT kCmdOrderInsuranceUpload = 6023;
constexpr UINT kCmdCloudListNothing = 6024;
constexpr UINT kCmdCloudSyncHistory = 6408;
constexpr UINT kCmdCloudSyncSettings = 26094;

class ICloudSyncCommands {
 public:
  virtual ~ICloudSyncCommands() = default;
  // Whether the cloud library is attached (without it the two dialogs have nothing to show).
  virtual bool IsAttached() const = 0;
  virtual void ShowSyncHistory(CWnd* parent) = 0;
  virtual void ShowSyncSettings(CWnd* parent) = 0;
};
