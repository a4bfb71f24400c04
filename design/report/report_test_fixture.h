#pragma once
// What every report test starts from: a program folder of its own holding the report logo
// (166 x 60), the program's title line, scripted services and an empty project record. Report
// tests print on recording jobs of 4800 x 6800 device pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "design/project/project_state.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"
#include "platform/core/program_folder.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/test_services.h"
#include "platform/testing/text_boxes.h"

namespace mur5::report {

inline constexpr int kReportTestWidth = 4800;
inline constexpr int kReportTestHeight = 6800;

// A text of the page at its place: the top-left corner of its cell and the cell height.
struct ReportTextAt {
  std::string text;
  int x, y, height;
};

// Expects each text at its place, found by its text and x (the same text may head blocks at
// other places).
inline void ExpectTextsAt(const platform::RecordingCanvas& page,
                          const std::vector<ReportTextAt>& texts) {
  for (const ReportTextAt& at : texts) {
    SCOPED_TRACE(at.text);
    const platform::RecordedCall* call = nullptr;
    for (const platform::RecordedCall& c : page.Calls()) {
      if (c.kind == platform::CallKind::Text && c.text == at.text && c.points[0].x == at.x) {
        call = &c;
      }
    }
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->points[0].y, at.y);
    EXPECT_EQ(call->fontHeight, at.height);
  }
}

// The texts after the results heading (ReportResultsHeading, for cooling or heating), in the
// order they were drawn: the lines of the results block.
inline std::vector<platform::RecordedCall> ReportResultLines(
    const platform::RecordingCanvas& page) {
  std::vector<platform::RecordedCall> lines;
  bool in = false;
  for (const platform::RecordedCall& c : page.CallsOf(platform::CallKind::Text)) {
    if (in) lines.push_back(c);
    in = in || c.text == ReportResultsHeading(false) || c.text == ReportResultsHeading(true);
  }
  return lines;
}

// The box a text takes on the recording canvas: its cell, as wide as the canvas measures it
// (half the cell height per character); a text run upwards (escapement 900) stands on its corner.
inline platform::Rect ReportTextBox(const platform::RecordedCall& c) {
  int characters = 0;
  for (unsigned char ch : c.text) characters += (ch & 0xC0) != 0x80;
  const int w = characters * c.fontHeight / 2;
  const platform::Point at = c.points[0];
  if (c.font.escapement == 900) return {at.x, at.y - w, at.x + c.fontHeight, at.y};
  return {at.x, at.y, at.x + w, at.y + c.fontHeight};
}

// True for a bare axis number ("12", "0.5"): the axis numbers of plans and sections keep a rule
// of their own (a number that would overlap the one before it is left out).
inline bool IsAxisNumber(const std::string& text) {
  return text.find_first_not_of("0123456789.-") == std::string::npos;
}

// Expects every text of the page inside the page and clear of every other text, with a blank
// (half the cell height) between texts side by side, in the font of the one on the left (axis
// numbers only inside the page); and no text over or against the outline of a figure drawn as a
// rectangle (a grille, a diffuser's body, a frame), a pixel at least between them. The grid
// lines of plans and sections are no figures: labels stand on them.
inline void ExpectTextsInsideAndApart(const platform::RecordingCanvas& page) {
  std::vector<const platform::RecordedCall*> texts;
  for (const platform::RecordedCall& c : page.Calls()) {
    if (c.kind == platform::CallKind::Text && !c.text.empty()) texts.push_back(&c);
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    const platform::Rect a = ReportTextBox(*texts[i]);
    EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= page.Width() && a.bottom <= page.Height())
        << "\"" << texts[i]->text << "\" leaves the page: [" << a.left << "," << a.top << " "
        << a.right << "," << a.bottom << "]";
    for (size_t j = i + 1; j < texts.size(); ++j) {
      if (IsAxisNumber(texts[i]->text) || IsAxisNumber(texts[j]->text)) continue;
      const platform::Rect b = ReportTextBox(*texts[j]);
      const int blankA = texts[i]->fontHeight / 2, blankB = texts[j]->fontHeight / 2;
      const bool apart = a.right + blankA <= b.left || b.right + blankB <= a.left ||
                         a.bottom <= b.top || b.bottom <= a.top;
      EXPECT_TRUE(apart) << "\"" << texts[i]->text << "\" at " << a.left << "," << a.top << "-"
                         << a.right << " is not a blank apart from \"" << texts[j]->text << "\" at "
                         << b.left << "," << b.top << "-" << b.right;
    }
  }
  for (const platform::RecordedCall& r : page.CallsOf(platform::CallKind::Rectangle)) {
    // The outline's pixels: right and bottom edges exclusive.
    const platform::Point corners[4] = {{r.rect.left, r.rect.top},
                                        {r.rect.right - 1, r.rect.top},
                                        {r.rect.right - 1, r.rect.bottom - 1},
                                        {r.rect.left, r.rect.bottom - 1}};
    for (const platform::RecordedCall* t : texts) {
      if (IsAxisNumber(t->text)) continue;
      const platform::Rect box = ReportTextBox(*t);
      const platform::Rect near{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
      for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(air_testing::SegmentCrossesBox(corners[k], corners[(k + 1) % 4], near))
            << "\"" << t->text << "\" at " << box.left << "," << box.top << "-" << box.right << ","
            << box.bottom << " meets the outline " << r.rect.left << "," << r.rect.top << "-"
            << r.rect.right << "," << r.rect.bottom;
      }
    }
  }
}

// The lowest pixel row reached by what was drawn after the text `from` and before the text `to`
// (a text by its box, a figure by its points or its box); -1 when nothing was.
inline int ReportLowestBetween(const platform::RecordingCanvas& page, const std::string& from,
                               const std::string& to) {
  int lowest = -1;
  bool in = false;
  for (const platform::RecordedCall& c : page.Calls()) {
    if (c.kind == platform::CallKind::Text && c.text == to) break;
    if (!in) {
      in = c.kind == platform::CallKind::Text && c.text == from;
      continue;
    }
    if (c.kind == platform::CallKind::Text) {
      lowest = std::max(lowest, ReportTextBox(c).bottom);
    } else if (!c.points.empty() && c.kind != platform::CallKind::Arc) {
      for (const platform::Point& p : c.points) lowest = std::max(lowest, p.y);
    } else {
      lowest = std::max(lowest, c.rect.bottom);
    }
  }
  return lowest;
}

// Expects every text that starts inside `region` clear of every line drawn inside it (lines,
// polylines and rectangle edges with both ends in the region): no text crosses a drawn line.
inline void ExpectTextsClearOfLines(const platform::RecordingCanvas& page,
                                    const platform::Rect& region) {
  const auto inside = [&](platform::Point p) {
    return p.x >= region.left && p.x <= region.right && p.y >= region.top && p.y <= region.bottom;
  };
  std::vector<std::pair<platform::Point, platform::Point>> segments;
  const auto add = [&](platform::Point a, platform::Point b) {
    if (inside(a) && inside(b)) segments.emplace_back(a, b);
  };
  for (const platform::RecordedCall& c : page.Calls()) {
    if (c.kind == platform::CallKind::Line || c.kind == platform::CallKind::Polyline) {
      for (size_t i = 1; i < c.points.size(); ++i) add(c.points[i - 1], c.points[i]);
    } else if (c.kind == platform::CallKind::Rectangle) {
      const platform::Point corners[4] = {{c.rect.left, c.rect.top},
                                          {c.rect.right, c.rect.top},
                                          {c.rect.right, c.rect.bottom},
                                          {c.rect.left, c.rect.bottom}};
      for (int i = 0; i < 4; ++i) add(corners[i], corners[(i + 1) % 4]);
    }
  }
  for (const platform::RecordedCall& c : page.Calls()) {
    if (c.kind != platform::CallKind::Text || c.text.empty() || !inside(c.points[0])) continue;
    const platform::Rect box = ReportTextBox(c);
    for (const auto& [a, b] : segments) {
      EXPECT_FALSE(air_testing::SegmentCrossesBox(a, b, box))
          << "\"" << c.text << "\" at " << box.left << "," << box.top << "-" << box.right << ","
          << box.bottom << " crosses the line " << a.x << "," << a.y << " - " << b.x << "," << b.y;
    }
  }
}

// The longest texts a design's room and criteria print: a 100 × 100 m room (10000 m² of floor),
// four-digit air flows and sound levels, the longest project texts the data dialog takes.
inline void UseLongestTexts(ProjectState& s) {
  s.Room_Length = 100;
  s.Room_Width = 100;
  s.Air_RatePerArea = 99.9f;
  s.Air_Flow = 99999;
  s.Air_ChangeRate = 999.9f;
  s.Room_AllowedSoundLevel = 99;
  s.Criteria_SoundIncrease = 99;
  s.Criteria_ReverberationTime = 9.9f;
  s.Project_Name = std::string(40, 'W');
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_folder.Path());
    WriteLogo(166, 60);
    Program_TitleLine() = kProgramTitle;
  }
  void TearDown() override {
    platform::SetProgramFolder(m_savedFolder);
    Program_TitleLine().clear();
  }

  // Replaces the logo with a bitmap of this size (headers only).
  void WriteLogo(int width, int height) {
    m_folder.WriteFile(kReportLogoFile, air_testing::BmpHeader(width, height));
  }

  air_testing::TempFolder m_folder;
  std::string m_savedFolder;
  air_testing::ScopedScriptedServices m_services;
  ProjectState m_state;
};

}  // namespace mur5::report
