// The slot diffusers' placement views and jet-type picture as a user opens them: the labels and
// hints under each view, the whole plan on a 96-ppi screen, and the picture of each mode with
// its caption, from fixture pictures in a temporary program folder.
#include "design/forms/slot/slot_views.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "design/forms/terminal_windows/jet_type_form.h"
#include "design/project/project_state.h"
#include "design/slot/slot_test_fixture.h"
#include "platform/core/program_folder.h"
#include "platform/qt/image_box.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/picture_check.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"

namespace mur5 {
namespace slot_views_test {
namespace {

using air_testing::kMaroon;

// The placement room of the slot tests, on the right wall for the wall view.
void SetSlotViewsDesign(ProjectState& s) {
  s = slot::SlotPlacementRoom();
  s.SlotDiffuser_WallSide = 1;
}

std::string LabelTexts(std::initializer_list<QLabel*> labels) {
  std::string out;
  for (QLabel* l : labels) out += l->text().toStdString() + " ";
  return out;
}

class SlotViewsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetSlotViewsDesign(State()); }
  air_testing::ScopedScriptedServices services;
};

TEST_F(SlotViewsTest, CeilingPlanShowsThePlacementAndStoresTheFaceSizes) {
  services->SetPixelsPerInch(96);
  auto plan = air_testing::OpenForm<TForm31>(nullptr);
  EXPECT_EQ(LabelTexts({plan->Label1, plan->Label2, plan->Label3, plan->Label4, plan->Label5,
                        plan->Label6, plan->Label7, plan->Label8}),
            "X1=2.50м X2=2.50м X3=0.50м X4=1.00м nl=2 nb=2 dl=5.00м db=1.00м ");
  EXPECT_EQ(plan->Label5->toolTip().toStdString(),
            "nl   [  ] :   Количество диффузоров вдоль длинной стены");
  EXPECT_TRUE(air_testing::ShowsWholePicture(*plan->Image1, kMaroon));
  EXPECT_FLOAT_EQ(State().SlotDiffuser_FaceWidth, 0.182f);
  EXPECT_FLOAT_EQ(State().SlotDiffuser_FaceHeight, 0.053f);
}

// The picture's hint tells the wall; the labels are the same for both.
TEST_F(SlotViewsTest, WallViewTellsTheWallInItsHint) {
  services->SetPixelsPerInch(96);
  struct Case {
    int side;
    const char* hint;
  };
  const Case cases[] = {
      {0, "Размещение на левой стене ( если смотреть из центра помещения )"},
      {1, "Размещение на правой стене, если смотреть из центра помещения"},
      {2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    State().SlotDiffuser_WallSide = c.side;
    auto wall = air_testing::OpenForm<TForm32>(nullptr);
    EXPECT_EQ(wall->Image1->toolTip().toStdString(), c.hint);
    EXPECT_EQ(LabelTexts({wall->Label1, wall->Label2, wall->Label3, wall->Label4, wall->Label5}),
              "X3=0.50м X4=1.00м nb=2 db=1.00м высота установки=2.50м ");
    EXPECT_EQ(wall->Label5->toolTip().toStdString(),
              "высота установки   [ м ] :   Высота установки диффузора");
    EXPECT_TRUE(air_testing::ShowsWholePicture(*wall->Image1, kMaroon));
  }
}

// Fixture pictures: a plain colour each, smaller than the window, so that the centre of the
// window tells which one it shows and its corner that it is centred.
class JetTypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [file, color] : kPictures) {
      QImage image(100, 60, QImage::Format_RGB32);
      image.fill(color);
      ASSERT_TRUE(image.save(QString::fromStdString(m_dir.File(file)), "BMP"));
    }
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    State() = ProjectState{};
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  static QColor Centre(platform::ImageBox* box) {
    const QImage picture = box->Snapshot();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
  }

  static constexpr std::pair<const char*, QRgb> kPictures[] = {
      {"Dis1.bmp", 0x0000c8}, {"Dis2.bmp", 0x00c800}, {"Dis11.bmp", 0xc800c8}};
  air_testing::ScopedScriptedServices services;
  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
};

// Modes 2 and 8 share a picture; another mode leaves the window empty under its own caption.
TEST_F(JetTypeTest, ShowsThePictureOfTheModeCentredWithItsLetters) {
  struct Case {
    int mode;
    const char* caption;
    QColor centre;
  };
  const Case cases[] = {
      {0, "Направление подачи струи: b", QColor(0x00c800)},
      {2, "Направление подачи струи: a", QColor(0x0000c8)},
      {7, "Направление подачи струи: f", QColor(0xc800c8)},
      {8, "Направление подачи струи: a", QColor(0x0000c8)},
      {9, "Тип струи", QColor(Qt::white)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    State().SlotDiffuser_Mode = c.mode;
    auto form = air_testing::OpenForm<TForm33>(nullptr);
    EXPECT_EQ(form->windowTitle().toStdString(), c.caption);
    EXPECT_EQ(Centre(form->Image1), c.centre);
    EXPECT_EQ(form->Image1->Snapshot().size(), QSize(487, 347));
    EXPECT_EQ(form->Image1->Snapshot().pixelColor(5, 5), QColor(Qt::white));
  }
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

// A missing picture is told, by its full name, and the caption stays; nothing else breaks.
TEST_F(JetTypeTest, AMissingPictureIsReportedAndTheCaptionKept) {
  State().SlotDiffuser_Mode = 3;  // Dis10.bmp is not in the folder
  auto form = air_testing::OpenForm<TForm33>(nullptr);
  EXPECT_EQ(form->windowTitle().toStdString(), "Тип струи");
  ASSERT_EQ(services->ErrorBoxes().size(), 1u);
  EXPECT_NE(services->ErrorBoxes()[0].find(m_dir.File("Dis10.bmp")), std::string::npos);
  EXPECT_EQ(Centre(form->Image1), QColor(Qt::white));
}

TEST(SlotViewsLayout, WindowsMatchTheirReferences) {
  air_testing::ScopedScriptedServices services;
  TForm33 jetType(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&jetType),
                                            "design/forms/slot/testdata/slot_jet_type.ref"));
}

}  // namespace
}  // namespace slot_views_test
}  // namespace mur5
