/*
 * Handles clicks by blocking the touch area for a second and optionally reporting an event.
 * OnClick disables the area and starts Guard, which enables it again; OnEnable does so if the
 * object was deactivated meanwhile.
 */
#include "core/widgets/TrackClick.h"

#include "foundation/Analytics.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"

void TrackClick::Awake() {
    auto* area = object().GetComponent<ui::TouchArea>();
    colliderInitiallyEnabled = area && area->enabled();
}

void TrackClick::OnEnable() {
    // Undoes a guard that a deactivation cut short.
    if (auto* area = object().GetComponent<ui::TouchArea>(); area && colliderInitiallyEnabled)
        area->SetEnabled(true);
}

void TrackClick::OnClick() {
    if (!object().activeInHierarchy()) return;
    auto* toggle = object().GetComponent<ui::Toggle>();
    // Toggles are exempt from the guard, so they can be flipped back at once.
    if (forceSingleClick && !toggle && object().GetComponent<ui::TouchArea>()) {
        // Off inside the click, so a tap in the very next frame is already refused.
        object().GetComponent<ui::TouchArea>()->SetEnabled(false);
        StartRoutine(Guard());
    }
    if (sendToAnalytics) {
        // The object's name is stored on first use, so later renames do not alter the event.
        if (eventName.empty()) eventName = object().name();
        if (toggle)
            Quorvel::Cloud::Analytics::TrackEvent(
                "Toggles:" + eventName + " - " + (toggle->value() ? "ON" : "OFF"), 0);
        else
            Quorvel::Cloud::Analytics::TrackEvent("Buttons:" + eventName, 0);
    }
}

eng::Routine TrackClick::Guard() {
    co_await eng::wait::Seconds{1};
    // An inactive object is left to OnEnable, which restores the area when it returns.
    if (!object().activeInHierarchy()) co_return;
    if (auto* area = object().GetComponent<ui::TouchArea>()) area->SetEnabled(true);
}
