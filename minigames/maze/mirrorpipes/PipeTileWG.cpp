/*
 * Turns a tile's state, flip and selection into child objects shown or hidden, a signed scale and
 * a spin. Bind has to come before the setters, which skip a sprite it did not find but still keep
 * the new value.
 */
#include "minigames/maze/mirrorpipes/PipeTileWG.h"

#include "core/widgets/ShareColor.h"
#include "platform/tween/Spin.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::Maze {

namespace {
ui::Sprite* ChildSprite(eng::Object& o, const char* name) {
    eng::Object* c = o.FindChild(name);
    return c ? c->GetComponent<ui::Sprite>() : nullptr;
}
}  // namespace

void PipeTileWG::Bind() {
    eng::Object& o = object();
    bgSPT = o.GetComponent<ui::Sprite>();
    for (int k = 0; k < 4; ++k) cornerSPT[k] = ChildSprite(o, kCornerNames[k]);
    wrongMarkerSPT = ChildSprite(o, kMarkerName);
    selectionSPT = ChildSprite(o, kSelectionName);
    auto* share = o.GetComponent<ShareColor>();
    if (!share) share = o.AddComponent<ShareColor>();
    // Clearing first lets Bind run again without listing a corner twice.
    share->toObjects.clear();
    for (auto& c : cornerSPT)
        if (c) share->toObjects.emplace_back(&c->object());
}

// Bit k shows corner k: state 5 (binary 0101) shows corners 0 and 2.
void PipeTileWG::SetState(int state) {
    state_ = state;
    for (int k = 0; k < 4; ++k)
        if (cornerSPT[k]) cornerSPT[k]->object().SetActive((state >> k) & 1);
}

void PipeTileWG::SetFlipped(bool flipped) {
    flipped_ = flipped;
    // z is never negated, so it still holds the plain size after a flip and a repeated call
    // changes nothing.
    scl = object().localScale().z;
    object().SetLocalScale({flipped ? -scl : scl, scl, scl});
}

void PipeTileWG::SetSelected(bool selected) {
    // A spin can stop at any angle, so the tile is set upright on each change.
    object().SetLocalEuler({0, 0, 0});
    selected_ = selected;
    if (auto* spin = object().GetComponent<tw::SpinComponent>()) spin->SetEnabled(selected);
    if (selectionSPT) selectionSPT->object().SetActive(selected);
}

void PipeTileWG::SetBackground(eng::Color color) {
    if (bgSPT) bgSPT->SetColor(color);
    if (auto* share = object().GetComponent<ShareColor>()) share->UpdateObjects();
}

void PipeTileWG::ShowWrongMarker(bool on) {
    if (wrongMarkerSPT) wrongMarkerSPT->object().SetActive(on);
}

// The sprite references and the running move stay behind, as they belong to the source tile; the
// clone needs its own Bind.
eng::Component* PipeTileWG::CloneOnto(eng::Object& target) const {
    auto* c = target.AddComponent<PipeTileWG>();
    c->row = row, c->col = col, c->index = index, c->scl = scl;
    c->state_ = state_, c->flipped_ = flipped_, c->selected_ = selected_;
    return c;
}

}  // namespace Mindolo::MiniGamesCollection::Maze
