#pragma once
// The frame of every printed report of the design program: the print dialog, one print job
// of one page, the font, the title at the top left, the logo at the top right, the program's
// title line at the foot and the block of project data under the title. The report's body is
// drawn between the frame and the end of the job.
//
// Two layouts: the criteria layout (the project block lower, its lines on the running
// position, which the body continues) and the result layout (the project block higher, at
// fixed places; each result report places its own blocks from 0.16 H downwards).

#include <functional>
#include <string>

#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "platform/core/error.h"

namespace mur5::report {

enum class ReportLayout { Criteria, Result };

inline constexpr const char* kCriteriaReportTitle = "Критерии для расчета";
inline constexpr const char* kResultReportTitle = "Расчет воздухораспределения";
// Every report prints this logo from the program folder, whatever the screen's resolution.
inline constexpr const char* kReportLogoFile = "sorvel 166x60.bmp";

struct ReportFrame {
  std::string title;
  ReportLayout layout = ReportLayout::Result;
  // Left and right edges of the logo, fractions of W; the ceiling nozzle report moves the
  // band to 0.77 W .. 0.97 W.
  double logoLeft = 0.76;
  double logoRight = 0.96;
  // true: the logo is loaded once the dialog is confirmed, before the job begins, and a logo
  // that cannot be loaded prints nothing (its error is shown and no job is begun); false: the
  // page is printed without it.
  bool logoRequired = false;
  // Run once the dialog is confirmed and before the job begins: what the report must tell the
  // user, so that no message box stands over an open job.
  std::function<void()> beforeJob = nullptr;
};

// Draws the frame on `page`: font "Arial", character set 204, black; the title; the logo from
// ProgramFolder() + kReportLogoFile; the footer Program_TitleLine(); the project block from
// `state`'s five project texts. In the criteria layout it leaves the running position 0.05 H
// below the last project line, where the body's first heading goes. The font is left as
// Arial, character set 204, black.
//
// A logo that cannot be loaded is left out and its error returned; everything else is drawn
// all the same.
platform::Result<void> DrawReportFrame(ReportPage& page, const ProjectState& state,
                                       const ReportFrame& frame);

// The body of a report, drawn after the frame; an error value abandons the page.
using ReportBody = std::function<platform::Result<void>(ReportPage&)>;

// Prints one report: shows the print dialog (Services::PrintDialog); on cancel nothing is begun
// and false is returned. Otherwise it runs `beforeJob`, begins the job, draws the frame and then
// `body`, and ends the job, which sends the page to the printer; it returns true.
//
// Failures are shown once each in the error box in the program's words (DescribeError): a
// printer that will not begin (nothing is printed); a logo that cannot be loaded (the page is
// printed without it, or nothing is begun under `logoRequired`); an error from `body` (the job
// is aborted); a job that cannot be ended.
// An exception from `body` aborts the job and goes on to the caller (the event handler's box).
// Either way no job is left open.
// Also known as `ReportPageFrame`.
bool PrintReport(const ProjectState& state, const ReportFrame& frame, const ReportBody& body);

}  // namespace mur5::report
