// The grille results window over a design read from any bytes, as the window runs it: the
// checks of "Вычислить" first, then the jet picture on an image of the window's size and the
// result text. Every design either is refused by a check or runs to its end; a hang is a
// finding (the fuzzer's time-out). The product databases are missing here, so the text stops
// at its first table with the error naming it: what is fuzzed is the jets.
#include <string>

#include "design/grille/grille_catalogue.h"
#include "design/grille/grille_jet_cases.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/grille_result_text.h"
#include "design/grille/grille_validation.h"
#include "design/project/mur_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/core/recording_canvas.h"

namespace {

using air_fuzz::Check;

// No product database: every table is refused, naming it.
class NoTables final : public mur5::lookup::TableSource {
 public:
  platform::Result<platform::ProductTable> Open(const std::string& base,
                                                const std::string& table) const override {
    return platform::Fail(platform::Error{
        .code = platform::ErrorCode::DatabaseNotFound, .file = base + ".sqlite", .table = table});
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto read =
      mur5::ParseMurFile(mur5::ProjectState{},
                         std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.mur");
  if (!read) return 0;
  // The grille tab sets the size's dimensions from the stored type and size when it shows.
  mur5::ProjectState& s = *read;
  mur5::grille::Grille_SizeData(s.Grille_Type, s.Grille_SizeIndex, s.Grille_B, s.Grille_H,
                                s.Grille_A0);
  if (mur5::grille::GrilleResultsCheck(s)) return 0;
  if (mur5::grille::JetInputCheck(s)) return 0;
  platform::RecordingCanvas image(890, 506);
  mur5::grille::GrilleJetCases cases;
  mur5::grille::DrawGrilleJetPicture(image, s, cases);
  (void)mur5::grille::SeparationMessage(s, cases);
  auto text = mur5::grille::GrilleResultText(s, NoTables());
  if (!text) Check(!text.error().table.empty(), "a missing table is not named");
  return 0;
}
