#pragma once
// The certificate plug-in's interface, as the trade-service proxy loads it: the module libcaORK.so exports
// GetCAPlugin (a new reference-counted ICAPlugin per call) and SetCAWindowLock (how the program lets the plug-in
// disable its top-level windows while the signing component runs a dialog). This header is all a caller needs.
//
// Texts cross the interface as NUL-terminated UTF-8. The signature and serial number that SignData and
// SignDataEx return are new character arrays the caller frees with delete[].

#include <cstdint>
#include <string>

#include "platform/core/WinTypes.h"

// The module file and its exports.
constexpr const char* kCAPluginModuleFile = "libcaORK.so";
constexpr const char* kGetCAPluginExport = "GetCAPlugin";
constexpr const char* kSetCAWindowLockExport = "SetCAWindowLock";

// An interface identifier, laid out as a Windows GUID.
struct CAInterfaceId {
  std::uint32_t data1;
  std::uint16_t data2;
  std::uint16_t data3;
  std::uint8_t data4[8];
  friend bool operator==(const CAInterfaceId&, const CAInterfaceId&) = default;
};

// {67B1FF9F-6F0A-4B01-A708-59A662F638F3}
inline constexpr CAInterfaceId IID_ICAPlugin = {
    0x67B1FF9F, 0x6F0A, 0x4B01, {0xA7, 0x08, 0x59, 0xA6, 0x62, 0xF6, 0x38, 0xF3}};
// IUnknown's {00000000-0000-0000-C000-000000000046}.
inline constexpr CAInterfaceId IID_CAUnknown = {0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// Results of QueryInterface, with their COM values.
constexpr std::int32_t CA_S_OK = 0;
constexpr std::int32_t CA_E_NOINTERFACE = static_cast<std::int32_t>(0x80004002u);
constexpr std::int32_t CA_E_POINTER = static_cast<std::int32_t>(0x80004003u);

// What GetInfo is asked, in CA_INFO_REQUEST::kind.
enum CAInfoKind : std::int32_t {
  CA_INFO_SIGNER_IDENTITY = 0,  // value 1: keep text2 as the signer identity; value 0 and empty text2: read it
  CA_INFO_CERT_EXPIRY = 4,      // text1 signer ID, text2 signer key, value days of warning -> value 1, 0, -1, -2
  CA_INFO_CERT_CHECKED = 5,     // value 1 (texts emptied) once GetCertStatus ran on the object, else value 0
  CA_INFO_CERT_CHECKED_ONE = 6, // value 1 (text1 emptied) once GetCertStatus ran; else the record is left alone
  CA_INFO_APPLY_RENEW = 7,      // certificate apply or renew request; text1 gets the result text, value 1 or 0
};

// Certificate states of CA_INFO_CERT_EXPIRY.
constexpr std::int32_t CA_CERT_VALID = 1;
constexpr std::int32_t CA_CERT_UNKNOWN = 0;  // nothing to warn about, or the state could not be read
constexpr std::int32_t CA_CERT_EXPIRING = -1;
constexpr std::int32_t CA_CERT_EXPIRED = -2;

constexpr int kCAInfoTextSize = 2049;  // 2048 bytes and the terminator

// The record GetInfo takes; the caller owns it and clears it to zeros before filling it.
struct CA_INFO_REQUEST {
  std::int32_t kind;
  char text1[kCAInfoTextSize];
  char text2[kCAInfoTextSize];
  std::int32_t value;
};

// The caller object of SignDataEx: it supplies the data to sign.
class ICASignCaller {
 public:
  // Stores a pointer to the data to sign (owned by the caller object) in *data; non-zero on success.
  virtual int GetStdSignString(const char** data) = 0;

 protected:
  ~ICASignCaller() = default;
};

class ICAPlugin {
 public:
  virtual std::int32_t QueryInterface(const CAInterfaceId& iid, void** object) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

  // 1 when the signing component is ready (it is loaded on the first success and stays loaded), else 0.
  virtual int Init(const char* parameter) = 0;
  // Asks caller for the data (the pointer it fills is dataText, or a local one when null), then signs as SignData.
  virtual int SignDataEx(const char* signerId, const char* signerKey, const char* unused, ICASignCaller* caller,
                         const char** dataText, char** signature, char** serialNo) = 0;
  // 1 when the signer's certificate is present and not expired, else 0 with the reason in GetLastError.
  virtual int CheckCert(const char* signerId, const char* signerKey) = 0;
  // 1 signed (new arrays in the result pointers that are not null), 0 failed (reason in GetLastError).
  virtual int SignData(const char* signerId, const char* signerKey, const char* data, char** signature,
                       char** serialNo) = 0;
  // 1 and the stored error, or 0 with an empty text and code 0 when none is stored.
  virtual int GetLastError(std::string& text, std::int32_t& code) = 0;
  // Kept for the interface's shape: the stored error stays.
  virtual void ClearError() = 0;
  virtual int GetInfo(CA_INFO_REQUEST* request) = 0;
  // Always 0; stores an error when the signer ID or key is missing.
  virtual int SetSigner(const char* signerId, const char* signerKey, int unused1, int unused2) = 0;
  virtual int SetCertificate(const char* text1, const char* text2, const char* text3, int number) = 0;
  virtual void CleanModule() = 0;
  // Always 0; marks the object as checked for CA_INFO_CERT_CHECKED.
  virtual int GetCertStatus(const char* text1, const char* text2) = 0;

 protected:
  ~ICAPlugin() = default;  // objects are freed by their last Release
};

// The program's top-level windows, reached through callbacks it registers: the plug-in links no window code.
// enumWindows calls visit once for every top-level window of the program's own process.
struct CAWindowLockHooks {
  void* context;
  void (*enumWindows)(void* context, void (*visit)(HWND window, void* visitContext), void* visitContext);
  BOOL (*isWindowEnabled)(void* context, HWND window);
  BOOL (*enableWindow)(void* context, HWND window, BOOL enable);
};

extern "C" {
// Stores a new object holding one reference in *object and returns 1; 0 (and *object untouched) when object is
// null or no object can be made.
using GetCAPluginFn = int (*)(ICAPlugin** object);
// Registers the window callbacks (copied); null removes them, and without them the window lock does nothing.
using SetCAWindowLockFn = void (*)(const CAWindowLockHooks* hooks);
}
