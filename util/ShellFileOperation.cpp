/*
 * Moves, copies, deletes or renames files and folders and reports 0 or a Win32 error code.
 * ShellFileOperation turns the source into a list of paths with Sources, then deletes or renames
 * them itself or passes them one by one to CopyOne or MoveOne. The first failure ends the run, and
 * what was done before it stays done.
 */
#include "util/ShellFileOperation.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/core/WinError.h"

namespace fs = std::filesystem;

namespace {

int ErrorOf(const std::error_code& ec) { return ec ? static_cast<int>(ErrnoToWin32(ec.value())) : 0; }

// The paths the source names: itself, or the matches of wildcards in its last part.
std::vector<fs::path> Sources(const std::string& source, bool* wildcards) {
  const fs::path path(source);
  const std::string name = path.filename().string();
  *wildcards = name.find_first_of("*?") != std::string::npos;
  std::vector<fs::path> found;
  if (!*wildcards) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as a
    // source.
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec) found.push_back(path);
    return found;
  }
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  for (const FileFindData& entry : FindFiles(folder.string(), name)) found.push_back(folder / entry.name);
  return found;
}

int CopyOne(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (to.has_parent_path()) fs::create_directories(to.parent_path(), ec);
  if (ec) return ErrorOf(ec);
  if (fs::is_directory(from, ec)) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  } else {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  }
  return ErrorOf(ec);
}

int MoveOne(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (to.has_parent_path()) fs::create_directories(to.parent_path(), ec);
  if (ec) return ErrorOf(ec);
  if (fs::is_directory(to, ec) && !fs::is_directory(from, ec)) return static_cast<int>(ERROR_ALREADY_EXISTS);
  if (!fs::is_directory(to, ec)) fs::remove(to, ec);  // a file in the way is replaced
  ec.clear();
  fs::rename(from, to, ec);
  if (ec == std::errc::cross_device_link) {
    // Another file system: copy, then remove the source.
    if (int copied = CopyOne(from, to)) return copied;
    // Reached only when the copy gave 0, so a failed copy leaves the source in place.
    ec.clear();
    fs::remove_all(from, ec);
  }
  return ErrorOf(ec);
}

}  // namespace

int ShellFileOperation(const std::string& source, const std::string& target, UINT operation) {
  if (source.empty() || target.empty()) return 0;
  // The range test relies on the four operation codes being consecutive, from FO_MOVE to
  // FO_RENAME.
  if (operation < FO_MOVE || operation > FO_RENAME) return static_cast<int>(ERROR_INVALID_PARAMETER);
  bool wildcards = false;
  const std::vector<fs::path> sources = Sources(source, &wildcards);
  if (sources.empty()) return static_cast<int>(ERROR_FILE_NOT_FOUND);
  std::error_code ec;
  if (operation == FO_DELETE) {
    for (const fs::path& path : sources) {
      fs::remove_all(path, ec);
      if (ec) return ErrorOf(ec);
    }
    return 0;
  }
  const fs::path to(target);
  // For a rename the target is the full new name: an existing folder is not entered and missing
  // parents are not made.
  if (operation == FO_RENAME) {
    if (wildcards || sources.size() != 1) return static_cast<int>(ERROR_INVALID_PARAMETER);
    fs::rename(sources.front(), to, ec);
    return ErrorOf(ec);
  }
  // Several sources go into the target as a folder, made when missing.
  if (wildcards) fs::create_directories(to, ec);
  if (ec) return ErrorOf(ec);
  // With an existing folder D, a/x.txt goes to D/x.txt; otherwise the target is the new name
  // itself.
  const bool intoFolder = fs::is_directory(to, ec);
  for (const fs::path& from : sources) {
    const fs::path destination = intoFolder ? to / from.filename() : to;
    // MoveOne removes a file in the way before it renames, so a file moved onto its own path would
    // be lost without this test.
    if (destination == from) continue;
    const int result = operation == FO_COPY ? CopyOne(from, destination) : MoveOne(from, destination);
    if (result != 0) return result;
  }
  return 0;
}
