/*
 * Answers questions about a ceiling diffuser type from its number. The labels and pictures come
 * from one table whose row position is the stored type number, so its order must agree with the
 * RA5, RE1 and DA1 constants and with the cases of DiffuserResultsOf. A number outside the table
 * gives an empty or "none" answer, never a table access. DiffuserTrackPosition stands apart: it
 * works on the damper opening and may change its argument.
 */
#include "design/terminal/diffuser_types.h"

#include <algorithm>
#include <cmath>

namespace mur5::terminal {
namespace {

// A position in `sizes` is the size index the project stores, so inserting or reordering labels
// changes what stored projects mean.
struct DiffuserType {
  const char* item;
  std::vector<const char*> sizes;
  const char* picture;
};

const std::array<DiffuserType, kDiffuserTypeCount>& Types() {
  static const std::array<DiffuserType, kDiffuserTypeCount> types = {{
      {"RU-4   ВИХРЕВОЙ ДИФФУЗОР", {"400", "500", "600", "625", "600D", "625D"}, "Graphic10.bmp"},
      {"RA-5   ВИХРЕВОЙ ДИФФУЗОР", {"300", "400", "500", "600", "625"}, "Graphic33.bmp"},
      {"VA-7   ВИХРЕВОЙ ДИФФУЗОР",
       {"100", "125", "160", "180", "200", "250", "315", "355", "400"},
       "Graphic11.bmp"},
      {"ZA-8   ВИХРЕВОЙ ДИФФУЗОР",
       {"300/8", "400/16", "500/16", "600/16", "625/16", "500/24", "600/24", "625/24", "600/48",
        "625/54", "800/72", "825/72"},
       "Graphic12.bmp"},
      {"ZU-9   ВИХРЕВОЙ ДИФФУЗОР",
       {"310K", "310R", "400K", "400R", "500K", "500R", "600K", "600R", "625K", "625R", "800K",
        "800R"},
       "Graphic13.bmp"},
      {"RE-1   КРУГЛЫЙ ДИФФУЗОР", {"1", "2", "3", "4", "5", "6", "7", "8"}, "Graphic14.bmp"},
      {"DA-1   КВАДРАТНЫЙ ДИФФУЗОР", {"1", "2", "3", "4", "5", "6", "7", "8"}, "Graphic15.bmp"},
  }};
  return types;
}

constexpr int kTrackMax = 75;

}  // namespace

bool IsDiffuserType(int type) { return type >= 0 && type < kDiffuserTypeCount; }

std::vector<std::string> DiffuserTypeItems() {
  std::vector<std::string> items;
  for (const DiffuserType& t : Types()) items.emplace_back(t.item);
  return items;
}

std::vector<std::string> DiffuserSizeLabels(int type) {
  if (!IsDiffuserType(type)) return {};
  const std::vector<const char*>& sizes = Types()[static_cast<size_t>(type)].sizes;
  return std::vector<std::string>(sizes.begin(), sizes.end());
}

std::string_view DiffuserPictureFile(int type) {
  if (!IsDiffuserType(type)) return {};
  // The view points at a string literal of the table, so it stays valid after the call.
  return Types()[static_cast<size_t>(type)].picture;
}

std::optional<DiffuserRegulation> DiffuserRegulationOf(int type) {
  if (!IsDiffuserType(type)) return std::nullopt;
  DiffuserRegulation r;
  if (type == kDiffuserRA5) r.connectionBox = true;
  if (type == kDiffuserRE1) {
    r.registers = {false, true, false, false, true};
    // The register chosen here must be one flagged true above, or ShownRegister would give nullopt
    // for it.
    r.registerOnChange = 4;  // J2
  }
  if (type == kDiffuserDA1) {
    r.registers = {true, false, true, true, false};
    r.registerOnChange = 3;  // J1
  }
  return r;
}

std::optional<int> ShownRegister(int type, int reg) {
  const std::optional<DiffuserRegulation> r = DiffuserRegulationOf(type);
  // The range of `reg` is tested before the cast: −1 as size_t would index far beyond the array.
  if (!r || reg < 0 || reg >= kRegisterCount || !r->registers[static_cast<size_t>(reg)]) {
    return std::nullopt;
  }
  return reg;
}

DiffuserResults DiffuserResultsOf(int type) {
  switch (type) {
    case 0:
    case 2:
    case 3:
    case 4:
      return DiffuserResults::Swirl;
    case kDiffuserRA5:
      return DiffuserResults::RA5;
    case kDiffuserRE1:
      return DiffuserResults::RE1;
    case kDiffuserDA1:
      return DiffuserResults::DA1;
    default:
      return DiffuserResults::None;
  }
}

int DiffuserTrackPosition(float& opening) {
  // The quiet comparison: an opening that is not a number counts as none chosen.
  if (!std::isgreater(opening, 0.0f)) {
    opening = 100;
    return 0;
  }
  // An opening beyond the bar (above 100 % or below 25 %) from a damaged state stands at the
  // nearer end.
  const double position = 100.0 - std::ceil(static_cast<double>(opening));
  // Rounding up turns 62.5 into 63 and so position 37. The clamp comes before the cast, because
  // converting a double beyond the range of int is undefined.
  return static_cast<int>(std::clamp(position, 0.0, static_cast<double>(kTrackMax)));
}

}  // namespace mur5::terminal
