#pragma once
// A colour scheme of a few entries, loaded as the program loads its schemes, for the windows' drawing tests.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/ColorSet.h"
#include "platform/core/StrFormat.h"

inline void LoadTestScheme(CColorSet* set, const std::vector<std::pair<int, COLORREF>>& entries) {
  std::string xml = "<Result><Colorset style='0'>";
  for (const auto& [id, c] : entries)
    xml += StrFormat("<color ID='%d' R='%d' G='%d' B='%d'/>", id, GetRValue(c), GetGValue(c), GetBValue(c));
  xml += "</Colorset></Result>";
  ASSERT_TRUE(CColorSet::LoadFromXmlText(xml));
  ASSERT_TRUE(set->LoadScheme(0));
}
