#pragma once
// Conversions between the program's UTF-8 text and the two code pages that cross its boundaries: Big5 (code
// page 950) and GBK (code page 936). Where a rule counts or cuts text in bytes of a code page, it is applied
// to the text's code-page form through these helpers, so no character is ever split.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class CodePage { Big5 = 950, Gbk = 936 };

// What FromUtf8 writes for a character the code page lacks.
enum class Unmappable {
  Question,      // '?', as Windows' WideCharToMultiByte does
  XmlReference,  // "&#NNNN;", for XML documents, so nothing is lost
};

// Bytes of the code page to UTF-8; a byte sequence that is not valid in the code page becomes U+FFFD.
std::string ToUtf8(std::string_view bytes, CodePage cp);
// UTF-8 to bytes of the code page; invalid UTF-8 input bytes become '?'.
std::string FromUtf8(std::string_view utf8, CodePage cp, Unmappable mode = Unmappable::Question);
// The same bytes as FromUtf8, handed to sink piece by piece in order as they are produced, for a reader that
// only walks the code-page form once (a check sum over a whole file): no copy of the converted text is made.
// The sink may itself convert text.
using CodePageSink = std::function<void(std::string_view)>;
void FromUtf8ToSink(std::string_view utf8, CodePage cp, Unmappable mode, const CodePageSink& sink);

// Length in bytes of the text's code-page form (an unmappable character counts as one byte, like its '?').
size_t CodePageByteLength(std::string_view utf8, CodePage cp);
// The longest prefix of the UTF-8 text whose code-page form has at most maxBytes bytes, never splitting a
// character.
std::string CutToCodePageBytes(std::string_view utf8, CodePage cp, size_t maxBytes);

// The length of the text's leading run of ASCII bytes, which read the same in UTF-8 and both code pages.
size_t AsciiRunLength(std::string_view text);

// Length of the UTF-8 sequence that starts with lead byte c (1 for a stray continuation byte).
size_t Utf8SequenceLength(unsigned char c);
// The characters of a UTF-8 text in order, one entry each (a sequence cut short at the end is its own entry).
std::vector<std::string> SplitUtf8Characters(std::string_view utf8);
// The longest prefix of the UTF-8 text of at most maxBytes bytes that ends at a character's end.
std::string_view CutToUtf8Bytes(std::string_view utf8, size_t maxBytes);

// True when s is exactly one well-formed UTF-8 character: not a stray continuation byte, an invalid lead byte,
// a sequence cut short, an overlong form, a surrogate or a value past U+10FFFF.
bool IsWholeUtf8(std::string_view s);

// Appends code point c (a Unicode scalar value: at most 0x10FFFF and no surrogate) to out as UTF-8.
void AppendUtf8(std::string& out, char32_t c);
