#include "platform/core/cp1251.h"

#include <iconv.h>

#include <cerrno>

namespace platform {
namespace {

// The one byte that code page 1251 leaves undefined. It is carried as U+0098 both ways so that
// a file read and written again keeps its bytes, which glibc's table alone would not.
constexpr unsigned char kUndefinedByte = 0x98;

// Length of the UTF-8 sequence at `p` (at most `n` bytes): the full length of a well-formed
// character, or, for malformed input, the length of its longest valid-looking start (at least
// 1), so that one broken character becomes one replacement. `valid` tells which case it is.
size_t Utf8SequenceLength(const unsigned char* p, size_t n, bool& valid) {
  valid = false;
  unsigned char b = p[0];
  size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b < 0x80) {
    valid = true;
    return 1;
  } else if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    if (b == 0xE0) lo = 0xA0;  // overlong
    if (b == 0xED) hi = 0x9F;  // surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    if (b == 0xF0) lo = 0x90;  // overlong
    if (b == 0xF4) hi = 0x8F;  // beyond U+10FFFF
  } else {
    return 1;
  }
  for (size_t i = 1; i < len; ++i) {
    if (i >= n) return i;
    unsigned char c = p[i];
    bool ok = i == 1 ? (c >= lo && c <= hi) : (c >= 0x80 && c <= 0xBF);
    if (!ok) return i;
  }
  valid = true;
  return len;
}

class Converter {
 public:
  Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
  ~Converter() {
    if (Ok()) iconv_close(m_cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

  // Converts as much of [in, in + n) as iconv can, appending to `out`; returns the number of
  // input bytes consumed. Stops at the first byte sequence iconv refuses.
  size_t Convert(const char* in, size_t n, std::string& out) {
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in);
    size_t left = n;
    char buffer[1024];
    while (left > 0) {
      char* dst = buffer;
      size_t room = sizeof buffer;
      size_t rc = iconv(m_cd, &src, &left, &dst, &room);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (rc == static_cast<size_t>(-1) && errno != E2BIG) break;
    }
    return n - left;
  }

 private:
  iconv_t m_cd;
};

}  // namespace

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  Converter conv("UTF-8", "CP1251");
  size_t pos = 0;
  while (pos < cp1251.size()) {
    size_t done = conv.Ok() ? conv.Convert(cp1251.data() + pos, cp1251.size() - pos, out) : 0;
    pos += done;
    if (pos >= cp1251.size()) break;
    auto b = static_cast<unsigned char>(cp1251[pos]);
    if (b == kUndefinedByte) {
      out += "\xC2\x98";
    } else if (b < 0x80) {
      out += static_cast<char>(b);
    } else {
      out += '?';
    }
    ++pos;
  }
  return out;
}

Cp1251Text Utf8ToCp1251(std::string_view utf8) {
  Cp1251Text result;
  result.bytes.reserve(utf8.size());
  Converter conv("CP1251", "UTF-8");
  size_t pos = 0;
  while (pos < utf8.size()) {
    size_t done = conv.Ok() ? conv.Convert(utf8.data() + pos, utf8.size() - pos, result.bytes) : 0;
    pos += done;
    if (pos >= utf8.size()) break;
    // iconv stopped: a character outside the code page, or malformed UTF-8.
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data() + pos);
    bool valid = false;
    size_t len = Utf8SequenceLength(p, utf8.size() - pos, valid);
    if (valid && len == 1) {
      result.bytes += static_cast<char>(p[0]);
    } else if (valid && len == 2 && p[0] == 0xC2 && p[1] == kUndefinedByte) {
      result.bytes += static_cast<char>(kUndefinedByte);
    } else {
      result.bytes += '?';
      ++result.replaced;
    }
    pos += len;
  }
  return result;
}

}  // namespace platform
