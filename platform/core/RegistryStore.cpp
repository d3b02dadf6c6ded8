#include "platform/core/RegistryStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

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

// Key paths without empty components, so "\\A\\\\B\\" and "A\\B" name the same key.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t i = 0;
  while (i <= path.size()) {
    size_t end = path.find('\\', i);
    if (end == std::string::npos) end = path.size();
    if (end > i) parts.push_back(path.substr(i, end - i));
    i = end + 1;
  }
  return parts;
}

std::string JoinPath(const std::vector<std::string>& parts, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) {
    if (i) out += '\\';
    out += parts[i];
  }
  return out;
}

std::string NormalPath(const std::string& path) {
  auto parts = SplitPath(path);
  return JoinPath(parts, parts.size());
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

std::string NameOf(const std::string& file) {
  size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? file : file.substr(slash + 1);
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

void CRegistryStore::Apply(Tree& tree, const Change& change) {
  auto parts = SplitPath(change.path);
  std::string folded = FoldText(JoinPath(parts, parts.size()));
  switch (change.kind) {
    case Change::kCreateKey:
    case Change::kSetValue: {
      for (size_t n = 1; n <= parts.size(); ++n) {
        std::string spelled = JoinPath(parts, n);
        std::string f = FoldText(spelled);
        if (tree.find(f) == tree.end()) tree[f] = Key{spelled, {}};
      }
      if (change.kind == Change::kSetValue) {
        auto& values = tree[folded].values;
        std::string name = FoldText(change.name);
        auto it = std::find_if(values.begin(), values.end(), [&](const Value& v) { return FoldText(v.name) == name; });
        if (it != values.end())
          it->value = change.value;
        else
          values.push_back(Value{change.name, change.value});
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
      std::string name = FoldText(change.name);
      auto& values = key->second.values;
      values.erase(std::remove_if(values.begin(), values.end(), [&](const Value& v) { return FoldText(v.name) == name; }),
                   values.end());
      break;
    }
  }
}

std::string CRegistryStore::Serialize(const Tree& tree) {
  std::vector<RegistryFileKey> keys;
  for (const auto& [folded, key] : tree) {
    if (folded.empty() && key.values.empty()) continue;
    RegistryFileKey out{key.path, {}};
    for (const auto& v : key.values) out.values.emplace_back(v.name, v.value);
    keys.push_back(std::move(out));
  }
  return FormatRegistryFile(keys);
}

bool CRegistryStore::Parse(const std::string& content, Tree* tree, std::string* reason) {
  tree->clear();
  (*tree)[""] = Key{};
  std::vector<RegistryFileKey> keys;
  if (!ParseRegistryFile(content, &keys, reason)) return false;
  for (const auto& key : keys) {
    std::string path = NormalPath(key.path);
    Apply(*tree, Change{Change::kCreateKey, path, "", {}});
    for (const auto& [name, value] : key.values) Apply(*tree, Change{Change::kSetValue, path, name, value});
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
  if (!Parse(content, tree, &reason)) {
    Log(StrFormat("Registry file %s is unreadable (%s); it loads as empty", file_.c_str(), reason.c_str()));
    tree->clear();
    (*tree)[""] = Key{};
    *corrupt = true;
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
  return SaveLocked();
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
  for (const auto& f : FindFiles(folder, NameOf(file_) + ".tmp-*")) RemoveFile(folder + "/" + f.name);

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
  if (autoSave_) SaveLocked();
}

bool CRegistryStore::KeyExists(const std::string& path) const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return tree_.count(FoldText(NormalPath(path))) > 0;
}

bool CRegistryStore::CreateKey(const std::string& path, bool* created) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  bool exists = tree_.count(FoldText(NormalPath(path))) > 0;
  if (created) *created = !exists;
  if (!exists) Record(Change{Change::kCreateKey, NormalPath(path), "", {}});
  return true;
}

bool CRegistryStore::DeleteKey(const std::string& path) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  std::string normal = NormalPath(path);
  if (normal.empty() || !tree_.count(FoldText(normal))) return false;
  auto subKeys = SubKeyNames(normal);
  if (subKeys && !subKeys->empty()) return false;
  Record(Change{Change::kDeleteTree, normal, "", {}});
  return true;
}

bool CRegistryStore::DeleteTree(const std::string& path) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  std::string normal = NormalPath(path);
  if (!tree_.count(FoldText(normal))) return false;
  Record(Change{Change::kDeleteTree, normal, "", {}});
  return true;
}

bool CRegistryStore::SetValue(const std::string& path, const std::string& name, const RegValue& value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  Record(Change{Change::kSetValue, NormalPath(path), name, value});
  return true;
}

std::optional<RegValue> CRegistryStore::GetValue(const std::string& path, const std::string& name) const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto key = tree_.find(FoldText(NormalPath(path)));
  if (key == tree_.end()) return std::nullopt;
  std::string folded = FoldText(name);
  for (const auto& v : key->second.values)
    if (FoldText(v.name) == folded) return v.value;
  return std::nullopt;
}

bool CRegistryStore::DeleteValue(const std::string& path, const std::string& name) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (!GetValue(path, name)) return false;
  Record(Change{Change::kDeleteValue, NormalPath(path), name, {}});
  return true;
}

std::optional<std::vector<std::string>> CRegistryStore::ValueNames(const std::string& path) const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto key = tree_.find(FoldText(NormalPath(path)));
  if (key == tree_.end()) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& v : key->second.values) names.push_back(v.name);
  return names;
}

std::optional<std::vector<std::string>> CRegistryStore::SubKeyNames(const std::string& path) const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  std::string folded = FoldText(NormalPath(path));
  if (!tree_.count(folded)) return std::nullopt;
  std::string prefix = folded.empty() ? std::string() : folded + "\\";
  std::vector<std::pair<std::string, std::string>> found;  // folded name, spelling
  for (auto it = tree_.lower_bound(prefix); it != tree_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
    if (it->first.size() == prefix.size() || it->first.find('\\', prefix.size()) != std::string::npos) continue;
    const std::string& spelled = it->second.path;
    size_t slash = spelled.find_last_of('\\');
    found.emplace_back(it->first.substr(prefix.size()), slash == std::string::npos ? spelled : spelled.substr(slash + 1));
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (auto& f : found) names.push_back(f.second);
  return names;
}
