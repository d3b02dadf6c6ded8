// A certificate plug-in module for the proxy's loading tests: it signs by wrapping the data, and refuses a
// signer named "refuse" with an error of its own.

#include <atomic>
#include <cstring>
#include <string>

#include "plugins/interface/ICAPlugin.h"

namespace {

// Allocates with new[] and includes the terminator; the receiver owns the buffer, which has to be
// freed with delete[].
char* Copy(const std::string& text) {
  char* out = new char[text.size() + 1];
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

// Lives on the heap and is counted by references: GetCAPlugin creates it with one, and the Release
// that reaches zero deletes it.
class CTestPlugin final : public ICAPlugin {
 public:
  std::int32_t QueryInterface(const CAInterfaceId& iid, void** object) override {
    if (object == nullptr) return CA_E_POINTER;
    if (!(iid == IID_ICAPlugin) && !(iid == IID_CAUnknown)) return CA_E_NOINTERFACE;
    AddRef();
    *object = this;
    return CA_S_OK;
  }
  std::uint32_t AddRef() override { return ++refs_; }
  std::uint32_t Release() override {
    // The count is kept in a local because the member is gone after the delete.
    std::uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  int Init(const char*) override { return 1; }
  int SignDataEx(const char*, const char*, const char*, ICASignCaller*, const char**, char**, char**) override {
    return 0;
  }
  int CheckCert(const char*, const char*) override { return 1; }
  // Key "K" and data "D" give "SIG[K:D]" with serial number "SN-1". Either output may be null and
  // is then skipped; a refusal leaves both untouched.
  int SignData(const char* signerId, const char* signerKey, const char* data, char** signature,
               char** serialNo) override {
    if (std::string(signerId) == "refuse") {
      error_ = "signer refused";
      code_ = 42;
      return 0;
    }
    if (signature) *signature = Copy(std::string("SIG[") + signerKey + ":" + data + "]");
    if (serialNo) *serialNo = Copy("SN-1");
    return 1;
  }
  // Returns 0 with an empty text until a signer has been refused, then 1 with that text and 42.
  int GetLastError(std::string& text, std::int32_t& code) override {
    text = error_;
    code = code_;
    return error_.empty() ? 0 : 1;
  }
  void ClearError() override {}
  int GetInfo(CA_INFO_REQUEST*) override { return 0; }
  int SetSigner(const char*, const char*, int, int) override { return 0; }
  int SetCertificate(const char*, const char*, const char*, int) override { return 0; }
  void CleanModule() override {}
  int GetCertStatus(const char*, const char*) override { return 0; }

 private:
  // Private, so outside code cannot delete the object past its count.
  ~CTestPlugin() = default;
  std::atomic<std::uint32_t> refs_{1};
  std::string error_;
  std::int32_t code_ = 0;
};

}  // namespace

// C linkage keeps the name unmangled, so a loader can look it up by name; default visibility keeps
// it exported.
extern "C" __attribute__((visibility("default"))) int GetCAPlugin(ICAPlugin** object) {
  if (object == nullptr) return 0;
  *object = new CTestPlugin();
  return 1;
}
