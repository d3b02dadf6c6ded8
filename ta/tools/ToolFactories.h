#pragma once
// The table of the drawing tools a main frame's tool manager makes (CToolMgr::CreateTools), in the manager's
// creation order; the program's start-up hands it down to the page model, which cannot see the tools above it.

#include <vector>

#include "pages/tools/ToolMgr.h"

std::vector<ToolFactory> MakeToolFactories();
