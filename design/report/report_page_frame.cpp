#include "design/report/report_page_frame.h"

#include <array>
#include <optional>

#include "platform/core/program_folder.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"

namespace mur5::report {
namespace {

constexpr double kLeft = 0.09;      // x of every text of the frame
constexpr double kTop = 0.02;       // title and logo
constexpr double kLogoWidth = 0.2;  // the logo band's width, whichever band
constexpr double kFooterY = 0.98;

constexpr double kTitleFont = 0.039;
constexpr double kFooterFont = 0.017;
constexpr double kHeadingFont = 0.02;
constexpr double kProjectLineFont = 0.015;

// Criteria layout: the heading, then lines on the running position.
constexpr double kCriteriaHeadingY = 0.10;
constexpr double kCriteriaFirstStep = 0.021;
constexpr double kCriteriaNextStep = 0.011;
constexpr double kCriteriaBodyStep = 0.05;
// Result layout: the heading and each line at its own place.
constexpr double kResultHeadingY = 0.07;
constexpr std::array<double, 5> kResultLineY = {0.09, 0.101, 0.112, 0.123, 0.134};

void ReportError(const platform::Error& error) {
  platform::Services::Current().ErrorBox(platform::DescribeError(error));
}

// The logo from the program folder; an empty bitmap is refused as no bitmap at all (the
// height below divides by the width).
platform::Result<platform::Bitmap> LoadLogo() {
  auto logo = platform::LoadBitmap(platform::ProgramFolder() + kReportLogoFile);
  if (logo && logo->width <= 0) {
    return platform::Fail(
        platform::Error{.code = platform::ErrorCode::NotABitmap, .file = logo->path});
  }
  return logo;
}

// Stretches the logo across its band, keeping the bitmap's proportions.
void DrawLogo(ReportPage& page, const ReportFrame& frame, const platform::Bitmap& logo) {
  const double bottom = kTop * page.Height() + kLogoWidth * page.Width() * logo.height / logo.width;
  page.Canvas().StretchDraw(
      platform::Rect{page.OfWidth(frame.logoLeft), page.OfHeight(kTop),
                     page.OfWidth(frame.logoRight), platform::ToPixel(bottom).value_or(0)},
      logo);
}

void DrawProjectBlock(ReportPage& page, const ProjectState& state, ReportLayout layout) {
  const std::array<std::string, 5> lines = {
      "Проект : " + state.Project_Name,     "Пользователь : " + state.Project_User,
      "Объект : " + state.Project_Object,   "Проектировщик : " + state.Project_Designer,
      "Информация : " + state.Project_Info,
  };
  const float x = page.KeptX(kLeft);
  page.SetFontHeight(kHeadingFont);
  if (layout == ReportLayout::Criteria) {
    page.SetPosition(page.KeptY(kCriteriaHeadingY));
    page.Text(x, page.Position(), "Данные о проекте :");
    page.SetFontHeight(kProjectLineFont);
    for (size_t i = 0; i < lines.size(); ++i) {
      page.Advance(i == 0 ? kCriteriaFirstStep : kCriteriaNextStep);
      page.UserText(x, page.Position(), lines[i]);
    }
    page.Advance(kCriteriaBodyStep);
  } else {
    page.Text(x, page.KeptY(kResultHeadingY), "Данные о проекте :");
    page.SetFontHeight(kProjectLineFont);
    for (size_t i = 0; i < lines.size(); ++i) {
      page.UserText(x, page.KeptY(kResultLineY[i]), lines[i]);
    }
  }
}

// The frame with the logo loaded beforehand (or the error of loading it, which is returned).
platform::Result<void> DrawFrameWithLogo(ReportPage& page, const ProjectState& state,
                                         const ReportFrame& frame,
                                         const platform::Result<platform::Bitmap>& logo) {
  platform::Canvas& canvas = page.Canvas();
  canvas.font.name = "Arial";
  canvas.font.charset = platform::kRussianCharset;
  canvas.font.color = platform::colors::Black;

  const float x = page.KeptX(kLeft);
  page.SetFontHeight(kTitleFont);
  page.Text(x, page.KeptY(kTop), frame.title);

  if (logo) DrawLogo(page, frame, *logo);

  page.SetFontHeight(kFooterFont);
  page.Text(x, page.KeptY(kFooterY), Program_TitleLine());

  DrawProjectBlock(page, state, frame.layout);
  if (!logo) return std::unexpected(logo.error());
  return {};
}

}  // namespace

platform::Result<void> DrawReportFrame(ReportPage& page, const ProjectState& state,
                                       const ReportFrame& frame) {
  return DrawFrameWithLogo(page, state, frame, LoadLogo());
}

bool PrintReport(const ProjectState& state, const ReportFrame& frame, const ReportBody& body) {
  std::unique_ptr<platform::PrintJob> job = platform::Services::Current().PrintDialog();
  if (!job) return false;
  if (frame.beforeJob) frame.beforeJob();

  // Loaded before the job begins, so that a page that needs it never begins without it.
  const platform::Result<platform::Bitmap> logo = LoadLogo();
  if (!logo && frame.logoRequired) {
    ReportError(logo.error());
    return true;
  }
  std::optional<platform::Error> logoError;
  platform::Result<void> printed;
  try {
    printed = platform::PrintOnePage(
        *job, frame.title, [&](platform::Canvas& canvas, int width, int height) {
          ReportPage page(canvas, width, height);
          if (auto drawn = DrawFrameWithLogo(page, state, frame, logo); !drawn) {
            logoError = drawn.error();
          }
          return body ? body(page) : platform::Result<void>{};
        });
  } catch (...) {
    if (logoError) ReportError(*logoError);
    throw;
  }
  if (logoError) ReportError(*logoError);
  if (!printed) ReportError(printed.error());
  return true;
}

}  // namespace mur5::report
