#pragma once
// Request dispatch: a market and a command number give the request objects of the broker's pages, checked
// against the service mask. Markets 1 (account and certificate pages), 2 (securities), 5 (Hong Kong) and 6
// (mixed) are served here; the underwriting and futures commands join the table as their classes are built.

#include <memory>
#include <vector>

class CXMLParser;

using RequestList = std::vector<std::unique_ptr<CXMLParser>>;

// 1 when the market's factory appended objects, 0 otherwise (missing mask bit, unknown market or command, or
// an exception while creating).
int CreateRequestObjects(int serviceMask, int market, int command, RequestList& list);

int CreateAccountRequests(int command, RequestList& list);
int CreateStockRequests(int command, RequestList& list);
int CreateFutureRequests(int command, RequestList& list);
int CreateUnderwritingRequests(int command, RequestList& list);
int CreateHKRequests(int command, RequestList& list);
int CreateMixedRequests(int command, RequestList& list);
