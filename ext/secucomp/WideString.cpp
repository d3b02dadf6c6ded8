#include "ext/secucomp/WideString.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/core/CodePage.h"

namespace {

// The length in bytes sits in front of the characters, as an OLE string keeps it.
using LengthPrefix = std::uint32_t;

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

}  // namespace

char16_t* AllocWideString(std::u16string_view text) {
  const size_t bytes = text.size() * sizeof(char16_t);
  auto* block = static_cast<unsigned char*>(std::malloc(sizeof(LengthPrefix) + bytes + sizeof(char16_t)));
  if (block == nullptr) throw std::bad_alloc();
  const LengthPrefix prefix = static_cast<LengthPrefix>(bytes);
  std::memcpy(block, &prefix, sizeof(prefix));
  auto* chars = reinterpret_cast<char16_t*>(block + sizeof(LengthPrefix));
  if (bytes != 0) std::memcpy(chars, text.data(), bytes);
  chars[text.size()] = u'\0';
  return chars;
}

void FreeWideString(char16_t* text) {
  if (text == nullptr) return;
  std::free(reinterpret_cast<unsigned char*>(text) - sizeof(LengthPrefix));
}

size_t WideStringLength(const char16_t* text) {
  if (text == nullptr) return 0;
  LengthPrefix prefix = 0;
  std::memcpy(&prefix, reinterpret_cast<const unsigned char*>(text) - sizeof(LengthPrefix), sizeof(prefix));
  return prefix / sizeof(char16_t);
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
      length = 1, c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
      out += static_cast<char16_t>(kReplacement);
      ++i;
      continue;
    }
    size_t taken = 1;
    bool valid = true;
    for (; taken < length; ++taken) {
      if (i + taken >= utf8.size() || (static_cast<unsigned char>(utf8[i + taken]) & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
    }
    if (!valid || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out += static_cast<char16_t>(kReplacement);
      i += valid ? length : taken;
      continue;
    }
    AppendUtf16(out, c);
    i += length;
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 3);
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  return out;
}

char16_t* AllocWideFromUtf8(std::string_view utf8) { return AllocWideString(Utf8ToUtf16(utf8)); }

std::string WideToUtf8(const char16_t* text) {
  if (text == nullptr) return {};
  return Utf16ToUtf8(std::u16string_view(text, WideStringLength(text)));
}
