/*
 * Moves a tile from slot to slot and animates its faces. SetSlot keeps both ends of the link in
 * step: it empties the old slot, fills the new one and starts the glide, and each slot write
 * raises that slot's signal. SetSelectionSlot runs the same path and then corrects the flag that
 * SetSlot set. Colour changes are written at once, while flips, blinks and glides run on as tweens
 * after the call returns.
 */
#include "minigames/numbers/puzzle3x3/NumberTile.h"

#include <string>

#include "minigames/numbers/puzzle3x3/NumberSlot.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Quorvel {

namespace {

// The tween can outlive the widget, so both callbacks test the reference at each step instead of
// holding a bare pointer.
tw::Tween TweenAlpha(eng::Engine& engine, ui::Widget& widget, float to, float duration) {
    eng::Ref<ui::Widget> ref(&widget);
    return tw::To(
        engine, tw::Target(widget), [ref] { return ref ? ref->alpha() : 0.0f; },
        [ref](float a) {
            if (ref) ref->SetAlpha(a);
        },
        to, duration);
}

}  // namespace

void NumberTile::SetNumber(int32_t number) {
    number_ = number;
    if (auto* label = simpleFormLabel.get()) label->SetText(std::to_string(number));
    displayMode = QuorvelMath::DisplayMode::Number;
}

void NumberTile::ShowSimpleForm(int colorIndex, bool animated) {
    if (colorIndex >= 0) simpleColorIndex = colorIndex;
    if ((colorIndex >= 0 || simpleColorIndex >= 0) && !tileColors.empty()) {
        if (auto* own = object().GetComponent<ui::Widget>()) {
            // The modulo wraps an index beyond the palette: with five colours, index 7 picks entry
            // 2.
            eng::Color c = tileColors[simpleColorIndex % tileColors.size()];
            // The tile's alpha belongs to its fades, not to its colour.
            c.a = own->alpha();
            own->SetColor(c);
        }
    }
    ui::Sprite* face = complicatedFormBg.get();
    if (!face) return;
    // A face that is already invisible needs no turn, so its alpha is just written as 0.
    if (animated && face->alpha() > 0)
        Flip(face->object(), 0);
    else
        face->SetAlpha(0);
}

void NumberTile::ShowComplicatedForm(int colorIndex, bool animated) {
    // SetNumber leaves the mode at Number, so this does nothing until displayMode has been changed
    // from outside.
    if (tileColors.empty() || displayMode == QuorvelMath::DisplayMode::Number) return;
    if (colorIndex >= 0) simpleColorIndex = colorIndex;
    ui::Sprite* face = complicatedFormBg.get();
    if (!face) return;
    if (simpleColorIndex >= 0) {
        eng::Color c = tileColors[simpleColorIndex % tileColors.size()];
        c.a = face->alpha();
        face->SetColor(c);
    }
    if (animated)
        Flip(face->object(), 1);
    else
        face->SetAlpha(1);
}

// The tile turns to 90 degrees in 0.2 s and back in another 0.2 s. The face changes at 0.2 s, when
// the tile is edge-on and the swap can't be seen.
void NumberTile::Flip(eng::Object& face, float toAlpha) {
    eng::Engine& e = engine();
    tw::Rotate(object(), {0, 90, 0}, 0.2f).SetLoops(2, tw::LoopType::Yoyo);
    if (auto* widget = face.GetComponent<ui::Widget>()) TweenAlpha(e, *widget, toAlpha, 0.01f).SetDelay(0.2f);
}

void NumberTile::Blink(int numberOfBlinks, float flashDuration, float delay) {
    if (numberOfBlinks <= 0) return;
    // A blink still running ends on its starting colour first, so the new one starts from it.
    blink_.Kill(true);
    auto blinkOne = [&](ui::Widget& widget) {
        eng::Ref<ui::Widget> ref(&widget);
        // Going to the colour and coming back are two loops, hence the doubling: 2 blinks of 0.5 s
        // make four legs, 2 s in all after the delay.
        return tw::To(
                   engine(), tw::Target(widget), [ref] { return ref ? ref->color() : eng::Color::White(); },
                   [ref](eng::Color c) {
                       if (ref) ref->SetColor(c);
                   },
                   blinkColor, flashDuration)
            .SetLoops(2 * numberOfBlinks, tw::LoopType::Yoyo)
            .SetDelay(delay);
    };
    if (auto* face = simpleFormBg.get()) blink_ = blinkOne(*face);
    if (auto* other = complicatedFormBg.get())
        if (other->alpha() > 0 && displayMode != QuorvelMath::DisplayMode::Number) blinkOne(*other);
}

void NumberTile::SetSlot(NumberSlot* slot, bool) {
    // A glide still running would fight the new one for the position.
    glide_.Kill();
    // The old slot is emptied first. If the tile is given the slot it already holds, the reverse
    // order would leave that slot without an occupant.
    if (NumberSlot* previous = occupyingSlot_.get()) previous->SetOccupant(nullptr);
    occupyingSlot_ = slot;
    if (!slot) return;

    slot->SetOccupant(this);
    isOnEquationSlot = true;

    eng::Object& self = object();
    const eng::Vec3 world = slot->object().position();
    // LocalMove works in the parent's space, so the slot's world position is converted; without a
    // parent the two spaces are the same.
    const eng::Vec3 target = self.parent() ? self.parent()->WorldToLocal().MultiplyPoint(world) : world;
    glide_ = tw::LocalMove(self, target, kGlideSeconds).SetEase(tw::Ease::OutElastic, 1, 0.2f);

    // A face 120 wide landing in a slot 90 wide is scaled to 0.75. A width of 0 is skipped because
    // it would be the divisor.
    if (auto* face = simpleFormBg.get())
        if (face->width() > 0)
            face->object().SetLocalScale(eng::Vec3::One() * (slot->buttonSize.x / face->width()));

    // The board's SyncTouchAreas writes the model's answer over this once its moves are done.
    slot->SetTouchEnabled(true);
}

void NumberTile::SetSelectionSlot(NumberSlot* slot, bool) {
    selectionSlotIndex = slot ? slot->index : 0;
    SetSlot(slot, false);
    // SetSlot marks every tile it places as being on a row slot, so this has to come after it.
    isOnEquationSlot = false;
}

}  // namespace Quorvel
