#include "platform/testing/reference_check.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace air_testing {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string ResolvePath(const std::string& path) {
  return std::filesystem::path(path).is_absolute() ? path : SourceDir() + path;
}

// The command that regenerates the current test's references.
std::string RegenerateHint() {
  std::string binary = "<test binary>";
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) binary = exe.filename().string();
  std::string filter;
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    filter = std::string(" --gtest_filter=") + info->test_suite_name() + "." + info->name();
  }
  return "AIR_UPDATE_REFERENCES=1 build/tests/" + binary + filter;
}

bool UpdateRequested() {
  const char* v = std::getenv("AIR_UPDATE_REFERENCES");
  return v && *v && std::string(v) != "0";
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

::testing::AssertionResult DiffersFrom(const std::string& expected, const std::string& actual,
                                       const std::string& what, const std::string& path) {
  std::string diff = LineDiff(expected, actual);
  if (diff.empty()) diff = "(the texts differ only in line ends or a final line end)\n";
  return ::testing::AssertionFailure()
         << "output differs from " << what << " " << path << " (- " << what << ", + actual):\n"
         << diff;
}

}  // namespace

std::string LineDiff(const std::string& expected, const std::string& actual, int maxLines) {
  std::vector<std::string> a = SplitLines(expected), b = SplitLines(actual);
  // Common head and tail first; a longest-common-subsequence table for the rest, as long as it
  // stays small, else the rest is shown as removed and added whole.
  size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
    ++tail;
  }
  size_t n = a.size() - head - tail, m = b.size() - head - tail;
  if (n == 0 && m == 0) return {};

  struct Op {
    char sign;
    size_t line;  // 1-based, in the file the line comes from
    const std::string* text;
  };
  std::vector<Op> ops;
  if (n * m <= 4'000'000) {
    std::vector<std::vector<unsigned>> lcs(n + 1, std::vector<unsigned>(m + 1, 0));
    for (size_t i = n; i-- > 0;) {
      for (size_t j = m; j-- > 0;) {
        lcs[i][j] = a[head + i] == b[head + j] ? lcs[i + 1][j + 1] + 1
                                               : std::max(lcs[i + 1][j], lcs[i][j + 1]);
      }
    }
    size_t i = 0, j = 0;
    while (i < n || j < m) {
      if (i < n && j < m && a[head + i] == b[head + j]) {
        ++i;
        ++j;
      } else if (j < m && (i == n || lcs[i][j + 1] >= lcs[i + 1][j])) {
        ops.push_back({'+', head + j + 1, &b[head + j]});
        ++j;
      } else {
        ops.push_back({'-', head + i + 1, &a[head + i]});
        ++i;
      }
    }
  } else {
    for (size_t i = 0; i < n; ++i) ops.push_back({'-', head + i + 1, &a[head + i]});
    for (size_t j = 0; j < m; ++j) ops.push_back({'+', head + j + 1, &b[head + j]});
  }

  std::string out;
  int shown = 0;
  for (const Op& op : ops) {
    if (shown == maxLines) {
      out += "... " + std::to_string(ops.size() - static_cast<size_t>(shown)) +
             " more differing lines\n";
      break;
    }
    out += std::string(1, op.sign) + std::to_string(op.line) + ": " + *op.text + "\n";
    ++shown;
  }
  return out;
}

::testing::AssertionResult MatchesReference(const std::string& actual,
                                            const std::string& referencePath) {
  std::string path = ResolvePath(referencePath);
  std::string header = "# Reference output of a test; regenerate with: " + RegenerateHint();

  if (UpdateRequested()) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << header << "\n" << actual;
    out.close();
    if (!out) return ::testing::AssertionFailure() << "cannot write reference " << path;
    return ::testing::AssertionSuccess() << "reference " << path << " written";
  }

  std::string expected;
  if (!ReadFile(path, expected)) {
    return ::testing::AssertionFailure()
           << "reference " << path << " is missing; create it with: " << RegenerateHint();
  }
  if (expected.starts_with("#")) {
    size_t eol = expected.find('\n');
    expected = eol == std::string::npos ? std::string() : expected.substr(eol + 1);
  }
  if (expected == actual) return ::testing::AssertionSuccess();
  return DiffersFrom(expected, actual, "reference", path)
         << "If the change is intended, regenerate with: " << RegenerateHint();
}

::testing::AssertionResult MatchesGoldenFile(const std::string& actual,
                                             const std::string& goldenPath) {
  std::string path = ResolvePath(goldenPath);
  std::string expected;
  if (!ReadFile(path, expected)) {
    return ::testing::AssertionFailure() << "golden file " << path << " is missing";
  }
  if (expected == actual) return ::testing::AssertionSuccess();
  return DiffersFrom(expected, actual, "golden file", path);
}

}  // namespace air_testing
