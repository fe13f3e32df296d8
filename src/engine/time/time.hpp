#pragma once

#include <chrono>
#include <cstdint>

/// The two clocks, in seconds since launch. Both stand still within a frame. Game time is real time multiplied by the
/// time scale; it stops while the application is paused, and real time does not.
namespace Engine::Time {

inline constexpr float FixedStep = 0.02f;
/// A frame never takes a longer step of game time than this, so a stall tunnels nothing through a wall.
inline constexpr float LongestStep = 0.1f;

double Now();
float Delta();
double RealNow();
/// Leaves out the time that the application spent paused.
float RealDelta();
std::int64_t Frame();
std::chrono::system_clock::time_point UtcNow();

float Scale();
/// Counts from the next frame on.
void SetScale(float scale);

/// Frames per second that the window does not exceed; 0 or less leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool IsVerticalSyncOn();
void SetVerticalSync(bool isOn);

// For `Application`.

/// Starts a run: both clocks at 0, the scale at 1 and the frame settings as they first are, with the host's clock at
/// `realNow`.
void Start(double realNow);
void BeginFrame(double realNow);
void PassPaused(double realNow);
/// Takes one fixed step out of the game time that has not been simulated yet, if there is that much.
bool TakeFixedStep();
/// How far game time has run past the last fixed step, from 0 to 1 of a step.
float FixedStepFraction();

} // namespace Engine::Time
