#pragma once
// The market-data service's news calls: subscriptions per provider, the days of a provider, headlines by serial
// and stories by headline, and the headlines of one symbol over some days. A subscribed provider's news comes as
// notifications: 17 (a provider's new day begins; key with count 0), 18 (one headline; its key), 20 (a story
// that was not ready when its headline came is ready now; its key) and 16 (the provider's news is to be read
// again: HQUpdateNews; the payload begins with the provider code, or is empty for all).

#include <string>
#include <vector>

#include "ext/marketdata/HQNewsRecords.h"
#include "platform/core/WinTypes.h"

using HQNewsDay = void*;
using HQStockNews = void*;

// entry: a provider record beginning with its zero-terminated code (at most 7 bytes).
BOOL HQAddNews(const char* entry);
BOOL HQRemoveNews(const char* entry);
// The number of subscriptions the service holds for the provider (a subscription is counted per add).
int HQNewsSubscriptions(const std::string& provider);
// The provider's days, oldest first; FALSE (and none) for an unknown provider or when the service fails.
BOOL HQGetNewsSymbolInfos(const char* entry, std::vector<HQNewsSymbolInfo>* days);
// A handle for a provider's day; null for a day the provider has no news of.
HQNewsDay HQGetNewsSymbol(const std::string& provider, const std::string& date);
void HQReleaseNewsSymbol(HQNewsDay day);
// Writes the records of serials first .. first + count - 1 that exist, in serial order, into buffer (room for
// count records) and their blocks into blocks; the number written, 0 when none.
int HQGetNewsHeadline(HQNewsDay day, HQNewsHeadline* buffer, int first, int count, const std::string& edition,
                      std::vector<HQNewsBlocks>* blocks);
// The story of a headline, allocated for the caller (who releases it with delete[]); FALSE while the story is
// not ready or when there is none.
BOOL HQGetNewsDetail(HQNewsDay day, int newsId, char** text, int* length, const std::string& edition);
// Asks for a provider's news again (an empty code: every subscribed provider).
BOOL HQUpdateNews(const std::string& provider);

// A query of the headlines that name a symbol over days trading days up to date; null when none can be made.
HQStockNews HQGetStockNewsSymbol(const std::string& symbol, const std::string& date, int days);
BOOL HQGetStockNewsHeadline(HQStockNews query, std::vector<HQStockNewsHeadline>* headlines,
                            const std::string& edition);
// The story of a symbol query's headline (its provider, date and serial), allocated for the caller (who releases
// it with delete[]); FALSE for a query that is none, while the story is not ready, or when there is none.
BOOL HQGetStockNewsDetail(HQStockNews query, const std::string& provider, const std::string& date, int serial,
                          char** text, int* length, const std::string& edition);
void HQReleaseStockNewsSymbol(HQStockNews query);
void HQClearStockNewsHeadline(HQStockNews query, int flag);
