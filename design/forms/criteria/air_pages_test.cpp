// The air-quality, CO2 and heat-removal pages of the criteria form, driven through their
// controls: the worked examples of the three rates, the category presets, the messages.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/forms/criteria/criteria_form.h"
#include "design/forms/criteria/criteria_test_state.h"
#include "design/project/project_state.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/page_control.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/test_services.h"

namespace mur5 {
namespace air_pages_test {
namespace {

using air_testing::Click;
using air_testing::ClickIndicator;
using air_testing::MessageTexts;
using air_testing::Tab;
using Texts = std::vector<std::string>;

const char* const kNoTotal = "Определите общие ощютимые вредности !";
const char* const kNoEffectiveness = "Определите эффективность вентиляции !";
const char* const kNoOccupancy = "Определите заполняемость помещения людьми !";
const char* const kNoPerPerson = "Определите количество углекислого газа !";
const char* const kZeroEffectiveness = "Эффективность вентиляции не может быть равна 0 !";

using air_testing::EditText;

class AirPagesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetToCategoriesB(); }
  void TearDown() override {
    EXPECT_TRUE(
        air_testing::EveryMessageIs(*services, "Информация ", platform::MsgIcon::Information));
    EXPECT_TRUE(services->ErrorBoxes().empty());
    EXPECT_EQ(State().Project_Modified, 0);
  }
  // A new form shown on `page`, its messages so far forgotten.
  TForm2& Open(QWidget* TForm2::*page) {
    form = air_testing::OpenForm<TForm2>(nullptr);
    EXPECT_TRUE(form->PageControl1->SetActivePage(form.get()->*page));
    return *form;
  }
  void ShowAgain(QWidget* TForm2::*page) {
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
    ASSERT_TRUE(form->PageControl1->SetActivePage(form.get()->*page));
  }

  air_testing::ScopedScriptedServices services;
  std::unique_ptr<TForm2> form;
};

// Total load 2.0 olf/m², effectiveness 1.0: B 10 × 2.0 / 1.4 = 14.29, A 20.0, C 8.0.
TEST_F(AirPagesTest, QualityRateOfEachCategory) {
  Open(&TForm2::TabSheet3);
  EXPECT_EQ(EditText(form->Edit23), "7.0");  // the presets of B, always shown
  EXPECT_EQ(EditText(form->Edit24), "1.4");
  EXPECT_EQ(EditText(form->Edit25), "0.0");
  EXPECT_EQ(QApplication::focusWidget(), form->Edit19);
  form->Edit20->setText("1.5");
  form->Edit21->setText("0.5");
  form->Edit26->setText("1.0");
  Click(form->Button3);
  EXPECT_EQ(EditText(form->Edit22), "2.00");
  EXPECT_EQ(EditText(form->Edit30), "14.3");
  EXPECT_NEAR(State().Air_RateQuality, 14.2857f, 1e-4);
  EXPECT_FLOAT_EQ(State().Criteria_TotalOlf, 2.0f);

  struct Case {
    int line;
    QRadioButton* TForm2::*button;
    int category;
    const char *perOlf, *desired, *rate;
  } cases[] = {
      {__LINE__, &TForm2::RadioButton7, 0, "10.0", "1.0", "20.0"},
      {__LINE__, &TForm2::RadioButton9, 2, "4.0", "2.5", "8.0"},
      {__LINE__, &TForm2::RadioButton8, 1, "7.0", "1.4", "14.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ClickIndicator(form.get()->*c.button);
    EXPECT_EQ(State().Criteria_QualityCategory, c.category);
    EXPECT_EQ(EditText(form->Edit23), c.perOlf);
    EXPECT_EQ(EditText(form->Edit24), c.desired);
    EXPECT_EQ(EditText(form->Edit30), c.rate);
  }
  EXPECT_TRUE(MessageTexts(*services).empty());

  // A typed quality lasts until the page is shown again; the rate computed from it stays.
  form->Edit24->setText("2.0");
  Click(form->Button3);
  EXPECT_EQ(EditText(form->Edit30), "10.0");
  ShowAgain(&TForm2::TabSheet3);
  EXPECT_EQ(EditText(form->Edit24), "1.4");
  EXPECT_EQ(EditText(form->Edit30), "10.0");
}

// A stored A or C computes while the page shows, on a new form whose edits are still empty.
TEST_F(AirPagesTest, StoredCategoryAOrCComputesWhenShown) {
  struct Case {
    int line;
    int category;
    float total;
    const char* message;
  } cases[] = {
      {__LINE__, 0, 0, kNoTotal},
      {__LINE__, 2, 2.0f, kNoEffectiveness},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State().Criteria_QualityCategory = c.category;
    State().Criteria_TotalOlf = c.total;
    State().Criteria_QualityEffectiveness = 1.0f;
    const size_t before = services->Messages().size();
    Open(&TForm2::TabSheet3);
    EXPECT_EQ(MessageTexts(*services, before), Texts{c.message});
    EXPECT_EQ(EditText(form->Edit26), "1.0");  // filled after the category's computation
    EXPECT_EQ(QApplication::focusWidget(), form->Edit19);
    QRadioButton* checked = c.category == 0 ? form->RadioButton7 : form->RadioButton9;
    EXPECT_TRUE(checked->isChecked());
  }

  // The same on the CO2 page: occupancy and emission stored, the effectiveness edit still empty.
  State().Criteria_CO2Category = 0;
  State().Criteria_CO2Occupancy = 0.1f;
  State().Criteria_CO2PerPerson = 19;
  State().Criteria_CO2Effectiveness = 1;
  const size_t before = services->Messages().size();
  Open(&TForm2::TabSheet4);
  EXPECT_EQ(MessageTexts(*services, before), Texts{kNoEffectiveness});
  EXPECT_EQ(EditText(form->Edit33), "810");
  EXPECT_EQ(EditText(form->Edit35), "1.0");
  EXPECT_EQ(QApplication::focusWidget(), form->Edit31);
}

TEST_F(AirPagesTest, QualityBlankEditsStopWithTheirMessage) {
  struct Case {
    int line;
    QLineEdit* TForm2::*blank;
    const char* message;
  } cases[] = {
      {__LINE__, &TForm2::Edit20, "Определите ощютимые вредности от людей !"},
      {__LINE__, &TForm2::Edit21, "Определите ощютимые вредности в здании !"},
      {__LINE__, &TForm2::Edit23, "Определите норму воздухообмена !"},
      {__LINE__, &TForm2::Edit24, "Определите требуемое качество внутреннего воздуха !"},
      {__LINE__, &TForm2::Edit25, "Определить  качество приточного  воздуха !"},
      {__LINE__, &TForm2::Edit26, kNoEffectiveness},
  };
  Open(&TForm2::TabSheet3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State().Air_RateQuality = 3;
    for (QLineEdit* e :
         {form->Edit20, form->Edit21, form->Edit23, form->Edit24, form->Edit25, form->Edit26}) {
      e->setText("1");
    }
    form->Edit24->setText("2");
    form->Edit30->setText("3.0");
    (form.get()->*c.blank)->clear();
    const size_t before = services->Messages().size();
    Click(form->Button3);
    EXPECT_EQ(MessageTexts(*services, before), Texts{c.message});
    EXPECT_EQ(QApplication::focusWidget(), form.get()->*c.blank);
    // The rate's edit is emptied only once the loads are read.
    const bool loads = c.blank == &TForm2::Edit20 || c.blank == &TForm2::Edit21;
    EXPECT_EQ(EditText(form->Edit30), loads ? "3.0" : "");
    EXPECT_EQ(EditText(form->Edit22), loads ? "" : "2.00");
    EXPECT_EQ(State().Air_RateQuality, 3);
  }
}

// Division by zero: a message, the focus on the divisor's edit, nothing stored.
TEST_F(AirPagesTest, QualityZeroDivisorsStoreNothing) {
  Open(&TForm2::TabSheet3);
  State().Air_RateQuality = 3;
  form->Edit20->setText("1");
  form->Edit21->setText("1");
  form->Edit26->setText("0");
  Click(form->Button3);
  EXPECT_EQ(MessageTexts(*services), Texts{kZeroEffectiveness});
  EXPECT_EQ(QApplication::focusWidget(), form->Edit26);
  form->Edit26->setText("1");
  form->Edit25->setText("1.4");
  Click(form->Button3);
  EXPECT_EQ(MessageTexts(*services).back(),
            "Желаемое качество воздуха должно отличаться от качества наружного воздуха !");
  EXPECT_EQ(QApplication::focusWidget(), form->Edit24);
  EXPECT_EQ(EditText(form->Edit30), "");
  EXPECT_EQ(State().Air_RateQuality, 3);
  EXPECT_FLOAT_EQ(State().Criteria_TotalOlf, 2);  // the loads read before are stored
}

// Leaving the occupancy computes the people's load once a load per person is known; leaving
// the building's load sums the loads.
TEST_F(AirPagesTest, OccupancyAndBuildingExits) {
  Open(&TForm2::TabSheet3);
  form->Edit19->setText("0.5");
  form->Edit20->setText("x");
  Tab();
  EXPECT_FLOAT_EQ(State().Criteria_Occupancy, 0.5f);
  EXPECT_EQ(EditText(form->Edit20), "x");  // no load per person yet
  State().Criteria_OlfPerPerson = 1.2f;
  ASSERT_TRUE(platform::MoveFocus(form->Edit19));
  Tab();
  EXPECT_EQ(EditText(form->Edit20), "0.60");
  form->Edit21->setText("0.3");
  ASSERT_TRUE(platform::MoveFocus(form->Edit21));
  Tab();
  EXPECT_EQ(EditText(form->Edit22), "0.90");
  EXPECT_FLOAT_EQ(State().Criteria_TotalOlf, 0.9f);
  // Leaving the effectiveness runs the whole calculation.
  form->Edit26->setText("1.0");
  ASSERT_TRUE(platform::MoveFocus(form->Edit26));
  Tab();
  EXPECT_EQ(EditText(form->Edit30), "6.4");  // 10 × 0.9 / 1.4
  EXPECT_TRUE(MessageTexts(*services).empty());
}

// The loads that may be left empty refuse a text without a number with their message and keep
// the focus on it; nothing is read from it.
TEST_F(AirPagesTest, LoadsWithoutANumberAreRefused) {
  Open(&TForm2::TabSheet3);
  State().Criteria_Occupancy = 0.2f;
  form->Edit19->setText("abc");
  ASSERT_TRUE(platform::MoveFocus(form->Edit19));
  Tab();
  EXPECT_EQ(MessageTexts(*services), Texts{"Определите заполняемость помещения людьми !"});
  EXPECT_EQ(QApplication::focusWidget(), form->Edit19);
  EXPECT_FLOAT_EQ(State().Criteria_Occupancy, 0.2f);
  form->Edit19->clear();
  form->Edit20->setText("-");
  form->Edit21->setText("0.3");
  ASSERT_TRUE(platform::MoveFocus(form->Edit21));
  Tab();
  EXPECT_EQ(MessageTexts(*services).back(), "Определите ощютимые вредности от людей !");
  EXPECT_EQ(QApplication::focusWidget(), form->Edit20);
  EXPECT_EQ(EditText(form->Edit22), "");
}

// 19 l/h per person, 0.1 persons/m², effectiveness 1.0: B 0.8, A 1.1, C 0.4.
TEST_F(AirPagesTest, CO2RateOfEachCategory) {
  Open(&TForm2::TabSheet4);
  EXPECT_EQ(EditText(form->Edit33), "1010");
  EXPECT_EQ(EditText(form->Edit34), "350");
  EXPECT_EQ(QApplication::focusWidget(), form->Edit31);
  form->Edit31->setText("0.1");
  form->Edit32->setText("19");
  form->Edit35->setText("1.0");
  Click(form->Button2);
  EXPECT_EQ(EditText(form->Edit36), "0.8");
  EXPECT_NEAR(State().Air_RateCO2, 0.7997f, 5e-5);
  ClickIndicator(form->RadioButton13);
  EXPECT_EQ(EditText(form->Edit33), "810");
  EXPECT_EQ(EditText(form->Edit36), "1.1");
  ClickIndicator(form->RadioButton15);
  EXPECT_EQ(EditText(form->Edit33), "1540");
  EXPECT_EQ(EditText(form->Edit36), "0.4");
  EXPECT_EQ(State().Criteria_CO2Category, 2);

  // A typed limit is used until the page is shown again.
  form->Edit33->setText("1200");
  ASSERT_TRUE(platform::MoveFocus(form->Edit35));
  Tab();                                     // leaving the effectiveness computes
  EXPECT_EQ(EditText(form->Edit36), "0.6");  // 19 × 0.1 / 3.6 × 1000 / 850
  ShowAgain(&TForm2::TabSheet4);
  EXPECT_EQ(EditText(form->Edit33), "1540");
  EXPECT_EQ(EditText(form->Edit36), "0.6");
  EXPECT_TRUE(MessageTexts(*services).empty());
}

TEST_F(AirPagesTest, CO2MessagesAndZeroDivisors) {
  Open(&TForm2::TabSheet4);
  Click(form->Button2);
  form->Edit31->setText("0.1");
  ClickIndicator(form->RadioButton13);  // the category's check stops at the emission
  EXPECT_EQ(State().Criteria_CO2Category, 0);
  form->Edit32->setText("19");
  form->Edit33->clear();
  form->Edit35->setText("1");
  Click(form->Button2);
  form->Edit33->setText("350");
  form->Edit34->clear();
  Click(form->Button2);
  form->Edit34->setText("350");
  Click(form->Button2);
  EXPECT_EQ(QApplication::focusWidget(), form->Edit33);
  form->Edit33->setText("1010");
  form->Edit35->setText("0");
  Click(form->Button2);
  EXPECT_EQ(QApplication::focusWidget(), form->Edit35);
  EXPECT_EQ(MessageTexts(*services),
            (Texts{kNoOccupancy, kNoPerPerson,
                   "Определите предельное значение концентрации углекислого газа !",
                   "Определите концентрацию углекислого газа в наружном воздухе !",
                   "Предельная концентрация CO2 должна отличаться от концентрации CO2 в "
                   "наружном воздухе !",
                   kZeroEffectiveness}));
  EXPECT_EQ(EditText(form->Edit36), "");
  EXPECT_EQ(State().Air_RateCO2, 0);
}

// 40 W/m², supply 16 °C, room 24 °C: 4.2 l/s per m². The room temperature edit shows the
// comfort page's optimum, and what is typed there is stored apart and used.
TEST_F(AirPagesTest, HeatRemovalRate) {
  State().Room_Temperature = 22;
  Open(&TForm2::TabSheet5);
  EXPECT_EQ(EditText(form->Edit28), "22.0");
  EXPECT_EQ(QApplication::focusWidget(), form->Edit8);
  form->Edit8->setText("40");
  form->Edit27->setText("16");
  form->Edit28->setText("24");
  Click(form->Button1);
  EXPECT_EQ(EditText(form->Edit29), "4.2");
  EXPECT_NEAR(State().Air_RateHeat, 4.16667f, 1e-5);
  EXPECT_FLOAT_EQ(State().Criteria_HeatRoomTemperature, 24);
  EXPECT_FLOAT_EQ(State().Room_Temperature, 22);

  form->Edit28->setText("26");
  ASSERT_TRUE(platform::MoveFocus(form->Edit28));
  Tab();  // leaving the room temperature computes
  EXPECT_EQ(EditText(form->Edit29), "3.3");
  ShowAgain(&TForm2::TabSheet5);
  EXPECT_EQ(EditText(form->Edit28), "22.0");
  EXPECT_EQ(EditText(form->Edit29), "3.3");

  // Equal temperatures: a message, the focus on the supply temperature, nothing stored.
  form->Edit27->setText("22");
  form->Edit28->setText("22");
  Click(form->Button1);
  EXPECT_EQ(MessageTexts(*services),
            Texts{"Температура помещения должна отличаться от температуры притока !"});
  EXPECT_EQ(QApplication::focusWidget(), form->Edit27);
  EXPECT_EQ(EditText(form->Edit29), "");
  EXPECT_NEAR(State().Air_RateHeat, 3.3333f, 1e-4);

  // A supply warmer than the room: a negative rate, shown once and stored.
  form->Edit27->setText("30");
  Click(form->Button1);
  EXPECT_EQ(EditText(form->Edit29), "-4.2");
  ShowAgain(&TForm2::TabSheet5);
  EXPECT_EQ(EditText(form->Edit29), "-4.2");  // the edit keeps its text
  EXPECT_EQ(EditText(form->Edit27), "30.0");
}

// The page has no close button of its own; the close box leaves the room temperature being
// typed as a click elsewhere does, so the rate is computed from it before the form closes.
TEST_F(AirPagesTest, TheCloseBoxComputesFromTheTemperatureTyped) {
  Open(&TForm2::TabSheet5);
  form->Edit8->setText("40");
  form->Edit27->setText("16");
  ASSERT_TRUE(platform::MoveFocus(form->Edit28));
  form->Edit28->setText("26");
  air_testing::CloseBox(form.get());
  EXPECT_FALSE(form->isVisible());
  EXPECT_NEAR(State().Air_RateHeat, 3.3333f, 1e-4);
  EXPECT_FLOAT_EQ(State().Criteria_HeatRoomTemperature, 26);
}

TEST_F(AirPagesTest, HeatRemovalBlankEdits) {
  Open(&TForm2::TabSheet5);
  Click(form->Button1);
  form->Edit8->setText("40");
  Click(form->Button1);
  form->Edit27->setText("16");
  Click(form->Button1);
  EXPECT_EQ(QApplication::focusWidget(), form->Edit28);
  EXPECT_EQ(MessageTexts(*services),
            (Texts{"Определите теплоизбытки в помещении !",
                   "Определите температуру приточного воздуха для удаление теплоизбытков !",
                   "Определите оптимальную температуру помещения !"}));
  EXPECT_FLOAT_EQ(State().Criteria_HeatSupplyTemperature, 16);
  EXPECT_EQ(State().Air_RateHeat, 0);
}

}  // namespace
}  // namespace air_pages_test
}  // namespace mur5
