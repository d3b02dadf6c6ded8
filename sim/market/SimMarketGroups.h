#pragma once
// The futures exchange's market groups, as the terminal's product lists read them (information table 30), and the
// sector futures' near-month aliases those lists name.
//
// | what                        | value here                                                                  |
// |-----------------------------|-----------------------------------------------------------------------------|
// | table 30 rows               | group, group title, sub-group, sub-group title, symbols (comma-separated)   |
// | group "G01010"              | the futures market                                                          |
// | sub-group "G11010100"       | the near-month futures aliases: FITXN*1.TF, FIMTXN*1.TF, FITE*1.TF, FITF*1.TF |
// | sub-group "G11010110"       | the index options of the near month (TXO<strike><C/P>.TF), by strike, the  |
// |                             | call before the put                                                         |
// | group "G03010"              | the Hong Kong market                                                        |
// | sub-group "G13010010"       | the Hong Kong indexes (HSI.HK, HSCEI.HK, the industry indexes HSI01-07)     |
// | sub-group "G13010015"       | the Hong Kong stocks and funds, in listing order                            |
// | sector aliases              | FITE*1.TF and FITF*1.TF: the electronics and finance near months under a   |
// |                             | name that stays; they quote only, their read id the contract that trades   |
// |                             | (EXF00.TF, FXF00.TF)                                                        |

#include <string>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimUniverse;

constexpr int kSimInfoMarketGroups = 30;
constexpr const char* kSimFuturesMarketGroup = "G01010";
constexpr const char* kSimNearFuturesGroup = "G11010100";
constexpr const char* kSimIndexOptionGroup = "G11010110";
constexpr const char* kSimHKMarketGroup = "G03010";
constexpr const char* kSimHKIndexGroup = "G13010010";
constexpr const char* kSimHKStockGroup = "G13010015";

// The rows of table 30 over the symbols the universe lists.
std::vector<std::vector<std::string>> SimMarketGroupRows(const CSimUniverse& universe);
// The sector aliases the universe appends, leaving out ids it already lists.
std::vector<SimSymbol> SimSectorAliasSymbols(const CSimUniverse& listed);
// The contract a sector alias stands for; empty for any other id.
std::string SimSectorAliasReadID(const std::string& id);
