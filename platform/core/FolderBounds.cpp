/*
 * Resolves both paths first and then compares them as text, answering false on any resolution
 * error.
 */
#include "platform/core/FolderBounds.h"

#include <filesystem>
#include <system_error>

bool IsPathInsideFolder(const std::string& file, const std::string& folder) {
  if (folder.empty() || file.empty()) return false;
  std::error_code error;
  const std::filesystem::path base = std::filesystem::weakly_canonical(folder, error);
  if (error || base.empty()) return false;
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
  if (error) return false;
  const std::string baseText = base.generic_string();
  const std::string targetText = target.generic_string();
  // The closing slash keeps /a/bc from counting as inside /a/b. The root already ends in one, and
  // the size test excludes the folder itself.
  const std::string prefix = baseText.back() == '/' ? baseText : baseText + "/";
  return targetText.size() > prefix.size() && targetText.compare(0, prefix.size(), prefix) == 0;
}
