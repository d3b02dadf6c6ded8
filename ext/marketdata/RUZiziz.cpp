/*
 * Answers the quote library's calls from the simulated market: symbol search, attributes,
 * relations, quotes, bars, subscriptions and notifications. A call typically asks Fails whether it
 * is switched to fail, finds its symbols in the universe, reads the market inside WithMarket and
 * turns the fixed-point prices into doubles. Calls that return record lists collect them in a
 * vector and pass it to HandOut, which gives the caller an array. Symbols are also known by
 * handles made from their place in the universe, and notifications wait in the library until
 * HQGetNotify pulls them.
 */
#include "ext/marketdata/RUZiziz.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <map>

#include "ext/marketdata/AlertRecord.h"
#include "ext/marketdata/HQFixPages.h"
#include "ext/marketdata/HQLibrary.h"
#include "ext/marketdata/HQMonthLetterCode.h"
#include "platform/core/FrequencyTable.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/Wnd.h"
#include "sim/market/KLineBuilder.h"
#include "sim/market/SimAverageVolume.h"
#include "sim/market/SimExtendAttrs.h"
#include "sim/market/SimCellPages.h"
#include "sim/market/SimTextPages.h"
#include "sim/market/SimPreMarket.h"
#include "sim/market/SimMarketGroups.h"
#include "sim/market/SimOptionChain.h"
#include "sim/market/SimRelated.h"
#include "sim/market/SimRelatedFutures.h"
#include "sim/market/SimSectors.h"

namespace {
using hqlib::Lib;
using hqlib::Fails;

// Copies text into a fixed field, zero-terminated, never ending in half a UTF-8 character.
void CopyField(char* field, size_t size, const std::string& text) {
  // The whole field is cleared first, which supplies the terminator and leaves no old bytes behind
  // a short text. The size must be at least 1, since size - 1 is unsigned.
  std::memset(field, 0, size);
  // At most size - 1 bytes fit. When the cut falls inside a character, the loop steps back to that
  // character's first byte and drops it whole: three 3-byte characters (9 bytes) in a field of 8
  // start with n = 7, byte 7 is a continuation byte, so n becomes 6 and two characters are copied.
  size_t n = std::min(size - 1, text.size());
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(field, text.data(), n);
}

// Overwrites the whole record, padding included, so it must run before a caller sets anything of
// its own in info. The value field carries the symbol's type, narrowed to 16 bits as the exchange
// is.
void FillInfo(SymbolInfo& info, const SimSymbol& s) {
  std::memset(&info, 0, sizeof info);
  info.exchange = static_cast<std::uint16_t>(s.exchange);
  CopyField(info.id, sizeof info.id, s.id);
  CopyField(info.id2, sizeof info.id2, s.tradeId);
  CopyField(info.name, sizeof info.name, s.name);
  info.value = static_cast<std::uint16_t>(s.type);
}

// Both outputs are cleared before the checks, so each FALSE leaves null and 0 in whichever of them
// was given. An empty list is FALSE too, which makes a call switched to fail look the same as one
// that found nothing. The array comes from new[] and now belongs to the caller, who frees it with
// delete[].
template <class T>
BOOL HandOut(const std::vector<T>& items, T** records, int* count) {
  if (records) *records = nullptr;
  if (count) *count = 0;
  if (records == nullptr || count == nullptr || items.empty()) return FALSE;
  *records = new T[items.size()];
  std::copy(items.begin(), items.end(), *records);
  *count = static_cast<int>(items.size());
  return TRUE;
}

// Unknown ids are skipped without a trace, so the result can be shorter than the request and its
// positions need not line up with it. The pointers lead into the universe's own symbols and are
// not to be freed.
std::vector<const SimSymbol*> KnownOf(const std::string& ids) {
  std::vector<const SimSymbol*> out;
  for (const std::string& id : SplitSymbolIds(ids))
    if (const SimSymbol* s = Lib().Universe().Find(id)) out.push_back(s);
  return out;
}

// Scans the universe once. Kinds 1 and 2 collect what is written on the symbol (warrants, then
// futures and options), kind 3 and the sector peers collect its neighbours, and the underlying is
// added after the loop because it is a single lookup. An option product has its own meaning for
// the kind numbers and leaves early. A kind that matches nothing gives an empty list.
std::vector<const SimSymbol*> Related(const SimSymbol& s, int kind) {
  std::vector<const SimSymbol*> out;
  const CSimUniverse& u = Lib().Universe();
  // An option product's relations: kind 4 its contracts, kind 3 its underlyings, kind 5 its spot.
  if (s.kind == SimKind::OptionProduct) {
    const int start = Lib().WithMarket([](CSimMarket& m) { return m.StartDate(); });
    for (const std::string& id : SimProductRelated(u, s.id, kind, start))
      if (const SimSymbol* related = u.Find(id)) out.push_back(related);
    return out;
  }
  for (const SimSymbol& o : u.Symbols()) {
    if (o.index == s.index) continue;
    switch (kind) {
      case 1:
        if (o.underlying == s.id && o.kind == SimKind::Warrant) out.push_back(&o);
        break;
      case 2:
        if (o.underlying == s.id && (o.kind == SimKind::Futures || o.kind == SimKind::Option)) out.push_back(&o);
        break;
      case 3:
      case kSimRelationSectorPeers:
        // Without the test for an empty sector, symbols that have none would all count as each
        // other's peers.
        if (!s.sector.empty() && o.sector == s.sector && o.exchange == s.exchange) out.push_back(&o);
        break;
      default:
        break;
    }
  }
  // Kind 4 the underlying of a derivative; kind 5 the codes whose headlines concern the symbol (the news filter
  // watches them with it): for a derivative the underlying it rests on.
  if ((kind == 4 || kind == kSimRelationNewsCodes) && !s.underlying.empty())
    if (const SimSymbol* under = u.Find(s.underlying)) out.push_back(under);
  return out;
}

// The option chain's attributes: a contract's 3, a futures' month 2, a product's 17 and 19; other symbols keep
// their texts of those numbers.
bool IsChainAttr(const SimSymbol& s, int kind) {
  // A false answer is no error: HQGetExtendAttr then goes on to its later branches, so one number
  // can name a chain attribute for one symbol and another text for the next.
  if (kind == kSimExtAttrContract) return SimChainContractOf(s.id) != nullptr;
  if (kind == kSimExtAttrFuturesMonth) return s.kind == SimKind::Futures;
  return s.kind == SimKind::OptionProduct && (kind == kSimExtAttrUnderlying || kind == kSimExtAttrFurtherProducts);
}

// Undoes HQGetSymbol's index + 1: handle 1 is the first symbol, and with 100 symbols handle 100 is
// the last while 0 and 101 give null. This relies on each symbol's index being its position in
// Symbols().
const SimSymbol* BySymbolHandle(LPARAM handle) {
  const auto& symbols = Lib().Universe().Symbols();
  if (handle <= 0 || handle > static_cast<LPARAM>(symbols.size())) return nullptr;
  return &symbols[static_cast<size_t>(handle - 1)];
}

// Only prices are converted; volumes, amount, date and time go over as the market holds them. The
// tick count is passed in because it comes from the symbol's tick list and not from the quote.
HQQuoteRecord ToRecord(const SimSymbol& s, const SimQuote& q, int tickCount) {
  HQQuoteRecord r;
  r.id = s.id;
  r.exchange = s.exchange;
  r.prevClose = SimPriceToDouble(q.prevClose);
  r.open = SimPriceToDouble(q.open);
  r.high = SimPriceToDouble(q.high);
  r.low = SimPriceToDouble(q.low);
  r.last = SimPriceToDouble(q.last);
  r.bid = SimPriceToDouble(q.best5.bid[0]);
  r.ask = SimPriceToDouble(q.best5.ask[0]);
  r.volume = q.volume;
  r.lastVolume = q.lastVolume;
  r.amount = q.amount;
  r.tickCount = tickCount;
  r.time = q.time;
  r.date = q.date;
  return r;
}

HQKLineRecord ToBar(const SimBar& b) {
  HQKLineRecord r;
  r.date = b.date;
  r.time = b.time;
  r.open = SimPriceToDouble(b.open);
  r.high = SimPriceToDouble(b.high);
  r.low = SimPriceToDouble(b.low);
  r.close = SimPriceToDouble(b.close);
  r.volume = b.volume;
  return r;
}
}  // namespace

// All checks come before SetWindow, so a refused call leaves the window of an earlier successful
// one in place.
BOOL HQSInit(HWND hwnd, int, const std::string&, const std::string& identity, int) {
  if (Fails(HQOp::SInit) || identity.empty() || !::IsWindow(hwnd)) return FALSE;
  Lib().SetWindow(hwnd);
  return TRUE;
}

void HQSFini() { Lib().SetWindow(nullptr); }

BOOL HQGetNotify(LPARAM handle, void* buffer, int* type, WPARAM) {
  if (buffer == nullptr || type == nullptr) return FALSE;
  // The buffer must hold HQ_NOTIFY_SIZE bytes whatever the payload's length, because it is cleared
  // in full before the pull, even when the call then returns FALSE. A longer payload is cut to
  // that size. The type is written only on success.
  std::memset(buffer, 0, HQ_NOTIFY_SIZE);
  int storedType = 0;
  std::vector<BYTE> payload;
  // Pulling takes the notification whatever happens next: a handle is pulled once.
  if (!Lib().Pull(handle, &storedType, &payload)) return FALSE;
  if (Fails(HQOp::GetNotify)) return FALSE;
  // A notification without a payload (the server clock's) leaves the buffer zeroed.
  if (!payload.empty()) std::memcpy(buffer, payload.data(), std::min<size_t>(payload.size(), HQ_NOTIFY_SIZE));
  *type = storedType;
  return TRUE;
}

// Message and alert callbacks go through the same library functions and are told apart by the
// flag, false for messages and true for alerts. A callback must be removed by the call that
// matches the one that added it. Both kinds share the failure switches AddMsgEvent and
// RemoveEvent, so failing one kind fails the other.
BOOL HQAddMsgEvent(HQMsgEventProc proc) {
  if (Fails(HQOp::AddMsgEvent)) return FALSE;
  return Lib().AddMsgEvent(proc, false) ? TRUE : FALSE;
}
BOOL HQRemoveMsgEvent(HQMsgEventProc proc) {
  if (Fails(HQOp::RemoveEvent)) return FALSE;
  return Lib().RemoveMsgEvent(proc, false) ? TRUE : FALSE;
}
BOOL HQAddAlertEvent(HQMsgEventProc proc) {
  if (Fails(HQOp::AddMsgEvent)) return FALSE;
  return Lib().AddMsgEvent(proc, true) ? TRUE : FALSE;
}
BOOL HQRemoveAlertEvent(HQMsgEventProc proc) {
  if (Fails(HQOp::RemoveEvent)) return FALSE;
  return Lib().RemoveMsgEvent(proc, true) ? TRUE : FALSE;
}

BOOL HQAddExchange(int exchange) {
  if (Fails(HQOp::AddExchange) || !Lib().AddExchange(exchange)) return FALSE;
  std::uint16_t id = static_cast<std::uint16_t>(exchange);
  // Posted after the exchange has been added, so a window that reacts by asking for the symbol
  // table finds it in the set. The payload is the 16-bit exchange id. The result of the post is
  // not looked at: the exchange stays added even when there is no window to tell.
  Lib().Post(HQ_NOTIFY_SYMBOL_TABLE, &id, sizeof id);
  return TRUE;
}

BOOL HQRemoveExchange(int exchange) {
  if (Fails(HQOp::RemoveExchange)) return FALSE;
  return Lib().RemoveExchange(exchange) ? TRUE : FALSE;
}

BOOL HQGetExch(HQExchange** records, int* count, int) {
  // Going through HandOut with an empty list clears the caller's outputs, which a plain return of
  // FALSE would leave as they were.
  if (Fails(HQOp::GetExch)) return HandOut<HQExchange>({}, records, count);
  std::vector<HQExchange> out;
  for (const SimExchange& e : Lib().Universe().Exchanges()) {
    HQExchange r;
    std::memset(&r, 0, sizeof r);
    r.id = static_cast<std::uint16_t>(e.id);
    CopyField(r.code, sizeof r.code, e.code);
    CopyField(r.name, sizeof r.name, e.name);
    r.symbolCount = static_cast<std::int32_t>(Lib().Universe().OfExchange(e.id).size());
    r.listed = e.listed;
    out.push_back(r);
  }
  return HandOut(out, records, count);
}

// The HQRTSet functions just record their value, which HQTestRTOptions reads back. WithTold passes
// on the lambda's result, hence the returned assignment here and the dummy 0 in the setters for
// texts.
void HQRTSetEcho(int echo) {
  Lib().WithTold([&](CHQLibrary::Told& t) { return t.rt.echo = echo; });
}
void HQRTSetNoDelay(int noDelay) {
  Lib().WithTold([&](CHQLibrary::Told& t) { return t.rt.noDelay = noDelay; });
}
void HQRTSetEchoPeriod(int period) {
  Lib().WithTold([&](CHQLibrary::Told& t) { return t.rt.echoPeriod = period; });
}
void HQRTSetMonitorSymbol(const std::string& symbols) {
  Lib().WithTold([&](CHQLibrary::Told& t) {
    t.rt.monitor = symbols;
    return 0;
  });
}
void HQRTSetExch(const std::string& exchanges) {
  Lib().WithTold([&](CHQLibrary::Told& t) {
    t.rt.exchanges = exchanges;
    return 0;
  });
}

// The list is recorded as given, before any lookup, so HQTestUpdateDataCalls shows unknown ids as
// well. The result is TRUE even when no id is known and nothing is posted.
BOOL HQUpdateData(const std::string& symbols, int, const std::string&) {
  if (Fails(HQOp::UpdateData)) return FALSE;
  Lib().WithTold([&](CHQLibrary::Told& t) {
    t.updateData.push_back(symbols);
    return 0;
  });
  // One notification for each known symbol, its id sent with the terminating zero: "2330.TW" makes
  // a payload of 8 bytes.
  for (const SimSymbol* s : KnownOf(symbols)) Lib().Post(HQ_NOTIFY_QUOTE, s->id.c_str(), s->id.size() + 1);
  return TRUE;
}

// The result is the subscription handle that HQUpdateQuote and HQRemoveQuote take, with 0 for a
// call switched to fail.
int HQAddQuote(const std::string& symbols, int kind, int) {
  if (Fails(HQOp::AddQuote)) return 0;
  return Lib().AddSubscription(symbols, kind);
}

BOOL HQUpdateQuote(int handle, const std::string& symbols, int kind, int) {
  if (Fails(HQOp::UpdateQuote)) return FALSE;
  return Lib().UpdateSubscription(handle, symbols, kind) ? TRUE : FALSE;
}

BOOL HQRemoveQuote(int handle, int, int) {
  if (Fails(HQOp::RemoveQuote)) return FALSE;
  return Lib().RemoveSubscription(handle) ? TRUE : FALSE;
}

namespace {
BOOL Find(const std::string& text, int exchange, SymbolInfo** records, int* count, int max) {
  std::vector<SymbolInfo> out;
  const std::string trimmed = TrimWhitespace(text);
  const std::string wanted = Upper(trimmed);
  // Every text contains the empty one, so a blank search would return the whole universe; it gives
  // no records instead.
  if (!wanted.empty() && !Fails(HQOp::FindSymbol)) {
    for (const SimSymbol& s : Lib().Universe().Symbols()) {
      if (exchange > 0 && s.exchange != exchange) continue;
      // Ids are compared in upper case and names as typed, both at any position: "2330.tw" and
      // "33" both find 2330.TW. Matches keep the universe's order and are not ranked, so with a
      // limit the earliest ones win.
      if (Upper(s.id).find(wanted) == std::string::npos && s.name.find(trimmed) == std::string::npos) continue;
      SymbolInfo info;
      FillInfo(info, s);
      out.push_back(info);
      // Checked after the record is added, so a max of 1 gives exactly one record. A max of 0 or
      // less sets no limit.
      if (max > 0 && static_cast<int>(out.size()) >= max) break;
    }
  }
  return HandOut(out, records, count);
}
}  // namespace

BOOL HQFindSymbol(const std::string& text, SymbolInfo** records, int* count, int, int, int max) {
  return Find(text, 0, records, count, max);
}

BOOL HQFindSymbol2(const std::string& text, const std::string& exchange, SymbolInfo** records, int* count, int, int,
                   int max) {
  int exch = std::atoi(exchange.c_str());
  // atoi gives 0 for text that is not a number, and Find takes 0 as every exchange. Without this
  // return a malformed exchange would widen the search instead of finding nothing.
  if (exch <= 0) return HandOut<SymbolInfo>({}, records, count);
  return Find(text, exch, records, count, max);
}

BOOL HQGetBaseAttrs(const std::string& ids, HQBaseAttr** records, int* count, int) {
  std::vector<HQBaseAttr> out;
  if (!Fails(HQOp::GetBaseAttrs)) {
    for (const SimSymbol* s : KnownOf(ids)) {
      HQBaseAttr a;
      std::memset(&a, 0, sizeof a);
      FillInfo(a.info, *s);
      a.symbolType = static_cast<std::uint16_t>(s->type);
      a.subType = static_cast<std::uint16_t>(s->subType);
      a.decimals = static_cast<std::uint16_t>(s->decimals);
      a.lotSize = s->lot;
      // The quote library numbers its tables from 1 in the simulated market's order.
      a.spreadTable = static_cast<std::uint16_t>(static_cast<int>(s->rule) + 1);
      std::int64_t prevClose = Lib().WithMarket([&](CSimMarket& m) { return m.Quote(*s).prevClose; });
      // Scales the close to a whole number with the symbol's own decimals. Prices carry four
      // decimals, so for a symbol with 2 the unit falls from 10000 to 100, and 580.25, held as
      // 5802500, becomes 58025. The unit stops at 1, which keeps the division valid for symbols
      // with more than four decimals; digits below the unit are cut off, not rounded.
      std::int64_t unit = kSimPriceScale;
      for (int d = 0; d < s->decimals && unit > 1; ++d) unit /= 10;
      a.prevClose = static_cast<std::int32_t>(prevClose / unit);
      // The trading sections in the order of the trading day (a night session first, split at midnight).
      const std::vector<int> sections = CSimUniverse::TradeTimes(*s);
      // Sections beyond the record's slots are dropped, and slots without a section keep the 0 of
      // the memset.
      for (size_t i = 0; i < std::size(a.sessions) && i < sections.size(); ++i) a.sessions[i] = sections[i];
      CopyField(a.nameUtf8, sizeof a.nameUtf8, s->name);
      const int start = Lib().WithMarket([](CSimMarket& m) { return m.StartDate(); });
      // The option chain's read id takes precedence, and the sector alias is used only where the
      // chain has none. The chain is reckoned from the market's start date and not the machine's
      // clock, so a market started on a fixed day gives the same ids on each run.
      const std::string chainRead = SimChainReadID(*s, start);
      CopyField(a.readId, sizeof a.readId, chainRead.empty() ? SimSectorAliasReadID(s->id) : chainRead);
      CopyField(a.spotId, sizeof a.spotId, SimChainSpotID(*s));
      CopyField(a.subExchange, sizeof a.subExchange, s->subExchange);
      CopyField(a.currency, sizeof a.currency, CSimUniverse::Currency(*s));
      out.push_back(a);
    }
  }
  return HandOut(out, records, count);
}

BOOL HQGetSymbolInfos(const std::string& ids, SymbolInfo** records, int* count) {
  std::vector<SymbolInfo> out;
  if (!Fails(HQOp::GetSymbolInfos)) {
    for (const SimSymbol* s : KnownOf(ids)) {
      SymbolInfo info;
      FillInfo(info, *s);
      out.push_back(info);
    }
  }
  return HandOut(out, records, count);
}

BOOL HQGetExchSymbols(int exchange, SymbolInfo** records, int* count) {
  std::vector<SymbolInfo> out;
  if (!Fails(HQOp::GetSymbolInfos)) {
    auto symbols = Lib().Universe().OfExchange(exchange);
    // Sorts a local list of pointers. The universe's own order must not change, since symbol
    // handles are positions in it.
    std::sort(symbols.begin(), symbols.end(), [](const SimSymbol* a, const SimSymbol* b) { return a->code < b->code; });
    for (const SimSymbol* s : symbols) {
      SymbolInfo info;
      FillInfo(info, *s);
      out.push_back(info);
    }
  }
  return HandOut(out, records, count);
}

// Each known id gets a record, even when its text is empty. The first branch that fits decides: a
// kind with a text of its own never falls through to the general ones at the end, which describe a
// symbol by its contract terms, its underlying alone, or its sector. A new kind therefore has to
// be tested above those.
BOOL HQGetExtendAttr(const std::string& ids, int kind, HQExtAttr** records, int* count) {
  std::vector<HQExtAttr> out;
  if (!Fails(HQOp::GetExtendAttr)) {
    for (const SimSymbol* s : KnownOf(ids)) {
      HQExtAttr a;
      std::memset(&a, 0, sizeof a);
      // The field is unsigned, so a negative kind is reported as 0; the branches below still test
      // the kind as it was passed.
      a.kind = static_cast<std::uint16_t>(kind < 0 ? 0 : kind);
      std::string text;
      if (kind == kHqExtAttrRelated) {
        text = SimRelatedAttr(*s);
        // A sector's member names its sectors, whose volume its weight is reckoned against.
        if (text.empty()) text = Lib().WithMarket([s](CSimMarket& m) { return SimSectorMemberAttr(m, *s); });
      } else if (IsSimExtendAttr(kind)) {
        text = SimExtendAttr(*s, kind);
      } else if (IsChainAttr(*s, kind)) {
        text = SimChainAttr(*s, kind, Lib().WithMarket([](CSimMarket& m) { return m.StartDate(); }));
      } else if (kind == kHqExtAttrFixPage) {
        text = SimTextPageAttr(*s);
      } else if (kind == kSimExtAttrPreMarket) {
        text = SimPreMarketAttr(*s);
      } else if (kind == kSimExtAttrRelatedFutures) {
        text = SimRelatedFuturesAttr(Lib().Universe(), *s, Lib().WithMarket([](CSimMarket& m) { return m.StartDate(); }));
      } else if (kind == kSimExtAttrAverageVolume) {
        text = SimAverageVolumeAttr(*s, Lib().WithMarket([](CSimMarket& m) { return m.Seed(); }));
      } else if (kind == kSimExtAttrWarrantGroup) {
        text = SimWarrantGroupAttr(*s, !Lib().Universe().WarrantsOn(s->id).empty());
      } else if (!s->underlying.empty() && s->strike > 0) {
        // The strike is written in the units the symbol stores, without scaling. The side is a
        // single character and is put in as text. The expiry part follows only when the market
        // gives a date above 0, so readers must accept the text without it.
        text = "U=" + s->underlying + ";K=" + std::to_string(s->strike) + ";S=" + std::string(1, s->side);
        const int expiry = Lib().WithMarket([s](CSimMarket& m) { return m.ExpiryDate(*s); });
        if (expiry > 0) text += ";E=" + std::to_string(expiry);
      }
      else if (!s->underlying.empty())
        text = "U=" + s->underlying;
      else
        text = s->sector;
      CopyField(a.text, sizeof a.text, text);
      out.push_back(a);
    }
  }
  return HandOut(out, records, count);
}

// Symbols without a cell page are left out, so owners tells which requested id each record belongs
// to: if the second of three ids has none, the two records come with owners 0 and 2. Both arrays
// have count elements and are freed separately with delete[]. A caller that does not need the
// positions may pass null for owners.
BOOL HQGetFixPageEntries(const std::string& ids, HQExtAttr** records, int** owners, int* count) {
  std::vector<HQExtAttr> out;
  std::vector<int> places;
  if (owners != nullptr) *owners = nullptr;
  if (!Fails(HQOp::GetExtendAttr)) {
    const std::vector<std::string> list = SplitSymbolIds(ids);
    for (size_t i = 0; i < list.size(); ++i) {
      const SimSymbol* s = Lib().Universe().Find(list[i]);
      const std::string text = s != nullptr ? SimCellPageAttr(*s) : std::string();
      if (text.empty()) continue;
      HQExtAttr a;
      std::memset(&a, 0, sizeof a);
      a.kind = static_cast<std::uint16_t>(kSimCellPageEntryCode);
      CopyField(a.text, sizeof a.text, text);
      out.push_back(a);
      places.push_back(static_cast<int>(i));
    }
  }
  // The owners array is allocated only after the records were handed out, so a FALSE leaves
  // nothing for the caller to free.
  if (!HandOut(out, records, count)) return FALSE;
  if (owners != nullptr) {
    *owners = new int[places.size()];
    std::copy(places.begin(), places.end(), *owners);
  }
  return TRUE;
}

// Handles count from 1 so that 0 can mean no symbol; BySymbolHandle turns them back.
LPARAM HQGetSymbol(const std::string& id) {
  if (Fails(HQOp::GetSymbol)) return 0;
  const SimSymbol* s = Lib().Universe().Find(TrimWhitespace(id));
  return s == nullptr ? 0 : static_cast<LPARAM>(s->index + 1);
}

// A handle is a plain number with nothing allocated behind it, so there is nothing to give back.
void HQReleaseSymbol(LPARAM) {}

namespace {
// Both callers use BySymbolHandle's result without a test of their own, so the check for a valid
// handle here must stay.
bool IsTickAlertRequest(LPARAM symbol, int mode, int recordKind) {
  return BySymbolHandle(symbol) != nullptr && mode == HQ_TICK_ALERT_REALTIME && recordKind == kAlertRecordKindTick;
}
}  // namespace

BOOL HQSymbolAddTick(LPARAM symbol, int mode, int recordKind) {
  if (!IsTickAlertRequest(symbol, mode, recordKind)) return FALSE;
  return Lib().AddTickAlert(BySymbolHandle(symbol)->index) ? TRUE : FALSE;
}

BOOL HQSymbolRemoveTick(LPARAM symbol, int mode, int recordKind) {
  if (!IsTickAlertRequest(symbol, mode, recordKind)) return FALSE;
  return Lib().RemoveTickAlert(BySymbolHandle(symbol)->index) ? TRUE : FALSE;
}

BOOL HQGetSymbolRelation(LPARAM symbol, int kind, SymbolInfo** records, int* count) {
  std::vector<SymbolInfo> out;
  const SimSymbol* s = BySymbolHandle(symbol);
  if (s != nullptr && !Fails(HQOp::GetSymbolRelation)) {
    for (const SimSymbol* o : Related(*s, kind)) {
      SymbolInfo info;
      FillInfo(info, *o);
      out.push_back(info);
    }
  }
  return HandOut(out, records, count);
}

BOOL HQGetSymbolRelationID(const std::string& id, int kind, char** ids, int* count) {
  if (ids) *ids = nullptr;
  if (count) *count = 0;
  const SimSymbol* s = Lib().Universe().Find(TrimWhitespace(id));
  if (s == nullptr || ids == nullptr || count == nullptr || Fails(HQOp::GetSymbolRelation)) return FALSE;
  auto related = Related(*s, kind);
  if (related.empty()) return FALSE;
  *ids = new char[related.size() * HQ_RELATION_ID_SIZE];
  // Each id fills a slot of fixed width, padded with blanks and without a terminating zero; a
  // longer id is cut. Readers must step by HQ_RELATION_ID_SIZE, trim the blanks and stop by count,
  // not treat the block as a C string.
  std::memset(*ids, ' ', related.size() * HQ_RELATION_ID_SIZE);
  for (size_t i = 0; i < related.size(); ++i)
    std::memcpy(*ids + i * HQ_RELATION_ID_SIZE, related[i]->id.data(),
                std::min<size_t>(HQ_RELATION_ID_SIZE, related[i]->id.size()));
  *count = static_cast<int>(related.size());
  return TRUE;
}

// A benchmark record's weight: shown by default, or not.
constexpr const char* kBenchShownWeight = "1.00";
constexpr const char* kBenchHiddenWeight = "0.00";

BOOL HQGetSymbolBenchmark(LPARAM symbol, HQBenchmark** items, int* count) {
  std::vector<HQBenchmark> out;
  const SimSymbol* s = BySymbolHandle(symbol);
  if (s != nullptr && !Fails(HQOp::GetBenchmark)) {
    // The benchmarks with their weights; a weight of 0 is a benchmark not shown by default.
    std::vector<std::pair<std::string, const char*>> benches;
    // A symbol with an underlying is measured against that alone, whatever its exchange. An index
    // without one gets no benchmark.
    if (!s->underlying.empty()) {
      benches.push_back({s->underlying, kBenchShownWeight});
    } else if (s->kind != SimKind::Index) {
      // The exchange's main index first (the one benchmark callers that want a single one take); Hong Kong stocks
      // are also compared with the index of the mainland enterprises listed there, Taiwan's listed stocks with
      // the over-the-counter index, not shown until the user asks.
      static const std::map<int, std::vector<std::pair<std::string, const char*>>> kMainIndexes = {
          {HQ_EXCH_TW, {{"TSE.TW", kBenchShownWeight}, {"OTC.TW", kBenchHiddenWeight}}},
          {HQ_EXCH_TF, {{"TSE.TW", kBenchShownWeight}}},
          {HQ_EXCH_HK, {{"HSI.HK", kBenchShownWeight}, {"HSCEI.HK", kBenchShownWeight}}},
          {HQ_EXCH_SH, {{"000001.SH", kBenchShownWeight}}},
          {HQ_EXCH_SZ, {{"399001.SZ", kBenchShownWeight}}}};
      // An exchange that is not in the table leaves the list empty, which HandOut reports as
      // FALSE.
      auto found = kMainIndexes.find(s->exchange);
      if (found != kMainIndexes.end()) benches = found->second;
    }
    for (const auto& [bench, weight] : benches) {
      HQBenchmark b;
      std::memset(&b, 0, sizeof b);
      CopyField(b.id, sizeof b.id, bench);
      CopyField(b.weight, sizeof b.weight, weight);
      out.push_back(b);
    }
  }
  return HandOut(out, items, count);
}

BOOL HQGetTradeSymbolInfo2(const std::string& id, SymbolInfo* info) {
  if (info == nullptr) return FALSE;
  // Cleared before the remaining checks, so a FALSE leaves a zeroed record and not the caller's
  // old contents. An index is refused here just as an unknown id is, although HQGetTradeID does
  // answer for one.
  std::memset(info, 0, sizeof *info);
  if (Fails(HQOp::GetSymbol)) return FALSE;
  const SimSymbol* s = Lib().Universe().Find(TrimWhitespace(id));
  if (s == nullptr || s->kind == SimKind::Index) return FALSE;
  FillInfo(*info, *s);
  return TRUE;
}

std::string HQGetTradeID(const std::string& id) {
  if (Fails(HQOp::GetSymbol)) return {};
  const SimSymbol* s = Lib().Universe().Find(TrimWhitespace(id));
  return s == nullptr ? std::string() : s->tradeId;
}

std::string HQGetSymbolIDByTradeID(const std::string& tradeId, BOOL derivative) {
  const std::string wanted = TrimWhitespace(tradeId);
  if (wanted.empty() || Fails(HQOp::GetSymbol)) return {};
  for (const SimSymbol& s : Lib().Universe().Symbols()) {
    if (s.kind == SimKind::Index) continue;
    const bool isDerivative = s.kind == SimKind::Futures || s.kind == SimKind::Option;
    // The same trade id may be asked for on either side, so the flag has to agree as well as the
    // text. Warrants count as non-derivative. The comparison with FALSE accepts any non-zero BOOL.
    // Case matters in the id, and the first match in the universe's order is taken.
    if (isDerivative == (derivative != FALSE) && s.tradeId == wanted) return s.id;
  }
  return {};
}

namespace {

// The option chain's monthly contract or the calendar month's futures whose month-letter code (HQMonthLetterCode.h)
// that is, its year and month those of its expiry; empty when none is. (The near and next futures TXF00 and TXF01
// keep the trade ids the orders use.)
std::string MonthLetterSymbol(const std::string& code) {
  // Works backwards: it builds the month-letter code of each candidate contract and compares it
  // with the wanted one, so the code never has to be taken apart. Expiries are counted from the
  // market's start date.
  const int start = Lib().WithMarket([](CSimMarket& m) { return m.StartDate(); });
  std::string monthFutures;
  for (const SimSymbol& s : Lib().Universe().Symbols()) {
    if (s.kind == SimKind::Futures) {
      // The near and next futures the orders trade (TXF00) come before the calendar month's own (FITXN05), so a
      // list's near month comes back as it went.
      const SimMonthFutures* f = SimMonthFuturesOf(s.id);
      const std::string product = SimFuturesExchangeCode(s);
      const int expiry = SimFuturesExpiry(s, start);
      // The prefix test only rules out other products cheaply; the comparison of the full code
      // below decides.
      if (product.empty() || expiry == 0 || code.compare(0, product.size(), product) != 0) continue;
      // An expiry of 20270317 gives the digit '7' (2027 % 10) and the month 3. With one digit for
      // the year, codes repeat every ten years.
      const char yearDigit = static_cast<char>('0' + expiry / 10000 % 10);
      if (HQMonthLetterCode(product, yearDigit, expiry / 100 % 100, 0, std::string()) != code) continue;
      if (f == nullptr) return s.id;
      // A calendar month's own futures is only kept in reserve while the scan goes on, because a
      // near or next futures with the same code may come later and must win.
      if (monthFutures.empty()) monthFutures = s.id;
      continue;
    }
    const SimChainContract* c = s.kind == SimKind::Option ? SimChainContractOf(s.id) : nullptr;
    // Weekly contracts are passed over: the code names only a year and a month, so they could not
    // be told apart from the monthly one.
    if (c == nullptr || c->week != 0) continue;
    const std::string& product = SimOptionProducts()[static_cast<size_t>(c->product)].code;
    if (code.compare(0, product.size(), product) != 0) continue;
    const int expiry = SimChainContractExpiry(*c, start);
    const char yearDigit = static_cast<char>('0' + expiry / 10000 % 10);
    if (HQMonthLetterCode(product, yearDigit, expiry / 100 % 100, c->side, std::to_string(c->strike)) == code)
      return s.id;
  }
  return monthFutures;
}

}  // namespace

std::string HQGetZRID(int kind, const std::string& code) {
  switch (kind) {
    // HQGetSymbolIDByTradeID also returns empty when symbol lookups are switched to fail, so the
    // switch is asked again before the second search; otherwise that search would still answer.
    case kZRIDLookupDerivative: {
      // The trade ids the orders use first; then a month-letter code names a contract of its month.
      const std::string id = HQGetSymbolIDByTradeID(code, TRUE);
      return id.empty() && !Fails(HQOp::GetSymbol) ? MonthLetterSymbol(TrimWhitespace(code)) : id;
    }
    case kZRIDLookupAny: {
      // A trade id found on both sides resolves to the derivative.
      std::string id = HQGetSymbolIDByTradeID(code, TRUE);
      return id.empty() ? HQGetSymbolIDByTradeID(code, FALSE) : id;
    }
    default:
      return {};
  }
}

BOOL HQGetQuoteRecord(const std::string& id, HQQuoteRecord* quote) {
  const SimSymbol* s = Lib().Universe().Find(TrimWhitespace(id));
  if (s == nullptr || quote == nullptr || Fails(HQOp::GetQuote)) return FALSE;
  *quote = Lib().WithMarket([&](CSimMarket& m) {
    return ToRecord(*s, m.Quote(*s), static_cast<int>(m.Ticks(*s).size()));
  });
  return TRUE;
}

BOOL HQGetQuote(void* request, int totalBytes, int entryCount, const std::string&) {
  if (request == nullptr || entryCount <= 0 || totalBytes <= 0 || Fails(HQOp::GetQuote)) return FALSE;
  // The entry size follows from the division, and any bytes left over at the end are not touched:
  // 1000 bytes for 3 entries make entries of 333. An entry must have room for the id field and the
  // packed quote without overlap.
  const int entrySize = totalBytes / entryCount;
  if (entrySize < HQ_ID_FIELD + static_cast<int>(sizeof(HQPackedQuote))) return FALSE;
  auto* bytes = static_cast<char*>(request);
  for (int i = 0; i < entryCount; ++i) {
    char* entry = bytes + static_cast<ptrdiff_t>(i) * entrySize;
    // An id may fill its field to the last byte with no terminating zero, so its length is bounded
    // by the field.
    std::string id(entry, strnlen(entry, HQ_ID_FIELD));
    HQPackedQuote packed;
    std::memset(&packed, 0, sizeof packed);
    HQQuoteRecord r;
    // An unknown id leaves its quote all zero and the call still returns TRUE, so callers have to
    // look at the values of each entry.
    if (HQGetQuoteRecord(id, &r)) {
      packed = HQPackedQuote{r.prevClose, r.open, r.high, r.low, r.last, r.bid, r.ask, r.volume, r.time, r.date};
    }
    // The id stays and everything behind it is cleared. The quote then goes to the very end of the
    // entry, so in a larger entry the gap lies between the two and reads as zero.
    std::memset(entry + HQ_ID_FIELD, 0, static_cast<size_t>(entrySize - HQ_ID_FIELD));
    std::memcpy(entry + entrySize - sizeof packed, &packed, sizeof packed);
  }
  return TRUE;
}

BOOL HQGetTicks(const std::string& id, int from, std::vector<HQTickRecord>* ticks) {
  const SimSymbol* s = Lib().Universe().Find(TrimWhitespace(id));
  if (s == nullptr || ticks == nullptr || Fails(HQOp::GetTicks)) return FALSE;
  ticks->clear();
  Lib().WithMarket([&](CSimMarket& m) {
    const auto& all = m.Ticks(*s);
    // The index in each record is the tick's position in the day's list, so a caller can continue
    // from its last index + 1. A negative start counts as 0, and a start past the end gives TRUE
    // with an empty list.
    for (size_t i = static_cast<size_t>(std::max(0, from)); i < all.size(); ++i) {
      const SimTick& t = all[i];
      ticks->push_back(HQTickRecord{static_cast<int>(i), t.time, SimPriceToDouble(t.price), t.volume,
                                    SimPriceToDouble(t.bid), SimPriceToDouble(t.ask)});
    }
    return 0;
  });
  return TRUE;
}

BOOL HQGetBest5(const std::string& id, HQBest5Record* best5) {
  const SimSymbol* s = Lib().Universe().Find(TrimWhitespace(id));
  if (s == nullptr || best5 == nullptr || Fails(HQOp::GetBest5)) return FALSE;
  SimBest5 b = Lib().WithMarket([&](CSimMarket& m) { return m.Quote(*s).best5; });
  for (int i = 0; i < 5; ++i) {
    best5->bid[i] = SimPriceToDouble(b.bid[i]);
    best5->ask[i] = SimPriceToDouble(b.ask[i]);
    best5->bidVolume[i] = b.bidVolume[i];
    best5->askVolume[i] = b.askVolume[i];
  }
  return TRUE;
}

BOOL HQGetKLines(const std::string& id, int frequency, int count, std::vector<HQKLineRecord>* bars) {
  const SimSymbol* s = Lib().Universe().Find(TrimWhitespace(id));
  if (s == nullptr || bars == nullptr || Fails(HQOp::GetKLines)) return FALSE;
  std::vector<SimBar> raw;
  if (IsFrequencyMinuteLength(frequency)) {
    raw = Lib().WithMarket([&](CSimMarket& m) { return m.MinuteBars(*s, frequency); });
  } else if (frequency == HQ_FREQ_DAY || frequency == HQ_FREQ_WEEK || frequency == HQ_FREQ_MONTH) {
    raw = Lib().WithMarket([&](CSimMarket& m) { return m.DayBars(*s); });
    // The market gives no weekly or monthly bars here; they are put together from all the daily
    // ones, before the count is applied.
    if (frequency != HQ_FREQ_DAY) raw = CKLineBuilder::Aggregate(raw, frequency == HQ_FREQ_WEEK ? 'W' : 'M');
  } else {
    // Returns before the list is cleared, so with an unsupported frequency the caller's old bars
    // remain.
    return FALSE;
  }
  // Keeps the last count bars: of 250 with a count of 100, first is 150. The size is compared
  // before subtracting because the unsigned difference would wrap when there are fewer bars than
  // asked for. A count of 0 or less keeps them all.
  size_t first = count > 0 && raw.size() > static_cast<size_t>(count) ? raw.size() - static_cast<size_t>(count) : 0;
  bars->clear();
  for (size_t i = first; i < raw.size(); ++i) bars->push_back(ToBar(raw[i]));
  return TRUE;
}

BOOL HQBackProcAllItems(const std::string& items, int* processId) {
  if (processId) *processId = 0;
  if (processId == nullptr || Fails(HQOp::BackProc)) return FALSE;
  // Ids are counted as listed and not looked up, so unknown ones add to the total too. An empty
  // list starts no process and leaves the id at 0.
  const int total = static_cast<int>(SplitSymbolIds(items).size());
  if (total == 0) return FALSE;
  *processId = Lib().StartBackProc(total);
  return TRUE;
}

BOOL HQBackProcAbort(int processId) { return Lib().AbortBackProc(processId) ? TRUE : FALSE; }

