// A test program of known suites for the one-process shard script's own test: plain, fixture, parameterised
// (with parameters whose printed values hold brackets and semicolons) and typed suites of uneven sizes. The test
// named in VK_SHARD_PROBE_FAIL fails; every other passes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

void FailWhenAsked() {
  const char* asked = std::getenv("VK_SHARD_PROBE_FAIL");
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(info->test_suite_name()) + "." + info->name();
  if (asked != nullptr && name == asked) FAIL() << "failed as asked";
}

TEST(Alpha, One) { FailWhenAsked(); }

TEST(Beta, One) { FailWhenAsked(); }
TEST(Beta, Two) { FailWhenAsked(); }
TEST(Beta, Three) { FailWhenAsked(); }
TEST(Beta, Four) { FailWhenAsked(); }
TEST(Beta, Five) { FailWhenAsked(); }

class Gamma : public ::testing::Test {};
TEST_F(Gamma, One) { FailWhenAsked(); }
TEST_F(Gamma, Two) { FailWhenAsked(); }

class Delta : public ::testing::TestWithParam<std::string> {};
TEST_P(Delta, Holds) { FailWhenAsked(); }
INSTANTIATE_TEST_SUITE_P(Odd, Delta, ::testing::Values(std::string("[a;b]"), std::string("c]; [d"), std::string("e")));

template <typename T>
class Epsilon : public ::testing::Test {};
using EpsilonTypes = ::testing::Types<int, char, long>;
TYPED_TEST_SUITE(Epsilon, EpsilonTypes);
TYPED_TEST(Epsilon, Sized) { FailWhenAsked(); }

TEST(Zeta, One) { FailWhenAsked(); }
TEST(Zeta, Two) { FailWhenAsked(); }
TEST(Zeta, Three) { FailWhenAsked(); }

}  // namespace
