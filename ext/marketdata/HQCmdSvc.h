#pragma once
// The command service: requests the data server runs for a window (server-side sorting of a symbol list) and
// whose results come back through IHQCmdServiceEvent once per period.

#include <string>

#include "platform/core/WinTypes.h"

class IHQCmdServiceEvent {
 public:
  virtual ~IHQCmdServiceEvent() = default;
  // A result is ready for the request; read it with IHQCmdRequest::ReadResult(result, ...).
  virtual void OnCmdReply(int requestId, int event, LPARAM result, LPARAM reserved) = 0;
  // The request finished (stopped or released).
  virtual void OnCmdComplete(int requestId, LPARAM value1, LPARAM value2) = 0;
};

class IHQCmdRequest {
 public:
  virtual ~IHQCmdRequest() = default;
  virtual int GetRequestID() = 0;
  virtual void SetMode(int mode) = 0;
  virtual void SetServiceName(const std::string& name) = 0;
  virtual void SetCommandName(const std::string& name) = 0;
  virtual void SetThirdText(const std::string& text) = 0;
  virtual void SetRequestBody(const char* body, int length) = 0;
  virtual BOOL Start() = 0;
  virtual BOOL Pause() = 0;
  virtual BOOL Stop() = 0;
  // Frees the request; the pointer is invalid afterwards.
  virtual void Release() = 0;
  // A new[] text block of the result (freed by the caller with delete[]); FALSE for an unknown result.
  virtual BOOL ReadResult(LPARAM result, char** text, int* length, int mode) = 0;
  virtual void SetPeriod(int milliseconds) = 0;
};

class IHQCmdService {
 public:
  virtual ~IHQCmdService() = default;
  virtual void CancelKey(int key) = 0;
  // A new request reporting to sink (null: none yet); null when the service is not connected.
  virtual IHQCmdRequest* CreateRequest(IHQCmdServiceEvent* sink) = 0;
};

namespace HQCmdSvr {
// 0 on success, else a failure code.
int hqCmdSvcInit(void* instance, const std::string& installFolder, const std::string& edition,
                 const std::string& language);
// 0 on success, else a failure code; the DB server text and the user's data key.
int hqCmdSvcConnect(const std::string& dbServer, const std::string& dataKey);
void hqCmdSvcDisconnect();
void hqCmdSvcFini();
// The service object while initialised, else null.
IHQCmdService* hqCmdSvcGetService();
}  // namespace HQCmdSvr
