/*
 * Splits a colon-separated command text into fields and settles the whole command in the
 * constructor. The letter in the first field picks the path: M reads a group and tab from the
 * third field, while Q and F go on to ReadOrderFields, which maps the deal kind to a group and the
 * flag number to a view kind. Text with too few fields or another letter leaves the kind at kNone.
 */
#include "frame/TradeCommand.h"

#include <cstdlib>

#include "frame/TradeWorkspaceIds.h"

namespace {
constexpr size_t kMinFields = 3;
constexpr int kFlagMask = 0xFF;
constexpr int kFlagPreOrder = 0x2;
constexpr int kFlagMatch = 0x4;
constexpr int kFlagQuery = 0x1;
// The flag a command without its flag field takes: a quote order asks for the query view.
constexpr int kQuoteDefaultFlags = 1;
constexpr int kFormDefaultFlags = 0;

// The groups of the deal kinds: stock, futures and options (kinds 1, 2, 3, 6), Hong Kong (4), emerging (5).
constexpr int kGroupStock = 0;
constexpr int kGroupFutOpt = 1;
constexpr int kGroupStockOddLot = 5;
constexpr int kGroupStockAfterHours = 4;
constexpr int kGroupHongKong = 9;
constexpr int kGroupEmerging = 11;

// atoi gives 0 for text without a leading number, so an empty deal kind reads as 0, the stock
// group.
int ToInt(const std::string& text) { return std::atoi(text.c_str()); }
}  // namespace

std::vector<std::string> CTradeCommand::SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  if (text.empty()) return fields;
  size_t start = 0;
  for (;;) {
    const size_t colon = text.find(':', start);
    // A trailing colon puts start at the end of the text, where substr still works and gives an
    // empty field: "M:x:" yields three fields.
    fields.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return fields;
}

// Several bits may be set and the first test that hits wins: 6 gives pre-order, not match. Higher
// bits are cut off, so 0x100 gives the order view.
int CTradeCommand::ViewKindOfFlags(int flags) {
  const int low = flags & kFlagMask;
  if ((low & kFlagPreOrder) != 0) return kViewPreOrder;
  if ((low & kFlagMatch) != 0) return kViewMatch;
  if ((low & kFlagQuery) != 0) return kViewQuery;
  return kViewOrder;
}

CTradeCommand::CTradeCommand(const std::string& text) {
  const std::vector<std::string> fields = SplitFields(text);
  if (fields.size() < kMinFields || fields[0].size() != 1) return;
  m_tsid = fields[1];
  switch (fields[0][0]) {
    case 'M':
    case 'm': {
      m_kind = kDirectView;
      const std::string& place = fields[2];
      const size_t comma = place.find(',');
      if (comma != std::string::npos) {
        // Group numbers count from kCmdGroupDocFirst, so that id itself is group 0.
        m_group = ToInt(place.substr(0, comma)) - static_cast<int>(kCmdGroupDocFirst);
        m_tab = ToInt(place.substr(comma + 1));
      }
      return;
    }
    case 'Q':
    case 'q':
      m_kind = kQuoteOrder;
      break;
    case 'F':
    case 'f':
      m_kind = kOrderForm;
      break;
    default:
      return;
  }
  ReadOrderFields(fields);
}

void CTradeCommand::ReadOrderFields(const std::vector<std::string>& fields) {
  m_dealKind = ToInt(fields[2]);
  switch (m_dealKind) {
    case 0:
      m_group = kGroupStock;
      // The sub-kind of a stock order picks the odd-lot (1) or after-hours (2) group, the plain one behind it.
      if (fields.size() > 3) {
        const int sub = ToInt(fields[3]);
        if (sub == 1 || sub == 2) {
          m_group = sub == 1 ? kGroupStockOddLot : kGroupStockAfterHours;
          m_fallbackGroup = kGroupStock;
        }
      }
      break;
    case 4:
      m_group = kGroupHongKong;
      break;
    case 1:
    case 2:
    case 3:
    case 6:
      m_group = kGroupFutOpt;
      break;
    case 5:
      m_group = kGroupEmerging;
      break;
    default:
      m_group = kGroupStock;
      break;
  }
  if (fields.size() > 4) m_symbol = fields[4];
  // The default applies only when the field is absent. "Q:x:0" takes 1, the query view; "Q:x:0:::"
  // has an empty sixth field, which reads as 0, the order view.
  const int flags = fields.size() > 5 ? ToInt(fields[5]) : (m_kind == kQuoteOrder ? kQuoteDefaultFlags : kFormDefaultFlags);
  m_viewKind = ViewKindOfFlags(flags);
}
