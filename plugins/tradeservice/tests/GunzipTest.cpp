/*
 * Streams built in memory with zlib go through GunzipBytes, which must tell a good stream from a
 * damaged one and stop at a size limit. GzipRepeated supplies the inputs, and one table pairs them
 * with limits and expected results.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "plugins/tradeservice/Gunzip.h"
#include "plugins/tradeservice/TSConstants.h"

namespace {
// A gzip stream of count copies of text, made piece by piece so a stream of hundreds of megabytes needs no
// buffer of that size.
std::vector<unsigned char> GzipRepeated(const std::string& text, size_t count) {
  z_stream zs{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer.
  deflateInit2(&zs, 1, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  std::vector<unsigned char> out;
  unsigned char chunk[65536];
  auto pump = [&](int flush) {
    do {
      zs.next_out = chunk;
      zs.avail_out = sizeof chunk;
      deflate(&zs, flush);
      // A completely filled chunk may mean more output is waiting, so the loop repeats.
      out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
    } while (zs.avail_out == 0);
  };
  std::string block;
  while (block.size() < 65536 && count > 0) {
    block += text;
    --count;
  }
  size_t perBlock = block.size() / text.size();
  // Copies already in block were taken off count and are added back: for the bomb, 65520 + 16 =
  // 65536. text must not be empty.
  for (size_t left = count + perBlock; left > 0;) {
    size_t n = std::min(left, perBlock);
    zs.next_in = reinterpret_cast<unsigned char*>(block.data());
    zs.avail_in = static_cast<uInt>(n * text.size());
    pump(Z_NO_FLUSH);
    left -= n;
  }
  zs.avail_in = 0;
  pump(Z_FINISH);
  deflateEnd(&zs);
  return out;
}
}  // namespace

TEST(GunzipTest, InflatesWithinTheLimitOnly) {
  const std::vector<unsigned char> hello = GzipRepeated("hello", 1);
  // The gzip trailer has eight bytes, so the data is complete and only its trailer is cut.
  std::vector<unsigned char> cut(hello.begin(), hello.end() - 6);
  const std::vector<unsigned char> notGzip = {'h', 'e', 'l', 'l', 'o'};
  // A bomb: 256 MB of zeros in a stream of about a megabyte.
  const std::vector<unsigned char> bomb = GzipRepeated(std::string(4096, '\0'), 64 * 1024);
  ASSERT_LT(bomb.size(), 2u * 1024 * 1024);
  const size_t kDefault = static_cast<size_t>(ts::kDefaultAnswerLimit);
  const struct {
    const char* name;
    const std::vector<unsigned char>* input;
    size_t limit;
    GunzipResult result;
    std::string text;
  } kCases[] = {
      {"exactly the limit", &hello, 5, GunzipResult::Ok, "hello"},
      {"one byte over", &hello, 4, GunzipResult::TooLarge, ""},
      {"cut short", &cut, kDefault, GunzipResult::Bad, ""},
      {"not gzip", &notGzip, kDefault, GunzipResult::Bad, ""},
      {"bomb", &bomb, kDefault, GunzipResult::TooLarge, ""},
  };
  for (const auto& c : kCases) {
    // The leftover x shows that output is replaced on success and emptied on failure.
    std::vector<unsigned char> out = {'x'};
    EXPECT_EQ(GunzipBytes(c.input->data(), c.input->size(), out, c.limit), c.result) << c.name;
    EXPECT_EQ(std::string(out.begin(), out.end()), c.text) << c.name;
  }
}
