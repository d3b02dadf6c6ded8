#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/core/tests/TempDir.h"
#include "util/SignedProgram.h"
#include "util/UpdateSigner.h"
#include "util/tests/MarkerScript.h"

namespace {

bool SignWithBuildSigner(const std::string& file) {
  std::string error;
  const bool ok = SignFileDetached(file, VK_UPDATE_SIGNER_CERT, VK_UPDATE_SIGNER_KEY, VK_UPDATE_SIGNER_PASS, &error);
  EXPECT_TRUE(ok) << error;
  return ok;
}

TEST(SignedProgramTest, VerifiesAgainstTheNamedSignerOnly) {
  TempDir dir;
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
  TempDir dir;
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
    EXPECT_EQ(TempDir::Read(marker), row.marker) << "each argument arrives whole, none goes through a shell";
  }
}

TEST(SignedProgramTest, SignerSettingAndSignatureAddress) {
  TempDir dir;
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
