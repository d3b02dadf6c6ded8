#pragma once
// The numbers the trade-service plug-in and its caller share across ITSObj: the result codes of the result
// document, what the request operations return, the markets and service mask bits the caller passes, and the lot
// size the caller answers when it knows none; and the folder the plug-in logs into.

namespace ts {

// The folder of the plug-in's two logs: the one the program makes in the folder the module is loaded from, else
// one beside that folder.
constexpr const char* kTSLogFolderName = "Log";

// Result codes of the result document.
constexpr int kCodeOk = 0;
constexpr int kCodeFollowUp = 100;       // the document is a further request to be made
constexpr int kCodeNoParse = 8000;       // an answer that could not be parsed / a transport failure without code
constexpr int kCodeException = 8001;     // wrong request or an exception
constexpr int kCodeNoObject = 8003;      // no request object for the market and command
constexpr int kCodeServerError = 8200;   // server error, unreadable answer, transport or encryption failure

// Outcomes of the request operations.
constexpr int kOutcomeFailed = 0;
constexpr int kOutcomeOk = 1;
constexpr int kOutcomeFollowUp = 2;

// Markets.
constexpr int kMarketAccount = 1;
constexpr int kMarketStock = 2;
constexpr int kMarketUnderwriting = 3;
constexpr int kMarketFuture = 4;
constexpr int kMarketHK = 5;
constexpr int kMarketMixed = 6;

// Service mask bits.
constexpr int kMaskStock = 0x1;
constexpr int kMaskFuture = 0x2;
constexpr int kMaskOption = 0x4;
constexpr int kMaskCombination = 0x8;
constexpr int kMaskHK = 0x10;

// The units of one lot when the caller's lot-size callback knows none for a symbol.
constexpr int kDefaultLotSize = 1000;

}  // namespace ts
