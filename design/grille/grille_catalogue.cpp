#include "design/grille/grille_catalogue.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>

#include "platform/core/text.h"

namespace mur5::grille {
namespace {

// A nominal face size in mm.
struct SizeMm {
  int width = 0;
  int height = 0;
};

// One height of a size list: the widths of its family from `fromWidth` up.
struct HeightRow {
  int height;
  std::span<const int> widths;
  int fromWidth;
};

constexpr int kWidths35[] = {225, 325, 425, 525, 625, 825, 1025, 1225};
constexpr int kWidthsW25[] = {225, 325, 425, 525, 625, 725, 825, 925, 1025, 1125, 1225};
constexpr int kWidthsW50[] = {150, 200, 250, 300, 350,  400,  450, 500,
                              600, 700, 800, 900, 1000, 1100, 1200};
constexpr int kWidthsNx[] = {425, 525, 625, 725, 825, 925, 1025, 1125, 1225};

// Lays the rows out one after another; a row count that does not give N sizes stops the
// compilation (the throw is reached only then).
template <size_t N>
constexpr std::array<SizeMm, N> MakeSizeList(std::initializer_list<HeightRow> rows) {
  std::array<SizeMm, N> list{};
  size_t n = 0;
  for (const HeightRow& row : rows) {
    for (int width : row.widths) {
      if (width < row.fromWidth) continue;
      if (n == N) throw "size list longer than declared";
      list[n++] = SizeMm{width, row.height};
    }
  }
  if (n != N) throw "size list shorter than declared";
  return list;
}

// Types 0 to 3, 10, 13, 14 and 18 to 21.
constexpr auto kSizes35 = MakeSizeList<35>({
    {75, kWidths35, 225},
    {125, kWidths35, 225},
    {225, kWidths35, 325},
    {325, kWidths35, 425},
    {425, kWidths35, 625},
    {525, kWidths35, 1025},
});

// Type 9 (QV-1): the 35-size list without the 75 mm height.
constexpr auto kSizes27 = MakeSizeList<27>({
    {125, kWidths35, 225},
    {225, kWidths35, 325},
    {325, kWidths35, 425},
    {425, kWidths35, 625},
    {525, kWidths35, 1025},
});

// Types 4 to 7, 11, 12, 15 and 16: two families merged by height, every width not smaller than
// the height.
constexpr auto kSizes169 = MakeSizeList<169>({
    {75, kWidthsW25, 75},
    {100, kWidthsW50, 100},
    {125, kWidthsW25, 125},
    {150, kWidthsW50, 150},
    {175, kWidthsW25, 175},
    {200, kWidthsW50, 200},
    {225, kWidthsW25, 225},
    {250, kWidthsW50, 250},
    {300, kWidthsW50, 300},
    {325, kWidthsW25, 325},
    {350, kWidthsW50, 350},
    {400, kWidthsW50, 400},
    {425, kWidthsW25, 425},
    {500, kWidthsW50, 500},
    {525, kWidthsW25, 525},
});

// Types 8 and 17 (thermostatic).
constexpr auto kSizes44 = MakeSizeList<44>({
    {175, kWidthsNx, 425},
    {225, kWidthsNx, 425},
    {325, kWidthsNx, 425},
    {425, kWidthsNx, 425},
    {525, kWidthsNx, 525},
});

// Effective areas in thousandths of a square metre (8 is 0.008 m²), in size-list order, one
// line per height. Types that share a table have the same area at every size.
// PN-1
constexpr uint16_t kAreaPn1[] = {
    /* H 75: B 225..1225 */ 8,     11,  15,  18,  22,  30,  38,  45,
    /* H 125: B 225..1225 */ 15,   22,  30,  37,  45,  60,  75,  90,
    /* H 225: B 325..1225 */ 44,   59,  74,  89,  119, 149, 179,
    /* H 325: B 425..1225 */ 89,   111, 134, 179, 224, 269,
    /* H 425: B 625..1225 */ 179,  239, 299, 359,
    /* H 525: B 1025..1225 */ 373, 448,
};
// PN-2
constexpr uint16_t kAreaPn2[] = {
    /* H 75: B 225..1225 */ 7,     10,  14,  17,  20,  27,  34,  41,
    /* H 125: B 225..1225 */ 14,   21,  29,  36,  43,  57,  71,  86,
    /* H 225: B 325..1225 */ 44,   59,  73,  88,  117, 146, 176,
    /* H 325: B 425..1225 */ 89,   111, 133, 177, 221, 266,
    /* H 425: B 625..1225 */ 178,  237, 296, 356,
    /* H 525: B 1025..1225 */ 371, 446,
};
// PN-6, PN-7
constexpr uint16_t kAreaPn6[] = {
    /* H 75: B 225..1225 */ 6,     8,   11,  14,  17,  23,  28,  34,
    /* H 125: B 225..1225 */ 11,   17,  22,  28,  34,  45,  56,  68,
    /* H 225: B 325..1225 */ 33,   44,  56,  67,  89,  112, 134,
    /* H 325: B 425..1225 */ 67,   83,  100, 134, 168, 201,
    /* H 425: B 625..1225 */ 134,  178, 223, 268,
    /* H 525: B 1025..1225 */ 323, 388,
};
// QV-1
constexpr uint16_t kAreaQv1[] = {
    /* H 125: B 225..1225 */ 14,   22,  29,  36,  44,  58,  73,  87,
    /* H 225: B 325..1225 */ 44,   59,  74,  89,  118, 148, 177,
    /* H 325: B 425..1225 */ 89,   111, 133, 178, 223, 267,
    /* H 425: B 625..1225 */ 178,  238, 297, 357,
    /* H 525: B 1025..1225 */ 372, 447,
};
// QV-2
constexpr uint16_t kAreaQv2[] = {
    /* H 75: B 225..1225 */ 7,     11,  14,  18,  22,  29,  36,  43,
    /* H 125: B 225..1225 */ 15,   22,  29,  37,  44,  59,  73,  88,
    /* H 225: B 325..1225 */ 44,   59,  74,  89,  118, 148, 178,
    /* H 325: B 425..1225 */ 89,   111, 134, 178, 223, 268,
    /* H 425: B 625..1225 */ 178,  238, 298, 357,
    /* H 525: B 1025..1225 */ 373, 447,
};
// QV-5, TW-4
constexpr uint16_t kAreaQv5[] = {
    /* H 75: B 225..1225 */ 8,     11,  15,  19,  23,  30,  38,  46,
    /* H 125: B 225..1225 */ 15,   23,  31,  39,  47,  62,  78,  93,
    /* H 225: B 325..1225 */ 46,   61,  76,  91,  122, 153, 183,
    /* H 325: B 425..1225 */ 91,   114, 136, 182, 228, 273,
    /* H 425: B 625..1225 */ 181,  242, 302, 363,
    /* H 525: B 1025..1225 */ 377, 453,
};
// QV-6, TW-3
constexpr uint16_t kAreaQv6[] = {
    /* H 75: B 225..1225 */ 9,     13,  17,  21,  25,  34,  42,  51,
    /* H 125: B 225..1225 */ 17,   26,  35,  43,  52,  69,  86,  104,
    /* H 225: B 325..1225 */ 53,   71,  87,  105, 140, 174, 209,
    /* H 325: B 425..1225 */ 107,  131, 157, 211, 262, 315,
    /* H 425: B 625..1225 */ 210,  282, 349, 421,
    /* H 525: B 1025..1225 */ 437, 527,
};
// TW-1, TW-2
constexpr uint16_t kAreaTw1[] = {
    /* H 75: B 225..1225 */ 8,     11,  15,  18,  22,  30,  36,  44,
    /* H 125: B 225..1225 */ 15,   23,  31,  37,  45,  61,  74,  90,
    /* H 225: B 325..1225 */ 47,   63,  75,  91,  122, 150, 182,
    /* H 325: B 425..1225 */ 95,   113, 136, 184, 226, 274,
    /* H 425: B 625..1225 */ 182,  246, 302, 365,
    /* H 525: B 1025..1225 */ 377, 457,
};
// PN-13, PN-17, QV-3, QV-7
constexpr uint16_t kAreaPn13[] = {
    /* H 75: B 225..1225 */ 7,
    11,
    15,
    19,
    22,
    26,
    30,
    34,
    38,
    41,
    45,
    /* H 100: B 150..1200 */ 7,
    10,
    13,
    15,
    18,
    21,
    24,
    27,
    33,
    39,
    44,
    50,
    56,
    62,
    68,
    /* H 125: B 225..1225 */ 15,
    23,
    31,
    38,
    46,
    54,
    62,
    70,
    77,
    85,
    93,
    /* H 150: B 150..1200 */ 11,
    16,
    21,
    26,
    31,
    36,
    41,
    46,
    55,
    65,
    75,
    85,
    95,
    104,
    114,
    /* H 175: B 225..1225 */ 21,
    33,
    44,
    55,
    67,
    78,
    89,
    101,
    112,
    123,
    134,
    /* H 200: B 200..1200 */ 22,
    29,
    35,
    42,
    49,
    55,
    62,
    75,
    88,
    102,
    115,
    128,
    142,
    155,
    /* H 225: B 225..1225 */ 29,
    44,
    60,
    75,
    90,
    106,
    121,
    136,
    151,
    167,
    182,
    /* H 250: B 250..1200 */ 37,
    46,
    55,
    63,
    72,
    80,
    98,
    115,
    132,
    150,
    167,
    184,
    202,
    /* H 300: B 300..1200 */ 55,
    65,
    76,
    86,
    97,
    117,
    138,
    159,
    180,
    201,
    221,
    242,
    /* H 325: B 325..1225 */ 66,
    89,
    112,
    134,
    157,
    180,
    203,
    226,
    248,
    271,
    /* H 350: B 350..1200 */ 78,
    90,
    103,
    115,
    140,
    165,
    190,
    214,
    239,
    264,
    289,
    /* H 400: B 400..1200 */ 103,
    117,
    131,
    160,
    188,
    216,
    245,
    273,
    301,
    330,
    /* H 425: B 425..1225 */ 118,
    148,
    179,
    209,
    239,
    270,
    300,
    330,
    360,
    /* H 500: B 500..1200 */ 166,
    202,
    238,
    274,
    309,
    345,
    381,
    417,
    /* H 525: B 525..1225 */ 185,
    223,
    261,
    298,
    336,
    374,
    412,
    450,
};
// PN-14, PN-18, QV-4, QV-8
constexpr uint16_t kAreaPn14[] = {
    /* H 75: B 225..1225 */ 6,
    9,
    12,
    15,
    18,
    21,
    24,
    27,
    30,
    32,
    35,
    /* H 100: B 150..1200 */ 6,
    9,
    11,
    13,
    16,
    18,
    21,
    23,
    28,
    33,
    37,
    42,
    47,
    52,
    57,
    /* H 125: B 225..1225 */ 14,
    20,
    27,
    34,
    40,
    47,
    54,
    61,
    67,
    74,
    81,
    /* H 150: B 150..1200 */ 11,
    15,
    20,
    24,
    28,
    32,
    37,
    41,
    49,
    58,
    67,
    75,
    84,
    92,
    101,
    /* H 175: B 225..1225 */ 21,
    32,
    42,
    53,
    63,
    74,
    84,
    94,
    105,
    115,
    126,
    /* H 200: B 200..1200 */ 22,
    29,
    34,
    41,
    47,
    53,
    59,
    71,
    83,
    96,
    108,
    120,
    133,
    145,
    /* H 225: B 225..1225 */ 29,
    43,
    57,
    72,
    86,
    100,
    114,
    128,
    142,
    157,
    171,
    /* H 250: B 250..1200 */ 37,
    45,
    53,
    61,
    69,
    77,
    93,
    109,
    125,
    141,
    157,
    173,
    189,
    /* H 300: B 300..1200 */ 55,
    66,
    75,
    85,
    95,
    114,
    134,
    154,
    174,
    194,
    213,
    233,
    /* H 325: B 325..1225 */ 66,
    88,
    109,
    131,
    153,
    174,
    196,
    218,
    239,
    261,
    /* H 350: B 350..1200 */ 78,
    89,
    102,
    113,
    136,
    160,
    183,
    207,
    230,
    254,
    277,
    /* H 400: B 400..1200 */ 103,
    118,
    130,
    158,
    185,
    212,
    240,
    267,
    294,
    322,
    /* H 425: B 425..1225 */ 118,
    147,
    176,
    206,
    235,
    264,
    293,
    322,
    351,
    /* H 500: B 500..1200 */ 166,
    201,
    236,
    271,
    305,
    340,
    375,
    410,
    /* H 525: B 525..1225 */ 185,
    222,
    258,
    295,
    332,
    368,
    405,
    442,
};
// PN-18/NX, QV-8/NX
constexpr uint16_t kAreaNx[] = {
    /* H 175: B 425..1225 */ 29,  39,  50,  60,  70,  81,  91,  102, 112,
    /* H 225: B 425..1225 */ 39,  54,  68,  82,  96,  110, 124, 139, 153,
    /* H 325: B 425..1225 */ 61,  82,  104, 126, 147, 169, 191, 212, 234,
    /* H 425: B 425..1225 */ 82,  111, 140, 170, 199, 228, 257, 286, 315,
    /* H 525: B 525..1225 */ 140, 177, 213, 250, 287, 323, 360, 397,
};

static_assert(std::size(kAreaPn1) == kSizes35.size() && std::size(kAreaPn2) == kSizes35.size() &&
              std::size(kAreaPn6) == kSizes35.size() && std::size(kAreaQv2) == kSizes35.size() &&
              std::size(kAreaQv5) == kSizes35.size() && std::size(kAreaQv6) == kSizes35.size() &&
              std::size(kAreaTw1) == kSizes35.size());
static_assert(std::size(kAreaQv1) == kSizes27.size());
static_assert(std::size(kAreaPn13) == kSizes169.size() && std::size(kAreaPn14) == kSizes169.size());
static_assert(std::size(kAreaNx) == kSizes44.size());

struct GrilleType {
  std::string_view name;      // as the results name it
  std::string_view itemText;  // item of the type box
  std::string_view code;      // what its size labels begin with
  std::span<const SizeMm> sizes;
  std::span<const uint16_t> areas;
  std::string_view picture;
};

// Item texts: the code, three blanks, the series name.
constexpr GrilleType kTypes[kGrilleTypeCount] = {
    {"PN-1", "PN-1   АЛЮМИНИЕВАЯ РЕШЕТКА", "PN-1", kSizes35, kAreaPn1, "Graphic1.bmp"},
    {"PN-2", "PN-2   АЛЮМИНИЕВАЯ РЕШЕТКА", "PN-2", kSizes35, kAreaPn2, "Graphic2.bmp"},
    {"PN-6", "PN-6   АЛЮМИНИЕВАЯ РЕШЕТКА", "PN-6", kSizes35, kAreaPn6, "Graphic5.bmp"},
    {"PN-7", "PN-7   АЛЮМИНИЕВАЯ РЕШЕТКА", "PN-7", kSizes35, kAreaPn6, "Graphic5.bmp"},
    {"PN-13", "PN-13   АЛЮМИНИЕВАЯ РЕШЕТКА", "PN-13", kSizes169, kAreaPn13, "Graphic28.bmp"},
    {"PN-14", "PN-14   АЛЮМИНИЕВАЯ РЕШЕТКА", "PN-14", kSizes169, kAreaPn14, "Graphic29.bmp"},
    {"PN-17", "PN-17   АЛЮМИНИЕВАЯ РЕШЕТКА", "PN-17", kSizes169, kAreaPn13, "Graphic30.bmp"},
    {"PN-18", "PN-18   АЛЮМИНИЕВАЯ РЕШЕТКА", "PN-18", kSizes169, kAreaPn14, "Graphic31.bmp"},
    {"PN-18/NX", "PN-18/NX   АЛЮМИНИЕВАЯ РЕШЕТКА", "PN-18", kSizes44, kAreaNx, "Graphic32.bmp"},
    {"QV-1", "QV-1   СТАЛЬНАЯ РЕШЕТКА", "QV-1", kSizes27, kAreaQv1, "Graphic6.bmp"},
    {"QV-2", "QV-2   СТАЛЬНАЯ РЕШЕТКА", "QV-2", kSizes35, kAreaQv2, "Graphic7.bmp"},
    {"QV-3", "QV-3   СТАЛЬНАЯ РЕШЕТКА", "QV-3", kSizes169, kAreaPn13, "Graphic28.bmp"},
    {"QV-4", "QV-4   СТАЛЬНАЯ РЕШЕТКА", "QV-4", kSizes169, kAreaPn14, "Graphic29.bmp"},
    {"QV-5", "QV-5   СТАЛЬНАЯ РЕШЕТКА", "QV-5", kSizes35, kAreaQv5, "Graphic8.bmp"},
    {"QV-6", "QV-6   СТАЛЬНАЯ РЕШЕТКА", "QV-6", kSizes35, kAreaQv6, "Graphic9.bmp"},
    {"QV-7", "QV-7   СТАЛЬНАЯ РЕШЕТКА", "QV-7", kSizes169, kAreaPn13, "Graphic30.bmp"},
    {"QV-8", "QV-8   СТАЛЬНАЯ РЕШЕТКА", "QV-8", kSizes169, kAreaPn14, "Graphic31.bmp"},
    {"QV-8/NX", "QV-8/NX   СТАЛЬНАЯ РЕШЕТКА", "QV-8", kSizes44, kAreaNx, "Graphic34.bmp"},
    {"TW-1", "TW-1   РЕШЕТКА  ПОЛУКРУГЛАЯ", "TW-1", kSizes35, kAreaTw1, "Graphic16.bmp"},
    {"TW-2", "TW-2   РЕШЕТКА  ПОЛУКРУГЛАЯ", "TW-2", kSizes35, kAreaTw1, "Graphic17.bmp"},
    {"TW-3", "TW-3   РЕШЕТКА  ПОЛУКРУГЛАЯ", "TW-3", kSizes35, kAreaQv6, "Graphic18.bmp"},
    {"TW-4", "TW-4   РЕШЕТКА  ПОЛУКРУГЛАЯ", "TW-4", kSizes35, kAreaQv5, "Graphic19.bmp"},
};

const GrilleType* TypeAt(int type) { return IsGrilleType(type) ? &kTypes[type] : nullptr; }

// The type's entry at `sizeIndex`, or nullptr when the index is outside its list.
const SizeMm* SizeAt(const GrilleType& t, int sizeIndex) {
  if (sizeIndex < 0 || static_cast<size_t>(sizeIndex) >= t.sizes.size()) return nullptr;
  return &t.sizes[static_cast<size_t>(sizeIndex)];
}

std::string Label(const GrilleType& t, const SizeMm& s) {
  return std::string(t.code) + platform::Format(" %d  x  %d", s.width, s.height);
}

// mm to m, or thousandths of m² to m²: the 32-bit float nearest to the decimal value.
float Thousandths(int value) { return static_cast<float>(value / 1000.0); }

}  // namespace

bool IsGrilleType(int type) { return type >= 0 && type < kGrilleTypeCount; }

bool IsThermostaticGrille(int type) { return type == kGrillePn18Nx || type == kGrilleQv8Nx; }

std::string_view GrilleTypeName(int type) {
  const GrilleType* t = TypeAt(type);
  return t ? t->name : std::string_view();
}

std::string_view GrilleTypeItemText(int type) {
  const GrilleType* t = TypeAt(type);
  return t ? t->itemText : std::string_view();
}

std::vector<std::string> GrilleTypeItems() {
  std::vector<std::string> items;
  items.reserve(kGrilleTypeCount);
  for (const GrilleType& t : kTypes) items.emplace_back(t.itemText);
  return items;
}

std::string_view GrillePictureFile(int type) {
  const GrilleType* t = TypeAt(type);
  return t ? t->picture : std::string_view();
}

int GrilleSizeCount(int type) {
  const GrilleType* t = TypeAt(type);
  return t ? static_cast<int>(t->sizes.size()) : 0;
}

std::optional<GrilleSize> GrilleSizeAt(int type, int sizeIndex) {
  const GrilleType* t = TypeAt(type);
  if (!t) return std::nullopt;
  const SizeMm* s = SizeAt(*t, sizeIndex);
  if (!s) return std::nullopt;
  return GrilleSize{Label(*t, *s), Thousandths(s->width), Thousandths(s->height),
                    Thousandths(t->areas[static_cast<size_t>(sizeIndex)])};
}

std::vector<std::string> GrilleSizeLabels(int type) {
  std::vector<std::string> labels;
  const GrilleType* t = TypeAt(type);
  if (!t) return labels;
  labels.reserve(t->sizes.size());
  for (const SizeMm& s : t->sizes) labels.push_back(Label(*t, s));
  return labels;
}

int Grille_SizeData(int type, int sizeIndex, float& B, float& H, float& A0) {
  const GrilleType* t = TypeAt(type);
  if (!t) return kGrilleTypeOutside;
  const SizeMm* s = SizeAt(*t, sizeIndex);
  if (!s) return kGrilleIndexOutside;
  B = Thousandths(s->width);
  H = Thousandths(s->height);
  A0 = Thousandths(t->areas[static_cast<size_t>(sizeIndex)]);
  return kGrilleSizeFound;
}

}  // namespace mur5::grille
