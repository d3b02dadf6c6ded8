#pragma once
// The test add-on module's record of the calls it got, which the tests read through its export TestAddOnState,
// and what its next calls answer.
#include <string>
#include <vector>

struct TestAddOnRecord {
  int inits = 0;
  int finis = 0;
  int shows = 0;
  int advised = 0;
  int unadvised = 0;
  std::vector<int> actions;
  int preTranslated = 0;
  // The last key-down it was offered (its key and window), and the key it takes (0: none).
  unsigned lastKey = 0;
  void* lastKeyWindow = nullptr;
  unsigned takeKey = 0;
  bool refuseInit = false;
  double enabled = 1;
  double version = 2.5;
  std::string lastCmdText;
};

using TestAddOnStateFn = TestAddOnRecord* (*)();
// Makes the open window report an event of that kind through the program's sink.
using TestAddOnWindowEventFn = void (*)(int kind);
