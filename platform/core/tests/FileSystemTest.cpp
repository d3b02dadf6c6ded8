#include "platform/core/FileSystem.h"
#include "platform/core/Module.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/WinError.h"
#include "platform/core/tests/FileSizeLimit.h"
#include "testsupport/InterruptedSave.h"
#include "testsupport/TempFolder.h"

namespace {

std::vector<std::string> Names(const std::vector<FileFindData>& found) {
  std::vector<std::string> names;
  for (const auto& f : found) names.push_back(f.name);
  return names;
}

TEST(FileSystem, InstallFolderIsTheExecutablesFolder) {
  std::string folder = GetInstallFolder();
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  std::string exePath(exe, static_cast<size_t>(n));
  EXPECT_EQ(folder + "/" + std::filesystem::path(exePath).filename().string(), exePath);
  EXPECT_TRUE(FolderExists(folder));
}

TEST(FileSystem, AProgramFileStandsForTheExecutableUntilItIsCleared) {
  const std::string running = GetProgramFile();
  const std::string dataBefore = GetDataFolder();
  TempFolder dir;
  // A writable installation elsewhere: the program, its folder and the writable folders are reckoned from it.
  SetProgramFile(dir.Path() + "/veskavelt");
  EXPECT_EQ(GetProgramFile(), dir.Path() + "/veskavelt");
  EXPECT_EQ(GetInstallFolder(), dir.Path());
  EXPECT_EQ(GetModuleFileName(nullptr), dir.Path() + "/veskavelt");
  EXPECT_EQ(GetDataFolder(), dir.Path());
  SetProgramFile(std::string());
  EXPECT_EQ(GetProgramFile(), running);
  EXPECT_EQ(GetDataFolder(), dataBefore);
}

TEST(FileSystem, ModulePathOfAnAddress) {
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  // A function of this test program lies in the executable; one of the C library lies in libc.
  EXPECT_EQ(GetModulePathOf(reinterpret_cast<const void*>(&Names)), std::string(exe, static_cast<size_t>(n)));
  std::string libc = GetModulePathOf(reinterpret_cast<const void*>(&std::abort));
  EXPECT_NE(libc.find("libc"), std::string::npos) << libc;
  EXPECT_EQ(GetModulePathOf(nullptr), "");
}

class DataFolderChoice : public testing::Test {
 protected:
  void SetUp() override {
    saveEnv("XDG_DATA_HOME", &xdg_);
    saveEnv("HOME", &home_);
  }
  void TearDown() override {
    restoreEnv("XDG_DATA_HOME", xdg_);
    restoreEnv("HOME", home_);
  }
  TempFolder dir_;

 private:
  struct Saved {
    bool set = false;
    std::string value;
  };
  static void saveEnv(const char* name, Saved* out) {
    const char* v = std::getenv(name);
    out->set = v != nullptr;
    if (v) out->value = v;
  }
  static void restoreEnv(const char* name, const Saved& s) {
    if (s.set)
      setenv(name, s.value.c_str(), 1);
    else
      unsetenv(name);
  }
  Saved xdg_;
  Saved home_;
};

TEST_F(DataFolderChoice, WritableInstallFolderIsUsed) {
  std::string install = dir_ / "install";
  ASSERT_TRUE(CreateFolderTree(install));
  setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
  EXPECT_EQ(ChooseDataFolder(install), install);
  EXPECT_FALSE(PathExists(dir_ / "xdg"));
  // The probe leaves nothing behind.
  EXPECT_TRUE(FindFiles(install, "*.*").empty());
}

TEST_F(DataFolderChoice, UnusableInstallFolderFallsBackToXdgThenHome) {
  // A folder below a plain file can never be written, not even by root.
  dir_.Write("file", "x");
  std::string install = dir_ / "file/install";
  setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
  EXPECT_EQ(ChooseDataFolder(install), dir_ / "xdg/veskavelt");
  EXPECT_TRUE(FolderExists(dir_ / "xdg/veskavelt"));

  unsetenv("XDG_DATA_HOME");
  setenv("HOME", (dir_ / "home").c_str(), 1);
  EXPECT_EQ(ChooseDataFolder(install), dir_ / "home/.local/share/veskavelt");
  EXPECT_TRUE(FolderExists(dir_ / "home/.local/share/veskavelt"));

  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(ChooseDataFolder(install), dir_ / "home/.local/share/veskavelt");
}

TEST_F(DataFolderChoice, SetterTakesTheDecisionOver) {
  SetDataFolder(dir_.Path() + "/");
  EXPECT_EQ(GetDataFolder(), dir_.Path());
  EXPECT_EQ(ResolveAppPath("log\\"), dir_.Path() + "/Log/");
  SetDataFolder("");
  EXPECT_NE(GetDataFolder(), dir_.Path());
  EXPECT_FALSE(GetDataFolder().empty());
}

struct ResolveCase {
  const char* winPath;
  const char* expected;  // relative to the base
};

TEST(FileSystem, ResolveWinPathTable) {
  TempFolder dir;
  dir.Write("Config/Pages/def.xml", "x");
  dir.Write("MixedCase/ReadMe.TXT", "x");
  const std::vector<ResolveCase> cases = {
      {"Log\\", "/Log/"},
      {"\\LOG\\", "/Log/"},
      {"\\Log", "/Log"},
      {"user\\data\\", "/User/Data/"},
      {"\\User\\Data\\SysParam.xml", "/User/Data/SysParam.xml"},
      {"\\User\\u1\\Data", "/User/u1/Data"},
      {"CommLog\\*.*", "/CommLog/*.*"},
      {"user\\data\\AlertHist*.*", "/User/Data/AlertHist*.*"},
      {"MSGREC\\MSGREC*.*", "/MsgRec/MSGREC*.*"},
      {"backup/download/plugin/system/sound", "/Backup/Download/Plugin/System/Sound"},
      {"config\\pages\\DEF.XML", "/Config/Pages/def.xml"},  // existing entries lend their spelling
      {"mixedcase\\readme.txt", "/MixedCase/ReadMe.TXT"},
      {"NewFolder\\New.txt", "/NewFolder/New.txt"},         // unknown names stay as written
      {".\\Log\\\\x.log", "/Log/x.log"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveWinPath(dir.Path(), c.winPath), dir.Path() + c.expected) << c.winPath;
  EXPECT_EQ(ResolveWinPath(dir.Path() + "/", "Log"), dir.Path() + "/Log");
  // Without a base the path stays relative instead of starting at the file-system root.
  EXPECT_EQ(ResolveWinPath("", "\\log\\Kv.log"), "Log/Kv.log");
  EXPECT_EQ(ResolveWinPath("", "user\\"), "User/");
  EXPECT_EQ(ResolveWinPath("/", "log"), "/Log");
}

TEST(FileSystem, FoldersAndFiles) {
  TempFolder dir;
  std::string deep = dir / "a/b/c";
  EXPECT_FALSE(FolderExists(deep));
  EXPECT_TRUE(CreateFolderTree(deep));
  EXPECT_TRUE(CreateFolderTree(deep));  // already there is fine
  EXPECT_TRUE(FolderExists(deep));

  std::string file = dir.Write("a/b/f.txt", "12345");
  EXPECT_TRUE(PathExists(file));
  EXPECT_FALSE(FolderExists(file));
  EXPECT_FALSE(CreateFolderTree(file + "/sub"));  // a file is in the way

  EXPECT_FALSE(RemoveFolder(dir / "a/b"));  // not empty
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
  EXPECT_FALSE(RemoveFile(deep));           // a folder is not a file
  EXPECT_TRUE(RemoveFolder(deep));
  EXPECT_FALSE(FolderExists(deep));
  EXPECT_TRUE(RemoveFile(file));
  EXPECT_FALSE(RemoveFile(file));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

  dir.Write("t/x/y/z.txt", "z");
  EXPECT_TRUE(RemoveFolderTree(dir / "t"));
  EXPECT_FALSE(PathExists(dir / "t"));
}

TEST(FileSystem, WildcardTable) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const std::vector<Case> cases = {
      {"*.*", "noext", true},          {"*.*", "a.b.c", true},          {"*", ".hidden", true},
      {"", "x", true},                 {"AlertHist*.*", "alerthist01.xml", true},
      {"AlertHist*.*", "AlertHist", true},
      {"AlertHist*.*", "MyAlertHist01.xml", false},                     {"MSGREC*.*", "msgrec_1.dat", true},
      {"*.log", "Kv20261216.LOG", true}, {"*.log", "Kv.log.bak", false}, {"?.txt", "a.txt", true},
      {"?.txt", "ab.txt", false},      {"?.txt", "中.txt", true},        {"a?c", "ac", false},
      {"*a*b*", "xxaYYbzz", true},     {"*a*b*", "xxbYYazz", false},    {"file.*", "file", true},
      {"file.*", "files", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchWildcard(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(FileSystem, FindFilesListsMatchesWithStatus) {
  TempFolder dir;
  dir.Write("Log/Kv1.log", "12345");
  dir.Write("Log/kv2.LOG", "");
  dir.Write("Log/other.txt", "x");
  dir.Write("Log/Sub/inner.log", "x");
  CreateFolderTree(dir / "Log/Empty.log");  // a folder matching the pattern is listed as a folder

  auto all = FindFiles(dir / "Log", "*.*");
  EXPECT_EQ(Names(all), (std::vector<std::string>{"Empty.log", "Kv1.log", "Sub", "kv2.LOG", "other.txt"}));
  auto logs = FindFiles(dir / "Log", "*.log");
  ASSERT_EQ(Names(logs), (std::vector<std::string>{"Empty.log", "Kv1.log", "kv2.LOG"}));
  EXPECT_TRUE(logs[0].status.isFolder);
  EXPECT_FALSE(logs[1].status.isFolder);
  EXPECT_EQ(logs[1].status.size, 5u);
  EXPECT_EQ(logs[2].status.size, 0u);
  std::time_t now = std::time(nullptr);
  EXPECT_LE(std::llabs(static_cast<long long>(logs[1].status.lastWriteTime - now)), 5);

  EXPECT_TRUE(FindFiles(dir / "Log", "*.none").empty());
  EXPECT_TRUE(FindFiles(dir / "Missing", "*.*").empty());
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(FileSystem, CreationTimeIsBirthTimeWhenKnownElseModificationTime) {
  TempFolder dir;
  std::string file = dir.Write("old.log", "x");
  std::time_t now = std::time(nullptr);
  std::time_t eightDaysAgo = now - 8 * 86400;
  struct utimbuf times {eightDaysAgo, eightDaysAgo};
  ASSERT_EQ(utime(file.c_str(), &times), 0);

  FileStatus status;
  ASSERT_TRUE(GetFileStatus(file, &status));
  EXPECT_EQ(status.lastWriteTime, eightDaysAgo);
  if (status.hasBirthTime)
    EXPECT_LE(std::llabs(static_cast<long long>(status.creationTime - now)), 5);
  else
    EXPECT_EQ(status.creationTime, eightDaysAgo);
  auto found = FindFiles(dir.Path(), "old.*");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].status.creationTime, status.creationTime);
  EXPECT_EQ(found[0].status.hasBirthTime, status.hasBirthTime);

  EXPECT_FALSE(GetFileStatus(dir / "missing", &status));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(FileSystem, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  TempFolder dir;
  std::string file = dir / "reg.dat";
  ASSERT_TRUE(WriteFileAtomic(file, "first"));
  std::string big(1 << 20, 'q');
  ASSERT_TRUE(WriteFileAtomic(file, big));
  std::string read;
  ASSERT_TRUE(ReadFileContent(file, &read));
  EXPECT_EQ(read, big);
  ASSERT_TRUE(WriteFileAtomic(file, ""));
  ASSERT_TRUE(ReadFileContent(file, &read));
  EXPECT_EQ(read, "");
  EXPECT_EQ(Names(FindFiles(dir.Path(), "*")), std::vector<std::string>{"reg.dat"});
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);  // ordinary permissions, not the temporary file's 0600

  EXPECT_FALSE(WriteFileAtomic(dir / "missing/x", "x"));
  EXPECT_FALSE(ReadFileContent(dir / "missing/x", &read));
}

unsigned ModeOf(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
}

TEST(FileSystem, AtomicWriteKeepsTheReplacedModeOrTakesTheGivenOne) {
  // A new file takes ordinary bits less the umask in force.
  const mode_t previousMask = umask(027);
  const unsigned ordinary = 0640;
  struct Row {
    const char* name;
    int before;  // the existing file's bits; -1: no file
    int given;   // the bits asked for; -1: none
    unsigned after;
  };
  const Row rows[] = {
      {"a new file", -1, -1, ordinary},
      {"a private file", 0600, -1, 0600},
      {"a group-readable file", 0640, -1, 0640},
      {"an executable", 0755, -1, 0755},
      {"new with given bits", -1, 0600, 0600},
      {"given bits over the old ones", 0644, 0600, 0600},
  };
  TempFolder dir;
  for (const Row& row : rows) {
    const std::string file = dir / row.name;
    if (row.before >= 0) {
      ASSERT_TRUE(WriteFileAtomic(file, "old"));
      ASSERT_EQ(chmod(file.c_str(), static_cast<mode_t>(row.before)), 0);
    }
    const bool written = row.given >= 0 ? WriteFileAtomic(file, "new", static_cast<unsigned>(row.given))
                                        : WriteFileAtomic(file, "new");
    ASSERT_TRUE(written) << row.name;
    EXPECT_EQ(ModeOf(file), row.after) << row.name;
    EXPECT_EQ(ReadWholeFile(file), "new") << row.name;
  }
  umask(previousMask);
}

TEST(FileSystem, AFailedAtomicWriteKeepsTheOldFileAndItsMode) {
  TempFolder dir;
  const std::string file = dir / "kv.ini";
  ASSERT_TRUE(WriteFileAtomic(file, "[old]\n"));
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  {
    FileSizeLimit limit(64);
    EXPECT_FALSE(WriteFileAtomic(file, std::string(4096, 'n')));
    EXPECT_FALSE(WriteFileAtomic(file, std::string(4096, 'n'), 0600));
  }
  EXPECT_EQ(ReadWholeFile(file), "[old]\n");
  EXPECT_EQ(ModeOf(file), 0640u);
  EXPECT_EQ(Names(FindFiles(dir.Path(), "*")), std::vector<std::string>{"kv.ini"});
}

TEST(FileSystem, CreateFileAtomicMakesAFileOnlyWhereNoneIs) {
  TempFolder dir;
  const std::string file = dir / "kvlog.key";
  ASSERT_TRUE(CreateFileAtomic(file, "first key", 0600));
  EXPECT_EQ(ModeOf(file), 0600u);
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(CreateFileAtomic(file, "second key", 0600));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(ReadWholeFile(file), "first key");
  EXPECT_EQ(Names(FindFiles(dir.Path(), "*")), std::vector<std::string>{"kvlog.key"});
}

TEST(FileSystem, CopyFileAtomicCopiesWholeWithTheSourceModeOrKeepsTheOldCopy) {
  TempFolder dir;
  const std::string source = dir / "Favorite.xml";
  const std::string copy = dir / "copy.xml";
  ASSERT_TRUE(WriteFileAtomic(source, std::string(10000, 's'), 0640));
  ASSERT_TRUE(WriteFileAtomic(copy, "old copy", 0600));
  ASSERT_TRUE(CopyFileAtomic(source, copy));
  EXPECT_EQ(ReadWholeFile(copy), std::string(10000, 's'));
  EXPECT_EQ(ModeOf(copy), 0640u);

  ASSERT_TRUE(WriteFileAtomic(copy, "old copy"));
  {
    FileSizeLimit limit(4096);
    EXPECT_FALSE(CopyFileAtomic(source, copy));
  }
  EXPECT_EQ(ReadWholeFile(copy), "old copy");
  EXPECT_FALSE(CopyFileAtomic(dir / "missing.xml", copy));
  EXPECT_EQ(ReadWholeFile(copy), "old copy");
  EXPECT_EQ(Names(FindFiles(dir.Path(), "*")), (std::vector<std::string>{"Favorite.xml", "copy.xml"}));
}


// What saves cut short left goes, at any depth of the folder; what is not such a leftover stays: a save of a
// live process (this one), one of a dead writer still within the grace, and the user's files and folders whose
// names only look like a temporary's, or that lie behind a link. 4194305 is beyond every process id Linux gives.
TEST(FileSystem, TheLeftoversOfInterruptedSavesGoAndNothingElse) {
  namespace fs = std::filesystem;
  TempFolder dir;
  TempFolder outside;
  const long day = kAtomicLeftoverStaleSeconds + 60;
  const long past = kAtomicLeftoverGraceSeconds + 60;
  const std::string self = std::to_string(getpid());
  // A file written by hand and last written `age` seconds ago.
  auto made = [&](const std::string& name, long age) {
    const std::string path = dir.Write(name, "mine");
    return AgeFile(path, age) ? path : std::string();
  };
  ASSERT_TRUE(CreateFolderTree(dir / "User/A1/Data"));
  ASSERT_TRUE(WriteFileAtomic(dir / "User/A1/Data/QTBarSetting.xml", "<Result/>"));

  struct Row {
    const char* what;
    std::string path;
    bool removed;
  } rows[] = {
      {"a dead writer's, past the grace", InterruptedSave(dir / "User/A1/Data/QTBarSetting.xml", 100, past), true},
      {"a dead writer's, at the top", InterruptedSave(dir / "kv.ini", 10, past), true},
      {"a dead writer's, within the grace", InterruptedSave(dir / "User/A1/Data/def.xml", 100, 5), false},
      {"a live writer's", made("User/A1/Data/Page.xml.tmp-" + self + "-aB3dE9", past), false},
      {"a live writer's a day old", made("Config/CurrentUser.reg.tmp-" + self + "-zzzzzz", day), true},
      {"six letters but no writer", made("User/notes.txt.tmp-abcdef", day), false},
      {"five letters", made("User/notes.txt.tmp-4194305-abcde", day), false},
      {"more after the letters", made("User/notes.tmp-4194305-abcdef.bak", day), false},
      {"no file name in front", made("User/.tmp-4194305-abcdef", day), false},
      {"an id with a leading zero", made("User/a.tmp-04194305-abcdef", day), false},
      {"a letter outside the set", made("User/a.tmp-4194305-abc_ef", day), false},
  };
  for (const Row& row : rows) ASSERT_FALSE(row.path.empty()) << row.what;
  // A folder named as a temporary, and a link to a file outside under a leftover's name, stay; so does a
  // leftover in a folder reached only through a link.
  ASSERT_TRUE(CreateFolderTree(dir / "User/b.xml.tmp-4194305-abcdef"));
  ASSERT_TRUE(AgeFile(dir / "User/b.xml.tmp-4194305-abcdef", day));
  const std::string target = InterruptedSave(outside / "kept.xml", 10, day);
  ASSERT_FALSE(target.empty());
  fs::create_symlink(target, dir / "User/c.xml.tmp-4194305-abcdef");
  fs::create_directory_symlink(outside.Path(), dir / "User/elsewhere");

  std::vector<std::string> failed;
  std::vector<std::string> removed = RemoveAtomicLeftovers(dir.Path(), &failed);
  std::sort(removed.begin(), removed.end());
  std::vector<std::string> expected;
  for (const Row& row : rows) {
    EXPECT_EQ(!PathExists(row.path), row.removed) << row.what;
    if (row.removed) expected.push_back(row.path);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(removed, expected);
  EXPECT_TRUE(failed.empty());
  EXPECT_EQ(ReadWholeFile(dir / "User/A1/Data/QTBarSetting.xml"), "<Result/>");
  EXPECT_TRUE(FolderExists(dir / "User/b.xml.tmp-4194305-abcdef"));
  EXPECT_TRUE(fs::is_symlink(dir / "User/c.xml.tmp-4194305-abcdef"));
  EXPECT_TRUE(PathExists(target));
}

}  // namespace
