/*
 * Turns letters into coloured base tiles and animates an attempted partner. The setters first bind
 * the child sprites and labels, then store the letter and pass it to Show, which draws it.
 * TryAcidMatch uses the same setter, judges the pair at once and leaves a tween running in
 * motion_, so its result never waits for the animation.
 */
#include "minigames/memory/dna/BasePairWG.h"

#include "minigames/memory/dna/DnaModel.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::MG_DNA {

std::array<eng::Color, 4> BasePairWG::atgcColors = {eng::Color::White(), eng::Color::White(),
                                                    eng::Color::White(), eng::Color::White()};

void BasePairWG::BindParts() {
    eng::Object& o = object();
    auto sprite = [&](const char* path) {
        eng::Object* p = o.Find(path);
        return eng::Ref<ui::Sprite>(p ? p->GetComponent<ui::Sprite>() : nullptr);
    };
    auto label = [&](const char* path) {
        eng::Object* p = o.Find(path);
        return eng::Ref<ui::Label>(p ? p->GetComponent<ui::Label>() : nullptr);
    };
    // Only empty references are looked up, so repeated calls keep parts that are already bound.
    if (!acid1SPT) acid1SPT = sprite("acid1SPT");
    if (!acid1LBL) acid1LBL = label("acid1SPT/acid1LBL");
    if (!acid2SPT) acid2SPT = sprite("acid2Slot/acid2SPT");
    if (!acid2LBL) acid2LBL = label("acid2Slot/acid2SPT/acid2LBL");
}

void BasePairWG::Show(ui::Sprite* spt, ui::Label* lbl, const std::string& name) {
    if (lbl) lbl->SetText(name);
    if (!spt) return;
    spt->SetSpriteName("base" + name);
    // The missing mark has no place in acidNames, so the sprite keeps its former colour.
    AssignColor(spt, name);
}

void BasePairWG::SetAcid1Name(const std::string& name) {
    BindParts();
    acid1Name_ = name;
    Show(acid1SPT.get(), acid1LBL.get(), name);
}

void BasePairWG::SetAcid2Name(const std::string& name) {
    BindParts();
    acid2Name_ = name;
    Show(acid2SPT.get(), acid2LBL.get(), name);
    if (ui::Sprite* s = acid2SPT.get()) s->object().SetActive(name != std::string(1, kMissing));
}

void BasePairWG::SetAcidPairName(const std::string& pair) {
    // "A_" shows A and hides the partner; "AT" shows both.
    SetAcid1Name(pair.substr(0, 1));
    SetAcid2Name(pair.size() > 1 ? pair.substr(1, 1) : std::string());
}

void BasePairWG::AssignColor(ui::Sprite* acidSPT, const std::string& acidName) {
    if (!acidSPT || acidName.empty()) return;
    const int k = AcidIndex(acidName[0]);
    if (k >= 0) acidSPT->SetColor(atgcColors[static_cast<size_t>(k)]);
}

bool BasePairWG::TryAcidMatch(const std::string& acid2Attempt, tw::Tween* motion) {
    // Refused before anything changes: the shown partner, the running slide and the caller's tween
    // all stay as they were.
    if (acid2Attempt.size() != 1 || AcidIndex(acid2Attempt[0]) < 0) return false;
    BindParts();
    ui::Sprite* s = acid2SPT.get();
    SetAcid2Name(acid2Attempt);
    // Without a partner sprite there is nothing to move, but the attempt is still judged.
    if (!s) return IsValidPair(acid1Name_, acid2Attempt);
    eng::Object& partner = s->object();
    // A new attempt replaces the last one's slide, whose end would hide this letter.
    motion_.Kill();
    partner.SetLocalPosition({kPartnerOut, 0, 0});
    partner.SetActive(true);
    tw::Tween t;
    const bool right = IsValidPair(acid1Name_, acid2Attempt);
    if (right) {
        t = tw::LocalMoveX(partner, 0, 0.2f);
    } else {
        eng::Ref<BasePairWG> self(this);
        auto seq = tw::MakeSequence(engine());
        // The wrong slide lasts 0.2 + 0.6 + 0.2 = 1 second, the same time that
        // MG_DNApolymerase::OnClick locks its game after a mistake. Change the two together, or
        // rows could be redrawn in mid-shake.
        seq.Append(tw::LocalMoveX(partner, kPartnerShake, 0.2f));
        seq.Append(tw::ShakePosition(partner, {20, 0, 0}, 0.6f, 10, 90, true));
        seq.Append(tw::LocalMoveX(partner, kPartnerOut, 0.2f));
        // The row is reused for other pairs: its partner goes back to rest, hidden until one comes.
        seq.AppendCallback([self] {
            if (!self || !self->acid2SPT) return;
            self->acid2SPT->object().SetLocalPosition({0, 0, 0});
            self->SetAcid2Name(std::string(1, kMissing));
        });
        t = seq;
    }
    motion_ = t;
    if (motion) *motion = t;
    return right;
}

// Copies the index and letters but not the part references: those point to this row's children,
// and a copy holding them would draw on the original. BindParts fills them from the new object.
eng::Component* BasePairWG::CloneOnto(eng::Object& target) const {
    auto* copy = target.AddComponent<BasePairWG>();
    copy->dnaIndex = dnaIndex;
    copy->acid1Name_ = acid1Name_;
    copy->acid2Name_ = acid2Name_;
    return copy;
}

}  // namespace Mindolo::MiniGamesCollection::MG_DNA
