// The kinds of the signal sources the alert groups give, and the colours their signals are drawn in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alerts/SignalConstants.h"
#include "alerts/SignalSourceKinds.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"

namespace {

using namespace signalpane;

TEST(SignalSourceKindsTest, EachGroupOfAMarketGivesItsSourcesKindsAndColours) {
  CKVSymbolListMgr lists;
  // The last row lists a .TW source under HQ_EXCH_SH with kind 1, so AL000134.TW is 0 or 1
  // depending on whether the SH group is loaded.
  lists.SetBaseAttrs(kBaseAttrAlerts, {{HQ_EXCH_TW, "AL000134.TW", "rise", 0},
                                       {HQ_EXCH_TW, "AL000135.TW", "trade", 2},
                                       {HQ_EXCH_TW, "AL000136.TW", "fall", 1},
                                       {HQ_EXCH_HK, "AL000057.HK", "rise", 0},
                                       // A later group naming a source again decides its kind.
                                       {HQ_EXCH_SH, "AL000134.TW", "again", 1}});
  // A null list manager is accepted: no groups, and a source of unknown kind takes the even
  // colour.
  const CSignalSourceKinds none(nullptr);
  EXPECT_EQ(none.GetGroupCount(), 0);
  EXPECT_EQ(none.GetColor("AL000134.TW"), kClrEven);

  lists.AddGroup(kGroupSignal, "TW", "ALL", {"AL000134.TW"});
  CSignalSourceKinds one(&lists);
  one.Load(&lists);
  ASSERT_EQ(one.GetGroupCount(), 1);
  // Still 0, since the SH row giving 1 is not read while TW is the only group.
  EXPECT_EQ(one.GetKind("AL000134.TW"), 0);
  EXPECT_EQ(one.GetKind("AL000057.HK"), -1) << "one group: Taiwan's sources only";

  lists.AddGroup(kGroupSignal, "HK", "ALL", {"AL000057.HK"});
  // The group holds no sources of its own, yet its attribute row still counts below: the rows
  // follow the group's market, not its member list.
  lists.AddGroup(kGroupSignal, "SH", "ALL", {});
  EXPECT_EQ(one.GetGroupCount(), 1) << "the groups are counted when the pane is made";
  CSignalSourceKinds three(&lists);
  three.Load(&lists);
  const struct {
    const char* id;
    int kind, colour;
  } kRows[] = {{"AL000134.TW", 1, kClrDown}, {"AL000135.TW", 2, kClrEven}, {"AL000136.TW", 1, kClrDown},
               {"AL000057.HK", 0, kClrUp},   {"AL000001.TW", -1, kClrEven}};
  for (const auto& row : kRows) {
    EXPECT_EQ(three.GetKind(row.id), row.kind) << row.id;
    EXPECT_EQ(three.GetColor(row.id), row.colour) << row.id;
  }
}

}  // namespace
