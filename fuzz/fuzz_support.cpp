#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace air_fuzz {

void Finding(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::fflush(stderr);
  std::abort();
}

namespace {

class Scratch {
 public:
  Scratch() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                     ? "/dev/shm"
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "air-fuzz-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) Finding("cannot make the scratch folder");
    m_path = name.data();
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace

const std::string& ScratchFolder() {
  static Scratch scratch;
  return scratch.Path();
}

std::string WriteScratchFile(const std::string& name, std::string_view bytes) {
  std::string path = ScratchFolder() + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) Finding("cannot write a scratch file");
  return path;
}

uint8_t FuzzInput::Byte() {
  if (Empty()) return 0;
  return static_cast<uint8_t>(m_data[m_pos++]);
}

uint32_t FuzzInput::Word() {
  uint32_t w = 0;
  for (int i = 0; i < 4; ++i) w |= static_cast<uint32_t>(Byte()) << (8 * i);
  return w;
}

float FuzzInput::Float() {
  uint32_t w = Word();
  float f = 0;
  std::memcpy(&f, &w, sizeof f);
  return f;
}

std::string FuzzInput::Text(size_t maxLength) {
  size_t length = Byte() * maxLength / 255;
  length = std::min(length, m_data.size() - std::min(m_pos, m_data.size()));
  std::string text(m_data.substr(m_pos, length));
  m_pos += length;
  return text;
}

std::string_view FuzzInput::Rest() {
  std::string_view rest = m_pos < m_data.size() ? m_data.substr(m_pos) : std::string_view();
  m_pos = m_data.size();
  return rest;
}

void ReadOrSave(const uint8_t* data, size_t size, void (*read)(std::string_view bytes),
                void (*save)(FuzzInput& values)) {
  FuzzInput in(data, size);
  if (in.Byte() == 'W') {
    save(in);
  } else {
    read(in.Rest());
  }
}

}  // namespace air_fuzz
