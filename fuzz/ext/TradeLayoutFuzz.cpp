// A trade service's layout texts from arbitrary bytes, as the trade-service plug-in hands them over: the first
// byte is the business mask, the rest the layout text and, after a NUL byte, the broker's home group. Never a
// crash; the menus cut to the mask keep no item or popup of another business, and a layout document built for
// the mask keeps only groups of its businesses and hands each kept group back as a document of its own.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <pugixml.hpp>

#include "ext/trade/KvtAppProp.h"
#include "ext/trade/LayoutBuilder.h"
#include "fuzz/QuietLog.h"

namespace {

constexpr const char* kFuzzTsid = "FUZZ";

// No menu entry of the filtered text has a type that shares no bit with the mask.
void CheckMenus(const pugi::xml_node& node, int mask) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    const bool entry = std::strcmp(child.name(), "MenuItem") == 0 || std::strcmp(child.name(), "PopupMenu") == 0;
    if (entry && child.attribute("type") && (child.attribute("type").as_int() & mask) == 0) std::abort();
    CheckMenus(child, mask);
  }
}

void CheckLayout(const std::string& layout, const std::string& home, int mask) {
  CKvtAppProp document(TRUE);
  if (!document.InitAppDataFromText(mask, kFuzzTsid, layout)) return;
  if (document.GetLayoutType() != mask || (document.GetSupportTrade() & ~mask) != 0) std::abort();
  for (auto& group : document.GetGroupDocs()->GetSections(CKvtAppProp::kGroupDocSection)) {
    int type = 0;
    int id = 0;
    PX_Int(group.get(), "type", type, 0);
    PX_Int(group.get(), "ID", id, 0);
    if ((type & mask) == 0) std::abort();
    if (document.GetGroupXML(id).empty()) std::abort();
  }
  document.ApplyHomeGroup(home);
  (void)document.GetGroupXML(CKvtAppProp::kHomeGroupId);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = QuietMainLog();
  (void)quiet;
  if (size < 1) return 0;
  const int mask = data[0];
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t cut = rest.find('\0');
  const std::string layout = rest.substr(0, cut);
  const std::string home = cut == std::string::npos ? std::string() : rest.substr(cut + 1);

  const std::string menus = CLayoutBuilder::FilterMenuXML(layout, mask);
  if (!menus.empty()) {
    pugi::xml_document filtered;
    if (!filtered.load_string(menus.c_str()) || std::strcmp(filtered.document_element().name(), "YVConfig") != 0)
      std::abort();
    CheckMenus(filtered.document_element(), mask);
  }
  CheckLayout(layout, home, mask);
  return 0;
}
