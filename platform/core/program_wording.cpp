#include "platform/core/program_wording.h"

#include <utility>

namespace platform {
namespace {

ProgramWording& Current() {
  static ProgramWording wording;
  return wording;
}

}  // namespace

ProgramWording SetProgramWording(ProgramWording wording) {
  return std::exchange(Current(), std::move(wording));
}

const ProgramWording& CurrentWording() { return Current(); }

std::string DescribeError(const Error& error) {
  const ProgramWording& wording = Current();
  return wording.describeError ? wording.describeError(error) : error.message;
}

}  // namespace platform
