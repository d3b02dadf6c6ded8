#include "ext/marketdata/HQObj.h"

#include <atomic>

namespace {
std::atomic<bool> g_serverOk{false};
}

void HQServerOK() { g_serverOk = true; }
BOOL HQIsServerOK() { return g_serverOk ? TRUE : FALSE; }
void HQServerReset() { g_serverOk = false; }
