/*
 * Maps editor keys to indicators and editor kinds through one constant table. MakeKMediatorKey
 * turns a family and entry number into a key, FindKMediatorKey looks its row up, and KMediatorKeys
 * hands out the whole table. The table has static storage and is read-only, so spans and row
 * pointers taken from it stay valid while the program runs.
 */
#include "modes/KMediatorKeys.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Short names that keep a table row to key, indicator id and kind. The id must be looked up, not
// computed: family 1 has 1000 plus the entry number, but in family 3 entry 9 is indicator 9 and
// entry 10 is indicator 12.
constexpr KEditorKind kNone = KEditorKind::NoParameters;
constexpr KEditorKind kParams = KEditorKind::Parameters;
constexpr KEditorKind kSignal = KEditorKind::SignalLines;
constexpr KEditorKind kVolume = KEditorKind::VolumeLines;
constexpr KEditorKind kText = KEditorKind::Text;

// Family 5's entries 35 to 39 (ids 232 to 236) have no key.
constexpr KMediatorKey kKeys[] = {
    // Family 1.
    {11, 1001, kParams}, {12, 1002, kSignal}, {13, 1003, kParams}, {14, 1004, kParams}, {15, 1005, kParams},
    {16, 1006, kParams}, {17, 1007, kParams}, {18, 1008, kParams}, {19, 1009, kParams}, {110, 1010, kParams},
    {111, 1011, kParams}, {112, 1012, kParams}, {113, 1013, kParams}, {114, 1014, kParams}, {115, 1015, kParams},
    {116, 1016, kParams}, {117, 1017, kNone}, {118, 1018, kNone}, {119, 1019, kNone}, {120, 1020, kParams},
    {121, 1021, kParams}, {122, 1022, kParams}, {123, 1023, kParams}, {124, 1024, kParams}, {125, 1025, kParams},
    {126, 1026, kParams}, {127, 1027, kParams}, {128, 1028, kNone}, {129, 1029, kParams}, {130, 1030, kSignal},
    {131, 1031, kParams}, {132, 1032, kParams}, {133, 1033, kParams},
    // Family 2.
    {21, 2001, kVolume}, {22, 2002, kNone}, {23, 2003, kNone}, {24, 2004, kNone}, {25, 2005, kParams},
    {26, 2006, kNone}, {27, 2007, kNone}, {28, 2008, kNone}, {29, 2009, kNone}, {210, 2010, kParams},
    {211, 2011, kParams}, {212, 2012, kNone}, {213, 2013, kNone}, {214, 2014, kNone}, {215, 2015, kNone},
    {216, 2016, kParams}, {217, 2017, kParams},
    // Family 3.
    {31, 1, kNone}, {32, 2, kNone}, {33, 3, kNone}, {34, 4, kNone}, {35, 5, kNone}, {36, 6, kNone}, {37, 7, kNone},
    {38, 8, kNone}, {39, 9, kNone}, {310, 12, kNone}, {311, 13, kNone}, {312, 14, kNone}, {313, 15, kNone},
    {314, 16, kNone}, {315, 17, kNone}, {316, 18, kNone}, {317, 19, kNone}, {318, 20, kNone}, {319, 21, kNone},
    {320, 27, kNone}, {321, 28, kNone}, {322, 29, kNone}, {323, 30, kNone}, {324, 36, kNone}, {325, 37, kText},
    {326, 38, kText}, {327, 39, kText}, {328, 40, kText}, {329, 41, kNone}, {330, 42, kNone}, {331, 43, kNone},
    {332, 44, kNone}, {333, 45, kNone}, {334, 46, kText},
    // Family 4.
    {41, 10, kNone}, {42, 11, kNone}, {43, 22, kNone}, {44, 23, kNone}, {45, 24, kParams}, {46, 25, kParams},
    {47, 26, kNone}, {48, 34, kNone}, {49, 35, kNone}, {410, 101, kNone}, {411, 103, kNone}, {412, 105, kParams},
    {413, 106, kNone}, {414, 107, kParams},
    // Family 5.
    {51, 31, kNone}, {52, 32, kNone}, {53, 33, kNone}, {54, 201, kNone}, {55, 202, kNone}, {56, 203, kNone},
    {57, 204, kNone}, {58, 205, kNone}, {59, 206, kNone}, {510, 207, kNone}, {511, 208, kNone}, {512, 209, kNone},
    {513, 210, kNone}, {514, 211, kNone}, {515, 212, kNone}, {516, 213, kNone}, {517, 214, kNone}, {518, 215, kNone},
    {519, 216, kNone}, {520, 217, kNone}, {521, 218, kNone}, {522, 219, kNone}, {523, 220, kNone}, {524, 221, kNone},
    {525, 222, kNone}, {526, 223, kNone}, {527, 224, kNone}, {528, 225, kNone}, {529, 226, kNone}, {530, 227, kNone},
    {531, 228, kNone}, {532, 229, kNone}, {533, 230, kNone}, {534, 231, kNone},
};

}  // namespace

std::span<const KMediatorKey> KMediatorKeys() { return kKeys; }

// Family 3, entry 25 has key 325, whose row names indicator 37 with the text editor. Key 535 has
// no row and gives null, so callers must test the result.
const KMediatorKey* FindKMediatorKey(int key) {
  // A linear scan, because the rows are in family and entry order, not numeric order: 19 is
  // followed by 110, and 133 by 21. A binary search on the key would miss rows.
  const auto found = std::find_if(std::begin(kKeys), std::end(kKeys), [key](const KMediatorKey& row) { return row.key == key; });
  return found != std::end(kKeys) ? &*found : nullptr;
}

// The entry number is not padded: family 1 gives 11 for entry 1 and 111 for entry 11. Entry 0
// would give a key such as 10, which no row has.
int MakeKMediatorKey(int familyNumber, int entryNumber) {
  // The digits side by side, as the key is written: family 1 with entry 30 and family 13 with entry 0 would
  // meet, but families run 1 to 5 and entries from 1.
  return std::stoi(std::to_string(familyNumber) + std::to_string(entryNumber));
}
