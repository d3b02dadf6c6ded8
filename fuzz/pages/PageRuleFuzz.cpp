// A page's rule text from a page file: the rules it makes are warrant rules whose key and value stand in the
// text, every target part is a piece of the value, and applying them without a page window changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pages/model/PageData.h"
#include "pages/window/PageRule.h"
#include "pages/window/PageRuleMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CPageData page;
  page.SetContent(text);
  CPageRuleMgr mgr;
  if (mgr.Load(page) != (text.empty() ? FALSE : TRUE)) std::abort();
  for (int i = 0; i < mgr.GetRuleCount(); ++i) {
    const CPageRule* rule = mgr.GetRule(i);
    if (rule->GetKey() != "Warrant" && rule->GetKey() != "Warrant_HK") std::abort();
    if (rule->GetValue().empty() || text.find(rule->GetKey() + ":" + rule->GetValue()) == std::string::npos)
      std::abort();
    for (const std::string& part : rule->GetParts()) {
      if (rule->GetValue().find(part) == std::string::npos) std::abort();
      CPageRule::GetFrameNumber(part);
    }
  }
  if (mgr.Apply(nullptr, nullptr, text) != (mgr.GetRuleCount() > 0 ? TRUE : FALSE)) std::abort();
  return 0;
}
