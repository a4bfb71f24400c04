// The graph windows and the geometry window show what the output drawings and texts give for
// the state the main window computed.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/forms.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/test_services.h"
#include "silencer/forms/de_graph_window.h"
#include "silencer/forms/geometry_window.h"
#include "silencer/forms/nr_graph_window.h"
#include "silencer/forms/rq_forms_fixture.h"
#include "silencer/output/graph_results.h"
#include "platform/qt/image_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/testing/picture_check.h"
#include "platform/testing/text_boxes.h"

namespace rq {
namespace output_windows_test {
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

using GraphDrawing =
    std::function<void(platform::Canvas&, const platform::Rect&, const SilencerState&)>;

// The texts of `draw` on `canvas`, measured with the faces the screen shows.
std::vector<air_testing::TextBox> MeasuredTexts(platform::Canvas& canvas,
                                                const GraphDrawing& draw) {
  air_testing::TextBoxCanvas measuring(canvas);
  draw(measuring, platform::Rect{0, 0, canvas.Width(), canvas.Height()}, State());
  return measuring.Boxes();
}

// The graph on the windows' own 733 x 496 layout at 120 pixels per inch.
std::vector<air_testing::TextBox> LayoutTexts(const GraphDrawing& draw) {
  QImage image(733, 496, QImage::Format_RGB32);
  QPainter painter(&image);
  platform::QtCanvas canvas(painter, 733, 496, 120);
  return MeasuredTexts(canvas, draw);
}

// Both octave graphs, on 96- and 120-ppi screens, are their layout scaled to the picture: every
// text's cell is the same fraction of the picture's height as on the layout, stands where the
// layout puts it, lies inside the picture and keeps a pixel from every other text. The test
// also runs with QT_SCALE_FACTOR=2 (device pixel ratio 2), where the picture has twice the
// pixels and the font resolution doubles with it.
TEST_F(OutputWindowsTest, OctaveGraphsLookTheSameAtEveryResolution) {
  struct Graph {
    const char* name;
    GraphDrawing draw;
    std::function<platform::ImageBox*()> open;
  };
  std::unique_ptr<TForm9> de;
  std::unique_ptr<TForm10> nr;
  const Graph graphs[] = {
      {"De Graph", DrawAttenuationGraph,
       [&de] {
         de = std::make_unique<TForm9>(nullptr);
         return air_testing::ShowActive(de.get()) ? de->Image1 : nullptr;
       }},
      {"Nr Graph", DrawFlowNoiseGraph,
       [&nr] {
         nr = std::make_unique<TForm10>(nullptr);
         return air_testing::ShowActive(nr.get()) ? nr->Image1 : nullptr;
       }},
  };
  for (const Graph& graph : graphs) {
    const std::vector<air_testing::TextBox> layout = LayoutTexts(graph.draw);
    for (int ppi : {96, 120}) {
      SCOPED_TRACE(std::string(graph.name) + " at " + std::to_string(ppi) + " ppi");
      m_services->SetPixelsPerInch(ppi);
      platform::ImageBox* box = graph.open();
      ASSERT_NE(box, nullptr);
      air_testing::SaveScreenshot(*box);
      platform::Canvas& canvas = box->ImageCanvas();
      const int width = canvas.Width(), height = canvas.Height();
      EXPECT_EQ(height, std::lround(box->height() * box->devicePixelRatioF()));
      const double scale = height / 496.0;
      const std::vector<air_testing::TextBox> texts = MeasuredTexts(canvas, graph.draw);
      ASSERT_EQ(texts.size(), layout.size());
      for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].text);
        const platform::Rect& at = texts[i].box;
        EXPECT_NEAR(texts[i].fontHeight, layout[i].fontHeight * scale, 1.5);
        EXPECT_NEAR(at.left, layout[i].box.left * scale, 2);
        EXPECT_NEAR(at.top, layout[i].box.top * scale, 2);
        EXPECT_NEAR(at.right - at.left, (layout[i].box.right - layout[i].box.left) * scale,
                    std::max(2.0, 0.1 * (at.right - at.left)));
        EXPECT_TRUE(at.left >= 0 && at.top >= 0 && at.right <= width && at.bottom <= height);
      }
      EXPECT_EQ(air_testing::TextsCloserThan(texts, 1), "");
    }
  }
}

}  // namespace
}  // namespace output_windows_test
}  // namespace rq
