#pragma once
// The mass estimate of a silencer with its additional requests: a casing layout that divides
// the casing's developed width into pieces fitting a sheet width U, then the masses of the
// casing pieces, of the splitter parts that scale with the number of splitters and the length,
// of the options and of a few fixed parts.
//
// Layout search: the starting sheet width U0 follows from L (250 < L <= 1000: 1990 mm;
// <= 2000: 990; <= 2500: 1240; <= 3000: 1490); for U = U0, U0 - 5, ... down to U0 - 500 the
// layouts are tried in the order of their numbers, and the first that fits wins. A length of
// 250 mm or less or above 3000 mm has no starting width: no layout is searched and the casing
// pieces add nothing (the check block keeps L within 500..3000 mm).
//
// The layouts not declared here (4 to 7 and 14 to 19) need a remainder piece of at least 100 mm
// and at most 0 mm, so they never fit and are left out of the search.

#include "silencer/core/silencer_state.h"

namespace rq {

// The estimate in kg into `mass`, for n splitters of thickness d, width B, height H, length L
// and gap s (mm), the series (0 = RQ-2) and the option flags (0/1). Clears `pieces`, then fills
// them with the layout found. Every width and partial sum is held as a 32-bit float.
void tm_project(CasingPieces& pieces, float& mass, int n, float d, float B, float H, float L,
                float s, int series, int perforated, int foil, int screen, int rails);

// The layouts at sheet width U (mm): 1 when the layout fits, after writing its pieces from the
// first entry on; 0, writing nothing, when it does not. Every bound includes its equality.
//   1  n odd 1..7:   2B + 2H + 30 <= U                 (2B + 2H + 30) x 1
//   2  n even 2..8:  2B + 2H + 30 <= U                 (2B + 2H + 30) x 1
//   3  n even 2..8:  U - 100 <= B + H + 30 <= U        (B + H + 30) x 2
//   8  any n:        2B + 2H + 30 <= U                 (2B + 2H + 30) x 1
//   9  any n:        2B + H + 80 <= U <= 2B + 2H - 40  U x 1, (2B + 2H + 60 - U) x 1
//  10  any n:        B + H + 30 <= U <= B + 2H - 20    U x 1, (2B + 2H + 60 - U) x 1
//  11  any n:        B + 80 <= U <= B + H - 40         U x 2, (B + H + 60 - U) x 2
//  12  any n:        B + H/2 + 55 <= U <= B + H - 5    U x 1, U x 1, (2B + 2H + 90 - 2U) x 1
//  13  n even:       B/2 + 55 <= U <= B/2 + H/2 - 20 and a remainder B + H - 1890 of 0 mm
//                    (its upper limit is 0)            U x 2, U x 2, 0 x 2
// The legacy layouts kanal_limit4, kanal_limit5, kanal_limit6, kanal_limit7 and kanal_limit14 …
// kanal_limit19 are not written: each requires a remainder piece of at least 100 mm under an
// upper limit that is never set and so is 0, so none of them can fit and the search passes them
// by (as the legacy search did, in their places between the others).
int kanal_limit1(CasingPieces& pieces, int n, float U, float d, float B, float H, float L, float s);
int kanal_limit2(CasingPieces& pieces, int n, float U, float d, float B, float H, float L, float s);
int kanal_limit3(CasingPieces& pieces, int n, float U, float d, float B, float H, float L, float s);
int kanal_limit8(CasingPieces& pieces, int n, float U, float d, float B, float H, float L, float s);
int kanal_limit9(CasingPieces& pieces, int n, float U, float d, float B, float H, float L, float s);
int kanal_limit10(CasingPieces& pieces, int n, float U, float d, float B, float H, float L,
                  float s);
int kanal_limit11(CasingPieces& pieces, int n, float U, float d, float B, float H, float L,
                  float s);
int kanal_limit12(CasingPieces& pieces, int n, float U, float d, float B, float H, float L,
                  float s);
int kanal_limit13(CasingPieces& pieces, int n, float U, float d, float B, float H, float L,
                  float s);

}  // namespace rq
