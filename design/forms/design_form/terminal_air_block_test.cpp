#include "design/forms/design_form/terminal_air_block.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "design/forms/air_flow/air_flow_dialog.h"
#include "design/forms/design_form/terminal_tab_fixture.h"

namespace mur5 {
namespace terminal_air_block_test {
namespace {

// The block's rate, flow and air-change edits and its m³/h button on one tab.
struct AirBlockOf {
  const char* page;
  const char* rate;
  const char* flow;
  const char* changeRate;
  const char* flowButton;
};

const AirBlockOf kTabs[] = {
    {"TabSheet2", "Edit9", "Edit10", "Edit11", "Button30"},
    {"TabSheet3", "Edit14", "Edit15", "Edit16", "Button32"},
    {"TabSheet6", "Edit32", "Edit33", "Edit34", "Button33"},
    {"TabSheet7", "Edit49", "Edit50", "Edit51", "Button34"},
    {"TabSheet10", "Edit71", "Edit72", "Edit73", "Button35"},
    {"TabSheet14", "Edit102", "Edit103", "Edit104", "Button36"},
};

// The block on every terminal tab of a 10 × 6 × 3 m room, driven through the window.
class TerminalAirBlockTest : public TerminalTabTest {
 protected:
  void SetUp() override {
    PrepareRoom({}, 6);
    for (int i = 1; i <= 34; ++i) {
      const std::string file = "Graphic" + std::to_string(i) + ".bmp";
      QImage image(262, 214, QImage::Format_RGB32);
      image.fill(QColor(90, 90, 90));
      ASSERT_TRUE(image.save(QString::fromStdString(folder.File(file)), "BMP"));
    }
    OpenDesignForm();
  }
  void ShowPage(const AirBlockOf& tab) {
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->findChild<QWidget*>(tab.page)));
  }
  QLineEdit* EditOf(const char* name) const { return form->findChild<QLineEdit*>(name); }
};

// Once the rate has derived the flow and the air change, a flow or an air change typed over
// them is refused with its message and the derived value comes back; leaving the derived value
// says nothing. With the rate emptied, the typed flow derives the other two.
TEST_F(TerminalAirBlockTest, ATypedFlowIsRefusedWhileTheRateIsSet) {
  for (const AirBlockOf& tab : kTabs) {
    SCOPED_TRACE(tab.page);
    ProjectState& s = State();
    ShowPage(tab);
    QLineEdit* rate = EditOf(tab.rate);
    QLineEdit* flow = EditOf(tab.flow);
    QLineEdit* change = EditOf(tab.changeRate);
    const size_t before = Messages().size();

    TypeInto(rate, "1");
    air_testing::Tab();
    EXPECT_EQ(Shown({flow, change}), (Texts{"60.0", "1.2"}));
    TypeInto(flow, "40");
    air_testing::Tab();
    EXPECT_EQ(Messages().size(), before + 1);
    EXPECT_EQ(Messages().back(),
              "Очистите ячейку 'Норма воздухообмена' и задайте воздухообмен заново.");
    EXPECT_EQ(Text(flow), "60.0");
    EXPECT_EQ(air_testing::FocusName(), tab.flow);
    EXPECT_EQ(s.Air_Flow, 60);
    air_testing::Tab();
    EXPECT_EQ(air_testing::FocusName(), tab.changeRate);
    TypeInto(change, "");
    air_testing::Tab();
    EXPECT_EQ(Messages().back(),
              "Очистите ячейку 'Норма воздухообмена' и задайте кратность воздухообмена заново.");
    EXPECT_EQ(Text(change), "1.2");
    EXPECT_EQ(air_testing::FocusName(), tab.changeRate);
    EXPECT_EQ(Messages().size(), before + 2);

    TypeInto(rate, "");
    air_testing::Tab();
    TypeInto(flow, "40");
    air_testing::Tab();
    EXPECT_EQ(Shown({rate, change}), (Texts{"0.7", "0.8"}));
    EXPECT_EQ(s.Air_Flow, 40);
    EXPECT_EQ(Messages().size(), before + 2);
    EXPECT_TRUE(
        air_testing::EveryMessageIs(*services, "Информация ", platform::MsgIcon::Information));
  }
}

// A flow (or air change) the user typed with the rate empty derives the rest, and stays the
// user's to change: every new value derives again without a word, an empty edit is taken as
// typed, while the air change it derived is still kept from being typed over.
TEST_F(TerminalAirBlockTest, ATypedFlowStaysTheUsersToChange) {
  struct Step {
    int line;
    bool flowEdit;  // else the air-change edit
    const char* typed;
    float flow;   // stored afterwards
    Texts shown;  // the rate, the flow and the air change afterwards
    int messages;
  };
  const Step steps[] = {
      {__LINE__, true, "1000000", 1000000, {"16666.7", "1000000", "20000.0"}, 0},
      {__LINE__, true, "44", 44, {"0.7", "44", "0.9"}, 0},
      {__LINE__, true, "222", 222, {"3.7", "222", "4.4"}, 0},
      {__LINE__, true, "0", 0, {"0.0", "0", "0.0"}, 0},
      {__LINE__, true, "120", 120, {"2.0", "120", "2.4"}, 0},
      {__LINE__, false, "5", 120, {"2.0", "120", "2.4"}, 1},
      {__LINE__, true, "", 120, {"2.0", "", "2.4"}, 1},
  };
  for (const AirBlockOf& tab : kTabs) {
    SCOPED_TRACE(tab.page);
    ShowPage(tab);
    QLineEdit* rate = EditOf(tab.rate);
    QLineEdit* flow = EditOf(tab.flow);
    QLineEdit* change = EditOf(tab.changeRate);
    TypeInto(rate, "");
    air_testing::Tab();
    const size_t before = Messages().size();
    for (const Step& step : steps) {
      SCOPED_TRACE(step.line);
      TypeInto(step.flowEdit ? flow : change, step.typed);
      air_testing::Tab();
      EXPECT_EQ(State().Air_Flow, step.flow);
      EXPECT_EQ(Shown({rate, flow, change}), step.shown);
      EXPECT_EQ(Messages().size(), before + static_cast<size_t>(step.messages));
    }
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  }
}

// The m³/h dialog as a user answers it: the rate emptied, the button clicked, 720 typed into
// the dialog and its OK clicked, then Tab: the first leave derives the rate and the air change.
TEST_F(TerminalAirBlockTest, TheFlowFromTheDialogDerivesOnTheFirstLeave) {
  for (const AirBlockOf& tab : kTabs) {
    SCOPED_TRACE(tab.page);
    State().Air_RatePerArea = 4;
    State().Air_Flow = 240;
    State().Air_ChangeRate = 4.8f;
    ShowPage(tab);
    QLineEdit* rate = EditOf(tab.rate);
    TypeInto(rate, "");
    air_testing::ModalScript script;
    script.Then([](QWidget* w) {
      auto* dialog = qobject_cast<TForm11*>(w);
      ASSERT_NE(dialog, nullptr);
      air_testing::Type(dialog->Edit1, "720");
      air_testing::Click(dialog->Button1);
    });
    air_testing::Click(form->findChild<QPushButton*>(tab.flowButton));
    QApplication::processEvents();
    ASSERT_TRUE(air_testing::ShowActive(form.get()));
    EXPECT_EQ(script.Pending(), 0);
    EXPECT_EQ(air_testing::FocusName(), tab.flow);
    EXPECT_EQ(Text(EditOf(tab.flow)), "200.0");
    air_testing::Tab();
    EXPECT_EQ(Shown({rate, EditOf(tab.changeRate)}), (Texts{"3.3", "4.0"}));
    EXPECT_EQ(State().Air_ChangeRate, 4);
    EXPECT_TRUE(Messages().empty());
    // Another tab starts from the stored values again.
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  }
}

}  // namespace
}  // namespace terminal_air_block_test
}  // namespace mur5
