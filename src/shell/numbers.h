#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/format_settings.h"

namespace recolino {

/// An optional leading "+" or "-", then digits only; empty is not an integer.
bool IsInteger(std::string_view text);
/// The integer value, or fallback when the text is not an integer (or does not fit).
int StrToIntDef(std::string_view text, int fallback = 0);
long long StrToInt64Def(std::string_view text, long long fallback = 0);

/// Reads a decimal number; both the given decimal separator and "." are accepted.
/// Surrounding blanks are ignored; false for anything else.
bool TryStrToFloat(std::string_view text, double& result,
                   char decimalSeparator = CurrentFormat().DecimalSeparator);
/// The value, or fallback for a text that is not a number.
double StrToFloatDef(std::string_view text, double fallback = 0.0,
                     char decimalSeparator = CurrentFormat().DecimalSeparator);

/// General format with up to 15 significant digits and the given decimal separator
/// ("38097,8854166667" under German settings; "3" for 3.0).
std::string FloatToStr(double value, char decimalSeparator = CurrentFormat().DecimalSeparator);
std::string IntToStr(long long value);
/// The most characters FloatToStr and IntToStr write.
inline constexpr std::size_t kMaxFloatChars = 24;
inline constexpr std::size_t kMaxIntChars = 20;
/// FloatToStr and IntToStr writing into a line under construction, which has room for the
/// longest text from out on; they return the text's end.
char* WriteFloat(char* out, double value, char decimalSeparator = CurrentFormat().DecimalSeparator);
char* WriteInt(char* out, long long value);

/// |a - b| < 10^-digits.
bool FloatEqual(double a, double b, int digits);
/// Half away from zero: add or subtract 0.500000001, then drop the fraction.
long long RoundHalfAway(double value);
/// Rounds to a step: multiply by 100 for n = 2, by 10^n when n <= 20 or n is not a multiple
/// of 10, otherwise by n itself; round half away; divide back.
double RoundToStep(double value, int n);

}  // namespace recolino
