// Every picture window of the program as a user opens it on a 96-ppi screen: the texts of its
// picture, measured with the faces the screen shows, are at least the legible floor and the
// picture's own share of its width high, lie inside the picture and neither overlap nor touch;
// the geometry's labels also stand clear of its lines.
// The suite runs again at device pixel ratio 2 (rq_forms_test_scaled).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/qt/image_box.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/picture_check.h"
#include "silencer/core/table_fixture.h"
#include "silencer/forms/de_graph_window.h"
#include "silencer/forms/geometry_window.h"
#include "silencer/forms/nr_graph_window.h"
#include "silencer/forms/rq_forms_fixture.h"

namespace rq {
namespace picture_texts_test {
namespace {

class PictureTextsTest : public RqFormsTest {};

// Opens a window of class Form and hands back its picture box, the window kept in `open`.
template <class Form>
platform::ImageBox* Open(std::unique_ptr<QWidget>& open) {
  auto form = std::make_unique<Form>(nullptr);
  EXPECT_TRUE(air_testing::ShowActive(form.get()));
  platform::ImageBox* box = form->Image1;
  open = std::move(form);
  return box;
}

TEST_F(PictureTextsTest, EveryPictureWindowsTextsAreReadableAndApart) {
  m_services->SetPixelsPerInch(96);
  // A 1500 mm silencer with its results, as the main window leaves them.
  State() = testing::ThinSilencer(1500);
  SilencerState& s = State();
  s.Input.Silencer_AirFlow = 12960;
  s.Result.Result_Velocity = 7.26f;
  s.Result.Result_PressureDrop = 38.5f;
  s.Result.Result_Attenuation = {5, 9, 17, 26, 31, 28, 19, 13};
  s.Result.Result_FlowNoise = {55, 52, 50, 47, 44, 40, 35, 30};
  s.Result.Result_FlowNoiseLwA = 49.25f;
  s.Input.Silencer_FanSoundPower = {60, 70, 72, 74, 20, 70, 60, 50};
  struct Window {
    const char* name;
    std::function<platform::ImageBox*(std::unique_ptr<QWidget>&)> open;
    double leastOfWidth;  // the smallest text height the picture gives, of its width
    bool clearOfLines;    // no line runs through a text (the charts' titles stand on a grid)
  };
  const Window windows[] = {
      {"attenuation graph TForm9", Open<TForm9>, 0, false},
      {"flow noise graph TForm10", Open<TForm10>, 0, false},
      {"silencer geometry TForm11", Open<TForm11>, 0, true},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    std::unique_ptr<QWidget> open;
    platform::ImageBox* box = w.open(open);
    ASSERT_NE(box, nullptr);
    air_testing::SaveScreenshot(*box);
    EXPECT_TRUE(air_testing::TextsReadableAndApart(*box, w.leastOfWidth));
    EXPECT_TRUE(air_testing::TextInkReadable(*box));
    if (w.clearOfLines) {
      EXPECT_TRUE(air_testing::TextsClearOfLines(*box));
    }
  }
}

}  // namespace
}  // namespace picture_texts_test
}  // namespace rq
