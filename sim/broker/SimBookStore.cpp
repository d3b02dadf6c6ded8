/*
 * Keeps the broker's securities, futures and HK books in an SQLite file, so that a restart within
 * a trading day goes on where it stopped. Open has to come first: it loads the file into the
 * caller's books, rolls them over when the file's date is another day's, and moves a damaged file
 * aside. From then on Save turns every record into a short text, compares it with what the file is
 * known to hold, and writes the differences in one transaction. A fingerprint of the books spares
 * that work when nothing has changed. The memory of the file's content moves forward only after a
 * commit, so a failed save is tried again in full by the next one.
 */
#include "sim/broker/SimBookStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>
#include <type_traits>

#include <pugixml.hpp>

#include "platform/core/StrFormat.h"
#include "sim/broker/SimAccountPages.h"

namespace {

// The kinds of records the file holds.
constexpr const char* kStockOrder = "stock";
// These names are stored in the file. Under a changed name the records already there would reach
// no book, and the next write would delete them as records the books no longer hold.
constexpr const char* kConditional = "conditional";
constexpr const char* kHolding = "holding";
constexpr const char* kStockCash = "stock-cash";
constexpr const char* kFutureOrder = "future";
constexpr const char* kPosition = "position";
constexpr const char* kFutureCash = "future-cash";
constexpr const char* kHKOrder = "hk";
// The day's values.
constexpr const char* kDayDate = "tdate";
constexpr const char* kStockNext = "stock-next";
constexpr const char* kStockFills = "stock-fills";
constexpr const char* kFutureNext = "future-next";
constexpr const char* kFutureFills = "future-fills";
constexpr const char* kHKNext = "hk-next";

// It runs at every open, so it has to leave existing tables alone. An id is unique only within its
// kind, and that pair is the key by which INSERT OR REPLACE finds the row to replace.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS day(name TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS record(kind TEXT NOT NULL, id TEXT NOT NULL, seq INTEGER NOT NULL,"
    " body TEXT NOT NULL, PRIMARY KEY(kind, id));";
// The order records come back in the order the books held them.
constexpr const char* kReadRecords = "SELECT kind, id, body FROM record ORDER BY kind, seq";
constexpr const char* kReadDay = "SELECT name, value FROM day";
constexpr const char* kPutRecord = "INSERT OR REPLACE INTO record(kind, id, seq, body) VALUES(?, ?, ?, ?)";
constexpr const char* kDropRecord = "DELETE FROM record WHERE kind = ? AND id = ?";
constexpr const char* kPutDay = "INSERT OR REPLACE INTO day(name, value) VALUES(?, ?)";
// A writer waits this long for another connection's lock before the write fails.
constexpr int kBusyTimeoutMs = 2000;
constexpr mode_t kOwnerOnly = 0600;

// One visitor walks a record's fields both ways: writing them as attributes and reading them back.
struct Writer {
  pugi::xml_node node;
  void operator()(const char* name, const std::string& value) { node.append_attribute(name) = value.c_str(); }
  void operator()(const char* name, int value) { node.append_attribute(name) = value; }
  void operator()(const char* name, long value) { node.append_attribute(name) = StrFormat("%ld", value).c_str(); }
  void operator()(const char* name, long long value) {
    node.append_attribute(name) = StrFormat("%lld", value).c_str();
  }
  // Prices and amounts come back bit for bit.
  void operator()(const char* name, double value) { node.append_attribute(name) = StrFormat("%.17g", value).c_str(); }
};

// A field the text lacks is set to an empty string or zero, whatever the record held before. A
// field added to a Fields list therefore reads as empty or zero from records written without it.
struct Reader {
  pugi::xml_node node;
  void operator()(const char* name, std::string& value) { value = node.attribute(name).as_string(); }
  void operator()(const char* name, int& value) { value = node.attribute(name).as_int(); }
  void operator()(const char* name, long& value) { value = std::strtol(node.attribute(name).as_string(), nullptr, 10); }
  void operator()(const char* name, long long& value) { value = node.attribute(name).as_llong(); }
  // The text carries seventeen significant digits, so 0.1, written as 0.10000000000000001, reads
  // back as the same double.
  void operator()(const char* name, double& value) { value = node.attribute(name).as_double(); }
};

// Each Fields overload is the single list of a record's stored fields, used for writing and
// reading alike, so the two cannot drift apart. A name may occur once in a list, because the
// reader takes the first attribute of that name. Reordering a list does no harm to reading but
// changes the text, so stored records then count as changed and are written again.
template <class V>
void Fields(V& v, CSimStockBook::Action& a) {
  v("code", a.code), v("time", a.time), v("odid", a.odid), v("matchTime", a.matchTime), v("omid", a.omid);
  v("qcancel", a.qcancel), v("qcurrent", a.qcurrent), v("qmatched", a.qmatched), v("price", a.price);
}

// The steps in o.actions are not in this list: Text and FromText carry them as child elements. The
// same goes for the fills of a futures order.
template <class V>
void Fields(V& v, CSimStockBook::Order& o) {
  v("oid", o.oid), v("orderNo", o.orderNo), v("account", o.account), v("stock", o.stock), v("side", o.side);
  v("kind", o.kind), v("priceType", o.priceType), v("cid", o.cid), v("tdate", o.tdate);
  v("createTime", o.createTime), v("updateTime", o.updateTime), v("orderType", o.orderType);
  v("price", o.price), v("qty", o.qty), v("current", o.current), v("matched", o.matched), v("state", o.state);
  v("amount", o.amount);
}

template <class V>
void Fields(V& v, CSimStockBook::Conditional& c) {
  v("ioid", c.ioid), v("date", c.date), v("account", c.account), v("kind", c.kind), v("side", c.side);
  v("stock", c.stock), v("compare", c.compare), v("reach", c.reach), v("createTime", c.createTime);
  v("orderOid", c.orderOid), v("price", c.price), v("qty", c.qty), v("state", c.state);
}

template <class V>
void Fields(V& v, CSimStockBook::Holding& h) {
  v("account", h.account), v("stock", h.stock), v("type", h.type), v("shares", h.shares), v("cost", h.cost);
}

template <class V>
void Fields(V& v, CSimFutureBook::Fill& f) {
  v("action", f.action), v("time", f.time), v("odid", f.odid), v("omid", f.omid), v("matchTime", f.matchTime);
  v("qcancel", f.qcancel), v("qcurrent", f.qcurrent), v("qty", f.qty), v("price", f.price);
}

template <class V>
void Fields(V& v, CSimFutureBook::Order& o) {
  v("oid", o.oid), v("orderNo", o.orderNo), v("account", o.account), v("productType", o.productType);
  v("comm", o.comm), v("side", o.side), v("priceType", o.priceType), v("offset", o.offset), v("cond", o.cond);
  v("comm2", o.comm2), v("side2", o.side2), v("cid", o.cid), v("tdate", o.tdate), v("createTime", o.createTime);
  v("updateTime", o.updateTime), v("price", o.price), v("amount", o.amount), v("qty", o.qty);
  v("current", o.current), v("matched", o.matched), v("state", o.state);
}

template <class V>
void Fields(V& v, CSimFutureBook::Position& p) {
  v("account", p.account), v("productType", p.productType), v("comm", p.comm), v("comm2", p.comm2);
  v("net", p.net), v("cost", p.cost), v("realised", p.realised);
}

template <class V>
void Fields(V& v, SimHKOrder& o) {
  v("oid", o.oid), v("orderNo", o.orderNo), v("account", o.account), v("stock", o.stock), v("side", o.side);
  v("priceType", o.priceType), v("price", o.price), v("qty", o.qty), v("matched", o.matched), v("state", o.state);
  v("tdate", o.tdate), v("createTime", o.createTime);
}

// The record is taken by value because Fields wants references it may write to, while the books
// are const when they are saved.
template <class T>
std::string Text(T record) {
  pugi::xml_document doc;
  Writer w{doc.append_child("r")};
  Fields(w, record);
  if constexpr (std::is_same_v<T, CSimStockBook::Order>) {
    for (CSimStockBook::Action& a : record.actions) {
      Writer s{w.node.append_child("s")};
      Fields(s, a);
    }
  } else if constexpr (std::is_same_v<T, CSimFutureBook::Order>) {
    for (CSimFutureBook::Fill& f : record.fills) {
      Writer s{w.node.append_child("s")};
      Fields(s, f);
    }
  }
  std::ostringstream out;
  // Without indentation or declaration the text depends on the fields alone. Write relies on that
  // when it compares a record's text with the stored one to tell whether it changed.
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

// False when the text is no record.
template <class T>
bool FromText(const std::string& text, T& record) {
  pugi::xml_document doc;
  // Empty text fails here as well, since a document without any element does not parse.
  if (!doc.load_string(text.c_str())) return false;
  Reader r{doc.child("r")};
  if (!r.node) return false;
  Fields(r, record);
  // Steps are appended in document order, which is the order they were written in. The record
  // passed in has to be a fresh one, or its old steps would stay in front.
  for (pugi::xml_node step : r.node.children("s")) {
    Reader s{step};
    if constexpr (std::is_same_v<T, CSimStockBook::Order>) {
      Fields(s, record.actions.emplace_back());
    } else if constexpr (std::is_same_v<T, CSimFutureBook::Order>) {
      Fields(s, record.fills.emplace_back());
    }
  }
  return true;
}

std::string SqliteProblem(sqlite3* db, const char* what) {
  return StrFormat("%s: %s", what, db != nullptr ? sqlite3_errmsg(db) : "no database");
}

// A statement prepared once per use, finalised however the use ends.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
  // A prepare that failed leaves the pointer null, and finalising null does nothing.
  ~Statement() { sqlite3_finalize(m_stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ok() const { return m_rc == SQLITE_OK && m_stmt != nullptr; }
  void Text(int at, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string need not live
    // until the step.
    sqlite3_bind_text(m_stmt, at, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void Int(int at, long long value) { sqlite3_bind_int64(m_stmt, at, value); }
  // SQLITE_ROW, SQLITE_DONE or the failure.
  int Step() { return sqlite3_step(m_stmt); }
  // A statement that has been stepped takes new values only after a reset, so every reuse in a
  // loop has to pass through here.
  void Reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
  }
  // Columns count from 0, while the places bound by Text and Int count from 1. The text is copied
  // because SQLite's pointer ends with the next step; a NULL column gives an empty string.
  std::string Column(int at) const {
    const unsigned char* text = sqlite3_column_text(m_stmt, at);
    return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
  }

 private:
  sqlite3_stmt* m_stmt = nullptr;
  int m_rc = SQLITE_ERROR;
};

bool Exec(sqlite3* db, const char* sql, std::string* problem) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  if (problem) *problem = SqliteProblem(db, sql);
  return false;
}

// Only these two codes let Open move the file away. A lock, a full disk or a missing right says
// nothing about the content, and the file then stays where it is.
bool IsDamage(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

// The fallback serves a missing name only; a value that is not a number reads as 0.
long long NumberOf(const std::map<std::string, std::string>& day, const char* name, long long fallback) {
  const auto it = day.find(name);
  return it != day.end() ? std::atoll(it->second.c_str()) : fallback;
}

// The file is made the owner's alone before the database library opens it: its journal takes the same mode.
bool MakeOwnerOnly(const std::string& path, std::string* problem) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
  if (fd < 0) {
    if (problem) *problem = "cannot open " + path;
    return false;
  }
  // The mode given to open counts only for a file it creates. An existing file keeps its own, so
  // it is set here in either case.
  const bool ok = ::fchmod(fd, kOwnerOnly) == 0;
  ::close(fd);
  if (!ok && problem) *problem = "cannot make " + path + " the owner's alone";
  return ok;
}


}  // namespace

CSimBookStore::~CSimBookStore() { Close(); }

// Closing saves nothing: changes since the last Save are not written. The memory of the file goes
// with the connection, so that a file opened later is never compared with this one's content.
void CSimBookStore::Close() {
  if (m_db != nullptr) sqlite3_close(m_db);
  m_db = nullptr;
  m_saved.clear();
  m_day.clear();
  m_written = false;
}

bool CSimBookStore::Prepare(std::string* problem) {
  if (!MakeOwnerOnly(m_path, problem)) return false;
  // SQLite usually hands back a handle even when opening fails. It stays in m_db, so that the
  // message can be read from it and Open can release it through Close.
  const int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    if (problem) *problem = SqliteProblem(m_db, "open");
    return false;
  }
  sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
  // A write-ahead log that is synced at its checkpoints: a change is written at once and survives the program's
  // end or crash, without a wait for the disk at every fill of a busy market.
  return Exec(m_db, "PRAGMA journal_mode=WAL", problem) && Exec(m_db, "PRAGMA synchronous=NORMAL", problem) &&
         Exec(m_db, kSchema, problem);
}

bool CSimBookStore::Open(const std::string& path, const std::string& tdate, const Books& books,
                         std::string* problem) {
  Close();
  m_path = path;
  m_tdate = tdate;
  std::string first;
  if (Prepare(&first) && Load(tdate, books, &first)) return true;
  // The code has to be read before Close gives up the handle. The low byte is the primary code:
  // the extended code 267, a form of SQLITE_CORRUPT, gives 11 and is recognised as damage. Without
  // a handle the database was never reached, which does not count as damage.
  const int code = m_db != nullptr ? sqlite3_extended_errcode(m_db) & 0xff : SQLITE_CANTOPEN;
  Close();
  // A record that does not parse is no SQLite error, so it is recognised by the wording of Load's
  // message. The words "not a record" have to stay the same in both places.
  if (!IsDamage(code) && first.find("not a record") == std::string::npos) {
    if (problem) *problem = "the books are not kept: " + first;
    return false;
  }
  // A damaged file is kept for a person to look at; the day starts again in a new one.
  const std::string aside = path + kDamagedSuffix;
  // A file set aside earlier under the same name is replaced, so only the latest damaged one is
  // kept.
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    if (problem) *problem = "the books are not kept: " + first + " (and the file cannot be moved aside)";
    return false;
  }
  std::string second;
  if (!Prepare(&second) || !Load(tdate, books, &second)) {
    Close();
    if (problem) *problem = "the books are not kept: " + second;
    return false;
  }
  // Success with a message: the store is open and in use, yet the caller learns that the earlier
  // records are gone from it. A caller that looks at the text only on false would miss this.
  if (problem) *problem = "the books' file was damaged (" + first + "); it was moved to " + aside;
  return true;
}

// Sorts the file's rows by kind, each kind a list of id and text in the order of seq. Nothing is
// interpreted yet.
bool CSimBookStore::ReadRecords(std::map<std::string, std::vector<std::pair<std::string, std::string>>>& kinds,
                                std::map<std::string, std::string>& day, std::string* problem) {
  Statement readDay(m_db, kReadDay);
  if (!readDay.Ok()) {
    if (problem) *problem = SqliteProblem(m_db, "read the day");
    return false;
  }
  int rc;
  while ((rc = readDay.Step()) == SQLITE_ROW) day[readDay.Column(0)] = readDay.Column(1);
  // Any end other than SQLITE_DONE means that rows are missing. Going on would load part of a
  // book, and a later save would take that part for the whole.
  if (rc != SQLITE_DONE) {
    if (problem) *problem = SqliteProblem(m_db, "read the day");
    return false;
  }
  Statement read(m_db, kReadRecords);
  if (!read.Ok()) {
    if (problem) *problem = SqliteProblem(m_db, "read the books");
    return false;
  }
  while ((rc = read.Step()) == SQLITE_ROW) kinds[read.Column(0)].emplace_back(read.Column(1), read.Column(2));
  if (rc != SQLITE_DONE) {
    if (problem) *problem = SqliteProblem(m_db, "read the books");
    return false;
  }
  return true;
}

bool CSimBookStore::Load(const std::string& tdate, const Books& books, std::string* problem) {
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> kinds;
  std::map<std::string, std::string> day;
  if (!ReadRecords(kinds, day, problem)) return false;
  // Everything is read into local books first. The caller's books are replaced only once all
  // records have parsed, so a failure while reading leaves them as they were.
  CSimStockBook stock;
  CSimFutureBook future;
  std::vector<SimHKOrder> hk;
  bool whole = true;
  auto readAll = [&](const char* kind, auto add) {
    // add stands on the left so that it runs for every record, even after one has failed.
    for (const auto& [id, body] : kinds[kind]) whole = add(body) && whole;
  };
  readAll(kStockOrder, [&](const std::string& b) { return FromText(b, stock.m_orders.emplace_back()); });
  readAll(kConditional, [&](const std::string& b) { return FromText(b, stock.m_conditionals.emplace_back()); });
  readAll(kHolding, [&](const std::string& b) { return FromText(b, stock.m_opening.emplace_back()); });
  readAll(kFutureOrder, [&](const std::string& b) { return FromText(b, future.m_orders.emplace_back()); });
  // The key is built again from the position's own fields; the row's id only has to be unique.
  readAll(kPosition, [&](const std::string& b) {
    CSimFutureBook::Position p;
    if (!FromText(b, p)) return false;
    future.m_positions[CSimFutureBook::PositionKey(p.account, p.comm, p.comm2)] = p;
    return true;
  });
  readAll(kHKOrder, [&](const std::string& b) { return FromText(b, hk.emplace_back()); });
  // Cash rows hold a bare number instead of a record's XML, with the account as their id.
  for (const auto& [id, body] : kinds[kStockCash]) stock.m_openingCash[id] = std::atol(body.c_str());
  for (const auto& [id, body] : kinds[kFutureCash]) future.m_openingCash[id] = std::atol(body.c_str());
  if (!whole) {
    if (problem) *problem = "a record of the books is not a record";
    return false;
  }
  // The counters go on from the stored values. A new file has none and starts with 1 as the next
  // number and 0 fills.
  stock.m_next = NumberOf(day, kStockNext, 1);
  stock.m_fillSerial = NumberOf(day, kStockFills, 0);
  future.m_next = NumberOf(day, kFutureNext, 1);
  future.m_fillSerial = NumberOf(day, kFutureFills, 0);
  const long long hkNext = NumberOf(day, kHKNext, 1);
  const auto held = day.find(kDayDate);
  // Any date other than tdate counts as another day, an earlier one too. A new file has no date
  // and skips this, as it has nothing to roll over.
  if (held != day.end() && held->second != tdate) {
    // A new trading day: the old day's holdings, positions and closing cash open it; its orders and fills go.
    CSimStockBook newStock;
    CSimFutureBook newFuture;
    std::set<std::string> stockAccounts, futureAccounts;
    // Accounts come from the orders as well as from the opening cash: one that traded without an
    // opening entry would otherwise lose its closing cash.
    for (const CSimStockBook::Order& o : stock.m_orders) stockAccounts.insert(o.account);
    for (const auto& [account, cash] : stock.m_openingCash) stockAccounts.insert(account);
    for (const CSimFutureBook::Order& o : future.m_orders) futureAccounts.insert(o.account);
    for (const auto& [account, cash] : future.m_openingCash) futureAccounts.insert(account);
    for (const std::string& account : stockAccounts)
      newStock.SetOpeningCash(account, CSimAccountPages::CashAtClose(stock, account));
    // The cash is carried, not the equity: the open positions move over themselves, and their
    // floating gain stays out of the cash.
    for (const std::string& account : futureAccounts)
      newFuture.SetOpeningCash(account, CSimAccountPages::EquityOf(future, {{"u0", account}}).cash);
    for (const CSimStockBook::Holding& h : stock.HoldingsNow()) newStock.AddOpeningHolding(h);
    for (const CSimFutureBook::Position& p : future.Positions())
      if (p.net != 0) newFuture.AddOpeningPosition(p);
    // The old books can go only now, because the closing cash, holdings and positions above were
    // all worked out from them.
    stock = std::move(newStock);
    future = std::move(newFuture);
    hk.clear();
  }
  // Keep the quote board and the held-accounts rule the broker gave its books.
  stock.m_board = books.stock->m_board;
  // These copies have to come before the moves below, which replace the broker's books whole.
  stock.m_kept = books.stock->m_kept;
  future.m_board = books.future->m_board;
  *books.stock = std::move(stock);
  *books.future = std::move(future);
  *books.hk = std::move(hk);
  *books.hkNext = held != day.end() && held->second == tdate ? hkNext : 1;
  // What the file holds now, so the first save writes only what changes; a new day rewrites the file whole.
  if (held != day.end() && held->second == tdate) {
    // The file already matches the books, so nothing is written. The fingerprint is taken from the
    // books just loaded, and Save returns at once until something in it changes.
    m_day = day;
    for (const auto& [kind, records] : kinds)
      for (const auto& [id, body] : records) m_saved[kind][id] = body;
    m_fingerprint = Fingerprint(books);
    m_written = true;
    return true;
  }
  // The other day's records are noted as the file's content, so that Write knows which rows to
  // delete. Close has cleared m_written, so the Save below cannot be skipped by the fingerprint.
  m_saved.clear();
  for (const auto& [kind, records] : kinds)
    for (const auto& [id, body] : records) m_saved[kind][id] = body;
  m_day = day;
  return Save(books, problem);
}

// Gives the whole content the file should have, changed or not; Write picks out the differences.
// The counters are added to day, in which the caller has already put the date.
CSimBookStore::Records CSimBookStore::RecordsOf(const Books& books, std::map<std::string, std::string>& day) {
  Records out;
  const CSimStockBook& stock = *books.stock;
  const CSimFutureBook& future = *books.future;
  for (const CSimStockBook::Order& o : stock.m_orders) out[kStockOrder][o.oid] = Text(o);
  for (const CSimStockBook::Conditional& c : stock.m_conditionals) out[kConditional][c.ioid] = Text(c);
  // The place in the list serves as the id, so when the list changes, a row may come to hold
  // another holding.
  for (size_t i = 0; i < stock.m_opening.size(); ++i) out[kHolding][StrFormat("%zu", i)] = Text(stock.m_opening[i]);
  for (const auto& [account, cash] : stock.m_openingCash) out[kStockCash][account] = StrFormat("%ld", cash);
  for (const CSimFutureBook::Order& o : future.m_orders) out[kFutureOrder][o.oid] = Text(o);
  // A tab joins the two halves of the key into one id.
  for (const auto& [key, p] : future.m_positions) out[kPosition][key.first + "\t" + key.second] = Text(p);
  for (const auto& [account, cash] : future.m_openingCash) out[kFutureCash][account] = StrFormat("%ld", cash);
  for (const SimHKOrder& o : *books.hk) out[kHKOrder][o.oid] = Text(o);
  day[kStockNext] = StrFormat("%lld", stock.m_next);
  day[kStockFills] = StrFormat("%lld", stock.m_fillSerial);
  day[kFutureNext] = StrFormat("%lld", future.m_next);
  day[kFutureFills] = StrFormat("%lld", future.m_fillSerial);
  day[kHKNext] = StrFormat("%lld", *books.hkNext);
  return out;
}

// Save writes nothing while this number stays the same, so a new field that can change by itself
// has to be mixed in here too. The number lives in memory only and is compared within one run, so
// it need not be the same on another platform.
uint64_t CSimBookStore::Fingerprint(const Books& books) {
  // Every change of the books adds an order, a step or a fill, moves a state, a quantity or a price, or counts
  // on a number: a cheap sum of those tells a market tick that changed nothing from one that did.
  uint64_t h = 1469598103934665603ull;
  // Each value is folded into the result of those before it, so the order counts as well as the
  // values. Unsigned overflow simply wraps.
  auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  auto mixDouble = [&](double d) { mix(std::hash<double>{}(d)); };
  const CSimStockBook& s = *books.stock;
  const CSimFutureBook& f = *books.future;
  mix(s.m_orders.size()), mix(s.m_next), mix(s.m_fillSerial), mix(s.m_opening.size()), mix(s.m_openingCash.size());
  for (const CSimStockBook::Order& o : s.m_orders) mix(o.actions.size()), mix(o.state), mix(o.current), mixDouble(o.price);
  for (const CSimStockBook::Conditional& c : s.m_conditionals) mix(c.state), mix(c.qty), mixDouble(c.price);
  mix(s.m_conditionals.size());
  mix(f.m_orders.size()), mix(f.m_next), mix(f.m_fillSerial), mix(f.m_positions.size()), mix(f.m_openingCash.size());
  for (const CSimFutureBook::Order& o : f.m_orders) mix(o.fills.size()), mix(o.state), mix(o.current), mixDouble(o.price);
  mix(books.hk->size()), mix(*books.hkNext);
  for (const SimHKOrder& o : *books.hk) mix(o.state), mix(o.qty), mix(o.matched), mixDouble(o.price);
  return h;
}

bool CSimBookStore::Save(const Books& books, std::string* problem) {
  // Without an open file there is nothing to keep, and that is no failure: the broker runs on with
  // its books in memory.
  if (m_db == nullptr) return true;
  const uint64_t fingerprint = Fingerprint(books);
  if (m_written && fingerprint == m_fingerprint) return true;
  std::map<std::string, std::string> day = {{kDayDate, m_tdate}};
  const Records records = RecordsOf(books, day);
  // On failure the remembered content and the fingerprint stay as they are, so the next call finds
  // the same differences and tries again.
  if (!Write(records, day, problem)) return false;
  m_saved = records;
  m_day = day;
  m_fingerprint = fingerprint;
  m_written = true;
  return true;
}

bool CSimBookStore::Write(const Records& records, const std::map<std::string, std::string>& day,
                          std::string* problem) {
  // IMMEDIATE takes the write lock at the start, so the wait for another connection happens here
  // and not halfway through the changes.
  if (!Exec(m_db, "BEGIN IMMEDIATE", problem)) return false;
  Statement put(m_db, kPutRecord), drop(m_db, kDropRecord), putDay(m_db, kPutDay);
  bool ok = put.Ok() && drop.Ok() && putDay.Ok();
  for (const auto& [kind, byId] : records) {
    const auto saved = m_saved.find(kind);
    long long seq = 0;
    for (const auto& [id, body] : byId) {
      // Unchanged records are counted too. If only the last of three has changed, the first two
      // are skipped and the third is still stored with seq 3.
      ++seq;
      if (!ok) break;
      if (saved != m_saved.end()) {
        const auto was = saved->second.find(id);
        // The same text under the same id is already in the file, so a busy day's finished orders
        // cost a comparison and no write.
        if (was != saved->second.end() && was->second == body) continue;
      }
      put.Text(1, kind), put.Text(2, id), put.Int(3, seq), put.Text(4, body);
      ok = put.Step() == SQLITE_DONE;
      put.Reset();
    }
  }
  // Records the books no longer hold (a new day's, a holding sold out) leave the file.
  for (const auto& [kind, byId] : m_saved) {
    const auto now = records.find(kind);
    for (const auto& [id, body] : byId) {
      if (!ok) break;
      // Still held, so the loop above has dealt with it. A kind with no records left is missing
      // from the map altogether, and then all its rows are deleted.
      if (now != records.end() && now->second.count(id) != 0) continue;
      drop.Text(1, kind), drop.Text(2, id);
      ok = drop.Step() == SQLITE_DONE;
      drop.Reset();
    }
  }
  for (const auto& [name, value] : day) {
    if (!ok) break;
    const auto was = m_day.find(name);
    if (was != m_day.end() && was->second == value) continue;
    putDay.Text(1, name), putDay.Text(2, value);
    ok = putDay.Step() == SQLITE_DONE;
    putDay.Reset();
  }
  if (!ok) {
    // The message is fetched before the rollback, which would put its own result in place of the
    // error. The rollback undoes every row of this save, so the file keeps the last state that was
    // written whole.
    if (problem) *problem = SqliteProblem(m_db, "write the books");
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return Exec(m_db, "COMMIT", problem);
}
