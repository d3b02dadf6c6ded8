#pragma once
// What the web pages' fuzz targets share: the small universe they ask for quotes and ticks of (two symbols with
// a name that needs escaping, a last price and one tick each; set once, and the log lines of bad requests are
// not written), and the check that an answer to a page is JSON text.
#include <memory>
#include <string>

#include <json/reader.h>
#include <json/value.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "fuzz/QuietLog.h"

inline bool SetUpQuoteUniverse() {
  QuietMainLog();
  for (const char* id : {"2330.TW", "1101.TW"}) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id, 1), CStockAttr(id, 1, 1));
    CQuoteStore::SetField(id, kFieldName, 0, "名\"稱\\\n");
    CQuoteStore::SetField(id, kFieldLast, 100, "1.00");
    QuoteFields tick;
    tick[kFieldLast] = QuoteValue{100, "1.00", true};
    CQuoteStore::AddTick(id, 1, tick);
  }
  return true;
}

inline bool ParsesAsJson(const std::string& text) {
  Json::Value value;
  std::string errors;
  std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  return reader->parse(text.data(), text.data() + text.size(), &value, &errors);
}
