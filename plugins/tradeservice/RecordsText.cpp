#include "plugins/tradeservice/RecordsText.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

#include "plugins/interface/BlockReads.h"
#include "plugins/tradeservice/XmlDoc.h"

namespace {
// Room a piece starts in: its head and a short value fit without a flush.
constexpr size_t kPieceRoom = 256;
constexpr size_t kLongestEntity = 6;  // "&apos;", "&quot;"

// The bytes a piece's value stops at: the end of the text and the five characters written as entities.
struct PieceStops {
  bool stop[256] = {};
  constexpr PieceStops() {
    stop[0] = true;
    for (int c = 1; c < 256; ++c) stop[c] = EntityOf(static_cast<char>(c)) != nullptr;
  }
};
constexpr PieceStops kPieceStops;
}  // namespace

// Kept out of line: the piece writer calls it once in thousands of pieces and stays small without it.
__attribute__((noinline)) void CRecordsText::Flush() {
  m_text.append(m_window, m_windowUsed);
  m_windowUsed = 0;
}

void CRecordsText::Truncate(size_t size) {
  const size_t end = m_front + size;
  if (end >= m_text.size()) {
    if (end - m_text.size() < m_windowUsed) m_windowUsed = end - m_text.size();
    return;
  }
  m_text.resize(end);
  m_windowUsed = 0;
}

void CRecordsText::Append(std::string_view text) {
  if (text.size() > kWindow) {
    Flush();
    m_text.append(text);
    return;
  }
  std::memcpy(Room(text.size()), text.data(), text.size());
  m_windowUsed += text.size();
}

namespace {
// Writes the entity of one of the five reserved characters; kept out of the loop that copies plain bytes.
__attribute__((noinline)) char* PutEntity(char* out, unsigned char c) {
  const char* entity = EntityOf(static_cast<char>(c));
  while (*entity) *out++ = *entity++;
  return out;
}
}  // namespace

namespace {
#if defined(VK_TEXT_BLOCKS)
using text_blocks::kBlock;

// The bytes of a block that are one of the five reserved characters, as bits.
unsigned ReservedBits(__m128i block) {
  const __m128i amp = _mm_cmpeq_epi8(block, _mm_set1_epi8('&'));
  const __m128i tags = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('<')),
                                    _mm_cmpeq_epi8(block, _mm_set1_epi8('>')));
  const __m128i quotes = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\'')),
                                      _mm_cmpeq_epi8(block, _mm_set1_epi8('"')));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(amp, _mm_or_si128(tags, quotes))));
}
#endif

// The head "F<n>='" of the pieces of fields 0 to 99, each written with one store of its eight bytes.
constexpr int kHeadFields = 100;
struct PieceHeads {
  char bytes[kHeadFields][8] = {};
  unsigned char length[kHeadFields] = {};
  constexpr PieceHeads() {
    for (int n = 0; n < kHeadFields; ++n) {
      char* h = bytes[n];
      int k = 0;
      h[k++] = 'F';
      if (n >= 10) h[k++] = static_cast<char>('0' + n / 10);
      h[k++] = static_cast<char>('0' + n % 10);
      h[k++] = '=';
      h[k++] = '\'';
      length[n] = static_cast<unsigned char>(k);
    }
  }
};
constexpr PieceHeads kPieceHeads;
}  // namespace

size_t CRecordsText::AppendPiece(int n, const char* value) {
#if defined(VK_TEXT_BLOCKS)
  // Most values are a few plain characters: a value that ends within its first block with no reserved character
  // before its end is written here, in a few steps and no call; any other goes the whole way below.
  if (m_windowUsed + kPieceRoom <= kWindow && static_cast<unsigned>(n) < static_cast<unsigned>(kHeadFields) &&
      text_blocks::BlockFitsPage(value)) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(value));
    const unsigned ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_setzero_si128())));
    const unsigned stops = ends | ReservedBits(block);
    // The first stop is the value's end.
    if (ends != 0 && (stops & ((ends & (0u - ends)) - 1)) == 0) {
      char* out = m_window + m_windowUsed;
      std::memcpy(out, kPieceHeads.bytes[n], sizeof kPieceHeads.bytes[n]);
      out += kPieceHeads.length[n];
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
      const unsigned length = static_cast<unsigned>(__builtin_ctz(ends));
      return EndPiece(out + length, length);
    }
  }
#endif
  return AppendPieceWhole(n, value);
}

__attribute__((noinline)) size_t CRecordsText::AppendPieceWhole(int n, const char* value) {
  char* out = Room(kPieceRoom);
  // Checked after every byte or entity: past this the window has no room for one more and the piece's end.
  char* stop = m_window + kWindow - kLongestEntity - kPieceEnd;
  // Field numbers are nearly always one or two digits.
  if (static_cast<unsigned>(n) < static_cast<unsigned>(kHeadFields)) {
    std::memcpy(out, kPieceHeads.bytes[n], sizeof kPieceHeads.bytes[n]);
    out += kPieceHeads.length[n];
  } else {
    *out++ = 'F';
    out = std::to_chars(out, stop, n).ptr;
    out[0] = '=';
    out[1] = '\'';
    out += 2;
  }
  const char* p = value;
#if defined(VK_TEXT_BLOCKS)
  // Plain runs are copied a block at a time while a block neither crosses into the next page (which the value
  // may end before) nor past the window's room; the rest goes byte by byte below. A value that ends within a
  // block (most are a few characters) is done at its first block.
  char* const blockStop = stop - kBlock;
  for (;;) {
    if (out > blockStop || !text_blocks::BlockFitsPage(p)) break;
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
    const unsigned ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_setzero_si128())));
    const unsigned stops = ends | ReservedBits(block);
    if (stops == 0) {
      p += kBlock;
      out += kBlock;
      continue;
    }
    const unsigned plain = static_cast<unsigned>(__builtin_ctz(stops));
    p += plain;
    out += plain;
    if (ends & (1u << plain)) return EndPiece(out, p - value);
    out = PutEntity(out, static_cast<unsigned char>(*p++));
  }
#endif
  for (;; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (!kPieceStops.stop[c]) {
      *out++ = static_cast<char>(c);
    } else if (c == '\0') {
      break;
    } else {
      out = PutEntity(out, c);
    }
    if (out >= stop) {
      m_windowUsed = static_cast<size_t>(out - m_window);
      Flush();
      out = m_window;
    }
  }
  return EndPiece(out, p - value);
}

std::string CRecordsText::Take() {
  Flush();
  m_front = 0;
  return std::move(m_text);
}
