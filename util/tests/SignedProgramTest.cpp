#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/FileSystem.h"
#include "testsupport/TempFolder.h"
#include "util/SignedProgram.h"
#include "util/UpdateSigner.h"
#include "util/tests/MarkerScript.h"
#include "util/tests/ScopedRuntimeDir.h"

namespace {

bool SignWithBuildSigner(const std::string& file) {
  std::string error;
  const bool ok = SignFileDetached(file, VK_UPDATE_SIGNER_CERT, VK_UPDATE_SIGNER_KEY, VK_UPDATE_SIGNER_PASS, &error);
  EXPECT_TRUE(ok) << error;
  return ok;
}

TEST(SignedProgramTest, VerifiesAgainstTheNamedSignerOnly) {
  TempFolder dir;
  std::string error;
  ASSERT_TRUE(MakeUpdateSigner(dir / "other.crt.pem", dir / "other.key.pem", "Other", "pw", 30, &error)) << error;
  const struct {
    const char* name;
    int signer;       // 0 the build's signer, 1 another signer, 2 none (no signature), 3 garbage signature
    bool tamper;      // the file changes after signing
    const char* certificate;  // empty: the build's signer's certificate
    BOOL ok;
  } rows[] = {
      {"signed", 0, false, "", TRUE},
      {"no signature", 2, false, "", FALSE},
      {"changed after signing", 0, true, "", FALSE},
      {"signed by someone else", 1, false, "", FALSE},
      {"not a signature", 3, false, "", FALSE},
      {"no signer certificate", 0, false, "missing.crt.pem", FALSE},
  };
  for (const auto& row : rows) {
    const std::string file = dir.Write("setup.bin", std::string("program bytes \0 and more", 24));
    RemoveFile(file + ".p7s");
    if (row.signer == 0) {
      ASSERT_TRUE(SignWithBuildSigner(file));
    } else if (row.signer == 1) {
      ASSERT_TRUE(SignFileDetached(file, dir / "other.crt.pem", dir / "other.key.pem", "pw", &error)) << error;
    }
    if (row.signer == 3) dir.Write("setup.bin.p7s", "not DER at all");
    if (row.tamper) dir.Write("setup.bin", "program bytes, changed");
    const std::string certificate = row.certificate[0] == '\0' ? VK_UPDATE_SIGNER_CERT : dir / row.certificate;
    std::string reason;
    EXPECT_EQ(CSignedProgram(certificate).Verify(file, &reason), row.ok) << row.name;
    EXPECT_EQ(reason.empty(), row.ok == TRUE) << row.name << ": " << reason;
  }
}

TEST(SignedProgramTest, StartsOnlyWhatVerifies) {
  TempFolder dir;
  ScopedRuntimeDir runtime;
  const CSignedProgram check(VK_UPDATE_SIGNER_CERT);
  const struct {
    const char* name;
    bool sign;
    std::vector<std::string> args;
    const char* marker;  // nullptr: the program must not run
  } rows[] = {
      {"signed.sh", true, {"/q", "two words", "$(touch x)"}, "3\n/q\ntwo words\n$(touch x)\n"},
      {"unsigned.sh", false, {}, nullptr},
  };
  for (const auto& row : rows) {
    const std::string marker = dir / (std::string(row.name) + ".ran");
    const std::string program = dir.Write(row.name, MarkerScript(marker));
    if (row.sign) {
      ASSERT_TRUE(SignWithBuildSigner(program));
    }
    std::string reason;
    const pid_t pid = check.Start(program, row.args, &reason);
    if (row.marker == nullptr) {
      EXPECT_EQ(pid, -1) << row.name;
      EXPECT_FALSE(reason.empty());
      EXPECT_FALSE(PathExists(marker)) << row.name;
      continue;
    }
    ASSERT_GT(pid, 0) << reason;
    EXPECT_EQ(CSignedProgram::Wait(pid), 0);
    EXPECT_EQ(ReadWholeFile(marker), row.marker) << "each argument arrives whole, none goes through a shell";
  }
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// Whoever can write the download folder could swap the file between its check and its start: the program is
// copied to a private folder, the copy is checked, and the copy runs.
TEST(SignedProgramTest, ThePrivateCopyIsCheckedAndStarted) {
  TempFolder dir;
  ScopedRuntimeDir runtime;
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0770), 0);  // a download folder others of the group can write
  const CSignedProgram check(VK_UPDATE_SIGNER_CERT);
  const std::string marker = dir / "setup.ran";
  const std::string evilMarker = dir / "evil.ran";
  const std::string program = dir.Write("setup.sh", MarkerScript(marker, true));
  ASSERT_TRUE(SignWithBuildSigner(program));

  std::string reason;
  const std::string copy = CSignedProgram::CopyToPrivateFolder(program, &reason);
  ASSERT_FALSE(copy.empty()) << reason;
  EXPECT_NE(FolderOf(copy), dir.Path());
  EXPECT_EQ(copy.substr(copy.rfind('/')), "/setup.sh");
  struct stat folder {};
  ASSERT_EQ(::stat(FolderOf(copy).c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 07777, 0700u);
  // The original and its signature are swapped for someone else's program after the copy.
  dir.Write("setup.sh", MarkerScript(evilMarker, true));
  dir.Write("setup.sh.p7s", "forged");
  const pid_t pid = check.StartPrivateCopy(copy, {"/q", "two words"}, &reason);
  ASSERT_GT(pid, 0) << reason;
  EXPECT_EQ(CSignedProgram::Wait(pid), 0);
  EXPECT_EQ(ReadWholeFile(marker), copy + "\n2\n/q\ntwo words\n");
  EXPECT_FALSE(PathExists(evilMarker));

  // A signed file outside a private folder is not started: what is checked must be what runs.
  const std::string loose = dir.Write("loose.sh", MarkerScript(dir / "loose.ran", true));
  ASSERT_TRUE(SignWithBuildSigner(loose));
  EXPECT_EQ(check.StartPrivateCopy(loose, {}, &reason), -1);
  EXPECT_NE(reason.find("not private"), std::string::npos) << reason;
  EXPECT_FALSE(PathExists(dir / "loose.ran"));
}

// Start goes through a private copy: a signed program runs from one, an unsigned one never runs and its copy is
// removed.
TEST(SignedProgramTest, StartRunsTheCopyAndRemovesARefusedOne) {
  TempFolder dir;
  ScopedRuntimeDir runtime;  // the user's runtime folder, where the private folders are made
  const CSignedProgram check(VK_UPDATE_SIGNER_CERT);
  const std::string signedProgram = dir.Write("signed.sh", MarkerScript(dir / "signed.ran", true));
  ASSERT_TRUE(SignWithBuildSigner(signedProgram));
  std::string reason;
  const pid_t pid = check.Start(signedProgram, {"/quiet"}, &reason);
  ASSERT_GT(pid, 0) << reason;
  EXPECT_EQ(CSignedProgram::Wait(pid), 0);
  const std::string ran = ReadWholeFile(dir / "signed.ran");
  const std::string started = ran.substr(0, ran.find('\n'));
  EXPECT_NE(FolderOf(started), dir.Path());
  EXPECT_EQ(started.substr(started.rfind('/')), "/signed.sh");
  EXPECT_EQ(FolderOf(FolderOf(started)), runtime.path());
  EXPECT_EQ(ran.substr(ran.find('\n')), "\n1\n/quiet\n");

  const std::string unsignedProgram = dir.Write("unsigned.sh", MarkerScript(dir / "unsigned.ran", true));
  EXPECT_EQ(check.Start(unsignedProgram, {}, &reason), -1);
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(PathExists(dir / "unsigned.ran"));
  // The refused copy went with its folder; the started one's stays for the program.
  const auto left = std::distance(std::filesystem::directory_iterator(runtime.path()), std::filesystem::directory_iterator());
  EXPECT_EQ(left, 1);
}

// The installation trusts the certificate of the signer the tests sign with, and holds only that certificate:
// the signer's key stays in the build's test data, readable by its owner alone.
TEST(SignedProgramTest, TheInstallationTrustsTheTestSignerButHoldsNoKeyOfIt) {
  TempFolder dir;
  EXPECT_EQ(ReadWholeFile(VK_UPDATE_SIGNER_SHIPPED), ReadWholeFile(VK_UPDATE_SIGNER_CERT));
  const std::string file = dir.Write("setup.bin", "program bytes");
  ASSERT_TRUE(SignWithBuildSigner(file));
  std::string reason;
  EXPECT_TRUE(CSignedProgram(VK_UPDATE_SIGNER_SHIPPED).Verify(file, &reason)) << reason;

  const std::filesystem::path shipped(VK_UPDATE_SIGNER_SHIPPED);
  std::vector<std::string> beside;
  for (const auto& entry : std::filesystem::directory_iterator(shipped.parent_path()))
    beside.push_back(entry.path().filename().string());
  EXPECT_EQ(beside, std::vector<std::string>{shipped.filename().string()}) << "no key beside the certificate";
  EXPECT_EQ(std::string(VK_UPDATE_SIGNER_KEY).find(std::string(VK_BINARY_DIR) + "/dist/"), std::string::npos);
  for (const std::string& key : {std::string(VK_UPDATE_SIGNER_KEY), dir / "made.key.pem"}) {
    if (key != VK_UPDATE_SIGNER_KEY) {
      std::string error;
      ASSERT_TRUE(MakeUpdateSigner(dir / "made.crt.pem", key, "Made", "pw", 30, &error)) << error;
    }
    struct stat st {};
    ASSERT_EQ(::stat(key.c_str(), &st), 0) << key;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << key << " is its owner's alone";
  }
}

TEST(SignedProgramTest, SignerSettingAndSignatureAddress) {
  TempFolder dir;
  const std::string ini = dir.Write("kv.ini", "[Update]\nSignerCertificate=Update/Signer.crt.pem\n");
  EXPECT_EQ(CSignedProgram::SignerFromIni(ini), dir / "Update/Signer.crt.pem");
  dir.Write("abs.ini", "[Update]\nSignerCertificate=/etc/signer.pem\n");
  EXPECT_EQ(CSignedProgram::SignerFromIni(dir / "abs.ini"), "/etc/signer.pem");
  dir.Write("none.ini", "[App]\nLang=0\n");
  EXPECT_EQ(CSignedProgram::SignerFromIni(dir / "none.ini"), "");
  // The shipped kv.ini names the signer the build makes.
  const std::string shipped = CSignedProgram::SignerFromIni(std::string(VK_SOURCE_DIR) + "/install/kv.ini");
  EXPECT_EQ(shipped.substr(shipped.size() - std::string("Update/UpdateSigner.crt.pem").size()),
            "Update/UpdateSigner.crt.pem");

  const struct {
    const char* url;
    const char* signature;
  } rows[] = {{"http://h.example/setup.sh", "http://h.example/setup.sh.p7s"},
              {"http://h.example/get?f=setup.sh", "http://h.example/get.p7s?f=setup.sh"},
              {"http://h.example/a.exe#top", "http://h.example/a.exe.p7s#top"}};
  for (const auto& row : rows) EXPECT_EQ(CSignedProgram::SignatureUrl(row.url), row.signature);
}

}  // namespace
