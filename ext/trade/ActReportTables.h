#pragma once
// The tables a trade service publishes through the trade library for presenting its orders: the status codes
// of each report market, the markets, currencies and exchanges it supports, its trade views' settings, named
// extra settings, order sources, action texts and the password setting. CDealMgr reads them from the service's
// entry in the trade-server list; CActReportConfig keeps one copy per service.

#include <map>
#include <string>
#include <vector>

// One status code of a report market: what its orders show and whether they pop up.
struct CActReportInfo {
  int statusCode = 0;
  int flags = 0;
  int show = 0;
  std::string statusText;
  std::string linkTemplate;
};

struct CMarketInfo {
  std::string code;
  std::string name;
  std::string text2;
  int classKind = 0;  // kinds 1 and 2 make the order's market class 4
  int marketClass = 0;
  int marketValue = 0;
  int orderTypeValue = 0;  // the market's order-type value
  int orderKind = 0;
};

// What GetMarketInfo copies out of a market.
struct MarketDescription {
  std::string name;
  std::string text2;
  int marketClass = 0;
  int marketValue = 0;
  int orderTypeValue = 0;
  int orderKind = 0;
};

struct CCurrencyInfo {
  std::string code;
  std::string name;
};

struct CExchangeInfo {
  std::string code;
  std::string name;
};

// What GetExchange copies out of an exchange.
struct ExchangePair {
  std::string code;
  std::string name;
};

// An order source: its name, its one-character code and its place in its list.
struct CSourceInfo {
  std::string name;
  std::string code;
  int index = 0;
};

// A trade view's settings: fields 0 to 5.
struct ViewSetting {
  int field0 = 0;
  int field1 = 0;
  std::string field2;
  int field3 = 0;
  std::string field4;
  int field5 = 0;
};

struct PwdSetting {
  int first = 0;
  int second = 0;
};

// Report market (1 to 4) to its status codes, in the service's order.
using ActReportInfoMap = std::map<int, std::vector<CActReportInfo>>;
using MarketInfoList = std::vector<CMarketInfo>;
using CurrencyInfoList = std::vector<CCurrencyInfo>;
using ExchangeInfoList = std::vector<CExchangeInfo>;
// View id to its settings.
using ViewSettingMap = std::map<int, ViewSetting>;
// Extra setting name ("LoginDB", "QueryOrder" ...) to its text.
using ExtraConfigMap = std::map<std::string, std::string>;
// Source list id to its sources by one-character code.
using SourceListMap = std::map<int, std::map<std::string, CSourceInfo>>;
// Action code to its text.
using ActionMap = std::map<int, std::string>;
