#pragma once
// Files and folders for the Win32-shaped program: where the install folder and the writable folders lie, the
// one helper that turns the program's Windows-style relative paths ("Log\\", "user\\data\\") into real paths with
// one spelling per folder on disk, folder listing with Windows wildcards, and atomic file writes.
// Paths given to and returned by these functions are real (POSIX, UTF-8) unless a name says Win.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// The running program's file (from /proc/self/exe) and its folder, the install folder, without a trailing slash.
std::string GetProgramFile();
std::string GetInstallFolder();
// Runs the program as if started from another file: the end-to-end tests run the program's own start-up inside
// the test process over a copy of the demo installation (its "veskavelt"). Empty returns to the running
// executable. Set before the first start-up step; the data folder decision follows it.
void SetProgramFile(const std::string& path);
// The full path of the executable or shared module that contains the given code or data address (dladdr);
// empty when the address belongs to no module.
std::string GetModulePathOf(const void* address);

// The one decision on where the writable folders (Log, User, CommLog ...) lie: the install folder when a file
// can be created in it, else $XDG_DATA_HOME/veskavelt (~/.local/share/veskavelt when that is unset), created
// when missing. Empty when neither can be used.
std::string ChooseDataFolder(const std::string& installFolder);
// The data folder in force: the one set by SetDataFolder, else ChooseDataFolder(GetInstallFolder()), decided
// once per run.
std::string GetDataFolder();
// Takes the decision over (start-up's base folder, tests); an empty path returns to the automatic choice.
void SetDataFolder(const std::string& folder);

// Turns a Windows-style path relative to base ("Log\\", "\\User\\Data\\SysParam.xml", "CommLog\\*.*"; '/'
// accepted too; leading separators ignored) into a real path under base. Each folder name of the fixed table
// (Log, User, Data, CommLog, MsgRec, Backup, Download, Plugin, System, Sound) gets its one spelling whatever
// case the text uses; another name takes the spelling of an existing entry that matches it without case,
// else stays as written. A trailing separator is kept.
std::string ResolveWinPath(const std::string& base, const std::string& winPath);
// ResolveWinPath under GetDataFolder().
std::string ResolveAppPath(const std::string& winPath);

bool PathExists(const std::string& path);
bool FolderExists(const std::string& path);
// Creates the folder and every missing parent; true when it exists afterwards.
bool CreateFolderTree(const std::string& path);
// Removes an empty folder (as RemoveDirectoryA does); false when it is not empty or missing.
bool RemoveFolder(const std::string& path);
// Removes a folder with everything in it.
bool RemoveFolderTree(const std::string& path);
bool RemoveFile(const std::string& path);
// True when a file can be created in the folder (a real probe, so it is right for root and read-only mounts).
bool IsFolderWritable(const std::string& folder);

struct FileStatus {
  bool isFolder = false;
  std::uint64_t size = 0;
  // Birth time when the file system records one (hasBirthTime), else the modification time.
  std::time_t creationTime = 0;
  std::time_t lastWriteTime = 0;
  std::time_t lastAccessTime = 0;
  bool hasBirthTime = false;
};

// False (and the last error set) when the path does not exist.
bool GetFileStatus(const std::string& path, FileStatus* out);

struct FileFindData {
  std::string name;  // the entry's name, without the folder
  FileStatus status;
};

// The entries of folder whose names match the Windows wildcard pattern, sorted by name; "." and ".." are
// never listed. An empty pattern means "*.*".
std::vector<FileFindData> FindFiles(const std::string& folder, const std::string& pattern);
// Windows wildcard matching without case: '*' any run, '?' one character, "*.*" every name, and a pattern
// ending in ".*" also matches the name without any extension.
bool MatchWildcard(const std::string& pattern, const std::string& name);

// Every file the program saves goes through here: the whole content is written to a temporary file with a
// unique name beside path, flushed to disk and renamed over path, and the folder is flushed too, so a reader
// (or a crash) sees either the old file or the new one, never half of either, and a failed write (a full disk)
// leaves the old file as it was and no temporary behind. The new file keeps the permission bits of the file it
// replaces; a file that did not exist gets ordinary ones (0666 less the umask). The temporary is named
// "<path>.tmp-<the writer's process id>-<six letters>", so what a save cut short (a crash, a kill, power lost)
// leaves can be told from any other file, and from the temporary of a save still running (see below).
bool WriteFileAtomic(const std::string& path, const std::string& content);
// The same with the given permission bits whatever the replaced file had (0600 for a file only its owner may
// read); the temporary file has them from its creation on, so the content is never readable by others.
bool WriteFileAtomic(const std::string& path, const std::string& content, unsigned mode);
// For a file made once and never replaced (a key): writes it whole as WriteFileAtomic does, but only when path
// does not exist. When it does (another process made it meanwhile), that file stays and the result is false
// with ERROR_ALREADY_EXISTS, so two first runs at once agree on one file and no reader sees half of it.
bool CreateFileAtomic(const std::string& path, const std::string& content, unsigned mode);
// Copies a file as WriteFileAtomic writes one: the copy at to is whole or not there, an old file at to stays
// as it was when the copy fails, and the copy has the source's permission bits.
bool CopyFileAtomic(const std::string& from, const std::string& to);
// Opens a log file for appending, made if missing, readable by its owner alone: a file that exists with wider
// permission bits is narrowed to 0600 first. The descriptor (close-on-exec), or -1 with errno set.
int OpenOwnerOnlyAppend(const std::string& path);
// Reads the whole file; false when it cannot be opened or read.
bool ReadFileContent(const std::string& path, std::string* out);

// A temporary of WriteFileAtomic is a leftover when its writer is no longer running and nobody wrote it for
// the grace: a save writes its temporary in far less, so the save of a process this one cannot see (another
// machine's or another container's on a shared folder, whose id means nothing here) is not cut short.
constexpr int kAtomicLeftoverGraceSeconds = 60;
// Whatever its writer's id says, a temporary nobody wrote for this long is a leftover: ids are given again, and
// a live process that got the id of a dead writer must not keep its leftover for good.
constexpr int kAtomicLeftoverStaleSeconds = 24 * 60 * 60;

// Removes the leftovers of interrupted saves in folder and every folder below it (symbolic links are not
// followed, and only regular files named as WriteFileAtomic names its temporaries go). The paths removed; the
// ones that could not be removed go to *failed when given.
std::vector<std::string> RemoveAtomicLeftovers(const std::string& folder, std::vector<std::string>* failed = nullptr);
// Removes every temporary of WriteFileAtomic for the file at path, whatever its writer and age: for a saver that
// holds the file's own lock, under which no other save of it is between writing and renaming. How many went.
int RemoveAtomicTemporariesOf(const std::string& path);
