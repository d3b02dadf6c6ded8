#pragma once
// The bar ids of the control bars a main frame docks, each defined once here so that no two bars share one.

#include "platform/core/WinTypes.h"

// The bottom news bar of latest headlines.
constexpr UINT kDockNewsBarId = 59431;
// The fills report bar and its window.
constexpr UINT kFillsReportBarId = 59434;
constexpr UINT kFillsReportContentId = 59435;
