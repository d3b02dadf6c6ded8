// Salted password hashes: a hash checks only its own password, salts differ, and damaged values never match.

#include <gtest/gtest.h>

#include <string>

#include <openssl/evp.h>

#include "ext/login/PasswordHash.h"

namespace {

constexpr int kRounds = 1000;

std::string Hex(const unsigned char* data, int size) {
  std::string out;
  static const char kDigits[] = "0123456789abcdef";
  for (int i = 0; i < size; ++i) {
    out.push_back(kDigits[data[i] >> 4]);
    out.push_back(kDigits[data[i] & 15]);
  }
  return out;
}

TEST(PasswordHash, MatchesAnIndependentDerivation) {
  std::string salt;
  std::string hash;
  ASSERT_TRUE(CPasswordHash::Make("Abc-123", kRounds, &salt, &hash));
  ASSERT_EQ(salt.size(), 2u * CPasswordHash::kSaltBytes);
  ASSERT_EQ(hash.size(), 2u * CPasswordHash::kHashBytes);
  // The same derivation done here by hand from the stored salt gives the stored hash.
  unsigned char saltBytes[CPasswordHash::kSaltBytes];
  for (int i = 0; i < CPasswordHash::kSaltBytes; ++i) {
    saltBytes[i] = static_cast<unsigned char>(std::stoi(salt.substr(2 * i, 2), nullptr, 16));
  }
  unsigned char expected[CPasswordHash::kHashBytes];
  ASSERT_EQ(PKCS5_PBKDF2_HMAC("Abc-123", 7, saltBytes, sizeof(saltBytes), kRounds, EVP_sha256(), sizeof(expected),
                              expected),
            1);
  EXPECT_EQ(hash, Hex(expected, sizeof(expected)));
}

TEST(PasswordHash, OnlyTheRightPasswordVerifies) {
  std::string salt;
  std::string hash;
  ASSERT_TRUE(CPasswordHash::Make("Abc-123", kRounds, &salt, &hash));
  struct Row {
    std::string password;
    std::string salt;
    std::string hash;
    int rounds;
    bool match;
  };
  std::string upperHash = hash;
  for (char& c : upperHash) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Another salt of the same length: its first two digits changed (a random salt may itself begin with 00).
  const std::string otherSalt = (salt.compare(0, 2, "00") == 0 ? "11" : "00") + salt.substr(2);
  const Row rows[] = {
      {"Abc-123", salt, hash, kRounds, true},
      {"Abc-123", salt, upperHash, kRounds, true},     // hex of either case
      {"abc-123", salt, hash, kRounds, false},         // case matters
      {"Abc-1234", salt, hash, kRounds, false},
      {"", salt, hash, kRounds, false},
      {"Abc-123", salt, hash, kRounds + 1, false},     // other round count
      {"Abc-123", otherSalt, hash, kRounds, false},
      {"Abc-123", salt, hash.substr(2), kRounds, false},  // cut hash
      {"Abc-123", "zz", hash, kRounds, false},         // not hex
      {"Abc-123", "", hash, kRounds, false},
      {"Abc-123", salt, hash, 0, false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CPasswordHash::Verify(row.password, row.salt, row.hash, row.rounds), row.match)
        << row.password << " / " << row.salt << " / " << row.rounds;
  }
}

TEST(PasswordHash, SamePasswordGetsFreshSaltAndHash) {
  std::string salt1, hash1, salt2, hash2;
  ASSERT_TRUE(CPasswordHash::Make("same", kRounds, &salt1, &hash1));
  ASSERT_TRUE(CPasswordHash::Make("same", kRounds, &salt2, &hash2));
  EXPECT_NE(salt1, salt2);
  EXPECT_NE(hash1, hash2);
  EXPECT_TRUE(CPasswordHash::Verify("same", salt2, hash2, kRounds));
  EXPECT_FALSE(CPasswordHash::Make("same", 0, &salt1, &hash1));
}

}  // namespace
