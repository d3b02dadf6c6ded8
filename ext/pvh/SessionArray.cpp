#include "ext/pvh/SessionArray.h"

#include <algorithm>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

namespace {
const CSession kNoSession{};
}

int CSessionArray::fnAddTick(long price, double volume) {
  const int p = static_cast<int>(price);
  return AddBin(CSession{p, p, p, volume});
}

int CSessionArray::fnAddTickVerT(long price, double volume) { return fnAddTick(price, volume); }

int CSessionArray::fnAddRangeVerT(long price, long a, long b, double volume) {
  const int p = static_cast<int>(price);
  const int low = static_cast<int>(std::min({price, a, b}));
  const int high = static_cast<int>(std::max({price, a, b}));
  return AddBin(CSession{p, high, low, volume});
}

int CSessionArray::AddBin(const CSession& bin) {
  // The next trade usually meets the bin of the one before: try it before a search.
  std::size_t at = m_lastHit;
  if (at >= m_bins.size() || m_bins[at].nPrice != bin.nPrice) {
    const auto it = std::lower_bound(m_bins.begin(), m_bins.end(), bin.nPrice,
                                     [](const CSession& s, int price) { return s.nPrice < price; });
    at = static_cast<std::size_t>(it - m_bins.begin());
    if (it == m_bins.end() || it->nPrice != bin.nPrice) {
      if (fnGetSize() >= kMaxSessions) {
        if (!m_fullLogged)
          KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSessionArray: more than %d prices; the rest are not binned",
                    kMaxSessions);
        m_fullLogged = true;
        return 0;
      }
      m_bins.insert(it, bin);
      m_lastHit = at;
      Changed();
      return 1;
    }
  }
  CSession& s = m_bins[at];
  s.dVolume += bin.dVolume;
  s.nLow = std::min(s.nLow, bin.nLow);
  s.nHigh = std::max(s.nHigh, bin.nHigh);
  m_lastHit = at;
  Changed();
  return 1;
}

int CSessionArray::fnAppendArray(const CSessionArray& other) {
  if (m_bins.empty()) {
    m_bins = other.m_bins;
    Changed();
    return fnGetSize();
  }
  for (const CSession& bin : other.m_bins)
    if (AddBin(bin) == 0) return 0;
  return fnGetSize();
}

void CSessionArray::fnRemoveAll() {
  m_bins.clear();
  m_lastHit = 0;
  Changed();
}

const CSession& CSessionArray::fnGetSession(int index, int order) const {
  const std::vector<CSession>& bins = (order == kOrderVolume && !m_byVolume.empty()) ? m_byVolume : m_bins;
  if (index < 0 || static_cast<std::size_t>(index) >= bins.size()) return kNoSession;
  return bins[static_cast<std::size_t>(index)];
}

int CSessionArray::fnShrink(int n) {
  const std::size_t size = m_bins.size();
  if (n <= 0 || static_cast<std::size_t>(n) >= size) return fnGetSize();
  std::vector<CSession> bands;
  bands.reserve(static_cast<std::size_t>(n));
  // Band k takes the bins [k * size / n, (k + 1) * size / n): every band at least one bin, as equal as can be.
  for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
    const std::size_t first = k * size / static_cast<std::size_t>(n);
    const std::size_t last = (k + 1) * size / static_cast<std::size_t>(n);
    CSession band = m_bins[first];
    double busiest = band.dVolume;
    for (std::size_t i = first + 1; i < last; ++i) {
      const CSession& s = m_bins[i];
      band.dVolume += s.dVolume;
      band.nLow = std::min(band.nLow, s.nLow);
      band.nHigh = std::max(band.nHigh, s.nHigh);
      if (s.dVolume > busiest) {
        busiest = s.dVolume;
        band.nPrice = s.nPrice;
      }
    }
    bands.push_back(band);
  }
  m_bins = std::move(bands);
  m_lastHit = 0;
  Changed();
  return fnGetSize();
}

int CSessionArray::fnSortByVolumeEx() {
  m_byVolume = m_bins;
  std::stable_sort(m_byVolume.begin(), m_byVolume.end(),
                   [](const CSession& a, const CSession& b) { return a.dVolume > b.dVolume; });
  return fnGetSize();
}

double CSessionArray::fnGetMaxVolume() const {
  double most = 0.0;
  for (const CSession& s : m_bins) most = std::max(most, s.dVolume);
  return most;
}
