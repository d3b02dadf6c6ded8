#pragma once
// What the identity manager dialog shows and checks, without its window: the rows of every stored identity's
// accounts (the main identity first), the default account suggested for a market that has none, the defaults
// the ticked rows choose, the markets left without one, and which stored identities the verification asks.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CAccountMgr;
class CTradeSvcAccount;

// Markets of the default accounts: 1 stock, 2 futures and options, 3 Hong Kong (the account types).
constexpr int kMultiMarkets = 3;
using MarketDefaults = std::array<std::string, kMultiMarkets>;
// The account manager's key of a market's default account ("S", "F", "H").
const char* MarketDefaultKey(int market);

struct MultiAccountRow {
  std::string owner;  // the identity the row belongs to
  std::string uid;    // shown on an identity's first row only
  std::string name;
  int market = 0;     // the account type; another than 1 to 3 has no label and no mark
  std::string account;
  bool isDefault = false;
  bool buttons = false;  // the first row of an identity other than the main one
};

class CMultiAccountRows {
 public:
  // The first account of the market of the main identity, else of the first other stored identity (in list
  // order, whatever its state) that has one; empty without the main identity's accounts or any.
  static std::string Suggest(int market, const CAccountMgr& mgr, const CTradeSvcAccount& service);
  // The rows of the listed identities (state bit 0): the main identity's first, then the others in list order;
  // none when the main identity is not stored.
  static std::vector<MultiAccountRow> Build(const CAccountMgr& mgr, const CTradeSvcAccount& service,
                                            const MarketDefaults& defaults);
  // The defaults the ticked rows choose (the first ticked row of each market); 0, or the message of the first
  // market ticked twice (47810, 47811, 47815).
  static UINT ChooseDefaults(const std::vector<MultiAccountRow>& rows, const std::vector<bool>& ticked,
                             MarketDefaults& chosen);
  // 0, or the message of the first market (stock, futures, Hong Kong) whose accounts the identities kept (all
  // but the removed ones) have without a chosen default (47812, 47813, 47816).
  static UINT MissingDefault(const CAccountMgr& mgr, const CTradeSvcAccount& service,
                             const std::vector<std::string>& removed, const MarketDefaults& chosen);
  // The stored identities the verification asks, in index order: with two to four all but the first; with five
  // or more three distinct ones drawn by random() (any non-negative number), never the first; none otherwise.
  static std::vector<int> VerifyIndices(int count, const std::function<int()>& random);
};
