/*
 * Traces beams over 7x7 boards that are hand-written, stored or generated, and checks cell
 * directions, crossings, completion and the builder's record of what it took, with no scene or
 * touch involved. A board gets its types first and its light from shineLight, so a test that edits
 * cells traces again before it reads directions or complete. Generated boards are checked
 * backwards: Restore uses removedMirrors and solvedTypes to undo the builder's changes, and the
 * beam must then reach the Eye. The seeds are fixed, so each run sees the same boards.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "minigames/grid/lightbeams/LightBeamsModel.h"
#include "platform/engine/Log.h"

using namespace Mindolo::MiniGamesCollection::LightBeams;

namespace {

// Loads the types and traces once, so callers can read direction, bothDirections and complete
// straight away.
Grid Board(const Grid::Map& map) {
    Grid g;
    g.createGridFromMap(map);
    g.shineLight();
    return g;
}

Direction Dir(const Grid& g, int x, int y) {
    return g.getCell(x, y).direction;
}

// The board's cells that hold a type, as (x, y) pairs.
int Count(const Grid& g, CellType t) {
    int n = 0;
    for (const Cell& c : g.cellList()) n += c.type == t;
    return n;
}

// Both coordinates must lie on the border: (0, 6) is a corner, while (0, 3) is an ordinary ring
// cell.
bool Corner(const Cell& c) {
    return (c.x == 0 || c.x == 6) && (c.y == 0 || c.y == 6);
}

// Puts back the mirrors the builder took (as the player's) and turns the fixed ones as built.
void Restore(Grid& g) {
    // The player's variant keeps the slant of the mirror that stood there, read from solvedTypes
    // at the same cell index.
    for (int i : g.removedMirrors)
        g.cellList()[i].type =
            IsForward(g.solvedTypes[i]) ? CellType::MirrorForwardUser : CellType::MirrorBackwardUser;
    // The mirrors just put back are of the player's types, so this pass skips them and touches
    // just the fixed ones.
    for (Cell& c : g.cellList())
        if (IsFixedMirror(c.type)) c.type = g.solvedTypes[c.i];
    // Directions and complete still describe the board before the changes until the beam is traced
    // again.
    g.shineLight();
}

TEST(LightBeamsBoard, AStraightBeamCrossesTheFieldAndStopsAtTheWall) {
    Grid g = Board({"XXXEXXX", "X00000X", "X00000X", "S00000X", "X00000X", "X00000X", "XXXXXXX"});
    ASSERT_NE(g.sun(), nullptr);
    EXPECT_EQ(g.sun()->direction, Direction::Right);
    // The Sun at (0, 3) lights x = 1 to 5 of its row; the wall at x = 6 ends the beam and stays
    // unlit.
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(Dir(g, x, 3), Direction::Right) << x;
    EXPECT_EQ(Dir(g, 6, 3), Direction::None);
    EXPECT_FALSE(g.complete);
    int lit = 0;
    for (const Cell& c : g.cellList()) lit += c.direction != Direction::None;
    EXPECT_EQ(lit, 6);  // the Sun and five floor cells

    // A stone beside the Sun leaves only the Sun lit.
    g.editCell(1, 3, CellType::Stone);
    g.shineLight();
    lit = 0;
    for (const Cell& c : g.cellList()) lit += c.direction != Direction::None;
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(g.sun()->direction, Direction::Right);
}

TEST(LightBeamsBoard, EveryMirrorTurnsTheBeamAQuarterAndKeepsItsArrival) {
    struct Sun {
        int x, y;
        Direction in;
    };
    // The Sun on each side sends the beam at a mirror in the middle of the field.
    const Sun suns[] = {
        {0, 3, Direction::Right}, {6, 3, Direction::Left}, {3, 0, Direction::Down}, {3, 6, Direction::Up}};
    // The key is (is it a /, direction of arrival) and the value is the direction of departure.
    // Down means growing y, so a beam going right into a / leaves towards smaller y.
    const std::map<std::pair<bool, Direction>, Direction> want = {
        {{true, Direction::Left}, Direction::Down}, {{true, Direction::Right}, Direction::Up},
        {{true, Direction::Up}, Direction::Right},  {{true, Direction::Down}, Direction::Left},
        {{false, Direction::Left}, Direction::Up},  {{false, Direction::Right}, Direction::Down},
        {{false, Direction::Up}, Direction::Left},  {{false, Direction::Down}, Direction::Right},
    };
    // Four Suns and two slants give eight boards, one for each entry of the table.
    for (const Sun& s : suns)
        for (bool forward : {true, false}) {
            SCOPED_TRACE(testing::Message() << "sun " << s.x << "," << s.y << (forward ? " /" : " \\"));
            Grid::Map map = Grid::kEmptyBoard;
            // The rows are edited as strings and written back below. They stay in scope until the
            // board is built, which holds whether a Map row copies its text or just views it.
            std::vector<std::string> rows(map.begin(), map.end());
            rows[s.y][s.x] = 'S';
            // In a map, L stands for a fixed \, and rows are indexed [y][x].
            rows[3][3] = forward ? '/' : 'L';
            // The Eye sits at (1, 0), off row 3 and column 3 where every beam of this test runs,
            // so it cannot end one early.
            rows[0][1] = 'E';
            for (int k = 0; k < 7; ++k) map[k] = rows[k];
            Grid g = Board(map);
            EXPECT_EQ(g.sun()->direction, s.in);
            // A mirror cell stores the direction in which the beam came; the new direction shows
            // first in the next cell. With the Sun at (0, 3) and a /, (3, 3) holds Right and (3,
            // 2) holds Up.
            EXPECT_EQ(Dir(g, 3, 3), s.in);
            const Direction out = want.at({forward, s.in});
            const auto step = Step(out);
            EXPECT_EQ(Dir(g, 3 + step[0], 3 + step[1]), out);
            EXPECT_EQ(Reflect(forward, s.in), out);
        }
    // With no beam arriving there is nothing to turn.
    EXPECT_EQ(Reflect(true, Direction::None), Direction::None);
}

TEST(LightBeamsBoard, TheEyeCompletesOnlyWhenTheBeamEntersIt) {
    Grid hit = Board({"XXEXXXX", "X00000X", "X00000X", "S0/000X", "X00000X", "X00000X", "XXXXXXX"});
    // The beam runs right to the / at (2, 3), then up column 2 through the Eye at (2, 0).
    EXPECT_TRUE(hit.complete);
    EXPECT_EQ(Dir(hit, 2, 3), Direction::Right);
    EXPECT_EQ(Dir(hit, 2, 2), Direction::Up);
    EXPECT_EQ(Dir(hit, 2, 0), Direction::Up);
    Grid beside = Board({"XXXEXXX", "X00000X", "X00000X", "S0/000X", "X00000X", "X00000X", "XXXXXXX"});
    // The same beam now ends below the wall at (2, 0), one cell beside the Eye at (3, 0), so
    // passing near the Eye does not count.
    EXPECT_FALSE(beside.complete);
    EXPECT_EQ(Dir(beside, 3, 0), Direction::None);

    // Taking the mirror away unlights the cells above it.
    hit.editCell(2, 3, CellType::Dirt);
    hit.shineLight();
    EXPECT_FALSE(hit.complete);
    // The range includes the Eye at y = 0: a new trace must also clear the light that the previous
    // one left there.
    for (int y = 0; y <= 2; ++y) EXPECT_EQ(Dir(hit, 2, y), Direction::None) << y;
    // With floor in place of the mirror, the beam runs on to the last cell before the right wall.
    EXPECT_EQ(Dir(hit, 5, 3), Direction::Right);
}

TEST(LightBeamsBoard, CrossingsAreMarkedAndPlayerMirrorsAndBrokenActLikeTheirKin) {
    const Grid::Map floorCross = {"XXEXXXX", "X00000X", "X00000X", "S00L00X",
                                  "X00000X", "X0L/00X", "XXXXXXX"};
    // The beam goes right to (3, 3), down to (3, 5), left to (2, 5) and up column 2 to the Eye,
    // crossing its own path at (2, 3).
    Grid g = Board(floorCross);
    EXPECT_TRUE(g.complete);
    // The first pass went right and the second up: the later direction is the one kept, and
    // bothDirections records that there were two.
    EXPECT_EQ(Dir(g, 2, 3), Direction::Up);
    EXPECT_TRUE(g.getCell(2, 3).bothDirections);
    EXPECT_FALSE(g.getCell(1, 3).bothDirections);
    EXPECT_NE(g.getCell(2, 3).print().find("+"), std::string::npos);

    // A mirror struck from both faces.
    Grid m = Board({"XXXXXXX", "X00/0LX", "X00000X", "X00000X", "S00/0/X", "X00000X", "XXXEXXX"});
    // The beam goes right into (3, 4), up to (3, 1), right to (5, 1), down to (5, 4) and left into
    // (3, 4) again, whose / then sends it down to the Eye at (3, 6).
    EXPECT_TRUE(m.complete);
    EXPECT_TRUE(m.getCell(3, 4).bothDirections);
    EXPECT_EQ(Dir(m, 3, 4), Direction::Left);
    // A mirror hit twice prints a star where crossed floor prints a plus, and the direction shown
    // is that of the second arrival.
    EXPECT_EQ(m.getCell(3, 4).print(), "(3,4) : Left : *");

    // The player's mirrors and Broken cells give the same trace as fixed mirrors and floor.
    Grid kin = Board(floorCross);
    kin.editCell(3, 3, CellType::MirrorBackwardUser);
    kin.editCell(3, 5, CellType::MirrorForwardUser);
    kin.editCell(1, 3, CellType::Broken);
    kin.editCell(2, 2, CellType::Broken);
    kin.shineLight();
    ASSERT_TRUE(kin.complete);
    for (const Cell& c : g.cellList()) {
        EXPECT_EQ(kin.cellList()[c.i].direction, c.direction) << c.print();
        EXPECT_EQ(kin.cellList()[c.i].bothDirections, c.bothDirections) << c.print();
    }
}

TEST(LightBeamsBoard, TheSunShinesIntoTheFieldFromEverySide) {
    struct Case {
        int x, y;
        Direction d;
    };
    for (const Case c : {Case{3, 6, Direction::Up}, Case{3, 0, Direction::Down}, Case{6, 2, Direction::Left},
                         Case{0, 4, Direction::Right}, Case{3, 3, Direction::None}}) {
        // The index follows y * 7 + x. The Case in the middle, (3, 3), lies on no side and so gets
        // no direction.
        EXPECT_EQ(Grid::assignSunDirection(Cell(CellType::Sun, c.x, c.y, c.y * 7 + c.x)), c.d)
            << c.x << "," << c.y;
    }
    Cell set(CellType::Sun, 0, 2, 14);
    // From the left side the answer would be Right; a direction that is already set wins over the
    // side.
    set.direction = Direction::Up;
    EXPECT_EQ(Grid::assignSunDirection(set), Direction::Up);
}

TEST(LightBeamsBoard, EveryStoredMapIsSolvedAsStored) {
    int index = 0;
    for (const auto* maps : {&Grid::EasyMaps(), &Grid::HardMaps()}) {
        for (const auto& map : *maps) {
            Grid g = Board(map);
            EXPECT_TRUE(g.complete) << (maps == &Grid::EasyMaps() ? "easy " : "hard ") << index;
            // Both slants count, since a stored map is loaded here without the builder turning its
            // mirrors.
            const int mirrors = Count(g, CellType::MirrorForward) + Count(g, CellType::MirrorBackward);
            if (maps == &Grid::EasyMaps()) {
                EXPECT_GE(mirrors, 1);
                EXPECT_LE(mirrors, 3);
            } else {
                EXPECT_GE(mirrors, 3);
                EXPECT_LE(mirrors, 7);
            }
            ++index;
        }
        // Restarts the index so that a failure names the map's place within its own list.
        index = 0;
    }
    EXPECT_EQ(Grid::EasyMaps().size(), 5u);
    EXPECT_EQ(Grid::HardMaps().size(), 21u);
}

// Every built board, over many seeds and every catalogue pair the game uses: the ring holds one
// Sun and one Eye apart, the fixed mirrors are all turned to \, and restoring what was taken
// completes the beam.
TEST(LightBeamsGeneration, EveryBoardKeepsItsShapeAndIsSolvedByWhatWasTaken) {
    eng::LogCapture quiet;
    // Eight values of z, five of x and 150 seeds make 6000 boards. The z values -1 and 7 name no
    // map list and must still give a solvable board.
    for (int z : {0, 1, 2, 3, 4, 12, -1, 7})
        for (int x = 0; x <= 4; ++x)
            for (uint64_t seed = 1; seed <= 150; ++seed) {
                SCOPED_TRACE(testing::Message() << "z " << z << " x " << x << " seed " << seed);
                // Adding 10 keeps z positive before the cast. For one seed the z and x terms span
                // 279 to 686, less than the 977 between seeds, so no two boards share a random
                // sequence.
                eng::Random random(seed * 977 + static_cast<uint64_t>(z + 10) * 31 +
                                   static_cast<uint64_t>(x));
                Grid g(z, x, random);
                ASSERT_EQ(g.cellList().size(), 49u);
                ASSERT_EQ(Count(g, CellType::Sun), 1);
                ASSERT_EQ(Count(g, CellType::Eye), 1);
                const Cell& sun = *g.sun();
                const Cell& eye = *g.eye();
                ASSERT_EQ(sun.type, CellType::Sun);
                ASSERT_EQ(eye.type, CellType::Eye);
                EXPECT_TRUE(Grid::isEdge(sun) && !Corner(sun));
                EXPECT_TRUE(Grid::isEdge(eye) && !Corner(eye));
                EXPECT_NE(eye.y, 6);
                // A negative storedMapList marks a board that was built. With Sun and Eye on
                // opposite sides in one row, a straight beam would solve it without a mirror.
                if (g.storedMapList < 0 && (sun.x == 0 || sun.x == 6) && (eye.x == 0 || eye.x == 6)) {
                    EXPECT_NE(eye.y, sun.y);
                }
                EXPECT_EQ(Count(g, CellType::MirrorForward), 0);
                EXPECT_EQ(Count(g, CellType::Broken), 0);
                for (const Cell& c : g.cellList()) {
                    if (!Grid::isEdge(c)) continue;
                    // Stones may stand in the ring on stored maps but not on built boards.
                    const bool ok = c.type == CellType::Wall || c.type == CellType::Sun ||
                                    c.type == CellType::Eye ||
                                    (c.type == CellType::Stone && g.storedMapList >= 0);
                    EXPECT_TRUE(ok) << c.print();
                }
                // Taken: min(x, mirrors), or one when the board had fewer than x.
                int built = 0;
                // solvedTypes still lists the mirrors that were taken, so this counts the whole
                // solution and not what is left on the board.
                for (CellType t : g.solvedTypes) built += IsFixedMirror(t);
                // With x = 4, a board of five mirrors loses four and a board of three loses one;
                // with x = 0 none is taken.
                const size_t taken = built >= x ? static_cast<size_t>(x) : built > 0 ? 1u : 0u;
                EXPECT_EQ(g.removedMirrors.size(), taken);
                for (int i : g.removedMirrors) EXPECT_EQ(g.cellList()[i].type, CellType::Dirt);
                // Nothing after this may rely on the board as the player would see it, since the
                // mirrors go back in place.
                Restore(g);
                // The lambda draws the board as text and runs just when the assertion fails, so
                // passing boards cost nothing.
                ASSERT_TRUE(g.complete) << [&] {
                    std::string s;
                    for (auto& r : g.Rows()) s += "\n" + r;
                    return s;
                }();
            }
}

TEST(LightBeamsGeneration, StoredMapsComeFromTheListTheBendCountNames) {
    eng::LogCapture log;
    struct Case {
        int z, list;
        bool logged;
    };
    for (const Case c :
         {Case{0, 0, false}, Case{1, 1, false}, Case{4, 1, false}, Case{7, 1, true}, Case{-1, 0, true}}) {
        SCOPED_TRACE(c.z);
        int stored = 0;
        // The capture spans all the cases, so each one compares against the count it started with.
        const int before = log.Count("names no map list");
        // At four in five, about 160 of the 200 boards are stored ones; the floor of 140 below
        // leaves room for chance.
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            eng::Random random(seed);
            Grid g(c.z, 4, random);
            if (g.storedMapList < 0) continue;
            ++stored;
            EXPECT_EQ(g.storedMapList, c.list) << seed;
        }
        // Four mirrors for the player: a stored map four times in five.
        EXPECT_GE(stored, 140);
        EXPECT_EQ(log.Count("names no map list") > before, c.logged);
    }
}

TEST(LightBeamsGeneration, WithoutPlayerMirrorsTheBoardIsBuilt) {
    eng::LogCapture quiet;
    int procedural = 0, shortest = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        eng::Random random(seed);
        Grid g(0, 0, random);
        EXPECT_TRUE(g.removedMirrors.empty());
        EXPECT_TRUE(g.complete || Count(g, CellType::MirrorBackward) > 0);
        if (g.storedMapList >= 0) continue;
        ++procedural;
        // With no bends asked, the path is the closing mirrors: one between walls at right
        // angles, two between the same or opposite walls.
        const Cell& s = *g.sun();
        const Cell& e = *g.eye();
        // True for the left and right walls, false for top and bottom. A Sun on the left with the
        // Eye on top needs one mirror; with the Eye on the right it needs two.
        const bool sunSide = s.x == 0 || s.x == 6, eyeSide = e.x == 0 || e.x == 6;
        int built = 0;
        for (CellType t : g.solvedTypes) built += IsFixedMirror(t);
        shortest += built == (sunSide != eyeSide ? 1 : 2);
    }
    // Guards the equality below, which would also hold as 0 == 0 if no board had been built.
    EXPECT_GE(procedural, 250);
    EXPECT_EQ(shortest, procedural);
}

TEST(LightBeamsGeneration, AStoredMapWithTooFewMirrorsLosesOne) {
    // Hard maps 7 and 9 hold three mirrors.
    int seen = 0;
    // Stops at the third match; the limit of 3000 seeds keeps the search finite.
    for (uint64_t seed = 1; seed <= 3000 && seen < 3; ++seed) {
        eng::Random random(seed);
        Grid g(2, 4, random);
        if (g.storedMapList != 1 || (g.storedMapIndex != 7 && g.storedMapIndex != 9)) continue;
        ++seen;
        // Three mirrors are fewer than the four asked for, so one is taken and two remain, both
        // turned to \.
        EXPECT_EQ(g.removedMirrors.size(), 1u) << seed;
        EXPECT_EQ(Count(g, CellType::MirrorBackward), 2) << seed;
    }
    // Fails if the search ran out of seeds, since the checks inside the loop would then have
    // covered too little.
    EXPECT_EQ(seen, 3);
}

}  // namespace
