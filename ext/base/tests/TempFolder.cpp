/*
 * Helpers for tests that need real files: a folder that lives as long as its object, a whole-file
 * reader and the build's paths.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

CTempFolder::CTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vk_ext_base_XXXXXX").string();
  char* made = ::mkdtemp(pattern.data());
  if (made == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
  m_path = pattern;
}

CTempFolder::~CTempFolder() {
  std::error_code ec;
  // Owner rights are restored first, since a folder without them could not be emptied. Errors go
  // to ec so that the destructor does not throw.
  std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(m_path, ec);
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string DistFolder() { return std::string(VK_BINARY_DIR) + "/dist"; }

std::string SourceFolder() { return VK_SOURCE_DIR; }
