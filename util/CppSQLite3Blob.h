#pragma once
// Binary content and its text form, the form in which the stores keep bytes in SQLite columns: the text holds
// neither NUL nor an apostrophe, so it can sit in any SQL text value. The form is stored on disk and read back
// by later runs: it must never change.
//
// The text is an offset byte e followed by every byte b as (b - e) mod 256, except that 0, 1 and 39 (the
// apostrophe) become the pairs 01 01, 01 02 and 01 03. The offset is the one that makes the fewest pairs.

#include <string_view>
#include <vector>

class CppSQLite3Blob {
 public:
  CppSQLite3Blob() = default;
  CppSQLite3Blob(const CppSQLite3Blob&) = delete;
  CppSQLite3Blob& operator=(const CppSQLite3Blob&) = delete;

  // Takes a copy of length bytes as the binary content.
  void SetBinary(const void* bytes, int length);
  // Makes room for length bytes of binary content (which the caller writes into the returned buffer) and for
  // their text form; a size that cannot be allocated throws "Cannot allocate memory".
  unsigned char* AllocBuffer(int length);
  // The text form of the content (a NUL follows the view's last character).
  std::string_view GetEncoded();
  // Takes a text form up to its first NUL.
  void SetEncoded(std::string_view text);
  // The binary content, decoded from the text form when that is what the blob holds; a text that is not a
  // text form throws "Cannot decode binary" and leaves the blob empty. Null for an empty blob.
  const unsigned char* GetBinary();
  int GetBinaryLength();
  void Clear();

  // The longest text form of length bytes, its terminating NUL included.
  static int EncodedBufferLength(int length);
  // Writes the text form of n bytes and a NUL to out (room for EncodedBufferLength(n)); its length.
  static int Encode(const unsigned char* in, int n, unsigned char* out);
  // Decodes a NUL-terminated text form to out, which may be in itself: the byte count, or -1 when the text is
  // empty or holds a 01 that is not followed by 01, 02 or 03.
  static int Decode(const unsigned char* in, unsigned char* out);

 private:
  std::vector<unsigned char> m_buffer;
  int m_binaryLength = 0;
  int m_encodedLength = 0;
  bool m_isEncoded = false;
};
