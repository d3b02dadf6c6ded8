#pragma once
// What the quote table's two alert pages (the settings sheet's and the wizard's) share: the alert groups read
// from the symbol lists with their sub-groups and their market's alerts, the alerts a sub-group offers, the
// market conditions with their boxes and ranges, which markets the user may set a condition for, and the
// condition list a page writes back.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/ModeConstants.h"
#include "modes/ModeListRecord.h"
#include "pages/model/QuoteModeData.h"

class CDialog;
class CListBox;

// An alert as the pages list it: its market, id and name, and the mark its entry is coloured by.
struct QuoteAlertRecord : ModeListRecord {
  int market = 0;
  std::string id;
  std::string name;
};

// One alert group of the group combo: its group type, name and display title, its sub-groups' titles and alert
// ids, and its market's alerts.
struct QuoteAlertGroup {
  int groupType = 0;
  std::string name;
  std::string title;
  int market = -1;
  std::vector<std::string> subTitles;
  std::vector<std::vector<std::string>> subIds;
  std::vector<std::unique_ptr<QuoteAlertRecord>> records;
};

// The condition of each market: its check box, its threshold box (with its default, range and step) and the
// labels shown with the box.
struct QuoteMarketCondition {
  int market;
  int checkId;
  int spinId;
  int value;
  int minimum;
  int step;
  int labels[2];
};
constexpr int kQuoteConditionMax = 999999;
constexpr std::array<QuoteMarketCondition, 3> kQuoteConditions = {{
    {1, IDC_QUOTE_ALERT_MARKET_TW, IDC_QUOTE_ALERT_VALUE_TW, 100, 100, 50, {0, 0}},
    {7, IDC_QUOTE_ALERT_MARKET_HK, IDC_QUOTE_ALERT_VALUE_HK, 15, 15, 5, {IDC_QUOTE_ALERT_LABEL_HK, IDC_QUOTE_ALERT_UNIT_HK}},
    {8, IDC_QUOTE_ALERT_MARKET_SH, IDC_QUOTE_ALERT_VALUE_SH, 1000, 1000, 500, {IDC_QUOTE_ALERT_LABEL_SH, IDC_QUOTE_ALERT_UNIT_SH}},
}};

// The texts of the alert pages, from IDS_MODE_QUOTE_ALERT_TEXT_FIRST on.
enum QuoteAlertTextId : UINT {
  kTextAlertPage = 0,
  kTextAlertGroup,
  kTextAlertChosen,
  kTextAlertAdd,
  kTextAlertRemove,
  kTextAlertConditions,
  kTextAlertMarketTW,
  kTextAlertMarketHK,
  kTextAlertMarketSH,
  kTextAlertShowMessage,
  kTextAlertAmount,
  kTextAlertShares,
};
std::string AlertText(QuoteAlertTextId text);

// The market an alert group's display name names (strings 47343 to 47345): 1, 7, 8, or -1.
int QuoteAlertMarketOfName(const std::string& name);
// The suffix of an alert's market in the chosen list (strings 47340 to 47342); empty for other markets.
std::string QuoteAlertMarketSuffix(int market);
// The alert groups of type 21, and of 102 for a user with its feature code; none without the symbol lists.
std::vector<QuoteAlertGroup> LoadQuoteAlertGroups();
// The alerts of a group's sub-group in the order they are offered: mark 0 first, then 1, then 2 (other marks
// are never offered), each pass in the group's order. Empty for a sub-group the group does not have.
std::vector<const QuoteAlertRecord*> QuoteAlertsOfSubGroup(const QuoteAlertGroup& group, int sub);
// The alert of that id from the first group of a known market that has it; null when none has.
const QuoteAlertRecord* FindQuoteAlert(const std::vector<QuoteAlertGroup>& groups, const std::string& id);
// Which of the three markets' conditions the user may set: an exchange the market data lists and the login
// authorises, Hong Kong and Shanghai only with a trade service whose accounts trade there. FALSE (and nothing
// set) when the exchange list cannot be read.
bool QuoteAlertMarketsAllowed(std::array<bool, 3>& allowed);
// The copy's condition of a market, or null.
const AlertConditionItem* FindQuoteCondition(const std::vector<AlertConditionItem>& items, int market);
// One condition a market: checked ones with the threshold shown, unchecked ones keeping the thresholds `before`
// had (none when it had none).
std::vector<AlertConditionItem> BuildQuoteConditions(const std::array<bool, 3>& checked,
                                                     const std::array<int, 3>& values,
                                                     const std::vector<AlertConditionItem>& before);

// The group the page's group combo (1275) selects, or null.
const QuoteAlertGroup* SelectedQuoteAlertGroup(const CDialog& page, const std::vector<QuoteAlertGroup>& groups);
// The group combo with the groups' titles; the sub-group combo (1276) with the selected group's sub-groups. Each
// selects its first entry.
void FillQuoteAlertGroupCombo(const CDialog& page, const std::vector<QuoteAlertGroup>& groups);
void FillQuoteAlertSubCombo(const CDialog& page, const std::vector<QuoteAlertGroup>& groups);
// The list with the selected sub-group's alerts in their offered order (less those `skip` names, when given), each
// entry's data its record; the first entry selected.
void FillQuoteAlertList(const CDialog& page, const std::vector<QuoteAlertGroup>& groups, CListBox& list,
                        const std::function<bool(const std::string&)>& skip);
