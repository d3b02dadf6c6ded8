#pragma once
// The frame manager's two hot keys (F1 and F2 at first): the key that switches to the mini window and back, and
// the key that hides the terminal. They are kept in minimode.xml of the user data folder; the system parameter
// sheet and the mini window change them.

#include <array>
#include <string>

#include "platform/core/WinTypes.h"

inline constexpr const char* kMiniModeFile = "minimode.xml";

class CFrameHotkeys {
 public:
  static constexpr UINT kDefaultKey0 = 112;  // F1
  static constexpr UINT kDefaultKey1 = 113;  // F2

  // The keys the file gives replace the current ones; a key it does not give stays.
  void Load(const std::string& path);
  // Key 0 or 1 becomes vk and the pair is saved; FALSE (nothing changed, the pair saved all the same) for
  // another index.
  BOOL SetHotkey(int index, UINT vk);
  // Key 0, key 1, or 0 for another index.
  UINT GetHotkey(int index) const;
  const std::string& GetPath() const { return m_path; }

 private:
  BOOL Save() const;

  std::string m_path;
  std::array<UINT, 2> m_keys{kDefaultKey0, kDefaultKey1};
};
