#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/Tokenizer.h"

namespace {

std::vector<std::string> TokensOf(const std::string& text, const std::string& delimiters) {
  std::vector<std::string> tokens;
  for (Tokenizer t(text.data(), text.data() + text.size(), Delimiters(delimiters)); t; t.Next())
    tokens.push_back(t.Current());
  return tokens;
}

struct SplitCase {
  const char* text;
  const char* delimiters;
  std::vector<std::string> tokens;
};

TEST(TokenizerTest, SplitsAtDelimitersAndNeverYieldsAnEmptyToken) {
  const SplitCase cases[] = {
      {"alpha,beta,gamma", ",", {"alpha", "beta", "gamma"}},
      {",alpha,,beta,", ",", {"alpha", "beta"}},
      {"", ",", {}},
      {",,,", ",", {}},
      {"one", ",", {"one"}},
      // A payoff tip line: title, value, colour; a dash in the title is no delimiter there.
      {"買進-TXO 17000 C,12.5000,255", ",", {"買進-TXO 17000 C", "12.5000", "255"}},
      {"a b-c", " -", {"a", "b", "c"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(TokensOf(c.text, c.delimiters), c.tokens) << c.text;
}

TEST(TokenizerTest, ValidOnlyWhileATokenOrUnreadTextRemains) {
  const std::string delimitersOnly = " ,, ";
  Tokenizer none(delimitersOnly.data(), delimitersOnly.data() + delimitersOnly.size(), Delimiters(","));
  // A blank is no delimiter here: the blanks are two tokens.
  EXPECT_EQ(none.Take(), " ");
  EXPECT_EQ(none.Take(), " ");
  EXPECT_FALSE(none.IsValid());

  const std::string trailing = "x,";
  Tokenizer t(trailing.data(), trailing.data() + trailing.size(), Delimiters(","));
  EXPECT_EQ(t.Take(), "x");
  EXPECT_FALSE(t.IsValid());
  EXPECT_FALSE(Tokenizer().IsValid());
  // The default set splits at blanks and commas.
  const std::string words = "a, b";
  Tokenizer d(words.data(), words.data() + words.size(), Delimiters());
  EXPECT_EQ(d.Take(), "a");
  EXPECT_EQ(d.Take(), "b");
  EXPECT_FALSE(d);
}

}  // namespace
