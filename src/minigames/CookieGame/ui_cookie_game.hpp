#pragma once

#include "engine/ui/image.hpp"
#include "game/flow/level_behaviour.hpp"

namespace Game::Minigames::CookieGame::Scripts {

struct UICookieGameValues {
    /// The lick meter, with `_imgLickFill` in it.
    Ref<SceneObject> _mainObject;
    Ref<Image> _imgLickFill;
    /// Its alpha warns that the press is nearing its limit.
    Ref<Image> _imgFeedback;
    /// Covers the whole screen.
    Ref<Image> _imgDefeatOverlay;
    Ref<Image> _backgroundFade;
};

/// The cookie game's part of the in-game panel: the lick meter, the warning that grows while the needle is held, and
/// the defeat overlay, which other levels play too. What a level shows here is taken down when that level is gone, by
/// whatever road it left.
class UICookieGame : public Behaviour, public Wired<UICookieGameValues> {
public:
    /// Also while the panel is closed.
    static Ref<UICookieGame> Instance();

    void ShowProgress();
    void HideProgress();
    /// From 0 to 1.
    void UpdateLickFill(float fill);
    void UpdateFeedBackUIAlpha(float alpha);
    void SetDefeatOverlayColorAlpha(float alpha);
    /// Fades in black over 1.5 s, and then turns dark grey over 1.5 s more, on game time.
    void PlayDefeatOverlay() { PlayDefeatOverlay(1); }
    /// The same, up to `newAlpha` in place of full black.
    void PlayDefeatOverlay(float newAlpha);

private:
    static constexpr float DefeatFadeSeconds = 1.5f;

    void OnCreate() override { _instance = this; }
    void OnEnable() override { Clear(); }
    void OnUpdate() override;
    void Clear();
    /// Remembers which level the display is showing something for.
    void NoteShowing();

    static inline Ref<UICookieGame> _instance;
    Ref<LevelBehaviour> _shownFor;
    bool _isShowing = false;
};

} // namespace Game::Minigames::CookieGame::Scripts
