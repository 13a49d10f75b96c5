/*
 * Remembers where each listed widget rests when the component wakes, then on enabling puts the
 * widgets into a start state and tweens them back to rest. Awake has to run before OnEnable,
 * because the slides take their end points from the positions it stored. A widget's index ties it
 * to its stored position and also sets how long its tween waits.
 */
#include "core/widgets/WidgetReveal.h"

#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Widget.h"

void WidgetReveal::Awake() {
    destinationPositions.clear();
    // An empty slot still gets a zero entry, which keeps the indices of both lists aligned.
    for (auto& w : widgets) destinationPositions.push_back(w ? w->localPosition() : eng::Vec3{});
}

void WidgetReveal::OnEnable() {
    // The second bound skips widgets added after Awake, which have no stored position.
    for (size_t i = 0; i < widgets.size() && i < destinationPositions.size(); ++i) {
        eng::Object* w = widgets[i].get();
        if (!w) continue;
        // With a delay of 0.2, the first widget starts at once and the fourth after 0.6 seconds.
        const float at = static_cast<float>(i) * delay;
        const eng::Vec3 dest = destinationPositions[i];
        auto move = [&](eng::Vec3 from) {
            // The start position is set now, not when the delay ends, so the widget waits out of
            // place instead of showing at rest first.
            w->SetLocalPosition(from);
            tw::To(
                engine(), tw::Target(*w), [w] { return w->localPosition(); },
                [w](eng::Vec3 p) { w->SetLocalPosition(p); }, dest, duration)
                .SetDelay(at);
        };
        switch (revealType) {
            case RevealType::slideFromLeft:
                move({-1000, dest.y, dest.z});
                break;
            case RevealType::slideFromRight:
                move({1000, dest.y, dest.z});
                break;
            case RevealType::slideFromTop:
                move({dest.x, 2000, dest.z});
                break;
            case RevealType::slideFromBottom:
                move({dest.x, -2000, dest.z});
                break;
            case RevealType::fadeIn: {
                ui::Visual* v = ui::Visual::Of(*w);
                if (!v) {
                    eng::Log::Warning("[VESK] WidgetReveal: " + w->name() + " has no widget to fade in");
                    break;
                }
                v->SetAlpha(0);
                eng::Ref<ui::Visual> ref(v);
                // Both callbacks test the reference on each call: without a visual the getter
                // reports the end value 1 and the setter does nothing.
                tw::To(
                    engine(), tw::Target(*w), [ref] { return ref ? ref->alpha() : 1.0f; },
                    [ref](float a) {
                        if (ref) ref->SetAlpha(a);
                    },
                    1.0f, duration)
                    .SetDelay(at);
                break;
            }
            case RevealType::scaleIn:
                w->SetLocalScale({0, 0, 0});
                // Growth ends at scale 1 on each axis, since Awake stores positions but no scales.
                tw::To(
                    engine(), tw::Target(*w), [w] { return w->localScale(); },
                    [w](eng::Vec3 s) { w->SetLocalScale(s); }, eng::Vec3::One(), duration)
                    .SetDelay(at);
                break;
        }
    }
}
