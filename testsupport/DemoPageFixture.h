#pragma once
// Main-frame tests over the demo's pages: the demo installation started through the program's own start-up
// (DemoProgram) and logged in; the tests open the pages as a user does, by their numbers in the symbol box.

#include <gtest/gtest.h>

#include "frame/MainFrame.h"
#include "testsupport/DemoProgram.h"

class DemoPageFixture : public ::testing::Test {
 protected:
  // The program's first main frame after the demo's start and login, or null.
  CMainFrame* Open() { return program_.StartLoggedIn(); }

  DemoProgram program_{"demo-pages"};
};
