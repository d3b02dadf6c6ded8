// The broker's certificate sign check: a login gives the signer a new text; the check accepts only that text,
// signed (CMS) by the certificate the broker holds for the signer, with the certificate's serial number and the
// record's sign argument, while the signer's login has not logged out, and only once.

#include <gtest/gtest.h>

#include <httplib.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <pugixml.hpp>

#include "platform/core/CodePage.h"
#include "platform/core/WebAddress.h"
#include "sim/broker/SimBroker.h"
#include "sim/broker/SimCmsCheck.h"
#include "testsupport/TempFolder.h"

namespace {

// A self-issued certificate and its key, made with OpenSSL for the test.
struct CmsTestSigner {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  explicit CmsTestSigner(long serial) {
    // Each signer gets a fresh key, so two signers built with the same serial still differ in key.
    key = EVP_RSA_gen(2048);
    cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Both offsets are seconds from now, so the certificate is valid for one hour from
    // construction.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("signer"), -1, -1, 0);
    // The issuer is a copy of the subject as it stands, so the CN has to be added first.
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers every field set above; a later change would
    // invalidate it.
    X509_sign(cert, key, EVP_sha256());
  }
  ~CmsTestSigner() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  void WritePem(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "w");
    PEM_write_X509(f, cert);
    std::fclose(f);
  }
  // Answers the DER of the CMS as Base64 in one line, with the signed text carried inside it
  // because CMS_DETACHED is not set.
  std::string Sign(const std::string& text) const {
    BIO* in = BIO_new_mem_buf(text.data(), static_cast<int>(text.size()));
    // CMS_BINARY signs the bytes as they are; without it OpenSSL would convert line ends first.
    CMS_ContentInfo* cms = CMS_sign(cert, key, nullptr, in, CMS_BINARY);
    unsigned char* der = nullptr;
    // With der null, OpenSSL allocates the buffer itself, hence the OPENSSL_free below.
    const int size = i2d_CMS_ContentInfo(cms, &der);
    // Base64 writes 4 characters for each 3 bytes begun: 1000 bytes give 4 * 334 = 1336. The NUL
    // that EVP_EncodeBlock adds falls on the string's own terminator.
    std::string out(static_cast<std::size_t>(4 * ((size + 2) / 3)), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), der, size);
    OPENSSL_free(der);
    CMS_ContentInfo_free(cms);
    BIO_free(in);
    return out;
  }
};

class SimSignCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    signer_.WritePem(dir_.Path() + "/signer.pem");
    SimLoginUser user;
    user.loginId = user.uid = "A123456789";
    user.password = "pw1";
    user.accounts = {{1, "9801234", "key1", "王小明", "", 0, 0, false, ""}};
    m_sim.LoginDesk().AddUser(user);
    SimLoginCA ca;
    ca.require = 1;
    ca.plugin = "caORK";
    ca.signer = "A123456789";
    ca.signerKey = "key-of-test";
    // This text and the number below make up the argument "TW|7" that the accepted check sends.
    ca.signText = "TW";
    ca.signNumber = 7;
    ca.certificateFile = dir_.Path() + "/signer.pem";
    ASSERT_TRUE(m_sim.LoginDesk().SetCertificates("A123456789", {ca}));
    ASSERT_TRUE(m_sim.Start());
    m_client = std::make_unique<httplib::Client>("127.0.0.1", m_sim.Port());
  }
  // The node answered points into m_doc, which the next Post reloads, so copy what you need before
  // posting again. A failed request gives an empty node, whose name and attributes read as empty.
  pugi::xml_node Post(const std::string& page, const std::string& form) {
    auto res = m_client->Post("/trade/" + page, form, "application/x-www-form-urlencoded");
    if (!res || res->status != 200) return {};
    m_doc.load_string(ToUtf8(res->body, CodePage::Big5).c_str());
    return m_doc.child("Result").first_child();
  }
  std::string Login() {
    pugi::xml_node login = Post("TradeLogin.aspx", "Flag=0&Kind=0&LoginID=A123456789&Password=pw1");
    return login.child("CA").attribute("InitSignString").as_string();
  }
  // The signature is encoded because a form would read the '+' of Base64 as a space. The serial is
  // sent as hex digits.
  pugi::xml_node Check(const std::string& signature, const std::string& serial, const std::string& argument) {
    return Post("eCASignCheck.aspx", "p0=" + UrlEncode(signature) + "&p1=" + serial + "&p2=A123456789&p3=" +
                                         UrlEncode(argument));
  }
  // Members are destroyed in reverse order, so the client and the broker go before the folder
  // holding the certificate file.
  TempFolder dir_;
  CmsTestSigner signer_{0x1234AB};
  CSimBroker m_sim{""};
  std::unique_ptr<httplib::Client> m_client;
  pugi::xml_document m_doc;
};

TEST_F(SimSignCheckTest, OnlyTheIssuedTextSignedByTheSignersCertificatePasses) {
  const std::string issued = Login();
  ASSERT_FALSE(issued.empty());
  pugi::xml_node ca = Post("TradeLogin.aspx", "Flag=0&Kind=0&LoginID=A123456789&Password=pw1").child("CA");
  // Copied into a string because the first Check below replaces the document behind ca.
  const std::string text = ca.attribute("InitSignString").as_string();
  EXPECT_NE(text, issued) << "every login gives a new text";
  EXPECT_EQ(std::string(ca.attribute("SignerKey").as_string()), "key-of-test");
  EXPECT_EQ(ca.attribute("SignNumber").as_int(), 7);

  CmsTestSigner stranger{0x1234AB};
  // The rows share one broker and run in order: the refusals before "the issued text" must leave
  // that text usable, and the last row finds it spent.
  const struct {
    const char* name;
    std::string signature;
    std::string serial;
    std::string argument;
    const char* code;  // empty: accepted
  } rows[] = {
      {"the previous login's text", signer_.Sign(issued), "1234AB", "TW|7", "E_CA_SIGN"},
      {"another key with the same serial", stranger.Sign(text), "1234AB", "TW|7", "E_CA_SIGN"},
      {"no CMS", "bm90IGNtcw==", "1234AB", "TW|7", "E_CA_SIGN"},
      {"not Base64", "%%%", "1234AB", "TW|7", "E_CA_SIGN"},
      {"another serial", signer_.Sign(text), "99", "TW|7", "E_CA_SERIAL"},
      {"another argument", signer_.Sign(text), "1234AB", "TW|8", "E_CA_SIGN"},
      {"the issued text", signer_.Sign(text), "1234AB", "TW|7", ""},
      {"the same signature again", signer_.Sign(text), "1234AB", "TW|7", "E_CA_SIGN"},
  };
  int refused = 0;
  for (const auto& row : rows) {
    pugi::xml_node answer = Check(row.signature, row.serial, row.argument);
    if (*row.code == '\0') {
      EXPECT_STREQ(answer.name(), "Data") << row.name;
      EXPECT_EQ(answer.attribute("Flag").as_int(), 1) << row.name;
      // Tests only that the attribute exists; an empty value passes too.
      EXPECT_TRUE(answer.attribute("Text")) << row.name;
    } else {
      ++refused;
      EXPECT_STREQ(answer.name(), "Error") << row.name;
      EXPECT_STREQ(answer.attribute("Code").as_string(), row.code) << row.name;
    }
  }
  EXPECT_EQ(m_sim.LoginDesk().SignChecksAccepted(), 1);
  // Seven of the eight rows are refusals.
  EXPECT_EQ(m_sim.LoginDesk().SignChecksRefused(), refused);
}

TEST_F(SimSignCheckTest, ASignerWithoutASessionOrCertificateIsRefused) {
  const std::string text = Login();
  ASSERT_FALSE(text.empty());
  Post("TradeLogout.aspx", "Flag=0&Kind=0&LoginID=A123456789&UID=A123456789");
  // The signature, serial and argument are all good here, so only the logout can cause the
  // refusal.
  EXPECT_STREQ(Check(signer_.Sign(text), "1234AB", "TW|7").attribute("Code").as_string(), "E_SESSION");
  EXPECT_STREQ(Post("eCASignCheck.aspx", "p0=x&p1=1&p2=B000000000&p3=").attribute("Code").as_string(), "E_CA_SIGNER");
  // The broker's copy of the certificate is gone: nothing verifies.
  const std::string again = Login();
  // The new login comes first, so the session is open and the text fresh, leaving the missing file
  // as the only reason to refuse.
  std::filesystem::remove(dir_.Path() + "/signer.pem");
  EXPECT_STREQ(Check(signer_.Sign(again), "1234AB", "TW|7").attribute("Code").as_string(), "E_CA_SIGN");
  EXPECT_FALSE(VerifyCmsSignature(signer_.Sign(again), dir_.Path() + "/signer.pem").ok);
}

}  // namespace
