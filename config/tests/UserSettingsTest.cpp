/*
 * Tests how user, network and trade settings travel between memory and a registry that the fixture
 * places in a temporary folder. Exchange(FALSE) saves and Exchange(TRUE) loads, and a second
 * object usually does the loading so that values cannot linger from the first. Between the two,
 * Raw looks at the stored text to tell plain, Base64 and key-protected values apart. Registry
 * folder, key folder and default sources are static and have to be set before any settings object
 * is used.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <optional>

#include "config/Config.h"
#include "config/NetConfig.h"
#include "config/ProtectedStore.h"
#include "config/SettingsValues.h"
#include "config/UserSettings.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/RegConfig.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "testsupport/TempFolder.h"

namespace {

class UserSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registry and keys both go below the test's own folder, so neither the user's real settings
    // nor an earlier test can take part.
    SetRegistryFolder(dir_ / "Config");
    CRegConfig::SetProgramKey("Maker", "Product", "APP");
    CProtectedStore::SetKeyFolder(dir_ / "keys");
    CUserSettings::SetDefaultExchangeSource(nullptr);
    CUserSettings::SetAutoUserDefaultPassword("");
  }
  // Runs before dir_ is destroyed, so the static paths stop pointing into the folder before it is
  // removed.
  void TearDown() override {
    CProtectedStore::SetKeyFolder("");
    SetRegistryFolder("");
  }
  // The text as it lies in the registry.
  static std::string Raw(const std::string& name, const std::string& section = "Settings") {
    // The marker separates a value that is absent from one stored as an empty text, a difference
    // the trade password test relies on.
    return CSettingsValues(section).ReadRaw(name).value_or("<missing>");
  }
  TempFolder dir_;
};

TEST_F(UserSettingsTest, ProtectedValuesNeedTheUsersKey) {
  std::string sealed = CProtectedStore::Protect("s3cret");
  ASSERT_FALSE(sealed.empty());
  std::string decoded;
  // The search runs over the decoded bytes, because the plain word would not show in Base64 text
  // even if it were merely encoded.
  ASSERT_TRUE(CKvcUtil::Base64Dec(sealed, decoded));
  EXPECT_EQ(decoded.find("s3cret"), std::string::npos);
  std::string plain;
  ASSERT_TRUE(CProtectedStore::Unprotect(sealed, plain));
  EXPECT_EQ(plain, "s3cret");
  // The key file is the user's alone.
  struct stat st {};
  ASSERT_EQ(stat(CProtectedStore::GetKeyFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // A tampered value, another key, or a world-readable key file all fail.
  std::string tampered = decoded;
  // Flipping one bit of the last byte is enough to have the value refused.
  tampered.back() ^= 1;
  EXPECT_FALSE(CProtectedStore::Unprotect(CKvcUtil::Base64Enc(tampered), plain));
  EXPECT_FALSE(CProtectedStore::Unprotect(CKvcUtil::Base64Enc("s3cret"), plain));
  // Mode 0644 lets others read the key file. Both directions then refuse: Unprotect fails and
  // Protect returns an empty text.
  chmod(CProtectedStore::GetKeyFile().c_str(), 0644);
  EXPECT_FALSE(CProtectedStore::Unprotect(sealed, plain));
  EXPECT_TRUE(CProtectedStore::Protect("x").empty());
  // The mode is put right again so that the next failure comes from the different key folder and
  // not from the permissions.
  chmod(CProtectedStore::GetKeyFile().c_str(), 0600);
  CProtectedStore::SetKeyFolder(dir_ / "other-keys");
  EXPECT_FALSE(CProtectedStore::Unprotect(sealed, plain));
}

TEST_F(UserSettingsTest, ProfileRoundTripsWithPasswordsProtected) {
  {
    CUserSettings s;
    s.LoginName("alice");
    s.Password("pw-1");
    s.Key("k-1");
    s.UserIDFull("alice@VESKA");
    s.SetAutoLoginMode(kAutoLoginTicked);
    s.SetActReportStyle(3);
    s.SetLoginInfoInt(19, 7);
    // FALSE writes the members out; the object then goes out of scope, so the load further down
    // starts from a fresh one.
    s.Exchange(FALSE);
  }
  EXPECT_EQ(Raw("Name"), CKvcUtil::Base64Enc("alice"));
  std::string decoded;
  ASSERT_TRUE(CKvcUtil::Base64Dec(Raw("Password"), decoded));
  // Both checks are needed: the first rules out the password within the decoded bytes, the second
  // rules out plain Base64 of it.
  EXPECT_EQ(decoded.find("pw-1"), std::string::npos);
  EXPECT_NE(Raw("Password"), CKvcUtil::Base64Enc("pw-1"));

  CUserSettings s;
  s.Exchange(TRUE);
  EXPECT_EQ(s.LoginName(), "alice");
  EXPECT_EQ(s.Password(), "pw-1");
  EXPECT_EQ(s.Key(), "k-1");
  EXPECT_EQ(s.GetUserIDFullCopy(), "alice@VESKA");
  EXPECT_EQ(s.GetAutoLoginMode(), kAutoLoginTicked);
  EXPECT_EQ(s.GetActReportStyle(), 3);
  EXPECT_EQ(s.GetLoginInfoInt(19), 7);
  EXPECT_EQ(s.GetLoginInfoInt(20), 3);
  // Accessors never empty a member.
  EXPECT_EQ(s.LoginName(""), "alice");
}

// A store never saved shows order and fill pop-ups, as the notice settings dialog shows them there; a value the
// user confirmed (the dialog writes 0x2 and 0x8 only) loads as it was written.
TEST_F(UserSettingsTest, NoticePopupsAreOnUntilTheUserTurnsThemOff) {
  const struct {
    // No value stands for a store that was never saved, which is not the same as a stored 0: the
    // first loads the defaults with pop-ups, the second stays 0. The 10 is 0x2 and 0x8 together.
    std::optional<DWORD> stored;
    int loaded;
  } rows[] = {{std::nullopt, kActReportAutoDefault | kActReportAutoPopups}, {0, 0}, {8, 8}, {10, 10}, {2, 2}};
  for (const auto& row : rows) {
    CSettingsValues values;
    if (row.stored)
      ASSERT_TRUE(values.WriteDword("ActReportAuto", *row.stored));
    else
      values.Erase("ActReportAuto");
    CUserSettings s;
    s.Exchange(TRUE);
    // The 99 merely labels the row without a stored value in a failure message.
    EXPECT_EQ(s.GetLoginInfoInt(19), row.loaded) << row.stored.value_or(99);
    EXPECT_EQ(s.GetLoginInfoInt(20), 3) << "order and fill reports";
  }
  EXPECT_NE(CUserSettings().GetLoginInfoInt(19) & kActReportAutoPopups, 0) << "before any load too";
}

TEST_F(UserSettingsTest, OldBase64PasswordLoadsAndIsSavedProtected) {
  CSettingsValues values;
  // WritePlain stores the text as given, which reproduces the older form: Base64 without
  // protection. The load accepts it, and the next save replaces it with a protected value.
  ASSERT_TRUE(values.WritePlain("Password", CKvcUtil::Base64Enc("legacy-pw")));
  CUserSettings s;
  s.Exchange(TRUE);
  EXPECT_EQ(s.Password(), "legacy-pw");
  s.Exchange(FALSE);
  EXPECT_NE(Raw("Password"), CKvcUtil::Base64Enc("legacy-pw"));
  std::string plain;
  ASSERT_TRUE(CProtectedStore::Unprotect(Raw("Password"), plain));
  EXPECT_EQ(plain, "legacy-pw");
}

TEST_F(UserSettingsTest, NetConfigConversions) {
  struct Case {
    const char* autoRT;  // nullptr: value missing
    const char* option;
    int expectRT, expectOption;
  };
  // The two values lean opposite ways. For AutoRT just the text "0" switches off, so "00" and
  // "abc" both give 1. For the option just "1" switches on, so "7" and "-1" give 0. Missing values
  // give 1 for both.
  for (const Case& c : {Case{"abc", "7", 1, 0}, Case{"0", "0", 0, 0}, Case{"1", "1", 1, 1}, Case{nullptr, nullptr, 1, 1},
                        Case{"00", "-1", 1, 0}}) {
    CSettingsValues values;
    // The registry outlives the row, so a row without values would otherwise load those of the row
    // before.
    values.Erase("AutoRT");
    values.Erase("NonAutoRTOption");
    if (c.autoRT) values.WriteEncoded("AutoRT", c.autoRT);
    if (c.option) values.WriteEncoded("NonAutoRTOption", c.option);
    CNetConfig net;
    net.Exchange(TRUE);
    EXPECT_EQ(net.autoRT, c.expectRT) << (c.autoRT ? c.autoRT : "missing");
    EXPECT_EQ(net.nonAutoRTOption, c.expectOption) << (c.option ? c.option : "missing");
  }
  CNetConfig net;
  net.proxyIP = "10.0.0.1";
  net.proxyPort = 3128;
  net.authPwd = "proxy-pw";
  net.autoRT = 0;
  net.Exchange(FALSE);
  // Numbers are stored as the Base64 of their decimal text.
  EXPECT_EQ(Raw("ProxyPort"), CKvcUtil::Base64Enc("3128"));
  EXPECT_NE(Raw("AuthPwd"), CKvcUtil::Base64Enc("proxy-pw"));
  CNetConfig back;
  back.Exchange(TRUE);
  EXPECT_EQ(back.proxyIP, "10.0.0.1");
  EXPECT_EQ(back.proxyPort, 3128);
  EXPECT_EQ(back.authPwd, "proxy-pw");
  CUserSettings s;
  // Handing over the loaded record, which was saved with autoRT 0, makes GetRTOverHttp answer
  // TRUE.
  s.SetNetConfig(back);
  EXPECT_TRUE(s.GetRTOverHttp());
}

TEST_F(UserSettingsTest, TradePasswordsOnlyWhileRemembering) {
  CUserSettings s;
  // A reference into s, so changes made through t are what the next Exchange saves.
  CTradeLoginSettings& t = s.TradeLogin();
  t.pid = "A123";
  t.ivacno = "9801";
  t.pwd = "trade-pw";
  t.pidPwd = "pid-pw";
  t.bid = "9A00";
  s.TradeFutOptPass("fo-pw");
  t.loginSerial = "SER1";
  // remAcc alone is enough to store the passwords and the identity; remPID is 0 here and TradePID
  // is still written.
  t.remAcc = 1;
  t.remPID = 0;
  s.Exchange(FALSE);
  std::string plain;
  ASSERT_TRUE(CProtectedStore::Unprotect(Raw("TradePWD"), plain));
  EXPECT_EQ(plain, "trade-pw");
  EXPECT_EQ(Raw("TradePID"), CKvcUtil::Base64Enc("A123"));
  EXPECT_EQ(Raw("LoginSerial"), "SER1");
  EXPECT_NE(Raw("TradeFutOptPass"), "<missing>");

  // Turning remembering off erases the passwords and empties the identities; the broker stays.
  t.remAcc = 0;
  // This save has to delete what the first one stored; merely skipping the passwords would leave
  // them in the registry.
  s.Exchange(FALSE);
  for (const char* name : {"TradePWD", "TradePIDPWD", "TradeFutOptPass"}) EXPECT_EQ(Raw(name), "<missing>") << name;
  EXPECT_EQ(Raw("TradePID"), CKvcUtil::Base64Enc(""));
  EXPECT_EQ(Raw("TradeIVACNO"), CKvcUtil::Base64Enc(""));
  EXPECT_EQ(Raw("TradeBID"), CKvcUtil::Base64Enc("9A00"));

  CUserSettings loaded;
  loaded.Exchange(TRUE);
  EXPECT_EQ(loaded.TradeLogin().pwd, "");
  EXPECT_EQ(loaded.TradeLogin().pid, "");
  EXPECT_EQ(loaded.TradeLogin().bid, "9A00");
  EXPECT_EQ(loaded.TradeLogin().remAcc, 0u);
  // The serial was stored while remembering was on and loads as empty once it is off.
  EXPECT_EQ(loaded.TradeLogin().loginSerial, "");
}

TEST_F(UserSettingsTest, AutomaticUserAndSequences) {
  CSettingsValues kvs("Kvs");
  // The spaces around the name are trimmed on loading. A name here takes the place of a typed
  // login and brings the installed default password with it.
  ASSERT_TRUE(kvs.WritePlain("UserAuto", "  kiosk "));
  CSettingsValues values;
  // As a DWORD, -1 is 0xFFFFFFFF; the load turns it into 0 instead of a huge sequence number.
  values.WriteDword("SysMsgSeq", static_cast<DWORD>(-1));
  CUserSettings::SetAutoUserDefaultPassword("from-install");
  CUserSettings::SetDefaultExchangeSource([] { return std::string("1,2,3"); });
  CUserSettings s;
  s.Exchange(TRUE);
  EXPECT_EQ(s.LoginName(), "kiosk");
  EXPECT_EQ(s.Password(), "from-install");
  EXPECT_EQ(s.GetAutoLoginMode(), kAutoLoginInstalled);
  EXPECT_EQ(s.GetSysMsgSeq(), 0u);
  EXPECT_EQ(s.DefExch(), "1,2,3");
  // Mode 2 is never stored as ticked.
  s.Exchange(FALSE);
  // The fallback 9 makes a missing value fail, so the 0 has to have been written.
  EXPECT_EQ(values.ReadDword("AutoPro").value_or(9), 0u);
  values.WriteDword("SysMsgSeq", 42);
  CUserSettings t;
  t.Exchange(TRUE);
  EXPECT_EQ(t.GetSysMsgSeq(), 42u);
  EXPECT_EQ(t.GetLastMsgSeq(), 42u);
}

TEST_F(UserSettingsTest, SingleValues) {
  CUserSettings s;
  EXPECT_EQ(s.ForceLogout(""), "");
  EXPECT_EQ(s.ForceLogout("bye"), "bye");
  EXPECT_EQ(s.ForceLogout(""), "bye");
  // -1 only asks, and an id not seen before answers 0. Other numbers such as 5 are stored and
  // returned.
  EXPECT_EQ(s.RTMsgFlag("M1", -1), 0);
  EXPECT_EQ(s.RTMsgFlag("M1", 5), 5);
  EXPECT_EQ(s.RTMsgFlag("M1", -1), 5);
  // Empty parts are dropped on reading, so "a;;b;" gives two entries, and writing puts separators
  // between entries without a trailing one.
  CSettingsValues().WritePlain("RTMsgReaded", "a;;b;");
  std::vector<std::string> list;
  s.ExchangeReadMessages(list, TRUE);
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
  list.push_back("c");
  s.ExchangeReadMessages(list, FALSE);
  EXPECT_EQ(Raw("RTMsgReaded"), "a;b;c");
}

TEST_F(UserSettingsTest, FromLoginRecord) {
  // The buffer is zeroed, so texts copied in without their terminator still end at a zero byte.
  std::vector<BYTE> record(8008, 0);
  auto put = [&](size_t offset, const char* text) { std::memcpy(record.data() + offset, text, std::strlen(text)); };
  put(login_record::kExchID, "TW,HK");
  put(login_record::kKey, "hq-key");
  put(login_record::kUserIDFull, "bob@VESKA");
  put(login_record::kMsgSeq, "77");
  CUserSettings s;
  s.ExchID("old");
  // Pairs with an empty name or an empty value are left out, so just A remains of the three.
  s.FromLoginRecord(record, {{"A", "1"}, {"", "x"}, {"B", ""}});
  EXPECT_EQ(s.ExchID(), "TW,HK");
  EXPECT_EQ(s.Key(), "hq-key");
  EXPECT_EQ(s.UserIDFull(), "bob@VESKA");
  EXPECT_EQ(s.GetSysMsgSeq(), 77u);
  std::map<std::string, std::string> extra;
  s.GetExtraValues(extra);
  EXPECT_EQ(extra, (std::map<std::string, std::string>{{"A", "1"}}));
  // "-1" leaves the sequences alone; empty texts never empty a member.
  std::vector<BYTE> second(8008, 0);
  std::memcpy(second.data() + login_record::kMsgSeq, "-1", 2);
  s.FromLoginRecord(second, {});
  EXPECT_EQ(s.GetSysMsgSeq(), 77u);
  EXPECT_EQ(s.ExchID(), "TW,HK");
}

}  // namespace

// The text handed to TradeLoginID comes back on later reads for methods 1 and 2, while
// TradeMethodID still gives the old pid or ivacno, so the two calls do not share a member. Methods
// 4 and 8 have an id for TradeMethodID but none for TradeLoginID.
TEST(UserSettingsTradeAccessorsTest, TheLoginMethodDecidesWhatIsReadAndStored) {
  struct Case {
    DWORD method;
    const char* loginId;  // what TradeLoginID gives after being handed "new"
    const char* methodId;
  };
  // Method 3 would be 1 and 2 combined and yields nothing from either call, so the method is
  // compared as a whole and not tested bit by bit.
  const Case cases[] = {{1, "new", "pid"}, {2, "new", "ivacno"}, {4, "", "foid"}, {8, "", "gen"}, {3, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    CUserSettings s;
    CTradeLoginSettings& t = s.TradeLogin();
    t.method = c.method;
    t.pid = "pid";
    t.ivacno = "ivacno";
    t.foid = "foid";
    t.genId = "gen";
    t.pidPwd = "pidpw";
    EXPECT_EQ(s.TradeLoginID("new"), c.loginId);
    EXPECT_EQ(s.TradeMethodID(), c.methodId);
    // An empty argument only reads.
    EXPECT_EQ(s.TradeLoginID(), c.loginId);
    // Handing in "new" under another method must not spill over into these two ids.
    EXPECT_EQ(t.foid, "foid");
    EXPECT_EQ(t.genId, "gen");
  }
  CUserSettings s;
  s.TradeBID("9A95");
  EXPECT_EQ(s.TradeBID(""), "9A95");
}
