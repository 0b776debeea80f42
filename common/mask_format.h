// The display mask formatter: number text laid out under a mask of "#" places with at most
// one ".", right-aligned, decimal points lined up, the fraction cut (never rounded) or filled
// with zeros, and a row of "*" as wide as the mask when the number does not fit.
#pragma once

#include <string>
#include <string_view>

namespace vrd {

std::string FormatMask(std::string_view mask, std::string_view value);

// FormatMask of NumberToText(number): how the suite shows every number.
template <typename Number>
std::string Masked(std::string_view mask, Number number);

}  // namespace vrd

#include "common/number_text.h"

template <typename Number>
std::string vrd::Masked(std::string_view mask, Number number) {
  return FormatMask(mask, NumberToText(number));
}
