// The automatic selection window driven through its pages, list and buttons, over the 2 × 2
// ZA-8 test design with constant product tables in a temporary program folder: at 44 l/s the
// first 23 sizes of the catalogue that take the flow pass every criterion.
#include "design/forms/swirl/auto_selection_form.h"

#include <QLabel>
#include <QRect>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "design/forms/swirl/swirl_form_fixture.h"
#include "design/swirl/swirl_results.h"
#include "design/swirl/swirl_selection.h"
#include "platform/core/recording_print_job.h"
#include "platform/qt/controls.h"
#include "platform/qt/page_control.h"
#include "platform/testing/form_driver.h"

namespace mur5 {
namespace auto_selection_form_test {
namespace {

using air_testing::Click;

class AutoSelectionTest : public SwirlFormTest {
 protected:
  void SetUp() override {
    SwirlFormTest::SetUp();
    State().Room_AllowedVelocity = 0.25f;
    State().Room_AllowedSoundLevel = 50;
  }
  void TearDown() override {
    SwirlFormTest::TearDown();
    swirl::AutoSelection() = swirl::AutoSelectList{};
  }
  static void ClickEntry(TForm13& form, int row) {
    platform::ListBox* list = form.ListBox1;
    air_testing::ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
  }
  static std::string Shown(const TForm13& form) {
    return form.ListBox1->currentItem() != nullptr
               ? form.ListBox1->currentItem()->text().toStdString()
               : std::string();
  }
};

TEST_F(AutoSelectionTest, ListsTheCandidatesShowsTheFirstAndAnotherOnAClick) {
  auto form = air_testing::OpenForm<TForm13>(nullptr);
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
  ASSERT_EQ(form->ListBox1->count(), 23);
  // The entries stand 16 pixels apart, each 16 high.
  const QRect second = form->ListBox1->visualItemRect(form->ListBox1->item(1));
  EXPECT_EQ(second.top(), 16);
  EXPECT_EQ(second.height(), 16);
  EXPECT_EQ(form->ListBox1->item(0)->text(), "RU-4 400");
  EXPECT_EQ(form->ListBox1->item(22)->text(), "ZU-9 400R");
  EXPECT_EQ(Shown(*form), "RU-4 400");
  EXPECT_TRUE(Text(form->Label1).starts_with("Тип воздухораспределителя :   RU-4 400\n"));
  EXPECT_NE(Text(form->Label1).find("температур\n     L=db/2+H1 :   dtL/dtz = 0.050"),
            std::string::npos);
  EXPECT_TRUE(form->Button2->isEnabled());

  ClickEntry(*form, 2);
  EXPECT_TRUE(Text(form->Label1).starts_with("Тип воздухораспределителя :   RU-4 600\n"));
  ASSERT_TRUE(swirl::AutoSelection().OnShow);
  EXPECT_EQ(swirl::AutoSelection().OnShow->AutoSelect_Type, 0);
  EXPECT_EQ(swirl::AutoSelection().OnShow->AutoSelect_SizeIndex, 2);

  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  EXPECT_EQ(Text(form->Label3), swirl::SwirlLegendText());
  // Back on the results, the selection runs again and shows the first entry.
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  EXPECT_EQ(Shown(*form), "RU-4 400");
  EXPECT_TRUE(Text(form->Label1).starts_with("Тип воздухораспределителя :   RU-4 400\n"));
  EXPECT_TRUE(services->ErrorBoxes().empty());
  EXPECT_EQ(State().Diffuser_Type, 3);  // nothing written back
}

TEST_F(AutoSelectionTest, NoCandidateShowsItsTextAndCannotPrint) {
  State().Room_AllowedSoundLevel = 40;
  auto form = air_testing::OpenForm<TForm13>(nullptr);
  EXPECT_EQ(Text(form->Label1), swirl::kNoSwirlCandidateText);
  EXPECT_EQ(form->ListBox1->count(), 0);
  EXPECT_FALSE(form->Button2->isEnabled());
  EXPECT_FALSE(swirl::AutoSelection().OnShow);
  form->Button2Click();  // even called directly, nothing is printed
  form->ListBox1Click();
  EXPECT_EQ(services->PrintDialogs(), 0);
  EXPECT_EQ(Text(form->Label1), swirl::kNoSwirlCandidateText);
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

TEST_F(AutoSelectionTest, PrintsTheCandidateOnShowAndStaysOpen) {
  auto form = air_testing::OpenForm<TForm13>(nullptr);
  ClickEntry(*form, 20);  // ZU-9 310R
  services->QueuePrintCancel();
  Click(form->Button2);
  EXPECT_EQ(services->PrintDialogs(), 1);

  platform::RecordingPrintJob& job = services->QueuePrintJob(4800, 6800);
  Click(form->Button2);
  EXPECT_TRUE(job.Ended());
  EXPECT_NE(job.Page().FindText("Результаты расчета для ZU-9 310R :"), nullptr);
  EXPECT_NE(job.Page().FindText("A   [ ° ] :  Угол открытия регулятора ( A=0° - открыто )"),
            nullptr);
  EXPECT_TRUE(form->isVisible());
  Click(form->Button1);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(AutoSelectionTest, AMissingDatabaseIsShownAndLeavesNothingToPrint) {
  std::filesystem::remove(m_dir.File("UBdpt.sqlite"));
  auto form = air_testing::OpenForm<TForm13>(nullptr);
  ASSERT_EQ(services->ErrorBoxes().size(), 1u);
  EXPECT_NE(services->ErrorBoxes()[0].find("UBdpt"), std::string::npos)
      << services->ErrorBoxes()[0];
  EXPECT_EQ(form->ListBox1->count(), 0);
  EXPECT_EQ(Text(form->Label1), "");
  EXPECT_FALSE(form->Button2->isEnabled());
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  Click(form->Button3);
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace auto_selection_form_test
}  // namespace mur5
