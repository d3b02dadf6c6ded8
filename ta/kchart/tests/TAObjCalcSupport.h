#pragma once
// A calculator of the indicator engine for the chart object's tests: an id, up to four parameters (the rest 0)
// and every line switched on.

#include <memory>
#include <string>
#include <vector>

#include "ta/TAFactory.h"
#include "ta/kchart/TAObj.h"

inline std::shared_ptr<CTASubBase> MakeTestCalc(int id, std::vector<int> params, CTAObj& owner) {
  params.resize(4);
  return CreateIndicator(id, 1, params[0], params[1], params[2], params[3], std::string(), {1, 1, 1, 1}, &owner);
}
