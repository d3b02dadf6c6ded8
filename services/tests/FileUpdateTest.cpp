// The rules of a file update the login service names: only inside the program folder, programs only after the
// downloaded-program check, the address and the service's time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "services/FileUpdate.h"
#include "testsupport/TempFolder.h"

namespace {

// A row passes in one of two ways: the target must equal the resolved root plus the expected
// relative path, or it must be empty with a reason given.
TEST(FileUpdateTest, ATargetLiesInsideTheProgramFolderOrIsRefused) {
  TempFolder folder{"file-update"};
  // TargetOf is given the folder's path as it stands but must answer with a resolved one, so the
  // expected text starts from the resolved root too. Without this the rows would fail wherever the
  // temporary directory is itself reached through a link.
  const std::string root = std::filesystem::weakly_canonical(folder.Path()).string();
  std::filesystem::create_directories(folder / "System");
  // A real link on disk: the text "Out/x" looks harmless, and only following the link shows that
  // it ends up in /tmp.
  std::filesystem::create_symlink("/tmp", folder / "Out");
  const struct {
    const char* path;
    const char* target;  // relative to the folder; null: refused
  } rows[] = {
      {"System\\Pages.xml", "System/Pages.xml"},
      {"\\System\\Pages.xml", "System/Pages.xml"},  // one separator in front: the program folder's own
      {"/Data/new/list.txt", "Data/new/list.txt"},
      {"System/./Pages.xml", "System/Pages.xml"},
      {"../x", nullptr},
      {"System\\..\\..\\x", nullptr},
      {"System/../../etc/passwd", nullptr},
      {"//server/share/x", nullptr},
      {"\\\\server\\share\\x", nullptr},
      {"C:\\Windows\\x.dll", nullptr},
      {"Out/x", nullptr},  // through a link out of the folder
      {"", nullptr},
      {"System\\", nullptr},
  };
  for (const auto& row : rows) {
    // Made anew for each row, so that a reason left from an earlier refusal cannot satisfy the
    // check.
    std::string reason;
    const std::string target = CFileUpdate::TargetOf(folder.Path(), row.path, &reason);
    if (row.target == nullptr) {
      EXPECT_EQ(target, "") << row.path;
      EXPECT_FALSE(reason.empty()) << row.path;
    } else {
      EXPECT_EQ(target, root + "/" + row.target) << row.path;
    }
  }
}

TEST(FileUpdateTest, ProgramsModulesAndScriptsAreToldByNameOrFirstBytes) {
  const struct {
    const char* name;
    // Rows with an empty head must be decided by the name alone, the "notes" rows by the bytes
    // alone. The ELF literal is written in two pieces because a hex escape takes in every hex
    // digit after it, and the E would become part of the number.
    std::string head;
    // The extension counts as a whole and in either case: "tool.SH" is a script, "readme.shtml" is
    // not, and a version number after ".so" still leaves a module.
    bool runnable;
  } rows[] = {
      {"System/Pages.xml", "<?xm", false}, {"Plugin/libkvX.so", "", true},  {"Plugin/libkvX.so.2", "", true},
      {"tool.SH", "", true},               {"setup.exe", "MZ", true},      {"data.txt", "#!/b", true},
      {"data.bin", "", true},              {"notes", "\x7f" "ELF", true},  {"notes", "ELF!", false},
      {"readme.shtml", "<htm", false},
  };
  for (const auto& row : rows) EXPECT_EQ(CFileUpdate::IsRunnable(row.name, row.head), row.runnable) << row.name;
}

TEST(FileUpdateTest, TheAddressAndTheServicesTime) {
  // The path is joined directly to the third argument, with no separator put between them.
  EXPECT_EQ(CFileUpdate::AddressOf("files/a.xml", "10.1.1.1:80", "kvssvr"), "http://10.1.1.1:80/kvssvrfiles/a.xml");
  // The scheme is recognised in either case, and a full address comes back unchanged, whatever the
  // server.
  EXPECT_EQ(CFileUpdate::AddressOf("HTTP://u.example/a", "10.1.1.1:80", "kvssvr"), "HTTP://u.example/a");
  EXPECT_EQ(CFileUpdate::AddressOf("https://u.example/a", "", ""), "https://u.example/a");
  EXPECT_EQ(CFileUpdate::AddressOf("files/a.xml", "", "kvssvr"), "") << "relative without a server: skipped";
  std::time_t t = 0;
  ASSERT_TRUE(CFileUpdate::TimeOf("20260101080000", &t));
  EXPECT_EQ(t, 1767225600) << "08:00 in UTC+8 is midnight UTC";
  EXPECT_EQ(CFileUpdate::TimeText(1767225600), "20260101080000");
  EXPECT_EQ(CFileUpdate::TimeText(0), "19700101080000");
  // Exactly fourteen digits are taken: the rows are one short, one ending in a letter, one with
  // month 13, an empty one and one digit too long.
  for (const char* bad : {"2026010108000", "2026010108000x", "20261301080000", "", "202601010800001"})
    EXPECT_FALSE(CFileUpdate::TimeOf(bad, &t)) << bad;
}

}  // namespace
