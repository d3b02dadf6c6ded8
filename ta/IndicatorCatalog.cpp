/*
 * Answers catalog lookups between indicator ids, families, menu commands, name strings, calculator
 * classes and data series. Families 0, 100 and 200 are stored as explicit rows, while 1000 and
 * 2000 are worked out from an id's offset in its range and parallel arrays.
 * GetIndicatorCatalogEntry leads from a family key and position to an id, and from there to its
 * command and name. GetIndicatorFromCommand goes the other way and asks GetIndicatorInfo for the
 * family. The tables are constant once built, so the lookups share no changing state.
 */
#include "ta/IndicatorCatalog.h"

#include <array>
#include <vector>

#include "ext/base/RcFile.h"
#include "ta/TAConstants.h"

namespace {

// The position of a row in kFamilies is the family index, a different number from its key: key 0
// sits at index 2.
struct FamilyRow {
  int key;
  // Limits the positions GetIndicatorCatalogEntry accepts, so it has to equal the entries the
  // family really has; a larger number would read past the table. For key 200, 3 leading rows, 13
  // option classes and 23 tail rows make 39.
  int size;
  unsigned nameId;
};
constexpr std::array<FamilyRow, 5> kFamilies{{{1000, 33, 44100}, {2000, 17, 44121}, {0, 34, 44128},
                                               {100, 14, 44190}, {200, 39, 44191}}};

// Neither kind nor cls identifies a row: ids 22 to 25 share kind 17, and ids 225 to 232 share one
// class name. Lookups therefore go by id.
struct Row {
  int id;
  unsigned nameId;
  // Points at a string literal, so the className handed out in TAIndicatorInfo stays valid for the
  // whole run and is never freed.
  const char* cls;
  int kind;
  int values;
};

// Family 0, chip and order-flow statistics, in catalog order.
const std::vector<Row> kChip = {
    {1, 44129, "CTAProductBuy", 1, 4},          {2, 44130, "CTAProductSell", 1, 4},
    {3, 44131, "CTAProductBuySell", 1, 4},      {4, 44132, "CTAProductEquel", 1, 4},
    {5, 44133, "CTAProductForeign", 2, 3},      {6, 44134, "CTAProductFund", 3, 3},
    {7, 44135, "CTAProductDealer", 4, 3},       {8, 44136, "CTAProductInst", 5, 3},
    {9, 44137, "CTAProductInstPercent", 6, 3},  {12, 44140, "CTAProductMajorPlayer", 9, 4},
    {13, 44141, "CTAProductIncome", 10, 1},     {14, 44142, "CTAProductInOutVolume", 11, 2},
    {15, 44143, "CTAProductInOut", 11, 2},      {16, 44144, "CTAProductAvgInOut", 12, 2},
    {17, 44145, "CTAProductOpenBid", 13, 2},    {18, 44146, "CTAProductOpenAsk", 13, 2},
    {19, 44147, "CTAProductBidAsk", 14, 3},     {20, 44148, "CTAProductAvgBidAsk", 15, 2},
    {21, 44149, "CTAProductAvgTrade", 16, 1},   {27, 44155, "CTAProductUpDownVol", 19, 2},
    {28, 44156, "CTAProductSectorVolPercent", 20, 1}, {29, 44157, "CTAProductRealBid", 21, 2},
    {30, 44158, "CTAProductRealAsk", 21, 2},    {36, 44164, "CTAProductStrongWeak", 26, 2},
    {37, 44165, "CTAProductSymbolPrice", 27, 4}, {38, 44166, "CTAProductFinIndex", 41, 1},
    {39, 44167, "CTAProductInternationalCommodities", 57, 1},
    {40, 44168, "CTAProductInternationalFutures", 58, 1},
    {41, 44218, "CTAProductForeignPercent", 2, 3}, {42, 44219, "CTAProductFundPercent", 3, 3},
    {43, 44220, "CTAProductDealerPercent", 4, 3}, {44, 44222, "CTAProductBuySellUse", 61, 1},
    {45, 44223, "CTAProductBuySellCount", 62, 2}, {46, 44225, "CTAProductRawMaterial", 63, 1},
};

// Family 100, market breadth.
const std::vector<Row> kBreadth = {
    {10, 44138, "CTADataProduct_Declare", 7, 3},   {11, 44139, "CTADataProduct_GDP", 8, 2},
    {22, 44150, "CTADataProduct_UpDown", 17, 2},   {23, 44151, "CTADataProduct_UpDownFall", 17, 2},
    {24, 44152, "CTADataProduct_ADR", 17, 2},      {25, 44153, "CTADataProduct_OBOS", 17, 2},
    {26, 44154, "CTADataProduct_UpDownLimit", 18, 2}, {34, 44162, "CTADataProduct_PersonBuy", 25, 2},
    {35, 44163, "CTADataProduct_PersonSell", 25, 2}, {101, 44183, "CTADataProduct_ABI", 17, 2},
    {103, 44185, "CTADataProduct_ARMS", 60, 4},    {105, 44187, "CTADataProduct_BBRatio", 17, 2},
    {106, 44188, "CTADataProduct_OTI", 60, 4},     {107, 44189, "CTADataProduct_STIX", 17, 2},
};

// Joins three pieces whose order is the catalog order of family 200: ids 31 to 33, the computed
// run, then 214 to 236. A row inserted anywhere but at the end shifts the position of those after
// it.
std::vector<Row> MakeOptions() {
  std::vector<Row> rows = {{31, 44159, "CTADataProduct_OI", 22, 1},
                           {32, 44160, "CTADataProduct_BaseDif", 23, 1},
                           {33, 44161, "CTADataProduct_InValue", 24, 1}};
  // Indexed by id minus IND_OPTION_FIRST, so the entries must stay in id order.
  static const char* const kOptionClasses[] = {
      "CTADataOption_TimeValue", "CTADataOption_Volatility", "CTADataOption_Delta",   "CTADataOption_Gamma",
      "CTADataOption_Theta",     "CTADataOption_Vega",       "CTADataOption_RHO",     "CTADataOption_TheoryPrice",
      "CTADataOption_Contract",  "CTADataOption_VolImply",   "CTADataOption_Imply",   "CTADataOption_VolPC",
      "CTADataOption_OIPC"};
  for (int id = ta::IND_OPTION_TIME_VALUE; id <= ta::IND_OPTION_OI_PC; ++id) {
    // One offset selects both the string and the class: offset 2 gives string 44171 and
    // CTADataOption_Delta. The kind is tied to the id itself, so renumbering the ids would change
    // the kinds as well.
    rows.push_back({id, static_cast<unsigned>(44169 + id - ta::IND_OPTION_FIRST),
                    kOptionClasses[id - ta::IND_OPTION_FIRST], id - 173, 1});
  }
  // Name ids are spelled out since they do not follow the ids: 217 has 44235 but 218 has 44243,
  // and 226 and 227 have 44252 and 44251 in reverse order.
  const std::vector<Row> tail = {
      {214, 44232, "CTADataProduct_PriceDif", 23, 1},     {215, 44233, "CTADataOption_TadeOIPos", 64, 4},
      {216, 44234, "CTADataOption_Big3CorSize", 65, 2},   {217, 44235, "CTADataOption_Big3CorOI", 66, 2},
      {218, 44243, "CTADataOption_VIX", 75, 1},           {219, 44244, "CTADataOption_ForeignSize", 76, 2},
      {220, 44245, "CTADataOption_FundSize", 79, 2},      {221, 44246, "CTADataOption_DealerSize", 81, 2},
      {222, 44247, "CTADataOption_ForeignOI", 77, 2},     {223, 44248, "CTADataOption_FundOI", 80, 2},
      {224, 44249, "CTADataOption_DealerOI", 82, 2},      {225, 44250, "CTADataOption_TadeOIBase", 64, 4},
      {226, 44252, "CTADataOption_TadeOIBase", 64, 4},    {227, 44251, "CTADataOption_TadeOIBase", 78, 4},
      {228, 44253, "CTADataOption_TadeOIBase", 78, 4},    {229, 44254, "CTADataOption_TadeOIBase", 64, 4},
      {230, 44256, "CTADataOption_TadeOIBase", 64, 4},    {231, 44255, "CTADataOption_TadeOIBase", 78, 4},
      {232, 44257, "CTADataOption_TadeOIBase", 78, 4},    {233, 44258, "CTADataOption_TadeValue", 64, 4},
      {234, 44259, "CTADataOption_TadeValue", 78, 4},     {235, 44260, "CTADataOption_TadeValue", 64, 4},
      {236, 44261, "CTADataOption_TadeValue", 78, 4},
  };
  rows.insert(rows.end(), tail.begin(), tail.end());
  return rows;
}
// Built during static initialisation, like the other row vectors. Static initialisers in other
// source files may run earlier, so they must not query the catalog.
const std::vector<Row> kOptions = MakeOptions();

// Indexed by id minus IND_OSCILLATOR_FIRST. Positions 6 and 7 share CTADataBias, which tells its
// two indicators apart by GetIndexID.
const char* const kOscillatorClasses[33] = {
    "CTADataRSI", "CTADataKD",     "CTADataKD",   "CTADataMACD", "CTADataAR",   "CTADataBR",    "CTADataBias",
    "CTADataBias", "CTADataMAOsc", "CTADataMTM",  "CTADataACC",  "CTADataWil",  "CTADataDMI",   "CTADataDMIOsc",
    "CTADataPsy",  "CTADataCCI",   "CTADataADO",  "CTADataADI",  "CTADataHLO",  "CTADataTWR",   "CTADataATR",
    "CTADataDPO",  "CTADataMI",    "CTADataMO",   "CTADataRC",   "CTADataTRIX", "CTADataVHF",   "CTADataWAD",
    "CTADataMAM",  "CTADataKDJ",   "CTADataTLB",  "CTADataRSV",  "CTADataBandB"};

// Takes a zero-based position from 0 to 32. The first 20 strings are consecutive, but 44121, the
// next number, is the title of family 2000, so later ones come from the table: position 19 gives
// 44120 and position 20 gives 44195.
unsigned OscillatorNameId(int position) {
  static const unsigned kTail[] = {44195, 44196, 44197, 44198, 44199, 44201, 44202, 44203,
                                   44204, 44230, 44231, 44262, 44263};
  return position < 20 ? static_cast<unsigned>(44101 + position) : kTail[position - 20];
}

// Parallel to kIds in VolumeNameId: a new volume indicator needs an entry at the same position in
// both, and a larger size in kFamilies.
const char* const kVolumeClasses[17] = {
    "CTADataVol_Vol", "CTADataVol_OBV", "CTADataVol_VAO", "CTADataVol_VA",  "CTADataVol_VR",  "CTADataVol_TAPI",
    "CTADataVol_Price", "CTADataVol_CVI", "CTADataVol_CV", "CTADataVol_EMV", "CTADataVol_MFI", "CTADataVol_NVI",
    "CTADataVol_PVI", "CTADataVol_PVT", "CTADataVol_VVA", "CTADataVol_VRC", "CTADataVol_PVC"};

// Expects 0 to 16 and does no bounds check, so the caller has to check the position or id range
// first. The strings are not consecutive: position 5 gives 44127 and position 6 gives 44192.
unsigned VolumeNameId(int position) {
  static const unsigned kIds[] = {44122, 44123, 44124, 44125, 44126, 44127, 44192, 44205, 44206,
                                  44207, 44209, 44210, 44211, 44212, 44213, 44214, 44215};
  return kIds[position];
}

// Ids with a calculator but no catalog entry.
const std::vector<Row> kHidden = {
    {47, 0, "CTAControllerBidAsk", 67, 3}, {48, 0, "CTADistriIndex", 68, 2},
    {49, 0, "CTAMassOrder", 69, 2},        {50, 0, "CTARealOrder", 70, 2},
    {51, 0, "CTAMajorOrder", 71, 2},       {52, 0, "CTABuyOrder3", 72, 3},
    {53, 0, "CTASellOrder3", 73, 3},       {54, 0, "CTAProductBidAskDiff", 14, 3},
    {102, 0, "CTADataProduct_ADL", 17, 2}, {3009, 0, "CTADataAlligator", 0, 0},
    {3010, 0, "CTADataMAChannel", 0, 0},   {3011, 0, "CTADataBBands", 0, 0},
    {3012, 0, "CTADataSAR", 0, 0},         {3013, 0, "CTADataCDP", 0, 0},
    {3014, 0, "CTADataIKH", 0, 0},         {3015, 0, "CTADataPVHAccum", 0, 0},
    {3016, 0, "CTADataZIGZAG", 0, 0},      {3017, 0, "CTADataCtrlCost", 74, 1},
};

// Returns null for 1000 and 2000 as well as for unknown keys, because those two families have no
// rows. Callers dereference the result directly, so a new row-based family needs a case here.
const std::vector<Row>* FamilyRows(int key) {
  switch (key) {
    case 0: return &kChip;
    case 100: return &kBreadth;
    case 200: return &kOptions;
    default: return nullptr;
  }
}

}  // namespace

int GetIndicatorFamilyIndex(int familyKey) {
  for (size_t i = 0; i < kFamilies.size(); ++i) {
    if (kFamilies[i].key == familyKey) return static_cast<int>(i);
  }
  // Not found: one past the last index, which callers detect by comparing with kFamilies.size().
  // The literal has to change if a family is added.
  return 5;
}

int GetIndicatorFamilySize(int familyIndex) {
  // Also turns the not-found index 5 into a size of 0, so the result of GetIndicatorFamilyIndex
  // can be passed straight in.
  if (familyIndex < 0 || familyIndex >= static_cast<int>(kFamilies.size())) return 0;
  return kFamilies[static_cast<size_t>(familyIndex)].size;
}

// An unknown key yields a count of 0 and an empty name, with no string loaded.
std::pair<int, std::string> GetIndicatorFamilyInfo(int familyKey) {
  const int index = GetIndicatorFamilyIndex(familyKey);
  if (index >= static_cast<int>(kFamilies.size())) return {0, std::string()};
  return {GetIndicatorFamilySize(index), LoadString(kFamilies[static_cast<size_t>(index)].nameId)};
}

// Chosen by the id's number and not by its catalog family, which can differ: ids 31 to 33 are
// listed in family 200 but get the base of the range their number falls in.
int GetIndicatorCommandId(int id) {
  if (id >= ta::IND_CHIP_FIRST && id <= ta::IND_CHIP_LAST) return ta::CMD_BASE_CHIP + id;
  if (id >= ta::IND_BREADTH_FIRST && id <= ta::IND_BREADTH_LAST) return ta::CMD_BASE_BREADTH + id;
  if (id >= ta::IND_OPTION_FIRST && id <= ta::IND_OPTION_LAST) return ta::CMD_BASE_OPTION + id;
  if (id >= ta::IND_OSCILLATOR_FIRST && id <= ta::IND_OSCILLATOR_LAST) return ta::CMD_BASE_OSCILLATOR + id;
  // Ends at IND_VOLUME_MENU_LAST, whereas GetIndicatorInfo describes volume ids up to
  // IND_VOLUME_LAST; the two bounds serve different purposes and should be changed separately.
  if (id >= ta::IND_VOLUME_FIRST && id <= ta::IND_VOLUME_MENU_LAST) return ta::CMD_BASE_VOLUME + id;
  return 0;
}

// Undoes GetIndicatorCommandId by subtracting each base in turn and taking the first result that
// lies in that base's id range. The command intervals must therefore not overlap, and the table
// has to carry the same bases and bounds as GetIndicatorCommandId.
std::pair<int, int> GetIndicatorFromCommand(int commandId) {
  struct Range {
    int base, first, last, family;
  };
  static const Range kRanges[] = {
      {ta::CMD_BASE_CHIP, ta::IND_CHIP_FIRST, ta::IND_CHIP_LAST, 0},
      {ta::CMD_BASE_BREADTH, ta::IND_BREADTH_FIRST, ta::IND_BREADTH_LAST, 100},
      {ta::CMD_BASE_OPTION, ta::IND_OPTION_FIRST, ta::IND_OPTION_LAST, 200},
      {ta::CMD_BASE_OSCILLATOR, ta::IND_OSCILLATOR_FIRST, ta::IND_OSCILLATOR_LAST, 1000},
      {ta::CMD_BASE_VOLUME, ta::IND_VOLUME_FIRST, ta::IND_VOLUME_MENU_LAST, 2000}};
  for (const Range& r : kRanges) {
    const int id = commandId - r.base;
    if (id >= r.first && id <= r.last) {
      // Ids of the chip range that the catalog files under market breadth or futures keep their catalog family.
      const TAIndicatorInfo info = GetIndicatorInfo(id);
      // Ids from kHidden report family -1, so they fall back to the family of the range.
      return {id, info.familyKey >= 0 ? info.familyKey : r.family};
    }
  }
  return {0, -1};
}

// The position counts catalog rows and is not an offset of the id: in family 0, position 9 is id
// 12, because 10 and 11 are listed in family 100. An unknown key or a position out of bounds
// returns the default entry, with id 0 and an empty name.
TACatalogEntry GetIndicatorCatalogEntry(int familyKey, int position) {
  TACatalogEntry entry;
  const int index = GetIndicatorFamilyIndex(familyKey);
  if (index >= static_cast<int>(kFamilies.size()) || position < 0 || position >= GetIndicatorFamilySize(index)) {
    return entry;
  }
  unsigned nameId = 0;
  if (familyKey == 1000) {
    entry.indicatorId = ta::IND_OSCILLATOR_FIRST + position;
    nameId = OscillatorNameId(position);
  } else if (familyKey == 2000) {
    entry.indicatorId = ta::IND_VOLUME_FIRST + position;
    nameId = VolumeNameId(position);
  } else {
    // FamilyRows cannot be null here: the key was found in kFamilies, and the two families without
    // rows were handled above.
    const Row& row = (*FamilyRows(familyKey))[static_cast<size_t>(position)];
    entry.indicatorId = row.id;
    nameId = row.nameId;
  }
  entry.commandId = GetIndicatorCommandId(entry.indicatorId);
  entry.name = LoadString(nameId);
  return entry;
}

// Tries the contiguous id ranges first and then searches the rows. An unknown id still comes back
// in info.id with the other fields at their defaults, so test className or familyKey to see
// whether it was found.
TAIndicatorInfo GetIndicatorInfo(int id) {
  TAIndicatorInfo info;
  info.id = id;
  if (id >= ta::IND_OSCILLATOR_FIRST && id <= ta::IND_OSCILLATOR_LAST) {
    info.familyKey = 1000;
    info.nameId = OscillatorNameId(id - ta::IND_OSCILLATOR_FIRST);
    info.className = kOscillatorClasses[id - ta::IND_OSCILLATOR_FIRST];
    return info;
  }
  if (id >= ta::IND_VOLUME_FIRST && id <= ta::IND_VOLUME_LAST) {
    info.familyKey = 2000;
    info.nameId = VolumeNameId(id - ta::IND_VOLUME_FIRST);
    info.className = kVolumeClasses[id - ta::IND_VOLUME_FIRST];
    // These two volume ids also need a fetched series; the others keep kind 0.
    if (id == ta::IND_VOL_PRICE) {
      info.seriesKind = 59;
      info.seriesValues = 1;
    } else if (id == ta::IND_CVI) {
      info.seriesKind = 19;
      info.seriesValues = 2;
    }
    return info;
  }
  // Moving averages belong to no family, so only the class is set; familyKey stays -1 and nameId
  // 0.
  if (id >= ta::IND_MA_FIRST && id <= ta::IND_MA_LAST) {
    info.className = "CTADataMA";
    return info;
  }
  // Uses the same series as id 31, kind 22 with one value, but leaves className null.
  if (id == ta::IND_OPTION_SERIES_ONLY) {
    info.seriesKind = 22;
    info.seriesValues = 1;
    return info;
  }
  // The first match wins, so an id may appear in only one of the three tables.
  for (int key : {0, 100, 200}) {
    for (const Row& row : *FamilyRows(key)) {
      if (row.id == id) {
        info.familyKey = key;
        info.nameId = row.nameId;
        info.className = row.cls;
        info.seriesKind = row.kind;
        info.seriesValues = row.values;
        return info;
      }
    }
  }
  // familyKey and nameId keep their defaults, which is how a caller recognises an id that has a
  // calculator but is not listed.
  for (const Row& row : kHidden) {
    if (row.id == id) {
      info.className = row.cls;
      info.seriesKind = row.kind;
      info.seriesValues = row.values;
      return info;
    }
  }
  return info;
}

// Runs the complete lookup for one field; code that needs both kind and values can call
// GetIndicatorInfo once.
int GetIndicatorSeriesKind(int id) { return GetIndicatorInfo(id).seriesKind; }
int GetIndicatorSeriesValues(int id) { return GetIndicatorInfo(id).seriesValues; }
