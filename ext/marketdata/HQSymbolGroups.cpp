/*
 * Builds the records that name a stock's industry and concept groups, from constant tables with
 * one row of headings per exchange. HQFindSymbolGroup finds the symbol, takes the row of its
 * exchange, appends each heading followed by its sub-groups to a growing block, and copies the
 * block into one array for the caller. The sector names in the tables are lookup keys and must
 * equal the symbols' own sector texts exactly.
 */
#include "ext/marketdata/HQSymbolGroups.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQLibrary.h"
#include "platform/core/TextCompare.h"

namespace {

struct GroupSub {
  const char* code;
  const char* name;
};

// A sector's sub-group under the exchange's industry heading (names fit the record's name field).
struct SectorGroup {
  const char* sector;
  GroupSub sub;
};

const SectorGroup kTwSectors[] = {
    {"半導體業", {"G14510064", "半導體"}},     {"電子零組件業", {"G14510067", "電子零組件"}},
    {"金融保險業", {"G14510065", "金融保險"}}, {"其他電子業", {"G14510071", "其他電子"}},
    {"通信網路業", {"G14510072", "通信網路"}}, {"塑膠工業", {"G14510073", "塑膠"}},
    {"鋼鐵工業", {"G14510074", "鋼鐵"}},       {"水泥工業", {"G14510075", "水泥"}},
    {"航運業", {"G14510076", "航運"}},         {"光電業", {"G14510077", "光電"}},
    {"電腦及週邊設備業", {"G14510078", "電腦及週邊"}}, {"文化創意業", {"G14510079", "文化創意"}},
    {"ETF", {"G14510080", "ETF"}},
};
const SectorGroup kHkSectors[] = {
    {"資訊科技業", {"G14410010", "資訊科技"}}, {"金融業", {"G14410020", "金融"}},
    {"電訊業", {"G14410030", "電訊"}},         {"非必需性消費", {"G14410040", "非必需性消費"}},
    {"能源業", {"G14410050", "能源"}},         {"綜合企業", {"G14410060", "綜合企業"}},
    {"地產建築業", {"G14410070", "地產建築"}},
};
const SectorGroup kCnSectors[] = {
    {"食品饮料", {"G14210010", "食品饮料"}}, {"非银金融", {"G14210020", "非银金融"}},
    {"银行", {"G14210030", "银行"}},         {"医药生物", {"G14210040", "医药生物"}},
    {"有色金属", {"G14210050", "有色金属"}}, {"公用事业", {"G14210060", "公用事业"}},
    {"房地产", {"G14210070", "房地产"}},     {"家用电器", {"G14210080", "家用电器"}},
    {"汽车", {"G14210090", "汽车"}},         {"电力设备", {"G14210100", "电力设备"}},
    {"计算机", {"G14210110", "计算机"}},
};

// The exchange's headings: the industry group (whose sub-group follows the sector) and the concept group.
struct ExchangeGroups {
  int exchange;
  GroupSub industry;
  const SectorGroup* sectors;
  size_t sectorCount;
  GroupSub conceptGroup;
};

const ExchangeGroups kExchangeGroups[] = {
    {HQ_EXCH_TW, {"G04510", "產業"}, kTwSectors, std::size(kTwSectors), {"G04010", "概念股"}},
    {HQ_EXCH_HK, {"G04410", "行業"}, kHkSectors, std::size(kHkSectors), {"G04010", "概念"}},
    {HQ_EXCH_SH, {"G04210", "行业"}, kCnSectors, std::size(kCnSectors), {"G04010", "概念"}},
    {HQ_EXCH_SZ, {"G04210", "行业"}, kCnSectors, std::size(kCnSectors), {"G04010", "概念"}},
};

// Concept sub-groups, given to a symbol by its trade weight (the simulation's measure of a large company).
const GroupSub kTwConcepts[] = {{"G14010050", "權值股"}, {"G14010070", "高股息"}, {"G14010020", "外資持股"}};
const GroupSub kOtherConcepts[] = {{"G14010060", "成分股"}, {"G14010045", "藍籌股"}};

// Adds one zeroed record at the end of the block. The record pointer is taken after the resize,
// because growing the vector can move its storage. The code has 17 bytes (2 to 19) and the name 49
// (19 to 68), terminators included.
void AppendGroupRecord(std::vector<char>& block, const GroupSub& item, bool group) {
  const size_t at = block.size();
  block.resize(at + HQ_GROUP_RECORD_SIZE, '\0');
  char* record = block.data() + at;
  CopyText(record + HQ_GROUP_CODE_OFFSET, HQ_GROUP_NAME_OFFSET - HQ_GROUP_CODE_OFFSET, item.code);
  CopyText(record + HQ_GROUP_NAME_OFFSET, HQ_GROUP_FLAG_OFFSET - HQ_GROUP_NAME_OFFSET, item.name);
  const std::int32_t flag = group ? 1 : 0;
  std::memcpy(record + HQ_GROUP_FLAG_OFFSET, &flag, sizeof flag);
}

// Tests a heading's code only; sub-groups follow their heading. Filter "G045" keeps Taiwan's
// industry heading G04510 and drops the concept heading G04010. Each filter is checked for being
// empty because every text starts with an empty one, so a blank second filter would otherwise undo
// the first.
bool PassesFilters(const char* code, const std::string& filter1, const std::string& filter2) {
  if (filter1.empty() && filter2.empty()) return true;
  const std::string text = code;
  return (!filter1.empty() && text.starts_with(filter1)) || (!filter2.empty() && text.starts_with(filter2));
}

}  // namespace

BOOL HQFindSymbolGroup(const std::string& symbol, const std::string& filter1, const std::string& filter2,
                       char** records, int* count) {
  if (records != nullptr) *records = nullptr;
  if (count != nullptr) *count = 0;
  if (records == nullptr || count == nullptr) return FALSE;
  const SimSymbol* s = hqlib::Lib().Universe().Find(symbol);
  if (s == nullptr || s->kind != SimKind::Stock) return FALSE;
  std::vector<char> block;
  for (const ExchangeGroups& groups : kExchangeGroups) {
    if (groups.exchange != s->exchange) continue;
    if (PassesFilters(groups.industry.code, filter1, filter2)) {
      for (size_t i = 0; i < groups.sectorCount; ++i) {
        // The heading is added only once a sector matches, so a stock whose sector is not in the
        // table gets no industry heading standing alone.
        if (s->sector != groups.sectors[i].sector) continue;
        AppendGroupRecord(block, groups.industry, true);
        AppendGroupRecord(block, groups.sectors[i].sub, false);
      }
    }
    // The minimum weight of 3 ensures that the heading has at least one concept below it: weight 3
    // gives one, 4 gives two, and 5 or more gives three in Taiwan, while the other exchanges stop
    // at their two.
    if (PassesFilters(groups.conceptGroup.code, filter1, filter2) && s->weight >= 3) {
      AppendGroupRecord(block, groups.conceptGroup, true);
      const bool tw = s->exchange == HQ_EXCH_TW;
      const GroupSub* concepts = tw ? kTwConcepts : kOtherConcepts;
      const size_t n = tw ? std::size(kTwConcepts) : std::size(kOtherConcepts);
      // Heavier symbols belong to more concepts.
      for (size_t i = 0; i < n && static_cast<int>(i) < s->weight - 2; ++i)
        AppendGroupRecord(block, concepts[i], false);
    }
  }
  // Nothing has been allocated yet, so the caller keeps the null and 0 set at the start.
  if (block.empty()) return FALSE;
  *count = static_cast<int>(block.size() / HQ_GROUP_RECORD_SIZE);
  *records = new char[block.size()];
  std::memcpy(*records, block.data(), block.size());
  return TRUE;
}
