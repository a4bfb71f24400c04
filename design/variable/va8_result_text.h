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

struct Va8Results {
  std::string text;
  std::vector<Va8Message> messages;  // in the order they are shown
};

// The results text of the design, with its write-backs into `s`. A database or table that
// cannot be read is the error; the write-backs made before it stay.
platform::Result<Va8Results> Va8ResultText(
    ProjectState& s, const lookup::TableSource& tables = lookup::KeptTables());

std::string Va8LegendText();

// The lines that stand where values a routine could not compute would be, each saying why (the
// text and the report share them). Velocities: none when both were found; one line for both
// when they fail for the same reason.
std::vector<std::string> Va8VelocityLeftOut(int vH1Status, int vLStatus);
std::string Va8HeatingLeftOut(int status);
std::string Va8PressureDropLeftOut(int status);
std::string Va8SoundLeftOut(int status);

}  // namespace mur5::variable::va8
