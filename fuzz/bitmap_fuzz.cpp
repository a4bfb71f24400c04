// The bitmap reader over any file: a picture with a positive size, or refused with the file
// named.
#include "fuzz/fuzz_support.h"
#include "platform/core/canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using air_fuzz::Check;
  std::string path = air_fuzz::WriteScratchFile(
      "fuzz.bmp", std::string_view(reinterpret_cast<const char*>(data), size));
  auto bitmap = platform::LoadBitmap(path);
  if (!bitmap) {
    Check(bitmap.error().file == path, "a refused picture is not named");
    return 0;
  }
  Check(bitmap->width > 0 && bitmap->height > 0, "a picture without a size");
  return 0;
}
