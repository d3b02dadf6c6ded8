// The single-dialog guard: one holder at a time, released when its checker goes.
#include <gtest/gtest.h>

#include <memory>

#include "ext/base/SingleDBChecker.h"

namespace {

TEST(SingleDBChecker, OneHolderAtATime) {
  ASSERT_EQ(CSingleDBChecker::GetRefCount(), 0);
  auto first = std::make_unique<CSingleDBChecker>();
  EXPECT_TRUE(first->Check(nullptr));
  EXPECT_TRUE(first->Check(nullptr));  // the holder may ask again
  EXPECT_EQ(CSingleDBChecker::GetRefCount(), 1);
  {
    CSingleDBChecker second;
    EXPECT_FALSE(second.Check(nullptr));  // refused while the first holds it
    EXPECT_FALSE(second.IsHeld());
  }
  EXPECT_EQ(CSingleDBChecker::GetRefCount(), 1);  // a refused checker gives nothing back
  first.reset();                                   // destroyed: released
  EXPECT_EQ(CSingleDBChecker::GetRefCount(), 0);
  CSingleDBChecker third;
  EXPECT_TRUE(third.Check(nullptr));
  third.Release();
  third.Release();  // a second release changes nothing
  EXPECT_EQ(CSingleDBChecker::GetRefCount(), 0);
  CSingleDBChecker fourth;
  EXPECT_TRUE(fourth.Check(nullptr));
}

}  // namespace
