/*
 * Keeps a list of the circled body parts that touch the chest's rim and shuts the lid once that
 * list, after a first touch, is empty. The trigger callbacks fill and clear the list; OnUpdate
 * reads it to colour the circles and to decide on closing. Closing sinks the body, moves the lid
 * and, when the lid arrives, sends the soldiers through the level. The chest is armed a fixed
 * update after its creation and closes only once.
 */
#include "minigames/Coffin/coffin_behaviour.hpp"

#include "game/ui/in_game_panel.hpp"
#include "minigames/Coffin/coffin_level_behaviour.hpp"
#include "minigames/Coffin/coffin_player_behaviour.hpp"
#include "minigames/Coffin/indicator_behaviour.hpp"

namespace Game::Minigames::Coffin::Scripts {

using Game::Scripts::Behaviours::CoffinLevelBehaviour;

void CoffinBehaviour::OnCreate() {
    if (const Ref<InGamePanel> panel = InGamePanel::Find())
        _coffinUI = panel->Slots().CoffinUI;
    if (const Ref<CoffinLevelBehaviour> level = CoffinLevelBehaviour::Instance)
        _player = level->GetPlayer();
    CoroutineController::DoAfterFixedUpdate({this, [this] { _isTriggered = false; }});
}

bool CoffinBehaviour::IsTouching(const Collider& collider) const {
    return std::ranges::any_of(_colliders, [&](const Ref<Collider>& touching) { return touching.Get() == &collider; });
}

bool CoffinBehaviour::IsIndicatorCollider(const Collider& collider) const {
    return _player && std::ranges::any_of(_player->IndicatorBehaviours, [&](const Ref<IndicatorBehaviour>& indicator) {
               return indicator && indicator->Collider.Get() == &collider;
           });
}

void CoffinBehaviour::OnTriggerStay(Collider& other) {
    // Stay repeats where Enter would not, so a part already on the rim when its circle appears is
    // still found; IsTouching keeps it from being listed twice.
    if (other.Object().Tag() != BodyPartTag || !IsIndicatorCollider(other) || IsTouching(other))
        return;
    _colliders.emplace_back(&other);
    _firstColliderDetected = true;
}

void CoffinBehaviour::OnTriggerExit(Collider& other) {
    if (other.Object().Tag() == BodyPartTag)
        std::erase_if(_colliders, [&](const Ref<Collider>& touching) { return touching.Get() == &other; });
}

void CoffinBehaviour::OnUpdate() {
    if (_colliders.empty() && !_isTriggered && _firstColliderDetected)
        CloseCover();
    ColorIndicators();
}

void CoffinBehaviour::CloseCover() {
    SinkBody();
    // Without this, the next frame would close the lid again, as the list is still empty.
    _isTriggered = true;
    _cover->SetActive(true);
    Tween::Move(_cover, _coverPoint->Position(), CoverSeconds).OnComplete(this, &CoffinBehaviour::TriggerSoldiers);
    if (_player) {
        const Ref<SceneObject> body = _player->Object();
        // At normal speed the body goes at 0.8 seconds, after its 0.5 of sinking and before the
        // lid's 1 second is over.
        CoroutineController::DoAfterGivenTime(BodyLingerSeconds, {body, [body] { body->Destroy(); }});
    }
    if (_coffinUI) {
        for (const Ref<SceneObject>& circle : _coffinUI->Children())
            circle->Destroy();
    }
}

void CoffinBehaviour::SinkBody() {
    if (!_player)
        return;
    SceneObject& body = _player->Object();
    Tween::MoveY(body, body.Position().y - SinkMetres, SinkSeconds);
    // Hands and feet follow goals of their own, so lowering the body alone would leave them
    // reaching up. The head's goal sinks to a fixed height instead.
    _player->LowerLimbGoals(SinkMetres, SinkSeconds);
    if (const Ref<IkHeadEffector> head = _player->HeadEffector)
        Tween::MoveY(head->Object(), HeadRestY, SinkSeconds);
}

void CoffinBehaviour::ColorIndicators() {
    if (!_player || !_player->IndicatorsInitialized)
        return;
    for (const Ref<IndicatorBehaviour>& indicator : _player->IndicatorBehaviours) {
        if (!indicator || !indicator->GetImage())
            continue;
        indicator->GetImage()->SetColor(indicator->Collider && IsTouching(*indicator->Collider) ? Touching : Free);
    }
}

void CoffinBehaviour::TriggerSoldiers() {
    if (const Ref<CoffinLevelBehaviour> level = CoffinLevelBehaviour::Instance)
        level->SoldierActions(Object());
}

} // namespace Game::Minigames::Coffin::Scripts
