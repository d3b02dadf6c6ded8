#pragma once
// Splits a text into its tokens between delimiter characters, never yielding an empty token: command lines,
// comma-separated lists, the lines of the payoff graph's tip. The text is not copied and must outlive the
// tokenizer; each token is a string of its own.

#include <string>

#include "ext/base/Delimiters.h"

class Tokenizer {
 public:
  Tokenizer();
  Tokenizer(const char* begin, const char* end, const Delimiters& delimiters);

  // Reads the next token; the position stays on the delimiter that ends it.
  void Next();
  std::string Current() const { return token_; }
  // The current token, then Next.
  std::string Take();
  // A token is there while the current one is not empty or the text is not read to its end: after the last
  // token one more Next runs over the delimiters that follow it.
  bool IsValid() const { return !token_.empty() || pos_ != end_; }
  explicit operator bool() const { return IsValid(); }

 private:
  const char* pos_ = nullptr;
  const char* end_ = nullptr;
  std::string token_;
  Delimiters delimiters_;
};
