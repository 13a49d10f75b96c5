// The card that mini-games lay out, flip, reveal and compare. All cards share one picture
// collection and one deal table (position -> item), so two cards given the same position show
// the same picture and cards given different positions show different ones.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace ui {
class UI;
}

class MG_card : public eng::Component {
  public:
    enum class Collection {
        Numbers = 0,
        Alphabet,
        Robots,
        Countries,
        Shapes,
        Puppies,
        Cats,
        Food,
        Chocolates,
        Candies,
        Windows,
        Socks,
        end
    };
    static const char* CollectionName(Collection c);

    // What item n of a collection shows: a text on cardLBL, a texture on cardTXT or a sprite
    // (with its atlas and, for Shapes, a colour) on cardSPT.
    struct Face {
        enum class Kind { None, Text, Texture, Sprite };
        Kind kind = Kind::None;
        std::string name;  // the text, texture or sprite name
        std::string atlas;
        bool colored = false;
        eng::Color color;
    };
    static Face FaceFor(Collection c, int item);
    static const std::vector<std::string>& CountryCodes();
    static constexpr const char* alphabetWithoutLowerL =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

    // Shared state.
    static Collection collection() { return _collection; }
    static void SetCollection(Collection c);
    static int collectionSize();
    static bool isTextCollection();
    static void NextCollection(int minSize, bool shuffle);
    static void Shuffle(bool shuffle);
    static inline std::vector<int> shuffledIndex;
    static inline bool upperCaseOnly = false;
    static inline bool lowerCaseOnly = false;
    static bool shuffleOn() { return _shuffle; }
    // Back to the state at the app's start.
    static void ResetShared();
    // Adds the collections' pictures to the UI's atlases and textures.
    static void RegisterPictures(ui::UI& ui);

    std::vector<std::string> countries;
    eng::Ref<eng::Object> cardBG;
    eng::Ref<eng::Object> cardSPT;
    eng::Ref<eng::Object> cardLBL;
    eng::Ref<eng::Object> cardTXT;
    eng::Ref<eng::Object> backSideSPT;
    eng::Ref<eng::Object> offset;
    eng::Color tintColor = eng::Color::White();
    std::string shapesAtlas = "cardShapes", puppiesAtlas = "cardPuppies", catsAtlas = "cardCats",
                chocolatesAtlas = "cardChocolates", candiesAtlas = "cardCandies",
                windowsAtlas = "cardWindows", socksAtlas = "cardSocks";
    int tag1 = 0, tag2 = 0, tag3 = 0;

    int index() const { return _index; }
    void SetIndex(int p);
    bool flipped() const { return _flipped; }
    void SetFlipped(bool v);
    void flip(bool show, const std::string& flipSound = {});
    eng::Color frontColor() const { return _frontColor; }
    void SetFrontColor(eng::Color c);
    eng::Color backColor() const { return _backColor; }
    void SetBackColor(eng::Color c);
    void AssignCardBGcolor();
    bool clickable() const;
    void SetClickable(bool on);
    void scaleReveal(float toScale, int rot90, float delay);
    void animatedReveal(int type, float toScale, float order);
    eng::Object* cardWG() const { return offset.get(); }
    void AnimateClick();
    void FlashColor(eng::Color flashColor, int repeat);
    void Shake();
    bool breathe() const { return _breathe; }
    void SetBreathe(bool on);

    // What the face shows now.
    const Face& face() const { return face_; }

    eng::Component* CloneOnto(eng::Object& target) const override;
    // A copy knows its parts by path until its tree is complete; this finds them.
    void ResolveClonedParts();

  protected:
    void Awake() override;
    void Update() override;

  private:
    static void BuildDealTable();
    eng::Routine FlipRoutine(bool show, float half);
    eng::Routine ScaleRevealRoutine(float toScale, int rot90, float delay);
    eng::Routine BounceReveal(bool fromAbove);
    eng::Routine SpinDropReveal();
    eng::Routine SpreadReveal();
    int FramesFor(float duration) const;

    static inline Collection _collection = Collection::Numbers;
    static inline bool _shuffle = false;

    int _index = 0;
    eng::Color _frontColor{0.5f, 0.5f, 0.5f, 1};
    eng::Color _backColor{0.5f, 0.5f, 0.5f, 1};
    bool _flipped = false;
    bool _breathe = false;
    eng::Vec3 _initialScale = eng::Vec3::One();
    std::string AtlasFor(Collection c) const;

    Face face_;
    std::vector<std::pair<eng::Ref<eng::Object>*, std::string>> pendingParts_;
    eng::RoutineHandle reveal_;
};
