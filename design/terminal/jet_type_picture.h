#pragma once
// A picture of the jet directions of a discharge mode: the bitmap file beside the program and
// the window caption that names the directions it letters.

namespace mur5::terminal {

struct JetTypePicture {
  const char* file;
  const char* caption;
};

}  // namespace mur5::terminal
