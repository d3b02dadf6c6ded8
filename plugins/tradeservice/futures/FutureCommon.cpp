#include "plugins/tradeservice/futures/FutureCommon.h"

#include "plugins/tradeservice/XmlDoc.h"

namespace future {
namespace {
int ProductGroup(long type) {
  if (type == 0 || type == 3) return 0;
  if (type == 1 || type == 2) return 1;
  return -1;
}
}  // namespace

int ComparePositions(pugi::xml_node a, pugi::xml_node b) {
  int groupA = ProductGroup(Num(XmlAttrText(a, "ProductType", "0")));
  if (groupA < 0) return 0;
  int groupB = ProductGroup(Num(XmlAttrText(b, "ProductType", "0")));
  if (groupA != groupB) return groupA == 0 ? -1 : 1;
  return XmlAttrText(a, "CommID", "").compare(XmlAttrText(b, "CommID", ""));
}
}  // namespace future
