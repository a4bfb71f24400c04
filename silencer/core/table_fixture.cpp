#include "silencer/core/table_fixture.h"

#include "platform/core/text.h"
#include "platform/testing/fixture_files.h"

namespace rq::testing {
namespace {

template <class Cells>
std::string BlockFile(const Cells& cells) {
  std::string text;
  for (size_t k = 0; k < cells.size(); ++k) {
    if (k > 0) text += "\r\n";
    for (const auto& row : cells[k]) {
      for (size_t j = 0; j < row.size(); ++j) text += platform::Format(j ? " %d" : "%d", row[j]);
      text += "\r\n";
    }
  }
  return text;
}

std::string FlowNoiseFile(const FlowNoiseCells& cells) {
  std::string text;
  for (const auto& row : cells) {
    for (size_t c = 0; c < row.size(); ++c) text += platform::Format(c ? " %.3f" : "%.3f", row[c]);
    text += "\r\n";
  }
  return text;
}

}  // namespace

ProductTables LinearTables() {
  ProductTables t;
  for (int k = 0; k < kLengthBlocks; ++k) {
    for (int j = 0; j < kGapColumns; ++j) {
      for (int r = 0; r < kBandCount; ++r) t.AttenuationTable[k][r][j] = r + 5 * (k + 1);
      for (int i = 0; i < kVelocityRows; ++i) {
        t.PressureDropTable100[k][i][j] = t.PressureDropTable200[k][i][j] = 10 * (i + 1);
      }
    }
  }
  for (int r = 0; r < kFlowNoiseRows; ++r) {
    for (int c = 0; c < kFlowNoiseColumns; ++c) {
      t.FlowNoiseTable100[r][c] = t.FlowNoiseTable200[r][c] = static_cast<float>(40 + c);
    }
  }
  return t;
}

SilencerState ThinSilencer(float length) {
  SilencerState state;
  state.Tables = LinearTables();
  SilencerInput& in = state.Input;
  in.Splitter_Thickness = 100;
  in.Silencer_Width = 1200;
  in.Silencer_Height = 600;
  in.Silencer_Length = length;
  in.Splitter_Distance = 100;
  in.Splitter_Count = 6;
  state.Result.Result_Velocity = 10;
  return state;
}

void WriteTableFiles(const std::string& folder, const ProductTables& tables) {
  for (const char* series : {"2", "3"}) {
    air_testing::WriteBytes(folder + "de100" + series + ".dat", BlockFile(tables.AttenuationTable));
    air_testing::WriteBytes(folder + "de200" + series + ".dat", BlockFile(tables.AttenuationTable));
    air_testing::WriteBytes(folder + "dp100" + series + ".dat",
                            BlockFile(tables.PressureDropTable100));
    air_testing::WriteBytes(folder + "dp200" + series + ".dat",
                            BlockFile(tables.PressureDropTable200));
  }
  air_testing::WriteBytes(folder + "sg100.dat", FlowNoiseFile(tables.FlowNoiseTable100));
  air_testing::WriteBytes(folder + "sg200.dat", FlowNoiseFile(tables.FlowNoiseTable200));
}

}  // namespace rq::testing
