// The signing component's answers as the plug-in reads them: JSON nested past a small bound is an unreadable
// answer, and nothing an answer holds gets an exception through the plug-in's C boundary.

#include <cstring>
#include <filesystem>

#include <json/value.h>

#include "plugins/certificate/ComponentJson.h"
#include "plugins/certificate/tests/CertificateFixture.h"

namespace catest {
namespace {

std::string Nested(int depth, const std::string& inner = "1") {
  return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

const std::string kState = R"({"errCode":"0","suggestAction":"Renew","isCertExist":true)";

TEST(ComponentJsonTest, DeepNestingIsRefused) {
  const struct {
    const char* name;
    std::string text;
    bool read;
  } kCases[] = {
      {"a flat answer", kState + "}", true},
      {"a member nested a little", kState + R"(,"extra":)" + Nested(8) + "}", true},
      {"nested past the bound", kState + R"(,"extra":)" + Nested(40) + "}", false},
      {"nested a hundred thousand deep", Nested(100000), false},
      {"objects nested deep", std::string(50000, '{'), false},
      {"not JSON", "component failure", false},
  };
  for (const auto& c : kCases) {
    Json::Value root;
    EXPECT_EQ(ReadComponentJson(c.text, root), c.read) << c.name;
  }
}

class ComponentAnswerTest : public CertificateFixture {
 protected:
  // The component that answers what the test writes, in place of the system's own.
  void UseScriptedComponent() {
    std::filesystem::copy_file(SCRIPTED_SECUCOMP_MODULE, folder_ / "libSecuComp.so",
                               std::filesystem::copy_options::overwrite_existing);
  }
};

TEST_F(ComponentAnswerTest, DeeplyNestedAnswersAreUnreadableNotThrown) {
  UseScriptedComponent();
  const std::string farAhead = R"({"errCode":0,"sn":"01","nta":"29991231000000"})";
  const struct {
    const char* name;
    std::string state, selection;
    std::int32_t expected;
    const char* error;
  } kCases[] = {
      {"readable answers", kState + "}", farAhead, CA_CERT_VALID, ""},
      {"state nested deep", Nested(100000), farAhead, CA_CERT_UNKNOWN, "WebCAQueryState Result JSON Parser Error!!"},
      {"state nested past the bound", kState + R"(,"x":)" + Nested(40) + "}", farAhead, CA_CERT_UNKNOWN,
       "WebCAQueryState Result JSON Parser Error!!"},
      {"selection nested deep", kState + "}", Nested(100000), CA_CERT_UNKNOWN,
       "SelectSignerEx Result JSON Parser Error!!"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WriteWholeFile(folder_ / "WebCAQueryState.answer", c.state);
    WriteWholeFile(folder_ / "selectSignerEx.answer", c.selection);
    PluginPtr plugin = ReadyPlugin();
    CA_INFO_REQUEST request{};
    request.kind = CA_INFO_CERT_EXPIRY;
    std::strcpy(request.text1, kSignerId);
    std::strcpy(request.text2, kSignerKey);
    request.value = 30;
    EXPECT_EQ(plugin->GetInfo(&request), 1);
    EXPECT_EQ(request.value, c.expected);
    std::string text;
    std::int32_t code = 0;
    plugin->GetLastError(text, code);
    EXPECT_EQ(text, c.error);
  }
}

}  // namespace
}  // namespace catest
