/*
 * Applies a preset's look to the scenery, the fog and the sky. ActivateNextPreset picks the preset
 * and runs the steps in order, with fog ahead of the sky because the sky step carries over
 * whatever fog is set by then. The track pieces are not part of that path and are restyled by a
 * separate call.
 */
#include "game/main_game/creative_controller.hpp"

#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/flow/player_data.hpp"
#include "game/main_game/track_props.hpp"

namespace Game::Scripts::Controllers {

void CreativeController::ActivateNextPreset() {
    if (_presetList.empty())
        return;
    const int count = static_cast<int>(_presetList.size());
    // The second modulo keeps the index in range for levels below 1. With three presets, level 5
    // gives 4 % 3 = 1, and level 0 gives -1, then 2.
    const int index = ((PlayerData::Instance().PlayerLevel() - 1) % count + count) % count;
    const CreativePreset& preset = _presetList[static_cast<std::size_t>(index)];
    SetBuildings(preset);
    SetSea(preset);
    SetFog(preset);
    SetSkyboxMaterial(preset._skyboxMaterial);
}

void CreativeController::SetBuildings(const CreativePreset& preset) {
    SetBuildings(preset._hasBuildings);
    // Without buildings the preset's material and ground colour are left unapplied, and the old
    // ones stay on the hidden objects.
    if (preset._hasBuildings) {
        SetBuildingsMaterial(preset._buildingMaterial);
        SetBuildingsGroundColor(preset._buildingsGroundColor);
    }
}

void CreativeController::SetBuildings(bool hasBuildings) {
    _buildings->SetActive(hasBuildings);
}

void CreativeController::SetBuildingsMaterial(const Material& material) {
    // Includes inactive renderers, so parts that are shown later already wear the new material.
    for (const Ref<Renderer>& renderer : _insideBuildings->GetAllInChildren<Renderer>(Inactive::Include))
        renderer->material = material;
}

void CreativeController::SetBuildingsGroundColor(Rgba color) {
    _buildingsGround->Get<Renderer>()->SetColor(color);
}

void CreativeController::SetSea(const CreativePreset& preset) {
    SetSea(preset._hasSea);
    if (preset._hasSea)
        SetSeaMaterial(preset._seaMaterial);
}

void CreativeController::SetSea(bool hasSea) {
    _sea->SetActive(hasSea);
}

void CreativeController::SetSeaMaterial(const Material& material) {
    _sea->Get<Renderer>()->material = material;
}

void CreativeController::SetFog(const CreativePreset& preset) {
    Environment& environment = Environment::Current();
    environment.hasFog = preset._hasFog;
    // Without fog the previous colour remains in the environment.
    if (preset._hasFog)
        environment.fogColor = preset._fogColor;
}

void CreativeController::SetSkyboxMaterial(const Sky& sky) {
    Environment& environment = Environment::Current();
    // Both values have to be read before SetSky, which overwrites them.
    const bool hasFog = environment.hasFog;
    const Rgba fogColor = environment.fogColor;
    environment.SetSky(sky);
    // Setting the sky would otherwise undo the preset's fog.
    environment.hasFog = hasFog;
    environment.fogColor = fogColor;
}

void CreativeController::SetPlatformMaterials(const CreativePreset& preset) {
    // This order is what matches materials to renderers by position, and it differs from the order
    // of the preset's fields.
    const std::array<const Material*, 4> materials{&preset._platformStripes1, &preset._platformSides1,
                                                   &preset._platformSides2, &preset._platformStripes2};
    for (const Ref<PlatformSearchHelper>& piece : Scene::FindAll<PlatformSearchHelper>()) {
        const std::vector<Ref<Renderer>> renderers = piece->Object().GetAllInChildren<Renderer>();
        // Stops at the shorter list: a piece with two renderers gets the first two materials, and
        // a fifth renderer keeps its own.
        for (std::size_t slot = 0; slot < std::min(renderers.size(), materials.size()); ++slot)
            renderers[slot]->material = *materials[slot];
    }
}

void CreativeController::UpdateIndex(int index, int count) {
    // Steps on and wraps to 0 at the end: index 2 of 3 gives 0, as does a count of 0.
    _presetIndex = index + 1 < count ? index + 1 : 0;
}

} // namespace Game::Scripts::Controllers
