#pragma once
// What the quick-trade windows need of the market-if-touched engine's own classes, which lie in the strategy
// library above them: building a task for an order and handing it to the engine, and reading a row of the
// engine's notifications. Start-up registers the strategy library's two functions; until then (and in a program
// without the engine) no task is made and no row is read.

#include <string>

class COrder;
class IMITHost;
class IZROrder;
class IZRQTRecord;

// A row of an engine notification as the quick-trade windows read it: a header row (kind 1) names the account
// and product, a task row the task's id and its order (the row's own; copy it to keep it).
struct QTMITRow {
  int kind = 0;
  std::string account;
  std::string id;
  std::string product;
  const IZROrder* order = nullptr;
};

struct QTMITHooks {
  // Builds a task under the id for the order (taken over: freed when no task can be built) that goes out when
  // the market touches its user price from the direction (1 from below, 2 from above), moved by the price steps,
  // and hands it to the host; the host's answer, 0 when nothing was handed over.
  int (*addTask)(IMITHost* host, const std::string& id, IZROrder* order, int priceSteps, int direction) = nullptr;
  // Reads a notification row; FALSE for null or a row of another kind of source.
  bool (*readRow)(const IZRQTRecord* row, QTMITRow* out) = nullptr;
};

void SetQTMITHooks(const QTMITHooks& hooks);
const QTMITHooks& GetQTMITHooks();
