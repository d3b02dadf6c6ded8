#pragma once
// CTAIndexArgument: the whole description of one indicator instance (id, symbol type, parameters, parameter
// text, label-show value, shown lines), built by the chart object and copied into the calculator; the same
// record is the K-chart settings' parameter record of an indicator.

#include <cstdint>
#include <string>
#include <vector>

class CTAIndexArgument {
 public:
  CTAIndexArgument() = default;
  CTAIndexArgument(int32_t id, int32_t symbolType, std::string text, std::vector<int32_t> params,
                   std::vector<int32_t> lineFlags)
      : m_id(id), m_symbolType(symbolType), m_text(std::move(text)), m_params(std::move(params)),
        m_lineFlags(std::move(lineFlags)) {}
  CTAIndexArgument(const CTAIndexArgument&) = default;
  CTAIndexArgument& operator=(const CTAIndexArgument& other) {
    CTAIndexArgument copy(other);
    Swap(copy);
    return *this;
  }
  virtual ~CTAIndexArgument() = default;

  void Swap(CTAIndexArgument& other) noexcept {
    std::swap(m_id, other.m_id);
    std::swap(m_symbolType, other.m_symbolType);
    std::swap(m_labelShow, other.m_labelShow);
    m_text.swap(other.m_text);
    m_params.swap(other.m_params);
    m_lineFlags.swap(other.m_lineFlags);
  }

  int32_t m_id = 0;
  int32_t m_symbolType = 0;
  std::string m_text;
  std::vector<int32_t> m_params;
  std::vector<int32_t> m_lineFlags;
  // How the indicator's value labels are shown (the settings' LabelShowType).
  int32_t m_labelShow = 0;
};
