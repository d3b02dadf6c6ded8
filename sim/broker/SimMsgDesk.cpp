/*
 * Turns each order desk event into fixed-width rows and pushed reports, and serves them to
 * terminals by long poll. Take is the writer: it appends the report line, then updates the order's
 * row and the channel's reports. Answer, Rows and Reports are the readers. All of them share
 * m_channels under the mutex of m_poll, whose running number stamps each row and report written.
 * Answer compares those stamps with the number the terminal sends back, so a rewritten row counts
 * as new again.
 */
#include "sim/broker/SimMsgDesk.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "sim/broker/SimActReport.h"
#include "sim/broker/SimLoginDesk.h"
#include "sim/broker/SimReportLines.h"
#include "sim/broker/SimXml.h"

namespace {

using simxml::Element;

// Sums the widths of the fields before this one: Symbol starts at 1+16+1+16+20+24 = 78.
std::size_t FieldStart(CSimMsgDesk::Field field) {
  std::size_t start = 0;
  for (int f = 0; f < field; ++f) start += static_cast<std::size_t>(CSimMsgDesk::kWidths[f]);
  return start;
}

}  // namespace

CSimMsgDesk::CSimMsgDesk(const CSimLoginDesk& logins) : m_logins(logins) {}

std::string CSimMsgDesk::Record(const CSimOrderDesk::Event& e, int filled) {
  // The values must stand in the order of the Field enum, because the loop pairs them with kWidths
  // by index and FieldOf reads them back by the same offsets.
  const std::string values[FieldCount] = {std::string(1, e.kind), e.account,          simxml::D(e.market),
                                          e.orderNo,              e.oid,              e.matchId,
                                          e.symbol,               simxml::D(e.state), simxml::D(e.quantity),
                                          simxml::D(filled),      simxml::P(e.price)};
  std::string record;
  record.reserve(kRecordLength);
  for (int f = 0; f < FieldCount; ++f) {
    const std::size_t width = static_cast<std::size_t>(kWidths[f]);
    std::string value = values[f].substr(0, width);
    value.resize(width, ' ');
    record += value;
  }
  return record;
}

std::string CSimMsgDesk::FieldOf(const std::string& record, Field field) {
  // The offsets hold only for a full record, so text of another length gives an empty field.
  if (record.size() != static_cast<std::size_t>(kRecordLength)) return std::string();
  std::string value = record.substr(FieldStart(field), static_cast<std::size_t>(kWidths[field]));
  // For an all-blank field find_last_not_of returns npos; adding 1 wraps it to 0, so the whole
  // value is erased.
  value.erase(value.find_last_not_of(' ') + 1);
  return value;
}

// Writes or overwrites a row under a fresh number; a row index equal to the size appends. The
// caller holds the poll's mutex.
void CSimMsgDesk::Put(Channel& channel, std::size_t row, const std::string& data) {
  if (row >= channel.rows.size()) channel.rows.resize(row + 1);
  channel.rows[row] = Row{data, m_poll.Next()};
}

void CSimMsgDesk::TakeReportLine(const CSimOrderDesk::Event& event) {
  Channel& lines = m_channels[{CSimReportLines::ChannelOf(event), event.account}];
  // Lines are numbered from 1 within their channel. An event that gives no line adds no row, so
  // the next line takes the same number.
  std::string line = CSimReportLines::Line(event, static_cast<int>(lines.rows.size()) + 1);
  if (line.empty()) return;
  // The channel's rows are records of the one length, the line padded with blanks.
  line.resize(static_cast<std::size_t>(kRecordLength), ' ');
  Put(lines, lines.rows.size(), line);
}

void CSimMsgDesk::Take(const CSimOrderDesk::Event& event) {
  std::string msgId, msgKey;
  if (!m_logins.MessageChannelOf(event.account, &msgId, &msgKey)) {
    std::lock_guard<std::mutex> lock(m_poll.Mutex());
    TakeReportLine(event);
    m_poll.Changed();
    return;
  }
  {
    std::lock_guard<std::mutex> lock(m_poll.Mutex());
    TakeReportLine(event);
    Channel& channel = m_channels[{msgId, msgKey}];
    auto order = channel.orders.find(event.oid);
    const bool first = order == channel.orders.end();
    // A copy, not a reference: the stored event is overwritten below, while the status and the
    // quantities need its earlier values.
    const CSimOrderDesk::Event before = first ? event : order->second.event;
    if (first) {
      // The first event of an order (a fill always follows its order's booking) gives the order its row.
      order = channel.orders.emplace(event.oid, OrderRow{channel.rows.size(), event, 0}).first;
      if (event.kind == 'M') {
        order->second.event.kind = 'O';
        order->second.event.matchId.clear();
      }
      // Reserves the order's row at the index just stored, so a fill's row lands behind it; the
      // last Put fills it in.
      channel.rows.emplace_back();
    }
    OrderRow& o = order->second;
    const CSimActReport::Status status = CSimActReport::StatusOf(event, first ? nullptr : &before);
    // The report's quantities as its status reads them.
    int q1 = event.quantity, q2 = 0;
    // An order of 10 whose cancel event carries 4 reports 6 cancelled.
    if (status == CSimActReport::kCancelled) q1 = before.quantity - event.quantity;
    if (status == CSimActReport::kQtyChanged) q2 = before.quantity;
    // A fill tells its order's quantity too, so the terminal can say whether it completed the order.
    if (status == CSimActReport::kFilled && !first) q2 = before.quantity;
    const std::string report = CSimActReport::Compose(msgId, msgKey, event, status, q1, q2);
    if (!report.empty()) channel.reports.push_back(Row{report, m_poll.Next()});
    if (event.kind == 'M') {
      // A fill leaves the order's own quantity alone and adds to its filled total. With an order
      // of 10 and fills of 3 and 4, the second fill's row shows Qty 4 and Filled 7, and the
      // order's row Qty 10 and Filled 7.
      o.filled += event.quantity;
      o.event.state = event.state;
      Put(channel, channel.rows.size(), Record(event, o.filled));
    } else {
      o.event = event;
    }
    Put(channel, o.row, Record(o.event, o.filled));
  }
  m_poll.Changed();
}

std::string CSimMsgDesk::Answer(const std::vector<std::pair<std::string, std::string>>& form) {
  const std::string msgId = simxml::Get(form, "ID");
  std::vector<std::string> keys;
  for (const std::string& key : simxml::Split(simxml::Get(form, "Keys"), ',')) {
    if (!key.empty()) keys.push_back(key);
  }
  const std::string sinceText = simxml::Get(form, "Since");
  const long long since = sinceText.empty() ? 0 : std::atoll(sinceText.c_str());
  // Without a number the answer does not wait; otherwise Wait is kept within 0 and 30000 ms, so
  // 45000 becomes 30000.
  const int wait = sinceText.empty() ? 0 : std::clamp(std::atoi(simxml::Get(form, "Wait").c_str()), 0, kLongestWaitMs);
  std::unique_lock<std::mutex> lock(m_poll.Mutex());
  auto pending = [&] {
    std::string inner;
    for (const std::string& key : keys) {
      auto channel = m_channels.find({msgId, key});
      if (channel == m_channels.end()) continue;
      const std::vector<Row>& rows = channel->second.rows;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].stamp <= since) continue;
        // Index is the row's place counted from 1. Rows are never removed or moved, so a repeated
        // index means the same row with new data.
        inner += Element("Rec", {{"Key", key}, {"Index", StrFormat("%zu", i + 1)}, {"Data", rows[i].data}});
      }
      // Reports are news: a terminal that asks for every row (no number) is not sent the day's again.
      if (sinceText.empty()) continue;
      for (const Row& r : channel->second.reports) {
        if (r.stamp > since) inner += Element("Dyn", {{"Key", key}, {"Hex", CSimActReport::ToHex(r.data)}});
      }
    }
    return inner;
  };
  const std::string inner = m_poll.Hold(lock, wait, pending);
  const std::string state = Element("Conn", {{"ID", msgId}, {"State", simxml::D(kStateConnected)}});
  // Last is the number for the terminal's next Since. It runs over all channels, not only the
  // asked keys.
  return Element("Msgs", {{"Last", StrFormat("%lld", m_poll.Last())}}, state + inner);
}

std::vector<std::string> CSimMsgDesk::Rows(const std::string& msgId, const std::string& msgKey) const {
  std::lock_guard<std::mutex> lock(m_poll.Mutex());
  std::vector<std::string> out;
  // Uses find, so asking for an unknown channel gives an empty list and creates nothing.
  auto channel = m_channels.find({msgId, msgKey});
  if (channel == m_channels.end()) return out;
  for (const Row& row : channel->second.rows) out.push_back(row.data);
  return out;
}

std::vector<std::string> CSimMsgDesk::Reports(const std::string& msgId, const std::string& msgKey) const {
  std::lock_guard<std::mutex> lock(m_poll.Mutex());
  std::vector<std::string> out;
  auto channel = m_channels.find({msgId, msgKey});
  if (channel == m_channels.end()) return out;
  for (const Row& r : channel->second.reports) out.push_back(r.data);
  return out;
}

int CSimMsgDesk::Waiting() const { return m_poll.Waiting(); }

void CSimMsgDesk::Stop() { m_poll.Stop(); }

void CSimMsgDesk::Start() { m_poll.Start(); }
