#pragma once
// The orders files of the strategy deal view: the same "PlmOrdersFile" document the order lists write (Big5,
// one "Order" element per leg under "Orders"), of which only futures and option legs marked as strategy legs
// are read back.

#include <string>
#include <vector>

#include "ext/trade/Order.h"

// Whether a stored order may come back as a leg: a futures or option leg marked as a strategy leg.
bool IsStoredStrategyLeg(const COrder& order);
// The legs the text holds; FALSE (nothing read) when it does not parse or has another root.
bool ParseStrategyOrders(const std::string& text, std::vector<COrder>* legs);
bool ReadStrategyOrdersFile(const std::string& path, std::vector<COrder>* legs);
// Writes the legs to the file (whole or not at all); FALSE when it cannot be written.
bool WriteStrategyOrdersFile(const std::string& path, const std::vector<const COrder*>& legs);
