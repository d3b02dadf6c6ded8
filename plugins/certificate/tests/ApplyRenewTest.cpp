// The certificate apply and renew request of GetInfo kind 7: the query handed to the component, its digest
// checked against OpenSSL, the refusals, the remembered requests and the component's answers.

#include <iconv.h>
#include <openssl/evp.h>

#include <cstring>
#include <utility>

#include "plugins/certificate/tests/CertificateFixture.h"

namespace catest {
namespace {

// Ends in '?', so whatever follows it in the address handed to the component is the query.
constexpr const char* kPrefix = "https://ra.test/member?";

// Undoes the query encoding independently of the code under test: "%20" becomes a space, and a '%'
// without two characters after it is copied as it stands.
std::string PercentDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The query's fields in order, values decoded.
std::vector<std::pair<std::string, std::string>> Fields(const std::string& query) {
  std::vector<std::pair<std::string, std::string>> fields;
  size_t start = 0;
  // The bound includes query.size(), so a trailing '&' yields one more, empty field and a stray
  // separator shows up in the field count.
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string field = query.substr(start, end - start);
    const size_t equals = field.find('=');
    // Decoding comes after the split, so an encoded '&' or '=' inside a value cannot be taken for
    // a separator.
    fields.emplace_back(field.substr(0, equals), equals == std::string::npos ? "" : PercentDecode(field.substr(equals + 1)));
    start = end + 1;
  }
  return fields;
}

// The reference digest: the text to UTF-16LE with iconv, hashed with OpenSSL's SHA-256.
std::string ReferenceDigest(const std::string& utf8) {
  // Naming the byte order makes iconv write no byte order mark, which would otherwise enter the
  // hash.
  iconv_t cd = iconv_open("UTF-16LE", "UTF-8");
  std::string in = utf8;
  // Four bytes per input byte is more than enough: an ASCII byte grows to two bytes, and longer
  // UTF-8 sequences take no more than they had, or fewer.
  std::string out(in.size() * 4 + 4, '\0');
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // iconv counts outLeft down, so the difference is the number of bytes really written.
  out.resize(out.size() - outLeft);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(out.data(), out.size(), digest, &length, EVP_sha256(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    char two[3];
    std::snprintf(two, sizeof(two), "%02x", digest[i]);
    hex += two;
  }
  return hex;
}

// Sends requests through the public GetInfo call and reads the calls that the test component
// logged, so both ends of the path are checked.
class ApplyRenewTest : public CertificateFixture {
 protected:
  struct Outcome {
    std::int32_t value;
    std::string text;
  };

  // Text1 carries member, return parameters and signer key; text2 carries address prefix, function
  // and two integers, each separated by '#'. The texts must fit the request's arrays, since strcpy
  // checks no length.
  Outcome Request(ICAPlugin& plugin, const std::string& text1, const std::string& text2) {
    CA_INFO_REQUEST request{};
    request.kind = CA_INFO_APPLY_RENEW;
    std::strcpy(request.text1, text1.c_str());
    std::strcpy(request.text2, text2.c_str());
    // GetInfo returns 1 for a refused request as well; the outcome is in the value field.
    EXPECT_EQ(plugin.GetInfo(&request), 1);
    return {request.value, request.text1};
  }

  std::vector<Json::Value> Invokes() const { return Calls("WebCAInvoke"); }
};

TEST_F(ApplyRenewTest, QueryCarriesEncodedValuesAndDigestOverRawOnes) {
  PluginPtr plugin = ReadyPlugin();
  const std::string member = "M00000001";
  // Chosen to hold '&', '=', a space and non-ASCII characters, each of which must be encoded in
  // the query yet enter the digest raw.
  const std::string returnParams = "a=1&b=2 台北";
  // Taken before the request, as the lower bound for the time stamp checked below.
  const std::time_t before = std::time(nullptr);
  Outcome outcome =
      Request(*plugin, member + "#" + returnParams + "#" + kSignerKey, std::string(kPrefix) + "#ApplyCert#3#7");
  EXPECT_EQ(outcome.value, 1);

  const auto invokes = Invokes();
  ASSERT_EQ(invokes.size(), 1u);
  // The two integers arrive in the reverse of their input order: "#3#7" gives first 7 and second
  // 3.
  EXPECT_EQ(invokes[0]["first"].asInt(), 7);
  EXPECT_EQ(invokes[0]["second"].asInt(), 3);
  const std::string address = invokes[0]["address"].asString();
  ASSERT_EQ(address.rfind(kPrefix, 0), 0u) << address;
  const std::string query = address.substr(std::strlen(kPrefix));
  // The program gets the query alone, without the address prefix.
  EXPECT_EQ(outcome.text, query);

  const auto fields = Fields(query);
  const char* names[] = {"BusinessNo", "ApiVersion", "VerifyNo", "HashKeyNo", "ReturnParams", "MemberNo", "RAFunc",
                         "IdentifyNo"};
  ASSERT_EQ(fields.size(), 8u) << query;  // the ampersand and equals sign of the value add no field
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(fields[i].first, names[i]);
  EXPECT_EQ(fields[0].second, kRABusinessNo);
  EXPECT_EQ(fields[1].second, "1.0");
  EXPECT_EQ(fields[3].second, "1");
  // Fields has decoded the value, so equality proves that the encoding loses nothing.
  EXPECT_EQ(fields[4].second, returnParams);
  EXPECT_EQ(fields[5].second, member);
  EXPECT_EQ(fields[6].second, "ApplyCert");

  const std::string verifyNo = fields[2].second;
  // Four digits for the year and two each for month, day, hour, minute and second.
  ASSERT_EQ(verifyNo.size(), 14u);
  std::tm tm{};
  ASSERT_NE(strptime(verifyNo.c_str(), "%Y%m%d%H%M%S", &tm), nullptr);
  // The stamp is local time without a daylight-saving mark; -1 lets mktime work that out, where
  // the zero left by tm{} would claim standard time and could shift the result by an hour.
  tm.tm_isdst = -1;
  const std::time_t stamped = std::mktime(&tm);
  EXPECT_GE(stamped, before);
  EXPECT_LE(stamped, std::time(nullptr));

  // The digest order is not the query order: HashKeyNo "1" comes before VerifyNo here, though
  // after it in the query. The values are joined without separators or names, and the hash key
  // ends the text without appearing in the query.
  const std::string hashInput = std::string(kRABusinessNo) + "1.0" + "1" + verifyNo + returnParams + member +
                                "ApplyCert" + kHashKey;
  EXPECT_EQ(fields[7].second, ReferenceDigest(hashInput));
}

// With text2 ending after the function name, both integer fields are missing, and the request
// still goes out with zeros.
TEST_F(ApplyRenewTest, MissingIntegerFieldsAreZero) {
  PluginPtr plugin = ReadyPlugin();
  EXPECT_EQ(Request(*plugin, "M1#p#k", std::string(kPrefix) + "#ApplyCert").value, 1);
  const auto invokes = Invokes();
  ASSERT_EQ(invokes.size(), 1u);
  EXPECT_EQ(invokes[0]["first"].asInt(), 0);
  EXPECT_EQ(invokes[0]["second"].asInt(), 0);
}

// Checks the request against the certificate's state before the component is invoked. The odd
// spellings "applycert" and "RENEWCERT" show that the function name is recognised without regard
// to case.
TEST_F(ApplyRenewTest, StateRefusesPointlessRequests) {
  AddSigner("R000000001", std::time(nullptr) + 365 * kDay);  // suggestion None
  AddSigner("R000000002", std::time(nullptr) + 10 * kDay);   // suggestion Renew
  struct Row {
    const char* name;
    const char* member;
    const char* raFunc;
    std::int32_t value;
    const char* text;  // null: the query text
  };
  const Row rows[] = {
      {"apply while the certificate exists", "R000000001", "applycert", 0, "憑證已存在，無需申請"},
      {"renew with nothing to renew", "R000000001", "RenewCert", 0, "憑證不須延展"},
      {"renew without a certificate", "R000000009", "RENEWCERT", 0, "請申請憑證"},
      {"renew when the component suggests it", "R000000002", "RenewCert", 1, nullptr},
      {"apply without a certificate", "R000000009", "ApplyCert", 1, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Counting from here makes each row independent of the calls that earlier rows logged.
    const size_t invokesBefore = Invokes().size();
    Outcome outcome = Request(*ReadyPlugin(), std::string(row.member) + "#p#" + kSignerKey,
                              std::string(kPrefix) + "#" + row.raFunc + "#0#0");
    EXPECT_EQ(outcome.value, row.value);
    const auto invokes = Invokes();
    if (row.text != nullptr) {
      EXPECT_EQ(outcome.text, row.text);
      EXPECT_EQ(invokes.size(), invokesBefore);  // no call for a refused request
    } else {
      ASSERT_EQ(invokes.size(), invokesBefore + 1);
      EXPECT_EQ(std::string(kPrefix) + outcome.text, invokes.back()["address"].asString());
      // The '&' on both sides makes this match the whole field, not just the beginning of a longer
      // function name.
      EXPECT_NE(outcome.text.find(std::string("&RAFunc=") + row.raFunc + "&"), std::string::npos);
    }
  }
}

// A failed signing leaves a request behind for its signer; a later request that names no function
// picks it up once, then falls back to applying.
TEST_F(ApplyRenewTest, EmptyFunctionTakesTheRequestASigningLeft) {
  AddSigner("P000000001", std::time(nullptr) + 365 * kDay);
  // The state reports no certificate although the stored one has a year left, so signing is
  // refused with a renewal suggested, and the later apply is not turned down for an existing
  // certificate.
  store_.Signer("P000000001")["isCertExist"] = false;
  store_.Signer("P000000001")["suggestAction"] = "renew";
  ASSERT_TRUE(store_.Save());
  PluginPtr plugin = ReadyPlugin();
  Signature s = Sign(*plugin, "P000000001", kSignerKey, "data");
  ASSERT_EQ(s.result, 0);
  // This code confirms that signing failed at the state check and not for some other reason, so
  // the remembered function is the one under test.
  ASSERT_EQ(s.errorCode, -6);

  // The function field after '#' is present but empty.
  const std::string text2 = std::string(kPrefix) + "#";
  EXPECT_NE(Request(*plugin, "P000000001#p#k", text2).text.find("&RAFunc=RenewCert&"), std::string::npos);
  // The request was taken: the next one applies.
  EXPECT_NE(Request(*plugin, "P000000001#p#k", text2).text.find("&RAFunc=ApplyCert&"), std::string::npos);
}

// Covers how the component's reply to the invocation maps to the value, the returned text and the
// last error. Only an error with a readable message replaces the query text, as message and code:
// "會員不存在(9101)".
TEST_F(ApplyRenewTest, ComponentAnswers) {
  struct Row {
    const char* name;
    const char* invoke;  // the store's "invoke" and "faults"
    std::int32_t value;
    const char* text;       // null: the query text
    const char* lastError;  // "" when the request leaves the last error alone
  };
  const Row rows[] = {
      {"success", R"({"invoke":{"errCode":0}})", 1, nullptr, ""},
      {"error with message", R"({"invoke":{"errCode":9101,"errMsg":"會員不存在"}})", 0, "會員不存在(9101)", ""},
      {"error without message", R"({"invoke":{"errCode":9101},"faults":{"WebCAInvoke":{"omit":"errMsg"}}})", 0,
       nullptr, "errMsg : Error Json Type"},
      {"not JSON", R"({"faults":{"WebCAInvoke":{"notJson":true}}})", 0, nullptr, ""},
      {"errCode as text", R"({"faults":{"WebCAInvoke":{"wrongType":"errCode"}}})", 0, nullptr,
       "errCode : Error Json Type"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Json::Value extra;
    ASSERT_TRUE(Json::Reader().parse(row.invoke, extra));
    // A member the row does not give reads as null, which also wipes the setting of the row
    // before.
    store_.Root()["invoke"] = extra["invoke"];
    store_.Root()["faults"] = extra["faults"];
    ASSERT_TRUE(store_.Save());
    PluginPtr plugin = ReadyPlugin();
    ASSERT_EQ(plugin->SetSigner("", "", 0, 0), 0);  // a known earlier error
    Outcome outcome = Request(*plugin, "M2#p#k", std::string(kPrefix) + "#ApplyCert");
    EXPECT_EQ(outcome.value, row.value);
    // The component is invoked in each row, even those whose answer is bad, so the last logged
    // address belongs to this request.
    const std::string query = Invokes().back()["address"].asString().substr(std::strlen(kPrefix));
    EXPECT_EQ(outcome.text, row.text != nullptr ? std::string(row.text) : query);
    std::string text;
    std::int32_t code = 0;
    // The return value is not needed: with no stored error the call clears the text, which the
    // comparison below expects as "".
    plugin->GetLastError(text, code);
    // The state query leaves code 0 behind, so an untouched error reads as none.
    EXPECT_EQ(text, row.lastError[0] != '\0' ? row.lastError : "");
  }
}

// The stamp has a resolution of one second, and no other part of the query varies between equal
// requests, so the whole texts must match.
TEST_F(ApplyRenewTest, SameSecondGivesSameStampAndDigest) {
  PluginPtr plugin = ReadyPlugin();
  const std::string text2 = std::string(kPrefix) + "#ApplyCert";
  // Two requests in one second; tried again when a second boundary falls between them.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::time_t start = std::time(nullptr);
    const std::string first = Request(*plugin, "M3#p#k", text2).text;
    const std::string second = Request(*plugin, "M3#p#k", text2).text;
    // Start was read before the first request and the clock is read again after the second, so
    // equality means that both fell in that second.
    if (std::time(nullptr) != start) continue;
    EXPECT_EQ(first, second);
    // Confirms that the digest is among the fields just compared.
    EXPECT_EQ(Fields(first)[7].first, "IdentifyNo");
    return;
  }
  FAIL() << "no two requests fell in the same second";
}

}  // namespace
}  // namespace catest
