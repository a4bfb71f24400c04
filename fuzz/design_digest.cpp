// design_digest <family> <count> [seed]: one line per design, "<index> <16 hex digits>", a hash
// of every text and every drawing call (kind, points, boxes, pen, brush, font, text, bitmap)
// that the family's windows produce for the design, through the entry points the design sweep
// runs. A refactor that changes nothing a user can see prints the same lines before and after.
//
// The designs are those of the design sweep: the working design of a random mode with one to
// four stored values moved by a factor between 0.7 and 1.4 (ints by one up or down), drawn until
// one passes the tab's check so that the real paths run; the share that passes goes to stderr.
// The designs follow from the seed alone (default 1) and nothing depends on the clock, so two
// runs print the same.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/design_sweep.h"

namespace {

using air_fuzz::SweepFamily;

// FNV-1a over texts byte by byte and over numbers a whole 64-bit word at a time (with a fold of
// the high half, as a word step would otherwise never reach the low bits): the drawings of a
// report hold hundreds of thousands of numbers.
class Hash {
 public:
  void Int(int64_t v) {
    m_value = (m_value ^ static_cast<uint64_t>(v)) * kPrime;
    m_value ^= m_value >> 32;
  }
  // With its length first, so that "ab"+"c" and "a"+"bc" differ.
  void Text(std::string_view s) {
    Int(static_cast<int64_t>(s.size()));
    for (const char c : s) m_value = (m_value ^ static_cast<unsigned char>(c)) * kPrime;
  }
  uint64_t Value() const { return m_value; }

 private:
  static constexpr uint64_t kPrime = 0x100000001b3ULL;
  uint64_t m_value = 0xcbf29ce484222325ULL;
};

// The words of one drawing call, in this order, into `sink` (a Hash, or a Tape to be hashed
// later): kind, points, box, pen (colour, width, style, clip box), brush, font, the text and
// the bitmap (its file name, not where it runs, and its size); an absent part hashes as its
// default.
template <typename Sink>
void HashCall(Sink& h, platform::CallKind kind, std::span<const platform::Point> points,
              const platform::Rect& rect, const platform::Pen& pen, const platform::Brush& brush,
              const platform::Font& font, int fontHeight, std::string_view text,
              const platform::Bitmap* bitmap) {
  const auto color = [&h](platform::Color c) { h.Int(c.r << 16 | c.g << 8 | c.b); };
  const auto box = [&h](const platform::Rect& r) {
    for (int v : {r.left, r.top, r.right, r.bottom}) h.Int(v);
  };
  h.Int(static_cast<int>(kind));
  h.Int(static_cast<int64_t>(points.size()));
  for (const platform::Point& p : points) {
    h.Int(p.x);
    h.Int(p.y);
  }
  box(rect);
  color(pen.color);
  h.Int(pen.width);
  h.Int(static_cast<int>(pen.style));
  h.Int(pen.clip.has_value());
  if (pen.clip) box(*pen.clip);
  color(brush.color);
  h.Int(static_cast<int>(brush.style));
  h.Text(font.name);
  for (int v : {font.height, font.size, font.weight, int{font.italic}, int{font.underline},
                font.charset, font.escapement, fontHeight}) {
    h.Int(v);
  }
  color(font.color);
  h.Text(text);
  const std::string_view path = bitmap != nullptr ? bitmap->path : std::string_view();
  h.Text(path.substr(path.find_last_of('/') + 1));
  h.Int(bitmap != nullptr ? bitmap->width : 0);
  h.Int(bitmap != nullptr ? bitmap->height : 0);
}

// What a Hash would be fed, kept to be fed later: a drawing's hash starts with its count of
// calls, known only at its end.
class Tape {
 public:
  void Int(int64_t v) { m_words.push_back({v, -1}); }
  void Text(std::string_view s) {
    m_words.push_back({static_cast<int64_t>(m_texts.size()), static_cast<int64_t>(s.size())});
    m_texts.append(s);
  }
  void Into(Hash& h) const {
    const std::string_view texts = m_texts;
    for (const Word& w : m_words) {
      if (w.length < 0) {
        h.Int(w.value);
      } else {
        h.Text(texts.substr(static_cast<size_t>(w.value), static_cast<size_t>(w.length)));
      }
    }
  }

 private:
  struct Word {
    int64_t value;   // the number, or where the text starts
    int64_t length;  // the text's length; -1 for a number
  };
  std::vector<Word> m_words;
  std::string m_texts;
};

// A recording canvas that keeps no calls, only their words on a tape: recording a report's
// tens of thousands of short lines as calls (each with its points, pen and font) takes most of
// the time, and the digest needs only their hash, the same as over the recorded calls.
class HashingCanvas : public platform::RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;

  int64_t Count() const { return m_count; }
  void Into(Hash& h) const { m_tape.Into(h); }

 protected:
  void DoLine(platform::Point from, platform::Point to) override {
    const platform::Point ends[] = {from, to};
    Call(platform::CallKind::Line, ends);
  }
  void DoPolyline(const std::vector<platform::Point>& points) override {
    Call(platform::CallKind::Polyline, points);
  }
  void DoRectangle(const platform::Rect& r) override { Call(platform::CallKind::Rectangle, {}, r); }
  void DoEllipse(const platform::Rect& r) override { Call(platform::CallKind::Ellipse, {}, r); }
  void DoFillRect(const platform::Rect& r) override { Call(platform::CallKind::FillRect, {}, r); }
  void DoArc(const platform::Rect& box, platform::Point start, platform::Point end) override {
    const platform::Point rays[] = {start, end};
    Call(platform::CallKind::Arc, rays, box);
  }
  void DoTextOut(int x, int y, const std::string& utf8) override {
    const platform::Point corner[] = {{x, y}};
    Call(platform::CallKind::Text, corner, {}, utf8);
  }
  void DoStretchDraw(const platform::Rect& r, const platform::Bitmap& bitmap) override {
    Call(platform::CallKind::StretchDraw, {}, r, {}, &bitmap);
  }

 private:
  void Call(platform::CallKind kind, std::span<const platform::Point> points,
            const platform::Rect& rect = {}, std::string_view text = {},
            const platform::Bitmap* bitmap = nullptr) {
    ++m_count;
    HashCall(m_tape, kind, points, rect, pen, brush, font, FontCellHeight(font), text, bitmap);
  }

  Tape m_tape;
  int64_t m_count = 0;
};

// With AIR_DIGEST_SHOW set, every text goes to stderr as well, to find what differs.
bool Shown() {
  static const bool shown = std::getenv("AIR_DIGEST_SHOW") != nullptr;
  return shown;
}

// Hashes everything a design's entry points produce, in order.
class HashingProbe : public air_fuzz::SweepProbe {
 public:
  void Call(const char* what, const std::function<void()>& call) override {
    m_hash.Int('C');
    m_hash.Text(what);
    call();
  }
  void Text(const std::string& text, const char* where) override {
    if (Shown()) std::fprintf(stderr, "%s: %s\n", where, text.c_str());
    m_hash.Int('T');
    m_hash.Text(where);
    m_hash.Text(text);
  }
  std::unique_ptr<platform::RecordingCanvas> NewCanvas(int width, int height,
                                                       int pixelsPerInch) override {
    return std::make_unique<HashingCanvas>(width, height, pixelsPerInch);
  }
  void Drawing(const platform::RecordingCanvas& canvas, const char* where) override {
    const auto& hashed = static_cast<const HashingCanvas&>(canvas);  // made by NewCanvas
    if (Shown()) std::fprintf(stderr, "%s: %lld calls\n", where, (long long)hashed.Count());
    m_hash.Int('D');
    m_hash.Text(where);
    m_hash.Int(canvas.RefusedCalls());
    m_hash.Int(hashed.Count());
    hashed.Into(m_hash);
  }
  void Refused(const std::string& message) override {
    if (Shown()) std::fprintf(stderr, "refused: %s\n", message.c_str());
    m_hash.Int('R');
    m_hash.Text(message);
    m_refused = true;
  }

  uint64_t Value() const { return m_hash.Value(); }
  bool WasRefused() const { return m_refused; }

 private:
  Hash m_hash;
  bool m_refused = false;
};

// SplitMix64: the same numbers from the same seed on every machine.
class Random {
 public:
  explicit Random(uint64_t seed) : m_state(seed) {}
  uint64_t Next() {
    uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }  // [0, 1)

 private:
  uint64_t m_state;
};

void PutWord(std::vector<uint8_t>& bytes, uint32_t w) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(w >> (8 * i)));
}

// One draw of a design: the family, a mode and one to four moved values, as the sweep's input.
std::vector<uint8_t> DrawDesign(size_t familyIndex, const SweepFamily& family, Random& random) {
  const uint32_t mode = random.Below(static_cast<uint32_t>(family.modes));
  std::vector<uint8_t> bytes{static_cast<uint8_t>(familyIndex), static_cast<uint8_t>(mode)};
  const mur5::ProjectState base = family.design(static_cast<int>(mode));
  const uint32_t moved = 1 + random.Below(4);
  for (uint32_t i = 0; i < moved; ++i) {
    const uint32_t at = random.Below(static_cast<uint32_t>(family.fields.size()));
    const air_fuzz::SweepField& field = family.fields[at];
    bytes.push_back(static_cast<uint8_t>(at));
    if (field.real != nullptr) {
      const double factor = 0.7 + 0.7 * random.Unit();
      PutWord(bytes, std::bit_cast<uint32_t>(static_cast<float>(base.*field.real * factor)));
    } else {
      const int step = random.Below(2) == 0 ? -1 : 1;
      PutWord(bytes, static_cast<uint32_t>(base.*field.whole + step));
    }
  }
  return bytes;
}

// Design `index`: the first of four draws that passes the tab's check, or the last draw. Moving
// a room's length alone breaks its placement, so about half the draws fail; four draws let
// nearly every design run the real paths while a few still show the refusals.
air_fuzz::SweepDesign DesignOf(size_t familyIndex, const SweepFamily& family, uint64_t seed,
                               uint64_t index) {
  Random random(seed * 0x2545f4914f6cdd1dULL + index);
  air_fuzz::SweepDesign design;
  for (int draw = 0; draw < 4; ++draw) {
    const std::vector<uint8_t> bytes = DrawDesign(familyIndex, family, random);
    design = air_fuzz::SweepDesignOf(bytes.data(), bytes.size(), {});
    mur5::ProjectState checked = design.state;
    if (family.show != nullptr) family.show(checked);
    if (!family.check(checked)) break;
  }
  return design;
}

int Usage() {
  std::fprintf(stderr, "usage: design_digest <family> <count> [seed]\nfamilies:");
  for (const SweepFamily& f : air_fuzz::SweepFamilies()) std::fprintf(stderr, " %s", f.name);
  std::fprintf(stderr, "\n");
  return 2;
}

// A whole number from `text`, or false.
bool ParseCount(const char* text, uint64_t& value) {
  char* end = nullptr;
  if (*text == '\0' || *text == '-') return false;
  value = std::strtoull(text, &end, 10);
  return *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) return Usage();
  const std::vector<SweepFamily>& families = air_fuzz::SweepFamilies();
  size_t familyIndex = families.size();
  for (size_t i = 0; i < families.size(); ++i) {
    if (std::strcmp(argv[1], families[i].name) == 0) familyIndex = i;
  }
  uint64_t count = 0, seed = 1;
  if (familyIndex == families.size() || !ParseCount(argv[2], count) ||
      (argc == 4 && !ParseCount(argv[3], seed))) {
    return Usage();
  }
  air_fuzz::UseSweepData();
  const SweepFamily& family = families[familyIndex];
  uint64_t passed = 0;
  for (uint64_t i = 0; i < count; ++i) {
    air_fuzz::SweepDesign design = DesignOf(familyIndex, family, seed, i);
    HashingProbe probe;
    air_fuzz::RunSweepDesign(family, design.state, probe);
    passed += probe.WasRefused() ? 0 : 1;
    std::printf("%llu %016llx\n", static_cast<unsigned long long>(i),
                static_cast<unsigned long long>(probe.Value()));
  }
  std::fprintf(stderr, "%s: %llu designs, %llu pass the tab's check\n", family.name,
               static_cast<unsigned long long>(count), static_cast<unsigned long long>(passed));
  return 0;
}
