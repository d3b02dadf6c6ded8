#pragma once
// CHistData counts: the chart object's history data set of one symbol, frequency and series kind, as far as the
// indicators read it (requested count R and the three part counts P, Q and T).

#include <algorithm>

class CHistData {
 public:
  CHistData(int requested, int p, int q, int t) : m_r(requested), m_p(p), m_q(q), m_t(t) {}

  int GetHeldCount() const { return m_p + m_q + m_t; }
  int GetPositionCount() const { return std::max(m_p + m_q + std::max(m_r - m_p, m_t), GetHeldCount()); }
  int GetDataCount() const { return m_p + m_q; }
  int GetStartPos() const { return m_q; }
  int GetRangeEnd() const { return m_q + m_p; }

 private:
  int m_r;
  int m_p;
  int m_q;
  int m_t;
};
