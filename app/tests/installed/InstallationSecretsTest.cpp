// What the demo installation holds that no one but its owner may read: every private key in the ready tree is
// readable by its owner alone, and none of them signs for the certificate the update check trusts (whoever holds
// that key could sign a program the updater runs).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <openssl/pem.h>

#include "util/OpenSslHolders.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrivateKeyMark = "PRIVATE KEY-----";
// The update check's certificate, as the shipped kv.ini [Update] names it.
constexpr const char* kTrustedSigner = "Update/UpdateSigner.crt.pem";

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The key of a PEM text, read as it stands or with the pass phrase the build's test-only signer is made with.
PkeyPtr ReadKey(const std::string& pem) {
  for (const char* passphrase : {"", VK_UPDATE_SIGNER_PASS}) {
    BioPtr in(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    PkeyPtr key(
        PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, const_cast<char*>(passphrase)));
    ERR_clear_error();
    if (key) return key;
  }
  return nullptr;
}

TEST(InstallationSecretsTest, PrivateKeysAreTheOwnersAloneAndNoneSignsForTheUpdateCheck) {
  const fs::path dist = fs::path(VK_BINARY_DIR) / "dist";
  const std::string certificateText = ReadAll(dist / kTrustedSigner);
  BioPtr certificateIn(
      BIO_new_mem_buf(certificateText.data(), static_cast<int>(certificateText.size())));
  X509Ptr trusted(PEM_read_bio_X509(certificateIn.get(), nullptr, nullptr, nullptr));
  ASSERT_TRUE(trusted) << "the installation's update check trusts " << kTrustedSigner;

  std::vector<std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(dist)) {
    if (!entry.is_regular_file() || entry.is_symlink()) continue;
    const std::string text = ReadAll(entry.path());
    if (text.find(kPrivateKeyMark) == std::string::npos) continue;
    const std::string name = fs::relative(entry.path(), dist).string();
    keys.push_back(name);
    EXPECT_NE(entry.path().parent_path(), (dist / kTrustedSigner).parent_path()) << name << " lies beside the signer";
    struct stat st {};
    ASSERT_EQ(::stat(entry.path().c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_mode & (S_IRWXG | S_IRWXO), 0u) << name << " is readable by others";
    if (auto key = ReadKey(text)) {
      EXPECT_NE(X509_check_private_key(trusted.get(), key.get()), 1) << name << " signs for the update check";
      ERR_clear_error();
    }
  }
  // The walk found the keys the demo needs (the broker's TLS key, the signing component's demo signer).
  EXPECT_GE(keys.size(), 2u);
}

// The files that hold the demo's passwords and the installation's keys and secrets, and the logs a run leaves,
// are their owner's alone.
TEST(InstallationSecretsTest, PasswordKeyAndLogFilesAreTheOwnersAlone) {
  const fs::path dist = fs::path(VK_BINARY_DIR) / "dist";
  for (const char* name : {"DemoLogin.ini", "kv.ini", "tsVELT.secrets"}) {
    struct stat st {};
    ASSERT_EQ(::stat((dist / name).c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_mode & (S_IRWXG | S_IRWXO), 0u) << name << " is readable by others";
  }
  for (const auto& entry : fs::recursive_directory_iterator(dist)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".log") continue;
    struct stat st {};
    ASSERT_EQ(::stat(entry.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & (S_IRWXG | S_IRWXO), 0u) << fs::relative(entry.path(), dist) << " is readable by others";
  }
}

// The trade-service plug-in and its secrets lie once, in the program folder the proxy loads plug-ins from: a copy
// elsewhere in the tree is one nothing loads, goes stale at the next build and spreads the secrets.
TEST(InstallationSecretsTest, TheTradeModuleAndItsSecretsLieOnceInTheProgramFolder) {
  const fs::path dist = fs::path(VK_BINARY_DIR) / "dist";
  for (const char* name : {"libtsVELT.so", "tsVELT.secrets"}) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dist)) {
      if (entry.path().filename() == name) found.push_back(fs::relative(entry.path(), dist).string());
    }
    EXPECT_EQ(found, std::vector<std::string>{name}) << name;
  }
}

}  // namespace
