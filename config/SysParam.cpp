#include "config/SysParam.h"

#include <mutex>

#include <pugixml.hpp>

#include "platform/core/FileSystem.h"

namespace {

struct Params {
  std::mutex mutex;
  std::string textFont;
  std::string digitFont;
};

Params& State() {
  static Params params;
  return params;
}

}  // namespace

BOOL CSysParam::Load(const std::string& folder) {
  pugi::xml_document doc;
  std::string path = ResolveWinPath(folder, "SysParam.xml");
  if (!doc.load_file(path.c_str())) return FALSE;
  pugi::xml_node root = doc.child("SysParam");
  if (!root) return FALSE;
  std::lock_guard<std::mutex> lock(State().mutex);
  State().textFont = root.attribute("TextFont").as_string();
  State().digitFont = root.attribute("DigitFont").as_string();
  return TRUE;
}

void CSysParam::GetDefaultFontFaces(std::string& textFace, std::string& digitFace) {
  std::lock_guard<std::mutex> lock(State().mutex);
  textFace = State().textFont;
  digitFace = State().digitFont;
}
