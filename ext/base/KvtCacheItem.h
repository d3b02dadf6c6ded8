#pragma once
// An object a trade view keeps in its container's cache so that the other views of the container can share it
// (a loaded list, a computed table). Found by its name, or exactly by its key: the name and two numbers.

#include <string>
#include <tuple>

struct KvtCacheKey {
  std::string text;
  int first = 0;
  int second = 0;
  bool operator==(const KvtCacheKey& other) const {
    return std::tie(text, first, second) == std::tie(other.text, other.first, other.second);
  }
};

class CKvtCacheItem {
 public:
  CKvtCacheItem(std::string name, int first, int second)
      : m_name(std::move(name)), m_first(first), m_second(second) {}
  virtual ~CKvtCacheItem() = default;

  const std::string& GetName() const { return m_name; }
  virtual KvtCacheKey GetKey() const { return KvtCacheKey{m_name, m_first, m_second}; }

 private:
  std::string m_name;
  int m_first;
  int m_second;
};
