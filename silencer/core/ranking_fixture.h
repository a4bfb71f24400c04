#pragma once
// Ranking tables for the tests of the silencer search, simple enough to work out by hand.
//
// LinearRanking(): in both tables the cell of length block k, height row r and splitter count n
// (k, r from 0) is 100·(9 − n) + 10·r + k, so fewer splitters rank higher, and a taller or
// longer silencer a little higher.

#include <string>

#include "silencer/core/silencer_state.h"

namespace rq::testing {

RankingTables LinearRanking();

// Writes pb100.dat and pb200.dat of `tables` into `folder`.
void WriteRankingFiles(const std::string& folder, const RankingTables& tables);

}  // namespace rq::testing
