#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "design/forms/design_form/design_form.h"
#include "design/grille/grille_catalogue.h"
#include "design/project/project_state.h"
#include "platform/core/program_folder.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/test_services.h"
#include "platform/testing/fixture_files.h"

namespace mur5 {
namespace {

using Texts = std::vector<std::string>;

// Fixture pictures: one plain colour per file, so that the picture box tells which one it
// shows. Graphic6.bmp is smaller than the box, to show the centring.
struct Picture {
  const char* file;
  QColor color;
  int width, height;
};
const Picture kPictures[] = {
    {"Graphic1.bmp", QColor(0, 0, 200), 262, 214},   {"Graphic2.bmp", QColor(0, 200, 0), 262, 214},
    {"Graphic5.bmp", QColor(200, 0, 200), 262, 214}, {"Graphic6.bmp", QColor(0, 200, 200), 100, 50},
    {"Graphic28.bmp", QColor(200, 200, 0), 262, 214}, {"Graphic31.bmp", QColor(90, 90, 90), 262, 214},
    {"Graphic32.bmp", QColor(250, 120, 0), 262, 214}, {"Graphic34.bmp", QColor(120, 0, 250), 262, 214},
};

QColor ColorOf(const char* file) {
  for (const Picture& p : kPictures) {
    if (std::string(p.file) == file) return p.color;
  }
  return {};
}

class GrilleTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const Picture& p : kPictures) {
      QImage image(p.width, p.height, QImage::Format_RGB32);
      image.fill(p.color);
      ASSERT_TRUE(image.save(QString::fromStdString(folder.File(p.file)), "BMP"));
    }
    savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(folder.Path());
    State() = ProjectState{};
    form = air_testing::OpenForm<TForm7>(nullptr);
  }
  void TearDown() override {
    form.reset();
    platform::SetProgramFolder(savedFolder);
    State() = ProjectState{};
  }

  // The grille tab shown from the room tab (whose length edit would refuse to be left empty),
  // with the room temperature and the allowed velocity typed, so that the focus can leave the
  // first edits of the tab.
  void ShowGrilleTab() {
    form->TabSheet1->Edit1->setText("5");
    form->TabSheet2->Edit7->setText("22");
    form->TabSheet2->Edit8->setText("0.2");
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  }
  // A pick in a box, as the user's mouse or keys make it.
  static void Pick(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  QColor Pixel(int x, int y) const { return form->TabSheet2->Image1->Snapshot().pixelColor(x, y); }
  QColor Centre() const { return Pixel(131, 107); }
  std::vector<std::string> SizeItems() const {
    std::vector<std::string> items;
    for (int i = 0; i < form->TabSheet2->ComboBox12->count(); ++i) {
      items.push_back(form->TabSheet2->ComboBox12->itemText(i).toStdString());
    }
    return items;
  }

  air_testing::ScopedScriptedServices services;
  air_testing::TempFolder folder;
  std::string savedFolder;
  std::unique_ptr<TForm7> form;
};

TEST_F(GrilleTabTest, TypeBoxListsTheCatalogue) {
  ASSERT_EQ(form->TabSheet2->ComboBox1->count(), 22);
  EXPECT_EQ(form->TabSheet2->ComboBox1->itemText(0), "PN-1   АЛЮМИНИЕВАЯ РЕШЕТКА");
  EXPECT_EQ(form->TabSheet2->ComboBox1->itemText(17), "QV-8/NX   СТАЛЬНАЯ РЕШЕТКА");
  EXPECT_EQ(form->TabSheet2->ComboBox1->itemText(21), "TW-4   РЕШЕТКА  ПОЛУКРУГЛАЯ");
  EXPECT_EQ(form->TabSheet2->ComboBox1->maxVisibleItems(), 10);
  EXPECT_EQ(form->TabSheet2->ComboBox1->currentIndex(), 0);
  EXPECT_EQ(form->TabSheet2->Image1->ImageCanvas().Width(), 262);
  EXPECT_EQ(form->TabSheet2->Image1->ImageCanvas().Height(), 214);
}

TEST_F(GrilleTabTest, TypeChangeSetsPictureSizeListAndFirstSize) {
  struct Case {
    int line;
    int type;
    size_t sizes;
    const char* firstLabel;
    float B, H, A0;
    const char* picture;
    bool readOnly;
  };
  const Case cases[] = {
      {__LINE__, 4, 169, "PN-13 225  x  75", 0.225f, 0.075f, 0.007f, "Graphic28.bmp", false},
      {__LINE__, 9, 27, "QV-1 225  x  125", 0.225f, 0.125f, 0.014f, "Graphic6.bmp", false},
      {__LINE__, 8, 44, "PN-18 425  x  175", 0.425f, 0.175f, 0.029f, "Graphic32.bmp", true},
      {__LINE__, 17, 44, "QV-8 425  x  175", 0.425f, 0.175f, 0.029f, "Graphic34.bmp", true},
      {__LINE__, 2, 35, "PN-6 225  x  75", 0.225f, 0.075f, 0.006f, "Graphic5.bmp", false},
      {__LINE__, 3, 35, "PN-7 225  x  75", 0.225f, 0.075f, 0.006f, "Graphic5.bmp", false},
  };
  ShowGrilleTab();
  ProjectState& s = State();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Pick(form->TabSheet2->ComboBox1, 0);
    Pick(form->TabSheet2->ComboBox12, 20);
    ASSERT_EQ(s.Grille_SizeIndex, 20);
    Pick(form->TabSheet2->ComboBox1, c.type);
    EXPECT_EQ(s.Grille_Type, c.type);
    EXPECT_EQ(SizeItems().size(), c.sizes);
    EXPECT_EQ(form->TabSheet2->ComboBox12->currentIndex(), 0);
    EXPECT_EQ(form->TabSheet2->ComboBox12->currentText().toStdString(), c.firstLabel);
    EXPECT_EQ(s.Grille_SizeIndex, 0);  // selecting the first size ran no size change
    EXPECT_EQ(s.Grille_B, c.B);
    EXPECT_EQ(s.Grille_H, c.H);
    EXPECT_EQ(s.Grille_A0, c.A0);
    EXPECT_EQ(Centre(), ColorOf(c.picture));
    EXPECT_EQ(form->TabSheet2->Edit98->isReadOnly(), c.readOnly);
  }
  EXPECT_TRUE(services->Messages().empty());
  EXPECT_TRUE(services->ErrorBoxes().empty());
  EXPECT_EQ(s.Project_Modified, 0);
}

TEST_F(GrilleTabTest, SmallPictureIsCentredInTheBox) {
  ShowGrilleTab();
  Pick(form->TabSheet2->ComboBox1, 9);  // Graphic6.bmp, 100 x 50
  EXPECT_EQ(Pixel(81, 82), ColorOf("Graphic6.bmp"));
  EXPECT_EQ(Pixel(180, 131), ColorOf("Graphic6.bmp"));
  EXPECT_NE(Pixel(80, 82), ColorOf("Graphic6.bmp"));
  EXPECT_NE(Pixel(181, 131), ColorOf("Graphic6.bmp"));
  EXPECT_NE(Pixel(81, 81), ColorOf("Graphic6.bmp"));
  EXPECT_NE(Pixel(81, 132), ColorOf("Graphic6.bmp"));
}

TEST_F(GrilleTabTest, ThermostaticTypesTakeTheBladeAngle) {
  ShowGrilleTab();
  ProjectState& s = State();
  s.Supply_TemperatureK = 30 + 273.0f;
  Pick(form->TabSheet2->ComboBox1, 8);
  EXPECT_EQ(form->TabSheet2->Edit98->text(), "-53");
  EXPECT_TRUE(form->TabSheet2->Edit98->isReadOnly());
  EXPECT_EQ(s.Grille_JetAngle, -53.0f);
  s.Supply_TemperatureK = 16 + 273.0f;
  Pick(form->TabSheet2->ComboBox1, 17);
  EXPECT_EQ(form->TabSheet2->Edit98->text(), "-10");

  // A type that is not thermostatic makes the edit editable and keeps the angle.
  Pick(form->TabSheet2->ComboBox1, 1);
  EXPECT_FALSE(form->TabSheet2->Edit98->isReadOnly());
  EXPECT_EQ(form->TabSheet2->Edit98->text(), "-10");
  EXPECT_EQ(s.Grille_JetAngle, -10.0f);
}

TEST_F(GrilleTabTest, TypedTypeOutsideTheListChangesNothingElse) {
  ShowGrilleTab();
  ProjectState& s = State();
  Pick(form->TabSheet2->ComboBox1, 4);
  Pick(form->TabSheet2->ComboBox12, 3);
  const float b = s.Grille_B, h = s.Grille_H, a0 = s.Grille_A0;
  form->TabSheet2->Edit98->setText("12");
  QTest::keyClicks(form->TabSheet2->ComboBox1->lineEdit(), "zz");
  EXPECT_EQ(form->TabSheet2->ComboBox1->currentIndex(), -1);
  EXPECT_EQ(s.Grille_Type, -1);
  EXPECT_EQ(s.Grille_SizeIndex, 3);
  EXPECT_EQ(SizeItems().size(), 169u);
  EXPECT_EQ(form->TabSheet2->ComboBox12->currentIndex(), 3);
  EXPECT_EQ(s.Grille_B, b);
  EXPECT_EQ(s.Grille_H, h);
  EXPECT_EQ(s.Grille_A0, a0);
  EXPECT_EQ(form->TabSheet2->Edit98->text(), "12");
  EXPECT_EQ(Centre(), ColorOf("Graphic28.bmp"));
  EXPECT_TRUE(services->ErrorBoxes().empty());

  // The size box with no type stores the index and sets no size; nor does the angle edit's
  // exit look for a picture.
  Pick(form->TabSheet2->ComboBox12, 7);
  EXPECT_EQ(s.Grille_SizeIndex, 7);
  EXPECT_EQ(s.Grille_B, b);
  platform::MoveFocus(form->TabSheet2->Edit98);
  air_testing::Tab();
  EXPECT_TRUE(services->ErrorBoxes().empty());
  EXPECT_EQ(Centre(), ColorOf("Graphic28.bmp"));
}

TEST_F(GrilleTabTest, SizeChangeStoresTheIndexAndItsSizeOnly) {
  ShowGrilleTab();
  ProjectState& s = State();
  Pick(form->TabSheet2->ComboBox1, 0);
  Pick(form->TabSheet2->ComboBox12, 34);
  EXPECT_EQ(s.Grille_SizeIndex, 34);
  EXPECT_EQ(s.Grille_B, 1.225f);
  EXPECT_EQ(s.Grille_H, 0.525f);
  EXPECT_EQ(s.Grille_A0, 0.448f);

  // Typed text that names no size: index −1, the size stays.
  s.Grille_JetAngle = 7;
  QTest::keyClicks(form->TabSheet2->ComboBox12->lineEdit(), "9");
  EXPECT_EQ(s.Grille_SizeIndex, -1);
  EXPECT_EQ(s.Grille_B, 1.225f);
  EXPECT_EQ(s.Grille_A0, 0.448f);
  EXPECT_EQ(s.Grille_Type, 0);
  EXPECT_EQ(s.Grille_JetAngle, 7.0f);
  EXPECT_EQ(s.Project_Modified, 0);
}

TEST_F(GrilleTabTest, ShowRestoresTypeSizeAndAngleFromTheProject) {
  struct Case {
    int line;
    int type, sizeIndex;
    float supplyK, angle;
    int typeItem;          // ComboBox1 afterwards
    size_t sizes;          // items in ComboBox12
    int sizeItem;          // ComboBox12 afterwards
    float B, H, A0;        // preset 9, 9, 9
    const char* angleText;
    bool readOnly;
    const char* picture;   // nullptr: the box stays white
  };
  const Case cases[] = {
      {__LINE__, 9, 26, 0, 0, 9, 27, 26, 1.225f, 0.525f, 0.447f, "0", false, "Graphic6.bmp"},
      {__LINE__, 7, 0, 0, 7.6f, 7, 169, 0, 0.225f, 0.075f, 0.006f, "8", false, "Graphic31.bmp"},
      {__LINE__, 8, 0, 24 + 273.0f, 0, 8, 44, 0, 0.425f, 0.175f, 0.029f, "-40", true,
       "Graphic32.bmp"},
      // An index or a type from a damaged file never reaches into a table.
      {__LINE__, 0, 35, 0, 0, 0, 35, -1, 9, 9, 9, "0", false, "Graphic1.bmp"},
      {__LINE__, 0, -1, 0, 0, 0, 35, -1, 9, 9, 9, "0", false, "Graphic1.bmp"},
      {__LINE__, 22, 0, 0, 5, -1, 0, -1, 9, 9, 9, "5", false, nullptr},
      {__LINE__, -7, 0, 0, 5, -1, 0, -1, 9, 9, 9, "5", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State() = ProjectState{};
    ProjectState& s = State();
    s.Grille_Type = c.type;
    s.Grille_SizeIndex = c.sizeIndex;
    s.Supply_TemperatureK = c.supplyK;
    s.Grille_JetAngle = c.angle;
    s.Grille_B = s.Grille_H = s.Grille_A0 = 9;
    form = std::make_unique<TForm7>(nullptr);
    form->show();
    ShowGrilleTab();
    EXPECT_EQ(s.Grille_Type, c.type);
    EXPECT_EQ(s.Grille_SizeIndex, c.sizeIndex);  // no change handler ran
    EXPECT_EQ(form->TabSheet2->ComboBox1->currentIndex(), c.typeItem);
    EXPECT_EQ(SizeItems().size(), c.sizes);
    EXPECT_EQ(form->TabSheet2->ComboBox12->currentIndex(), c.sizeItem);
    EXPECT_EQ(s.Grille_B, c.B);
    EXPECT_EQ(s.Grille_H, c.H);
    EXPECT_EQ(s.Grille_A0, c.A0);
    EXPECT_EQ(form->TabSheet2->Edit98->text().toStdString(), c.angleText);
    EXPECT_EQ(form->TabSheet2->Edit98->isReadOnly(), c.readOnly);
    EXPECT_EQ(Centre(), c.picture != nullptr ? ColorOf(c.picture) : QColor(Qt::white));
    EXPECT_TRUE(services->ErrorBoxes().empty());
  }
}

TEST_F(GrilleTabTest, SupplyTemperatureIsShownInCelsiusAndStoredInKelvin) {
  ProjectState& s = State();
  s.Supply_TemperatureK = 289;
  s.Grille_Type = kGrillePn18Nx;
  ShowGrilleTab();
  EXPECT_EQ(form->TabSheet2->Edit91->text(), "16.0");
  EXPECT_EQ(form->TabSheet2->Edit98->text(), "-10");

  platform::MoveFocus(form->TabSheet2->Edit91);
  form->TabSheet2->Edit91->setText("25");
  air_testing::Tab();
  EXPECT_EQ(s.Supply_TemperatureK, 298.0f);
  EXPECT_EQ(form->TabSheet2->Edit98->text(), "-52");
  EXPECT_EQ(form->TabSheet2->ComboBox1->currentIndex(), 8);

  platform::MoveFocus(form->TabSheet2->Edit91);
  form->TabSheet2->Edit91->clear();
  air_testing::Tab();
  EXPECT_EQ(air_testing::MessageTexts(*services), Texts{"Определите температуру приточного воздуха !"});
  EXPECT_EQ(QApplication::focusWidget(), form->TabSheet2->Edit91);
  EXPECT_EQ(s.Supply_TemperatureK, 298.0f);

  // Other types leave the angle alone.
  Pick(form->TabSheet2->ComboBox1, 0);
  form->TabSheet2->Edit98->setText("3");
  form->TabSheet2->Edit91->setText("18");
  air_testing::Tab();
  EXPECT_EQ(s.Supply_TemperatureK, 291.0f);
  EXPECT_EQ(form->TabSheet2->Edit98->text(), "3");

  // A temperature beyond the float range is stored as an infinity; the blade angle is then
  // the last one of the characteristic.
  Pick(form->TabSheet2->ComboBox1, 17);
  platform::MoveFocus(form->TabSheet2->Edit91);
  form->TabSheet2->Edit91->setText("1e300");
  air_testing::Tab();
  EXPECT_EQ(s.Supply_TemperatureK, std::numeric_limits<float>::infinity());
  EXPECT_EQ(form->TabSheet2->Edit98->text(), "-53");
}

TEST_F(GrilleTabTest, ChartWhileTheAngleEditHasTheFocusThenThePictureAgain) {
  ProjectState& s = State();
  s.Grille_Type = kGrillePn18Nx;
  s.Supply_TemperatureK = 21 + 273.0f;
  ShowGrilleTab();
  EXPECT_EQ(form->TabSheet2->Edit98->text(), "-13");
  EXPECT_EQ(Centre(), ColorOf("Graphic32.bmp"));

  ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit98));
  // The chart: white ground, the maroon frame of the plot from (26, 6), no picture left.
  EXPECT_EQ(Pixel(2, 2), QColor(Qt::white));
  EXPECT_EQ(Pixel(100, 6), QColor(128, 0, 0));
  EXPECT_EQ(Pixel(26, 100), QColor(128, 0, 0));
  EXPECT_NE(Centre(), ColorOf("Graphic32.bmp"));
  // The red line of the supply temperature, 0.3 of the plot width right of its left edge.
  const int x = static_cast<int>(26.2 + (294.0 - 291.0) * 0.1 * 0.87 * 262);
  EXPECT_EQ(Pixel(x, 150), QColor(255, 0, 0));

  // Leaving the read-only edit stores the whole-degree angle it shows and brings the picture
  // back.
  air_testing::Tab();
  EXPECT_NE(QApplication::focusWidget(), form->TabSheet2->Edit98);
  EXPECT_EQ(s.Grille_JetAngle, -13.0f);
  EXPECT_EQ(Centre(), ColorOf("Graphic32.bmp"));
  EXPECT_TRUE(services->Messages().empty());

  // Other types draw no chart.
  Pick(form->TabSheet2->ComboBox1, 1);
  ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit98));
  EXPECT_EQ(Centre(), ColorOf("Graphic2.bmp"));
}

TEST_F(GrilleTabTest, AngleRulesOfPn6AndPn7) {
  struct Case {
    int line;
    int type;
    const char* text;
    Texts messages;
    float stored;  // preset 33
    bool keepsFocus;
  };
  const Case cases[] = {
      {__LINE__, kGrillePn6, "0", {}, 0, false},
      {__LINE__, kGrillePn6, "-0", {}, 0, false},
      {__LINE__, kGrillePn6, "abc", {}, 0, false},
      {__LINE__, kGrillePn6, "5", {"Возможный угол выпуска струи 0° !"}, 5, true},
      {__LINE__, kGrillePn7, "15", {}, 15, false},
      {__LINE__, kGrillePn7, "-15", {}, -15, false},
      {__LINE__, kGrillePn7, "14.9", {"Возможный угол выпуска струи от +15° до -15° !"}, 14.9f, true},
      {__LINE__, kGrillePn7, "0", {"Возможный угол выпуска струи от +15° до -15° !"}, 0, true},
      {__LINE__, 0, "45", {}, 45, false},
      {__LINE__, 0, "", {"Определите угол выпуска струи !"}, 33, true},
  };
  ShowGrilleTab();
  ProjectState& s = State();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Pick(form->TabSheet2->ComboBox1, c.type);
    s.Grille_JetAngle = 33;
    ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit98));
    form->TabSheet2->Edit98->setText(QString::fromUtf8(c.text));
    const size_t before = services->Messages().size();
    air_testing::Tab();
    Texts got;
    for (size_t i = before; i < services->Messages().size(); ++i) {
      EXPECT_EQ(services->Messages()[i].caption, "Информация ");
      got.push_back(services->Messages()[i].text);
    }
    EXPECT_EQ(got, c.messages);
    EXPECT_EQ(s.Grille_JetAngle, c.stored);
    EXPECT_EQ(QApplication::focusWidget() == form->TabSheet2->Edit98, c.keepsFocus);
    if (c.keepsFocus) {
      form->TabSheet2->Edit98->setText(c.type == 2 ? "0" : "15");
      air_testing::Tab();
      ASSERT_NE(QApplication::focusWidget(), form->TabSheet2->Edit98);
    }
  }
}

TEST_F(GrilleTabTest, MissingPictureIsReportedAndTheRestStillHappens) {
  ASSERT_EQ(std::remove(folder.File("Graphic28.bmp").c_str()), 0);
  ProjectState& s = State();
  s.Grille_Type = 4;
  s.Grille_SizeIndex = 11;
  s.Grille_JetAngle = 4;
  ShowGrilleTab();
  ASSERT_EQ(services->ErrorBoxes().size(), 1u);
  EXPECT_NE(services->ErrorBoxes()[0].find(folder.File("Graphic28.bmp")), std::string::npos);
  EXPECT_EQ(s.Grille_B, 0.150f);  // 150 x 100
  EXPECT_EQ(s.Grille_H, 0.100f);
  EXPECT_EQ(form->TabSheet2->Edit98->text(), "4");

  // A type change to a type without its picture still makes its first size current.
  Pick(form->TabSheet2->ComboBox1, 0);
  Pick(form->TabSheet2->ComboBox1, 11);  // QV-3 shares the missing picture
  EXPECT_EQ(services->ErrorBoxes().size(), 2u);
  EXPECT_EQ(s.Grille_Type, 11);
  EXPECT_EQ(s.Grille_SizeIndex, 0);
  EXPECT_EQ(s.Grille_B, 0.225f);
  EXPECT_EQ(form->TabSheet2->ComboBox12->currentText(), "QV-3 225  x  75");
  EXPECT_EQ(Centre(), ColorOf("Graphic1.bmp"));  // the box keeps what it showed
}

}  // namespace
}  // namespace mur5
