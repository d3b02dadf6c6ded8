/*
 * Builds one table of sectors from the universe's stocks and two fixed lists, keeps it for the
 * life of the process, and answers the sector queries from it. The table's order matters twice: it
 * sets the numbers in the sector ids, and it decides which sector counts as a stock's first. The
 * sector symbols are made from the same table, and the field and attribute functions look them up
 * in the market's universe to read their volumes, passing over those it does not list.
 */
#include "sim/market/SimSectors.h"

#include "sim/market/SimRandom.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimUniverse.h"

namespace {

// A share in 1/10000 of the whole: 1/100 % for today's, a fraction of 1 to four places for the day before's.
constexpr double kShareScale = 10000.0;
// Sector index values start between these, spread by the sector's place.
constexpr double kSectorValueBase = 120.0;
constexpr double kSectorValueStep = 37.5;
constexpr int kSectorValueSpread = 17;
constexpr int kSectorWeight = 2;
constexpr double kShenzhenComposite = 2012.47;
// A sector index's trades add this much volume a unit drawn for each of its members (an index's add 1000): a
// sector of more stocks trades more, and the sectors of a market about as much as its national indices together.
constexpr int kSectorVolumeUnitPerMember = 12;

// One row of the sector table. BuildSectors fills the fields by position, so their order here must
// match its braces; the group rows it makes leave id, name and members empty, as templates that
// AddSectorsOf and AddThemes copy and complete.
struct SectorDef {
  std::string groupName;
  std::string groupKey;
  std::string flag;
  std::string subName;
  std::string subKey;
  std::string id;
  std::string name;
  int exchange = 0;
  std::string subExchange;
  std::vector<std::string> members;
};

struct ThemeRow {
  const char* name;
  std::vector<const char*> members;
};
// The themes over Taiwan stocks (a group without a national index) and the weighted sectors (a group without
// sub-groups).
const ThemeRow kThemes[] = {
    {"AI伺服器", {"2330.TW", "2317.TW", "2454.TW", "2308.TW", "2357.TW", "3711.TW"}},
    {"貨櫃航運", {"2603.TW", "2609.TW", "2615.TW"}},
    {"金控", {"2882.TW", "2881.TW", "2891.TW", "2886.TW"}},
};
const ThemeRow kWeighted[] = {
    {"電子權值", {"2330.TW", "2317.TW", "2454.TW", "2308.TW", "2303.TW"}},
    {"傳產權值", {"1301.TW", "1303.TW", "2002.TW", "1101.TW"}},
};

bool IsSectorStock(const SimSymbol& s) { return s.kind == SimKind::Stock && !s.sector.empty() && s.sector != "ETF"; }

// The sectors of the stocks a test picks, in the universe's order of their first stock.
void AddSectorsOf(const CSimUniverse& universe, std::vector<SectorDef>& out, const SectorDef& group,
                  const char* codePrefix, const char* suffix, bool (*picks)(const SimSymbol&)) {
  std::vector<SectorDef> found;
  for (const SimSymbol& s : universe.Symbols()) {
    if (!IsSectorStock(s) || !picks(s)) continue;
    auto it = std::find_if(found.begin(), found.end(), [&](const SectorDef& d) { return d.name == s.sector; });
    if (it == found.end()) {
      SectorDef def = group;
      def.name = s.sector;
      // A sector is numbered when its first stock turns up, so the order of the universe's stocks
      // fixes the ids: the first listed Taiwan sector found is IX0001.TW, the next IX0002.TW.
      // Reordering the stocks can move ids to other sectors.
      def.id = StrFormat("%s%02d%s", codePrefix, static_cast<int>(found.size()) + 1, suffix);
      found.push_back(def);
      // push_back may move the vector's storage and leave the old iterator dangling, so it is
      // taken again.
      it = found.end() - 1;
    }
    it->members.push_back(s.id);
  }
  out.insert(out.end(), found.begin(), found.end());
}

void AddThemes(std::vector<SectorDef>& out, const SectorDef& group, const char* codePrefix, const ThemeRow* rows,
               size_t count) {
  // The ids follow the rows' places (TH0001.TW is the first theme), so a new row belongs at the
  // end if the others are to keep theirs. The member ids are copied unchecked; code that looks
  // members up in the universe copes with one it does not list.
  for (size_t i = 0; i < count; ++i) {
    SectorDef def = group;
    def.name = rows[i].name;
    def.id = StrFormat("%s%02d.TW", codePrefix, static_cast<int>(i) + 1);
    for (const char* member : rows[i].members) def.members.push_back(member);
    out.push_back(def);
  }
}

std::vector<SectorDef> BuildSectors(const CSimUniverse& universe) {
  // Industries are added before themes and weighted sectors, so a stock that has an industry is
  // reckoned in that one, not in a theme that also lists it. Moving a block would change the
  // starting values of the symbols, and could change peers and weights.
  std::vector<SectorDef> out;
  SectorDef tw{"台灣", "1", "1", "上市類股", "1", "", "", kSimExchTW, "T", {}};
  AddSectorsOf(universe, out, tw, "IX00", ".TW",
               [](const SimSymbol& s) { return s.exchange == kSimExchTW && s.subType != kSimSubOtc; });
  SectorDef otc{"台灣", "1", "1", "上櫃類股", "2", "", "", kSimExchTW, "O", {}};
  AddSectorsOf(universe, out, otc, "IX01", ".TW",
               [](const SimSymbol& s) { return s.exchange == kSimExchTW && s.subType == kSimSubOtc; });
  SectorDef cn{"大陸", "2", "1", "行業", "1", "", "", kSimExchSH, "", {}};
  AddSectorsOf(universe, out, cn, "BK00", ".SH",
               [](const SimSymbol& s) { return s.exchange == kSimExchSH || s.exchange == kSimExchSZ; });
  SectorDef hk{"香港", "3", "1", "行業", "1", "", "", kSimExchHK, "", {}};
  AddSectorsOf(universe, out, hk, "HSI", ".HK", [](const SimSymbol& s) { return s.exchange == kSimExchHK; });
  SectorDef themes{"主題", "4", "1", "概念股", "1", "", "", kSimExchTW, "T", {}};
  AddThemes(out, themes, "TH00", kThemes, std::size(kThemes));
  SectorDef weighted{"權值", "5", "0", "", "", "", "", kSimExchTW, "T", {}};
  AddThemes(out, weighted, "WT00", kWeighted, std::size(kWeighted));
  return out;
}

// The sectors depend only on the universe's fixed stock table, so one build serves every market.
const std::vector<SectorDef>& Sectors(const CSimUniverse& universe) {
  // The first call decides the table: the universe passed to later calls is ignored, so the stocks
  // must be in place by then. call_once makes concurrent first calls wait for the one build, and
  // as the vector is not changed afterwards, references and pointers into it stay valid.
  static std::once_flag once;
  static std::vector<SectorDef> sectors;
  std::call_once(once, [&] { sectors = BuildSectors(universe); });
  return sectors;
}

const SectorDef* FindSector(const CSimUniverse& universe, const std::string& id) {
  for (const SectorDef& d : Sectors(universe))
    if (EqualsNoCase(d.id, id)) return &d;
  return nullptr;
}

// Every sector listing a stock, in the table's order: the first is the one its peers are reckoned in.
std::vector<const SectorDef*> SectorsOf(const CSimUniverse& universe, const std::string& stockId) {
  std::vector<const SectorDef*> out;
  for (const SectorDef& d : Sectors(universe))
    if (std::any_of(d.members.begin(), d.members.end(), [&](const std::string& m) { return EqualsNoCase(m, stockId); }))
      out.push_back(&d);
  return out;
}

// The first sector listing a stock: the one its peers and its weight are reckoned in.
const SectorDef* FirstSectorOf(const CSimUniverse& universe, const std::string& stockId) {
  const std::vector<const SectorDef*> all = SectorsOf(universe, stockId);
  return all.empty() ? nullptr : all.front();
}

}  // namespace

std::vector<SimSymbol> SimSectorSymbols(const CSimUniverse& listed) {
  std::vector<SimSymbol> out;
  int place = 0;
  for (const SectorDef& d : Sectors(listed)) {
    // Sectors skipped below are counted too, so a sector's starting value does not depend on which
    // ids the universe already lists.
    ++place;
    if (listed.Find(d.id) != nullptr) continue;
    const SimSymbol* first = listed.Find(d.members.front());
    // Multiplying by 7 modulo 17 scatters neighbours: place 1 gives 120 + 37.5 x 7 = 382.5, place
    // 2 gives 14 steps and 645, place 3 gives 4 steps and 270. Values run from 120 to 720 and
    // repeat after 17 places.
    const double value = kSectorValueBase + kSectorValueStep * (place * 7 % kSectorValueSpread);
    const bool taiwan = d.exchange == kSimExchTW;
    SimSymbol s = CSimUniverse::OwnStreamStock(
        d.id.substr(0, d.id.find('.')), d.id.substr(d.id.find('.')), d.name, d.exchange,
        kSimTypeSectorIndex, taiwan ? kSimSubPlain : kSimSubOtherIndex, value, 1,
        SimTickRule::Index, first != nullptr ? first->sessions : std::vector<SimSession>{});
    s.kind = SimKind::Index;
    s.weight = kSectorWeight;
    s.indexVolumeUnit = kSectorVolumeUnitPerMember * static_cast<int>(d.members.size());
    s.subExchange = d.subExchange;
    out.push_back(std::move(s));
  }
  // The composite is no row of the sector table, so it has no members or share fields, and its
  // indexVolumeUnit stays as OwnStreamStock leaves it. It borrows its sessions from 399001.SZ.
  if (listed.Find("399106.SZ") == nullptr) {
    const SimSymbol* sz = listed.Find("399001.SZ");
    SimSymbol s = CSimUniverse::OwnStreamStock("399106", ".SZ", "深证综指", kSimExchSZ, kSimTypeOtherIndex,
                                               kSimSubOtherIndex, kShenzhenComposite, 1, SimTickRule::Index,
                                               sz != nullptr ? sz->sessions : std::vector<SimSession>{});
    s.kind = SimKind::Index;
    s.weight = kSectorWeight;
    out.push_back(std::move(s));
  }
  return out;
}

std::vector<std::vector<std::string>> SimSectorConfigRows(const CSimUniverse& universe, bool revised) {
  std::vector<std::vector<std::string>> rows;
  for (const SectorDef& d : Sectors(universe)) {
    // Only the text handed out changes, never the table. The sub-group is tested as well as the
    // name, so an OTC sector of the same name keeps it.
    const bool renamed = revised && d.groupKey == kSimRevisedGroup && d.subKey == kSimRevisedSubGroup &&
                         d.name == kSimRevisedSectorName;
    rows.push_back({d.groupName, d.groupKey, d.flag, d.subName, d.subKey, d.id,
                    renamed ? std::string(kSimRevisedSectorNewName) : d.name});
  }
  return rows;
}

std::int64_t SimSectorRevisionMs(int startDate) { return CSimClock::FromLocal(startDate, kSimSectorRevisionTime); }

std::vector<std::string> SimSectorMembers(const CSimUniverse& universe, const std::string& sectorId) {
  const SectorDef* d = FindSector(universe, sectorId);
  return d != nullptr ? d->members : std::vector<std::string>();
}

namespace {
std::string JoinIds(const std::vector<std::string>& ids) {
  std::string out;
  for (const std::string& id : ids) out += (out.empty() ? "" : ",") + id;
  return out;
}
}  // namespace

std::vector<std::vector<std::string>> SimSectorDBRows(const CSimUniverse& universe, const std::string& id, int kind) {
  if (kind == kSimDBSectorMembers) {
    const SectorDef* d = FindSector(universe, id);
    return d != nullptr ? std::vector<std::vector<std::string>>{{JoinIds(d->members)}}
                        : std::vector<std::vector<std::string>>{};
  }
  const SectorDef* d = kind == kSimDBMemberPeers ? FirstSectorOf(universe, id) : nullptr;
  if (d == nullptr) return {};
  std::vector<std::string> peers;
  for (const std::string& m : d->members)
    if (!EqualsNoCase(m, id)) peers.push_back(m);
  // A stock alone in its sector still yields one row, holding an empty text, which differs from
  // the empty result for a stock in no sector.
  return {{JoinIds(peers)}};
}

std::vector<std::vector<std::string>> SimSectorListGroupRows(const CSimUniverse& universe) {
  struct ListGroup {
    const char* group;
    const char* groupTitle;
    const char* sub;
    const char* subTitle;
    const char* groupKey;
  };
  static const ListGroup kGroups[] = {{"G00010", "類股指數", "G10010050", "台灣類股", "1"},
                                      {"G02040", "行業指數", "G12M20050", "香港行業", "3"},
                                      {"G02040", "行業指數", "G12M10050", "大陸行業", "2"}};
  std::vector<std::vector<std::string>> rows;
  for (const ListGroup& g : kGroups) {
    std::vector<std::string> ids;
    // Only the group key is compared, so Taiwan's row joins its listed and OTC sectors in table
    // order, while themes and weighted sectors, with keys of their own, are in no row.
    for (const SectorDef& d : Sectors(universe))
      if (d.groupKey == g.groupKey) ids.push_back(d.id);
    rows.push_back({g.group, g.groupTitle, g.sub, g.subTitle, JoinIds(ids)});
  }
  return rows;
}

namespace {
// A member's dividend and earnings per share, fixed for the stock as parts of its previous close: a yield of 0.5 %
// to 7 % and a price-earnings ratio of 8 to 40 at that close.
constexpr std::int64_t kRatioScale = 100;
constexpr std::int64_t kYieldLow = 50, kYieldHigh = 700;
constexpr std::int64_t kEarningsRatioLow = 800, kEarningsRatioHigh = 4000;
// A price-to-book ratio of 0.8 to 6 at the previous close; the volume in 1/100 of ten thousand shares.
constexpr std::int64_t kBookRatioLow = 80, kBookRatioHigh = 600;
constexpr double kMemberVolumeUnit = 100.0;

SimFieldValues MemberRatios(CSimMarket& market, const SimSymbol& symbol) {
  // The generator is seeded from the id alone, so the drawn ratios are the same in each market.
  // The draws must stay in the order yield, earnings ratio, book ratio: one inserted between them
  // would change those after it.
  CSimRandom random(CSimRandom::StreamOf(symbol.id));
  const SimQuote quote = market.Quote(symbol);
  const double prevClose = static_cast<double>(quote.prevClose);
  if (prevClose <= 0) return {};
  const double price = quote.last > 0 ? static_cast<double>(quote.last) : prevClose;
  const double dividend = prevClose * static_cast<double>(random.Range(kYieldLow, kYieldHigh)) / (kRatioScale * kRatioScale);
  const double earnings = prevClose * kRatioScale / static_cast<double>(random.Range(kEarningsRatioLow, kEarningsRatioHigh));
  const double bookValue = prevClose * kRatioScale / static_cast<double>(random.Range(kBookRatioLow, kBookRatioHigh));
  SimFieldValues f;
  // The dividend is fixed by the previous close, so the yield falls as the price rises: a close of
  // 100 and a draw of 350 give 3.5, stored as 350 at a last price of 100 and as 318 at 110.
  f[kSimFieldDividendYield] = std::llround(dividend / price * kRatioScale * kRatioScale);
  f[kSimFieldEarningsPerShare] = std::llround(earnings * kRatioScale / kSimPriceScale);
  f[kSimFieldBookValue] = std::llround(bookValue * kRatioScale / kSimPriceScale);
  f[kSimFieldMemberVolume] = std::llround(static_cast<double>(quote.volume) / kMemberVolumeUnit);
  return f;
}

// A member's weight the day before, in 1/10000: its share of its first sector's volume that day.
std::int64_t PrevWeightOf(CSimMarket& market, const SimSymbol& symbol) {
  const SectorDef* sector = FirstSectorOf(market.Universe(), symbol.id);
  if (sector == nullptr) return kSimFieldMissing;
  double prev = 0;
  // The symbol's own volume is part of the sum: 300 of a sector's 1200 gives 2500, the fraction
  // 0.2500. When no member had volume that day the weight is missing, not 0.
  for (const std::string& id : sector->members)
    if (const SimSymbol* m = market.Universe().Find(id)) prev += static_cast<double>(market.PrevDayVolume(*m));
  return prev > 0 ? std::llround(static_cast<double>(market.PrevDayVolume(symbol)) * kShareScale / prev)
                  : kSimFieldMissing;
}
}  // namespace

std::string SimSectorMemberAttr(CSimMarket& market, const SimSymbol& symbol) {
  if (!IsSectorStock(symbol)) return std::string();
  const std::vector<const SectorDef*> sectors = SectorsOf(market.Universe(), symbol.id);
  if (sectors.empty()) return std::string();
  std::string v1;
  double sectorsPrev = 0;
  for (const SectorDef* d : sectors) {
    v1 += (v1.empty() ? "" : ",") + d->id;
    if (const SimSymbol* s = market.Universe().Find(d->id)) sectorsPrev += static_cast<double>(market.PrevDayVolume(*s));
  }
  const std::int64_t weight = PrevWeightOf(market, symbol);
  if (weight == kSimFieldMissing || !(sectorsPrev > 0)) return "V1=" + v1;
  // The units issued make the day before's weight against its sectors' volume that day.
  const std::int64_t units =
      std::llround(static_cast<double>(weight) / kShareScale * sectorsPrev * kSimSectorVolumeUnits);
  return "V1=" + v1 + ";SV=" + std::to_string(units);
}

SimFieldValues SimSectorFields(CSimMarket& market, const SimSymbol& symbol) {
  const CSimUniverse& universe = market.Universe();
  if (IsSectorStock(symbol)) {
    SimFieldValues f = MemberRatios(market, symbol);
    if (!f.empty()) f[kSimFieldSectorPrevShare] = PrevWeightOf(market, symbol);
    return f;
  }
  const SectorDef* own = FindSector(universe, symbol.id);
  if (own == nullptr) return {};
  // The share of the sector among its classification's sectors, today's volume and the day before's.
  double today = 0, prev = 0, ownToday = 0, ownPrev = 0;
  for (const SectorDef& d : Sectors(universe)) {
    // Shares are split within one sub-group: themes compare only with themes, OTC sectors only
    // with OTC sectors.
    if (d.groupKey != own->groupKey || d.subKey != own->subKey) continue;
    const SimSymbol* s = universe.Find(d.id);
    if (s == nullptr) continue;
    const double volume = static_cast<double>(market.Quote(*s).volume);
    const double before = static_cast<double>(market.PrevDayVolume(*s));
    today += volume;
    prev += before;
    if (s == &symbol || s->id == symbol.id) {
      ownToday = volume;
      ownPrev = before;
    }
  }
  SimFieldValues f;
  // Before any trade today the share is 0, while a day before without volume is reported as
  // missing. A sector with 150 of 1200 gets 1250, read as 12.50 % today and as 0.1250 for the day
  // before.
  f[kSimFieldSectorShare] = today > 0 ? std::llround(ownToday * kShareScale / today) : 0;
  f[kSimFieldSectorPrevShare] = prev > 0 ? std::llround(ownPrev * kShareScale / prev) : kSimFieldMissing;
  return f;
}
