#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/CmdParser.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Scan(const std::string& commandLine) {
  CCmdParser parser(commandLine);
  Pairs pairs;
  std::string option, argument;
  for (bool more = parser.GetFirstParam(option, argument); more; more = parser.GetNextParam(option, argument))
    pairs.emplace_back(option, argument);
  return pairs;
}

struct ScanCase {
  const char* commandLine;
  Pairs pairs;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << '"' << c.commandLine << '"'; }

class CmdParserTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(CmdParserTest, SplitsIntoOptionArgumentPairs) {
  EXPECT_EQ(Scan(GetParam().commandLine), GetParam().pairs) << GetParam().commandLine;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CmdParserTest,
    ::testing::Values(ScanCase{"/opt/veskavelt", {}},
                      ScanCase{"  /opt/veskavelt   /Install  ", {{"Install", ""}}},
                      ScanCase{"prog -launchOvai a,b", {{"launchOvai", "a,b"}}},
                      ScanCase{"prog x,k,2330 /SetUser bob extra", {{"", "x,k,2330"}, {"SetUser", "bob"}, {"", "extra"}}},
                      // An option name after an option is the next option, not the argument ...
                      ScanCase{"prog -a -b", {{"a", ""}, {"b", ""}}},
                      ScanCase{"prog /Embedding /GetUser", {{"Embedding", ""}, {"GetUser", ""}}},
                      ScanCase{"prog /SetUser /GetUser x", {{"SetUser", ""}, {"GetUser", "x"}}},
                      ScanCase{"prog /Commit A,B -Set_2 v", {{"Commit", "A,B"}, {"Set_2", "v"}}},
                      // ... while a path, a number or a lone mark after an option is its argument.
                      ScanCase{"prog -screenshot /tmp/a.png /x", {{"screenshot", "/tmp/a.png"}, {"x", ""}}},
                      ScanCase{"prog /SetEnableSelHost -1", {{"SetEnableSelHost", "-1"}}},
                      ScanCase{"prog /a / x", {{"a", "/"}, {"", "x"}}},
                      ScanCase{"prog /a -2b", {{"a", "-2b"}}},
                      ScanCase{"\"/opt/my prog\" /x 1", {{"", "prog\""}, {"x", "1"}}}));

TEST(CmdParserTest, KeepsTheProgramPathWithoutQuotes) {
  CCmdParser parser("\"/opt/veskavelt\" /Install");
  EXPECT_EQ(parser.GetProgramPath(), "/opt/veskavelt");
  std::string option, argument;
  ASSERT_TRUE(parser.GetFirstParam(option, argument));
  EXPECT_EQ(option, "Install");
  // A new scan starts again from the first pair.
  ASSERT_TRUE(parser.GetFirstParam(option, argument));
  EXPECT_EQ(option, "Install");
  EXPECT_FALSE(parser.GetNextParam(option, argument));
  EXPECT_TRUE(option.empty());
  EXPECT_TRUE(argument.empty());
}

}  // namespace

namespace {

struct OptionCase {
  const char* commandLine;
  const char* option;
  const char* argument;
};

class FindOptionArgumentTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(FindOptionArgumentTest, GivesTheArgumentOfTheNamedOption) {
  EXPECT_EQ(FindOptionArgument(GetParam().commandLine, GetParam().option), GetParam().argument)
      << GetParam().commandLine;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FindOptionArgumentTest,
    ::testing::Values(OptionCase{"prog -screenshot /tmp/a.png", "screenshot", "/tmp/a.png"},
                      OptionCase{"prog /SCREENSHOT /tmp/a.png", "screenshot", "/tmp/a.png"},
                      OptionCase{"prog x,k,2330 -screenshot \"/tmp/a.png\"", "screenshot", "/tmp/a.png"},
                      OptionCase{"prog -launchOvai t -screenshot b.png", "screenshot", "b.png"},
                      OptionCase{"prog -screenshot", "screenshot", ""},
                      OptionCase{"prog -screenshots a.png", "screenshot", ""},
                      OptionCase{"prog screenshot a.png", "screenshot", ""},
                      OptionCase{"prog", "screenshot", ""}));

}  // namespace
