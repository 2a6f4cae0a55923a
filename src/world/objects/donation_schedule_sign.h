#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

/// The sign that tells when the donation drone comes: interacting with it opens the schedule.
class DonationScheduleSign final : public Component {
public:
    /// Bound in the scene to the sign's interaction.
    void CreateDonationMenu();

    AssetReference<Template> DonationScheduleMenu_asset = "DonationDatesMenu";

    void Describe(Members& members) override;
};

}  // namespace vh
