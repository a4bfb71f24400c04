#include "design/forms/design_form/terminal_air_block.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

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
  const char* soundLevel;
  const char* flowButton;
};

const AirBlockOf kTabs[] = {
    {"TabSheet2", "Edit9", "Edit10", "Edit11", "Edit25", "Button30"},
    {"TabSheet3", "Edit14", "Edit15", "Edit16", "Edit26", "Button32"},
    {"TabSheet6", "Edit32", "Edit33", "Edit34", "Edit35", "Button33"},
    {"TabSheet7", "Edit49", "Edit50", "Edit51", "Edit52", "Button34"},
    {"TabSheet10", "Edit71", "Edit72", "Edit73", "Edit74", "Button35"},
    {"TabSheet14", "Edit102", "Edit103", "Edit104", "Edit105", "Button36"},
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

// A flow or an air change the user typed (the rate emptied) stays the source on every path the
// focus takes through the other two edits: tabbing through a derived value, with the user's own
// edit emptied or not, takes nothing over, and the user's next value derives again without a
// word. Each path starts from a flow (or air change) typed, or the values the tab shows, and
// leaves the listed edits as a user tabs through them, then types the value again.
TEST_F(TerminalAirBlockTest, TheUsersEditStaysTheSourceOnEveryPath) {
  enum Edit { kRate, kFlow, kChange };
  struct Path {
    const char* name;
    Edit given;                       // the edit the user types into
    const char* first;                // typed into it first (nullptr: the stored value stays)
    const char* emptied;              // "" empties the given edit and leaves it then
    std::vector<Edit> tabbedThrough;  // left untouched, in this order
    const char* typed;                // typed into the given edit at the end
    float flow;                       // stored afterwards
  };
  const Path paths[] = {
      {"flow emptied, air change passed", kFlow, "44", "", {kChange}, "150", 150},
      {"flow emptied, rate passed", kFlow, "44", "", {kRate}, "150", 150},
      {"rate and air change passed", kFlow, "44", nullptr, {kRate, kChange}, "150", 150},
      {"air change: rate and flow passed", kChange, "1.8", nullptr, {kRate, kFlow}, "1.2", 60},
      {"stored flow emptied, stored air change passed", kFlow, nullptr, "", {kChange}, "150", 150},
  };
  for (const AirBlockOf& tab : kTabs) {
    for (const Path& path : paths) {
      SCOPED_TRACE(std::string(tab.page) + ": " + path.name);
      ShowPage(tab);
      QLineEdit* edits[] = {EditOf(tab.rate), EditOf(tab.flow), EditOf(tab.changeRate)};
      TypeInto(edits[kRate], "");  // left by the click into the given edit
      if (path.first != nullptr) {
        TypeInto(edits[path.given], path.first);
        air_testing::Tab();
      }
      const size_t before = Messages().size();
      if (path.emptied != nullptr) {
        TypeInto(edits[path.given], path.emptied);
        air_testing::Tab();
      }
      for (Edit passed : path.tabbedThrough) {
        ASSERT_TRUE(platform::MoveFocus(edits[passed]));
        air_testing::Tab();
      }
      TypeInto(edits[path.given], path.typed);
      air_testing::Tab();
      EXPECT_FLOAT_EQ(State().Air_Flow, path.flow);
      EXPECT_EQ(Messages().size(), before);
      ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
    }
  }
}

// A text without a number in an edit that may be left empty is refused with the edit's message
// and keeps the focus; nothing is stored or derived from it, on every tab.
TEST_F(TerminalAirBlockTest, TextWithoutANumberIsRefused) {
  const struct {
    const char* AirBlockOf::*edit;
    const char* typed;
    const char* message;
  } cases[] = {
      {&AirBlockOf::rate, "abc", "Определите норму воздухообмена !"},
      {&AirBlockOf::flow, "abc", "Определите воздухообмен !"},
      {&AirBlockOf::flow, "-", "Определите воздухообмен !"},
      {&AirBlockOf::soundLevel, ".",
       "Определите допустимый уровень звукового давления в обслуживаемой зоне !"},
  };
  for (const AirBlockOf& tab : kTabs) {
    ShowPage(tab);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(tab.page) + " " + tab.*c.edit + " " + c.typed);
      ProjectState& s = State();
      s.Air_Flow = 120;
      s.Room_AllowedSoundLevel = 35;
      const float rate = s.Air_RatePerArea;
      const size_t before = Messages().size();
      QLineEdit* edit = EditOf(tab.*c.edit);
      TypeInto(edit, c.typed);
      air_testing::Tab();
      ASSERT_EQ(Messages().size(), before + 1);
      EXPECT_EQ(Messages().back(), c.message);
      EXPECT_EQ(air_testing::FocusName(), tab.*c.edit);
      EXPECT_EQ(Text(edit), c.typed);
      EXPECT_EQ(s.Air_Flow, 120);
      EXPECT_EQ(s.Air_RatePerArea, rate);
      EXPECT_EQ(s.Room_AllowedSoundLevel, 35);
      TypeInto(edit, "");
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
