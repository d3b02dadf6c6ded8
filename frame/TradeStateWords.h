#pragma once
// A trade service's connection state in words, as the trade report pane and the trade report window show it:
// connected (logged in or online), logging in, not logged in.

#include <string>

std::string TradeStateWords(int state);
