#include "ext/symbols/StockDataStore.h"

#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "ext/symbols/StockKey.h"
#include "platform/core/FileSystem.h"

namespace {

struct StockDataValues {
  std::map<std::string, int> ints;
  std::map<std::string, std::vector<std::string>> strings;
  std::map<std::string, std::vector<int>> intArrays;
};

struct StockDataState {
  std::mutex mutex;
  std::string file;
  // "S:<symbol id>" for a symbol, "T:<type>" for a symbol type.
  std::map<std::string, StockDataValues> owners;
};

StockDataState& DataState() {
  static StockDataState state;
  return state;
}

// A bound key's symbol id, else its attribute's id (a key made from an attribute alone).
std::string SymbolOwner(const CStockKey* key) {
  if (key == nullptr) return std::string();
  const std::string& id = key->GetSymbolID().empty() ? key->GetAttr().GetID() : key->GetSymbolID();
  return id.empty() ? std::string() : "S:" + id;
}
std::string TypeOwner(int type) { return "T:" + std::to_string(type); }

void ReadStockDataFile(StockDataState& state) {
  state.owners.clear();
  pugi::xml_document doc;
  if (state.file.empty() || !doc.load_file(state.file.c_str())) return;
  for (pugi::xml_node owner : doc.child("StockData").children("Owner")) {
    StockDataValues& values = state.owners[owner.attribute("id").value()];
    for (pugi::xml_node n : owner.children("Int")) values.ints[n.attribute("name").value()] = n.attribute("value").as_int();
    for (pugi::xml_node n : owner.children("Strings")) {
      auto& list = values.strings[n.attribute("name").value()];
      for (pugi::xml_node item : n.children("S")) list.push_back(item.text().get());
    }
    for (pugi::xml_node n : owner.children("Ints")) {
      auto& list = values.intArrays[n.attribute("name").value()];
      for (pugi::xml_node item : n.children("I")) list.push_back(item.text().as_int());
    }
  }
}

BOOL WriteStockDataFile(const StockDataState& state) {
  if (state.file.empty()) return TRUE;
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("StockData");
  for (const auto& [id, values] : state.owners) {
    if (values.ints.empty() && values.strings.empty() && values.intArrays.empty()) continue;
    pugi::xml_node owner = root.append_child("Owner");
    owner.append_attribute("id") = id.c_str();
    for (const auto& [name, value] : values.ints) {
      pugi::xml_node n = owner.append_child("Int");
      n.append_attribute("name") = name.c_str();
      n.append_attribute("value") = value;
    }
    for (const auto& [name, list] : values.strings) {
      pugi::xml_node n = owner.append_child("Strings");
      n.append_attribute("name") = name.c_str();
      for (const std::string& item : list) n.append_child("S").text() = item.c_str();
    }
    for (const auto& [name, list] : values.intArrays) {
      pugi::xml_node n = owner.append_child("Ints");
      n.append_attribute("name") = name.c_str();
      for (int item : list) n.append_child("I").text() = item;
    }
  }
  std::ostringstream out;
  doc.save(out, "  ");
  return WriteFileAtomic(state.file, out.str()) ? TRUE : FALSE;
}

// Runs f on the owner's values under the lock; nothing for an empty owner.
template <class F>
auto WithValues(const std::string& owner, F&& f) -> decltype(f(std::declval<StockDataValues&>())) {
  StockDataState& state = DataState();
  std::lock_guard lock(state.mutex);
  if (owner.empty()) return decltype(f(std::declval<StockDataValues&>()))();
  return f(state.owners[owner]);
}

}  // namespace

BOOL CStockDataStore::SetFile(const std::string& path) {
  StockDataState& state = DataState();
  std::lock_guard lock(state.mutex);
  state.file = path;
  ReadStockDataFile(state);
  return TRUE;
}

std::string CStockDataStore::GetFile() {
  std::lock_guard lock(DataState().mutex);
  return DataState().file;
}

void CStockDataStore::Clear() {
  std::lock_guard lock(DataState().mutex);
  DataState().owners.clear();
}

BOOL fnStockDataSetInt(const CStockKey* key, const std::string& name, int value) {
  return WithValues(SymbolOwner(key), [&](StockDataValues& v) {
    v.ints[name] = value;
    return TRUE;
  });
}

BOOL fnStockDataGetInt(const CStockKey* key, const std::string& name, int* value) {
  return WithValues(SymbolOwner(key), [&](StockDataValues& v) {
    auto it = v.ints.find(name);
    if (it == v.ints.end() || value == nullptr) return FALSE;
    *value = it->second;
    return TRUE;
  });
}

void fnStockDataRemoveInt(const CStockKey* key, const std::string& name) {
  WithValues(SymbolOwner(key), [&](StockDataValues& v) { return v.ints.erase(name); });
}

void fnStockDataRemoveStringArray(const CStockKey* key, const std::string& name) {
  WithValues(SymbolOwner(key), [&](StockDataValues& v) { return v.strings.erase(name); });
}

void fnStockDataRemoveIntArray(const CStockKey* key, const std::string& name) {
  WithValues(SymbolOwner(key), [&](StockDataValues& v) { return v.intArrays.erase(name); });
}

BOOL fnStockDataArrayAddString(const CStockKey* key, const std::string& name, const std::string& text) {
  return WithValues(SymbolOwner(key), [&](StockDataValues& v) {
    v.strings[name].push_back(text);
    return TRUE;
  });
}

BOOL fnStockDataArrayAddInt(const CStockKey* key, const std::string& name, int value) {
  return WithValues(SymbolOwner(key), [&](StockDataValues& v) {
    v.intArrays[name].push_back(value);
    return TRUE;
  });
}

int fnStockDataGetSizeOfStringArray(const CStockKey* key, const std::string& name) {
  return WithValues(SymbolOwner(key), [&](StockDataValues& v) {
    auto it = v.strings.find(name);
    return it == v.strings.end() ? 0 : static_cast<int>(it->second.size());
  });
}

int fnStockDataGetSizeOfIntArray(const CStockKey* key, const std::string& name) {
  return WithValues(SymbolOwner(key), [&](StockDataValues& v) {
    auto it = v.intArrays.find(name);
    return it == v.intArrays.end() ? 0 : static_cast<int>(it->second.size());
  });
}

BOOL fnStockDataGetStringFromArray(const CStockKey* key, const std::string& name, int index, std::string& out) {
  out.clear();
  return WithValues(SymbolOwner(key), [&](StockDataValues& v) {
    auto it = v.strings.find(name);
    if (it == v.strings.end() || index < 0 || index >= static_cast<int>(it->second.size())) return FALSE;
    out = it->second[static_cast<size_t>(index)];
    return TRUE;
  });
}

BOOL fnStockDataGetIntFromArray(const CStockKey* key, const std::string& name, int index, int* out) {
  if (out != nullptr) *out = 0;
  return WithValues(SymbolOwner(key), [&](StockDataValues& v) {
    auto it = v.intArrays.find(name);
    if (it == v.intArrays.end() || out == nullptr || index < 0 || index >= static_cast<int>(it->second.size()))
      return FALSE;
    *out = it->second[static_cast<size_t>(index)];
    return TRUE;
  });
}

BOOL fnUpdateStockFile(const CStockKey* key) {
  if (key == nullptr) return FALSE;
  StockDataState& state = DataState();
  std::lock_guard lock(state.mutex);
  return WriteStockDataFile(state);
}

BOOL fnSymbolTypeSetInt(int symbolType, const std::string& name, int value) {
  return WithValues(TypeOwner(symbolType), [&](StockDataValues& v) {
    v.ints[name] = value;
    return TRUE;
  });
}

BOOL fnSymbolTypeGetInt(int symbolType, const std::string& name, int* value) {
  return WithValues(TypeOwner(symbolType), [&](StockDataValues& v) {
    auto it = v.ints.find(name);
    if (it == v.ints.end() || value == nullptr) return FALSE;
    *value = it->second;
    return TRUE;
  });
}

BOOL fnUpdateSymbolFile() {
  StockDataState& state = DataState();
  std::lock_guard lock(state.mutex);
  return WriteStockDataFile(state);
}
