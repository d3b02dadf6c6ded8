#include "web/LinkCommand.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

namespace {

struct ViewName {
  const char* name;
  int view;
};

constexpr ViewName kViews[] = {
    {"tick", kLinkViewTick},
    {"k", kLinkViewK},
    {"baseinfo", kLinkViewBaseInfo},
    {"industry", kLinkViewIndustry},
};

// The pieces between the commas; empty ones are dropped, so a trailing comma or two in a row add nothing.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string_view piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (!piece.empty()) parts.push_back(piece);
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

std::mutex g_pendingMutex;
std::optional<LinkRecord>& PendingLink() {
  static std::optional<LinkRecord> pending;
  return pending;
}

}  // namespace

bool ParseLinkCommand(std::string_view text, LinkRecord& record) {
  std::vector<std::string_view> parts = SplitAtCommas(text);
  if (parts.size() < 3) return false;
  std::string view(parts[1]);
  std::transform(view.begin(), view.end(), view.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const ViewName& v : kViews) {
    if (view == v.name) {
      record.category = kLinkCategoryView;
      record.kind = kLinkKindCommand;
      record.view = v.view;
      record.symbol = std::string(parts[2]);
      return true;
    }
  }
  return false;
}

void StorePendingLink(const LinkRecord& record) {
  std::lock_guard<std::mutex> lock(g_pendingMutex);
  PendingLink() = record;
}

std::optional<LinkRecord> TakePendingLink() {
  std::lock_guard<std::mutex> lock(g_pendingMutex);
  std::optional<LinkRecord> out;
  out.swap(PendingLink());
  return out;
}
