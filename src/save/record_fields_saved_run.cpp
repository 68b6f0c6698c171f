// The field lists of the saved run and of the records that only it holds.
#include "core/random_list.h"
#include "effects/trait.h"
#include "items/inv_item_light.h"
#include "items/syringe_reference.h"
#include "menus/characters/save_character_data.h"
#include "menus/screens/end_stats.h"
#include "save/record_fields.h"
#include "save/save_game_data.h"

namespace gorvanth {

// Runs while the registry is being built, so it must use the `registry` it is given and not
// `RecordRegistry::instance()`. The order of the `add` calls is the member order in the file and
// the quoted texts are the stream names, so moving or renaming an entry changes the saved format
// even where the C++ member stays the same.
void enterSavedRunRecords(RecordRegistry& registry) {
    // Each chain works on a temporary builder that lives until the end of the statement. `enter`
    // has to come last, because it moves the finished class into the registry; without it the
    // class would stay unknown.
    RecordFields<Color32Light>("Color32Light")
        .add("r", &Color32Light::r)
        .add("g", &Color32Light::g)
        .add("b", &Color32Light::b)
        .add("a", &Color32Light::a)
        .enter(registry);
    // The C++ class and the stream name differ here. `of` finds this entry for a
    // `SavedStatusEffect` and gives the name "StatusEffectLight"; in the other direction,
    // `find("StatusEffectLight")` leads to a factory that makes a `SavedStatusEffect`. The member
    // pointers may name `StatusEffectLight` as owner because `add` takes the owner as a separate
    // template parameter.
    RecordFields<SavedStatusEffect>("StatusEffectLight")
        .add("statusEffectName", &StatusEffectLight::statusEffectName)
        .add("curTime", &StatusEffectLight::curTime)
        .add("prevTime", &StatusEffectLight::prevTime)
        .add("onDisplay", &StatusEffectLight::onDisplay)
        .add("startTime", &StatusEffectLight::startTime)
        .add("infiniteTime", &StatusEffectLight::infiniteTime)
        .add("keepBetweenLevels", &StatusEffectLight::keepBetweenLevels)
        .add("dontRemoveOnDeath", &StatusEffectLight::dontRemoveOnDeath)
        .add("removeOnKnockout", &StatusEffectLight::removeOnKnockout)
        .enter(registry);
    // A `Trait` member without an entry here is not stored, and after loading it holds whatever a
    // newly made `Trait` holds.
    RecordFields<Trait>("Trait")
        .add("traitName", &Trait::traitName)
        .add("requiresUpdates", &Trait::requiresUpdates)
        .add("addedInGame", &Trait::addedInGame)
        .add("upgradedOriginalTrait", &Trait::upgradedOriginalTrait)
        .add("justAddedForNewCharacterEveryLevel", &Trait::justAddedForNewCharacterEveryLevel)
        .enter(registry);
    RecordFields<SyringeReference>("SyringeReference")
        .add("myEffect", &SyringeReference::myEffect)
        .add("myColor", &SyringeReference::myColor)
        .enter(registry);
    // The order in which classes are entered does not matter to members that refer to each other:
    // a record's stream name is looked up when the field's `type` function runs, not when `add` is
    // called.
    RecordFields<RandomElement>("RandomElement")
        .add("rName", &RandomElement::rName)
        .add("fastRNameNumber", &RandomElement::fastRNameNumber)
        .add("rChance", &RandomElement::rChance)
        .enter(registry);
    RecordFields<RandomList>("RandomList")
        .add("rName", &RandomList::rName)
        .add("rCategory", &RandomList::rCategory)
        .add("rObjectType", &RandomList::rObjectType)
        .add("elementList", &RandomList::elementList)
        .add("elementListDefinition", &RandomList::elementListDefinition)
        .enter(registry);
    // `add` picks the codec from the member's declared type. Changing a member from int to float
    // would turn its wire kind from Int32 into Single with no change to these lines.
    RecordFields<EndStats>("EndStats")
        .add("killed", &EndStats::killed)
        .add("knockedOut", &EndStats::knockedOut)
        .add("indirectlyKilled", &EndStats::indirectlyKilled)
        .add("innocentsKilled", &EndStats::innocentsKilled)
        .add("angered", &EndStats::angered)
        .add("damageTaken", &EndStats::damageTaken)
        .add("timeTaken", &EndStats::timeTaken)
        .add("gunsUsed", &EndStats::gunsUsed)
        .add("meleeUsed", &EndStats::meleeUsed)
        .add("destruction", &EndStats::destruction)
        .add("stoleItems", &EndStats::stoleItems)
        .add("treasuresFound", &EndStats::treasuresFound)
        .add("moneyFound", &EndStats::moneyFound)
        .add("moneySpent", &EndStats::moneySpent)
        .add("itemsUsed", &EndStats::itemsUsed)
        .add("skinName", &EndStats::skinName)
        .enter(registry);

    // A named builder gathers the run's members over many statements. The registry knows nothing
    // of `SaveGameData` until `enter` at the end, and until then `of` would fail for a run.
    RecordFields<SaveGameData> run("SaveGameData");
    run.add("invalidate", &SaveGameData::invalidate);
    run.add("randomSeedLetter", &SaveGameData::randomSeedLetter);
    run.add("randomSeedNum", &SaveGameData::randomSeedNum);
    run.add("gameCode", &SaveGameData::gameCode);
    run.add("filled", &SaveGameData::filled);
    // No member in this function uses `emptyIsNull`, so that flag never turns an empty text of a
    // run into a missing one.
    run.add("agentName", &SaveGameData::agentName);
    run.add("agentOriginalName", &SaveGameData::agentOriginalName);
    run.add("gender", &SaveGameData::gender);
    run.add("firstName", &SaveGameData::firstName);
    run.add("lastName", &SaveGameData::lastName);
    // For a member declared as an optional fixed array, the length belongs to the format. With a
    // length of 4, a stored array of 3 entries ends in `fail`, while a stored null resets the
    // member. Changing the number of slots therefore makes existing files unreadable.
    run.add("health", &SaveGameData::health);
    run.add("healthMax", &SaveGameData::healthMax);
    run.add("ghost", &SaveGameData::ghost);
    run.add("zombified", &SaveGameData::zombified);
    run.add("loud", &SaveGameData::loud);
    run.add("shapeShifter", &SaveGameData::shapeShifter);
    run.add("electronic", &SaveGameData::electronic);
    run.add("bodyGuarded", &SaveGameData::bodyGuarded);
    run.add("inhuman", &SaveGameData::inhuman);
    run.add("preventStatusEffects", &SaveGameData::preventStatusEffects);
    run.add("preventsMindControl", &SaveGameData::preventsMindControl);
    run.add("wontFlee", &SaveGameData::wontFlee);
    run.add("mustFlee", &SaveGameData::mustFlee);
    run.add("beast", &SaveGameData::beast);
    run.add("enforcer", &SaveGameData::enforcer);
    run.add("firefighter", &SaveGameData::firefighter);
    run.add("shirtless", &SaveGameData::shirtless);
    run.add("pantsless", &SaveGameData::pantsless);
    run.add("scary", &SaveGameData::scary);
    // Nothing compares the text with the member pointer. Pairing "scary2" with
    // `&SaveGameData::scary` would compile and quietly store the wrong member, so check both
    // halves when copying a line.
    run.add("scary2", &SaveGameData::scary2);
    run.add("ownersNotHostile", &SaveGameData::ownersNotHostile);
    run.add("bigCollider", &SaveGameData::bigCollider);
    run.add("hasMindControl", &SaveGameData::hasMindControl);
    run.add("bodyguardedWantsRevenge", &SaveGameData::bodyguardedWantsRevenge);
    run.add("feelingLucky", &SaveGameData::feelingLucky);
    run.add("feelingUnlucky", &SaveGameData::feelingUnlucky);
    run.add("confused", &SaveGameData::confused);
    run.add("diminutive", &SaveGameData::diminutive);
    run.add("upperCrusty", &SaveGameData::upperCrusty);
    run.add("aboveTheLaw", &SaveGameData::aboveTheLaw);
    run.add("copsDontCare", &SaveGameData::copsDontCare);
    run.add("superSpecialAbility", &SaveGameData::superSpecialAbility);
    run.add("hardToSeeFromDistance", &SaveGameData::hardToSeeFromDistance);
    run.add("timeSinceLastTookDrugs", &SaveGameData::timeSinceLastTookDrugs);
    run.add("enduranceStatDefault", &SaveGameData::enduranceStatDefault);
    run.add("enduranceStatMod", &SaveGameData::enduranceStatMod);
    run.add("speedMax", &SaveGameData::speedMax);
    run.add("speedStatDefault", &SaveGameData::speedStatDefault);
    run.add("speedStatMod", &SaveGameData::speedStatMod);
    run.add("strength", &SaveGameData::strength);
    run.add("strengthMax", &SaveGameData::strengthMax);
    run.add("strengthStatDefault", &SaveGameData::strengthStatDefault);
    run.add("strengthStatMod", &SaveGameData::strengthStatMod);
    run.add("accuracyStatDefault", &SaveGameData::accuracyStatDefault);
    run.add("accuracyStatMod", &SaveGameData::accuracyStatMod);
    run.add("critChance", &SaveGameData::critChance);
    run.add("employerNum", &SaveGameData::employerNum);
    run.add("debtAmount", &SaveGameData::debtAmount);
    run.add("revenueAmount", &SaveGameData::revenueAmount);
    run.add("investment", &SaveGameData::investment);
    run.add("specialAbilityCount", &SaveGameData::specialAbilityCount);
    run.add("levelsGained", &SaveGameData::levelsGained);
    run.add("deathMethod", &SaveGameData::deathMethod);
    run.add("deathMethodItem", &SaveGameData::deathMethodItem);
    run.add("deathMethodObject", &SaveGameData::deathMethodObject);
    run.add("deathKiller", &SaveGameData::deathKiller);
    run.add("modMeleeSkill", &SaveGameData::modMeleeSkill);
    run.add("modGunSkill", &SaveGameData::modGunSkill);
    run.add("modToughness", &SaveGameData::modToughness);
    run.add("modVigilant", &SaveGameData::modVigilant);
    run.add("playerColor", &SaveGameData::playerColor);
    // A record stored in a list needs a field list of its own, since `of` fails for a class that
    // was not entered. A new kind of list element must therefore be entered as well.
    run.add("statusEffectList", &SaveGameData::statusEffectList);
    // Only a member declared exactly as `List<Shared<R>>` gets the in-place list readers. The same
    // list inside an optional or an array does not match `kIsRecordList` and goes through `get`,
    // which copies every handle.
    run.add("traitList", &SaveGameData::traitList);
    run.add("invItemList", &SaveGameData::invItemList);
    run.add("shownTraits", &SaveGameData::shownTraits);
    run.add("equippedWeapon", &SaveGameData::equippedWeapon);
    run.add("equippedSpecialAbility", &SaveGameData::equippedSpecialAbility);
    run.add("equippedArmor", &SaveGameData::equippedArmor);
    run.add("equippedArmorHead", &SaveGameData::equippedArmorHead);
    run.add("defaultArmorHead", &SaveGameData::defaultArmorHead);
    run.add("skillPoints", &SaveGameData::skillPoints);
    run.add("skillLevel", &SaveGameData::skillLevel);
    run.add("electionScore", &SaveGameData::electionScore);
    run.add("electionBribedMob", &SaveGameData::electionBribedMob);
    run.add("setInitialCategories", &SaveGameData::setInitialCategories);
    run.add("category1", &SaveGameData::category1);
    run.add("category2", &SaveGameData::category2);
    run.add("category3", &SaveGameData::category3);
    run.add("drankAlcoholicBeverages", &SaveGameData::drankAlcoholicBeverages);
    run.add("firesExtinguished", &SaveGameData::firesExtinguished);
    run.add("mechHealth", &SaveGameData::mechHealth);
    run.add("usedOnlyFists", &SaveGameData::usedOnlyFists);
    run.add("bigQuest", &SaveGameData::bigQuest);
    run.add("bigQuestStatusGame", &SaveGameData::bigQuestStatusGame);
    run.add("bigQuestStatusTheme", &SaveGameData::bigQuestStatusTheme);
    run.add("bigQuestCountGame", &SaveGameData::bigQuestCountGame);
    run.add("bigQuestCountTheme", &SaveGameData::bigQuestCountTheme);
    run.add("gangbangersKilled", &SaveGameData::gangbangersKilled);
    run.add("gravestonesDestroyed", &SaveGameData::gravestonesDestroyed);
    run.add("timeTakenTotal", &SaveGameData::timeTakenTotal);
    run.add("stockPrice", &SaveGameData::stockPrice);
    run.add("currentStockPrice", &SaveGameData::currentStockPrice);
    // A color and its name are separate members, and neither is worked out from the other here.
    // Code that changes one before saving has to change the other too.
    run.add("skinColor", &SaveGameData::skinColor);
    run.add("skinColorName", &SaveGameData::skinColorName);
    run.add("hairColor", &SaveGameData::hairColor);
    run.add("hairColorName", &SaveGameData::hairColorName);
    run.add("facialHairColor", &SaveGameData::facialHairColor);
    run.add("facialHairColorName", &SaveGameData::facialHairColorName);
    run.add("bodyColor", &SaveGameData::bodyColor);
    run.add("legsColor", &SaveGameData::legsColor);
    run.add("eyesColor", &SaveGameData::eyesColor);
    run.add("hairType", &SaveGameData::hairType);
    run.add("facialHairType", &SaveGameData::facialHairType);
    run.add("headPieceType", &SaveGameData::headPieceType);
    run.add("canHaveFacialHair", &SaveGameData::canHaveFacialHair);
    run.add("cantShowHairUnderHeadPiece", &SaveGameData::cantShowHairUnderHeadPiece);
    run.add("customCharacterData", &SaveGameData::customCharacterData);
    // Where a member is a record handle, a stored null gives an empty handle, and a record that
    // `as` cannot turn into the declared class ends in `fail`.
    run.add("endStats", &SaveGameData::endStats);
    run.add("syringesIdentified", &SaveGameData::syringesIdentified);
    run.add("syringeReferences", &SaveGameData::syringeReferences);
    run.add("syringeColorsAvailable", &SaveGameData::syringeColorsAvailable);
    // A `List` member keeps its order and its duplicates: `set` clears the target and then adds
    // the stored items one by one.
    run.add("questItemsGiven", &SaveGameData::questItemsGiven);
    run.add("usedChunks", &SaveGameData::usedChunks);
    run.add("challenges", &SaveGameData::challenges);
    run.add("originalChallenges", &SaveGameData::originalChallenges);
    // Keys and objects travel as separate members, and no codec compares their lengths or order.
    // Whatever pairs them up has to keep them in step before the run is saved.
    run.add("randomListTableKeys", &SaveGameData::randomListTableKeys);
    run.add("randomListTableObjects", &SaveGameData::randomListTableObjects);
    run.add("randomListTableStaticKeys", &SaveGameData::randomListTableStaticKeys);
    run.add("randomListTableStaticObjects", &SaveGameData::randomListTableStaticObjects);
    run.add("coopMode", &SaveGameData::coopMode);
    run.add("fourPlayerMode", &SaveGameData::fourPlayerMode);
    run.add("threePlayer", &SaveGameData::threePlayer);
    // A member given an enumeration type also needs an `addEnum` entry, or `nameOf` fails when the
    // type is asked for. The value is stored as its integer, so renumbering the enumerators
    // changes what existing files mean.
    run.add("multiplayerMode", &SaveGameData::multiplayerMode);
    run.add("curLevel", &SaveGameData::curLevel);
    run.add("curLevelEndless", &SaveGameData::curLevelEndless);
    run.add("curLevelActual", &SaveGameData::curLevelActual);
    run.add("didCanalHoles", &SaveGameData::didCanalHoles);
    run.add("levelTheme", &SaveGameData::levelTheme);
    run.add("useCustomLevelChunks", &SaveGameData::useCustomLevelChunks);
    run.add("campaignName", &SaveGameData::campaignName);
    run.add("chunkPackNames", &SaveGameData::chunkPackNames);
    run.add("useOnlyChunkPackChunks", &SaveGameData::useOnlyChunkPackChunks);
    // The numbered members are entries of their own, not slots of one array, so a fifth would need
    // a new line and a new stream name.
    run.add("loadoutsForMachine1", &SaveGameData::loadoutsForMachine1);
    run.add("loadoutsForMachine2", &SaveGameData::loadoutsForMachine2);
    run.add("loadoutsForMachine3", &SaveGameData::loadoutsForMachine3);
    run.add("loadoutsForMachine4", &SaveGameData::loadoutsForMachine4);
    run.add("characterStartingItems1", &SaveGameData::characterStartingItems1);
    run.add("characterStartingItems2", &SaveGameData::characterStartingItems2);
    run.add("characterStartingItems3", &SaveGameData::characterStartingItems3);
    run.add("characterStartingItems4", &SaveGameData::characterStartingItems4);
    // A map of texts travels as keys and values by turns: a to x and b to y become the four items
    // a, x, b, y. Reading takes the pairs at 0 and 2, and a last item without a partner is
    // ignored.
    run.add("skinNameDic", &SaveGameData::skinNameDic);
    // A new member goes above `enter`. `absentMembersZero` is not set for the run, so a file that
    // lacks the member leaves it at the default of `SaveGameData`.
    run.add("continues", &SaveGameData::continues);
    // This moves the gathered class out of `run`, so nothing may be added through the builder
    // afterwards.
    run.enter(registry);
}

}  // namespace gorvanth
