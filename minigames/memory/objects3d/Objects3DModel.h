// 3D Objects without its widgets: a cube or square pyramid with coloured faces, the three faces a
// drawing of it shows (one corner of the solid in one turning sense), and wrong solids that fold
// from no net shown. Faces of a cube: 0 and 5 opposite, 1 to 4 around them in order; of a
// pyramid: 0 the square, 1 to 4 the triangles around it.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"

namespace Mindolo::MiniGamesCollection::Objects3D {

inline constexpr std::string_view kKey = "objects3d";
inline constexpr std::string_view kTitle = "3D Objects";
inline constexpr std::string_view kTutorialText = "Indicate which 3D object\nmatches the unfolded shape";

enum class Object3DType { PYRAMID = 0, CUBE = 1 };

using Corner = std::array<int, 3>;

struct Object3D {
    static const std::vector<Corner> PyramidVisibleSidesIn3D;
    static const std::vector<Corner> CubeVisibleSidesIn3D;

    Object3DType Type = Object3DType::CUBE;
    std::vector<int> SideColors;
    std::vector<int> VisibleSidesIn3D;
    bool IsTrueAnswer = false;

    explicit Object3D(Object3DType type) : Type(type) {}

    static const std::vector<Corner>& VisibleSidesTable(Object3DType type);
    static int FaceCount(Object3DType type) { return type == Object3DType::CUBE ? 6 : 5; }

    void Randomize(int colorCount, eng::Random& random);
    void RandomizeSideColors(int colorCount, eng::Random& random);
    // True when the two differ in at most validDiffColorCount faces, face by face.
    bool IsEqualSideColors(const Object3D& item, int validDiffColorCount) const;
    // A solid of the same type whose colours differ from this one's in more than 2 faces.
    std::shared_ptr<Object3D> CreateDifferentObject3D(int colorCount, eng::Random& random) const;
    // The colours this solid's drawing shows, in the drawing's order.
    Corner ShownColors() const;
    // Whether a drawing showing these colours, in this order, is a true view of this solid.
    bool HasCorner(const Corner& colors) const;
};

using SolidPtr = std::shared_ptr<Object3D>;

struct Objects3DConfig {
    std::vector<Object3DType> Types{Object3DType::PYRAMID, Object3DType::CUBE};
    int DifferentCount = 2;
    int ColorCount = 6;
};

class Objects3DController {
  public:
    // Candidate draws give up after this many; the question then has fewer wrong drawings.
    static constexpr int kMaxCandidates = 5000;

    std::vector<SolidPtr> CreateObjects3D(const Objects3DConfig& config, eng::Random& random) const;
    // The true solid first, then the wrong ones (fewer, logged, when the draws find too few).
    std::vector<SolidPtr> CreateObjects3D(Object3DType type, int differentCount, int colorCount,
                                          eng::Random& random) const;
};

}  // namespace Mindolo::MiniGamesCollection::Objects3D
