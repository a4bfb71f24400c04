// The design form's lists that the legacy layout made too narrow for the faces shown here, on
// a 96-ppi screen: the round slot diffusers' size box and the nozzles' supply modes. The list
// that opens is as wide as its longest item; the closed box widens (covering no other control
// of its panel) or sets its field in a smaller legible font until the item shows whole, and
// where the panel leaves no room for that its hint tells the item.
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

TEST(ComboFit, SizeBoxAndModeListShowEveryItemWholeAt96Ppi) {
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
  struct List {
    QWidget* page;
    QComboBox* box;
    int hinted;  // how many items the closed box cannot show whole
  };
  const List lists[] = {
      {form->TabSheet10, form->TabSheet10->ComboBox10, 0},  // "RTB-13/14" showed "RTB-13/1"
      // The panel holds the nozzle sketch left of the box: "Противоположные воздуховоды" needs
      // 225 px in the form's face, the row has 151.
      {form->TabSheet14, form->TabSheet14->ComboBox15, 1},
  };
  for (const List& list : lists) {
    SCOPED_TRACE(list.box->objectName().toStdString());
    ASSERT_TRUE(form->PageControl1->SetActivePage(list.page));
    QComboBox* box = list.box;
    ASSERT_GT(box->count(), 0);
    const QFontMetrics metrics(box->view()->font());
    int hinted = 0;
    for (int i = 0; i < box->count(); ++i) {
      SCOPED_TRACE(box->itemText(i).toStdString());
      box->setCurrentIndex(i);
      if (box->width() >= platform::ComboWidthFor(box, box->itemText(i))) {
        EXPECT_GE(QFontInfo(box->font()).pixelSize(), 9);
        EXPECT_EQ(box->toolTip().toStdString(), "");
      } else {
        EXPECT_EQ(box->toolTip(), box->itemText(i));
        ++hinted;
      }
      EXPECT_GE(box->view()->minimumWidth(), metrics.horizontalAdvance(box->itemText(i)));
      EXPECT_EQ(CoveredControl(box), "");
    }
    EXPECT_EQ(hinted, list.hinted);
    air_testing::SaveScreenshot(*box);
  }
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
