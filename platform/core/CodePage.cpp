#include "platform/core/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

const char* IconvName(CodePage cp) { return cp == CodePage::Big5 ? "CP950" : "CP936"; }

// One conversion descriptor per direction; iconv descriptors are not thread-safe, so each use locks.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts one run; returns false when the input holds an invalid or unmappable sequence at its start.
  bool Convert(std::string_view in, std::string& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[8192];
    while (srcLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
    }
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    return true;
  }

  // Converts the longest prefix of `in` that converts, handing each buffer of output to sink as it fills;
  // returns that prefix's length (in.size() when the whole input converted). The lock is not held while the
  // sink runs, so a sink may convert text itself. The code pages are stateless: a conversion stopped at a
  // full buffer starts afresh where it stopped.
  size_t ConvertToSink(std::string_view in, const CodePageSink& sink) {
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    bool stopped = false;
    while (srcLeft > 0 && !stopped) {
      char buffer[8192];
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (cd_ == reinterpret_cast<iconv_t>(-1)) break;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
        stopped = r == static_cast<size_t>(-1) && errno != E2BIG;
        if (srcLeft == 0) iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
      }
      if (dst != buffer) sink(std::string_view(buffer, static_cast<size_t>(dst - buffer)));
    }
    return in.size() - srcLeft;
  }

 private:
  iconv_t cd_;
  std::mutex mutex_;
};

Converter& ToUtf8Converter(CodePage cp) {
  static Converter big5("UTF-8", IconvName(CodePage::Big5));
  static Converter gbk("UTF-8", IconvName(CodePage::Gbk));
  return cp == CodePage::Big5 ? big5 : gbk;
}

Converter& FromUtf8Converter(CodePage cp) {
  static Converter big5(IconvName(CodePage::Big5), "UTF-8");
  static Converter gbk(IconvName(CodePage::Gbk), "UTF-8");
  return cp == CodePage::Big5 ? big5 : gbk;
}

bool IsDoubleByteLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Whether code-page bytes hold a byte of 0x80 or more standing alone (0x80 or 0xFF, which lead no pair). iconv
// writes some characters so (U+0080 in Big5, the euro sign in GBK), but the reader takes those bytes for no
// character and gives U+FFFD: a text written with them would come back changed, so they count as unmappable.
bool HoldsLoneHighByte(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      ++i;
    } else if (IsDoubleByteLead(c) && i + 1 < bytes.size()) {
      i += 2;
    } else {
      return true;
    }
  }
  return false;
}

unsigned DecodeUtf8(std::string_view s) {
  auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  switch (s.size()) {
    case 1: return b(0);
    case 2: return ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu);
    case 3: return ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
    default: return ((b(0) & 0x07u) << 18) | ((b(1) & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) | (b(3) & 0x3Fu);
  }
}

}  // namespace

size_t AsciiRunLength(std::string_view text) {
  // Eight bytes at a time: most text the program converts is ASCII.
  size_t end = 0;
  for (std::uint64_t word = 0; end + sizeof word <= text.size(); end += sizeof word) {
    std::memcpy(&word, text.data() + end, sizeof word);
    if ((word & 0x8080808080808080ull) != 0) break;
  }
  while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
  return end;
}

bool IsWholeUtf8(std::string_view s) {
  if (s.empty()) return false;
  if (s.size() == 1 && static_cast<unsigned char>(s[0]) >= 0x80) return false;
  if (Utf8SequenceLength(static_cast<unsigned char>(s[0])) != s.size()) return false;
  for (size_t i = 1; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
  // Overlong forms, surrogates and values past U+10FFFF are no characters (and "&#0;" or "&#55296;" would
  // make the XML written with them invalid).
  unsigned cp = DecodeUtf8(s);
  static const unsigned kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  return cp >= kMinimum[s.size()] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

namespace {

// What FromUtf8 writes for a character that has no code-page form: its XML reference when asked for and it is
// a character at all, otherwise '?'. `space` holds the reference.
std::string_view Replacement(std::string_view ch, Unmappable mode, char (&space)[16]) {
  if (mode != Unmappable::XmlReference || !IsWholeUtf8(ch)) return "?";
  int n = std::snprintf(space, sizeof space, "&#%u;", DecodeUtf8(ch));
  return std::string_view(space, static_cast<size_t>(n));
}

// Calls f(utf8Character, codePageBytesOrEmpty) for each character of the UTF-8 text.
template <typename F>
void ForEachCharacter(std::string_view utf8, CodePage cp, F&& f) {
  size_t i = 0;
  while (i < utf8.size()) {
    size_t len = Utf8SequenceLength(static_cast<unsigned char>(utf8[i]));
    if (i + len > utf8.size()) len = utf8.size() - i;
    std::string_view ch = utf8.substr(i, len);
    std::string bytes;
    if (len == 1 && static_cast<unsigned char>(ch[0]) < 0x80) {
      bytes.assign(ch);
    } else if (!IsWholeUtf8(ch) || !FromUtf8Converter(cp).Convert(ch, bytes) || HoldsLoneHighByte(bytes)) {
      bytes.clear();
    }
    f(ch, bytes);
    i += len;
  }
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

size_t Utf8SequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

std::vector<std::string> SplitUtf8Characters(std::string_view utf8) {
  std::vector<std::string> out;
  for (size_t at = 0; at < utf8.size();) {
    const size_t length = std::min(Utf8SequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
    out.emplace_back(utf8.substr(at, length));
    at += length;
  }
  return out;
}

std::string_view CutToUtf8Bytes(std::string_view utf8, size_t maxBytes) {
  size_t kept = 0;
  while (kept < utf8.size()) {
    const size_t step = Utf8SequenceLength(static_cast<unsigned char>(utf8[kept]));
    if (kept + step > maxBytes || kept + step > utf8.size()) break;
    kept += step;
  }
  return utf8.substr(0, kept);
}

std::string ToUtf8(std::string_view bytes, CodePage cp) {
  // ASCII is the same bytes in both code pages and in UTF-8: most texts of the broker's pages (codes, numbers,
  // form fields) are nothing else and need no trip through the shared, locked converter.
  if (AsciiRunLength(bytes) == bytes.size()) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  // Text that converts whole in one call (the common case) needs no pair-by-pair probing. Bytes 0x80 and 0xFF
  // are no lead bytes here but iconv may take them as single characters, so such text takes the careful path
  // and gives U+FFFD for them either way.
  if (bytes.find_first_of(std::string_view("\x80\xFF", 2)) == std::string_view::npos &&
      ToUtf8Converter(cp).Convert(bytes, out))
    return out;
  out.clear();
  size_t runStart = 0;
  size_t i = 0;
  auto flushRun = [&](size_t end) {
    if (end > runStart) ToUtf8Converter(cp).Convert(bytes.substr(runStart, end - runStart), out);
  };
  // Convert whole runs at once; fall back to one character at a time only around an invalid pair.
  while (i < bytes.size()) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len = (IsDoubleByteLead(c) && i + 1 < bytes.size()) ? 2 : 1;
    std::string probe;
    if (len == 2 && ToUtf8Converter(cp).Convert(bytes.substr(i, 2), probe)) {
      i += 2;
      continue;
    }
    flushRun(i);
    out += "\xEF\xBF\xBD";
    i += len == 2 && (static_cast<unsigned char>(bytes[i + 1]) >= 0x40) ? 2 : 1;
    runStart = i;
  }
  flushRun(bytes.size());
  return out;
}

std::string FromUtf8(std::string_view utf8, CodePage cp, Unmappable mode) {
  if (AsciiRunLength(utf8) == utf8.size()) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  std::string direct;
  if (FromUtf8Converter(cp).Convert(utf8, direct) && !HoldsLoneHighByte(direct)) return direct;
  ForEachCharacter(utf8, cp, [&](std::string_view ch, const std::string& bytes) {
    char space[16];
    out += bytes.empty() ? Replacement(ch, mode, space) : std::string_view(bytes);
  });
  return out;
}

namespace {

// The characters the converter writes as a lone high byte of the code page (found once by reading those bytes
// back through iconv itself): a run holding one of them is converted character by character.
const std::vector<std::string>& LoneHighByteCharacters(CodePage cp) {
  auto find = [](CodePage page) {
    std::vector<std::string> found;
    for (const char byte : {'\x80', '\xFF'}) {
      std::string utf8;
      if (ToUtf8Converter(page).Convert(std::string_view(&byte, 1), utf8) && !utf8.empty()) found.push_back(utf8);
    }
    return found;
  };
  static const std::vector<std::string> big5 = find(CodePage::Big5);
  static const std::vector<std::string> gbk = find(CodePage::Gbk);
  return cp == CodePage::Big5 ? big5 : gbk;
}

bool RunHoldsLoneHighByte(std::string_view run, CodePage cp) {
  for (const std::string& ch : LoneHighByteCharacters(cp))
    if (run.find(ch) != std::string_view::npos) return true;
  return false;
}

}  // namespace

void FromUtf8ToSink(std::string_view utf8, CodePage cp, Unmappable mode, const CodePageSink& sink) {
  auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  Converter& converter = FromUtf8Converter(cp);
  size_t i = 0;
  while (i < utf8.size()) {
    // ASCII is the same bytes in both code pages: a run of it goes to the sink as it stands. Most of an XML
    // file is ASCII, so the run's end is looked for eight bytes at a time.
    size_t end = i + AsciiRunLength(utf8.substr(i));
    if (end > i) {
      sink(utf8.substr(i, end - i));
      i = end;
      continue;
    }
    // A run of other bytes ends before an ASCII byte, which no whole character contains.
    while (end < utf8.size() && !isAscii(utf8[end])) ++end;
    if (RunHoldsLoneHighByte(utf8.substr(i, end - i), cp)) {
      // Character by character, as FromUtf8 takes such text.
      ForEachCharacter(utf8.substr(i, end - i), cp, [&](std::string_view ch, const std::string& bytes) {
        char space[16];
        sink(bytes.empty() ? Replacement(ch, mode, space) : std::string_view(bytes));
      });
      i = end;
      continue;
    }
    i += converter.ConvertToSink(utf8.substr(i, end - i), sink);
    if (i == end) continue;
    // The character at i has no code-page form (one that converted alone would have converted in its run).
    // It is cut as FromUtf8 cuts it, whose sequence length comes from the lead byte even where the sequence
    // is broken by the ASCII that follows.
    const size_t len = std::min(Utf8SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    char space[16];
    sink(Replacement(utf8.substr(i, len), mode, space));
    i += len;
  }
}

size_t CodePageByteLength(std::string_view utf8, CodePage cp) {
  size_t n = 0;
  ForEachCharacter(utf8, cp, [&](std::string_view, const std::string& bytes) { n += bytes.empty() ? 1 : bytes.size(); });
  return n;
}

std::string CutToCodePageBytes(std::string_view utf8, CodePage cp, size_t maxBytes) {
  std::string out;
  size_t n = 0;
  bool full = false;
  ForEachCharacter(utf8, cp, [&](std::string_view ch, const std::string& bytes) {
    if (full) return;
    size_t w = bytes.empty() ? 1 : bytes.size();
    if (n + w > maxBytes) {
      full = true;
      return;
    }
    n += w;
    out += ch;
  });
  return out;
}
