#include "pages/model/PageCheckSum.h"

#include <algorithm>
#include <array>

#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"

namespace {

// The program's text is multi-byte Big5 in memory in both languages; the check sum is taken over that form.
constexpr CodePage kCheckSumCodePage = CodePage::Big5;
// The longest UTF-8 sequence less one: the bytes a lead byte before a place can reach past it.
constexpr size_t kUtf8Reach = 3;

// 1 for the bytes the check sum reads, 0 for those it passes over: blanks and quotes, so re-indenting a file or
// changing its quotes keeps its sum.
constexpr std::array<unsigned char, 256> kSummed = [] {
  std::array<unsigned char, 256> table{};
  table.fill(1);
  for (unsigned char c : {'\t', '\n', '\r', ' ', '"', '\''}) table[c] = 0;
  return table;
}();

// The bytes packed at a time: a buffer on the stack that stays in the first-level cache.
constexpr size_t kPackedBytes = 4096;

// The 32-bit value of four bytes, the first in the low byte.
std::uint32_t LittleEndianWord(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint32_t RotateLeft(std::uint32_t value, unsigned bits) {
  return bits == 0 ? value : (value << bits | value >> (32 - bits));
}

std::uint32_t SignExtended(std::uint32_t byte) {
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(byte)));
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The first place after `from` that follows kUtf8Reach ASCII bytes (a place to cut), looked for from `scanFrom`
// (no place before it is one); npos when the text ends first.
size_t NextSafeCut(std::string_view text, size_t scanFrom) {
  size_t ascii = 0;
  for (size_t i = scanFrom; i < text.size(); ++i) {
    ascii = IsAscii(text[i]) ? ascii + 1 : 0;
    if (ascii == kUtf8Reach) return i + 1;
  }
  return std::string_view::npos;
}

}  // namespace

void CPageCheckSum::AddBytes(std::string_view bytes) {
  size_t i = 0;
  if (!m_pastStartTag) {
    i = bytes.find('>');
    if (i == std::string_view::npos) return;
    m_pastStartTag = true;
    ++i;
  }
  // Sign extension and the shift both pass through XOR, so the sum is that of the XOR of the bytes at each
  // position mod 4, each sign-extended once at the end: the summed bytes are packed together (without a branch
  // per byte, as blanks and quotes come too often to predict) and XORed in four at a time.
  unsigned char packed[kPackedBytes + 3];
  while (i < bytes.size()) {
    const size_t end = std::min(bytes.size(), i + kPackedBytes);
    size_t n = 0;
    for (; i < end; ++i) {
      const unsigned char c = static_cast<unsigned char>(bytes[i]);
      packed[n] = c;
      n += kSummed[c];
    }
    packed[n] = packed[n + 1] = packed[n + 2] = 0;
    std::uint32_t lanes = 0;
    for (size_t at = 0; at < n; at += 4) lanes ^= LittleEndianWord(packed + at);
    m_lanes ^= RotateLeft(lanes, 8 * m_nextLane);
    m_nextLane = static_cast<unsigned>((m_nextLane + n) % 4);
  }
}

void CPageCheckSum::AddXml(std::string_view utf8) {
  if (m_held.empty()) {
    const size_t done = AddWholeSegments(utf8, 0);
    m_held.assign(utf8.substr(done));
    return;
  }
  // The held text is the start of a segment whose end no byte held showed.
  const size_t heldSize = m_held.size();
  m_held.append(utf8);
  const size_t done = AddWholeSegments(m_held, heldSize > kUtf8Reach ? heldSize - kUtf8Reach : 0);
  m_held.erase(0, done);
}

// A place where the text can be cut without cutting a character has kUtf8Reach ASCII bytes before it (the
// conversion reads a character that does not convert by its lead byte's length, even where ASCII breaks it):
// the text between two such places converts alone as it does in the whole. Between the ASCII runs, such
// segments are the same few texts again and again (the font faces of every pane), so their bytes are kept.
size_t CPageCheckSum::AddWholeSegments(std::string_view text, size_t scanFrom) {
  size_t at = 0;
  for (;;) {
    const size_t other = at + AsciiRunLength(text.substr(at));
    if (other == text.size()) {
      AddBytes(text.substr(at));
      return text.size();
    }
    AddBytes(text.substr(at, other - at));
    const size_t end = NextSafeCut(text, std::max(other + 1, scanFrom));
    if (end == std::string_view::npos) return other;
    AddSegment(text.substr(other, end - other));
    at = end;
  }
}

void CPageCheckSum::AddSegment(std::string_view segment) {
  for (const Converted& kept : m_converted) {
    if (kept.utf8 == segment) {
      AddBytes(kept.bytes);
      return;
    }
  }
  std::string bytes;
  FromUtf8ToSink(segment, kCheckSumCodePage, Unmappable::XmlReference,
                 [&bytes](std::string_view piece) { bytes.append(piece); });
  AddBytes(bytes);
  if (segment.size() > kLongestKeptSegment) return;
  Converted& slot = m_converted[m_nextConverted];
  m_nextConverted = (m_nextConverted + 1) % m_converted.size();
  slot.utf8.assign(segment);
  slot.bytes = std::move(bytes);
}

std::string CPageCheckSum::Result() {
  if (!m_held.empty()) {
    // The end of the text is a place to cut.
    const size_t done = AddWholeSegments(m_held, 0);
    if (done < m_held.size()) AddSegment(std::string_view(m_held).substr(done));
    m_held.clear();
  }
  if (!m_pastStartTag) return std::string();
  std::uint32_t sum = 0;
  for (unsigned lane = 0; lane < 4; ++lane) sum ^= SignExtended(m_lanes >> (8 * lane) & 0xFFu) << (8 * lane);
  return StrFormat("%04x", sum);
}
