#pragma once

#include "backend/database/database_object.h"
#include "engine/scene/component.h"

namespace vh {

/// Marks a player object in an area's scene that goes straight into that area, past the main menu; for trying an area
/// out. It signs in under the object's name, with the password in the environment variable VORUNHALE_PASSWORD.
class DirectStart final : public Component {
public:
    /// With the player's row, just before the area is joined.
    Event<DatabaseObject> RowLoadedDispatcher;

private:
    void OnStart() override;
    void SignIn();
    void LoadRow();
    void JoinArea(const DatabaseObject& row);
};

}  // namespace vh
