#pragma once

#include "engine/ui/label.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Behaviours {

struct TutorialValues {
    Ref<UiRect> HandImage;
    Ref<Label> Text;
};

/// A gesture hint: a hand and a few words, held by the first child of its object.
class TutorialBase : public Behaviour, public Wired<TutorialValues> {
public:
    /// The hint is finished; it hides, and calls back, in the next frame.
    bool IsClicked = false;

    /// An empty text keeps the one that it has.
    virtual void Animate(Action onComplete, const std::string& text, float speedMultiplier);
    virtual void OnFinish() { IsClicked = true; }
    /// Hides it now, without calling back.
    void Cancel();
    /// Until it is next shown.
    void ChangePosition(Vec3 newPos);

protected:
    void OnCreate() override { CaptureContent(); }
    void OnEnable() override { _rectTransformContent->SetAnchoredPosition(_startPositionContent); }
    /// Owns what must end when the hint is hidden.
    Owner Showing() const { return *_showing; }

private:
    struct Shown : Tracked {};

    void CaptureContent();

    Ref<UiRect> _rectTransformContent;
    Vec2 _startPositionContent;
    std::optional<Shown> _showing;
};

} // namespace Game::Scripts::Behaviours
