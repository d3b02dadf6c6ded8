/*
 * Pins the text that CMemBuffer and CFieldWriter build, together with the buffer's growth, the
 * size limit of one formatted piece and the joining of lists. The tests use local objects and
 * share no state. Capacity is checked as exactly as the text in places, so a change of the growth
 * steps shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "plugins/tradeservice/FieldWriter.h"
#include "plugins/tradeservice/MemBuffer.h"

TEST(MemBufferTest, FormFieldsJoinWithAmpersand) {
  CMemBuffer b(0, 0);
  b.AddFormField("a", "x y", true);
  EXPECT_EQ(b.Str(), "a=x+y");
  // A field with an empty name or a null value is dropped whole and leaves no stray ampersand.
  b.AddFormField("", "ignored", true);
  b.AddFormField("b", nullptr, true);
  EXPECT_EQ(b.Str(), "a=x+y");
  b.AddFormFieldInt("n", -5);
  b.AddFormFieldChar("c", '5');
  b.AddFormField("raw", "a|b", false);
  EXPECT_EQ(b.Str(), "a=x+y&n=-5&c=5&raw=a|b");
}

TEST(MemBufferTest, FormValuesAreEncodedFromTheirBig5Form) {
  CMemBuffer b(0, 0);
  b.AddFormField("s", "買", true);  // Big5 R~ = 0xB6 0x52
  // The second byte, 0x52, is the letter R and is written plain.
  EXPECT_EQ(b.Str(), "s=%B6R");
}

TEST(MemBufferTest, GrowsGeometricallyInWholeSteps) {
  CMemBuffer b(1024, 1024);
  b.Append(std::string(2500, 'x'));
  // 2500 bytes need three steps of 1024; doubling to 2048 would not be enough.
  EXPECT_EQ(b.Capacity(), 3072u);
  CMemBuffer lazy(0, 0);
  // A buffer made with zeros allocates nothing until the first append, then takes a step of 1024.
  EXPECT_EQ(lazy.Capacity(), 0u);
  lazy.AppendChar('a');
  EXPECT_EQ(lazy.Capacity(), 1024u);
  // Many small appends reach a large size with few reallocations: capacity at least doubles each time.
  CMemBuffer big(1024, 1024);
  size_t grows = 0, last = big.Capacity();
  for (int i = 0; i < 100000; ++i) {
    big.Append("0123456789", 10);
    if (big.Capacity() != last) {
      EXPECT_GE(big.Capacity(), last * 2);
      last = big.Capacity();
      ++grows;
    }
  }
  // A million bytes from 1024 takes about ten doublings, so 15 leaves some room.
  EXPECT_LT(grows, 15u);
}

TEST(MemBufferTest, ChunkedAppendsEqualOneBatch) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += static_cast<char>('a' + i % 26);
  CMemBuffer batch(0, 0), chunked(16, 16);
  batch.Append(text);
  for (size_t i = 0; i < text.size(); i += 7) chunked.Append(text.substr(i, 7));
  EXPECT_EQ(std::string(chunked.GetText()), std::string(batch.GetText()));
}

TEST(MemBufferTest, AppendFormatLimitsAPieceTo2048) {
  CMemBuffer b(0, 0);
  EXPECT_EQ(AppendFormat(b, "%s", std::string(2048, 'a').c_str()), 2048);
  EXPECT_EQ(b.Size(), 2048u);
  // A piece that is too long is refused whole, not cut.
  EXPECT_LT(AppendFormat(b, "%s", std::string(2049, 'a').c_str()), 0);
  EXPECT_EQ(b.Size(), 2048u);
  EXPECT_EQ(AppendFormat(b, "%s", ""), 0);
}

TEST(MemBufferTest, JoinTexts) {
  struct Case { TSTextList in; std::string out; } cases[] = {
      {{}, ""}, {{"a"}, "a"}, {{"a", "b", "c"}, "a,b,c"}, {{"", ""}, ","},
  };
  for (const auto& c : cases) {
    // The old content shows that JoinTexts replaces its target.
    std::string out = "stale";
    JoinTexts(out, c.in, ',');
    EXPECT_EQ(out, c.out);
  }
}

TEST(FieldWriterTest, OneOrTwoAlternatingSeparators) {
  CFieldWriter one('&');
  for (const char* f : {"a", "b", "c"}) one.AddField(f);
  EXPECT_EQ(one.GetString(), "a&b&c");
  CFieldWriter two('&', '=');
  for (const char* f : {"n1", "v1", "n2", "v2"}) two.AddField(f);
  EXPECT_EQ(two.GetString(), "n1=v1&n2=v2");
  CFieldWriter nested('|');
  nested.AddField(two.GetString());
  nested.AddField("x");
  EXPECT_EQ(nested.GetString(), "n1=v1&n2=v2|x");
}
