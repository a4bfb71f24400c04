// The design form's lists, which the legacy layout made too narrow for the faces shown here, on
// a 96-ppi screen (and at twice the pixels in the scaled run). The list that opens is as wide as
// its longest item; the closed box widens (covering no other control of its panel) or sets its
// field in a smaller legible font until its longest item shows whole, inside its panel's frame.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <gtest/gtest.h>

#include <string>

#include "design/forms/criteria/criteria_form.h"
#include "design/forms/design_form/design_form.h"
#include "design/forms/design_form/nozzle_tab.h"
#include "design/forms/design_form/round_slot_tab.h"
#include "design/project/project_state.h"
#include "platform/qt/combo_fit.h"
#include "platform/qt/page_control.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/picture_check.h"
#include "platform/testing/test_services.h"

namespace mur5 {
namespace combo_fit_test {
namespace {

// The first control of `box`'s panel, other than the box, whose rectangle `box` overlaps.
std::string CoveredControl(const QComboBox* box) {
  for (const QObject* o : box->parentWidget()->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w == nullptr || w == box || !w->isVisible()) continue;
    if (w->geometry().intersects(box->geometry())) return w->objectName().toStdString();
  }
  return {};
}

// Whether `box` stands inside its panel's frame with a pixel to spare: a box widened over the
// frame's line hid it.
bool InsideFrame(const QComboBox* box) {
  return box->parentWidget()->contentsRect().adjusted(1, 0, -1, 0).contains(box->geometry());
}

// The first item of `box` that its closed field cannot show whole in the font it has now, or
// that the list that opens is narrower than, with the widths; empty when every item shows whole.
std::string CutItem(QComboBox* box) {
  const QFontMetrics list(box->view()->font());
  for (int i = 0; i < box->count(); ++i) {
    const QString item = box->itemText(i);
    const int needed = platform::ComboWidthFor(box, item);
    if (box->width() < needed || box->view()->minimumWidth() < list.horizontalAdvance(item)) {
      return item.toStdString() + " (" + std::to_string(needed) + " px in a field of " +
             std::to_string(box->width()) + ", font " +
             std::to_string(QFontInfo(box->font()).pixelSize()) + " px)";
    }
  }
  return {};
}

// Every closed list of every tab shows its longest item whole, in a legible font (9 pixels at
// 96 ppi, twice that in the scaled run), covering no other control and with no hint, whichever
// item any list of the tab holds: each item of each list is chosen in turn, as a choice refills
// the lists after it (a type's sizes). The nozzle modes' "Противоположные воздуховоды" needed
// 225 px in the form's face beside the sketch's 151, and the round slot diffusers' "RTB-13/14"
// showed "RTB-13/1".
TEST(ComboFit, EveryClosedListShowsItsLongestItemWhole) {
  air_testing::ScopedScriptedServices services;
  services->SetPixelsPerInch(96);
  State() = ProjectState{};
  ProjectState& s = State();  // a 10 × 4 × 3 m room cooled with 80 l/s, as the tabs ask first
  s.Room_Length = 10;
  s.Room_Width = 4;
  s.Room_Height = 3;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 289;
  s.Room_AllowedVelocity = 0.2f;
  s.Room_AllowedSoundLevel = 35;
  s.Air_RatePerArea = 2;
  s.Air_Flow = 80;
  auto form = air_testing::OpenForm<TForm7>(nullptr);
  int measured = 0;
  for (int page = 0; page < form->PageControl1->count(); ++page) {
    QWidget* tab = form->PageControl1->widget(page);
    SCOPED_TRACE(tab->objectName().toStdString());
    ASSERT_TRUE(form->PageControl1->SetActivePage(page));
    const QList<QComboBox*> boxes = tab->findChildren<QComboBox*>();
    const auto expectAllWhole = [&boxes](const std::string& after) {
      for (QComboBox* box : boxes) {
        if (!box->isVisible()) continue;
        SCOPED_TRACE(box->objectName().toStdString() + " after " + after);
        EXPECT_EQ(CutItem(box), "");
        EXPECT_GE(QFontInfo(box->font()).pixelSize(), 9);
        EXPECT_EQ(box->toolTip().toStdString(), "");
        EXPECT_EQ(CoveredControl(box), "");
        EXPECT_TRUE(InsideFrame(box));
      }
    };
    for (QComboBox* chosen : boxes) {
      if (!chosen->isVisible() || !chosen->isEnabled()) continue;
      ++measured;
      for (int i = 0; i < chosen->count(); ++i) {
        chosen->setCurrentIndex(i);  // as the user picks it: the tab's handler runs
        emit chosen->activated(i);
        expectAllWhole(chosen->objectName().toStdString() + " = " +
                       chosen->itemText(i).toStdString());
      }
      air_testing::SaveScreenshot(*chosen);
    }
  }
  EXPECT_GE(measured, 10);  // the lists of the six terminal tabs
  form.reset();
  State() = ProjectState{};
}

// Every check box and radio button caption of the design form's tabs and of the criteria form
// shows whole beside its indicator, inside its group box, at 96 and 120 ppi (and at twice the
// pixels in the scaled run).
TEST(ComboFit, CheckAndRadioCaptionsShowWhole) {
  air_testing::ScopedScriptedServices services;
  for (int ppi : {96, 120}) {
    SCOPED_TRACE(ppi);
    services->SetPixelsPerInch(ppi);
    State() = ProjectState{};
    auto form = air_testing::OpenForm<TForm7>(nullptr);
    EXPECT_TRUE(air_testing::CaptionsShowWhole(form.get()));
    form.reset();
    auto criteria = air_testing::OpenForm<TForm2>(nullptr);
    EXPECT_TRUE(air_testing::CaptionsShowWhole(criteria.get()));
  }
  State() = ProjectState{};
}

}  // namespace
}  // namespace combo_fit_test
}  // namespace mur5
