/*
 * Holds one content in a single buffer, either as binary or as its text form, with m_isEncoded
 * telling which. GetEncoded and GetBinary convert the buffer when the other form is asked for, so
 * a pointer or view from one must not be used after a call to the other.
 */
#include "util/CppSQLite3Blob.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

#include "util/CppSQLite3Exception.h"
#include "util/SQLiteConstants.h"

namespace {

// The byte an empty content is written as.
constexpr unsigned char kEmptyMark = 'x';
// The escape byte and the three values it stands for with 01, 02 and 03 after it.
constexpr unsigned char kEscape = 1;
constexpr unsigned char kApostrophe = 39;

// Turns the vector's allocation failures into the exception type callers of this class catch.
void ResizeOrThrow(std::vector<unsigned char>& buffer, size_t size) {
  try {
    buffer.resize(size);
  } catch (const std::bad_alloc&) {
    throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
  } catch (const std::length_error&) {
    throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
  }
}

}  // namespace

int CppSQLite3Blob::EncodedBufferLength(int length) {
  if (length < 0) return -1;
  // For 254 bytes this gives 260: the offset, 254 bytes, at most 3 extra escape bytes, the NUL and
  // one spare. The 64-bit product cannot overflow.
  const std::int64_t size = 3 + (257 * static_cast<std::int64_t>(length)) / 254;
  return size > INT_MAX ? -1 : static_cast<int>(size);
}

int CppSQLite3Blob::Encode(const unsigned char* in, int n, unsigned char* out) {
  if (n <= 0) {
    out[0] = kEmptyMark;
    out[1] = 0;
    return 1;
  }
  // Four tables counted side by side keep the counting loop free of store-to-load stalls on runs of one byte.
  std::uint32_t counts[4][256] = {};
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    ++counts[0][in[i]];
    ++counts[1][in[i + 1]];
    ++counts[2][in[i + 2]];
    ++counts[3][in[i + 3]];
  }
  for (; i < n; ++i) ++counts[0][in[i]];
  std::int64_t count[256];
  for (int b = 0; b < 256; ++b) count[b] = std::int64_t{counts[0][b]} + counts[1][b] + counts[2][b] + counts[3][b];

  // The offset whose three escaped values occur least; ties keep the lower offset.
  std::int64_t best = n;
  int offset = 0;
  // Offset 0 is never chosen for n > 0. Each byte counts towards at most three offsets, so the
  // sums over the 254 tried total at most 3n, and at least one is below n.
  for (int e = 1; e < 256 && best > 0; ++e) {
    if (e == kApostrophe) continue;
    const std::int64_t pairs = count[e] + count[(e + 1) & 0xFF] + count[(e + kApostrophe) & 0xFF];
    if (pairs < best) {
      best = pairs;
      offset = e;
    }
  }

  unsigned char* o = out;
  *o++ = static_cast<unsigned char>(offset);
  for (i = 0; i < n; ++i) {
    // The subtraction wraps modulo 256. Bytes 0 and 5 get offset 1 and are written as 1, 255, 4;
    // decoding adds 1 and 255 wraps back to 0.
    const auto d = static_cast<unsigned char>(in[i] - offset);
    if (d == 0 || d == 1 || d == kApostrophe) {
      *o++ = kEscape;
      *o++ = d == 0 ? 1 : d == 1 ? 2 : 3;
    } else {
      *o++ = d;
    }
  }
  *o = 0;
  return static_cast<int>(o - out);
}

int CppSQLite3Blob::Decode(const unsigned char* in, unsigned char* out) {
  const unsigned char offset = *in++;
  // An empty text has no offset byte: what follows its NUL is not the text's.
  if (offset == 0) return -1;
  unsigned char* o = out;
  for (unsigned char c; (c = *in++) != 0;) {
    if (c == kEscape) {
      // A text ending right after the escape byte has its NUL read here and fails, so the loop
      // never runs past the end.
      switch (*in++) {
        case 1: c = 0; break;
        case 2: c = 1; break;
        case 3: c = kApostrophe; break;
        default: return -1;
      }
    }
    *o++ = static_cast<unsigned char>(c + offset);
  }
  return static_cast<int>(o - out);
}

unsigned char* CppSQLite3Blob::AllocBuffer(int length) {
  // Checked before Clear, so a negative or too large length throws with the old content intact; a
  // failed allocation further on leaves the blob empty.
  const int size = EncodedBufferLength(length);
  if (size < 0) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
  Clear();
  ResizeOrThrow(m_buffer, static_cast<size_t>(size));
  m_binaryLength = length;
  m_isEncoded = false;
  return m_buffer.data();
}

void CppSQLite3Blob::SetBinary(const void* bytes, int length) {
  // The source must lie outside this blob, as AllocBuffer frees the old buffer before the copy.
  unsigned char* buffer = AllocBuffer(length);
  if (length > 0) std::memcpy(buffer, bytes, static_cast<size_t>(length));
}

std::string_view CppSQLite3Blob::GetEncoded() {
  if (!m_isEncoded) {
    // Encoding cannot run in place: the offset byte and the pairs would overwrite bytes not yet
    // read.
    const std::vector<unsigned char> binary(m_buffer.begin(), m_buffer.begin() + m_binaryLength);
    const int size = EncodedBufferLength(m_binaryLength);
    // Content decoded from a text may have too little room: a text of 3 characters leaves a buffer
    // of 4, but its 2 bytes need 5 to be encoded again.
    if (m_buffer.size() < static_cast<size_t>(size)) ResizeOrThrow(m_buffer, static_cast<size_t>(size));
    m_encodedLength = Encode(binary.data(), m_binaryLength, m_buffer.data());
    m_isEncoded = true;
  }
  return {reinterpret_cast<const char*>(m_buffer.data()), static_cast<size_t>(m_encodedLength)};
}

void CppSQLite3Blob::SetEncoded(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  if (text.size() >= static_cast<size_t>(INT_MAX)) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
  Clear();
  ResizeOrThrow(m_buffer, text.size() + 1);
  std::memcpy(m_buffer.data(), text.data(), text.size());
  m_buffer[text.size()] = 0;
  m_encodedLength = static_cast<int>(text.size());
  m_isEncoded = true;
}

const unsigned char* CppSQLite3Blob::GetBinary() {
  if (m_isEncoded) {
    // In place is possible because the offset byte keeps the reading ahead of the writing.
    const int length = Decode(m_buffer.data(), m_buffer.data());
    if (length < 0) {
      // The failed decoding may have overwritten part of the text, so nothing is kept.
      Clear();
      throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot decode binary");
    }
    m_binaryLength = length;
    m_isEncoded = false;
  }
  return m_buffer.empty() ? nullptr : m_buffer.data();
}

int CppSQLite3Blob::GetBinaryLength() {
  // Decodes first if needed, since the binary length is not known while the text form is held; it
  // can therefore throw as well.
  GetBinary();
  return m_binaryLength;
}

void CppSQLite3Blob::Clear() {
  m_buffer.clear();
  m_buffer.shrink_to_fit();
  m_binaryLength = 0;
  m_encodedLength = 0;
  m_isEncoded = false;
}
