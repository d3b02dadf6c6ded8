// The signing component through its five entry points, loaded from a real folder with a test key store.

#include <dlfcn.h>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <json/reader.h>

#include "ext/secucomp/SecuCompApi.h"
#include "ext/secucomp/TestKeyStore.h"
#include "ext/secucomp/WideString.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr std::time_t kDay = 86400;

// Fixture that builds a fresh key store and loads the module anew for a test. The helpers below
// take plain UTF-16 literals, wrap them as wide strings for the call and hand back the parsed
// answer, so the tests deal in identifiers and JSON fields.
class ComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = std::make_unique<CTestKeyStore>(folder_);
    std::filesystem::copy_file(SECUCOMP_MODULE, folder_ + "/libSecuComp.so");
    store_->Root()["callLog"] = "calls.log";
    // The two signers straddle the renewal limit: with 365 days left A1 is expected to answer
    // "None", with 10 days left A2 answers "Renew".
    ASSERT_TRUE(store_->AddSigner("A1", "pin", std::time(nullptr) + 365 * kDay));
    ASSERT_TRUE(store_->AddSigner("A2", "pin", std::time(nullptr) + 10 * kDay));
    ASSERT_TRUE(store_->Save());
    module_ = dlopen((folder_ + "/libSecuComp.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module_, nullptr) << dlerror();
    initWeb_ = reinterpret_cast<SecuCompInitWebFn>(dlsym(module_, kSecuCompInitWeb));
    queryState_ = reinterpret_cast<SecuCompQueryStateFn>(dlsym(module_, kSecuCompQueryState));
    select_ = reinterpret_cast<SecuCompSelectSignerFn>(dlsym(module_, kSecuCompSelectSigner));
    sign_ = reinterpret_cast<SecuCompSignPkcs7Fn>(dlsym(module_, kSecuCompSignPkcs7));
    // The fifth entry point is checked for its presence here and not called through a pointer.
    ASSERT_TRUE(initWeb_ && queryState_ && select_ && sign_ && dlsym(module_, kSecuCompInvoke));
  }
  void TearDown() override {
    std::error_code ec;
  }

  // The component takes only texts made by AllocWideString (their length sits in front of them).
  class Wide {
   public:
    Wide(const char16_t* text) : text_(AllocWideString(text)) {}
    ~Wide() { FreeWideString(text_); }
    // A copy would hold the same pointer and free the text twice.
    Wide(const Wide&) = delete;
    Wide& operator=(const Wide&) = delete;
    // The conversion lets a temporary be passed straight to an entry point. The temporary lives
    // until the end of the full expression, so the text is valid during the call and freed after
    // it.
    operator const char16_t*() const { return text_; }

   private:
    char16_t* text_;
  };

  // Takes over the answer: its text is copied to UTF-8 and the wide string freed before parsing,
  // so the caller must not touch the pointer again. An answer that is not JSON fails the test but
  // does not stop it.
  static Json::Value Parse(char16_t* answer) {
    const std::string text = WideToUtf8(answer);
    FreeWideString(answer);
    Json::Value root;
    EXPECT_TRUE(Json::Reader().parse(text, root)) << text;
    return root;
  }
  void Init() { FreeWideString(initWeb_(Wide(u"12345678"), Wide(u"broker"))); }
  Json::Value State(const char16_t* id) { return Parse(queryState_(Wide(id), Wide(u"pin"))); }
  // The entry point takes the key before the identifier, the reverse of this helper and of the
  // state query.
  Json::Value Select(const char16_t* id, const char16_t* key) { return Parse(select_(Wide(key), Wide(id), 0, 12)); }
  Json::Value SignText(const char16_t* data) { return Parse(sign_(Wide(data), kSecuCompSignAttached)); }

  // Declaration order matters: folder_ is initialised from temp_, and store_, declared later, is
  // destroyed before the folder is removed.
  TempFolder temp_{"vksc"};  // removed with what the test left when the fixture goes
  const std::string folder_ = temp_.Path();
  std::unique_ptr<CTestKeyStore> store_;
  void* module_ = nullptr;
  SecuCompInitWebFn initWeb_ = nullptr;
  SecuCompQueryStateFn queryState_ = nullptr;
  SecuCompSelectSignerFn select_ = nullptr;
  SecuCompSignPkcs7Fn sign_ = nullptr;
};

TEST_F(ComponentTest, AnswersNotInitialisedBeforeInitWeb) {
  // The state query carries errCode as a string, while selection and signing carry it as an
  // integer; the two checks keep that difference.
  EXPECT_EQ(State(u"A1")["errCode"].asString(), "5001");
  EXPECT_EQ(Select(u"A1", u"pin")["errCode"].asInt(), 5001);
}

TEST_F(ComponentTest, StateFollowsTheCertificate) {
  Init();
  struct Row {
    const char16_t* id;
    bool exists;
    const char* suggestion;
  };
  // No signer ZZ was added. An absent certificate is still a successful query, with errCode "0"
  // and the advice to apply.
  const Row rows[] = {{u"A1", true, "None"}, {u"A2", true, "Renew"}, {u"ZZ", false, "Apply"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.suggestion);
    const Json::Value state = State(row.id);
    EXPECT_EQ(state["errCode"].asString(), "0");
    EXPECT_EQ(state["isCertExist"].asBool(), row.exists);
    EXPECT_EQ(state["suggestAction"].asString(), row.suggestion);
  }
}

TEST_F(ComponentTest, SelectionChecksTheSignerKey) {
  Init();
  EXPECT_EQ(Select(u"A1", u"wrong")["errCode"].asInt(), kSecuCompWrongPassword);
  EXPECT_EQ(Select(u"ZZ", u"pin")["errCode"].asInt(), kSecuCompCertNotFound);
  // This must come before the successful selection: it shows that the two failed ones left no
  // signer selected.
  EXPECT_EQ(SignText(u"data")["errCode"].asInt(), kSecuCompNoSignerSelected);
  const Json::Value selected = Select(u"A1", u"pin");
  EXPECT_EQ(selected["errCode"].asInt(), 0);
  EXPECT_EQ(selected["sn"].asString(), "1001");
  // The expiry date in local time, as eight digits and the time.
  X509* cert = nullptr;
  {
    BIO* in = BIO_new_file((folder_ + "/SecuCompStore/A1.crt.pem").c_str(), "rb");
    // The certificate outlives this block because it later serves as the trust anchor as well; it
    // is released at the end of the test.
    cert = PEM_read_bio_X509(in, nullptr, nullptr, nullptr);
    BIO_free(in);
  }
  ASSERT_NE(cert, nullptr);
  std::tm utc{};
  ASSERT_EQ(ASN1_TIME_to_tm(X509_get0_notAfter(cert), &utc), 1);
  // The certificate holds UTC, so the fields go through timegm and then localtime_r. In a UTC+8
  // zone, 2030-01-01 20:00:00 UTC is expected as 20300102040000.
  const std::time_t notAfter = timegm(&utc);
  std::tm local{};
  localtime_r(&notAfter, &local);
  char expected[32];
  std::strftime(expected, sizeof(expected), "%Y%m%d%H%M%S", &local);
  EXPECT_EQ(selected["nta"].asString(), expected);

  // The signature is CMS signed data over the UTF-8 text, by the selected certificate.
  const Json::Value signed_ = SignText(u"委託單 2330");
  ASSERT_EQ(signed_["errCode"].asInt(), 0);
  const std::string base64 = signed_["signature"].asString();
  BIO* b64 = BIO_new(BIO_f_base64());
  // The signature is base64 on a single line; without this flag the filter expects line breaks.
  BIO_set_flags(b64, BIO_FLAGS_BASE64_NO_NL);
  // The memory BIO reads the string in place, so base64 must stay alive until the chain is freed.
  BIO* source = BIO_push(b64, BIO_new_mem_buf(base64.data(), static_cast<int>(base64.size())));
  CMS_ContentInfo* cms = d2i_CMS_bio(source, nullptr);
  BIO_free_all(source);
  ASSERT_NE(cms, nullptr);
  X509_STORE* trust = X509_STORE_new();
  X509_STORE_add_cert(trust, cert);
  BIO* content = BIO_new(BIO_s_mem());
  // No extra certificates are passed, so the signer's own must travel inside the signed data, and
  // it must lead to the one certificate in the trust store.
  EXPECT_EQ(CMS_verify(cms, nullptr, trust, nullptr, content, CMS_BINARY), 1);
  char* bytes = nullptr;
  const long length = BIO_get_mem_data(content, &bytes);
  // The pointer leads into the BIO's own buffer, so the text is compared before the BIO is freed.
  EXPECT_EQ(std::string(bytes, static_cast<size_t>(length)), "委託單 2330");
  BIO_free(content);
  X509_STORE_free(trust);
  CMS_ContentInfo_free(cms);
  X509_free(cert);
}

TEST_F(ComponentTest, FaultsOnDemand) {
  Init();
  // Faults are set by signer, then call, then kind. They are saved after Init, so the loaded
  // component is expected to pick up a changed store without being initialised again.
  store_->Signer("A1")["faults"]["WebCAQueryState"]["wrongType"] = "errCode";
  store_->Signer("A1")["faults"]["selectSignerEx"]["omit"] = "sn";
  store_->Signer("A2")["faults"]["WebCAQueryState"]["notJson"] = true;
  ASSERT_TRUE(store_->Save());
  EXPECT_TRUE(State(u"A1")["errCode"].isInt());
  EXPECT_FALSE(Select(u"A1", u"pin").isMember("sn"));
  // Parse would report this answer as a failure, so the raw text is taken, checked and freed here.
  char16_t* answer = queryState_(Wide(u"A2"), Wide(u"pin"));
  Json::Value ignored;
  EXPECT_FALSE(Json::Reader().parse(WideToUtf8(answer), ignored));
  FreeWideString(answer);
}

TEST_F(ComponentTest, CallLogKeepsNoSignerKey) {
  Init();
  State(u"A1");
  Select(u"A1", u"pin");
  std::ifstream in(folder_ + "/calls.log");
  std::stringstream log;
  log << in.rdbuf();
  EXPECT_NE(log.str().find("\"call\":\"initWeb\""), std::string::npos);
  EXPECT_NE(log.str().find("\"call\":\"selectSignerEx\""), std::string::npos);
  // The search covers the whole log, so no logged field may contain these three letters, whatever
  // its name.
  EXPECT_EQ(log.str().find("pin"), std::string::npos);
}

}  // namespace
