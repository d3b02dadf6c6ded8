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
  int groupA = ProductGroup(Num(XmlAttrView(a, "ProductType")));
  if (groupA < 0) return 0;
  int groupB = ProductGroup(Num(XmlAttrView(b, "ProductType")));
  if (groupA != groupB) return groupA == 0 ? -1 : 1;
  return XmlAttrView(a, "CommID").compare(XmlAttrView(b, "CommID"));
}
}  // namespace future
