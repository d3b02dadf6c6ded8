// The certificate's state: the expiry warning of GetInfo kind 4 and the yes/no answer of CheckCert.

#include <cstring>

#include "plugins/certificate/tests/CertificateFixture.h"

namespace catest {
namespace {

class CertStateTest : public CertificateFixture {
 protected:
  std::int32_t Expiry(ICAPlugin& plugin, const std::string& id, const std::string& key, int days) {
    CA_INFO_REQUEST request{};
    request.kind = CA_INFO_CERT_EXPIRY;
    std::strcpy(request.text1, id.c_str());
    std::strcpy(request.text2, key.c_str());
    request.value = days;
    EXPECT_EQ(plugin.GetInfo(&request), 1);
    return request.value;
  }
};

TEST_F(CertStateTest, ExpiryAgainstThirtyDaysOfWarning) {
  struct Row {
    const char* name;
    std::time_t notAfterFromNow;
    const char* suggestion;  // forced on the component, or null for its own
    std::int32_t expected;
    bool asksSigner;
  };
  const Row rows[] = {
      {"twenty days ahead", 20 * kDay, nullptr, CA_CERT_EXPIRING, true},
      {"yesterday", -kDay, "Renew", CA_CERT_EXPIRED, true},
      {"a year ahead, asked anyway", 365 * kDay, "Renew", CA_CERT_VALID, true},
      {"a year ahead", 365 * kDay, nullptr, CA_CERT_VALID, false},
      {"suggestion none", 20 * kDay, "NONE", CA_CERT_VALID, false},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string id = "E00000000" + std::to_string(n++);
    AddSigner(id, std::time(nullptr) + row.notAfterFromNow);
    if (row.suggestion != nullptr) store_.Signer(id)["suggestAction"] = row.suggestion;
    ASSERT_TRUE(store_.Save());
    const size_t selectsBefore = Calls("selectSignerEx").size();
    EXPECT_EQ(Expiry(*ReadyPlugin(), id, kSignerKey, 30), row.expected);
    EXPECT_EQ(Calls("selectSignerEx").size() - selectsBefore, row.asksSigner ? 1u : 0u);
  }
}

TEST_F(CertStateTest, ExpiryReportsWhatItCannotRead) {
  AddSigner(kSignerId, std::time(nullptr) + 20 * kDay);
  struct Row {
    const char* name;
    const char* key;
    const char* store;
    std::int32_t expected;
    const char* text;  // the last error afterwards ("" when the component's code 0 is the last word)
  };
  const Row rows[] = {
      // A state query that fails is not a valid certificate.
      {"state not JSON", kSignerKey, R"({"faults":{"WebCAQueryState":{"notJson":true}}})", CA_CERT_UNKNOWN,
       "WebCAQueryState Result JSON Parser Error!!"},
      // Nor is a certificate the component will not open with this key.
      {"wrong key", "wrong", "{}", CA_CERT_UNKNOWN, "密碼錯誤(5071)"},
      {"nta empty", kSignerKey, R"({"nta":""})", CA_CERT_UNKNOWN, ""},
      {"nta no date", kSignerKey, R"({"nta":"2026-1-1"})", CA_CERT_UNKNOWN, ""},
      {"nta month 13", kSignerKey, R"({"nta":"20261301000000"})", CA_CERT_UNKNOWN, ""},
      {"nta a number", kSignerKey, R"({"faults":{"selectSignerEx":{"wrongType":"nta"}}})", CA_CERT_UNKNOWN,
       "nta : Error Json Type"},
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
    EXPECT_EQ(Expiry(*plugin, kSignerId, row.key, 30), row.expected);
    std::string text = "stale";
    std::int32_t code = 99;
    EXPECT_EQ(plugin->GetLastError(text, code), row.text[0] != '\0' ? 1 : 0);
    EXPECT_EQ(text, row.text);
  }
}

TEST_F(CertStateTest, ExpiryWithApplySuggestionRemembersTheApplication) {
  PluginPtr plugin = ReadyPlugin();
  // The signer has no certificate: the component suggests applying.
  EXPECT_EQ(Expiry(*plugin, "N000000001", kSignerKey, 30), CA_CERT_UNKNOWN);
  CA_INFO_REQUEST request{};
  request.kind = CA_INFO_APPLY_RENEW;
  std::strcpy(request.text1, "N000000001##key");
  std::strcpy(request.text2, "https://ra/#");
  ASSERT_EQ(plugin->GetInfo(&request), 1);
  EXPECT_NE(std::string(request.text1).find("&RAFunc=ApplyCert&"), std::string::npos) << request.text1;
}

TEST_F(CertStateTest, CheckCertAnswersFromTheComponentState) {
  AddSigner("V000000001", std::time(nullptr) + 365 * kDay);
  AddSigner("V000000002", std::time(nullptr) - kDay);
  AddSigner("V000000003", std::time(nullptr) + 365 * kDay);
  store_.Signer("V000000003")["faults"]["WebCAQueryState"]["notJson"] = true;
  ASSERT_TRUE(store_.Save());
  struct Row {
    const char* name;
    const char* id;
    const char* key;
    int expected;
    const char* text;
    std::int32_t code;
  };
  const Row rows[] = {
      {"valid", "V000000001", kSignerKey, 1, "", 0},
      {"no certificate", "V000000009", kSignerKey, 0, "", -6},
      {"expired", "V000000002", kSignerKey, 0, "憑證已過期", -6},
      {"wrong key", "V000000001", "nope", 0, "密碼錯誤(5071)", -4},
      {"state unreadable", "V000000003", kSignerKey, 0, "WebCAQueryState Result JSON Parser Error!!", -4},
      {"no signer key", "V000000001", "", 0, "系統內部錯誤: SignerKey Null", -4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PluginPtr plugin = ReadyPlugin();
    EXPECT_EQ(plugin->CheckCert(row.id, row.key), row.expected);
    std::string text = "stale";
    std::int32_t code = 99;
    plugin->GetLastError(text, code);
    EXPECT_EQ(text, row.text);
    EXPECT_EQ(code, row.code);
  }
}

TEST_F(CertStateTest, CheckCertWithoutComponentSaysNo) {
  PluginPtr plugin = NewPlugin();  // never initialised
  EXPECT_EQ(plugin->CheckCert(kSignerId, kSignerKey), 0);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace catest
