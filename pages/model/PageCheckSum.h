#pragma once
// The check sum that guards the pages of a page file against edits by hand, read as the element's text comes:
// in pieces cut anywhere (even inside a character), so a whole page set is summed as it is written out and no
// copy of its text is made.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CPageCheckSum {
 public:
  // Bytes of the multi-byte form as they stand.
  void AddBytes(std::string_view bytes);
  // UTF-8 text, summed in its Big5 form (characters Big5 lacks as XML references): the program keeps its text
  // in Big5 whatever the language, so the file's own code page does not enter the sum.
  void AddXml(std::string_view utf8);
  // Everything after the first '>' except blanks and quotes, each byte sign-extended, shifted by 8 x (position
  // mod 4) and XORed in, as four or more hex digits; empty when no start tag ended.
  std::string Result();
  // The most hex digits Result gives: those of a 32-bit sum.
  static constexpr size_t kLongestResult = 8;

 private:
  // The segments of text that are not ASCII alone with their code-page bytes, as the last few converted.
  struct Converted {
    std::string utf8;
    std::string bytes;
  };
  static constexpr size_t kKeptSegments = 8;
  static constexpr size_t kLongestKeptSegment = 64;

  // Sums the text up to its last place to cut and answers that place; places before `scanFrom` are known not
  // to be ones.
  size_t AddWholeSegments(std::string_view text, size_t scanFrom);
  void AddSegment(std::string_view segment);

  bool m_pastStartTag = false;
  // Byte k holds the XOR of the summed bytes at positions k mod 4, before their sign extension.
  std::uint32_t m_lanes = 0;
  // The position of the next summed byte mod 4.
  unsigned m_nextLane = 0;
  // The UTF-8 text after the last place to cut, kept for the next piece.
  std::string m_held;
  std::array<Converted, kKeptSegments> m_converted;
  size_t m_nextConverted = 0;
};
