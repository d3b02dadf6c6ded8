#pragma once
// The bar ids of the control bars a main frame docks, each defined once here so that no two bars share one.

#include "platform/core/WinTypes.h"

// The floating news bar of one story, the notice bar of the broker's notice, and the bottom news bar of latest
// headlines.
constexpr UINT kNewsBarId = 59429;
constexpr UINT kNoticeBarId = 59430;
constexpr UINT kDockNewsBarId = 59431;
// The floating section bar of a chart's time section. The news bar's id would make the frame's two floating HTML
// bars one bar to every lookup by id, so it takes a free one.
constexpr UINT kSectionBarId = 59432;
// The fills report bar and its window.
constexpr UINT kFillsReportBarId = 59434;
constexpr UINT kFillsReportContentId = 59435;
