// Signing through the plug-in: the input checks, every way the component's answers can fail, real signatures
// checked by the openssl command, the caller-object form and signing from several threads.

#include <openssl/evp.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "plugins/certificate/tests/CertificateFixture.h"

namespace catest {
namespace {

class SignTest : public CertificateFixture {
 protected:
  void SetUp() override {
    CertificateFixture::SetUp();
    AddSigner(kSignerId, std::time(nullptr) + 365 * kDay);
  }

  // Checks the signature with the openssl command against the signer's certificate; the signed content.
  std::string VerifiedContent(const std::string& base64, const std::string& signerId) {
    std::string der(base64.size(), '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(der.data()),
                                       reinterpret_cast<const unsigned char*>(base64.data()),
                                       static_cast<int>(base64.size()));
    if (length < 0) return "<not Base64>";
    // EVP_DecodeBlock counts the padding as zero bytes; a DER structure says its own length.
    size_t padding = 0;
    while (padding < base64.size() && base64[base64.size() - 1 - padding] == '=') ++padding;
    der.resize(static_cast<size_t>(length) - padding);
    WriteWholeFile(folder_ / "signature.der", der);
    const int status = RunProgram({"openssl", "cms", "-verify", "-binary", "-inform", "DER", "-in",
                                   folder_ / "signature.der", "-CAfile", store_.CertificatePath(signerId), "-out",
                                   folder_ / "content.bin"});
    if (status != 0) return "<openssl cms -verify failed: " + std::to_string(status) + ">";
    return ReadWholeFile(folder_ / "content.bin");
  }
};

TEST_F(SignTest, SignatureVerifiesWithOpenssl) {
  PluginPtr plugin = ReadyPlugin();
  const std::string data = "ORDER|2330|BUY|1000|台積電";
  Signature s = Sign(*plugin, kSignerId, kSignerKey, data.c_str());
  ASSERT_EQ(s.result, 1) << s.errorText;
  EXPECT_EQ(VerifiedContent(s.signature, kSignerId), data);
  EXPECT_EQ(s.serial, "1001");  // the serial number of the test store's first certificate
  // No error after success.
  EXPECT_EQ(s.errorCode, 0);
  EXPECT_EQ(s.errorText, "");
  // The component selected the signer with the plug-in's fixed integers.
  const auto selects = Calls("selectSignerEx");
  ASSERT_EQ(selects.size(), 1u);
  EXPECT_EQ(selects[0]["dialogFlags"].asInt(), 0);
  EXPECT_EQ(selects[0]["storeKinds"].asInt(), 12);
}

TEST_F(SignTest, NullResultPointersAreAllowed) {
  PluginPtr plugin = ReadyPlugin();
  EXPECT_EQ(plugin->SignData(kSignerId, kSignerKey, "x", nullptr, nullptr), 1);
}

TEST_F(SignTest, FailuresReportTheirTextAndCode) {
  struct Row {
    const char* name;
    const char* id;
    const char* key;
    const char* data;
    const char* store;  // JSON merged into the signer's entry
    const char* text;
    std::int32_t code;
  };
  const Row rows[] = {
      {"key and data empty", kSignerId, "", "", "{}", "系統內部錯誤: SignerKey Null", -4},
      {"id empty", "", kSignerKey, "d", "{}", "系統內部錯誤: SignerID Null", -4},
      {"id null", nullptr, kSignerKey, "d", "{}", "系統內部錯誤: SignerID Null", -4},
      {"data null", kSignerId, kSignerKey, nullptr, "{}", "系統內部錯誤: Null data to sign", -4},
      {"state errCode a number", kSignerId, kSignerKey, "d",
       R"({"faults":{"WebCAQueryState":{"wrongType":"errCode"}}})", "errCode : Error Json Type", -4},
      {"state not JSON", kSignerId, kSignerKey, "d", R"({"faults":{"WebCAQueryState":{"notJson":true}}})",
       "WebCAQueryState Result JSON Parser Error!!", -4},
      {"state without suggestion", kSignerId, kSignerKey, "d", R"({"faults":{"WebCAQueryState":{"omit":"suggestAction"}}})",
       "WebCAQueryState Json parse Error, json name: suggestAction", -4},
      {"state existence as text", kSignerId, kSignerKey, "d",
       R"({"faults":{"WebCAQueryState":{"wrongType":"isCertExist"}}})",
       "WebCAQueryState Json parse Error, json name: isCertExist", -4},
      {"component 5112", kSignerId, kSignerKey, "d", R"({"errors":{"selectSignerEx":5112}})", "密碼錯誤(5112)", -4},
      {"component 4999", kSignerId, kSignerKey, "d", R"({"errors":{"selectSignerEx":4999}})", "憑證簽章錯誤(4999)", -4},
      {"wrong signer key", kSignerId, "wrong", "d", "{}", "密碼錯誤(5071)", -4},
      {"selection errCode as text", kSignerId, kSignerKey, "d",
       R"({"faults":{"selectSignerEx":{"wrongType":"errCode"}}})", "SelectSignerEx Json parse Error, json name: errCode",
       -4},
      {"selection without serial", kSignerId, kSignerKey, "d", R"({"faults":{"selectSignerEx":{"omit":"sn"}}})",
       "SelectSignerEx Json parse Error, json name: sn", -4},
      {"selection not JSON", kSignerId, kSignerKey, "d", R"({"faults":{"selectSignerEx":{"notJson":true}}})",
       "SelectSignerEx Result JSON Parser Error!!", -4},
      {"signing errCode as text", kSignerId, kSignerKey, "d", R"({"faults":{"signPkcs7":{"wrongType":"errCode"}}})",
       "SignPkcs7 Json parse Error, json name: errCode", -4},
      {"signing without signature", kSignerId, kSignerKey, "d", R"({"faults":{"signPkcs7":{"omit":"signature"}}})",
       "SignPkcs7 Json parse Error, json name: signature", -4},
      {"signing not JSON", kSignerId, kSignerKey, "d", R"({"faults":{"signPkcs7":{"notJson":true}}})",
       "SignPkcs7 Result JSON Parser Error!!", -4},
      {"component 5061", kSignerId, kSignerKey, "d", R"({"errors":{"signPkcs7":5061}})", "簽章失敗(5061)", -4},
      {"empty signature", kSignerId, kSignerKey, "d", R"({"emptySignature":true})", "Sign Result is Empty!!", -4},
      {"no certificate", kSignerId, kSignerKey, "d", R"({"isCertExist":false,"suggestAction":"renew"})", "", -6},
  };
  const Json::Value clean = store_.Signer(kSignerId);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Json::Value extra;
    ASSERT_TRUE(Json::Reader().parse(row.store, extra));
    Json::Value& signer = store_.Signer(kSignerId);
    signer = clean;
    for (const std::string& name : extra.getMemberNames()) signer[name] = extra[name];
    ASSERT_TRUE(store_.Save());
    PluginPtr plugin = ReadyPlugin();
    char* signature = reinterpret_cast<char*>(1);
    char* serial = reinterpret_cast<char*>(1);
    EXPECT_EQ(plugin->SignData(row.id, row.key, row.data, &signature, &serial), 0);
    EXPECT_EQ(signature, reinterpret_cast<char*>(1));  // a failure hands nothing out
    EXPECT_EQ(serial, reinterpret_cast<char*>(1));
    std::string text = "stale";
    std::int32_t code = 0;
    EXPECT_EQ(plugin->GetLastError(text, code), 1);
    EXPECT_EQ(text, row.text);
    EXPECT_EQ(code, row.code);
  }
}

TEST_F(SignTest, ExpiredCertificateIsRefusedByTheComponent) {
  AddSigner("B222222222", std::time(nullptr) - kDay);
  PluginPtr plugin = ReadyPlugin();
  Signature s = Sign(*plugin, "B222222222", kSignerKey, "data");
  EXPECT_EQ(s.result, 0);
  EXPECT_EQ(s.errorText, "憑證已過期(5011)");
  EXPECT_EQ(s.errorCode, -4);
}

class DataCaller : public ICASignCaller {
 public:
  enum class Mode { Give, Refuse, Throw };
  DataCaller(Mode mode, std::string data) : mode_(mode), data_(std::move(data)) {}
  int GetStdSignString(const char** data) override {
    ++calls;
    if (mode_ == Mode::Throw) throw std::runtime_error("caller failed");
    if (mode_ == Mode::Refuse) return 0;
    *data = data_.c_str();
    return 1;
  }
  int calls = 0;

 private:
  Mode mode_;
  std::string data_;
};

TEST_F(SignTest, SignDataExSignsWhatTheCallerSupplies) {
  PluginPtr plugin = ReadyPlugin();
  DataCaller caller(DataCaller::Mode::Give, "<SignCheck ID='A123456789'/>");
  const char* data = nullptr;
  char* signature = nullptr;
  char* serial = nullptr;
  ASSERT_EQ(plugin->SignDataEx(kSignerId, kSignerKey, "unused", &caller, &data, &signature, &serial), 1);
  EXPECT_EQ(caller.calls, 1);
  EXPECT_STREQ(data, "<SignCheck ID='A123456789'/>");
  ASSERT_NE(signature, nullptr);
  EXPECT_EQ(VerifiedContent(signature, kSignerId), "<SignCheck ID='A123456789'/>");
  delete[] signature;
  delete[] serial;
}

TEST_F(SignTest, SignDataExCallerFailures) {
  struct Row {
    const char* name;
    DataCaller::Mode mode;
    const char* text;
    std::int32_t code;
  };
  const Row rows[] = {
      {"caller refuses", DataCaller::Mode::Refuse, "無法取得簽章資料", -1},
      {"caller throws", DataCaller::Mode::Throw, "GetStdSignString error!!", -4},
      {"caller gives empty data", DataCaller::Mode::Give, "系統內部錯誤: Null data to sign", -4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PluginPtr plugin = ReadyPlugin();
    DataCaller caller(row.mode, "");
    char* signature = nullptr;
    EXPECT_EQ(plugin->SignDataEx(kSignerId, kSignerKey, nullptr, &caller, nullptr, &signature, nullptr), 0);
    EXPECT_EQ(signature, nullptr);
    std::string text;
    std::int32_t code = 0;
    EXPECT_EQ(plugin->GetLastError(text, code), 1);
    EXPECT_EQ(text, row.text);
    EXPECT_EQ(code, row.code);
  }
  EXPECT_TRUE(Calls("signPkcs7").empty());
}

TEST_F(SignTest, SignDataExWithoutCallerStoresNoError) {
  PluginPtr plugin = ReadyPlugin();
  ASSERT_EQ(plugin->SetSigner("", "", 0, 0), 0);  // an earlier error
  char* signature = nullptr;
  EXPECT_EQ(plugin->SignDataEx(kSignerId, kSignerKey, nullptr, nullptr, nullptr, &signature, nullptr), 0);
  std::string text;
  std::int32_t code = 0;
  EXPECT_EQ(plugin->GetLastError(text, code), 1);
  EXPECT_EQ(text, "系統內部錯誤: SignerID Null");
  EXPECT_TRUE(Calls("WebCAQueryState").empty());
}

// The component keeps one selected signer, so two signings that interleave would sign with the wrong key: the
// plug-in lock must keep every signing whole, whichever objects and threads call.
TEST_F(SignTest, SigningFromSeveralThreadsKeepsEachSignerWhole) {
  const std::vector<std::string> signers = {"C000000001", "C000000002", "C000000003", "C000000004"};
  for (const std::string& id : signers) AddSigner(id, std::time(nullptr) + 365 * kDay);
  store_.Root()["callLog"] = Json::Value();  // no log: the threads hammer the component
  ASSERT_TRUE(store_.Save());
  ASSERT_EQ(ReadyPlugin().get() != nullptr, true);
  std::vector<std::vector<std::string>> results(signers.size());
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (size_t t = 0; t < signers.size(); ++t) {
    threads.emplace_back([&, t] {
      PluginPtr plugin = NewPlugin();
      for (int i = 0; i < 8; ++i) {
        char* signature = nullptr;
        char* serial = nullptr;
        const std::string data = signers[t] + "#" + std::to_string(i);
        if (plugin->SignData(signers[t].c_str(), kSignerKey, data.c_str(), &signature, &serial) != 1) {
          ++failures;
          continue;
        }
        results[t].push_back(signature);
        delete[] signature;
        delete[] serial;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  // Every signature carries its own thread's data and verifies against its own signer's certificate.
  for (size_t t = 0; t < signers.size(); ++t) {
    ASSERT_EQ(results[t].size(), 8u);
    for (size_t i = 0; i < results[t].size(); ++i) {
      EXPECT_EQ(VerifiedContent(results[t][i], signers[t]), signers[t] + "#" + std::to_string(i));
    }
  }
}

}  // namespace
}  // namespace catest
