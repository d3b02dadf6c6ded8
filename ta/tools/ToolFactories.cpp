#include "ta/tools/ToolFactories.h"

#include <memory>

#include "pages/tools/ToolConstants.h"
#include "ta/tools/ModifyTool.h"

std::vector<ToolFactory> MakeToolFactories() {
  return {
      {kToolTypeModify, [] { return std::make_shared<CModifyTool>(); }},
      {kToolTypeModify2, [] { return std::make_shared<CModifyTool>(); }},
  };
}
