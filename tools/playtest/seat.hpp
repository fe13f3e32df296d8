#pragma once

#include "engine/platform/headless_host.hpp"
#include "game/game.hpp"

#include <filesystem>
#include <set>

/// Scripted players. They act through the pointer alone, and read of the scene only what it shows on the screen.
namespace Playtest {

using namespace Game;

/// Unwinds a player's script when its level is no longer what the screen shows.
struct Interrupted {};

/// Where a player sits: a pointer, a screen, and time that passes. Everything that waits may throw `Interrupted`.
class Seat {
public:
    Seat(HeadlessHost& host, std::uint64_t seed) : whim(seed), _host(host) {}

    /// For a player's hesitations and slips; the game's own random numbers are not touched.
    RandomStream whim;
    bool wantsToWin = true;
    /// Checked after each frame.
    std::function<bool()> isInterrupted;
    /// Screenshots go here, unless it is empty, and are named after the subject and the moment.
    std::filesystem::path shotFolder;
    std::string subject;

    void Frame();
    /// Real seconds that a frame lasts. A finger that moves so many pixels a second moves that many times this a frame.
    static float FrameSeconds();
    /// Real seconds.
    void Wait(float seconds);
    /// False if the condition still does not hold after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);

    // Positions are screen pixels, and are kept on the screen. Each of these takes a frame or more.

    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    /// Evenly, over that many seconds.
    void DragTo(Vec2 position, float seconds);
    /// One frame's slide towards `position`, at so many pixels a second.
    void SlideTo(Vec2 position, float pixelsPerSecond);
    void Release();
    void Tap(Vec2 position);
    Vec2 Pointer() const;
    bool IsPressing() const;
    /// The share of a gap that a hand closes in the last frame's real time, when it closes `sharePerSixtieth` of what
    /// is left every sixtieth of a second: the same pace at every frame rate.
    static float ShareClosed(float sharePerSixtieth);

    static Vec2 ScreenOf(Vec3 worldPoint);
    /// Whether the point lies in the camera's view.
    static bool Sees(Vec3 worldPoint);
    /// Whether a label that contains the text is in view.
    static bool Reads(std::string_view text);
    /// The seconds of a visible countdown in the form "MM:SS".
    static std::optional<int> ReadsClock();

    /// Only the first of each moment is kept.
    void Shot(const std::string& moment);

private:
    HeadlessHost& _host;
    std::set<std::string> _taken;
};

/// Plays one level; a new one is made for each level object.
class LevelPlayer {
public:
    virtual ~LevelPlayer() = default;

    /// Called whenever the level is on the screen, with the pointer up, and again each time that it returns or is
    /// interrupted. It must find its way from whatever state it sees, as other hands may have been at the pointer.
    virtual void Play(Seat& seat) = 0;
};

} // namespace Playtest
