#pragma once
// The data service's own switches for tests and demos: make any call fail, drive the simulated market, raise
// notifications as the service would, and read back what the service was told.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// The calls that can be made to fail (they then return FALSE, 0, a negative value or no records).
enum class HQOp {
  Init, ProcessCmdLine, InitData, RegisterClassFactory, SetAuth, RTConnect, DBConnect, SetPullFreq, RefreshBegin,
  ServerTime, AddTimerEvent, FrameSummary, BackHist, Refresh,
  SInit, GetNotify, AddMsgEvent, AddExchange, RemoveExchange, GetExch, UpdateData,
  AddQuote, UpdateQuote, RemoveQuote, FindSymbol, GetBaseAttrs, GetSymbolInfos, GetExtendAttr, GetSymbol,
  GetSymbolRelation, GetBenchmark, GetQuote, GetTicks, GetBest5, GetKLines, GetNews, BackProc,
  RemoveEvent,
  CmdInit, CmdConnect, CmdCreateRequest,
  GetDBData, GetHistory, GetSpreadRule,
  Count_
};

void HQTestSetFail(HQOp op, bool fail);
// Back to the start: no failures, no recorded calls, no pending notifications, a fresh market with the given seed
// on a clock that only moves when driven (HQTestAdvance), no pump thread.
void HQTestReset(std::uint64_t seed = 1);
// As HQTestReset, with the market's clock at a market-local time (HHMMSS) of the tests' start date: a test of the
// minutes before the open starts there.
void HQTestResetAt(std::uint64_t seed, int hhmmss);
// As HQTestReset, but with the market a person's demo start at that wall-clock time (UTC ms) makes: the trading
// day opens, and its first RT connection trades it from the open to the demo's start point on the market's own
// thread (sim/market/SimDemoDay.h) before the pump moves it in real time.
void HQTestResetDemo(std::uint64_t seed, std::int64_t wallClockUtcMs);
// Back to the market a new process has: the demo's day of the wall clock's now, on the library's own seed (a test
// that drove a market of its own gives this one back, so that a later demo start in the process trades live).
void HQTestResetAsNew();
// Waits until the demo market's day has been traded up to its start point; FALSE after timeoutMs or while no
// connection started it.
BOOL HQTestWaitDemoReady(int timeoutMs);

// Runs the market for a number of simulated milliseconds on the calling thread; every trade raises the
// notifications its subscriptions ask for (to the HQSInit window; one waits per symbol and kind until pulled).
// Returns the number of trades.
int HQTestAdvance(int milliseconds);
// The market-local date (YYYYMMDD, a weekday) the next HQTestReset starts the market on, at the Taiwan open; 0
// goes back to the fixed Wednesday every other test sees. Charts whose bars depend on the day of the week or
// of the month pick their day with it.
void HQTestSetStartDate(int date);
// The market's average trades a second for HQTestAdvance (no thread).
void HQTestSetRate(int ratePerSecond);
// Demo and load tests: a pump thread advancing the market in real time; ratePerSecond trades a second on
// average (0 stops the pump).
void HQTestSetPumpRate(int ratePerSecond);

// A notification posted and not yet pulled.
struct HQPendingNotify {
  int type = 0;
  LPARAM handle = 0;
};
std::vector<HQPendingNotify> HQTestPendingNotifies();
// Raises a notification to the HQSInit window as the service does. FALSE without a window or when the post fails.
BOOL HQTestRaiseNotify(int type, const std::vector<BYTE>& payload);
// Calls the registered message-event callbacks with a record, as the service's thread would.
void HQTestRaiseMsgEvent(int kind, const std::vector<BYTE>& data);

// The subscribers the service counts for an HTML data item (0: not subscribed).
int HQTestHtmlDataSubscribers(const std::string& service, const std::string& key, const std::string& param);

// What the service was told.
std::vector<int> HQTestExchanges();  // exchanges currently added, ascending
struct HQPullFreq {
  int exchange = 0;
  int frequency = 0;
};
std::vector<HQPullFreq> HQTestPullFreqs();      // every HQSetPullFreq call in order
std::vector<std::string> HQTestUpdateDataCalls(); // every HQUpdateData symbol list in order
struct HQRTOptions {
  int echo = -1;
  int noDelay = -1;
  int echoPeriod = -1;
  std::string monitor;
  std::string exchanges;
};
HQRTOptions HQTestRTOptions();
BOOL HQTestIsRTConnected();
// The refresh calls made since the last clear, in order: "Begin", "Setting", "Symbol <exchange>", "Group",
// "Abort", "End".
std::vector<std::string> HQTestRefreshCalls();
void HQTestClearRefreshCalls();
BOOL HQTestIsDBConnected();
std::string HQTestAuthKey();
std::string HQTestMsgAuthKey();  // what HQMsgSetAuth kept

// Hands a raw record to the alert-event callbacks (HQAddAlertEvent) as the service does, on the calling thread.
void HQTestRaiseAlertEvent(int kind, const std::vector<BYTE>& data);
// The subscriptions of a symbol's tick alert records (HQSymbolAddTick) that stand now; 0 for an unknown id.
int HQTestTickAlertCount(const std::string& id);
