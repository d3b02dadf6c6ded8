#include "platform/core/RegistryStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/RegistryFormat.h"
#include "platform/core/StrFormat.h"

namespace {

std::mutex g_hookMutex;
CRegistryStore::LogHook g_hook;

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string FoldText(const std::string& s) {
  std::string out = s;
  std::transform(out.begin(), out.end(), out.begin(), Fold);
  return out;
}

// Key paths without empty key names, so "\\A\\\\B\\" and "A\\B" name the same key.
std::string NormalPath(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  size_t i = 0;
  while (i < path.size()) {
    size_t end = path.find('\\', i);
    if (end == std::string::npos) end = path.size();
    if (end > i) {
      if (!out.empty()) out += '\\';
      out.append(path, i, end - i);
    }
    i = end + 1;
  }
  return out;
}

// What makes a normal key path exceed the store's bounds; empty when it is within them. A character is a UTF-8
// sequence of at most four bytes (a stray byte counts as one), so a name of n characters takes at most 4n bytes;
// every separator counts, whatever bytes come before it.
std::string BoundBreach(const std::string& normal) {
  if (normal.empty()) return std::string();
  size_t depth = 1;
  size_t characters = 0;
  size_t nameCharacters = 0;
  size_t continuations = 0;  // continuation bytes the last lead byte announced
  for (char byte : normal) {
    const auto c = static_cast<unsigned char>(byte);
    if (c == '\\') {
      ++depth;
      nameCharacters = 0;
      continuations = 0;
    } else if ((c & 0xC0) == 0x80 && continuations > 0) {
      --continuations;
      continue;
    } else {
      ++nameCharacters;
      continuations = Utf8SequenceLength(c) - 1;
    }
    ++characters;
    if (depth > CRegistryStore::kMaxKeyDepth)
      return StrFormat("deeper than %zu key names", CRegistryStore::kMaxKeyDepth);
    if (nameCharacters > CRegistryStore::kMaxKeyNameLength)
      return StrFormat("a key name longer than %zu characters", CRegistryStore::kMaxKeyNameLength);
    if (characters > CRegistryStore::kMaxKeyPathLength)
      return StrFormat("longer than %zu characters", CRegistryStore::kMaxKeyPathLength);
  }
  return std::string();
}

// Holds an exclusive flock on the store's lock file for one save.
class FileLock {
 public:
  explicit FileLock(const std::string& path) : fd_(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    if (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~FileLock() {
    if (fd_ >= 0) {
      flock(fd_, LOCK_UN);
      close(fd_);
    }
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_;
};

std::string FolderOf(const std::string& file) {
  size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

}  // namespace

RegValue RegValue::Dword(DWORD value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return RegValue{REG_DWORD, bytes};
}

std::optional<DWORD> RegValue::AsDword() const {
  if (type != REG_DWORD || data.size() != 4) return std::nullopt;
  DWORD v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(data[static_cast<size_t>(i)]);
  return v;
}

void CRegistryStore::Log(const std::string& line) {
  std::lock_guard<std::mutex> lock(g_hookMutex);
  if (g_hook) g_hook(line);
}

void CRegistryStore::SetLogHook(LogHook hook) {
  std::lock_guard<std::mutex> lock(g_hookMutex);
  g_hook = std::move(hook);
}

CRegistryStore::CRegistryStore(std::string file) : file_(std::move(file)) { tree_[""] = Key{}; }

std::optional<std::string> CRegistryStore::CheckedPath(const std::string& path, const char* why) {
  std::string normal = NormalPath(path);
  const std::string breach = BoundBreach(normal);
  if (breach.empty()) return normal;
  if (why != nullptr) {
    // The line shows the path's start only, never cut inside a character.
    size_t shown = std::min<size_t>(normal.size(), 40);
    while (shown > 0 && shown < normal.size() && (static_cast<unsigned char>(normal[shown]) & 0xC0) == 0x80) --shown;
    Log(StrFormat("Registry %s refused: the key path (%zu bytes, starting \"%s\") is %s", why, normal.size(),
                  normal.substr(0, shown).c_str(), breach.c_str()));
  }
  return std::nullopt;
}

namespace {

// Creates a missing key and each missing key above it. The keys above are looked for from the deepest up, so
// adding a key below an existing one costs one look-up whatever the depth.
template <typename Tree, typename Key>
typename Tree::iterator CreateKeyAndParents(Tree& tree, const std::string& spelled, const std::string& folded) {
  std::vector<size_t> ends;  // ends of the missing keys' paths, the deepest first
  size_t end = folded.size();
  for (;;) {
    ends.push_back(end);
    size_t slash = folded.rfind('\\', end - 1);
    if (slash == std::string::npos || tree.find(std::string_view(folded).substr(0, slash)) != tree.end()) break;
    end = slash;
  }
  typename Tree::iterator it = tree.end();
  for (auto e = ends.rbegin(); e != ends.rend(); ++e) {
    Key key;
    key.path = spelled.substr(0, *e);
    it = tree.emplace(folded.substr(0, *e), std::move(key)).first;
  }
  return it;
}

}  // namespace

// change.path is a normal path within the bounds.
void CRegistryStore::Apply(Tree& tree, const Change& change) {
  const std::string folded = FoldText(change.path);
  switch (change.kind) {
    case Change::kCreateKey:
    case Change::kSetValue: {
      auto key = tree.find(folded);
      if (key == tree.end()) key = CreateKeyAndParents<Tree, Key>(tree, change.path, folded);
      if (change.kind == Change::kSetValue) {
        Key& k = key->second;
        std::string name = FoldText(change.name);
        auto at = k.order.find(name);
        if (at != k.order.end()) {
          k.values[at->second].value = change.value;
        } else {
          k.order.emplace(std::move(name), k.nextOrder);
          k.values.emplace(k.nextOrder++, Value{change.name, change.value});
        }
      }
      break;
    }
    case Change::kDeleteTree: {
      if (folded.empty()) {
        tree.clear();
        tree[""] = Key{};
        break;
      }
      tree.erase(folded);
      std::string prefix = folded + "\\";
      for (auto it = tree.lower_bound(prefix); it != tree.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
        it = tree.erase(it);
      break;
    }
    case Change::kDeleteValue: {
      auto key = tree.find(folded);
      if (key == tree.end()) break;
      Key& k = key->second;
      auto at = k.order.find(FoldText(change.name));
      if (at == k.order.end()) break;
      k.values.erase(at->second);
      k.order.erase(at);
      break;
    }
  }
}

std::string CRegistryStore::Serialize(const Tree& tree) {
  std::vector<RegistryFileKey> keys;
  for (const auto& [folded, key] : tree) {
    if (folded.empty() && key.values.empty()) continue;
    RegistryFileKey out{key.path, {}};
    for (const auto& [order, v] : key.values) out.values.emplace_back(v.name, v.value);
    keys.push_back(std::move(out));
  }
  return FormatRegistryFile(keys);
}

bool CRegistryStore::Parse(const std::string& content, Tree* tree, std::string* reason, size_t* skipped) {
  tree->clear();
  (*tree)[""] = Key{};
  *skipped = 0;
  std::vector<RegistryFileKey> keys;
  if (!ParseRegistryFile(content, &keys, reason)) return false;
  for (const auto& key : keys) {
    std::optional<std::string> path = CheckedPath(key.path, nullptr);
    if (!path) {
      ++*skipped;
      continue;
    }
    Apply(*tree, Change{Change::kCreateKey, *path, "", {}});
    for (const auto& [name, value] : key.values) Apply(*tree, Change{Change::kSetValue, *path, name, value});
  }
  return true;
}

CRegistryStore::FileStamp CRegistryStore::Stamp() const {
  FileStamp s;
  struct stat st {};
  if (file_.empty() || stat(file_.c_str(), &st) != 0) return s;
  s.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  s.size = static_cast<long long>(st.st_size);
  s.inode = static_cast<unsigned long long>(st.st_ino);
  return s;
}

// False only when the file exists but cannot be read; a corrupt file gives an empty tree and *corrupt.
bool CRegistryStore::ReadFile(Tree* tree, bool* corrupt) {
  *corrupt = false;
  tree->clear();
  (*tree)[""] = Key{};
  if (file_.empty() || !PathExists(file_)) return true;
  std::string content;
  if (!ReadFileContent(file_, &content)) {
    Log(StrFormat("Registry file %s cannot be read", file_.c_str()));
    return false;
  }
  std::string reason;
  size_t skipped = 0;
  if (!Parse(content, tree, &reason, &skipped)) {
    Log(StrFormat("Registry file %s is unreadable (%s); it loads as empty", file_.c_str(), reason.c_str()));
    tree->clear();
    (*tree)[""] = Key{};
    *corrupt = true;
  } else if (skipped > 0) {
    Log(StrFormat("Registry file %s: %zu keys beyond the key-path bounds are left out", file_.c_str(), skipped));
  }
  return true;
}

bool CRegistryStore::Load() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  Tree fresh;
  bool corrupt = false;
  FileStamp stamp = Stamp();
  bool ok = ReadFile(&fresh, &corrupt);
  tree_ = std::move(fresh);
  pending_.clear();
  stamp_ = stamp;
  return ok && !corrupt;
}

void CRegistryStore::Refresh() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (file_.empty()) return;
  FileStamp stamp = Stamp();
  if (stamp == stamp_) return;
  Tree fresh;
  bool corrupt = false;
  if (!ReadFile(&fresh, &corrupt)) return;
  for (const auto& change : pending_) Apply(fresh, change);
  tree_ = std::move(fresh);
  stamp_ = stamp;
}

bool CRegistryStore::Save() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (held_) {
    saveAsked_ = true;
    return true;
  }
  return SaveLocked();
}

void CRegistryStore::HoldSaves() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  held_ = true;
}

bool CRegistryStore::ReleaseSaves() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  held_ = false;
  const bool due = saveAsked_ || (autoSave_ && !pending_.empty());
  saveAsked_ = false;
  return due ? SaveLocked() : true;
}

bool CRegistryStore::SavesHeld() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return held_;
}

bool CRegistryStore::SaveLocked() {
  if (file_.empty()) {
    pending_.clear();
    return true;
  }
  std::string folder = FolderOf(file_);
  if (!CreateFolderTree(folder)) {
    Log(StrFormat("Registry folder %s cannot be created", folder.c_str()));
    return false;
  }
  FileLock fileLock(file_ + ".lock");
  if (!fileLock.Held()) {
    Log(StrFormat("Registry lock %s.lock cannot be taken", file_.c_str()));
    return false;
  }
  // Under the lock no other save is between writing and renaming, so a temporary file here is a leftover.
  RemoveAtomicTemporariesOf(file_);

  Tree fresh;
  bool corrupt = false;
  if (!ReadFile(&fresh, &corrupt)) return false;
  if (corrupt) {
    // Keep the unreadable file aside for a person to look at instead of silently writing over it.
    std::string kept = file_ + ".corrupt";
    if (rename(file_.c_str(), kept.c_str()) == 0) Log(StrFormat("Registry file kept as %s", kept.c_str()));
  }
  for (const auto& change : pending_) Apply(fresh, change);
  if (!WriteFileAtomic(file_, Serialize(fresh))) {
    Log(StrFormat("Registry file %s cannot be written", file_.c_str()));
    return false;
  }
  tree_ = std::move(fresh);
  pending_.clear();
  stamp_ = Stamp();
  return true;
}

bool CRegistryStore::HasUnsavedChanges() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return !pending_.empty();
}

void CRegistryStore::Record(Change change) {
  Apply(tree_, change);
  pending_.push_back(std::move(change));
  if (autoSave_ && !held_) SaveLocked();
}

bool CRegistryStore::KeyExists(const std::string& path) const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  std::optional<std::string> normal = CheckedPath(path, nullptr);
  return normal && tree_.count(FoldText(*normal)) > 0;
}

bool CRegistryStore::CreateKey(const std::string& path, bool* created) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (created) *created = false;
  std::optional<std::string> normal = CheckedPath(path, "CreateKey");
  if (!normal) return false;
  bool exists = tree_.count(FoldText(*normal)) > 0;
  if (created) *created = !exists;
  if (!exists) Record(Change{Change::kCreateKey, *normal, "", {}});
  return true;
}

bool CRegistryStore::HasSubKeys(const std::string& folded) const {
  std::string prefix = folded.empty() ? std::string() : folded + "\\";
  auto it = tree_.upper_bound(prefix);
  return it != tree_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
}

bool CRegistryStore::DeleteKey(const std::string& path) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  std::optional<std::string> normal = CheckedPath(path, nullptr);
  if (!normal || normal->empty()) return false;
  const std::string folded = FoldText(*normal);
  if (!tree_.count(folded) || HasSubKeys(folded)) return false;
  Record(Change{Change::kDeleteTree, *normal, "", {}});
  return true;
}

bool CRegistryStore::DeleteTree(const std::string& path) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  std::optional<std::string> normal = CheckedPath(path, nullptr);
  if (!normal || !tree_.count(FoldText(*normal))) return false;
  Record(Change{Change::kDeleteTree, *normal, "", {}});
  return true;
}

bool CRegistryStore::SetValue(const std::string& path, const std::string& name, const RegValue& value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  std::optional<std::string> normal = CheckedPath(path, "SetValue");
  if (!normal) return false;
  Record(Change{Change::kSetValue, *normal, name, value});
  return true;
}

const CRegistryStore::Key* CRegistryStore::FindKey(const std::string& path) const {
  std::optional<std::string> normal = CheckedPath(path, nullptr);
  if (!normal) return nullptr;
  auto key = tree_.find(FoldText(*normal));
  return key == tree_.end() ? nullptr : &key->second;
}

std::optional<RegValue> CRegistryStore::GetValue(const std::string& path, const std::string& name) const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  const Key* key = FindKey(path);
  if (key == nullptr) return std::nullopt;
  auto at = key->order.find(FoldText(name));
  if (at == key->order.end()) return std::nullopt;
  return key->values.at(at->second).value;
}

bool CRegistryStore::DeleteValue(const std::string& path, const std::string& name) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (!GetValue(path, name)) return false;
  Record(Change{Change::kDeleteValue, NormalPath(path), name, {}});
  return true;
}

std::optional<std::vector<std::string>> CRegistryStore::ValueNames(const std::string& path) const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  const Key* key = FindKey(path);
  if (key == nullptr) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& [order, v] : key->values) names.push_back(v.name);
  return names;
}

std::optional<std::vector<std::string>> CRegistryStore::SubKeyNames(const std::string& path) const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  std::optional<std::string> normal = CheckedPath(path, nullptr);
  if (!normal) return std::nullopt;
  std::string folded = FoldText(*normal);
  if (!tree_.count(folded)) return std::nullopt;
  std::string prefix = folded.empty() ? std::string() : folded + "\\";
  std::vector<std::pair<std::string, std::string>> found;  // folded name, spelling
  auto it = tree_.upper_bound(prefix);
  while (it != tree_.end() && it->first.compare(0, prefix.size(), prefix) == 0) {
    const size_t slash = it->first.find('\\', prefix.size());
    if (slash == std::string::npos) {
      found.emplace_back(it->first.substr(prefix.size()), it->second.path.substr(prefix.size()));
      ++it;
    } else {
      // A key further down: step over the rest of that sub-key's tree ('\\' + 1 sorts right after it).
      it = tree_.lower_bound(it->first.substr(0, slash) + static_cast<char>('\\' + 1));
    }
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (auto& f : found) names.push_back(f.second);
  return names;
}
