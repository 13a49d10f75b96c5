/*
 * Turns typed or picked text into a player name and hands it to the completion given to
 * OpenForName. UpdateUI builds the rows from NameList without the names in use, and DeleteName
 * runs it again after a removal. The input bar and the OK button both lead to OnSubmitName, a tap
 * on a row leads to Pick. Both call the completion before Close clears it, while Cancel only
 * closes. NameRowWidget slides one row sideways to uncover its delete button.
 */
#include "core/screens/NameEditorPanel.h"

#include <cmath>

#include "core/screens/NameList.h"
#include "core/screens/Popup.h"
#include "core/widgets/ScreenKit.h"
#include "foundation/PLGUIHelper.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Transform.h"
#include "platform/ui/Events.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (b < e && space(s[b])) ++b;
    while (e > b && space(s[e - 1])) --e;
    // For a text of blanks only, b has reached e and the result is an empty string.
    return s.substr(b, e - b);
}

}  // namespace

void NameEditorPanel::Awake() {
    // The handlers are added once in the panel's life; adding them again would submit a single tap
    // twice.
    if (bound_) return;
    bound_ = true;
    eng::Ref<NameEditorPanel> self(this);
    if (nameTF)
        nameTF->submitted.Add([self](const std::string&) {
            if (self) self->OnSubmitName();
        });
    if (okBT)
        kit::OnClick(*okBT, [self] {
            if (self) self->OnSubmitName();
        });
    if (cancelBT)
        kit::OnClick(*cancelBT, [self] {
            if (self) self->Cancel();
        });
}

void NameEditorPanel::OpenForName(const std::string& title, const std::vector<std::string>* alreadyUsed,
                                  Completion completion) {
    // A close still fading out would hide the editor that is opening now.
    if (ui::UIPanel* p = panel()) {
        Pellum::PLGUIHelper::StopFade(*p);
        p->SetAlpha(1);
    }
    if (titleLBL) titleLBL->SetText(title);
    hasUsedNames_ = alreadyUsed != nullptr;
    // Copied, because DeleteName rebuilds the rows long after this call, when the caller's vector
    // may be gone.
    alreadyUsedNames = alreadyUsed ? *alreadyUsed : std::vector<std::string>{};
    completionHanlder = std::move(completion);
    if (nameTF) {
        nameTF->SetValue("");
        nameTF->SetPrompt("Enter Name");
    }
    UpdateUI();
}

void NameEditorPanel::UpdateUI() {
    if (namesGrid) {
        // The children are gathered first, so that the loop does not walk a list that destroying a
        // row may change.
        std::vector<eng::Object*> rows;
        for (auto& c : namesGrid->children()) rows.push_back(c.get());
        for (eng::Object* r : rows) engine().Destroy(r);
    }
    _names = NameList::Offered(hasUsedNames_ ? &alreadyUsedNames : nullptr);
    // With nothing to offer, the input still gets the focus, but no row is made and no layout is
    // scheduled.
    if (_names.empty()) {
        if (listPanel) listPanel->SetAlpha(0);
        if (nameTF) nameTF->Focus();
        return;
    }
    if (listPanel) listPanel->SetAlpha(1);
    if (nameTF) nameTF->Focus();
    eng::Ref<NameEditorPanel> self(this);
    for (const std::string& name : _names) {
        if (!namesGrid) break;
        eng::Object* row = engine().Instantiate(nameRowTemplateWG, namesGrid.get());
        if (!row) break;
        // The row's object name carries the offered name; both click handlers below read it back
        // from there.
        row->SetName(name);
        row->SetActive(true);
        auto* widget = row->GetComponent<NameRowWidget>();
        if (widget && widget->playerNameLBL) {
            widget->playerNameLBL->SetLiteral(true);
            widget->playerNameLBL->SetText(name);
        }
        eng::Ref<eng::Object> rowRef(row);
        kit::OnClick(*row, [self, rowRef] {
            if (self && rowRef) self->Pick(rowRef->name());
        });
        if (widget && widget->deleteBT)
            kit::OnClick(*widget->deleteBT, [self, rowRef] {
                if (self && rowRef) self->DeleteName(rowRef->name());
            });
    }
    StartRoutine(RepositionLater());
}

eng::Routine NameEditorPanel::RepositionLater() {
    co_await eng::wait::Seconds{0.1};
    RepositionList();
}

void NameEditorPanel::RepositionList() {
    if (namesGrid) {
        namesGrid->SetActive(true);
        if (auto* g = namesGrid->GetComponent<ui::Grid>()) g->Reposition();
    }
    // This comes after the grid has moved its rows, so that the scroll view starts from their new
    // places.
    if (namesScrollView) namesScrollView->ResetPosition();
}

// Rows come from the stored list, so a picked name is neither cleaned nor added again, and it
// keeps its place in the list.
void NameEditorPanel::Pick(const std::string& name) {
    playerName = name;
    if (nameTF) nameTF->SetValue(name);
    // Called through a copy, so that the function stays alive even if the call replaces the
    // member.
    Completion done = completionHanlder;
    if (done) done(name);
    Close();
}

void NameEditorPanel::DeleteName(const std::string& name) {
    RemoveNameFromList(name);
    UpdateUI();
}

void NameEditorPanel::OnSubmitName() {
    if (!nameTF) return;
    // Reserved names are compared before commas are dropped: " testmode1 " switches the mode,
    // while "testmode1," does not match. An empty reserved name is skipped, as otherwise empty
    // input would match it.
    const std::string trimmed = Trim(nameTF->value());
    if (!testModeOnName.empty() && trimmed == testModeOnName) {
        QuorvelPrefs::SetInt("TestMode", 1);
        Popup::Timed::Alert("TestMode ON", 2, {});
        nameTF->Focus();
        return;
    }
    if (!testModeOffName.empty() && trimmed == testModeOffName) {
        QuorvelPrefs::SetInt("TestMode", 0);
        Popup::Timed::Alert("TestMode OFF", 2, {});
        nameTF->Focus();
        return;
    }
    // A comma would split the name in the stored list.
    const std::string name = NameList::Clean(trimmed);
    // A refused name leaves the editor open and ready for typing.
    if (name.empty()) {
        nameTF->Focus();
        return;
    }
    playerName = name;
    Completion done = completionHanlder;
    if (done) done(name);
    AddNameToList(name);
    Close();
}

void NameEditorPanel::Cancel() {
    Close();
}

void NameEditorPanel::Close() {
    // Clearing this releases what the completion captured, and a further tap during the fade finds
    // nothing to call.
    completionHanlder = nullptr;
    if (nameTF) nameTF->Unfocus();
    Pellum::PLGUIHelper::FadeOutPanel(object());
}

void NameEditorPanel::AddNameToList(const std::string& name) {
    NameList::Add(name);
}

void NameEditorPanel::RemoveNameFromList(const std::string& name) {
    NameList::Remove(name);
}

void NameRowWidget::Awake() {
    if (bound_) return;
    bound_ = true;
    eng::Ref<NameRowWidget> self(this);
    ui::Events::Of(object()).drag.Add([self](eng::Object*, eng::Vec2 screenDelta) {
        if (!self) return;
        eng::Vec2 delta = screenDelta;
        // Without a UI camera the screen delta is used unconverted.
        if (auto* cam = ui::UI::Of(self->engine()).camera()) delta = cam->ScreenDeltaToUI(screenDelta);
        self->Swipe(delta);
    });
}

void NameRowWidget::OnEnable() {
    if (deleteBT) deleteBT->SetActive(false);
}

// Judges each drag step by itself, not the sum of a gesture. A step of (-25, 4) opens the row,
// (-15, 0) does nothing however often it repeats, and (-25, 30) is ignored because it is more
// vertical than horizontal.
void NameRowWidget::Swipe(eng::Vec2 delta) {
    if (!object().activeInHierarchy() || std::fabs(delta.x) < std::fabs(delta.y)) return;
    const float y = object().localPosition().y;
    if (delta.x < -20 && deleteBT && !deleteBT->activeSelf()) {
        deleteBT->SetActive(true);
        tw::LocalMove(object(), {-120, y, 0}, 0.3f).SetOverwrite();
    } else if (delta.x > 20 && deleteBT && deleteBT->activeSelf()) {
        // The button stays active until the row is back at x 0, so it does not vanish in
        // mid-slide. Its own handle is captured and checked, as it may be gone by then.
        eng::Ref<eng::Object> del = deleteBT;
        tw::LocalMove(object(), {0, y, 0}, 0.3f).SetOverwrite().OnComplete([del] {
            if (del) del->SetActive(false);
        });
    }
}
