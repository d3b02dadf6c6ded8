#pragma once
// The data sets a chart keeps for its symbol: the bars of its frequency (type 0) and the analysis series beside
// them, each one CHistData found by its data type and parameter text. The K-line chart and the line-break chart
// keep their lists through these, so both find, replace, refresh and withdraw their sets alike.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "ta/kchart/BarWindowNumbers.h"

class CHistData;
class CStockKey;
class CTAStockKey;

using HistDataSetList = std::vector<std::shared_ptr<CHistData>>;

// The first set of the type: the bars by type alone, a series also by its text; index -1 when none.
std::shared_ptr<CHistData> FindHistDataSet(const HistDataSetList& sets, int type, const std::string& param,
                                           int* index);
// Replaces the set of the type and text by a copy of count records placed by numbers (a shorter array is padded
// with zeros to the window's records); FALSE when memory runs out, the old set then gone.
BOOL StoreHistDataSet(HistDataSetList& sets, int type, const std::string& param, const void* records, int count,
                      int kind, const BarWindowNumbers& numbers);
// Brings every set after the first up to date: from the key's instant values on daily and longer charts, from its
// minute series on intraday ones; FALSE at the first that fails.
BOOL UpdateHistDataSets(const HistDataSetList& sets, CTAStockKey* key, int freq);
// Withdraws the set's registration with the key under every frequency of the table: a series by its type and
// text, the bars by the history code histFreq gives for each frequency.
void WithdrawHistDataSet(CStockKey* key, const CHistData& set, const std::function<int(int)>& histFreq);
