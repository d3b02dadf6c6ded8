/*
 * Skips delimiters, then collects characters up to the next delimiter; the constructor already
 * reads the first token, so Current can be used before any Next.
 */
#include "ext/base/Tokenizer.h"

Tokenizer::Tokenizer() = default;

Tokenizer::Tokenizer(const char* begin, const char* end, const Delimiters& delimiters)
    : pos_(begin), end_(end), delimiters_(delimiters) {
  Next();
}

void Tokenizer::Next() {
  token_.clear();
  while (pos_ != end_ && delimiters_.Has(*pos_)) ++pos_;
  const char* start = pos_;
  while (pos_ != end_ && !delimiters_.Has(*pos_)) ++pos_;
  token_.assign(start, pos_);
}

std::string Tokenizer::Take() {
  std::string token = token_;
  Next();
  return token;
}
