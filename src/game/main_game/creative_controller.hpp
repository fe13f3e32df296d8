#pragma once

#include "engine/render/environment.hpp"
#include "engine/render/material.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Controllers {

/// One look of the main game's surroundings, for recorded footage.
struct CreativePreset {
    Sky _skyboxMaterial;
    Material _seaMaterial;
    Material _buildingMaterial;
    Rgba _buildingsGroundColor;
    Material _platformStripes1;
    Material _platformStripes2;
    Material _platformSides1;
    Material _platformSides2;
    Rgba _fogColor;
    bool _hasBuildings = true;
    bool _hasSea = true;
    bool _hasFog = true;
};

struct CreativeValues {
    std::vector<CreativePreset> _presetList;
    /// The far scenery.
    Ref<SceneObject> _sea;
    /// The walls beside the mat, and the group whose renderers take the walls' material.
    Ref<SceneObject> _buildings;
    Ref<SceneObject> _insideBuildings;
    Ref<SceneObject> _buildingsGround;
};

/// Restyles the main game's surroundings. Nothing in the game calls it: it serves whoever records footage.
class CreativeController : public Behaviour, public Wired<CreativeValues> {
public:
    /// Picks the preset by the stored level.
    void ActivateNextPreset();
    void SetBuildings(const CreativePreset& preset);
    void SetBuildings(bool hasBuildings);
    void SetBuildingsMaterial(const Material& material);
    void SetBuildingsGroundColor(Rgba color);
    void SetSea(const CreativePreset& preset);
    void SetSea(bool hasSea);
    void SetSeaMaterial(const Material& material);
    void SetFog(const CreativePreset& preset);
    void SetSkyboxMaterial(const Sky& sky);
    /// On every track piece of the scene: stripes 1, sides 1, sides 2, stripes 2.
    void SetPlatformMaterials(const CreativePreset& preset);
    void UpdateIndex(int index, int count);

    int PresetIndex() const { return _presetIndex; }

private:
    int _presetIndex = 0;
};

} // namespace Game::Scripts::Controllers
