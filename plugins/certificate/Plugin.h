#pragma once
// One certificate plug-in object handed to the program: reference counted, and working through the process's
// one signing helper under the process-wide plug-in lock.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "plugins/interface/ICAPlugin.h"

class CCAHelperORK;

class CPlugin final : public ICAPlugin {
 public:
  // A new object holding one reference, over the given helper (the process's own in the module).
  explicit CPlugin(CCAHelperORK& helper);

  std::int32_t QueryInterface(const CAInterfaceId& iid, void** object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  int Init(const char* parameter) override;
  int SignDataEx(const char* signerId, const char* signerKey, const char* unused, ICASignCaller* caller,
                 const char** dataText, char** signature, char** serialNo) override;
  int CheckCert(const char* signerId, const char* signerKey) override;
  int SignData(const char* signerId, const char* signerKey, const char* data, char** signature,
               char** serialNo) override;
  int GetLastError(std::string& text, std::int32_t& code) override;
  void ClearError() override;
  int GetInfo(CA_INFO_REQUEST* request) override;
  int SetSigner(const char* signerId, const char* signerKey, int unused1, int unused2) override;
  int SetCertificate(const char* text1, const char* text2, const char* text3, int number) override;
  void CleanModule() override;
  int GetCertStatus(const char* text1, const char* text2) override;

  // The plug-in lock: one for the whole process, re-entrant for the thread that holds it.
  static std::recursive_mutex& Lock();

 private:
  ~CPlugin() = default;
  int SignLocked(const char* signerId, const char* signerKey, const char* data, char** signature, char** serialNo);
  // GetInfo's answer by kind, under the plug-in lock; it may throw, GetInfo catches.
  int AnswerInfo(CA_INFO_REQUEST* request);

  std::atomic<std::uint32_t> references_{1};
  std::atomic<bool> certChecked_{false};
  CCAHelperORK& helper_;
};
