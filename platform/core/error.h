#pragma once
// Errors of files, tables and inputs travel as values; the message names the file, table,
// field or value so that the user can act on it.

#include <expected>
#include <string>

namespace platform {

struct Error {
  std::string message;
};

template <typename T>
using Result = std::expected<T, Error>;

inline std::unexpected<Error> Fail(std::string message) {
  return std::unexpected<Error>(Error{std::move(message)});
}

}  // namespace platform
