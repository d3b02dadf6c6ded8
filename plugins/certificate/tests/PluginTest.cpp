// The plug-in object: its export, interface identity, reference counting, Init and the plain GetInfo kinds.

#include <cstring>

#include "plugins/certificate/tests/CertificateFixture.h"

namespace catest {
namespace {

class PluginTest : public CertificateFixture {};

class BareFolderTest : public CertificateFixture {
 protected:
  void SetUp() override {}
};

TEST_F(PluginTest, GetCAPluginRefusesNullAndMakesNewObjects) {
  EXPECT_EQ(getPlugin_(nullptr), 0);
  ICAPlugin* first = nullptr;
  ICAPlugin* second = nullptr;
  ASSERT_EQ(getPlugin_(&first), 1);
  ASSERT_EQ(getPlugin_(&second), 1);
  EXPECT_NE(first, second);
  // Each object holds one reference for the caller.
  EXPECT_EQ(first->AddRef(), 2u);
  EXPECT_EQ(first->Release(), 1u);
  EXPECT_EQ(first->Release(), 0u);
  EXPECT_EQ(second->Release(), 0u);
}

TEST_F(PluginTest, QueryInterfaceAnswersOnlyItsOwnIdAndIUnknown) {
  struct Row {
    const char* name;
    CAInterfaceId iid;
    std::int32_t expected;
  };
  const Row rows[] = {
      {"ICAPlugin", IID_ICAPlugin, CA_S_OK},
      {"IUnknown", IID_CAUnknown, CA_S_OK},
      {"one byte off", {0x67B1FF9F, 0x6F0A, 0x4B01, {0xA7, 0x08, 0x59, 0xA6, 0x62, 0xF6, 0x38, 0xF4}}, CA_E_NOINTERFACE},
      {"other", {0x12345678, 0x1, 0x2, {0, 1, 2, 3, 4, 5, 6, 7}}, CA_E_NOINTERFACE},
  };
  PluginPtr plugin = NewPlugin();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(plugin->QueryInterface(row.iid, &object), row.expected);
    if (row.expected == CA_S_OK) {
      EXPECT_EQ(object, static_cast<void*>(plugin.get()));
      EXPECT_EQ(plugin->Release(), 1u);  // the reference QueryInterface took
    } else {
      EXPECT_EQ(object, nullptr);
    }
  }
  EXPECT_EQ(plugin->QueryInterface(IID_ICAPlugin, nullptr), CA_E_POINTER);
}

TEST_F(BareFolderTest, InitFailsWithoutComponent) {
  Prepare(Layout::NoComponent);
  PluginPtr plugin = NewPlugin();
  EXPECT_EQ(plugin->Init(""), 0);
  std::string text;
  std::int32_t code = 0;
  EXPECT_EQ(plugin->GetLastError(text, code), 1);
  EXPECT_EQ(text, "系統內部錯誤: TISC WCrypt2.dll or FSCAPIATL.dll module fail");
  EXPECT_EQ(code, -1);
  // Signing with no component reports 5010 as an input error and never reaches a component.
  Signature s = Sign(*plugin, kSignerId, kSignerKey, "data");
  EXPECT_EQ(s.result, 0);
  EXPECT_EQ(s.errorText, "系統內部錯誤: TISC WCrypt2.dll or FSCAPIATL.dll module fail");
  EXPECT_EQ(s.errorCode, -4);
}

TEST_F(BareFolderTest, ComponentInItsOldSubfolderLoads) {
  Prepare(Layout::NoComponent);
  std::filesystem::create_directories(folder_ / "ORK/exe/CADLL");
  std::filesystem::copy_file(SECUCOMP_MODULE, folder_ / "ORK/exe/CADLL/libSecuComp.so");
  EXPECT_EQ(NewPlugin()->Init(""), 1);
}

TEST_F(BareFolderTest, InitFailsWithoutSettingsFile) {
  Prepare(Layout::NoSettings);
  PluginPtr plugin = NewPlugin();
  EXPECT_EQ(plugin->Init(""), 0);
  EXPECT_TRUE(Calls("initWeb").empty());
}

TEST_F(BareFolderTest, ShippedSettingsFileLoads) {
  Prepare(Layout::NoSettings);
  std::filesystem::copy_file(CA_SHIPPED_SETTINGS, folder_ / "caORK.ini");
  EXPECT_EQ(NewPlugin()->Init(""), 1);
}

TEST_F(PluginTest, InitLoadsOnceAndCallsInitWebOnce) {
  PluginPtr first = NewPlugin();
  EXPECT_EQ(first->Init("ignored"), 1);
  EXPECT_EQ(first->Init(""), 1);
  EXPECT_EQ(NewPlugin()->Init(nullptr), 1);
  const auto calls = Calls("initWeb");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["businessNo"].asString(), kCABusinessNo);
  EXPECT_EQ(calls[0]["brokerWord"].asString(), "veskabroker");  // the word goes in lower case
}

TEST_F(PluginTest, CertCheckedKindsFollowGetCertStatus) {
  PluginPtr plugin = NewPlugin();
  CA_INFO_REQUEST request{};
  request.kind = CA_INFO_CERT_CHECKED;
  std::strcpy(request.text1, "keep");
  request.value = 9;
  EXPECT_EQ(plugin->GetInfo(&request), 1);
  EXPECT_EQ(request.value, 0);
  EXPECT_STREQ(request.text1, "keep");

  CA_INFO_REQUEST one{};
  one.kind = CA_INFO_CERT_CHECKED_ONE;
  std::strcpy(one.text1, "keep");
  one.value = 9;
  EXPECT_EQ(plugin->GetInfo(&one), 1);
  EXPECT_EQ(one.value, 9);
  EXPECT_STREQ(one.text1, "keep");

  EXPECT_EQ(plugin->GetCertStatus("x", "y"), 0);
  std::strcpy(request.text2, "also");
  EXPECT_EQ(plugin->GetInfo(&request), 1);
  EXPECT_EQ(request.value, 1);
  EXPECT_STREQ(request.text1, "");
  EXPECT_STREQ(request.text2, "");
  EXPECT_EQ(plugin->GetInfo(&one), 1);
  EXPECT_EQ(one.value, 1);
  EXPECT_STREQ(one.text1, "");

  // The flag belongs to the object that was checked.
  CA_INFO_REQUEST other{};
  other.kind = CA_INFO_CERT_CHECKED;
  EXPECT_EQ(NewPlugin()->GetInfo(&other), 1);
  EXPECT_EQ(other.value, 0);
}

TEST_F(PluginTest, SignerIdentityIsKeptAcrossObjects) {
  struct Row {
    std::int32_t value;
    const char* text2In;
    const char* text2Out;
  };
  PluginPtr writer = NewPlugin();
  CA_INFO_REQUEST keep{};
  keep.kind = CA_INFO_SIGNER_IDENTITY;
  keep.value = 1;
  std::strcpy(keep.text2, "Z");
  ASSERT_EQ(writer->GetInfo(&keep), 1);

  const Row rows[] = {
      {0, "", "Z"},         // read back on another object
      {0, "mine", "mine"},  // a non-empty text is left alone
      {2, "", ""},          // any other value changes nothing
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    CA_INFO_REQUEST read{};
    read.kind = CA_INFO_SIGNER_IDENTITY;
    read.value = row.value;
    std::strcpy(read.text2, row.text2In);
    EXPECT_EQ(NewPlugin()->GetInfo(&read), 1);
    EXPECT_STREQ(read.text2, row.text2Out);
  }
}

TEST_F(PluginTest, UnknownInfoKindsChangeNothing) {
  PluginPtr plugin = ReadyPlugin();
  for (std::int32_t kind : {1, 2, 3, 8, -1}) {
    SCOPED_TRACE(kind);
    CA_INFO_REQUEST request{};
    request.kind = kind;
    std::strcpy(request.text1, kSignerId);
    std::strcpy(request.text2, kSignerKey);
    request.value = 30;
    CA_INFO_REQUEST before = request;
    EXPECT_EQ(plugin->GetInfo(&request), 0);
    EXPECT_EQ(std::memcmp(&before, &request, sizeof(request)), 0);
  }
  EXPECT_EQ(plugin->GetInfo(nullptr), 0);
}

TEST_F(PluginTest, SetSignerStoresMissingInputAndClearErrorKeepsIt) {
  struct Row {
    const char* id;
    const char* key;
    const char* text;
  };
  const Row rows[] = {
      {"", "", "系統內部錯誤: SignerID Null"},
      {nullptr, "k", "系統內部錯誤: SignerID Null"},
      {"A1", "", "系統內部錯誤: SignerKey Null"},
      {"A1", nullptr, "系統內部錯誤: SignerKey Null"},
  };
  PluginPtr plugin = NewPlugin();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(plugin->SetSigner(row.id, row.key, 0, 0), 0);
    std::string text;
    std::int32_t code = 0;
    EXPECT_EQ(plugin->GetLastError(text, code), 1);
    EXPECT_EQ(text, row.text);
    EXPECT_EQ(code, -4);
  }
  // Both present: nothing changes, the earlier error stays, and ClearError leaves it too.
  EXPECT_EQ(plugin->SetSigner("A1", "k", 0, 0), 0);
  plugin->ClearError();
  std::string text;
  std::int32_t code = 0;
  EXPECT_EQ(NewPlugin()->GetLastError(text, code), 1);
  EXPECT_EQ(text, "系統內部錯誤: SignerKey Null");
  EXPECT_EQ(code, -4);
}

}  // namespace
}  // namespace catest
