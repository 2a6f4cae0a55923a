#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Button;
class DatabaseObject;
class InputField;
class Label;
class Message;

/// The hub's page of the guild's present announcement; chiefs and above may post a new one.
class GuildFeaturesAnnouncementsPage final : public Component {
public:
    /// Shows the create button to a chief or higher of the guild.
    void GuildInfoLoaded(const DatabaseObject& row);
    void CreateNewAnnouncementMenu();
    /// The room composes it, so its tags are obeyed; the players' own parts come without "<" and ">".
    void ShowAnnouncement(const std::string& announcement);
    bool OnServerMessage(const Message& message);

    Asset<Template> CreateAnnounceMenu_asset;
    Ref<Button> CreateAnnounce_btn;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    Ref<Label> AnnouncementText() const;
};

/// Where a chief writes the guild's next announcement: a headline and the words.
class CreateAnnouncementMenu final : public Component {
public:
    void CreateAnnouncement();
    /// Both drop every "<" and ">", which the room would otherwise read as its own tags.
    void ValidateHeadlineText(const std::string& text);
    void ValidateMsgText(const std::string& text);

    Ref<InputField> Headline_txt, Announcement_txt;
    Ref<Button> Announce_btn;

    void Describe(Members& members) override;

private:
    void OnStart() override;
};

}  // namespace vh
