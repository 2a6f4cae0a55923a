#pragma once

#include <cstdint>

#include "engine/base/ordered_map.h"

namespace vh::EventFlags {

/// What a player has done in the story and the side missions. Stored and sent by number, so add only at the end.
enum class Flags : std::uint16_t {
    Empty,
    FindPartho,
    UncleParthoFound,
    ReturnToPirth,
    SmokeBombPartho,
    GotFactoryID,
    ReadFactoryComputer,
    Flashback1,
    Flashback2,
    MetFatMan,
    GotLibraryPassphrase,
    GotComputerPassword,
    ReadRekishiComputer,
    MetRenegadeGrizzle,
    FoundPosessedRenegade,
    Flashback3,
    TalkedToMadRicky,
    ReadNatureFactoryComputer,
    BossScaggsPermission,
    ReadNatureFactoryLogBook,
    Flashback4,
    StartedCollect10Squishers,
    Collected10SquisherForJamon,
    StartedCollect15CrabLegs,
    Collected15CrabLegsForTanya,
    StartedCollect8SlimeGlasses,
    Collected8SlimeGlasses,
    StartedCollect20RefllesiaLeafs,
    Collected20RafflesiaLeafs,
    StartedCollect25MonsterRocks,
    Collected25MonsterRocks,
    StartCollect15MonsterWood,
    Collected15MonsterWood,
    StartBaseballGear,
    CompletedBaseballGear,
    StartCollect20ShockerSpikes,
    Collected20ShockerSpikes,
    StartLostNatureWorkerItems,
    CollectedLostNatureWorkerItems,
    StartCollectShroomsAndBonesForMan,
    CollectedShroomsAndBonesForMan,
    TalkedToDansodia,
    TalkedToMarglynn,
    Flashback5,
    VisitedHEO,
    StartLookLikeBanana,
    CompletedLookLikeBanana,
    TalkToLeadResearcher,
    VisitedMultiplexCortexLair,
    Flashback6,
    Flashback7,
    ReadFamilyJournal,
    VisitedAncientForest,
    ReadBrotherJournal,
    Flashback8,
    TalkToRenegadeResearcher,
    XantisVoice,
    EndCutscene,
};

}  // namespace vh::EventFlags

namespace vh::Mission {

/// From the flag that completes a side mission to the experience that it gives. The flag below that one starts it.
inline const OrderedMap<EventFlags::Flags, std::uint32_t> Missions{
    {EventFlags::Flags::Collected10SquisherForJamon, 300},
    {EventFlags::Flags::Collected15CrabLegsForTanya, 1600},
    {EventFlags::Flags::Collected8SlimeGlasses, 2000},
    {EventFlags::Flags::Collected20RafflesiaLeafs, 5200},
    {EventFlags::Flags::Collected25MonsterRocks, 10000},
    {EventFlags::Flags::Collected15MonsterWood, 5200},
    {EventFlags::Flags::CompletedBaseballGear, 2500},
    {EventFlags::Flags::Collected20ShockerSpikes, 5600},
    {EventFlags::Flags::CollectedLostNatureWorkerItems, 10200},
    {EventFlags::Flags::CollectedShroomsAndBonesForMan, 40000},
    {EventFlags::Flags::CompletedLookLikeBanana, 45000},
};

}  // namespace vh::Mission
