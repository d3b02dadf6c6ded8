/*
 * Keeps two virtual-key codes in memory and in a small XML file. Load must come first, because it
 * sets the path that saving needs; it keeps that path even when the file cannot be read, so a
 * later SetHotkey can create it. Each save writes both keys as a new document.
 */
#include "app/FrameHotkeys.h"

#include <pugixml.hpp>

#include <sstream>

#include "platform/core/FileSystem.h"

namespace {

inline constexpr const char* kRootName = "MiniMode";
inline constexpr const char* kKeyName = "HotKey";

}  // namespace

void CFrameHotkeys::Load(const std::string& path) {
  m_path = path;
  pugi::xml_document doc;
  if (!doc.load_file(path.c_str())) return;
  for (pugi::xml_node key : doc.child(kRootName).children(kKeyName)) {
    // A missing attribute reads as -1 or 0, which the test below rejects. When an index occurs
    // twice, the later valid entry wins.
    const int index = key.attribute("Index").as_int(-1);
    const unsigned vk = key.attribute("VK").as_uint(0);
    // A virtual-key code is a byte; anything else in the file is no key.
    if ((index == 0 || index == 1) && vk > 0 && vk <= 0xFF) m_keys[static_cast<size_t>(index)] = vk;
  }
}

BOOL CFrameHotkeys::SetHotkey(int index, UINT vk) {
  const bool valid = index == 0 || index == 1;
  if (valid) m_keys[static_cast<size_t>(index)] = vk;
  Save();
  return valid ? TRUE : FALSE;
}

UINT CFrameHotkeys::GetHotkey(int index) const {
  return index == 0 || index == 1 ? m_keys[static_cast<size_t>(index)] : 0;
}

BOOL CFrameHotkeys::Save() const {
  if (m_path.empty()) return FALSE;
  // A user folder made for a new login has no data folder before its first setting.
  const std::string::size_type slash = m_path.find_last_of('/');
  // A bare file name, or one directly below the root such as /minimode.xml, has no folder to
  // create.
  if (slash != std::string::npos && slash > 0 && !CreateFolderTree(m_path.substr(0, slash))) return FALSE;
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child(kRootName);
  for (int i = 0; i < 2; ++i) {
    pugi::xml_node key = root.append_child(kKeyName);
    key.append_attribute("Index") = i;
    key.append_attribute("VK") = m_keys[static_cast<size_t>(i)];
  }
  std::ostringstream out;
  doc.save(out, "  ");
  return WriteFileAtomic(m_path, out.str()) ? TRUE : FALSE;
}
