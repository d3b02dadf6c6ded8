// The signed-in block of broker web pages: made only for trusted https addresses of the active trade service,
// opened here with the same key by an independent AES-GCM reading, and holding the moment and a credential that
// an independent HMAC of the login name confirms.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "config/UserSettings.h"
#include "ext/base/KvcUtil.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "ext/trade/TradeUtility.h"
#include "services/EncryptedTimePwd.h"
#include "services/TradeSvcAccountVector.h"
#include "testsupport/ScopedGlobal.h"
#include "testsupport/TempFolder.h"

namespace {

// The TSID must stay the id that SetUp adds to the account list and looks up there.
const char kTimePwdServers[] = R"(<?xml version="1.0"?>
<TradeServers><Server TSID="VESKA" Name="Veska Securities" Server="127.0.0.1:18080" Path="trade"/></TradeServers>
)";

std::string RandomKey() {
  // The size comes from the class under test, and the data key made here also serves as the
  // AES-256 key in OpenBlock, which reads 32 bytes of it.
  std::string key(CTradeUtility::kKeySize, '\0');
  RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(key.size()));
  return key;
}

// AES-256-GCM as the pages' side reads it: Base64 of nonce (12), cipher text and tag (16).
bool OpenBlock(const std::string& key, const std::string& block, std::string& plain) {
  std::string raw;
  // 28 is the nonce of 12 bytes plus the tag of 16. A shorter block would make textSize negative;
  // exactly 28 bytes is an empty text.
  if (!CKvcUtil::Base64Dec(block, raw) || raw.size() < 28) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(raw.data());
  const int textSize = static_cast<int>(raw.size()) - 28;
  plain.assign(static_cast<size_t>(textSize), '\0');
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int len = 0;
  int finalLen = 0;
  // A copy, because the tag is handed to OpenSSL through a pointer that is not const.
  std::string tag = raw.substr(raw.size() - 16);
  // The order matters: the tag has to be set before the final call, which compares it and fails
  // for a wrong key or a changed block. The update has by then already written to plain, so its
  // content counts only when the result is true.
  const bool ok =
      EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), bytes) ==
          1 &&
      EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &len, bytes + 12, textSize) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, tag.data()) == 1 &&
      EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + len, &finalLen) == 1;
  EVP_CIPHER_CTX_free(ctx);
  return ok;
}

// Written with OpenSSL directly instead of CTradeUtility, so that a mistake there is not repeated
// in the expected value. SHA-256 gives 32 bytes, so the text has 64 lower-case digits.
std::string HmacHex(const std::string& key, const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
       text.size(), digest, &size);
  std::string hex;
  char two[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(two, sizeof two, "%02x", digest[i]);
    hex += two;
  }
  return hex;
}

std::time_t UtcSeconds(const std::string& text) {
  std::tm tm{};
  // A text of another length or form yields 0, which then fails the caller's lower time bound.
  if (text.size() != 14 || strptime(text.c_str(), "%Y%m%d%H%M%S", &tm) == nullptr) return 0;
  // timegm reads the fields as UTC whatever the time zone of the machine; mktime would shift the
  // result by the local offset.
  return timegm(&tm);
}

class EncryptedTimePwdTest : public ::testing::Test {
 protected:
  // Runs several times within one test below, each time after TearDown, so every step here must
  // bear repetition on the same fixture object.
  void SetUp() override {
    HVFini();
    HVTestReset();
    HVSetProgramFolder(dir_.Path());
    dir_.Write(HVP_SERVER_FILE, kTimePwdServers);
    ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
    ASSERT_TRUE(HVInitData("Software\\Veska\\VK", "1.0,TW,VK", "127.0.0.1", "VK", "a/kvssvr", "b/kvssvr"));
    ASSERT_TRUE(HVRegisterClassFactory());
    ASSERT_TRUE(HVPInit(nullptr, "trade proxy", 1));
    ASSERT_TRUE(StartDealMgr()->SetActService(0));
    // From here until TearDown the global account list is this fixture's own. The scope is
    // declared after accounts_ and so is destroyed before it.
    accountsScope_.emplace(g_pTradeSvcAccounts, &accounts_);
    accounts_.AddService("VESKA");
    CTradeSvcAccount* service = accounts_.Find("VESKA");
    service->AddUserAcc("A123456789", "A123456789");
    service->SetUID("A123456789");
    service->UpdateMainUID("A123456789");
    service->SetAuthKey("A123456789", "auth-77");
    // An empty value only reads: a run that had no login name keeps this test's.
    loginName_.emplace([] { return GetUserSettings().LoginName(); },
                       [](const std::string& name) { GetUserSettings().LoginName(name); }, "trader01");
    // The first key goes into the credential's HMAC, the second enciphers the block. They are two
    // different random keys, so swapping them makes the test fail.
    ASSERT_TRUE(CTradeUtility::SetKeys(messageKey_, dataKey_));
  }
  void TearDown() override {
    CTradeUtility::ClearKeys();
    // The login name and the global account pointer are put back here and not left to the
    // destructors, so that a following SetUp starts from the outer values.
    loginName_.reset();
    accountsScope_.reset();
    StopDealMgr();
    HVFini();
    HVTestReset();
    HVSetProgramFolder(std::string());
  }

  TempFolder dir_;
  CTradeSvcAccountVector accounts_;
  std::optional<ScopedGlobal<CTradeSvcAccountVector*>> accountsScope_;
  std::optional<ScopedSetting<std::string>> loginName_;
  const std::string messageKey_ = RandomKey();
  const std::string dataKey_ = RandomKey();
};

TEST_F(EncryptedTimePwdTest, TheBlockIsBuiltOnlyForTrustedHttpsAddressesAndHoldsTheTimeAndCredential) {
  // One entry is a bare host, the other a full address with a port. The accepted cases show that
  // letter case and port do not count: bank.example without a port matches the entry with 8443.
  const std::vector<std::string> trusted = {"web.broker.example", "https://bank.example:8443/"};
  struct Case {
    const char* url;
    bool built;
  };
  const Case cases[] = {
      {"https://web.broker.example/order?stk=2330", true},
      {"HTTPS://Web.Broker.Example:8443/order", true},
      {"https://bank.example/pay", true},
      {"http://web.broker.example/order", false},           // not https
      {"https://evil.example/order", false},                // not trusted
      {"https://web.broker.example.evil.example/", false},  // a longer host is another host
      {"https://evil.example@/", false},
      {"file:///tmp/order.html", false},
      {"web.broker.example/order", false},
  };
  for (const Case& c : cases) {
    std::string headers = "unchanged";
    // Taken before the call, so that the stamped moment can be bounded from both sides.
    const std::time_t before = std::time(nullptr);
    const std::optional<std::string> block = BuildEncryptedTimePwd(c.url, trusted, headers, "2330");
    ASSERT_EQ(block.has_value(), c.built) << c.url;
    if (!c.built) {
      EXPECT_EQ(headers, "unchanged") << c.url;
      continue;
    }
    EXPECT_NE(headers.find("X-YV-UID: A123456789\r\n"), std::string::npos) << headers;
    EXPECT_NE(headers.find("X-YV-AUTHKEY: auth-77\r\n"), std::string::npos) << headers;
    EXPECT_NE(headers.find("X-YV-STKID: 2330\r\n"), std::string::npos) << headers;
    EXPECT_EQ(headers.find("X-YV-AID"), std::string::npos) << "no account id was given";
    std::string plain;
    ASSERT_TRUE(OpenBlock(dataKey_, *block, plain)) << c.url;
    ASSERT_EQ(plain.rfind("time=", 0), 0u) << plain;
    const size_t pwd = plain.find("&pwd=");
    ASSERT_NE(pwd, std::string::npos) << plain;
    // Both "time=" and "&pwd=" have 5 characters. With a time of 14 digits pwd is 19, so 14
    // characters are taken here and the credential starts at 24.
    const std::string time = plain.substr(5, pwd - 5);
    const std::string credential = plain.substr(pwd + 5);
    const std::time_t stamped = UtcSeconds(time);
    // The stamp has whole seconds only; one second of slack on either side absorbs the rounding.
    EXPECT_GE(stamped, before - 1) << time;
    EXPECT_LE(stamped, std::time(nullptr) + 1) << time;
    // The HMAC covers the time as well as the login name, each followed by a line feed, so a
    // credential does not fit another moment.
    EXPECT_EQ(credential, HmacHex(messageKey_, "trader01\n" + time + "\n"));
    EXPECT_FALSE(OpenBlock(RandomKey(), *block, plain)) << "another key opens nothing";
  }
}

TEST_F(EncryptedTimePwdTest, NothingIsBuiltWithoutAnAccountListOrKeys) {
  const std::vector<std::string> trusted = {"web.broker.example"};
  const std::string url = "https://web.broker.example/order";
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  // Each step takes away one thing from a working set-up. The last shows that a refused key pair
  // does not leave the earlier keys in use.
  const Case cases[] = {
      {"no account list of the active service", [] { g_pTradeSvcAccounts->RemoveAll(); }},
      {"no keys", [] { CTradeUtility::ClearKeys(); }},
      {"a key of the wrong size", [this] { EXPECT_FALSE(CTradeUtility::SetKeys(messageKey_, "short")); }},
  };
  for (const Case& c : cases) {
    // Each case from the whole set-up again.
    TearDown();
    // The framework has already run SetUp once before the body, which is why TearDown comes first.
    SetUp();
    std::string headers = "unchanged";
    // The successful build rules out that the refusal below has some other cause. It also writes
    // to headers, so they are reset before the second call.
    ASSERT_TRUE(BuildEncryptedTimePwd(url, trusted, headers, "2330").has_value()) << "before: " << c.what;
    c.arrange();
    headers = "unchanged";
    EXPECT_FALSE(BuildEncryptedTimePwd(url, trusted, headers, "2330").has_value()) << c.what;
    EXPECT_EQ(headers, "unchanged") << c.what;
  }
}

TEST(TradeUtilityKeysTest, KeysComeFromTheSettingsAsBase64OfThirtyTwoBytes) {
  TempFolder dir;
  const std::string good = CKvcUtil::Base64Enc(std::string(32, 'k'));
  struct Case {
    std::string ini;
    bool loaded;
  };
  // The first case loads keys and the later ones must end without any, so a failed load has to
  // drop the keys held before. The 16-byte key is valid Base64 and fails on its length alone.
  const Case cases[] = {
      {"[TradeWeb]\nMessageKey=" + good + "\nDataKey=" + good + "\n", true},
      {"[TradeWeb]\nMessageKey=" + good + "\n", false},
      {"[TradeWeb]\nMessageKey=" + good + "\nDataKey=" + CKvcUtil::Base64Enc("16 bytes only!!!") + "\n", false},
      {"[TradeWeb]\nMessageKey=not base64\nDataKey=" + good + "\n", false},
      {"", false},
  };
  for (const Case& c : cases) {
    const std::string ini = dir.Write("kv.ini", c.ini);
    EXPECT_EQ(CTradeUtility::LoadKeys(ini) != FALSE, c.loaded) << c.ini;
    EXPECT_EQ(CTradeUtility::HasKeys() != FALSE, c.loaded) << c.ini;
    std::string time;
    std::string credential;
    EXPECT_EQ(CTradeUtility::EncryptMessage("trader01", time, credential, std::string()) != FALSE, c.loaded);
  }
  // The keys belong to the class, not to an object, and would otherwise stay for the tests that
  // follow.
  CTradeUtility::ClearKeys();
}

}  // namespace
