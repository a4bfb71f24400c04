#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "design/forms/air_flow/air_flow_dialog.h"
#include "design/forms/criteria/criteria_form.h"
#include "design/forms/design_form/design_form.h"
#include "design/forms/design_form/grille_tab_fixture.h"
#include "design/grille/grille_catalogue.h"
#include "design/project/project_state.h"
#include "platform/core/program_folder.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/test_services.h"
#include "platform/testing/fixture_files.h"

namespace mur5 {
namespace grille_tab_test {
namespace {

using air_testing::Click;
using air_testing::FocusName;
using air_testing::Tab;
using air_testing::Type;
using Texts = std::vector<std::string>;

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

TEST_F(GrilleTabTest, TypedTypeOutsideTheListClearsOnlyTheSize) {
  ShowGrilleTab();
  ProjectState& s = State();
  Pick(form->TabSheet2->ComboBox1, 4);
  Pick(form->TabSheet2->ComboBox12, 3);
  const float b = 0, h = 0, a0 = 0;  // no type: no size to look up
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

  // Typed text that names no size: index −1, and no dimensions of the size before stay.
  s.Grille_JetAngle = 7;
  QTest::keyClicks(form->TabSheet2->ComboBox12->lineEdit(), "9");
  EXPECT_EQ(s.Grille_SizeIndex, -1);
  EXPECT_EQ(s.Grille_B, 0);
  EXPECT_EQ(s.Grille_A0, 0);
  EXPECT_EQ(s.Grille_Type, 0);
  EXPECT_EQ(s.Grille_JetAngle, 7.0f);
  EXPECT_EQ(s.Project_Modified, 0);
}

TEST_F(GrilleTabTest, ShowRestoresTypeSizeAndAngleFromTheProject) {
  struct Case {
    int line;
    int type, sizeIndex;
    float supplyK, angle;
    int typeItem;    // ComboBox1 afterwards
    size_t sizes;    // items in ComboBox12
    int sizeItem;    // ComboBox12 afterwards
    float B, H, A0;  // preset 9, 9, 9; 0 when the size cannot be looked up
    const char* angleText;
    bool readOnly;
    const char* picture;  // nullptr: the box stays white
  };
  const Case cases[] = {
      {__LINE__, 9, 26, 0, 0, 9, 27, 26, 1.225f, 0.525f, 0.447f, "0", false, "Graphic6.bmp"},
      {__LINE__, 7, 0, 0, 7.6f, 7, 169, 0, 0.225f, 0.075f, 0.006f, "8", false, "Graphic31.bmp"},
      {__LINE__, 8, 0, 24 + 273.0f, 0, 8, 44, 0, 0.425f, 0.175f, 0.029f, "-40", true,
       "Graphic32.bmp"},
      // An index or a type from a damaged file never reaches into a table, and leaves no
      // dimensions of the grille shown before.
      {__LINE__, 0, 35, 0, 0, 0, 35, -1, 0, 0, 0, "0", false, "Graphic1.bmp"},
      {__LINE__, 0, -1, 0, 0, 0, 35, -1, 0, 0, 0, "0", false, "Graphic1.bmp"},
      {__LINE__, 22, 0, 0, 5, -1, 0, -1, 0, 0, 0, "5", false, nullptr},
      {__LINE__, -7, 0, 0, 5, -1, 0, -1, 0, 0, 0, "5", false, nullptr},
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
  s.Grille_Type = grille::kGrillePn18Nx;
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
  EXPECT_EQ(air_testing::MessageTexts(*services),
            Texts{"Определите температуру приточного воздуха !"});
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
  s.Grille_Type = grille::kGrillePn18Nx;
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

  // Leaving the read-only edit keeps the blade angle behind its whole-degree text and brings
  // the picture back.
  const float bladeAngle = s.Grille_JetAngle;
  ASSERT_NE(bladeAngle, -13.0f);
  air_testing::Tab();
  EXPECT_NE(QApplication::focusWidget(), form->TabSheet2->Edit98);
  EXPECT_EQ(s.Grille_JetAngle, bladeAngle);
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
      {__LINE__, grille::kGrillePn6, "0", {}, 0, false},
      {__LINE__, grille::kGrillePn6, "-0", {}, 0, false},
      {__LINE__, grille::kGrillePn6, "abc", {}, 0, false},
      {__LINE__, grille::kGrillePn6, "5", {"Возможный угол выпуска струи 0° !"}, 5, true},
      {__LINE__, grille::kGrillePn7, "15", {}, 15, false},
      {__LINE__, grille::kGrillePn7, "-15", {}, -15, false},
      {__LINE__,
       grille::kGrillePn7,
       "14.9",
       {"Возможный угол выпуска струи от +15° до -15° !"},
       14.9f,
       true},
      {__LINE__,
       grille::kGrillePn7,
       "0",
       {"Возможный угол выпуска струи от +15° до -15° !"},
       0,
       true},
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

// --- the linked air quantities ---

// The criteria rates 2.5 (quality), 4 (CO2) and 3 (heat) in the room 10 × 6 × 3 m: the rate
// is 4, the flow 4 × 60 = 240 l/s, the air change 240 × 3.6 / 180 = 4.8 1/h. Without a criteria
// rate the stored values are only shown, each when it is above 0.
TEST_F(GrilleTabTest, ShowTakesTheLargestCriteriaRateOrShowsTheStoredQuantities) {
  struct Case {
    int line;
    float quality, co2, heat;
    float length;              // room length × 6 × 3 m
    float rate, flow, change;  // stored before
    const char *rateText, *flowText, *changeText;
    float storedRate, storedFlow, storedChange;
  };
  const float change48 = static_cast<float>(240 * 3.6 / 180);
  const Case cases[] = {
      {__LINE__, 2.5f, 4, 3, 10, 0, 0, 0, "4.00", "240.0", "4.8", 4, 240, change48},
      {__LINE__, 2.5f, 4, 3, 10, 7, 999, 9, "4.00", "240.0", "4.8", 4, 240, change48},
      {__LINE__, 0, 0, 3, 10, 0, 0, 0, "3.00", "180.0", "3.6", 3, 180,
       static_cast<float>(180 * 3.6 / 180)},
      {__LINE__, 0, 0, 0, 10, 0, 150, 0, "", "150.0", "", 0, 150, 0},
      {__LINE__, 0, 0, 0, 10, 3.333f, 200, 4, "3.33", "200.0", "4.0", 3.333f, 200, 4},
      // No room yet: the rate is taken, the flow and the air change are not derived.
      {__LINE__, 0, 4, 0, 0, 0, 999, 9, "4.00", "", "", 4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State() = ProjectState{};
    ProjectState& s = State();
    s.Air_RateQuality = c.quality;
    s.Air_RateCO2 = c.co2;
    s.Air_RateHeat = c.heat;
    GiveRoom(c.length, c.length > 0 ? 6 : 0, c.length > 0 ? 3 : 0);
    s.Air_RatePerArea = c.rate;
    s.Air_Flow = c.flow;
    s.Air_ChangeRate = c.change;
    s.Air_FlowDerived = 1;
    ReopenOnGrilleTab();
    EXPECT_EQ(Text(form->TabSheet2->Edit9), c.rateText);
    EXPECT_EQ(Text(form->TabSheet2->Edit10), c.flowText);
    EXPECT_EQ(Text(form->TabSheet2->Edit11), c.changeText);
    EXPECT_EQ(s.Air_RatePerArea, c.storedRate);
    EXPECT_EQ(s.Air_Flow, c.storedFlow);
    EXPECT_EQ(s.Air_ChangeRate, c.storedChange);
    EXPECT_EQ(s.Air_FlowDerived, 0);
    EXPECT_EQ(s.Grille_FlowPerGrille, 0);  // the show never recomputes it
    EXPECT_EQ(FocusName(), "Edit7");
  }
}

// The room 10 × 6 × 3 m with 3 grilles on opposite walls. The rate edit always derives; the
// flow and the air-change edits derive only until the first derivation since the tab was shown
// or the rate edit was left empty.
TEST_F(GrilleTabTest, LinkedEditsDeriveOnceUntilTheRateEditIsEmptied) {
  ProjectState& s = State();
  GiveRoom(10, 6, 3);
  s.Grille_nb = 3;
  s.Grille_SupplyMode = 1;
  ShowGrilleTab();
  ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit9));
  Type(form->TabSheet2->Edit9, "5");
  Tab();
  EXPECT_EQ(Text(form->TabSheet2->Edit10), "300.0");
  EXPECT_EQ(Text(form->TabSheet2->Edit11), "6.0");
  EXPECT_EQ(Text(form->TabSheet2->Edit97), "50.0");
  EXPECT_EQ(s.Air_RatePerArea, 5);
  EXPECT_EQ(s.Air_Flow, 300);
  EXPECT_EQ(s.Air_ChangeRate, 6);
  EXPECT_EQ(s.Grille_FlowPerGrille, 50);
  EXPECT_EQ(s.Air_FlowDerived, 1);
  EXPECT_EQ(FocusName(), "Edit10");

  // Derived: a new flow or an emptied air change is not read; it is refused, and the derived
  // value comes back in its edit.
  form->TabSheet2->Edit10->setText("999");
  Tab();
  EXPECT_EQ(FocusName(), "Edit10");
  EXPECT_EQ(Text(form->TabSheet2->Edit10), "300.0");
  Tab();
  form->TabSheet2->Edit11->clear();
  Tab();
  EXPECT_EQ(FocusName(), "Edit11");
  EXPECT_EQ(Text(form->TabSheet2->Edit11), "6.0");
  Tab();
  EXPECT_EQ(FocusName(), "Edit25");
  EXPECT_EQ(s.Air_Flow, 300);
  EXPECT_EQ(s.Air_ChangeRate, 6);
  EXPECT_EQ(air_testing::MessageTexts(*services),
            (Texts{"Очистите ячейку 'Норма воздухообмена' и задайте воздухообмен заново.",
                   "Очистите ячейку 'Норма воздухообмена' и задайте кратность воздухообмена "
                   "заново."}));

  // The rate emptied and left clears the flag; a flow of 200 l/s then gives 3.3 l/s m² and
  // 4.0 1/h, and 66.7 / 2 l/s per grille.
  ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit9));
  form->TabSheet2->Edit9->clear();
  Tab();
  EXPECT_EQ(s.Air_FlowDerived, 0);
  EXPECT_EQ(s.Air_Flow, 300);
  form->TabSheet2->Edit10->setText("200");
  Tab();
  EXPECT_EQ(Text(form->TabSheet2->Edit9), "3.3");
  EXPECT_EQ(Text(form->TabSheet2->Edit11), "4.0");
  EXPECT_EQ(Text(form->TabSheet2->Edit97), "33.3");
  EXPECT_EQ(s.Air_RatePerArea, static_cast<float>(200 / 60.0));
  EXPECT_EQ(s.Air_ChangeRate, 4);
  EXPECT_EQ(s.Grille_FlowPerGrille, static_cast<float>(200 / 3.0 * 0.5));
  // The flow is the user's own: a new one derives again, without a word.
  ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit10));
  form->TabSheet2->Edit10->setText("250");
  Tab();
  EXPECT_EQ(s.Air_Flow, 250);
  EXPECT_EQ(Text(form->TabSheet2->Edit10), "250");
  EXPECT_EQ(Text(form->TabSheet2->Edit9), "4.2");
  EXPECT_EQ(services->Messages().size(), 2u);
  Tab();

  // From one wall the 250 l/s give 83.3 l/s per grille; leaving the rate edit
  // again derives from the rate behind its one-decimal text, not from 4.2.
  s.Grille_SupplyMode = 0;
  ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit9));
  Tab();
  EXPECT_EQ(s.Air_RatePerArea, static_cast<float>(250 / 60.0));
  EXPECT_FLOAT_EQ(s.Air_Flow, 250);
  EXPECT_EQ(Text(form->TabSheet2->Edit97), "83.3");
  EXPECT_EQ(services->Messages().size(), 2u);
}

TEST_F(GrilleTabTest, AirChangeEditInsistsOnAValueAndDerivesTheOtherTwo) {
  ProjectState& s = State();
  GiveRoom(10, 6, 3);
  s.Grille_nb = 0;
  s.Grille_FlowPerGrille = 12;
  ShowGrilleTab();
  ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit11));
  Tab();
  EXPECT_EQ(air_testing::MessageTexts(*services), Texts{"Определите кратность воздухообмена !"});
  EXPECT_EQ(FocusName(), "Edit11");
  EXPECT_EQ(s.Air_FlowDerived, 0);
  Type(form->TabSheet2->Edit11, "4.8");
  Tab();
  EXPECT_EQ(Text(form->TabSheet2->Edit10), "240.0");
  EXPECT_EQ(Text(form->TabSheet2->Edit9), "4.0");
  EXPECT_EQ(s.Air_ChangeRate, 4.8f);
  EXPECT_EQ(s.Air_Flow, static_cast<float>(180.0 * double{4.8f} * (1 / 3.6)));
  EXPECT_EQ(s.Air_FlowDerived, 1);
  // With no grilles the flow per grille is left alone.
  EXPECT_EQ(s.Grille_FlowPerGrille, 12);
  EXPECT_EQ(Text(form->TabSheet2->Edit97), "12.0");
}

// Before the room is entered nothing is divided by its area or volume: the typed quantity is
// stored, the two others become 0 ("not given") and their edits are emptied, so that leaving
// them does not store a number that was never derived.
TEST_F(GrilleTabTest, WithoutARoomTheLinkedEditsDeriveNothing) {
  ProjectState& s = State();
  s.Grille_nb = 2;
  ShowGrilleTab();
  for (QLineEdit* e : {form->TabSheet2->Edit9, form->TabSheet2->Edit10, form->TabSheet2->Edit11}) {
    e->setText("7");
  }
  ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit9));
  Tab();
  EXPECT_EQ(s.Air_RatePerArea, 7);
  EXPECT_EQ(s.Air_Flow, 0);
  EXPECT_EQ(s.Air_ChangeRate, 0);
  EXPECT_EQ(Text(form->TabSheet2->Edit10), "");
  EXPECT_EQ(Text(form->TabSheet2->Edit11), "");
  EXPECT_EQ(Text(form->TabSheet2->Edit97), "0.0");

  ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit9));
  form->TabSheet2->Edit9->clear();
  Tab();
  form->TabSheet2->Edit10->setText("200");
  Tab();
  EXPECT_EQ(s.Air_Flow, 200);
  EXPECT_EQ(s.Air_RatePerArea, 0);
  EXPECT_EQ(s.Air_ChangeRate, 0);
  EXPECT_EQ(Text(form->TabSheet2->Edit9), "");
  EXPECT_EQ(Text(form->TabSheet2->Edit97), "100.0");

  // A room of width 0 is no room either.
  GiveRoom(10, 0, 3);
  s.Air_FlowDerived = 0;
  ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit11));
  form->TabSheet2->Edit11->setText("4");
  Tab();
  EXPECT_EQ(s.Air_ChangeRate, 4);
  EXPECT_EQ(s.Air_Flow, 0);
  EXPECT_EQ(s.Air_RatePerArea, 0);
  EXPECT_TRUE(services->Messages().empty());
}

TEST_F(GrilleTabTest, SupplyModeIsStoredAndTheFlowPerGrilleFollowsIt) {
  ProjectState& s = State();
  s.Air_Flow = 300;
  s.Grille_nb = 3;
  s.Grille_SupplyMode = 1;
  ShowGrilleTab();
  QComboBox* box = form->TabSheet2->ComboBox16;
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->itemText(0), "Одна стена");
  EXPECT_EQ(box->itemText(1), "Противоположные стены");
  EXPECT_EQ(box->currentIndex(), 1);
  EXPECT_EQ(Text(form->TabSheet2->Edit97), "");  // the show does not recompute it

  Pick(box, 1);
  EXPECT_EQ(s.Grille_FlowPerGrille, 50);
  EXPECT_EQ(Text(form->TabSheet2->Edit97), "50.0");
  Pick(box, 0);
  EXPECT_EQ(s.Grille_SupplyMode, 0);
  EXPECT_EQ(s.Grille_FlowPerGrille, 100);
  EXPECT_EQ(Text(form->TabSheet2->Edit97), "100.0");

  // No grilles yet: the mode is stored, the flow per grille stays.
  s.Grille_nb = 0;
  Pick(box, 1);
  EXPECT_EQ(s.Grille_SupplyMode, 1);
  EXPECT_EQ(s.Grille_FlowPerGrille, 100);
  EXPECT_EQ(Text(form->TabSheet2->Edit97), "100.0");

  // A mode from a damaged file selects no entry and is kept.
  s.Grille_SupplyMode = 5;
  ReopenOnGrilleTab();
  EXPECT_EQ(form->TabSheet2->ComboBox16->currentIndex(), -1);
  EXPECT_EQ(s.Grille_SupplyMode, 5);
}

// --- comfort inputs and the sound level ---

TEST_F(GrilleTabTest, ComfortEditsAndTheSoundLevel) {
  ProjectState& s = State();
  s.Room_Temperature = 21.96f;
  s.Room_AllowedVelocity = 0.154f;
  s.Room_AllowedSoundLevel = 35.4f;
  s.Supply_TemperatureK = 293;
  ShowGrilleTab();
  EXPECT_EQ(Text(form->TabSheet2->Edit7), "22.0");
  EXPECT_EQ(Text(form->TabSheet2->Edit8), "0.15");
  EXPECT_EQ(Text(form->TabSheet2->Edit25), "35");
  EXPECT_EQ(FocusName(), "Edit7");

  // The room temperature: required; leaving it marks the project modified.
  form->TabSheet2->Edit7->clear();
  Tab();
  EXPECT_EQ(air_testing::MessageTexts(*services),
            Texts{"Определите оптимальную температуру помещения !"});
  EXPECT_EQ(FocusName(), "Edit7");
  EXPECT_EQ(s.Room_Temperature, 21.96f);
  EXPECT_EQ(s.Project_Modified, 0);
  Type(form->TabSheet2->Edit7, "23.5");
  Tab();
  EXPECT_EQ(s.Room_Temperature, 23.5f);
  EXPECT_EQ(s.Project_Modified, 1);

  // The allowed velocity: required; below 0.01 m/s refused but stored ("Вычислить" refuses it
  // again).
  ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit8));
  form->TabSheet2->Edit8->clear();
  Tab();
  EXPECT_EQ(services->Messages().back().text,
            "Определите допустимую скорость воздуха в обслуживаемой зоне !");
  EXPECT_EQ(FocusName(), "Edit8");
  form->TabSheet2->Edit8->setText("-3");
  Tab();
  EXPECT_EQ(services->Messages().back().text,
            "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,01м/c !");
  EXPECT_EQ(FocusName(), "Edit8");
  EXPECT_EQ(s.Room_AllowedVelocity, -3.0f);
  form->TabSheet2->Edit8->setText("0.01");
  Tab();
  EXPECT_EQ(s.Room_AllowedVelocity, 0.01f);

  // The sound level: an empty edit is left quietly, and reported when the focus leaves the
  // acoustics button after it.
  ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit25));
  form->TabSheet2->Edit25->clear();
  const size_t before = services->Messages().size();
  Tab();
  EXPECT_EQ(FocusName(), "Button24");
  EXPECT_EQ(services->Messages().size(), before);
  EXPECT_EQ(s.Room_AllowedSoundLevel, 35.4f);
  Tab();
  EXPECT_EQ(air_testing::MessageTexts(*services, before),
            Texts{"Определите допустимый уровень звукового давления в обслуживаемой зоне !"});
  EXPECT_EQ(FocusName(), "Edit25");
  Type(form->TabSheet2->Edit25, "40");
  Tab();
  Tab();
  EXPECT_EQ(s.Room_AllowedSoundLevel, 40.0f);
  EXPECT_EQ(FocusName(), "Button30");
  EXPECT_EQ(services->Messages().size(), before + 1);
  for (const auto& m : services->Messages()) EXPECT_EQ(m.caption, "Информация ");
}

TEST_F(GrilleTabTest, AcousticsButtonOpensTheCriteriaFormOnItsAcousticsPage) {
  ShowGrilleTab();
  air_testing::ModalScript script;
  std::string page;
  script.Then([&](QWidget* w) {
    auto* criteria = qobject_cast<TForm2*>(w);
    ASSERT_NE(criteria, nullptr);
    page = criteria->PageControl1->tabText(criteria->PageControl1->currentIndex()).toStdString();
    w->close();
  });
  // The criteria form gives no sound level: the edit stays empty, and leaving the button
  // reports it.
  Click(form->TabSheet2->Button24);
  AfterModal();
  EXPECT_EQ(page, "Акустические требования");
  EXPECT_EQ(State().Criteria_StartPage, 5);
  EXPECT_EQ(Text(form->TabSheet2->Edit25), "");
  EXPECT_EQ(FocusName(), "Button24");
  Tab();
  EXPECT_EQ(air_testing::MessageTexts(*services),
            Texts{"Определите допустимый уровень звукового давления в обслуживаемой зоне !"});
  EXPECT_EQ(FocusName(), "Edit25");

  // A sound level set on the acoustics page is shown; no other edit is refreshed.
  State().Room_AllowedVelocity = 0.3f;
  script.Then([](QWidget* w) {
    State().Room_AllowedSoundLevel = 35;
    w->close();
  });
  Click(form->TabSheet2->Button24);
  AfterModal();
  EXPECT_EQ(Text(form->TabSheet2->Edit25), "35");
  EXPECT_EQ(Text(form->TabSheet2->Edit8), "0.2");
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

TEST_F(GrilleTabTest, AirFlowButtonOpensTheDialogOnlyWhileTheRateIsEmpty) {
  ProjectState& s = State();
  GiveRoom(10, 6, 3);
  s.Air_RateCO2 = 4;
  ShowGrilleTab();
  ASSERT_EQ(Text(form->TabSheet2->Edit9), "4.00");
  air_testing::ModalScript script;  // no dialog may open
  Click(form->TabSheet2->Button30);
  AfterModal();
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(services->Messages()[0].text,
            "Очистите ячейку 'Требуемый воздухообмен' и нажмите 'Расход воздуха в м3/час'.");
  EXPECT_EQ(services->Messages()[0].caption, "Расход воздуха в м3/час");
  EXPECT_EQ(services->Messages()[0].icon, platform::MsgIcon::Information);
  EXPECT_TRUE(script.Unexpected().isEmpty());
  EXPECT_EQ(s.Air_Flow, 240);

  // The rate emptied: 720 m³/h in the dialog give 200 l/s in the flow edit, which has the
  // focus; leaving it derives 3.3 l/s m² and 4.0 1/h.
  ASSERT_TRUE(platform::MoveFocus(form->TabSheet2->Edit9));
  form->TabSheet2->Edit9->clear();
  script.Then([](QWidget* w) {
    auto* dialog = qobject_cast<TForm11*>(w);
    ASSERT_NE(dialog, nullptr);
    dialog->Edit1->setText("720");
    dialog->Button1->click();
  });
  Click(form->TabSheet2->Button30);
  AfterModal();
  EXPECT_EQ(s.Air_Flow, 200);
  EXPECT_EQ(Text(form->TabSheet2->Edit10), "200.0");
  EXPECT_EQ(FocusName(), "Edit10");
  Tab();
  EXPECT_EQ(Text(form->TabSheet2->Edit9), "3.3");
  EXPECT_EQ(Text(form->TabSheet2->Edit11), "4.0");

  // Cancel: the stored flow is shown again.
  form->TabSheet2->Edit9->clear();
  form->TabSheet2->Edit10->setText("55");
  script.Then([](QWidget* w) { qobject_cast<TForm11*>(w)->Button2->click(); });
  Click(form->TabSheet2->Button30);
  AfterModal();
  EXPECT_EQ(Text(form->TabSheet2->Edit10), "200.0");
  EXPECT_EQ(FocusName(), "Edit10");

  // After a derivation the rate edit is emptied without being left: leaving the flow edit after
  // the dialog still derives from the dialog's flow (1080 m³/h = 300 l/s).
  Tab();
  ASSERT_EQ(s.Air_FlowDerived, 1);
  form->TabSheet2->Edit9->clear();
  script.Then([](QWidget* w) {
    auto* dialog = qobject_cast<TForm11*>(w);
    dialog->Edit1->setText("1080");
    dialog->Button1->click();
  });
  Click(form->TabSheet2->Button30);
  AfterModal();
  EXPECT_EQ(Text(form->TabSheet2->Edit10), "300.0");
  Tab();
  EXPECT_EQ(Text(form->TabSheet2->Edit9), "5.0");
  EXPECT_EQ(Text(form->TabSheet2->Edit11), "6.0");
  EXPECT_EQ(s.Air_ChangeRate, 6);
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_TRUE(script.Unexpected().isEmpty());
  EXPECT_EQ(services->Messages().size(), 1u);
}

// --- placement edits and regulation ---

TEST_F(GrilleTabTest, ShowFillsThePlacementEdits) {
  struct Case {
    int line;
    float x3, x4;
    int nb;
    float db, mount, perGrille;
    Texts texts;  // Edit92 to Edit97, each preset "old"
  };
  const Case cases[] = {
      {__LINE__, 0.75f, 0.75f, 3, 1.5f, 2.79f, 50, {"0.75", "0.75", "3", "1.50", "2.79", "50.0"}},
      {__LINE__, 4.7f, 4.7f, 1, 0, 0, 0, {"4.70", "4.70", "1", "0.00", "old", "old"}},
      {__LINE__, 0, -1, 0, 0, 0, 0, {"old", "old", "old", "old", "old", "old"}},
      {__LINE__, 0, 0, 2, -0.5f, 0, 0, {"old", "old", "2", "old", "old", "old"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State() = ProjectState{};
    ProjectState& s = State();
    s.Grille_X3 = c.x3;
    s.Grille_X4 = c.x4;
    s.Grille_nb = c.nb;
    s.Grille_db = c.db;
    s.Grille_MountHeight = c.mount;
    s.Grille_FlowPerGrille = c.perGrille;
    s.Air_Flow = 999;  // not used: the show keeps the stored flow per grille
    form = air_testing::OpenForm<TForm7>(nullptr);
    QLineEdit* const edits[] = {form->TabSheet2->Edit92, form->TabSheet2->Edit93,
                                form->TabSheet2->Edit94, form->TabSheet2->Edit95,
                                form->TabSheet2->Edit96, form->TabSheet2->Edit97};
    for (QLineEdit* e : edits) e->setText("old");
    ShowGrilleTab();
    Texts got;
    for (QLineEdit* e : edits) got.push_back(Text(e));
    EXPECT_EQ(got, c.texts);
    EXPECT_EQ(s.Grille_FlowPerGrille, c.perGrille);
  }
}

TEST_F(GrilleTabTest, RegulatorKindsSetTheOpeningAndTheTrackBar) {
  ProjectState& s = State();
  ShowGrilleTab();
  GrilleTab* tab = form->TabSheet2;
  // The stored T (a new project) is applied when the tab is shown.
  EXPECT_TRUE(tab->RadioButton1->isChecked());
  EXPECT_EQ(s.Grille_Opening, 50);
  EXPECT_EQ(tab->TrackBar1->value(), 50);
  EXPECT_EQ(tab->TrackBar1->minimum(), 0);
  EXPECT_EQ(tab->TrackBar1->maximum(), 75);
  EXPECT_FALSE(tab->TrackBar1->isEnabled());
  EXPECT_EQ(tab->StaticText1->text(), "50 %");
  EXPECT_FALSE(tab->GroupBox2->isEnabled());

  ASSERT_TRUE(tab->PageControl2->SetActivePage(tab->TabSheet5));
  air_testing::ClickIndicator(tab->RadioButton2);
  EXPECT_EQ(s.Grille_Regulator, 1);
  EXPECT_EQ(s.Grille_Opening, 100);
  EXPECT_EQ(tab->TrackBar1->value(), 0);
  EXPECT_TRUE(tab->TrackBar1->isEnabled());
  EXPECT_EQ(tab->StaticText1->text(), "100 %");
  EXPECT_FALSE(tab->GroupBox2->isEnabled());
  tab->TrackBar1->setValue(75);
  EXPECT_EQ(s.Grille_Opening, 25);
  EXPECT_EQ(tab->StaticText1->text(), "25 %");
  tab->TrackBar1->setValue(40);
  EXPECT_EQ(s.Grille_Opening, 60);

  air_testing::ClickIndicator(tab->RadioButton1);
  EXPECT_EQ(s.Grille_Regulator, 0);
  EXPECT_EQ(s.Grille_Opening, 50);
  EXPECT_EQ(tab->TrackBar1->value(), 50);
  EXPECT_FALSE(tab->TrackBar1->isEnabled());

  // E enables the duct velocity; 8 m/s stays chosen when T disables the group again.
  air_testing::ClickIndicator(tab->RadioButton3);
  EXPECT_EQ(s.Grille_Regulator, 2);
  EXPECT_EQ(s.Grille_Opening, 100);
  EXPECT_TRUE(tab->GroupBox2->isEnabled());
  air_testing::ClickIndicator(tab->RadioButton6);
  EXPECT_EQ(s.Grille_DuctVelocity, 2);
  air_testing::ClickIndicator(tab->RadioButton1);
  EXPECT_EQ(s.Grille_DuctVelocity, 2);
  EXPECT_FALSE(tab->GroupBox2->isEnabled());
  EXPECT_TRUE(services->Messages().empty());
}

// Showing the tab applies the stored kind with its own opening (an opening from the file lasts
// only until then) and shows the duct velocity kept for regulator E; a kind outside T, F, E
// leaves the page as a new form has it.
TEST_F(GrilleTabTest, ShowAppliesTheStoredRegulator) {
  struct Case {
    int line;
    int regulator;
    float opening;  // stored before
    int ductVelocity;
    int checkedKind;  // 0..2: RadioButton1..3
    float storedOpening;
    int position;
    bool trackEnabled, groupEnabled;
    int checkedVelocity;  // 0..2: RadioButton4..6
    const char* openingText;
  };
  const Case cases[] = {
      {__LINE__, 1, 60, 0, 1, 100, 0, true, false, 0, "100 %"},
      {__LINE__, 2, 40, 2, 2, 100, 0, true, true, 2, "100 %"},
      {__LINE__, 0, 100, 1, 0, 50, 50, false, false, 1, "50 %"},
      {__LINE__, 7, 60, 5, 0, 60, 0, true, true, 0, ""},
      {__LINE__, -1, 60, -1, 0, 60, 0, true, true, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State() = ProjectState{};
    ProjectState& s = State();
    s.Grille_Regulator = c.regulator;
    s.Grille_Opening = c.opening;
    s.Grille_DuctVelocity = c.ductVelocity;
    ReopenOnGrilleTab();
    GrilleTab* tab = form->TabSheet2;
    QRadioButton* const kinds[] = {tab->RadioButton1, tab->RadioButton2, tab->RadioButton3};
    QRadioButton* const velocities[] = {tab->RadioButton4, tab->RadioButton5, tab->RadioButton6};
    EXPECT_TRUE(kinds[c.checkedKind]->isChecked());
    EXPECT_TRUE(velocities[c.checkedVelocity]->isChecked());
    EXPECT_EQ(s.Grille_Regulator, c.regulator);
    EXPECT_EQ(s.Grille_Opening, c.storedOpening);
    EXPECT_EQ(s.Grille_DuctVelocity, c.ductVelocity);
    EXPECT_EQ(tab->TrackBar1->value(), c.position);
    EXPECT_EQ(tab->TrackBar1->isEnabled(), c.trackEnabled);
    EXPECT_EQ(tab->GroupBox2->isEnabled(), c.groupEnabled);
    EXPECT_EQ(tab->StaticText1->text().toStdString(), c.openingText);
  }
}

}  // namespace
}  // namespace grille_tab_test
}  // namespace mur5
