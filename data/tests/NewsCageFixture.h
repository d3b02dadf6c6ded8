#pragma once
// A news store over a freshly seeded data service, with its categories and providers loaded, which the tests of
// the store, of the merged news lists and of the marquee's headline buffer share.

#include <memory>

#include <gtest/gtest.h>

#include "data/NewsCage.h"
#include "ext/marketdata/HQTestSwitch.h"

class NewsCageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HQTestReset(11);
    cage = std::make_unique<CNewsCage>("VK");
    cage->ReloadCategories();
    cage->ReloadProviders(nullptr);
  }
  void TearDown() override {
    cage.reset();
    HQTestReset(1);
  }
  std::unique_ptr<CNewsCage> cage;
};
