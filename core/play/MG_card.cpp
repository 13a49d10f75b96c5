/*
 * Shows one item of a picture or text collection on a card and animates the card. The collection,
 * its letter-case flags and the deal table decide what a position means: SetIndex looks the
 * position up in the table, FaceFor turns the item number into a text, texture or sprite name, and
 * SetFlipped shows the widget that fits. Choose the collection first, then the case flags or the
 * shuffle, then call SetIndex. The reveals are routines; the bounce, spin and spread ones work on
 * the offset child, while scaleReveal, flip and breathing change the card object itself.
 */
#include "core/play/MG_card.h"

#include <cmath>
#include <cstdio>

#include "core/widgets/PlayScreenVisuals.h"
#include "foundation/Analytics.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Audio.h"

namespace {

// Pads to two digits to match the picture names: 7 gives "puppy07" and 12 gives "puppy12".
std::string Numbered(const char* prefix, int n) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%02d", prefix, n);
    return buffer;
}

// An integer drawn from a to b, both included.
int RangeInclusive(eng::Random& random, int a, int b) {
    return random.Range(a, b + 1);
}

}  // namespace

// The names are looked up by the enum's number, so the table must keep the enum's order, and a new
// collection needs both a new entry and a higher limit than 12. Any number outside the table gives
// "end".
const char* MG_card::CollectionName(Collection c) {
    static const char* names[] = {"Numbers", "Alphabet", "Robots", "Countries",  "Shapes",
                                  "Puppies", "Cats",     "Food",   "Chocolates", "Candies",
                                  "Windows", "Socks",    "end"};
    const int i = static_cast<int>(c);
    return i >= 0 && i <= 12 ? names[i] : "end";
}

// A code's place in this list is its item number, so inserting one shifts all the later ones. The
// list is built on the first call and lives as long as the program, so the returned reference
// stays valid.
const std::vector<std::string>& MG_card::CountryCodes() {
    static const std::vector<std::string> codes = {
        "ad", "ae", "af", "ag", "ai", "al", "am", "ao", "ar", "as", "at", "au", "aw", "ax", "az", "ba", "bb",
        "bd", "be", "bf", "bg", "bh", "bi", "bj", "bm", "bn", "bo", "br", "bs", "bt", "bw", "by", "bz", "ca",
        "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co", "cr", "cu", "cv", "cw", "cx", "cy",
        "cz", "de", "dj", "dk", "dm", "do", "dz", "ec", "ee", "eg", "er", "es", "et", "fi", "fj", "fk", "fm",
        "fo", "fr", "ga", "gb", "gd", "ge", "gg", "gh", "gi", "gl", "gm", "gn", "gq", "gr", "gs", "gt", "gu",
        "gw", "gy", "hk", "hn", "hr", "ht", "hu", "id", "ie", "il", "im", "in", "io", "iq", "ir", "is", "it",
        "je", "jm", "jo", "jp", "ke", "kg", "kh", "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la", "lb",
        "lc", "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "me", "mg", "mh", "mk", "ml",
        "mm", "mn", "mo", "mp", "mr", "ms", "mt", "mu", "mv", "mw", "mx", "my", "mz", "na", "nc", "ne", "nf",
        "ng", "ni", "nl", "no", "np", "nr", "nu", "nz", "om", "pa", "pe", "pf", "pg", "ph", "pk", "pl", "pn",
        "pr", "pt", "pw", "py", "qa", "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sd", "se", "sg", "sh", "si",
        "sk", "sl", "sm", "sn", "so", "sr", "ss", "st", "sv", "sx", "sy", "sz", "tc", "td", "tf", "tg", "th",
        "tj", "tk", "tl", "tm", "tn", "to", "tr", "tt", "tv", "tz", "ua", "ug", "us", "uy", "uz", "va", "vc",
        "ve", "vg", "vi", "vn", "vu", "ws", "ye", "za", "zm", "zw"};
    return codes;
}

// Clears both case flags, so set them after this call. The deal table is left alone here; SetIndex
// rebuilds it when its size no longer fits.
void MG_card::SetCollection(Collection c) {
    _collection = c;
    upperCaseOnly = false;
    lowerCaseOnly = false;
}

// The size is the number of positions a deal can use, and FaceFor must have an item for each
// number below it.
int MG_card::collectionSize() {
    switch (_collection) {
        case Collection::Numbers:
            return 100;
        case Collection::Alphabet:
            if (upperCaseOnly) {
                // upperCaseOnly wins when both flags are set. Clearing the other one matters
                // because FaceFor tests lowerCaseOnly first and would otherwise still give small
                // letters.
                lowerCaseOnly = false;
                return 26;
            }
            // Both cases together are 26 + 26 letters less the small l, hence 51. With small
            // letters alone there are 26, and FaceFor then does include the l.
            return lowerCaseOnly ? 26 : 51;
        case Collection::Robots:
            return 16;
        case Collection::Countries:
            return 100;
        case Collection::Shapes:
            return 42;
        case Collection::Puppies:
        case Collection::Cats:
            return 32;
        case Collection::Food:
            return 10;
        case Collection::Chocolates:
            return 16;
        case Collection::Candies:
        case Collection::Windows:
        case Collection::Socks:
            return 32;
        default:
            return 100;
    }
}

bool MG_card::isTextCollection() {
    return _collection == Collection::Numbers || _collection == Collection::Alphabet;
}

// Fills the table that maps a position to an item number. It starts as 0, 1, 2 and so on, and
// shuffling only swaps entries, so each item still appears exactly once and no two positions show
// the same item number.
void MG_card::BuildDealTable() {
    const int size = collectionSize();
    shuffledIndex.assign(static_cast<size_t>(size), 0);
    for (int i = 0; i < size; ++i) shuffledIndex[i] = i;
    // A table of one entry has no other to swap with, and the draw from 1 to size - 1 would have
    // an empty range.
    if (!_shuffle || size <= 1) return;
    eng::Random& random = eng::Engine::Current().random();
    for (int i = 0; i < size; ++i) {
        // A step of 1 to size - 1 never lands on i itself. With 32 items, i = 30 and r = 5 the
        // partner is 35 % 32 = 3.
        const int r = RangeInclusive(random, 1, size - 1);
        std::swap(shuffledIndex[i], shuffledIndex[(i + r) % size]);
    }
}

// Moves to the next collection that is offered and holds at least minSize items, then rebuilds the
// deal table. From Alphabet it passes over Robots and Countries and stops at Shapes. After the
// last collection it goes back to Numbers: from Shapes with minSize 40 the later ones are all too
// small, so Numbers with its 100 items follows.
void MG_card::NextCollection(int minSize, bool shuffle) {
    bool s = shuffle;
    const int count = static_cast<int>(Collection::end);
    int steps = 0;
    for (;;) {
        _collection = static_cast<Collection>(static_cast<int>(_collection) + 1);
        // Cleared before the size is tested, so Alphabet is measured by its full 51 letters and
        // not by the flags of the last use.
        upperCaseOnly = lowerCaseOnly = false;
        if (static_cast<int>(_collection) >= count) break;
        const bool skipped = _collection == Collection::Robots || _collection == Collection::Countries ||
                             _collection == Collection::Candies || _collection == Collection::Windows ||
                             collectionSize() < minSize;
        if (!skipped) break;
        // Passing over even one collection turns shuffling on, whatever the caller asked for.
        s = true;
        // No collection is larger than 100, so a bigger request would search for ever.
        if (++steps > count) {
            eng::Log::Warning("MG_card.NextCollection: no collection has " + std::to_string(minSize) +
                              " items; Numbers is used");
            _collection = Collection::Numbers;
            break;
        }
    }
    if (static_cast<int>(_collection) >= count) _collection = Collection::Numbers;
    _shuffle = s;
    BuildDealTable();
}

// Every call makes a new table: with true the cards get a fresh order, with false they go back to
// the plain one.
void MG_card::Shuffle(bool shuffle) {
    _shuffle = shuffle;
    BuildDealTable();
}

// The emptied table no longer matches any collection's size, so the next SetIndex builds a new
// one.
void MG_card::ResetShared() {
    _collection = Collection::Numbers;
    _shuffle = false;
    upperCaseOnly = lowerCaseOnly = false;
    shuffledIndex.clear();
}

// Works out what an item looks like without touching a widget. n is the item number from the deal
// table, not the card's position. A country or letter number beyond its list leaves the name
// empty.
MG_card::Face MG_card::FaceFor(Collection c, int n) {
    Face f;
    switch (c) {
        case Collection::Numbers:
            f.kind = Face::Kind::Text;
            f.name = std::to_string(n);
            break;
        case Collection::Alphabet: {
            f.kind = Face::Kind::Text;
            const std::string letters = alphabetWithoutLowerL;
            // The double remainder keeps the letter in range for a negative n too: 27 gives 'b'
            // and -1 gives 'z'.
            if (lowerCaseOnly)
                f.name = std::string(1, static_cast<char>('a' + (n % 26 + 26) % 26));
            else if (n >= 0 && n < static_cast<int>(letters.size()))
                f.name = std::string(1, letters[n]);
            break;
        }
        case Collection::Robots:
            f.kind = Face::Kind::Texture;
            f.name = Numbered("avatar", n);
            break;
        case Collection::Countries:
            f.kind = Face::Kind::Texture;
            if (n >= 0 && n < static_cast<int>(CountryCodes().size())) f.name = CountryCodes()[n];
            break;
        case Collection::Shapes:
            f.kind = Face::Kind::Sprite;
            // 42 items are made from 14 pictures. Items 3, 17 and 31 all use shape3, and the full
            // number goes into the colour choice.
            f.name = "shape" + std::to_string(n % 14);
            f.atlas = "cardShapes";
            f.colored = true;
            f.color = QuorvelPrefs::MDcolor(n, 42);
            break;
        case Collection::Puppies:
            f = {Face::Kind::Sprite, Numbered("puppy", n), "cardPuppies", false, {}};
            break;
        case Collection::Cats:
            f = {Face::Kind::Sprite, Numbered("cat", n), "cardCats", false, {}};
            break;
        case Collection::Food:
            // Unlike the other sprite collections with numbered pictures, food names have no
            // padding, and they share an atlas with the shapes.
            f = {Face::Kind::Sprite, "food" + std::to_string(n), "cardShapes", false, {}};
            break;
        case Collection::Chocolates:
            f = {Face::Kind::Sprite, Numbered("chocolate", n), "cardChocolates", false, {}};
            break;
        case Collection::Candies:
            f = {Face::Kind::Sprite, Numbered("candies", n), "cardCandies", false, {}};
            break;
        case Collection::Windows:
            f = {Face::Kind::Sprite, Numbered("window", n), "cardWindows", false, {}};
            break;
        case Collection::Socks:
            f = {Face::Kind::Sprite, Numbered("sock", n), "cardSocks", false, {}};
            break;
        default:
            break;
    }
    return f;
}

void MG_card::Awake() {
    if (countries.empty()) countries = CountryCodes();
    ResolveClonedParts();
}

// Each entry pairs the address of one of this card's fields with a path below the card; an empty
// path means the card object itself. The list is emptied afterwards, so a second call changes
// nothing.
void MG_card::ResolveClonedParts() {
    for (auto& [part, path] : pendingParts_) *part = path.empty() ? &object() : object().Find(path);
    pendingParts_.clear();
}

// Gives the atlas set on this particular card, so cards can draw one collection from different
// atlases. Text and texture collections have none.
std::string MG_card::AtlasFor(Collection c) const {
    switch (c) {
        case Collection::Shapes:
        case Collection::Food:
            return shapesAtlas;
        case Collection::Puppies:
            return puppiesAtlas;
        case Collection::Cats:
            return catsAtlas;
        case Collection::Chocolates:
            return chocolatesAtlas;
        case Collection::Candies:
            return candiesAtlas;
        case Collection::Windows:
            return windowsAtlas;
        case Collection::Socks:
            return socksAtlas;
        default:
            return {};
    }
}

// Copies the look and the side shown, but not the index, the face, a running reveal or the
// breathing, so the copy needs its own SetIndex. A new field that a copy should inherit has to be
// added here.
eng::Component* MG_card::CloneOnto(eng::Object& target) const {
    auto* copy = target.AddComponent<MG_card>();
    copy->countries = countries;
    copy->tintColor = tintColor;
    copy->shapesAtlas = shapesAtlas;
    copy->puppiesAtlas = puppiesAtlas;
    copy->catsAtlas = catsAtlas;
    copy->chocolatesAtlas = chocolatesAtlas;
    copy->candiesAtlas = candiesAtlas;
    copy->windowsAtlas = windowsAtlas;
    copy->socksAtlas = socksAtlas;
    copy->tag1 = tag1;
    copy->tag2 = tag2;
    copy->tag3 = tag3;
    copy->_frontColor = _frontColor;
    copy->_backColor = _backColor;
    copy->_flipped = _flipped;
    // Parts inside the card are found again in the copy, whose children do not exist yet.
    auto relative = [&](const eng::Ref<eng::Object>& part, eng::Ref<eng::Object>* into) {
        if (!part) return;
        if (part.get() == &object()) {
            copy->pendingParts_.emplace_back(into, "");
            return;
        }
        if (!part->IsDescendantOf(&object())) {
            *into = part;
            return;
        }
        std::string path = part->name();
        for (eng::Object* o = part->parent(); o && o != &object(); o = o->parent())
            path = o->name() + "/" + path;
        copy->pendingParts_.emplace_back(into, path);
    };
    relative(cardBG, &copy->cardBG);
    relative(cardSPT, &copy->cardSPT);
    relative(cardLBL, &copy->cardLBL);
    relative(cardTXT, &copy->cardTXT);
    relative(backSideSPT, &copy->backSideSPT);
    relative(offset, &copy->offset);
    return copy;
}

// Shows the item dealt to position p, keeping the side that is up. The face is prepared even when
// the card lies face down, so a later flip only has to switch widgets.
void MG_card::SetIndex(int p) {
    Vesk::Log("Set card # " + std::to_string(p) + " for collection: " + CollectionName(_collection));
    const int size = collectionSize();
    // Only a different size triggers a rebuild. Going from Puppies to Cats with SetCollection,
    // both 32 items, keeps the old order until Shuffle or NextCollection is called.
    if (shuffledIndex.size() != static_cast<size_t>(size)) BuildDealTable();
    if (p < 0 || p >= size) {
        // Wraps in both directions: with 32 items, 35 becomes 3 and -1 becomes 31. The inner
        // addition is needed because % keeps the sign of a negative p.
        const int wrapped = ((p % size) + size) % size;
        eng::Log::Warning("MG_card: position " + std::to_string(p) + " is outside the " +
                          std::to_string(size) + " items of " + CollectionName(_collection) + "; item " +
                          std::to_string(wrapped) + " is shown");
        p = wrapped;
    }
    _index = p;
    const int n = shuffledIndex[p];
    // Resets the tint first, because a shape shown earlier on this card may have left its own
    // colour on the sprite. A coloured face overrides it further down.
    visuals::SetColor(cardSPT.get(), tintColor);
    visuals::SetColor(cardTXT.get(), tintColor);
    face_ = FaceFor(_collection, n);
    // FaceFor fills in a standard atlas name; the card's own setting replaces it here.
    if (face_.kind == Face::Kind::Sprite) face_.atlas = AtlasFor(_collection);
    switch (face_.kind) {
        case Face::Kind::Text:
            visuals::SetText(cardLBL.get(), face_.name);
            break;
        case Face::Kind::Texture:
            visuals::SetTexture(cardTXT.get(), face_.name);
            break;
        case Face::Kind::Sprite:
            visuals::SetSprite(cardSPT.get(), face_.atlas, face_.name);
            if (face_.colored) visuals::SetColor(cardSPT.get(), face_.color);
            break;
        default:
            break;
    }
    // Run again for the side already up, because the new collection may need another widget: going
    // from a number to a puppy must hide the label and show the sprite.
    SetFlipped(_flipped);
}

// Face down shows just the back. Face up shows one of label, texture or sprite, chosen by the
// collection and not by the stored face, so it must agree with the kinds that FaceFor assigns.
void MG_card::SetFlipped(bool v) {
    _flipped = v;
    if (v) {
        visuals::SetActive(cardLBL.get(), false);
        visuals::SetActive(cardSPT.get(), false);
        visuals::SetActive(cardTXT.get(), false);
        visuals::SetActive(backSideSPT.get(), true);
    } else {
        visuals::SetActive(backSideSPT.get(), false);
        const int c = static_cast<int>(_collection);
        visuals::SetActive(cardLBL.get(), isTextCollection());
        visuals::SetActive(cardTXT.get(),
                           _collection == Collection::Robots || _collection == Collection::Countries);
        // Counts on the enum's order: everything from Shapes on is drawn as a sprite. A new text
        // or texture collection placed after Shapes would need a change here.
        visuals::SetActive(cardSPT.get(), c >= static_cast<int>(Collection::Shapes));
    }
    AssignCardBGcolor();
}

void MG_card::SetFrontColor(eng::Color c) {
    _frontColor = c;
    AssignCardBGcolor();
}

void MG_card::SetBackColor(eng::Color c) {
    _backColor = c;
    AssignCardBGcolor();
}

// Front plate and back plate both get the colour of the side that is up. Setting the colour of the
// hidden side therefore changes nothing visible until the next flip.
void MG_card::AssignCardBGcolor() {
    const eng::Color c = _flipped ? _backColor : _frontColor;
    visuals::SetColor(cardBG.get(), c);
    visuals::SetColor(backSideSPT.get(), c);
}

bool MG_card::clickable() const {
    return visuals::TouchEnabled(&object());
}

void MG_card::SetClickable(bool on) {
    visuals::SetTouchEnabled(&object(), on);
}

// show = true turns the card face up, which is SetFlipped(false). The sound is played first, even
// for a card that is not visible.
void MG_card::flip(bool show, const std::string& flipSound) {
    if (!flipSound.empty())
        if (auto* audio = engine().Service<svc::Audio>()) audio->PlayOneShot(flipSound);
    // A card that is inactive in the tree has no turn to show, so the side changes at once.
    if (!object().activeInHierarchy()) {
        SetFlipped(!show);
        return;
    }
    StartRoutine(FlipRoutine(show, 0.2f));
}

// Turns the card to its edge, changes the side there and turns it back. half is the time for one
// of the two turns, so 0.2 makes a flip of about 0.4 seconds.
eng::Routine MG_card::FlipRoutine(bool show, float half) {
    eng::Vec3 start = object().localEuler();
    float t = 0;
    while (t < 1) {
        co_await eng::wait::NextFrame{};
        t = std::min(1.0f, t + engine().deltaTime() / half);
        // Fast at first and slow at the end: halfway through the time e is already 0.75, which is
        // 67.5 degrees from a start of 0. Capping t at 1 makes the turn end exactly at 90.
        const float e = 1 - (1 - t) * (1 - t);
        object().SetLocalEuler({start.x, start.y + (90 - start.y) * e, start.z});
    }
    // At 90 degrees the card is seen edge-on, so the change of widgets can't be noticed.
    SetFlipped(!show);
    t = 0;
    while (t < 1) {
        co_await eng::wait::NextFrame{};
        t = std::min(1.0f, t + engine().deltaTime() / half);
        const float e = 1 - (1 - t) * (1 - t);
        // Comes back from 90 to 0 rather than to start.y, so a card caught in mid-turn still ends
        // up straight.
        object().SetLocalEuler({start.x, 90 * (1 - e), start.z});
    }
}

// Grows the card from nothing to toScale after the delay. The scale goes to zero before the card
// is activated; the other way round it could be seen at its old size first.
void MG_card::scaleReveal(float toScale, int rot90, float delay) {
    object().SetLocalScale({0, 0, 0});
    object().SetActive(true);
    if (!object().activeInHierarchy()) {
        object().SetLocalScale(eng::Vec3::One() * toScale);
        return;
    }
    // Two reveals at once would both write the scale every frame, so the earlier one is ended.
    StopRoutine(reveal_);
    reveal_ = StartRoutine(ScaleRevealRoutine(toScale, rot90, delay));
}

eng::Routine MG_card::ScaleRevealRoutine(float toScale, int rot90, float delay) {
    co_await eng::wait::Seconds{delay};
    // Read after the delay, so a turn made while waiting is taken into account.
    const eng::Vec3 startEuler = object().localEuler();
    // rot90 counts quarter turns and gives the final z angle, not an amount to add: 1 ends at 90
    // degrees from any start. With 0 the rotation is not touched.
    const float toAngle = static_cast<float>(rot90) * 90.0f;
    float t = 0;
    while (t < 1) {
        co_await eng::wait::NextFrame{};
        t = std::min(1.0f, t + engine().deltaTime() / 0.4f);
        const float e = 1 - (1 - t) * (1 - t);
        object().SetLocalScale(eng::Vec3::One() * (toScale * e));
        if (rot90 != 0)
            object().SetLocalEuler({startEuler.x, startEuler.y, startEuler.z + (toAngle - startEuler.z) * e});
    }
}

// Turns seconds into a frame count using the length of the current frame: 0.6 seconds at 60 frames
// a second is about 36. The count is then fixed, so a reveal takes longer if frames slow down. It
// is never below 1 because the reveals divide by it.
int MG_card::FramesFor(float duration) const {
    const float dt = engine().deltaTime();
    // The first frame of a run has no length yet; count at least one frame.
    const float frames = dt > 0 ? duration / dt : 1;
    return std::max(1, static_cast<int>(frames));
}

// Types 0 to 3 are bounce from above, bounce from the side, spinning drop and spread; 4 is a plain
// scale reveal. A higher type wraps, so 7 is 2, and a negative one picks 0, 1 or 2 at random.
// order matters for type 4 alone, where each step adds half a second of delay and so staggers a
// row of cards.
void MG_card::animatedReveal(int type, float toScale, float order) {
    eng::Random& random = engine().random();
    // The other reveals move the offset child; a card without one grows in instead, after a random
    // wait of up to half a second.
    if (!offset) {
        scaleReveal(toScale, 0, random.Range(0.0f, 0.5f));
        return;
    }
    object().SetLocalScale(eng::Vec3::One() * toScale);
    if (type < 0) type = RangeInclusive(random, 0, 2);
    object().SetActive(true);
    // The final scale is already set at this point, so a card under an inactive parent is simply
    // left ready.
    if (!object().activeInHierarchy()) return;
    StopRoutine(reveal_);
    switch (type % 5) {
        case 0:
            reveal_ = StartRoutine(BounceReveal(true));
            break;
        case 1:
            reveal_ = StartRoutine(BounceReveal(false));
            break;
        case 2:
            reveal_ = StartRoutine(SpinDropReveal());
            break;
        case 3:
            reveal_ = StartRoutine(SpreadReveal());
            break;
        default:
            scaleReveal(toScale, 0, order * 0.5f);
            break;
    }
}

// Drops the offset child from y0 to its place in the first half and lets it hop once in the
// second. With y0 = 400 it is at 300 halfway down, touches 0, rises to 200 and lands. The sideways
// start x0 is worked off evenly over both halves, and is 0 when the card comes from above.
eng::Routine MG_card::BounceReveal(bool fromAbove) {
    eng::Random& random = engine().random();
    const float x0 = fromAbove ? 0.0f : static_cast<float>(RangeInclusive(random, -300, -1));
    const float y0 = static_cast<float>(RangeInclusive(random, 300, 599));
    const float duration = (1 + 0.5f * random.Value()) * 0.6f;
    const int frames = FramesFor(duration);
    eng::Object* o = offset.get();
    visuals::SetAlpha(o, 0);
    // k runs from 0 to just under 0.5, so 2 * k fades the card in fully over the fall, and 1 - 4 *
    // k * k goes from 1 to 0 with growing speed.
    for (int i = 0; i < frames / 2.0f; ++i) {
        const float k = static_cast<float>(i) / frames;
        // The offset can be gone after a frame's wait, and o is a plain pointer that would not
        // show it, so the reference is tested before o is used again.
        if (!offset) co_return;
        visuals::SetAlpha(o, 2 * k);
        o->SetLocalPosition({x0 * (1 - k), y0 * (1 - 4 * k * k), 0});
        co_await eng::wait::NextFrame{};
    }
    if (!offset) co_return;
    visuals::SetAlpha(o, 1);
    for (int j = 0; j < frames / 2.0f; ++j) {
        const float k = static_cast<float>(j) / frames;
        if (!offset) co_return;
        // b goes from -1 to 1, which makes 1 - b * b an arch that is 0 at both ends and 1 in the
        // middle.
        const float b = 4 * k - 1;
        o->SetLocalPosition({(0.5f - k) * x0, 0.5f * y0 * (1 - b * b), 0});
        co_await eng::wait::NextFrame{};
    }
    // The loop stops one step short of the end, so the exact rest position is set here.
    if (offset) o->SetLocalPosition({0, 0, 0});
}

// The card falls with growing speed while it slides in, fades in and unwinds from a tilt of 100 to
// 199 degrees. Halfway through it has covered half the sideways way but only a quarter of the
// drop.
eng::Routine MG_card::SpinDropReveal() {
    eng::Random& random = engine().random();
    const float x0 = static_cast<float>(RangeInclusive(random, -300, -1));
    const float y0 = static_cast<float>(RangeInclusive(random, 300, 599));
    const float a0 = static_cast<float>(RangeInclusive(random, 100, 199));
    const float duration = (1 + random.Value()) * 0.3f;
    const int frames = FramesFor(duration);
    eng::Object* o = offset.get();
    visuals::SetAlpha(o, 0);
    for (int i = 0; i < frames; ++i) {
        const float k = static_cast<float>(i) / frames;
        if (!offset) co_return;
        visuals::SetAlpha(o, k);
        o->SetLocalPosition({x0 * (1 - k), y0 * (1 - k * k), 0});
        o->SetLocalEuler({0, 0, (1 - k) * a0});
        co_await eng::wait::NextFrame{};
    }
    if (!offset) co_return;
    o->SetLocalPosition({0, 0, 0});
    o->SetLocalEuler({0, 0, 0});
    visuals::SetAlpha(o, 1);
}

// Spreads cards out from their parent's origin. For an unrotated card of scale 1 at (200, 100),
// the offset starts at (-200, -100), which cancels the card's own position, and shrinks to 0 as
// the picture grows and fades in.
eng::Routine MG_card::SpreadReveal() {
    const float duration = (1 + engine().random().Value()) * 0.3f;
    const int frames = FramesFor(duration);
    eng::Object* o = offset.get();
    for (int i = 0; i < frames; ++i) {
        const float k = static_cast<float>(i) / frames;
        if (!offset) co_return;
        // Read again each frame, so the path stays right if the card is moved during the reveal.
        const eng::Vec3 p = object().localPosition();
        o->SetLocalPosition({-p.x * (1 - k), -p.y * (1 - k), 0});
        o->SetLocalScale(eng::Vec3::One() * k);
        visuals::SetAlpha(o, k);
        co_await eng::wait::NextFrame{};
    }
    if (!offset) co_return;
    o->SetLocalPosition({0, 0, 0});
    o->SetLocalScale(eng::Vec3::One());
    visuals::SetAlpha(o, 1);
}

void MG_card::AnimateClick() {
    visuals::PunchScale(&object(), eng::Vec3::One() * 0.1f, 0.4f, 10, 1);
    visuals::PunchRotation(&object(), {0, 0, 5}, 0.4f, 10, 1);
}

void MG_card::FlashColor(eng::Color flashColor, int repeat) {
    // One repeat is passed on as two steps, so repeat 3 gives 6.
    visuals::FlashColor(cardBG.get(), flashColor, 0.3f, 2 * repeat);
}

void MG_card::Shake() {
    visuals::ShakePosition(&object(), 0.5f, 10, 20, 90, false);
}

// The scale at the moment of switching on is kept and put back on switching off.
void MG_card::SetBreathe(bool on) {
    // Switching on twice must not store the scale again, since by then it may be a swollen one and
    // the card would stay too large.
    if (on == _breathe) return;
    _breathe = on;
    if (on)
        _initialScale = object().localScale();
    else
        object().SetLocalScale(_initialScale);
}

// Swings the scale between 1 and 1.2 times the stored one, about once every 1.6 seconds. It is
// written every frame, so any other scale change is overwritten while breathing is on. All
// breathing cards follow the engine's clock and so move in step.
void MG_card::Update() {
    if (!_breathe) return;
    const float t = engine().time();
    object().SetLocalScale(_initialScale * (1 + 0.2f * std::fabs(std::sin(2 * t))));
}
