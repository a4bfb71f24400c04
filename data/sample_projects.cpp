// The sample projects the first walk-through of the README opens, written beside the sample
// product data: a design project with a room, its criteria and a grille design, and a silencer
// project with a short list of chosen silencers. Each is written through the program's own
// writer, and only where no file of that name is yet: a sample the user has changed and saved
// is the user's, and a rebuild must not overwrite it. The list's lines are made as the
// silencer's "Save" makes them, from the sample tables written before.
#include <filesystem>
#include <string>

#include "data/generator.h"
#include "design/grille/grille_catalogue.h"
#include "design/project/mur_file.h"
#include "design/project/project_state.h"
#include "platform/core/text_file.h"
#include "silencer/core/input_check_block.h"
#include "silencer/core/list_entry.h"
#include "silencer/core/project_file.h"
#include "silencer/core/silencer_state.h"

namespace sample_data {
namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// An office 6 m long, 5 m wide and 3 m high for four people, cooled with supply air 5 K below
// the room: criteria of an ordinary office (comfort category B, 0.18 m/s, 35 dB(A)), and two
// PN-1 525 × 125 grilles in the 5 m wall, 60 l/s each, blowing 10° up at 2.6 m. Every field
// the office does not set holds what "Новый проект" gives it (the round slot diffuser's 0.8 m
// length, the nozzle's duct size), as in a project the user made with the program.
mur5::ProjectState SampleOffice() {
  mur5::ProjectState s;
  mur5::ResetToNew(s);
  s.Project_Name = "Пример: офис";
  s.Project_User = "Образец";
  s.Project_Object = "Офис на 4 человека";
  s.Project_Designer = "";
  s.Project_Info = "Пример проекта для первого знакомства с программой";
  s.Criteria_Clothing = 1.0f;
  s.Criteria_Metabolism = 1.2f;
  s.Criteria_RelativeVelocity = 0.1f;
  s.Criteria_Humidity = 50;
  s.Criteria_ComfortCategory = 1;
  s.Room_Temperature = 22;
  s.Criteria_TemperatureBand = 2;
  s.Criteria_LocalTemperature = 22;
  s.Criteria_Turbulence = 40;
  s.Criteria_DraughtCategory = 1;
  s.Room_AllowedVelocity = 0.18f;
  s.Criteria_Occupancy = 0.13f;
  s.Criteria_PeopleOlf = 0.13f;
  s.Criteria_BuildingOlf = 0.1f;
  s.Criteria_TotalOlf = 0.23f;
  s.Criteria_DesiredQuality = 1.4f;
  s.Criteria_OutdoorQuality = 0.1f;
  s.Criteria_QualityEffectiveness = 1;
  s.Criteria_QualityCategory = 1;
  s.Criteria_CO2Occupancy = 0.13f;
  s.Criteria_CO2PerPerson = 19;
  s.Criteria_CO2Limit = 1000;
  s.Criteria_CO2Outdoor = 400;
  s.Criteria_CO2Effectiveness = 1;
  s.Criteria_CO2Category = 1;
  s.Criteria_HeatGains = 40;
  s.Criteria_HeatSupplyTemperature = 17;
  s.Criteria_HeatRoomTemperature = 22;
  s.Room_AllowedSoundLevel = 35;
  s.Criteria_ReverberationTime = 0.6f;
  s.Room_Length = 6;
  s.Room_Width = 5;
  s.Room_Height = 3;
  s.Room_Area = 30;
  s.Room_Volume = 90;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Supply_TemperatureK = 17 + 273.0f;
  s.Air_RatePerArea = 4;
  s.Air_Flow = 120;
  s.Air_ChangeRate = 4.8f;
  s.Grille_Type = 0;        // PN-1
  s.Grille_SizeIndex = 11;  // 525 × 125
  s.Grille_SupplyMode = 0;  // from one wall
  s.Grille_JetAngle = 10;
  s.Grille_nb = 2;
  s.Grille_X3 = 1.0f;
  s.Grille_X4 = 1.0f;
  s.Grille_db = 1.95f;  // 5 m = 1 + 2 × 0.525 + 1.95 + 1
  s.Grille_MountHeight = 2.6f;
  s.Grille_FlowPerGrille = 60;
  s.Grille_Regulator = 0;
  s.Grille_Opening = 100;
  return s;
}

// The inputs of the silencer's main window for one silencer: d, B, H, L, n, s, V (m³/h) and
// the two limits, as typed.
rq::SilencerControls SilencerTyped(const char* d, const char* b, const char* h, const char* l,
                                   const char* n, const char* s, const char* v) {
  rq::SilencerControls c;
  c.edits = {d, b, h, l, n, s, v, "12", "80", "", ""};
  return c;
}

platform::Result<void> WriteSilencerSample(const std::string& folder) {
  // The project: 8,000 m³/h through a RQ-2 with 100 mm splitters, 800 × 600 × 1500 mm, four
  // splitters 100 mm apart, against a fan that is loudest in the middle bands, 12 dB asked for
  // at 250 Hz.
  const rq::SilencerControls typed[] = {
      SilencerTyped("100", "800", "600", "1500", "4", "100", "8000"),
      SilencerTyped("100", "800", "600", "2000", "4", "100", "8000"),
      SilencerTyped("200", "1200", "900", "1500", "4", "100", "12000"),
  };
  const std::string projectPath = folder + "sample_silencer.pro";
  if (!Exists(projectPath)) {
    rq::SilencerState state;
    rq::NewProject(state);
    state.Header.SilencerProject_Name = "Sample: office supply";
    state.Header.SilencerProject_Customer = "Sample";
    // The project asks for 12 dB at 250 Hz, which its 1500 mm silencer gives (14 dB): the
    // search on its cleared geometry then finds the length each gap and splitter count needs.
    rq::SilencerControls project = typed[0];
    project.edits[10] = "12";
    auto checked = rq::CheckSilencerInputs(state, project, rq::CheckVariant::Full, folder);
    if (!checked.passed) return platform::Fail("the sample silencer does not pass its checks");
    state.Input.Silencer_FanSoundPower = {78, 82, 85, 84, 80, 76, 72, 68};
    if (auto saved = rq::SaveProject(state, projectPath); !saved) return saved;
  }
  const std::string listPath = folder + rq::kListFileName;
  if (Exists(listPath)) return {};
  for (const rq::SilencerControls& entry : typed) {
    rq::SilencerState state;
    rq::NewProject(state);
    auto checked = rq::CheckSilencerInputs(state, entry, rq::CheckVariant::ListEntry, folder);
    if (!checked.passed) return platform::Fail("a sample list entry does not pass its checks");
    rq::ComputeListEntryResults(state);
    if (auto added = rq::AppendListEntry(listPath, rq::ListEntryLine(state)); !added) {
      return added;
    }
  }
  return {};
}

}  // namespace

mur5::ProjectState SampleDesignProject() {
  mur5::ProjectState s = SampleOffice();
  // What the grille tab derives from the size when it shows the project (not in the file).
  mur5::grille::Grille_SizeData(s.Grille_Type, s.Grille_SizeIndex, s.Grille_B, s.Grille_H,
                                s.Grille_A0);
  return s;
}

platform::Result<void> WriteSampleProjects(const std::string& folder) {
  const std::string designPath = folder + "sample_office.mur";
  if (!Exists(designPath)) {
    mur5::ProjectState s = SampleDesignProject();
    if (auto saved = mur5::SaveProject(s, designPath); !saved)
      return std::unexpected(saved.error());
  }
  return WriteSilencerSample(folder);
}

}  // namespace sample_data
