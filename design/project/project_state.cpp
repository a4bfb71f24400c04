/*
 * Keeps the open project's record and the title line as function-local statics, each built on its
 * first call, and resets the record through the table of field pointers.
 */
#include "design/project/project_state.h"

#include "design/project/mur_fields.h"
#include "design/project/mur_file.h"

namespace mur5 {

ProjectState& State() {
  static ProjectState state;
  return state;
}

std::string& Program_TitleLine() {
  static std::string title;
  return title;
}

void ResetToNew(ProjectState& s) {
  s.Project_Name.clear();
  s.Project_User.clear();
  s.Project_Object.clear();
  s.Project_Designer.clear();
  s.Project_Info.clear();
  for (const MurField& field : MurFields()) {
    if (field.keptByNew) continue;
    if (field.integer) {
      s.*field.integer = static_cast<int>(field.afterNew);
    } else {
      s.*field.real = static_cast<float>(field.afterNew);
    }
  }
  s.Diffuser_Opening = 100;
  s.VarDiffuser_FixedInitialAngle = 0;
  s.VarDiffuser_FixedWashers = 0;
  s.VarDiffuser_AngleByDtz = 0;
  // Comes last because the saved text must describe the record after every reset above.
  MarkProjectSaved(s);
}

}  // namespace mur5
