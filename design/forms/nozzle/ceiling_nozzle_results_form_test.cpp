// The ceiling nozzle window TForm39 driven through its pages over small designs: a cold jet of
// 30 l/s from a 50 mm nozzle that lands in a room 8 × 6 × 3.05 m, and a warm one of an 80 mm
// nozzle that turns back in a room 8 m high.
#include <QImage>
#include <gtest/gtest.h>

#include "design/forms/nozzle/nozzle_results_form.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/picture_check.h"
#include "platform/testing/test_services.h"

namespace mur5 {
namespace {

class CeilingNozzleWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjectState& s = State();
    s = ProjectState{};
    s.Room_Length = 8;
    s.Room_Width = 6;
    s.Room_Height = 3.05f;
    s.Room_OccupiedZoneHeight = 1.8f;
    s.Room_Temperature = 22;
    s.Supply_TemperatureK = 287;
    s.Room_AllowedVelocity = 0.2f;
    s.Nozzle_Mode = 2;
    s.Nozzle_Type = 0;
    s.Nozzle_X1 = 4;
    s.Nozzle_X2 = 4;
    s.Nozzle_FlowPerNozzle = 30;
    s.Nozzle_OutletDiameter = 0.05f;
    s.Nozzle_OutletArea = 0.0019635f;
    NozzleCases() = NozzleJetCases{};
  }
  void TearDown() override {
    State() = ProjectState{};
    NozzleCases() = NozzleJetCases{};
  }

  static void Warm() {
    ProjectState& s = State();
    s.Room_Height = 8;
    s.Supply_TemperatureK = 305;
    s.Nozzle_OutletDiameter = 0.08f;
    s.Nozzle_OutletArea = 0.00478f;
  }

  static int PixelsOf(const TForm39& form, QColor color) {
    const QImage image = form.Image1->Snapshot();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == color;
    }
    return n;
  }

  air_testing::ScopedScriptedServices services;
};

// The window opens on the section: the cold jet lands (blue, case 2), the warm one turns back
// (red, case 1); either drawn whole at 96 ppi, without a message.
TEST_F(CeilingNozzleWindowTest, OpensOnTheSectionOfTheColdOrWarmJet) {
  services->SetPixelsPerInch(96);
  auto cold = air_testing::OpenForm<TForm39>(nullptr);
  EXPECT_EQ(cold->PageControl1->currentWidget(), cold->TabSheet1);
  EXPECT_TRUE(air_testing::ShowsWholePicture(*cold->Image1, QColor(128, 0, 0)));
  EXPECT_GT(PixelsOf(*cold, QColor(0, 0, 255)), 100);
  EXPECT_EQ(NozzleCases().Nozzle_CeilingJetCase2, 1);

  Warm();
  auto warm = air_testing::OpenForm<TForm39>(nullptr);
  EXPECT_TRUE(air_testing::ShowsWholePicture(*warm->Image1, QColor(128, 0, 0)));
  EXPECT_GT(PixelsOf(*warm, QColor(255, 0, 0)), 100);
  EXPECT_EQ(PixelsOf(*warm, QColor(0, 0, 255)), 0);
  EXPECT_EQ(NozzleCases().Nozzle_CeilingJetCase1, 1);
  EXPECT_EQ(NozzleCases().Nozzle_CeilingJetCase2, 0);
  EXPECT_TRUE(services->Messages().empty());
}

// A cold jet that does not land shows the drawing's message once, over the frame alone.
TEST_F(CeilingNozzleWindowTest, AJetThatDoesNotLandIsExplained) {
  State().Nozzle_JetAngle = 30;
  State().Nozzle_X1 = 6;
  auto form = air_testing::OpenForm<TForm39>(nullptr);
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(services->Messages()[0].text,
            "Настилание струи на противоположную стену не включено для охлаждения !");
  EXPECT_EQ(services->Messages()[0].caption, "Информация ");
  EXPECT_EQ(PixelsOf(*form, QColor(0, 0, 255)), 0);
  EXPECT_EQ(NozzleCases().Nozzle_CeilingJetCase2, 0);
}

}  // namespace
}  // namespace mur5
