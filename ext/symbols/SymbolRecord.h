#pragma once
// The symbol library's 94-byte symbol record: fixed text fields at fixed offsets, copied whole between the
// libraries. It carries no pointers, so a record means the same in every build.

#include <cstdint>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "platform/core/TextCompare.h"

#pragma pack(push, 1)
struct SymbolRecord {
  std::int16_t exchId = 0;  // byte 0
  char id[20] = {};         // byte 2: symbol ID, at most 19 characters; the exchange follows the last '.'
  char code[20] = {};       // byte 22
  char name[50] = {};       // byte 42: at most 48 characters
  std::int16_t kind = 0;    // byte 92

  // Two records are equal when every field is byte for byte equal.
  bool operator==(const SymbolRecord& other) const { return std::memcmp(this, &other, sizeof(SymbolRecord)) == 0; }

  std::string GetID() const { return Text(id, sizeof(id)); }
  std::string GetCode() const { return Text(code, sizeof(code)); }
  std::string GetName() const { return Text(name, sizeof(name)); }
  // Texts longer than their field are cut to 19 (id, code) or 48 (name) bytes.
  void SetID(const std::string& text) { Put(id, sizeof(id), text, 19); }
  void SetCode(const std::string& text) { Put(code, sizeof(code), text, 19); }
  void SetName(const std::string& text) { Put(name, sizeof(name), text, 48); }

  static SymbolRecord Make(int exch, const std::string& id, const std::string& code, const std::string& name,
                         int kind = 0) {
    SymbolRecord info;
    info.exchId = static_cast<std::int16_t>(exch);
    info.SetID(id);
    info.SetCode(code);
    info.SetName(name);
    info.kind = static_cast<std::int16_t>(kind);
    return info;
  }

 private:
  static std::string Text(const char* field, size_t size) { return RecordFieldText(field, size); }
  static void Put(char* field, size_t size, const std::string& text, size_t limit) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), limit));
  }
};
#pragma pack(pop)

static_assert(sizeof(SymbolRecord) == 94, "the symbol record is 94 bytes");
static_assert(offsetof(SymbolRecord, name) == 42 && offsetof(SymbolRecord, kind) == 92, "fixed offsets");
