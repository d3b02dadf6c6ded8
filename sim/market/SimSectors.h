#pragma once
// The markets' sector indices and the sector configuration that lists them (information table 26): each sector a
// symbol of its own with live quotes, its members the stocks of the universe whose sector it is. The sector pane
// reads the table by group (a market) and classification (a sub-group).
//
// | what                 | value here                                                                      |
// |----------------------|---------------------------------------------------------------------------------|
// | table 26 rows        | group name, group key, sub-group flag ("0": no sub-groups), sub-group name,     |
// |                      | sub-group key, sector symbol, sector name                                        |
// |                      | (one sector renamed at 11:05 of the first day, see below)                       |
// | group "1" (Taiwan)   | sub-group "1" the listed sectors (IX00nn.TW), "2" the OTC sectors (IX01nn.TW)  |
// | group "2" (mainland) | sub-group "1" the industries of Shanghai and Shenzhen (BK00nn.SH)               |
// | group "3" (Hong Kong)| sub-group "1" the industries (HSInn.HK)                                         |
// | group "4"            | themes over Taiwan stocks (TH00nn.TW); the group has no national index          |
// | group "5"            | flagged "0": the weighted sectors of Taiwan (WT00nn.TW), one sub-group         |
// | symbol type 3        | every sector symbol: an index whose volume is reckoned against its market's    |
// | 399106.SZ            | the Shenzhen composite, the mainland group's second national index              |
// | database item 37     | of a sector: one row, its members' ids joined with "," (a group text)         |
// | database item 38     | of a stock: one row, the ids of the other members of its first sector        |
// | list groups          | "G00010,G10010050" Taiwan's sectors (listed, then OTC), "G02040,G12M20050"     |
// |                      | Hong Kong's, "G02040,G12M10050" the mainland's (rows of information kind 30)  |
// | field 159            | a sector's share of its classification's volume today, in 1/100 % (text "%.2f") |
// | field 177            | the same share on the day before, in 1/10000 (text "%.4f", a fraction)         |
// | field 199            | of a sector's member stock: its dividend yield at the last price, in 1/100 %     |
// | field 200            | of a member: its earnings per share, in 1/100 (dividend, earnings fixed per id) |
// | field 201            | of a member: its book value per share, in 1/100 (fixed per id)                   |
// | field 158            | of a member: its volume today in ten thousand shares, in 1/100                   |
// | field 177            | of a member: its weight the day before, its share of its first sector's volume  |
// |                      | that day, in 1/10000 (text "%.4f"); field 159 the terminal works out itself      |
// | attribute 12         | of a member: "V1=" the sectors listing it (table order), ";SV=" its units issued,|
// |                      | which are its day-before weight of those sectors' volume that day x 10000        |
//
// The sectors trade on streams of their own, so adding them changes no other symbol's data.

#include <cstdint>
#include <string>
#include <vector>

#include "sim/market/SimTickFields.h"
#include "sim/market/SimTypes.h"

class CSimMarket;
class CSimUniverse;

constexpr int kSimInfoSectors = 26;
constexpr int kSimFieldSectorShare = 159;
constexpr int kSimFieldSectorPrevShare = 177;

// The sector symbols and 399106.SZ, leaving out ids the universe already lists.
std::vector<SimSymbol> SimSectorSymbols(const CSimUniverse& listed);
// The rows of table 26, groups and sub-groups in order; revised, as the exchange publishes them from the
// revision on.
std::vector<std::vector<std::string>> SimSectorConfigRows(const CSimUniverse& universe, bool revised = false);
// The revision of table 26 on the market's first day: the listed classification's "其他電子業" is named
// "其他電子類" from 11:05 (market time) on; the service announces it with notification 11 (kind 26 at byte 0).
constexpr int kSimSectorRevisionTime = 110500;
constexpr const char* kSimRevisedGroup = "1";
constexpr const char* kSimRevisedSubGroup = "1";
constexpr const char* kSimRevisedSectorName = "其他電子業";
constexpr const char* kSimRevisedSectorNewName = "其他電子類";
// UTC ms of the revision on the market's first day (YYYYMMDD).
std::int64_t SimSectorRevisionMs(int startDate);
// The member stocks of a sector symbol (ids); empty for any other id.
std::vector<std::string> SimSectorMembers(const CSimUniverse& universe, const std::string& sectorId);
constexpr int kSimDBSectorMembers = 37;
constexpr int kSimDBMemberPeers = 38;
// The rows of database item 37 of a sector or 38 of a stock (see the table above); empty for any other symbol.
std::vector<std::vector<std::string>> SimSectorDBRows(const CSimUniverse& universe, const std::string& id, int kind);
// The symbol-list groups of the markets' sectors, as rows of information kind 30 (group, its title, sub-group, its
// title, the sector ids joined with ",").
std::vector<std::vector<std::string>> SimSectorListGroupRows(const CSimUniverse& universe);
// Fields 159 and 177 of a sector symbol, 158, 177 and 199 to 201 of a member stock; empty for any other
// symbol.
SimFieldValues SimSectorFields(CSimMarket& market, const SimSymbol& symbol);
constexpr int kSimFieldDividendYield = 199;
constexpr int kSimFieldEarningsPerShare = 200;
constexpr int kSimFieldBookValue = 201;
constexpr int kSimFieldMemberVolume = 158;
// A member's units issued count against its sectors' volume in these.
constexpr double kSimSectorVolumeUnits = 10000.0;
// The related attribute (kind 12) of a sector's member stock: "V1=" its sectors, ";SV=" its units issued; empty
// for any other symbol.
std::string SimSectorMemberAttr(CSimMarket& market, const SimSymbol& symbol);
