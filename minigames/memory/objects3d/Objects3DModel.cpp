/*
 * Builds the answer set for one question: a solid with random face colours and a random corner on
 * view, then wrong solids found by drawing candidates and rejecting the unsuitable ones.
 * Everything rests on two corner tables, which supply both the view a drawing shows and the test
 * of whether some colours could be seen on a given solid. A wrong solid must differ clearly from
 * those already chosen and must not look like the true one from any corner. The random loops are
 * bounded, so too few colours shorten the list instead of hanging.
 */
#include "minigames/memory/objects3d/Objects3DModel.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace Mindolo::MiniGamesCollection::Objects3D {

// Each row is three faces meeting at one corner, in one turning sense. All pyramid rows start with
// the square, since its drawing keeps that face on top.
const std::vector<Corner> Object3D::PyramidVisibleSidesIn3D = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}};
// The 8 corners each appear in 3 rotations, so 24 rows: {0, 1, 2}, {1, 2, 0} and {2, 0, 1} are the
// same corner turned. HasCorner needs every rotation here to recognise a turned view.
const std::vector<Corner> Object3D::CubeVisibleSidesIn3D = {
    {0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {1, 0, 4}, {1, 4, 5}, {1, 5, 2}, {1, 2, 0},
    {2, 1, 5}, {2, 5, 3}, {2, 3, 0}, {2, 0, 1}, {3, 0, 2}, {3, 2, 5}, {3, 5, 4}, {3, 4, 0},
    {4, 0, 3}, {4, 3, 5}, {4, 5, 1}, {4, 1, 0}, {5, 1, 4}, {5, 4, 3}, {5, 3, 2}, {5, 2, 1}};

const std::vector<Corner>& Object3D::VisibleSidesTable(Object3DType type) {
    return type == Object3DType::CUBE ? CubeVisibleSidesIn3D : PyramidVisibleSidesIn3D;
}

void Object3D::Randomize(int colorCount, eng::Random& random) {
    const auto& table = VisibleSidesTable(Type);
    const Corner& row = table[random.Range(0, static_cast<int>(table.size()))];
    VisibleSidesIn3D.assign(row.begin(), row.end());
    RandomizeSideColors(colorCount, random);
}

// With 3 colours and a pyramid's 5 faces, the draws place 0, 1 and 2 in random order, then the
// last loop adds 3 % 3 = 0 and 4 % 3 = 1.
void Object3D::RandomizeSideColors(int colorCount, eng::Random& random) {
    const int faces = FaceCount(Type);
    SideColors.clear();
    auto used = [this](int c) {
        return std::find(SideColors.begin(), SideColors.end(), c) != SideColors.end();
    };
    for (int draw = 0; static_cast<int>(SideColors.size()) < faces && draw < 1000; ++draw) {
        const int c = random.Range(0, colorCount);
        if (!used(c)) SideColors.push_back(c);
    }
    // Too few colours for all-different faces: the rest in order, repeating when they run out.
    for (int c = 0; static_cast<int>(SideColors.size()) < faces; ++c)
        if (!used(c) || c >= colorCount) SideColors.push_back(colorCount > 0 ? c % colorCount : 0);
}

// Swapping the colours of two faces changes two places, so with a limit of 2 such solids still
// count as equal.
bool Object3D::IsEqualSideColors(const Object3D& item, int validDiffColorCount) const {
    int different = 0;
    const size_t n = std::min(SideColors.size(), item.SideColors.size());
    for (size_t i = 0; i < n; ++i) different += SideColors[i] != item.SideColors[i];
    return different <= validDiffColorCount;
}

SolidPtr Object3D::CreateDifferentObject3D(int colorCount, eng::Random& random) const {
    auto other = std::make_shared<Object3D>(Type);
    other->Randomize(colorCount, random);
    // Only the colours are redrawn; the corner on view stays. When the draws run out the result
    // may still be too close, so CreateObjects3D compares it again.
    for (int draw = 0; other->IsEqualSideColors(*this, 2) && draw < 1000; ++draw)
        other->RandomizeSideColors(colorCount, random);
    return other;
}

Corner Object3D::ShownColors() const {
    Corner shown{};
    for (int k = 0; k < 3 && k < static_cast<int>(VisibleSidesIn3D.size()); ++k) {
        const int face = VisibleSidesIn3D[k];
        shown[k] = face >= 0 && face < static_cast<int>(SideColors.size()) ? SideColors[face] : -1;
    }
    return shown;
}

// Order matters: with colours 0 to 5 on faces 0 to 5, {2, 0, 1} is found but its mirror image {0,
// 2, 1} is not.
bool Object3D::HasCorner(const Corner& colors) const {
    for (const Corner& row : VisibleSidesTable(Type)) {
        bool same = true;
        for (int k = 0; k < 3 && same; ++k)
            same = row[k] < static_cast<int>(SideColors.size()) && SideColors[row[k]] == colors[k];
        if (same) return true;
    }
    return false;
}

std::vector<SolidPtr> Objects3DController::CreateObjects3D(const Objects3DConfig& config,
                                                           eng::Random& random) const {
    const Object3DType type = config.Types.empty()
                                  ? Object3DType::CUBE
                                  : config.Types[random.Range(0, static_cast<int>(config.Types.size()))];
    return CreateObjects3D(type, config.DifferentCount, config.ColorCount, random);
}

std::vector<SolidPtr> Objects3DController::CreateObjects3D(Object3DType type, int differentCount,
                                                           int colorCount, eng::Random& random) const {
    std::vector<SolidPtr> list;
    auto truth = std::make_shared<Object3D>(type);
    truth->Randomize(colorCount, random);
    truth->IsTrueAnswer = true;
    list.push_back(truth);
    // At least one wrong solid is asked for, plus the true one: a differentCount of 2 gives 3, and
    // 0 gives 2.
    const size_t want = static_cast<size_t>(std::max(1, differentCount)) + 1;
    for (int draw = 0; list.size() < want && draw < kMaxCandidates; ++draw) {
        SolidPtr candidate = truth->CreateDifferentObject3D(colorCount, random);
        const bool apart = std::none_of(
            list.begin(), list.end(), [&](const SolidPtr& s) { return candidate->IsEqualSideColors(*s, 2); });
        // A pyramid's square is in every drawing, so a different colour there would give the wrong
        // answer away without looking at the triangles.
        const bool sharesApexColor =
            type == Object3DType::CUBE || candidate->SideColors[0] == truth->SideColors[0];
        // A drawing showing a real corner of the true solid would be a right answer marked wrong.
        if (apart && sharesApexColor && !truth->HasCorner(candidate->ShownColors()))
            list.push_back(candidate);
    }
    if (list.size() < want)
        eng::Log::Warning("[VESK] objects3d: only " + std::to_string(list.size() - 1) +
                          " wrong solids found of " + std::to_string(want - 1));
    return list;
}

}  // namespace Mindolo::MiniGamesCollection::Objects3D
