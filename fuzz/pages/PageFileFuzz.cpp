// Page files from arbitrary bytes: a page set loaded with its check sum verified and as a system file (no
// check), with the user titles it carries imported into a store of its own; a set that loads is saved and
// loaded back, and must come back with as many pages, and the file text the program writes of it must be the
// saved tree's own. The settings classes of the pane modes are the ones the program registers, so the panes'
// kept settings (the K chart's indicator records, the intraday chart, news, the multi-chart and the user pane)
// are read and written by their own classes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <pugixml.hpp>

#include "config/XmlText.h"
#include "ext/base/XmlAttrSet.h"
#include "ext/symbols/KVTitleMgr.h"
#include "fuzz/QuietLog.h"
#include "modes/ModeDataClasses.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageListStore.h"
#include "pages/model/UserListStore.h"
#include "platform/ui/MessageBox.h"

namespace {

// A mode whose settings do not load tells the user with a message box: answered at once. Nothing is logged.
bool Prepare() {
  QuietMainLog();
  SetModalResponder([](const ModalRequest&) { return IDOK; });
  return RegisterModeDataClasses();
}

void LoadSaveAndReload(IAttrSet* root, BOOL fromSystemFile) {
  CMultiPageData set;
  if (!set.LoadFromRoot(root, fromSystemFile)) return;
  pugi::xml_document saved;
  AttrSetPtr writer = CXmlAttrSet::CreatePtr(saved.append_child("Page"), true);
  SYSTEMTIME today{};
  GetLocalTime(&today);
  if (!set.SaveOn(writer.get(), today)) return;
  // The file text the program writes, a page at a time, is the saved tree's own text.
  std::string fileText;
  if (!set.SaveFileTextOn("", today, fileText) || fileText != NodeXmlText(saved.document_element()) + "\n")
    std::abort();
  AttrSetPtr reader = CXmlAttrSet::CreatePtr(saved.document_element(), false);
  CMultiPageData again;
  if (!again.LoadFromRoot(reader.get(), FALSE) || again.GetPageCount() != set.GetPageCount()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = Prepare();
  if (!prepared) std::abort();
  pugi::xml_document doc;
  if (!ParseXmlText(doc, std::string(reinterpret_cast<const char*>(data), size))) return 0;
  AttrSetPtr root = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  if (!root) return 0;
  CKVTitleMgr titles;
  CUserListStore store(&titles);
  SetPageListStore(&store);
  CMultiPageData::SetCheckSanity(TRUE);
  LoadSaveAndReload(root.get(), FALSE);
  LoadSaveAndReload(root.get(), TRUE);
  SetPageListStore(nullptr);
  return 0;
}
