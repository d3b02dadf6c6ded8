/*
 * Turns a two-level map into a list of tool bar commands: nodes of the first map name further
 * maps, whose nodes carry the report kinds. NumberIn reads the number from a link at both levels,
 * and -1 stands for none.
 */
#include "frame/ReportButtons.h"

#include <cctype>
#include <cstdlib>

#include "frame/MapMgr.h"
#include "frame/ModuleLink.h"

namespace {
constexpr int kFirstKind = 8;
constexpr int kLastKind = 14;
constexpr UINT kFirstReportCommand = 6275;

// The number a node's link carries: a module link's map id, else the number after its query mark, else the
// first number in the text.
int NumberIn(const std::string& link) {
  int id = -1;
  if (ParseModuleLink(link, &id)) return id;
  // The last query mark counts, and only with a digit right after it: "a1?7" gives 7, while "a1?b"
  // falls through to the first number, 1.
  const size_t query = link.rfind('?');
  if (query != std::string::npos && query + 1 < link.size() &&
      std::isdigit(static_cast<unsigned char>(link[query + 1])))
    return std::atoi(link.c_str() + query + 1);
  for (size_t i = 0; i < link.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(link[i]))) return std::atoi(link.c_str() + i);
  return -1;
}
}  // namespace

ReportButtonPlan BuildReportButtons(const CMapMgr& maps, int mapId) {
  ReportButtonPlan plan;
  CKVMap top;
  if (!maps.GetMap(mapId, top)) return plan;
  for (const CNode& node : top.Nodes()) {
    if (node.link.empty()) continue;
    CKVMap second;
    if (!maps.GetMap(NumberIn(node.link), second)) continue;
    for (const CNode& entry : second.Nodes()) {
      if (entry.link.empty()) continue;
      const int kind = NumberIn(entry.link);
      if (kind < kFirstKind || kind > kLastKind) {
        plan.complete = FALSE;
        return plan;
      }
      // Kind 10 becomes 6275 + (10 - 8) = 6277.
      plan.commands.push_back(kFirstReportCommand + static_cast<UINT>(kind - kFirstKind));
    }
  }
  return plan;
}
