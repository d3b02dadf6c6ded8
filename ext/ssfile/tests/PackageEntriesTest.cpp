// The package entry accessors over a real package file: integers keep their four little-endian bytes and any
// other size reads as the default, texts and bytes come back unchanged after the file is closed and opened
// again, an empty or missing entry gives the default, and an entry's name is the section and name joined.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "ext/ssfile/PackageEntries.h"
#include "ext/ssfile/SSFile.h"
#include "testsupport/TempFolder.h"

namespace {

// Differs from every integer the tests store, so a read that fell back to the default cannot pass
// for a stored value.
constexpr std::int32_t kDefault = -77;

class PackageEntriesTest : public ::testing::Test {
 protected:
  // The helpers check with EXPECT because a fatal ASSERT returns without a value and does not
  // compile in a function that returns one. A failed open therefore goes on to the caller.
  std::unique_ptr<CSSFile> OpenToWrite() {
    std::unique_ptr<CSSFile> package;
    EXPECT_EQ(ssFileOpen(path_, kSSFilePackageStorage, 0, kSSFileModeCreateWrite, package), kSSFileOk);
    return package;
  }
  // Closes the written package and opens it again to read, so every read goes through the file.
  std::unique_ptr<CSSFile> Reopen(std::unique_ptr<CSSFile> written) {
    // The close must succeed before the second open: it is what puts the written entries in place
    // at path_, and the new object then has nothing left in memory to answer from.
    EXPECT_TRUE(written->Close());
    std::unique_ptr<CSSFile> package;
    EXPECT_EQ(ssFileOpen(path_, kSSFilePackageStorage, 0, kSSFileModeRead, package), kSSFileOk);
    return package;
  }

  TempFolder folder_;
  // Built from folder_, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  std::string path_ = folder_ / "entries.kvo";
};

TEST_F(PackageEntriesTest, IntegersAreFourLittleEndianBytesAndOtherSizesGiveTheDefault) {
  // 0x12345678 has four different bytes, so any swap shows; the others are zero, the sign and both
  // ends of the range. The loop index becomes the name, which makes that value entry "Int3".
  const std::int32_t values[] = {0, 1, -1, 0x12345678, INT_MIN, INT_MAX};
  auto written = OpenToWrite();
  for (std::size_t i = 0; i < std::size(values); ++i)
    ASSERT_TRUE(WritePackageInt("Int", std::to_string(i), values[i], written.get()));
  // Sizes just below and above four, and zero: an integer read must neither pad a short entry nor
  // take the first four bytes of a long one.
  const struct {
    const char* name;
    std::string bytes;
  } odd[] = {{"Three", "abc"}, {"Five", "abcde"}, {"Empty", ""}};
  for (const auto& o : odd) ASSERT_TRUE(WritePackageString("Odd", o.name, o.bytes, written.get()));
  const auto package = Reopen(std::move(written));

  for (std::size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(ReadPackageInt("Int", std::to_string(i), kDefault, package.get()), values[i]) << i;
  // Reads the stored bytes past the integer accessor. A writer and a reader that shared a wrong
  // byte order would still agree with each other in the loop above, but not with these bytes.
  std::string raw(kPackageIntSize, '\0');
  ASSERT_TRUE(package->Read("Int3", raw.data(), raw.size()));
  EXPECT_EQ(raw, "\x78\x56\x34\x12") << "the byte order packages from Windows makers have";
  for (const auto& o : odd) EXPECT_EQ(ReadPackageInt("Odd", o.name, kDefault, package.get()), kDefault) << o.name;
  EXPECT_EQ(ReadPackageInt("Int", "Missing", kDefault, package.get()), kDefault);
}

TEST_F(PackageEntriesTest, TextsAndBytesComeBackUnchangedAndEmptyOrMissingGiveTheDefault) {
  // The length is passed because the text holds a zero byte, at which a plain C string would end.
  const std::string page("<Page Name=\"\xe8\x82\xa1\">\0\x01\xff</Page>", 23);
  auto written = OpenToWrite();
  ASSERT_TRUE(WritePackageString("FileContent", "FileName_0", "sub/a.kvp", written.get()));
  ASSERT_TRUE(WritePackageString("FileContent", "DalFileName_0", "", written.get()));
  ASSERT_TRUE(WritePackageBinary("FileContent", "FileText_0", page.data(), page.size(), written.get()));
  // Null data with a length of 3 is refused, and the Exists check after reopening shows that no
  // empty entry was left under the name.
  EXPECT_FALSE(WritePackageBinary("FileContent", "NoData", nullptr, 3, written.get())) << "nothing to write";
  const auto package = Reopen(std::move(written));

  EXPECT_EQ(ReadPackageString("FileContent", "FileName_0", "UnNamed", package.get()), "sub/a.kvp");
  EXPECT_TRUE(package->Exists("FileContentDalFileName_0")) << "an empty text is written as an empty entry";
  // The text read gives the same answer for an empty entry as for a missing one; a caller that has
  // to tell them apart needs Exists.
  EXPECT_EQ(ReadPackageString("FileContent", "DalFileName_0", "dflt", package.get()), "dflt");
  EXPECT_EQ(ReadPackageString("FileContent", "FileName_9", "UnNamed", package.get()), "UnNamed");
  EXPECT_FALSE(package->Exists("FileContentNoData"));

  std::string bytes;
  long length = 0;
  ReadPackageBinary("FileContent", "FileText_0", bytes, length, package.get());
  EXPECT_EQ(length, static_cast<long>(page.size()));
  EXPECT_EQ(bytes, page);

  // Missing and empty entries leave what the caller had.
  for (const char* name : {"FileText_9", "DalFileName_0"}) {
    // Both outputs start with values no read here would produce, so an accessor that cleared them
    // before finding nothing to read would be caught.
    std::string kept = "kept";
    long keptLength = 5;
    ReadPackageBinary("FileContent", name, kept, keptLength, package.get());
    EXPECT_EQ(kept, "kept") << name;
    EXPECT_EQ(keptLength, 5) << name;
  }
}

TEST_F(PackageEntriesTest, AnEntryIsNamedBySectionAndNameJoinedAndNoPackageGivesTheDefaults) {
  auto written = OpenToWrite();
  ASSERT_TRUE(WritePackageInt("FileHead", "FileCount", 3, written.get()));
  const auto package = Reopen(std::move(written));
  EXPECT_TRUE(package->Exists("FileHeadFileCount"));
  // No separator stands between the parts: "File" + "HeadFileCount" and "FileHead" + "FileCount"
  // both name "FileHeadFileCount". Two different pairs can thus meet in one entry, which new
  // section and entry names must avoid.
  EXPECT_EQ(ReadPackageInt("File", "HeadFileCount", kDefault, package.get()), 3);
  EXPECT_EQ(ReadPackageInt("FileHead", "FileCount_0", kDefault, package.get()), kDefault);

  // A null package counts as one without entries: reads give the default or leave the outputs
  // alone, and writes report failure.
  EXPECT_EQ(ReadPackageInt("FileHead", "FileCount", kDefault, nullptr), kDefault);
  EXPECT_EQ(ReadPackageString("FileHead", "FileCount", "d", nullptr), "d");
  std::string bytes = "kept";
  long length = 1;
  ReadPackageBinary("FileHead", "FileCount", bytes, length, nullptr);
  EXPECT_EQ(bytes, "kept");
  EXPECT_FALSE(WritePackageInt("FileHead", "FileCount", 1, nullptr));
  EXPECT_FALSE(WritePackageString("FileHead", "Name", "x", nullptr));
}

}  // namespace
