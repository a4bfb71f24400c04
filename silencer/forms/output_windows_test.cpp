// The graph windows and the geometry window show what the output drawings and texts give for
// the state the main window computed.
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "platform/qt/forms.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/test_services.h"
#include "silencer/forms/de_graph_window.h"
#include "silencer/forms/geometry_window.h"
#include "silencer/forms/nr_graph_window.h"
#include "silencer/forms/rq_forms_fixture.h"
#include "silencer/output/graph_results.h"
#include "platform/testing/picture_check.h"

namespace rq {
namespace {

class OutputWindowsTest : public RqFormsTest {
 protected:
  void SetUp() override {
    RqFormsTest::SetUp();
    SilencerState& s = State();
    s.Result.Result_Velocity = 7.26f;
    s.Result.Result_PressureDrop = 38.5f;
    s.Result.Result_Attenuation = {5, 9, 17, 26, 31, 28, 19, 13};
    s.Result.Result_FlowNoise = {55, 52, 50, 47, 44, 40, 35, 30};
    s.Result.Result_FlowNoiseLwA = 49.25f;
    s.Input.Silencer_FanSoundPower = {60, 70, 72, 74, 20, 70, 60, 50};
  }
  // A 1200 × 900 × 1500 mm silencer with four 100 mm splitters 200 mm apart.
  static void FourSplitters() {
    SilencerInput& in = State().Input;
    in.Silencer_Width = 1200;
    in.Silencer_Height = 900;
    in.Silencer_Length = 1500;
    in.Splitter_Thickness = 100;
    in.Splitter_Distance = 200;
    in.Splitter_Count = 4;
  }
  // Pixels of the picture that are not white.
  static int Drawn(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) ++count;
    return count;
  }
};

TEST_F(OutputWindowsTest, DeGraphDrawsTheChartAndShowsTheResultsText) {
  TForm9 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  EXPECT_GT(Drawn(w.Image1->Snapshot()), 1000);
  EXPECT_EQ(w.Image1->Snapshot().pixel(300, 300), qRgb(128, 128, 128));  // the plot
  EXPECT_TRUE(w.PageControl1->SetActivePage(w.TabSheet2));
  EXPECT_EQ(w.Label1->text().toStdString(), AttenuationResultsText(State()));
  EXPECT_TRUE(m_services->Messages().empty());
  air_testing::Click(w.Button1);
  EXPECT_FALSE(w.isVisible());
}

// The 1000 Hz fan level leaves less than the air-flow noise: the message comes each time the
// "Results" page is shown.
TEST_F(OutputWindowsTest, NrGraphWarnsEachTimeItsResultsAreShown) {
  TForm10 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  EXPECT_GT(Drawn(w.Image1->Snapshot()), 1000);
  EXPECT_TRUE(w.PageControl1->SetActivePage(w.TabSheet2));
  EXPECT_EQ(w.Label1->text().toStdString(), FlowNoiseResultsText(State()));
  EXPECT_TRUE(w.PageControl1->SetActivePage(w.TabSheet1));
  EXPECT_TRUE(w.PageControl1->SetActivePage(w.TabSheet2));
  const auto& messages = m_services->Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].caption, "Nr Graph");
  EXPECT_EQ(messages[0].icon, platform::MsgIcon::Warning);
  EXPECT_EQ(messages[0].text, *FlowNoiseResultsMessage(State()));
}

TEST_F(OutputWindowsTest, GeometryDrawsTheSilencerOnAWhitePicture) {
  FourSplitters();
  TForm11 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  const QImage picture = w.Image1->Snapshot();
  EXPECT_EQ(picture.size(), QSize(741, 524));
  EXPECT_EQ(picture.pixel(140, 300), qRgb(200, 192, 184));  // inside the first splitter
  EXPECT_EQ(picture.pixel(5, 5), qRgb(255, 255, 255));
}

// On a 96-ppi screen the windows are four fifths of their layout: both octave graphs (their
// blue grid, up to 8000 Hz) and the silencer are drawn at the size of their box there.
TEST_F(OutputWindowsTest, PicturesShowWholeAt96Ppi) {
  m_services->SetPixelsPerInch(96);
  TForm9 de(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&de));
  EXPECT_EQ(de.Image1->size(), QSize(586, 397));
  EXPECT_TRUE(air_testing::ShowsWholePicture(*de.Image1, QColor(0, 51, 153)));
  TForm10 nr(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&nr));
  EXPECT_TRUE(air_testing::ShowsWholePicture(*nr.Image1, QColor(0, 51, 153)));

  FourSplitters();
  TForm11 geometry(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&geometry));
  EXPECT_TRUE(air_testing::ShowsWholePicture(*geometry.Image1, QColor(10, 10, 10)));
}

}  // namespace
}  // namespace rq
