#pragma once
// Code page 1251 <-> UTF-8 for the design program's files (glibc iconv).

#include <string>
#include <string_view>

namespace platform {

std::string Cp1251ToUtf8(std::string_view cp1251);

struct Cp1251Text {
  std::string bytes;  // the text in code page 1251
  int replaced = 0;   // characters CP1251 cannot hold, written as '?'
};

// Converts UTF-8 to CP1251; characters outside the code page (and invalid UTF-8) become '?'
// and are counted so that the caller can tell the user before a file is written.
Cp1251Text Utf8ToCp1251(std::string_view utf8);

}  // namespace platform
