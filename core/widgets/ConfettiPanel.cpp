/*
 * Drops coloured pieces cloned from a template, one every 0.2 s until kPieces have been made. Each
 * piece falls by its own tween and is destroyed at the bottom, and disabling the panel clears
 * those still falling.
 */
#include "core/widgets/ConfettiPanel.h"

#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Widget.h"

void ConfettiPanel::OnEnable() {
    StartRoutine(Shower());
}

void ConfettiPanel::OnDisable() {
    if (!confettiGRP) return;
    std::vector<eng::Object*> pieces;
    // The children are gathered first so that destroying them can't disturb the list being walked.
    // Everything in the group goes, so the template must live outside it.
    for (auto& c : confettiGRP->children()) pieces.push_back(c.get());
    for (eng::Object* p : pieces) engine().Destroy(p);
}

eng::Routine ConfettiPanel::Shower() {
    for (int i = 0; i < kPieces; ++i) {
        // Checked before each piece, since either object may go away during the wait.
        if (!confettiGRP || !confettiSPT) co_return;
        eng::Object* piece = confettiSPT->Clone(confettiGRP.get());
        piece->SetActive(true);
        if (auto* w = piece->GetComponent<ui::Widget>()) w->SetColor(QuorvelPrefs::randomColor(-1));
        const float x = static_cast<float>(engine().random().Range(-375, 375));
        piece->SetLocalPosition({x, 700, 0});
        eng::Engine* e = &engine();
        eng::Ref<eng::Object> ref(piece);
        // The fall covers 1400 units in 15 s, about 93 a second. The piece may be destroyed
        // earlier by OnDisable, so each callback checks its reference.
        tw::To(
            *e, tw::Target(*piece), [ref] { return ref ? ref->localPosition().y : 0.0f; },
            [ref](float y) {
                if (!ref) return;
                auto p = ref->localPosition();
                ref->SetLocalPosition({p.x, y, p.z});
            },
            -700.0f, 15.0f)
            .SetEase(tw::Ease::Linear)
            .OnComplete([e, ref] {
                if (ref) e->Destroy(ref.get());
            });
        co_await eng::wait::Seconds{0.2};
    }
}
