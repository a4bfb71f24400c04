#pragma once
// The texts of the VA-8 results window TForm29: the results text of "Результаты" with the
// messages of the limits it hit, and the legend of "Спецификация".
//
// The case follows VarDiffuser_AutoHeatAngle and dtz = Supply_TemperatureK − (Room_Temperature
// + 273) (dtz > 0 heats): A set angle, cooling (VarDiffuser_MountHeight becomes Room_Height);
// B set angle, heating at VarDiffuser_BladeAngle; C searched angle, cooling; D the same with the
// attached jet (VarDiffuser_AttachedJet), velocities × 1.417; E searched angle, heating (the
// angle found is written into VarDiffuser_BladeAngle). The vH1 look-up may write VarDiffuser_db
// (va8_velocity.h). None of the write-backs marks the project modified.

#include <optional>
#include <string>
#include <vector>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::variable::va8 {

struct Va8Message {
  std::string text;
  bool warning = false;  // "Предупреждение" with the warning icon, else "Информация "
};

// What the results text takes as the design's own from then on, for the window to store
// (StoreVa8WriteBacks): the mounting height of a cooling diffuser at the set angle (under the
// ceiling), the blade angle the heating search found, and for one row of diffusers the spacing
// across the room (Va8AcrossSpacing). Empty for what the text did not set.
struct Va8WriteBacks {
  std::optional<float> mountHeight, bladeAngle, db;
};

struct Va8Results {
  std::string text;
  std::vector<Va8Message> messages;  // in the order they are shown
  Va8WriteBacks stored;
};

// The results text of the design; each line after a write-back reads the value written, as the
// design will hold it once the window has stored it. A database or table that cannot be read
// is the error.
platform::Result<Va8Results> Va8ResultText(
    const ProjectState& s, const lookup::TableSource& tables = lookup::KeptTables());

// Stores what the text set into the design.
void StoreVa8WriteBacks(ProjectState& s, const Va8WriteBacks& stored);

std::string Va8LegendText();

// The lines that stand where values a routine could not compute would be, each saying why (the
// text and the report share them). Velocities: none when both were found; one line for both
// when they fail for the same reason.
std::vector<std::string> Va8VelocityLeftOut(int vH1Status, int vLStatus);
std::string Va8HeatingLeftOut(int status);
std::string Va8PressureDropLeftOut(int status);
std::string Va8SoundLeftOut(int status);

}  // namespace mur5::variable::va8
