#pragma once

namespace Game::Minigames::MarbleGame::Scripts::Behaviours {

/// The side that a marble belongs to.
enum class MarbleOwner { Player, OtherGuy };

} // namespace Game::Minigames::MarbleGame::Scripts::Behaviours
