#pragma once
// The numbers of the trade-service plug-in: string and resource ids, log levels, time-outs and limits, kept in
// one place so no bare number is scattered through the request code. The numbers its caller shares with it
// (result codes, markets, service mask bits) are the interface's, in plugins/interface/TSInterfaceConstants.h.

#include "plugins/interface/TSInterfaceConstants.h"

namespace ts {

// String resources.
constexpr int kStrBrandName = 2000;
constexpr int kStrBrokerCode = 2001;
constexpr int kStrTextValueA = 2002;
constexpr int kStrTextValueB = 2003;
constexpr int kStrHttpStatus = 4000;     // E002
constexpr int kStrNetwork = 4001;        // E001
constexpr int kStrBadFormat = 4002;      // E003
constexpr int kStrUnexpected = 4003;     // E004
constexpr int kStrEncrypt = 4005;        // E006
constexpr int kStrGzip = 4006;           // E007
constexpr int kStrDecrypt = 4007;        // E008
constexpr int kStrUndefined = 4008;      // E009

// Configuration text resources (index 0 to 4 of GetConfigText) and the logo picture.
constexpr int kTextLayout = 3001;
constexpr int kTextColorSet = 3000;
constexpr int kTextHomeGroup = 3002;  // the broker's home group of trade views
constexpr int kTextTradeViewSet = 3003;
constexpr int kTextTradeBook = 3004;  // the trade book's group of trade views
constexpr int kConfigTextCount = 5;
constexpr int kBitmapLogo = 2500;

// Log levels of the plug-in's two logs.
constexpr int kLogFailure = 8;
constexpr int kLogNotice = 16;
constexpr int kLogInfo = 64;
constexpr int kLogTrace = 256;

// Log level bits: which answers are written whole into the request log.
constexpr int kLogBitTrade = 1;
constexpr int kLogBitCertificate = 2;
constexpr int kLogBitListQuery = 4;

// Defaults and limits.
constexpr int kDefaultTimeout = 120;          // seconds
constexpr int kConnectionCheckTimeout = 120;  // seconds
constexpr int kDefaultStockResetTime = 200;   // HHMM
constexpr int kDefaultFutureResetTime = 130;  // HHMM
constexpr int kDefaultExpireTime = 30;
constexpr int kDefaultLogLevelBits = 7;
constexpr int kSecondsPerDay = 86400;
constexpr int kBufferStep = 1024;
constexpr int kFormatPieceLimit = 2048;
constexpr int kKeyIndexLines = 32;            // lines of the pass-phrase table
constexpr int kDailyKeyLength = 16;
constexpr int kSignatureLength = 16;
constexpr int kSignSaltLength = 14;
constexpr int kFieldKeyLength = 36;
constexpr int kDefaultAnswerLimit = 64 * 1024 * 1024;  // bytes of an answer, received or inflated
// The rows read from an answer (the records text and the typed rows) may take at most this many bytes for each
// byte of the answer, plus the slack: an answer of many near-empty rows is refused, not grown into gigabytes.
constexpr int kResultBytesPerAnswerByte = 16;
constexpr int kResultBudgetSlack = 1024 * 1024;
constexpr int kLogTextLimit = 64 * 1024;      // bytes of a log line or of its block (an answer) written whole

}  // namespace ts
