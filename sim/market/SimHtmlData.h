#pragma once
// The data items the simulated data service serves to web pages ("HTML data"): short texts the broker's pages
// show beside their own content, each named by a service, a key and a parameter and followed live. The items
// of a symbol change with its trades; the texts are JSON, so a page shows their values as text.
//
//   service kSimHtmlDataService, key "QUOTE", parameter a symbol id: its name, last price, change, volume, time
//   service kSimHtmlDataService, key "TRADES", parameter a symbol id: its last kSimHtmlDataTrades trades, newest
//                                 first, each time, price and volume

#include <string>

#include "sim/market/SimMarket.h"

inline constexpr const char* kSimHtmlDataService = "VKDATA";
inline constexpr const char* kSimHtmlDataQuote = "QUOTE";
inline constexpr const char* kSimHtmlDataTrades = "TRADES";
inline constexpr int kSimHtmlDataTradeCount = 5;

// The symbol whose trades change the item; null for an item the service does not serve.
const SimSymbol* SimHtmlDataSymbol(const CSimMarket& market, const std::string& service, const std::string& key,
                                   const std::string& param);
// The item's current text; false for an item the service does not serve.
bool SimHtmlDataText(const CSimMarket& market, const std::string& service, const std::string& key,
                     const std::string& param, std::string* text);
