#pragma once
// Link commands: the three-part text "anything,view,symbol" that opens a view of a symbol, given on the command
// line or handed over by a second instance, and the store that keeps one until the pages exist.

#include <optional>
#include <string>
#include <string_view>

// Category of a link record: 1 is a view link.
constexpr int kLinkCategoryView = 1;
// Kind the link-command reader gives every record it accepts.
constexpr int kLinkKindCommand = 2;

// View numbers named by the second part of a link command.
constexpr int kLinkViewTick = 9;
constexpr int kLinkViewK = 10;
constexpr int kLinkViewBaseInfo = 11;
constexpr int kLinkViewIndustry = 12;

struct LinkRecord {
  int category = 0;
  int kind = 0;
  int view = 0;
  std::string symbol;

  bool operator==(const LinkRecord&) const = default;
};

// Reads a joined argument text as a link command: at least three non-empty comma-separated parts (empty ones are
// dropped), the second naming a view (compared lower-cased), the third the symbol as it stands; the first part
// is not read. FALSE for anything else.
bool ParseLinkCommand(std::string_view text, LinkRecord& record);

// Keeps a copy of the record as the pending link, which the pages open once they exist.
void StorePendingLink(const LinkRecord& record);
// Takes the pending link out of the store (empty when none).
std::optional<LinkRecord> TakePendingLink();
