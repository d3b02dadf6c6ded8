// The package store over real files: entries come back byte for byte after the package is closed and opened
// again, a package opened to read refuses changes, what is not a package does not open, storage names keep
// their entries apart, and a write that never closes leaves the old package whole and no file behind.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ext/ssfile/SSFile.h"
#include "testsupport/TempFolder.h"

namespace {


using Entries = std::map<std::string, std::string>;

// Creates each entry before writing it, since a write to an absent entry fails, and closes at the
// end, without which nothing reaches the path. It returns void for the ASSERTs; a failure ends
// only this helper, and the calling test runs on.
void WritePackage(const std::string& path, const Entries& entries) {
  std::unique_ptr<CSSFile> package;
  ASSERT_EQ(ssFileOpen(path, kSSFilePackageStorage, 0, kSSFileModeCreateWrite, package), kSSFileOk);
  for (const auto& [key, value] : entries) {
    ASSERT_TRUE(package->Create(key)) << key;
    ASSERT_TRUE(package->Write(key, value.data(), value.size())) << key;
  }
  ASSERT_TRUE(package->Close());
}

// Asks for the size first, because a read longer than the entry fails. The failures come back as
// marker texts, so a comparison in a test prints which step went wrong.
std::string ReadEntry(const CSSFile& package, const std::string& key) {
  SSEntryInfo info;
  if (!package.Info(key, info)) return "<missing>";
  std::string value(info.size, '\0');
  if (!package.Read(key, value.data(), value.size())) return "<unreadable>";
  return value;
}

// The order is whatever the directory gives, so compare the result directly only where one file is
// expected.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

TEST(SSFile, EntriesComeBackByteForByteAfterClosingAndOpeningAgain) {
  TempFolder folder;
  // Values and keys with a zero byte are built with explicit lengths; without them "Key\0WithZero"
  // would shrink to "Key" before the store ever saw it.
  const Entries written = {
      {"FileHeadFileCount", std::string("\x03\x00\x00\x00", 4)},
      {"FileContentFileText_0", std::string("<Page>\0\xff tail", 13)},
      {"FileContentFileName_1", "\xe8\x82\xa1\xe7\xa5\xa8/\xe9\xa0\x81.kvp"},  // UTF-8 name
      {"FileContentDalFileName_0", ""},                                            // an empty entry exists
      {std::string("Key\0WithZero", 12), "bytes"},                                 // a key is bytes too
  };
  const std::string path = folder / "pages.kvo";
  WritePackage(path, written);

  std::unique_ptr<CSSFile> package;
  ASSERT_EQ(ssFileOpen(path, kSSFilePackageStorage, 0, kSSFileModeRead, package), kSSFileOk);
  for (const auto& [key, value] : written) {
    EXPECT_TRUE(package->Exists(key));
    SSEntryInfo info;
    ASSERT_TRUE(package->Info(key, info));
    EXPECT_EQ(info.size, value.size()) << key;
    EXPECT_EQ(ReadEntry(*package, key), value) << key;
  }
  EXPECT_FALSE(package->Exists("FileContentFileText_9"));
  // The entry holds 14 bytes and the buffer asks for 32: the read fails as a whole and does not
  // deliver the part that exists.
  char more[32];
  EXPECT_FALSE(package->Read("FileContentFileName_1", more, sizeof more)) << "a read longer than the entry";

  // Read-only: nothing can be added or changed, and the file stays as written.
  EXPECT_FALSE(package->IsWritable());
  EXPECT_FALSE(package->Create("New"));
  EXPECT_FALSE(package->Write("FileContentFileName_1", "x", 1));
  EXPECT_TRUE(package->Close());
  // Opened afresh so that the checks see the file itself, not what the closed object may still
  // hold.
  ASSERT_EQ(ssFileOpen(path, kSSFilePackageStorage, 0, kSSFileModeRead, package), kSSFileOk);
  EXPECT_FALSE(package->Exists("New"));
  EXPECT_EQ(ReadEntry(*package, "FileContentFileName_1"), written.at("FileContentFileName_1"));
}

TEST(SSFile, WritingAMissingEntryFailsAndRewritingReplacesTheBytes) {
  TempFolder folder;
  std::unique_ptr<CSSFile> package;
  ASSERT_EQ(ssFileOpen(folder / "p.kvo", kSSFilePackageStorage, 0, kSSFileModeCreateWrite, package), kSSFileOk);
  EXPECT_FALSE(package->Write("Absent", "x", 1)) << "an entry is created before it is written";
  ASSERT_TRUE(package->Create("A"));
  ASSERT_TRUE(package->Write("A", "longer text", 11));
  ASSERT_TRUE(package->Create("A")) << "creating an existing entry keeps it";
  // Entries can be read back through the package being written, before any close.
  EXPECT_EQ(ReadEntry(*package, "A"), "longer text");
  // The second text is shorter on purpose: 2 bytes over 11 would leave "abnger text" if a write
  // only overlaid the old bytes.
  ASSERT_TRUE(package->Write("A", "ab", 2));
  EXPECT_EQ(ReadEntry(*package, "A"), "ab");
}

TEST(SSFile, StorageNamesKeepTheirEntriesApart) {
  TempFolder folder;
  const std::string path = folder / "p.kvo";
  WritePackage(path, {{"FileHeadFileCount", "1234"}});
  std::unique_ptr<CSSFile> other;
  // Opening under a storage name the file has no entries for succeeds; the name only decides which
  // entries are seen. A wrong name therefore shows up as missing entries, not as a failed open.
  ASSERT_EQ(ssFileOpen(path, "Other", 0, kSSFileModeRead, other), kSSFileOk);
  EXPECT_FALSE(other->Exists("FileHeadFileCount"));
}

TEST(SSFile, WhatIsNotAPackageDoesNotOpen) {
  TempFolder folder;
  const std::string text = folder.Write("text.kvo", "FileCount=3\n");
  const std::string emptyFile = folder.Write("empty.kvo", "");
  const std::string otherDatabase = folder / "other.db";
  {
    // A valid database with an unrelated table: being readable by SQLite must not be enough to
    // pass for a package. It is closed before the cases run, so no open handle affects them.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(otherDatabase.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Quote(Id INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  // All cases but the last open to read or with an unknown mode; the last needs the write mode, as
  // its failure is that no file can be made in a folder that does not exist.
  struct Case {
    const char* what;
    std::string path;
    int mode;
  } cases[] = {
      {"missing file", folder / "missing.kvo", kSSFileModeRead},
      {"a folder", folder.Path(), kSSFileModeRead},
      {"a text file", text, kSSFileModeRead},
      {"an empty file", emptyFile, kSSFileModeRead},
      {"another database", otherDatabase, kSSFileModeRead},
      {"no path", "", kSSFileModeRead},
      {"an unknown mode", text, 3},
      {"a write into a missing folder", folder / "no/such/folder/p.kvo", kSSFileModeCreateWrite},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CSSFile> package;
    // Failure codes are negative. The test fixes only the sign, and that the output pointer stays
    // null, so callers may test either.
    EXPECT_LT(ssFileOpen(c.path, kSSFilePackageStorage, 0, c.mode, package), 0) << c.what;
    EXPECT_EQ(package, nullptr) << c.what;
  }
  EXPECT_EQ(ReadWholeFile(text), "FileCount=3\n") << "a failed open leaves the file alone";
}

TEST(SSFile, AWriteThatIsNeverClosedLeavesTheOldPackageAndNoFileBehind) {
  TempFolder folder;
  const std::string path = folder / "p.kvo";
  WritePackage(path, {{"FileHeadFileCount", "old!"}});
  {
    // The inner block ends the object's life without a Close, so throwing the write away has to be
    // the destructor's work.
    std::unique_ptr<CSSFile> abandoned;
    ASSERT_EQ(ssFileOpen(path, kSSFilePackageStorage, 0, kSSFileModeCreateWrite, abandoned), kSSFileOk);
    ASSERT_TRUE(abandoned->Create("FileHeadFileCount"));
    ASSERT_TRUE(abandoned->Write("FileHeadFileCount", "new!", 4));
  }
  // Comparing the whole listing also catches a temporary file left beside the package, which
  // reading p.kvo alone would miss.
  EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"p.kvo"});
  std::unique_ptr<CSSFile> package;
  ASSERT_EQ(ssFileOpen(path, kSSFilePackageStorage, 0, kSSFileModeRead, package), kSSFileOk);
  EXPECT_EQ(ReadEntry(*package, "FileHeadFileCount"), "old!");

  // A closed write replaces the package whole: the old entries are gone.
  WritePackage(path, {{"Other", "x"}});
  // The reader opened above is still alive while WritePackage puts the new file in place, so
  // replacing a package has to work with a reader open. This open then takes over the same
  // pointer.
  ASSERT_EQ(ssFileOpen(path, kSSFilePackageStorage, 0, kSSFileModeRead, package), kSSFileOk);
  EXPECT_FALSE(package->Exists("FileHeadFileCount"));
  EXPECT_EQ(ReadEntry(*package, "Other"), "x");
}

}  // namespace
