#pragma once
// The positions of a securities holdings answer as the login service keeps them beside the account's held
// symbols: each holding's shares held outright, bought on margin and sold short, with the broker's cost. Both the
// server's holdings worker and a holdings report that asked hand them over, so the account summaries reckon
// from the latest answer.

#include <string>

class ITSResult;

// Hands the answer's positions to the login service for the account of the trade service; FALSE when the
// answer holds no securities holdings or the service does not take them.
bool KeepHeldPositions(const std::string& tsid, const std::string& tradeId, ITSResult* result);
