#pragma once
// The user's common pages: up to 20 numbered links with captions, kept in CommonPage.xml of the user data
// folder, which each main frame loads at creation and writes when the user edits the list.

#include <array>
#include <functional>
#include <string>

#include "frame/MainFrameIds.h"
#include "platform/core/WinTypes.h"

class CCommonPageList {
 public:
  // Links are held without their "page://" scheme; the file holds page links, so a load followed by a save
  // writes every link unchanged.
  const std::string& GetLink(int index) const;
  const std::string& GetName(int index) const;
  // Sets entry index (0..19); FALSE for another index.
  BOOL Set(int index, const std::string& link, const std::string& name);
  void Clear();

  // Reads the file when it exists and parses; otherwise the entries stay as they were (FALSE).
  BOOL Load(const std::string& path);
  // The whole file in its code page (Big5 for Traditional Chinese, else GBK), entries with an empty link or
  // name left out and cleared. collapseMacros turns folder paths back into macros (identity when empty).
  std::string Compose(bool traditionalChinese, const std::function<std::string(const std::string&)>& collapseMacros);
  // Writes the composed file in one piece; FALSE when it cannot be written (the frame then shows 62960).
  BOOL Save(const std::string& path, bool traditionalChinese,
            const std::function<std::string(const std::string&)>& collapseMacros);

 private:
  std::array<std::string, kCommonPageCount> m_links;
  std::array<std::string, kCommonPageCount> m_names;
};
