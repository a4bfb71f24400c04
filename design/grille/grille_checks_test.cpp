#include "design/grille/grille_checks.h"

#include <gtest/gtest.h>

#include "design/project/wording.h"

namespace mur5::grille {
namespace grille_checks_test {
namespace {

// The angles each type takes, from the grille tab's rule: PN-6 (type 2) blows straight only,
// PN-7 (type 3) at +15° or −15° only, the others at any angle.
TEST(JetAngleCheckTest, RefusesTheAnglesATypeCannotBlow) {
  const platform::ProgramWording previous = platform::SetProgramWording(Wording());
  struct Case {
    int line;
    int type;
    float angle;
    const char* text;  // nullptr: accepted
  };
  const Case cases[] = {
      {__LINE__, 2, 0, nullptr},
      {__LINE__, 2, 15, "Возможный угол выпуска струи 0° !"},
      {__LINE__, 2, -0.5f, "Возможный угол выпуска струи 0° !"},
      {__LINE__, 3, 15, nullptr},
      {__LINE__, 3, -15, nullptr},
      {__LINE__, 3, 0, "Возможный угол выпуска струи от +15° до -15° !"},
      {__LINE__, 3, 14.9f, "Возможный угол выпуска струи от +15° до -15° !"},
      {__LINE__, 0, 37, nullptr},
      {__LINE__, 8, -53, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    s.Grille_Type = c.type;
    s.Grille_JetAngle = c.angle;
    const std::optional<platform::FailedCheck> failed = JetAngleCheck(s);
    ASSERT_EQ(failed.has_value(), c.text != nullptr);
    if (!failed) continue;
    EXPECT_EQ(failed->text, c.text);
    EXPECT_EQ(failed->caption, "Информация ");
    EXPECT_EQ(failed->icon, platform::MsgIcon::Information);
    EXPECT_EQ(failed->focus, "Edit98");
  }
  platform::SetProgramWording(previous);
}

}  // namespace
}  // namespace grille_checks_test
}  // namespace mur5::grille
