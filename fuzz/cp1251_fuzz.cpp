// Code page 1251 both ways: every byte string reads as UTF-8 that writes back as the same bytes;
// any UTF-8 (valid or not) writes as at most as many bytes, each replaced character counted.
#include "fuzz/fuzz_support.h"
#include "platform/core/cp1251.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using air_fuzz::Check;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  std::string utf8 = platform::Cp1251ToUtf8(bytes);
  platform::Cp1251Text back = platform::Utf8ToCp1251(utf8);
  Check(back.replaced == 0, "a CP1251 text does not write back whole");
  Check(back.bytes == bytes, "a CP1251 text writes back other bytes");

  platform::Cp1251Text written = platform::Utf8ToCp1251(bytes);
  Check(written.bytes.size() <= bytes.size(), "CP1251 longer than its UTF-8");
  Check(written.replaced >= 0 && static_cast<size_t>(written.replaced) <= bytes.size(),
        "more replacements than bytes");
  if (written.replaced == 0) {
    Check(platform::Cp1251ToUtf8(written.bytes) == bytes, "UTF-8 held by CP1251 reads back other");
  }
  return 0;
}
