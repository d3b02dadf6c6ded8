/*
 * Turns a symbol's live market state into small JSON texts. One lookup decides which service, key
 * and parameter combinations exist, and the text function goes through it first, so both agree on
 * what is served. Nothing is cached: each call reads the market afresh, and numbers go out as
 * quoted strings.
 */
#include "sim/market/SimHtmlData.h"

#include <cstdio>

#include "sim/market/SimTickLog.h"

namespace {

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  // Unsigned, so UTF-8 bytes from 0x80 up are copied unchanged instead of comparing as negative
  // and being escaped as control characters.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string QuoteText(const CSimMarket& market, const SimSymbol& symbol) {
  const SimQuote quote = market.Quote(symbol);
  // A zero last price blanks every field but id and name, keeping the object's shape the same.
  const bool traded = quote.last != 0;
  std::string text = "{\"id\":" + JsonString(symbol.id) + ",\"name\":" + JsonString(symbol.name);
  text += ",\"last\":" + JsonString(traded ? SimPriceText(quote.last, symbol.decimals) : std::string());
  text += ",\"change\":" +
          JsonString(traded && quote.prevClose != 0 ? SimPriceText(quote.last - quote.prevClose, symbol.decimals)
                                                    : std::string());
  text += ",\"volume\":" + JsonString(traded ? std::to_string(quote.volume) : std::string());
  text += ",\"time\":" + JsonString(traded ? SimTimeText(quote.time) : std::string()) + "}";
  return text;
}

std::string TradesText(const CSimMarket& market, const SimSymbol& symbol) {
  const CSimTickLog& ticks = market.Ticks(symbol);
  std::string text = "[";
  // Counts back from the newest: with 7 ticks it reads indexes 6 to 2. An empty log, as after a
  // new day starts, gives "[]".
  for (std::size_t n = 0; n < static_cast<std::size_t>(kSimHtmlDataTradeCount) && n < ticks.size(); ++n) {
    const SimTick tick = ticks[ticks.size() - 1 - n];
    if (n > 0) text += ",";
    text += "{\"time\":" + JsonString(SimTimeText(tick.time)) + ",\"price\":" +
            JsonString(SimPriceText(tick.price, symbol.decimals)) + ",\"volume\":" + JsonString(std::to_string(tick.volume)) +
            "}";
  }
  return text + "]";
}

}  // namespace

const SimSymbol* SimHtmlDataSymbol(const CSimMarket& market, const std::string& service, const std::string& key,
                                   const std::string& param) {
  if (service != kSimHtmlDataService || (key != kSimHtmlDataQuote && key != kSimHtmlDataTrades)) return nullptr;
  return market.Universe().Find(param);
}

bool SimHtmlDataText(const CSimMarket& market, const std::string& service, const std::string& key,
                     const std::string& param, std::string* text) {
  const SimSymbol* symbol = SimHtmlDataSymbol(market, service, key, param);
  // On false, *text keeps its old content. Past this check any key but the quote's must be the
  // trades key.
  if (symbol == nullptr) return false;
  *text = key == kSimHtmlDataQuote ? QuoteText(market, *symbol) : TradesText(market, *symbol);
  return true;
}
