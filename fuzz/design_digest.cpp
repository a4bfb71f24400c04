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

void HashColor(Hash& h, platform::Color c) { h.Int(c.r << 16 | c.g << 8 | c.b); }

void HashCall(Hash& h, const platform::RecordedCall& c) {
  h.Int(static_cast<int>(c.kind));
  h.Int(static_cast<int64_t>(c.points.size()));
  for (const platform::Point& p : c.points) {
    h.Int(p.x);
    h.Int(p.y);
  }
  for (int v : {c.rect.left, c.rect.top, c.rect.right, c.rect.bottom}) h.Int(v);
  HashColor(h, c.pen.color);
  h.Int(c.pen.width);
  h.Int(static_cast<int>(c.pen.style));
  h.Int(c.pen.clip.has_value());
  if (c.pen.clip) {
    for (int v : {c.pen.clip->left, c.pen.clip->top, c.pen.clip->right, c.pen.clip->bottom}) {
      h.Int(v);
    }
  }
  HashColor(h, c.brush.color);
  h.Int(static_cast<int>(c.brush.style));
  const platform::Font& f = c.font;
  h.Text(f.name);
  for (int v : {f.height, f.size, f.weight, int{f.italic}, int{f.underline}, f.charset,
                f.escapement, c.fontHeight}) {
    h.Int(v);
  }
  HashColor(h, f.color);
  h.Text(c.text);
  h.Text(c.bitmap.path.substr(c.bitmap.path.find_last_of('/') + 1));  // not where it runs
  h.Int(c.bitmap.width);
  h.Int(c.bitmap.height);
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
    m_hash.Int('T');
    m_hash.Text(where);
    m_hash.Text(text);
  }
  void Drawing(const platform::RecordingCanvas& canvas, const char* where) override {
    m_hash.Int('D');
    m_hash.Text(where);
    m_hash.Int(canvas.RefusedCalls());
    m_hash.Int(static_cast<int64_t>(canvas.Calls().size()));
    for (const platform::RecordedCall& c : canvas.Calls()) HashCall(m_hash, c);
  }
  void Refused(const std::string& message) override {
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
