#pragma once
// What the fuzz harnesses share: a check that stops the run with a message (the fuzzer keeps
// the input that failed it), a scratch folder for the readers that take a file, and the fuzz
// input read as a sequence of values.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace air_fuzz {

// Prints `what` and aborts: a broken invariant is a finding like a crash.
[[noreturn]] void Finding(const char* what);
inline void Check(bool ok, const char* what) {
  if (!ok) Finding(what);
}

// This process's own folder for the files a harness writes (in memory where /dev/shm exists);
// removed when the process ends.
const std::string& ScratchFolder();

// Writes `bytes` to `name` in the scratch folder and returns the file's path.
std::string WriteScratchFile(const std::string& name, std::string_view bytes);

// The input as values, front to back; past the end every value reads 0 and every text empty.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : m_data(reinterpret_cast<const char*>(data), size) {}

  bool Empty() const { return m_pos >= m_data.size(); }
  uint8_t Byte();
  uint32_t Word();                     // four bytes, little-endian
  float Float();                       // a float by its bit pattern: infinities and NaNs included
  std::string Text(size_t maxLength);  // a length byte scaled to maxLength, then that many bytes
  std::string_view Rest();

 private:
  std::string_view m_data;
  size_t m_pos = 0;
};

// The entry of a reader-and-writer harness: an input "W..." goes to `save` as values (a state
// the program may hold, to be saved), any other input's rest to `read` as a file's bytes.
void ReadOrSave(const uint8_t* data, size_t size, void (*read)(std::string_view bytes),
                void (*save)(FuzzInput& values));

}  // namespace air_fuzz
