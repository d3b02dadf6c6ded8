// Order and fill reports of any bytes: the first byte picks the form. Dynamic data goes through both field
// maps and, when the header is one of order reports, the builder of its kind; an instant line (at most the
// longest line) through the builder of its record type. Never a crash and never a read past the text (the
// sanitizers see it); a report of an excluded class is never built.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ext/trade/Order.h"
#include "trade/notices/ActReportBuild.h"
#include "trade/notices/ActReportConstants.h"
#include "util/MsgFieldMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool dynamic = (data[0] & 1) == 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  ActReportSource source;
  source.tsid = "FUZZ";
  source.accountId = "A1";
  if (dynamic) {
    std::unique_ptr<MsgFieldMap> header = ParseMsgFieldMap(text);
    std::unique_ptr<MsgFieldMap> body = ParseMsgBodyFieldMap(text);
    if (!header || !body) return 0;
    const int kind = std::atoi((*header)[kReportTagKind].c_str());
    COrder order;
    const BOOL built = CActReportBuild::BuildOrderFromDynamic(kind, *body, &order, source);
    const std::string& excluded = (*body)[35];
    if (built && (excluded == "1" || excluded == "3") && kind != kDynamicKindEmerging) std::abort();
    if (built && order.tsid != source.tsid) std::abort();
    return 0;
  }
  if (text.size() < 2 || text.size() > kInstantLineMax) return 0;
  const int type = std::atoi(text.substr(0, 2).c_str());
  COrder order;
  const BOOL built = CActReportBuild::BuildOrderFromInstant(type, text, &order, source);
  if (built && (type < 1 || type > 6)) std::abort();
  auto excludedAt = [&](std::size_t pos) { return pos < text.size() && (text[pos] == '1' || text[pos] == '3'); };
  if (built && ((type == 3 && excludedAt(93)) || (type == 4 && excludedAt(112)))) std::abort();
  return 0;
}
