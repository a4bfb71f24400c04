#pragma once
// The commands a user waits for in the two programs' results windows, each as one case of
// commands_bench: what the window computes and the picture it draws, at the widest design the
// window's checks let through. A later window adds its case as one more function in
// command_cases.cpp, listed in CommandCases().

#include <functional>
#include <string>
#include <vector>

#include "platform/core/canvas.h"

namespace bench_support {

struct CommandCase {
  std::string name;
  // The window's picture in device pixels; 0 × 0 for a window that shows text only.
  int width = 0;
  int height = 0;
  // The plain computation of the window's showing (its results text, lists and write-backs),
  // run before the picture. An error stops the case with the text returned (empty: none).
  std::function<std::string()> compute;
  // The picture on `canvas`, as the window draws it; empty for a text-only window.
  std::function<void(platform::Canvas& canvas)> draw;
};

// Keeps a text the window would show from being optimised away (commands_bench defines it).
void Keep(const std::string& shown);

// Every case, in the order of the printed table. The design program's cases read the product
// databases of the program folder through the kept tables, the silencer's its table files.
std::vector<CommandCase> CommandCases();

}  // namespace bench_support
