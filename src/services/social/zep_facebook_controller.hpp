#pragma once

namespace ZephyrFacebook {

/// Starts the social network's SDK, tells it whether the player may be tracked, and reports the app's activation.
class ZepFacebookController {
public:
    /// A load-time hook, for after the scene. A start that fails is not tried again.
    static void Initialize();
};

} // namespace ZephyrFacebook
