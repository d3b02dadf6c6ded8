// Page addresses from arbitrary text, as links, bookmarks and a second instance hand them over: a document opens
// the address (system names in an empty store, modules, web pages, the blank page; no other file is read), and
// the address helpers cut the help marker and the link values out of it. A failed open leaves the document
// empty, a module that opens is one that exists, and the helpers never add text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ext/base/RcFile.h"
#include "fuzz/QuietLog.h"
#include "pages/document/kvDoc.h"
#include "platform/ui/MessageBox.h"
#include "util/PageURL.h"

namespace {

bool Prepare() {
  QuietMainLog();
  SetModalResponder([](const ModalRequest&) { return IDOK; });
  const std::filesystem::path store = FuzzFolder::Path() / "System";
  std::filesystem::create_directories(store);
  kvRcSetSysFilePath(store.string());
  return true;
}

// Whether opening the address would read a file outside the store (a page file or a stored working copy).
bool NamesAFile(const std::string& address) {
  std::string text;
  CkvDoc::ApplyHelpMarker(address, text, FALSE);
  CPageURL url;
  return url.Parse(text) && url.GetSchemeIndex() == kSchemePage && !url.GetTarget().empty() &&
         CkvDoc::GetSystemFileName(url.GetTarget()).empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = Prepare();
  (void)prepared;
  const std::string text(reinterpret_cast<const char*>(data), size);

  std::string withoutMarker;
  CkvDoc::ApplyHelpMarker(text, withoutMarker, FALSE);
  if (withoutMarker.find(";ZRHELP") != std::string::npos || withoutMarker.size() > text.size()) std::abort();
  std::string rest = text;
  const std::string value = CkvDoc::ExtractLinkValue(rest, "SYM=");
  if (value.size() + rest.size() > text.size()) std::abort();

  if (NamesAFile(text)) return 0;
  CkvDoc doc;
  if (doc.OnOpenDocument(text)) {
    if (doc.GetPageURL().GetSchemeIndex() == kSchemeModule && !CkvDoc::IsValidModule(doc.GetModule())) std::abort();
  } else if (doc.GetPageURL().GetSchemeIndex() != kSchemeNone || doc.GetMultiPageData() != nullptr) {
    std::abort();
  }
  return 0;
}
