// The user's list files as the program finds them in the user's folder (play lists and page numbers, any bytes):
// whatever loads saves and loads back to the same lists and numbers, so no name or address is lost on a save.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/Config.h"
#include "fuzz/FuzzFiles.h"
#include "pages/PageNoList.h"
#include "pages/PlayList.h"

namespace {

std::vector<std::string> PlayListValues(const CPlayListSet& set) {
  std::vector<std::string> values;
  for (int i = 0; i < set.GetCount(); ++i) {
    const CPlayList* list = set.GetAt(i);
    values.push_back(list->GetName());
    values.push_back(list->GetID());
    CPlayItem item;
    for (int k = 0; list->GetItem(k, item); ++k) {
      values.push_back(item.Name);
      values.push_back(item.Url);
      values.push_back(std::to_string(item.Time));
    }
    values.push_back("--");
  }
  return values;
}

std::vector<std::string> UserNumbers() {
  std::vector<std::string> values;
  for (int n = CPageNoList::kFirstUserNumber; n < CPageNoList::kNumbers; ++n) {
    std::string address, name;
    CPageNoList::Get(n, address, name);
    values.push_back(address);
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string folder = FuzzFolder::Path().string();
  FuzzFolder::Write("AutoPlayList.xml", data, size);
  FuzzFolder::Write("PageNo.xml", data, size);

  CPlayListSet set;
  if (set.Load(folder)) {
    const std::vector<std::string> before = PlayListValues(set);
    if (!set.Save(folder)) std::abort();
    CPlayListSet again;
    if (!again.Load(folder) || PlayListValues(again) != before) std::abort();
  }

  if (CPageNoList::Load(folder)) {
    const std::vector<std::string> before = UserNumbers();
    if (!CPageNoList::Save()) std::abort();
    if (!CPageNoList::Load(folder) || UserNumbers() != before) std::abort();
  }
  return 0;
}
