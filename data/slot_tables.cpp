// Sample data of the linear slot diffusers RO-13, ZU-14 and VE-15, one table per series and
// slot count n (the VE-15 has one slot), each with the slot width b1 and free area a per metre
// of one slot.
//
// Temperature ratio (WFtq.sqlite, WF<series>-<n>_6), to 0.001, columns by the path x = 1 … 10
// m; row 0 for a jet along the ceiling or from a wall, row 1 for jets to opposite sides, which
// mix with the room air of the other side sooner. A plane jet's excess temperature falls with
// √(width / path):
//   TQ = min(1, 2.5 · √(n · b1 / x)) · (1 in row 0, 0.8 in row 1)
// Pressure drop (WFdpt.sqlite, WF<series>-<n>_7; the VE-15 as WF15-1v_7 for the wall and
// vertical discharge and WF15-1i_7 for the rest), Pa to 0.1, rows by the flow Q in 10 l/s steps
// over the table's range, columns by the length L = 0.5, 1.0, 1.5, 2.0 m, with the slot
// velocity v = Q · 0.001 / (n · a · L):
//   dpt = ζ · 1.2 kg/m³ · v² / 2,  ζ = 2.2 (3.0 for the VE-15 turning the air sideways)
// Sound (WFlp.sqlite): overall power (WF<series>-<n>_8), dB to 0.1, rows and columns as the
// drop:
//   LWt = 12 dB + 50 · log10(v / 1 m/s) + 10 · log10(n · a · L / 0.01 m²)
// and the octave corrections (WF<series>-<n>_9), dB to 1, row = length index + 4 · group of the
// key velocities vk = 2, 3, 5, 7 m/s, columns by the bands: flow noise peaking at
//   fp = 400 Hz · (vk / 5 m/s) · √(0.015 m / b1) · (1 − 0.05 · length index)
// falling off parabolically over the octaves around it (3 dB − 0.7 dB · log2(f / fp)², at
// least −30 dB), each row shifted so that its A-weighted sum is 0 dB: LWt is the LWA.
#include "design/slot/slot_tables.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/generator.h"
#include "data/sqlite_writer.h"
#include "design/project/project_state.h"
#include "design/slot/slot_bodies.h"
#include "design/slot/slot_types.h"
#include "design/sound/octave_bands.h"

namespace sample_data {
namespace {

constexpr double kRatioConstant = 2.5;
constexpr double kOppositeRatio = 0.8;
constexpr double kLoss = 2.2;
constexpr double kSidewaysLoss = 3.0;
constexpr double kAirDensity = 1.2;     // kg/m³
constexpr double kPowerBase = 12;       // dB
constexpr double kPeakReference = 400;  // Hz at 5 m/s through a 15 mm slot
constexpr double kPeakLevel = 3;
constexpr double kFallPerOctave2 = 0.7;
constexpr double kLowest = -30;

constexpr double kLengths[] = {0.5, 1.0, 1.5, 2.0};  // m
constexpr double kKeyVelocities[] = {2, 3, 5, 7};    // m/s

const std::vector<std::string> kLengthColumns = {"L0.5", "L1.0", "L1.5", "L2.0"};

struct Stem {
  int type;
  int slotIndex;
  double slotWidth;  // m, one slot
  double area;       // m² per metre, one slot
  double slots;
};

std::vector<Stem> Stems() {
  std::vector<Stem> stems;
  for (int type = 0; mur5::slot::IsSlotSeries(type); ++type) {
    for (int index = 0; index < mur5::slot::SlotCountOf(type); ++index) {
      stems.push_back({type, index, mur5::slot::SingleSlotWidth(type), mur5::slot::SlotArea(type),
                       index + 1.0});
    }
  }
  return stems;
}

std::string NameOf(const Stem& stem, int kind, int mode = mur5::slot::kSlotCoolOneSide) {
  mur5::ProjectState s;
  s.SlotDiffuser_Type = stem.type;
  s.SlotDiffuser_SlotCountIndex = stem.slotIndex;
  s.SlotDiffuser_Mode = mode;
  return *mur5::slot::SlotTableName(s, kind);
}

TableData RatioTable(const Stem& stem) {
  std::vector<std::string> columns;
  for (int x = 1; x <= 10; ++x) columns.push_back("x" + std::to_string(x));
  TableData table{NameOf(stem, 6), columns, {}};
  for (double share : {1.0, kOppositeRatio}) {
    Row row;
    for (int x = 1; x <= 10; ++x) {
      const double tq = std::min(1.0, kRatioConstant * std::sqrt(stem.slots * stem.slotWidth / x));
      row.push_back(RoundTo(tq * share, 3));
    }
    table.rows.push_back(row);
  }
  return table;
}

double SlotVelocity(const Stem& stem, double flow, double length) {
  return flow * 0.001 / (stem.slots * stem.area * length);
}

// Rows by the flows of the table's range, columns by length.
template <class Cell>
TableData FlowTable(const std::string& name, const Stem& stem, int kind, Cell cell) {
  TableData table{name, kLengthColumns, {}};
  const auto range = mur5::slot::SlotFlowRangeOf(stem.type, stem.slotIndex, kind);
  for (double q = range->lowest; q <= range->highest + 1e-9; q += 10) {
    Row row;
    for (double length : kLengths) row.push_back(cell(q, length));
    table.rows.push_back(row);
  }
  return table;
}

TableData DropTable(const std::string& name, const Stem& stem, double loss) {
  return FlowTable(name, stem, 7, [&](double q, double length) -> Cell {
    const double v = SlotVelocity(stem, q, length);
    return RoundTo(loss * kAirDensity * v * v / 2, 1);
  });
}

TableData PowerTable(const Stem& stem) {
  return FlowTable(NameOf(stem, 8), stem, 8, [&](double q, double length) -> Cell {
    const double v = SlotVelocity(stem, q, length);
    const double area = stem.slots * stem.area * length;
    return RoundTo(kPowerBase + 50 * std::log10(v) + 10 * std::log10(area / 0.01), 1);
  });
}

Row Spectrum(double peak) {
  double levels[mur5::sound::kBandCount];
  double weighted = 0;
  for (int i = 0; i < mur5::sound::kBandCount; ++i) {
    const double octaves = std::log2(mur5::sound::kBandFrequencies[i] / peak);
    levels[i] = std::max(kLowest, kPeakLevel - kFallPerOctave2 * octaves * octaves);
    weighted += std::pow(10.0, (levels[i] + mur5::sound::kAWeighting[i]) / 10);
  }
  const double shift = 10 * std::log10(weighted);
  Row row;
  for (double level : levels) row.push_back(RoundTo(level - shift, 0));
  return row;
}

TableData SpectrumTable(const Stem& stem) {
  TableData table{NameOf(stem, 9),
                  {"dL63", "dL125", "dL250", "dL500", "dL1000", "dL2000", "dL4000", "dL8000"},
                  {}};
  for (double vk : kKeyVelocities) {
    for (int length = 0; length < 4; ++length) {
      const double peak =
          kPeakReference * (vk / 5) * std::sqrt(0.015 / stem.slotWidth) * (1 - 0.05 * length);
      table.rows.push_back(Spectrum(peak));
    }
  }
  return table;
}

}  // namespace

platform::Result<void> WriteSlotTables(const std::string& folder) {
  std::vector<TableData> ratios, drops, sound;
  for (const Stem& stem : Stems()) {
    ratios.push_back(RatioTable(stem));
    if (stem.type == mur5::slot::kSlotSeriesVE15) {
      drops.push_back(DropTable(NameOf(stem, 7, mur5::slot::kSlotCoolWall), stem, kLoss));
      drops.push_back(DropTable(NameOf(stem, 7), stem, kSidewaysLoss));
    } else {
      drops.push_back(DropTable(NameOf(stem, 7), stem, kLoss));
    }
    sound.push_back(PowerTable(stem));
    sound.push_back(SpectrumTable(stem));
  }
  if (auto done = WriteDatabase(folder, "WFtq", ratios); !done) return done;
  if (auto done = WriteDatabase(folder, "WFdpt", drops); !done) return done;
  return WriteDatabase(folder, "WFlp", sound);
}

}  // namespace sample_data
