#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/CommandLine.h"

namespace {

struct WordsCase {
  const char* line;
  std::vector<std::string> words;
};

class CommandLineTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(CommandLineTest, SplitsIntoWords) { EXPECT_EQ(SplitCommandLineWords(GetParam().line), GetParam().words); }

INSTANTIATE_TEST_SUITE_P(Table, CommandLineTest,
                         ::testing::Values(WordsCase{"", {}}, WordsCase{"  a\tb  ", {"a", "b"}},
                                           WordsCase{"prog \"my file\" x", {"prog", "my file", "x"}},
                                           WordsCase{"a \"\" b", {"a", "", "b"}},
                                           WordsCase{"/HVCmd ListServers", {"/HVCmd", "ListServers"}},
                                           WordsCase{"x\"y z\"w", {"xy zw"}}));

}  // namespace
