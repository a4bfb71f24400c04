// Number reading and showing: ReadNumber and its siblings over any text, and the texts a
// number is shown with over any float or double.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/core/text.h"

namespace {

using air_fuzz::Check;

void ReadAnyText(std::string_view text) {
  double number = platform::ReadNumber(text);
  Check(!std::isnan(number), "ReadNumber gave NaN");
  Check(platform::ReadNumber(text.substr(0, platform::kNumberTextLength)) == number,
        "ReadNumber read past 31 characters");
  float stored = platform::ReadFloat(text);
  Check(stored == platform::ToStoredFloat(number), "ReadFloat is not the stored ReadNumber");
  platform::ReadInt(text);

  // The stream reading moves forward on every number and stops at the first non-number.
  size_t pos = 0;
  size_t numbers = 0;
  while (auto value = platform::ScanNumber(text, pos)) {
    Check(!std::isnan(*value), "ScanNumber gave NaN");
    Check(pos <= text.size() && ++numbers <= text.size(), "ScanNumber did not move on");
  }
  Check(pos <= text.size(), "ScanNumber went past the end");

  // What is shown can be read again.
  std::string shown = platform::Format("%1.2f", number);
  Check(shown.find(',') == std::string::npos, "Format wrote a comma");
}

// A value shown in a number edit reads back as what is stored.
void ShowAnyValue(float f, double d) {
  if (!std::isnan(f)) {
    std::string shortest = platform::ShortestFloatText(f);
    Check(shortest.size() <= platform::kNumberTextLength, "ShortestFloatText too long");
    Check(platform::ReadFloat(shortest) == f, "ShortestFloatText does not read back");
  }
  for (const char* format : {"%1.2f", "%1.1f", "%1.0f"}) {
    for (double value : {static_cast<double>(f), d}) {
      std::string text = platform::FormatWithin(platform::kNumberTextLength, format, value);
      Check(text.size() <= platform::kNumberTextLength, "FormatWithin too long");
      if (text != platform::Format(format, value) && !std::isnan(value)) {
        bool isFloat = static_cast<double>(static_cast<float>(value)) == value;
        Check(isFloat ? platform::ReadFloat(text) == static_cast<float>(value)
                      : platform::ReadNumber(text) == value,
              "FormatWithin does not read back");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadAnyText(text);
  if (size >= 12) {
    float f = 0;
    double d = 0;
    std::memcpy(&f, data, sizeof f);
    std::memcpy(&d, data + 4, sizeof d);
    ShowAnyValue(f, d);
  }
  return 0;
}
