/*
 * Checks the strand model as plain functions, without running a game. Letters are the common
 * ground: the pairing rules judge both the primase questions and the polymerase strands made from
 * seeded random numbers. Sizes pass through a clamp first, because a question can only be drawn
 * when its start range is not empty. The row tests then tie a strand offset to the rows on show
 * and to the one row that is level with the primase. Most tests walk a table of cases or many
 * seeds, with the failing case named in the message.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "minigames/memory/dna/DnaModel.h"

using namespace Mindolo::MiniGamesCollection::MG_DNA;

namespace {

TEST(DnaPairs, OnlyOneLetterThatPairsCompletesALetter) {
    struct Case {
        const char* acid1;
        const char* attempt;
        bool valid;
    };
    // The false cases cover equal letters, two letters that do not pair, an unknown letter on
    // either side, and attempts that are not one letter long. "TA" fails although its first letter
    // pairs with A, so the length counts as well.
    for (const Case& c :
         {Case{"A", "T", true}, Case{"T", "A", true}, Case{"C", "G", true}, Case{"G", "C", true},
          Case{"A", "A", false}, Case{"A", "C", false}, Case{"G", "G", false}, Case{"A", "X", false},
          Case{"X", "T", false}, Case{"A", "", false}, Case{"A", "TA", false}, Case{"A", "_", false}}) {
        EXPECT_EQ(IsValidPair(c.acid1, c.attempt), c.valid) << c.acid1 << " + " << c.attempt;
    }
    // Taking the partner twice must give the letter back, so no two letters may share a partner.
    // The gap sign has no partner and yields kMissing.
    for (char a : acidNames) EXPECT_EQ(Partner(Partner(a)), a);
    EXPECT_EQ(Partner('_'), kMissing);
}

TEST(DnaPrimase, ClampedSizesAlwaysLeaveRoomForTheSegment) {
    struct Case {
        int x, z, wantX, wantZ;
    };
    // The least strand is 2x + 1. For a primer of 5, a strand of 10 gives the range [5, 5), which
    // is empty, while 11 gives [5, 6) with the single start 5. That is why both 4 and 10 become
    // 11, and why 0, 0 ends as 1, 3.
    for (const Case& c :
         {Case{2, 20, 2, 20}, Case{0, 0, 1, 3}, Case{-1, INT_MIN, 1, 3}, Case{5, 4, 5, 11},
          Case{5, 10, 5, 11}, Case{INT_MAX, INT_MAX, primase::kMaxPrimer, primase::kMaxStrand},
          Case{1, INT_MAX, 1, primase::kMaxStrand}}) {
        int x = c.x, z = c.z;
        primase::ClampSizes(x, z);
        EXPECT_EQ(x, c.wantX) << c.x << "," << c.z;
        EXPECT_EQ(z, c.wantZ) << c.x << "," << c.z;
    }
    // Whatever comes, the segment's start range [z / 2, z - x) is not empty.
    for (int x0 : {INT_MIN, -3, 0, 1, 2, 5, 9, 10, 40, INT_MAX})
        for (int z0 : {INT_MIN, -1, 0, 1, 2, 3, 4, 10, 19, 20, 21, 1999, 5000, INT_MAX}) {
            // ClampSizes changes its arguments in place, so copies go in and x0 and z0 stay intact
            // for the loops and the message.
            int x = x0, z = z0;
            primase::ClampSizes(x, z);
            EXPECT_GE(x, 1);
            EXPECT_LT(z / 2, z - x) << "x " << x0 << " z " << z0;
        }
}

TEST(DnaPrimase, EveryQuestionHasASegmentThePrimerPairsWith) {
    struct Size {
        int x, z;
    };
    // The sizes 1 with 3, 5 with 11 and 9 with 19 are the tightest allowed and leave one possible
    // start each. The others give the draw some choice.
    for (const Size s : {Size{2, 20}, Size{1, 3}, Size{5, 11}, Size{5, 50}, Size{9, 19}, Size{3, 2000}}) {
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            eng::Random random(seed);
            // Generate takes the strand length before the primer length, the reverse of
            // ClampSizes. Both are ints, so swapping them would compile.
            const primase::Question q = primase::Generate(s.z, s.x, random);
            SCOPED_TRACE(testing::Message() << "x " << s.x << " z " << s.z << " seed " << seed);
            ASSERT_EQ(static_cast<int>(q.dnaAcids.size()), s.z);
            ASSERT_EQ(static_cast<int>(q.primerAcids.size()), s.x);
            ASSERT_GE(q.segmentStart, s.z / 2);
            // The upper bound is strict, so at least one letter follows the segment. With 20 and 2
            // the last start is 17, the segment covers 17 and 18, and letter 19 is left over.
            ASSERT_LT(q.segmentStart, s.z - s.x);
            ASSERT_TRUE(primase::SegmentMatches(q.dnaAcids, q.primerAcids, q.segmentStart));
            for (char a : q.dnaAcids) ASSERT_GE(AcidIndex(a), 0);
            // What the primase shows pairs, tile by tile, with the strand's segment.
            for (int t = 0; t < s.x; ++t) {
                // The asserts above keep segmentStart + t inside the strand, so this index needs
                // no check of its own.
                const std::string strand(1, q.dnaAcids[static_cast<size_t>(q.segmentStart + t)]);
                ASSERT_TRUE(IsValidPair(strand, std::string(1, q.primerTiles[static_cast<size_t>(t)])));
            }
        }
    }
}

TEST(DnaPrimase, TheSegmentStartsInTheSecondHalfOfATwentyLetterStrand) {
    // A set compared for equality catches both a start outside the range and one that is never
    // drawn. The range runs from 20 / 2 = 10 to 20 - 2 - 1 = 17, and 500 seeds give each of the
    // eight starts ample chance to turn up.
    std::set<int> starts;
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        eng::Random random(seed);
        starts.insert(primase::Generate(20, 2, random).segmentStart);
    }
    EXPECT_EQ(starts, (std::set<int>{10, 11, 12, 13, 14, 15, 16, 17}));
}

TEST(DnaPrimase, ASegmentRunningPastTheStrandIsNeverCompared) {
    // From 2 the strand reads C, G, the primer's own letters in the same order. From 3 only G is
    // left for a primer of two, 4 and -1 lie outside the strand, and an empty primer matches
    // nowhere, even at a valid start.
    EXPECT_TRUE(primase::SegmentMatches("ATCG", "CG", 2));
    EXPECT_FALSE(primase::SegmentMatches("ATCG", "GA", 3));
    EXPECT_FALSE(primase::SegmentMatches("ATCG", "G", 4));
    EXPECT_FALSE(primase::SegmentMatches("ATCG", "A", -1));
    EXPECT_FALSE(primase::SegmentMatches("ATCG", "", 0));
}

TEST(DnaRows, TheLevelOffsetPutsThatRowLevelWithThePrimase) {
    const int h = 800, length = 50, pool = PoolSize(h);
    EXPECT_EQ(pool, 12);
    // Rows 0 and 49 are the strand's ends, where neighbours exist on one side only. The level row
    // must still be found there.
    for (int i : {0, 1, 10, 17, 49}) {
        const auto rows = RowsShown(primase::LevelOffset(i, h), h, length, pool);
        // The -1 stands for no level row yet. It makes a second level row fail inside the loop and
        // a missing one fail after it.
        int level = -1;
        for (const ShownRow& r : rows)
            if (primase::IsLevel(r.e, h)) {
                EXPECT_EQ(level, -1) << "two rows level at " << i;
                level = r.index;
            }
        EXPECT_EQ(level, i);
    }
    // Half a row either way is the edge of level.
    EXPECT_TRUE(primase::IsLevel(400 + 39.9f, h));
    // The bound is strict: a row at 439.9 is level and one at 440 is not.
    EXPECT_FALSE(primase::IsLevel(400 + 40, h));
}

TEST(DnaRows, RowsFillTheAreaWithinThePoolAndStopAtTheStrandsEnds) {
    struct Case {
        float dnaY;
        int first, count;
    };
    const int h = 800, length = 30, pool = PoolSize(h);
    // Rows are 80 apart, so offset 0 shows 11 of them in 800 units, both edges included. Offset 40
    // pushes row 0 out and leaves rows 1 to 10, and 2000 / 80 = 25 leaves rows 25 to 29. The
    // values of 1e30 lie far outside the range of int, where a plain cast would be undefined, and
    // must give no rows.
    for (const Case& c : {Case{0, 0, 11}, Case{-400, 0, 6}, Case{40, 1, 10}, Case{2000, 25, 5},
                          Case{-900, 0, 0}, Case{5000, 0, 0}, Case{1e30f, 0, 0}, Case{-1e30f, 0, 0}}) {
        const auto rows = RowsShown(c.dnaY, h, length, pool);
        SCOPED_TRACE(c.dnaY);
        ASSERT_EQ(static_cast<int>(rows.size()), c.count);
        ASSERT_LE(static_cast<int>(rows.size()), pool);
        // Calling front() on an empty vector is undefined, so the first index is compared only
        // when rows exist. In the empty cases the listed 0 has no meaning.
        if (!rows.empty()) {
            EXPECT_EQ(rows.front().index, c.first);
        }
        for (size_t k = 0; k < rows.size(); ++k) {
            EXPECT_GE(rows[k].e, 0);
            EXPECT_LE(rows[k].e, h);
            if (k > 0) {
                EXPECT_EQ(rows[k].index, rows[k - 1].index + 1);
            }
        }
    }
}

TEST(DnaPolymerase, FivePairsAreWholeAndEveryOtherCanBeCompleted) {
    // Six is the shortest strand that still has a pair to complete after the five whole ones.
    for (int z : {6, 10, 40}) {
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            eng::Random random(seed);
            const std::string pairs = polymerase::MakePairs(z, false, random);
            SCOPED_TRACE(testing::Message() << "z " << z << " seed " << seed);
            ASSERT_EQ(static_cast<int>(pairs.size()), 2 * z);
            for (int i = 0; i < z; ++i) {
                // Pair i sits at characters 2i and 2i + 1: the given letter, then its partner or
                // the gap sign.
                const char a = pairs[static_cast<size_t>(2 * i)], b = pairs[static_cast<size_t>(2 * i + 1)];
                ASSERT_GE(AcidIndex(a), 0);
                if (i < polymerase::kCompletePairs) {
                    ASSERT_TRUE(IsValidPair(std::string(1, a), std::string(1, b)));
                } else {
                    ASSERT_EQ(b, kMissing);
                    // The button the hand points at is the letter that pairs.
                    const int button = polymerase::ButtonFor(a);
                    ASSERT_GE(button, 0);
                    ASSERT_TRUE(IsValidPair(std::string(1, a),
                                            std::string(1, acidNames[static_cast<size_t>(button)])));
                }
            }
        }
    }
    eng::Random random(1);
    // With the flag set the first letters cycle through A, T, C, G instead of being drawn. Pairs 0
    // to 4 are whole, and pairs 5 and 6 start with T and C (5 % 4 = 1, 6 % 4 = 2) and stay open.
    EXPECT_EQ(polymerase::MakePairs(7, true, random),
              "ATTACGGCAT"
              "T_C_");
}

TEST(DnaPolymerase, CataloguePairsAlwaysLeaveOneToComplete) {
    struct Case {
        int given, used;
    };
    // A length of 5 would consist of whole pairs only and leave nothing to answer, so it rises to
    // 6 like everything below it.
    for (const Case& c : {Case{10, 10}, Case{6, 6}, Case{5, 6}, Case{0, 6}, Case{INT_MIN, 6},
                          Case{INT_MAX, polymerase::kMaxPairs}}) {
        EXPECT_EQ(polymerase::ClampLength(c.given), c.used) << c.given;
    }
}

TEST(DnaPolymerase, TheStrandRisesUntilTheCurrentPairIsAmongTheTopThree) {
    struct Case {
        int place, pool;
        float step;
    };
    // Places 0 to 2 need no movement. Beyond them the step is (place - 2) * 30 / pool: place 3 of
    // 12 gives 2.5, place 5 gives 7.5, and place 11 of 11 gives 270 / 11. An empty pool gives 0
    // instead of a division by zero.
    for (const Case& c : {Case{0, 12, 0}, Case{2, 12, 0}, Case{3, 12, 2.5f}, Case{5, 12, 7.5f},
                          Case{11, 11, 24.545454f}, Case{4, 0, 0}}) {
        EXPECT_FLOAT_EQ(polymerase::StrandStep(c.place, polymerase::kSpeed, c.pool), c.step) << c.place;
    }
}

}  // namespace
