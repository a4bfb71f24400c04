#pragma once
// Small files for tests: a temporary folder that removes itself, whole-file reads and writes,
// and product databases built
// cell by cell in the layout the programs read (`<base>.sqlite`, REAL columns in positional
// order, rows in insertion order, NULL for an empty cell).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace air_testing {

// A fresh folder under the system's temporary folder, removed with its contents on
// destruction.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder with a trailing '/'.
  const std::string& Path() const { return m_path; }
  // Path() + name.
  std::string File(const std::string& name) const { return m_path + name; }
  // Writes `bytes` to Path() + name and returns that path.
  std::string WriteFile(const std::string& name, const std::string& bytes) const;
  // The names of the files and folders now in the folder, sorted.
  std::vector<std::string> Names() const;
  // Makes the named pipe Path() + name (which blocks a reader that opens it) and returns its
  // path.
  std::string MakePipe(const std::string& name) const;

 private:
  std::string m_path;
};

// The file and info headers of a BMP picture of `width` x `height` (negative: top-down), 24
// bits per pixel, without pixel data: enough for a loader that reads the size.
std::string BmpHeader(int32_t width, int32_t height);

// While it lives, no file this process writes grows beyond `bytes` bytes: a write past that
// fails with EFBIG (the signal that would end the process is ignored), as a full disk or a
// user's file-size limit makes a write fail midway.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long m_soft;
  void (*m_handler)(int);
};

// Writes `bytes` to `path`, replacing the file; a failure fails the test.
void WriteBytes(const std::string& path, const std::string& bytes);
// The whole file at `path`; empty when it cannot be read.
std::string ReadBytes(const std::string& path);

using FixtureCell = std::optional<double>;  // nullopt: an empty (NULL) cell
using FixtureRow = std::vector<FixtureCell>;

struct FixtureTable {
  std::string name;  // any name; quoted in SQL, so '%', '-' and blanks are fine
  int fields = 0;    // number of columns; a shorter row leaves its last cells NULL
  std::vector<FixtureRow> rows;
  // Tables that name their rows in text (the criteria database): the first `textFields`
  // columns are TEXT columns, filled from texts[r] (a shorter list leaves NULL), and the
  // `fields` REAL columns of `rows` follow them. Columns are named "f<position>".
  int textFields = 0;
  std::vector<std::vector<std::string>> texts{};
};

// Every cell `value`.
FixtureTable ConstantTable(const std::string& name, int rows, int fields, double value);
// Cell (r, c) = start + r * rowStep + c * fieldStep: easy to interpolate by hand.
FixtureTable RampTable(const std::string& name, int rows, int fields, double start, double rowStep,
                       double fieldStep);

// Writes `folder` + `base` + ".sqlite" holding `tables` (replacing an existing file) and
// returns its path. A failure is reported to GoogleTest as a fatal failure of the test.
std::string WriteProductDatabase(const std::string& folder, const std::string& base,
                                 const std::vector<FixtureTable>& tables);

}  // namespace air_testing
