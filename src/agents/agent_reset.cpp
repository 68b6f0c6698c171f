// The reset of a pooled agent: every field of the record back to its value for a new life, its components reset in
// a fixed order, and its body made whole and tangible again.
#include "agents/agent.h"
#include "agents/agent_security_beams.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "net/object_mult_agent.h"
#include "progression/skill_points.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {
namespace {

/// The record's own fields, as a new agent has them. What outlives a life (its id, its player number, its links to
/// its components and body, the network numbers of its player) is left alone, and so are the lists that only ever
/// grow for the run.
void resetRecord(Agent& agent) {
    // Fields below that are given {} are value-initialised: a number becomes 0, a flag false, a
    // raw pointer null. Fields that must start from something else have their value spelled out,
    // so check for that before folding a line into the {} pattern. A field added to Agent keeps
    // its value from the previous life unless it gets a line here or is reset elsewhere.
    agent.isDummy = false;
    // One of the few flags that start out true; {} would turn it off.
    agent.availableBackupAgent = true;
    agent.gdkPlayer = false;
    agent.agentRealName.clear();
    agent.agentOriginalName.clear();
    agent.firstName.clear();
    agent.lastName.clear();
    agent.gender.clear();
    agent.agentFamily.clear();
    agent.playerUniqueIDLocal.clear();
    // These three are the record's own copies. The networked knockedOut, tripped and fellInHole
    // are cleared in resetReplicated, and both sides have to go back together or the agent would
    // start its new life with the two disagreeing.
    agent.knockedOutLocal = false;
    agent.trippedLocal = false;
    agent.fellInHoleLocal = false;
    agent.fellInHoleWhileDead = false;
    agent.diedOnClient = false;
    agent.killedOnClient = false;
    // Points at the shared dummy agent instead of at nothing, so a null test on this field does
    // not tell whether somebody hit the agent; hasJustHitByAgent, set to false further down, does.
    // gc and its dummyAgent must therefore exist before an agent is reset. justHitByAgent2 and
    // justHitByAgent3 do go back to empty.
    agent.justHitByAgent = gc->dummyAgent;
    // Starts at -1, not 0, as do justWarnedID, curPatrolPoint, doingMugging, copBotAccosting and
    // laserAmmo. Replacing any of them with {} would change the starting value to 0.
    agent.opponentID = -1;
    agent.previousRotation = 0;
    // The networked walking flag, influence angle and goal byte are put back to false and 0 by
    // resetReplicated. Clearing the previous values as well means that a comparison of old against
    // new right after the reset finds no change.
    agent.previousWalking = {};
    agent.previousInfluenceAngle = {};
    agent.previousMostRecentGoalByte = {};
    agent.multExitedLevel = {};
    agent.multNextCharacter = {};
    agent.clientPing = {};
    agent.clientOutOfControl = {};
    agent.retrievedAllData = {};
    agent.finalCheckBeforSceneChangeMult = {};
    agent.inactivePlayer = {};
    agent.readyForObjects = {};
    agent.clientQuitting = {};
    agent.clientBeingKicked = {};
    agent.clientBeingBanned = {};
    agent.justStartedGameClient = {};
    agent.startedLocalPlayer = {};
    agent.readyToEnterLevel = {};
    agent.verifiedAgent = {};
    agent.dontRetrieveSessionData = {};
    agent.updateNetworkVisibilityPlayer = true;
    agent.clientSpawnedAssassins = {};
    agent.clientRecentlyLandedOnLand = {};
    agent.clientRecentlyLandedOnWater = {};
    agent.turnOnCollisionMult2Running = {};
    agent.turnOnCollisionMult2RunAgain = {};
    agent.clientTeamSize = {};
    agent.clientOtherTeamSize = {};
    agent.fillWaterPistolClientTime = {};
    // The three health values are not meant to match after a reset: this one takes the default
    // maximum, healthMax is emptied, and the networked currentHealth is 0. Code that divides by
    // healthMax has to wait until it has been filled in.
    agent.health = Consts::healthMaxDefault;
    agent.healthMax = {};
    agent.enduranceStatMod = {};
    agent.speedMax = {};
    agent.speedStatMod = {};
    agent.specialWalkSpeed = {};
    // The current strength is a literal while its maximum comes from Consts, so a change to the
    // constant does not carry over to this line.
    agent.strength = 20;
    agent.strengthMax = Consts::strengthMaxDefault;
    agent.strengthStatMod = {};
    agent.accuracyStatMod = {};
    agent.critChance = 2;
    agent.specialAbility = {};
    // Sight and hearing return to the shared constants, which undoes any change made to this one
    // agent during its previous life.
    agent.LOSRange = Consts::lineOfSightRange;
    agent.LOSCone = Consts::lineOfSightCone;
    agent.hearingRange = Consts::hearingRange;
    agent.modMeleeSkill = {};
    agent.modGunSkill = {};
    // Deliberately not zero like the other mod fields around it; the same goes for moneyTier,
    // which starts at 1.
    agent.modLeashes = 99;
    agent.modVigilant = {};
    agent.modToughness = {};
    agent.tiredness = {};
    agent.moneyTier = 1;
    agent.currentlySettingUpStats = {};
    agent.canHaveSuperSpecialAbility = {};
    agent.specialAbilityAttack = {};
    agent.hasSpecialAbilityArm2 = {};
    agent.setInitialCategories = {};
    agent.category1 = {};
    agent.category2 = {};
    agent.category3 = {};
    agent.normalEndurance = {};
    agent.halfEndurance = {};
    agent.halfEndurancePlus = {};
    agent.halfEndurancePlus2 = {};
    agent.halfEndurancePlus3 = {};
    agent.setupStats = {};
    agent.categories.clear();
    agent.AISpeedOffset = {};
    agent.hue = {};
    agent.enduranceStatDefault = {};
    agent.strengthStatDefault = {};
    agent.speedStatDefault = {};
    agent.accuracyStatDefault = {};
    // Only the record's own notion of what is carried is dropped here. The inventory is reset
    // afterwards, in resetComponents, and that step is skipped for a player in demo mode, whereas
    // these lines run in that case too.
    agent.weapon = {};
    agent.weaponType = {};
    agent.armor = {};
    agent.weaponUID = {};
    agent.armorUID = {};
    agent.weaponInvSlot = {};
    agent.lowerItemChance = {};
    agent.NPCChestIsSpecial = {};
    agent.mustSpillMoney = {};
    agent.dontPickUpWeapons = {};
    agent.didShopDrops = {};
    agent.laserAmmo = -1;
    agent.interactingUsingItem = {};
    agent.usingVoucher = {};
    agent.mostRecentGoalCode = {};
    agent.mostRecentGoal = {};
    agent.job = {};
    agent.jobCode = {};
    agent.assignedPos = {};
    agent.assignedAgent = {};
    agent.assignedObject = {};
    agent.interest = {};
    agent.patrolPointInterest = {};
    agent.chosenBed = {};
    agent.chosenChair = {};
    agent.chosenBarStool = {};
    // With no patrol set up, the current point is -1 and the total is 0, so the index must not be
    // used on a list of points before both have been assigned.
    agent.curPatrolPoint = -1;
    agent.totalPatrolPoints = {};
    agent.wantsToExit = {};
    agent.reachedExit = {};
    agent.slaveWantsToExit = {};
    agent.wasInteractingFar = {};
    agent.wasInteractingCounter = {};
    agent.doorFollow = {};
    agent.answeringDoor = {};
    agent.canGoBetweenLevels = {};
    agent.reversePatrol = {};
    agent.notMovedSinceLastAIUpdate = {};
    agent.sitAndListenToJoke = {};
    agent.guardingSomething = {};
    agent.wanderRepath = {};
    agent.retreatedIndoors = {};
    agent.retreatedDesperate = {};
    agent.retreatIndoorsCheck = {};
    agent.alwaysActiveWanderFar = {};
    agent.AICanGo = {};
    agent.walkingToPlayerFirstTime = {};
    agent.timeSinceCleaned = {};
    agent.wantsToExitLocation = {};
    agent.patrolNum = {};
    agent.jobBig = {};
    agent.jobBigCode = {};
    agent.jobTransitioning = {};
    agent.windowClaim = {};
    agent.dontLeavePost = {};
    agent.wanderFarDest = {};
    agent.cantSleep = {};
    agent.hasWindow = {};
    agent.runBackToPosition = {};
    agent.goBackToPosition = {};
    agent.myAIOffsetGroup = {};
    agent.assignedEventTrigger = {};
    agent.assignedEventTrigger2 = {};
    agent.assignedObjectReal = {};
    agent.personalObjectButtonsType = {};
    // The lists are emptied in place. They hold entries gathered during the previous life, which
    // would otherwise mix with those of the agent that takes this object over.
    agent.Desires.clear();
    agent.Jobs.clear();
    agent.interests.clear();
    agent.patrolPointInterests.clear();
    agent.defaultGoal = {};
    agent.defaultGoalCode = {};
    agent.mostRecentCleaningFocus = {};
    agent.finalDestX = {};
    agent.finalDestY = {};
    agent.finalDestPosition = {};
    agent.previousFinalDestPosition = {};
    agent.finalDestObject = {};
    // The flag has to be cleared along with the position: a cleared position is a plain zero
    // point, which cannot be told apart from a real destination there.
    agent.hasFinalDestPosition = {};
    agent.hasFinalDestObject = {};
    agent.newTargetPosition = {};
    agent.blockedByDoor = {};
    agent.isBlockedByDoor = {};
    agent.blockedByDoorTime = {};
    agent.doorStuck = {};
    agent.curTraversable = {};
    agent.pathing = {};
    agent.turning = {};
    agent.nearbyChunks.clear();
    agent.overDanger = {};
    agent.dontStopForDanger = {};
    agent.loud = {};
    agent.hasDangerMajorMinor = {};
    agent.losCheckAtIntervals = {};
    agent.fleeDontMakeNoise = {};
    agent.losCheckAtIntervalsTime = {};
    agent.investigation = {};
    agent.investigationTarget = {};
    agent.investigateX = {};
    agent.investigateY = {};
    agent.investigatePosition = {};
    agent.investigatingCrime = {};
    agent.crimeInvestigationTime = {};
    agent.canWarn = {};
    agent.justWarnedID = -1;
    agent.canWarnBestDist = {};
    agent.curNoiseVol = {};
    // Empties what the agent recorded about others in its last life. A pooled agent may come back
    // as somebody quite different, so no entry here may survive.
    agent.losCheckAtIntervalsList.clear();
    agent.tattledOnAgents.clear();
    agent.sawBiteList.clear();
    agent.dangerRels.clear();
    agent.dangers.clear();
    agent.dangersAvoid.clear();
    agent.mostRecentNoise = {};
    agent.enraged = {};
    agent.outOfControl = {};
    agent.arenaBattler = {};
    agent.arenaBattleStarted = {};
    agent.arenaFighting = {};
    agent.warZoneAgent = {};
    agent.warZoneHero = {};
    agent.warZoneOpponent = {};
    agent.bountyHunter = {};
    agent.bountyHunterProjectileWeapon = {};
    agent.canChallengeToFight = {};
    agent.cantChallengeToFight = {};
    agent.cantBeBountyHunter = {};
    agent.stunLocked = {};
    agent.challengedToFight = {};
    agent.challengedToFightAgentID = {};
    agent.challengedToFightAgent = {};
    agent.attackCooldown = {};
    agent.weaponCooldown = {};
    agent.inCombat = {};
    agent.inCombatRecently = {};
    agent.inCombatRecentlyTime = {};
    // Starts true although inCombat just above starts false, so the two flags cannot stand in for
    // each other.
    agent.isBattling = true;
    agent.inFleeCombat = {};
    agent.wontFlee = {};
    agent.mustFlee = {};
    agent.critted = {};
    agent.hitByRocket = {};
    agent.setInitialJustHitByAgent = {};
    agent.justHitByAgent2 = {};
    agent.justHitByAgent3 = {};
    agent.lastHitByAgent = {};
    agent.killedByAgent = {};
    agent.killedByAgentIndirect = {};
    agent.zombifiedByAgent = {};
    agent.killsForEmployer = {};
    agent.battlingBeforeTrip = {};
    agent.hasFled = {};
    agent.justKnocked = {};
    agent.knockBackFrom = {};
    agent.lastDamageVal = {};
    agent.prisoner = {};
    agent.dismissed = {};
    agent.preventsMindControl = {};
    agent.dontHate = {};
    agent.haterated = {};
    agent.enslavedByPlayer = {};
    agent.enslavedByPlayerLight = {};
    agent.mutinous = {};
    agent.hasSecretHate = {};
    agent.choseSecretHate = {};
    agent.choseRandomAligned = {};
    agent.cannotSecretHate = {};
    agent.gangLeader = {};
    agent.hasMugged = {};
    agent.dontChangeRelationships = {};
    agent.hasSecretKiller = {};
    agent.destroySlaveHelmetNoCauser = {};
    agent.dontWalkGang = {};
    agent.settingRelsLate = {};
    agent.justHypnotized = {};
    agent.stoleStuff = {};
    agent.noRandomPeopleAligned = {};
    agent.canStealProperty = {};
    agent.memoryErasing = {};
    agent.ownersNotHostile = {};
    agent.pickpocketedTimes = {};
    agent.hasProtector = {};
    agent.protectingAgent = {};
    agent.shookDownAgent = {};
    agent.shakedownAmount = {};
    agent.formerPossessor = {};
    agent.listeningToAgentsJoke = {};
    agent.listeningToAgentsJokeNPC = {};
    agent.stealAttempts = {};
    // The owner ids return to zero, not to the -1 used for opponentID, so a test for -1 does not
    // detect a reset owner.
    agent.ownerID = {};
    agent.initialOwnerID = {};
    agent.initialStartingChunk = {};
    agent.prisonEscape = {};
    // Only this agent's own side of each relationship is emptied. Lists held by other agents are
    // not touched by these lines.
    agent.slaveOwners.clear();
    agent.formerSlaveOwners.clear();
    agent.slavesOwned.clear();
    agent.gangMembers.clear();
    agent.hectoredAgents.clear();
    agent.formerSlaveOwner = {};
    agent.hasFormerSlaveOwner = {};
    agent.gaveFreeSlave = {};
    agent.gotSlaveLegit = {};
    agent.gang = {};
    agent.gangStalking = {};
    agent.gangMugging = {};
    agent.formerGang = {};
    agent.doingMugging = -1;
    agent.copBotAccosting = -1;
    agent.mindControlAgent = {};
    agent.recentMindControlAgent = {};
    agent.hasMindControl = {};
    agent.mindControlling = {};
    agent.justUnderMindControl = {};
    agent.justUnderMindControlAgent = {};
    agent.mindControlRel = {};
    agent.mindControlHate = {};
    agent.identifierRel = {};
    agent.freedAgents.clear();
    agent.myDialogueList.clear();
    agent.myDialogueType.clear();
    agent.annoyedGetOut = {};
    agent.strike1 = {};
    agent.strike2 = {};
    agent.strike2Owner = {};
    agent.mugMayor = {};
    // The condition flags are cleared here, before statusEffects->RevertAllVars runs in
    // resetComponents, so that call already sees an agent without them.
    agent.ghost = {};
    agent.frozen = {};
    agent.zombified = {};
    agent.preventStatusEffects = {};
    agent.invisible = {};
    agent.suicided = {};
    agent.justDied = {};
    agent.justDied2 = {};
    agent.sleepKnockedOut = {};
    agent.resurrect = {};
    agent.quickResurrect = {};
    agent.fakeDead = {};
    agent.bodyVanished = {};
    agent.shrunk = {};
    agent.confused = {};
    agent.dizzy = {};
    agent.electrocuted = {};
    agent.settingNewHealth = {};
    agent.aboutToCombust = {};
    agent.zombieWhenDead = {};
    agent.agentHealthBarIsActive = {};
    agent.deadFiveSeconds = {};
    agent.gotAdministerTreatment = {};
    agent.cantCannibalize = {};
    agent.recentlyAddedStatusEffect = {};
    agent.currentlyCannibalizing = {};
    agent.diminutive = {};
    agent.gibbed = {};
    agent.haunted = {};
    agent.fullHealthAfterResurrect = {};
    agent.researchedAmount = {};
    agent.researchedFully = {};
    agent.researchedStatusEffect = {};
    agent.gaveBlood = {};
    agent.previousStatusEffectChange = {};
    agent.zombieSpiritAgent = {};
    agent.zombieReaction = {};
    agent.bloodTaken = {};
    agent.cannibalizedAmount = {};
    agent.countdownToInvisible = {};
    agent.timeSinceLastTookDrugs = {};
    agent.deadTime = {};
    agent.knockedOutTime = {};
    agent.healthBeforeKnockout = {};
    agent.tranqTime = {};
    agent.tranqer = {};
    agent.hologramTime = {};
    agent.hologram = {};
    agent.bloodyMessed = {};
    agent.justGotUp = {};
    agent.deathMethod = {};
    agent.deathMethodItem = {};
    agent.deathMethodObject = {};
    agent.deathKiller = {};
    // A float that starts at one rather than zero; {} would change what a new agent starts with.
    agent.cantShowHealthBar = 1.0F;
    agent.walking = {};
    agent.jumped = {};
    agent.playerDir = {};
    agent.previousPlayerDir = {};
    agent.startingDir = {};
    agent.overHole = {};
    agent.overWall = {};
    agent.underBox = {};
    agent.alwaysRun = {};
    agent.tempDontMove = {};
    agent.tempDontMoveIncludingPlayer = {};
    agent.isHoisting = {};
    agent.slippedOnBananaPeel = {};
    agent.onIce = {};
    agent.nearWater = {};
    agent.needsCurAngle = {};
    agent.cantBump = {};
    agent.blockWalking = {};
    agent.bigCollider = {};
    agent.stomping = {};
    agent.stomping2 = {};
    agent.enteringBuilding = {};
    agent.justPlayedJumpIntoWater = {};
    agent.hiddenInObject = {};
    agent.hiddenInBush = {};
    agent.hoistingObject = {};
    agent.timeInWall = {};
    agent.podiumPos = {};
    agent.chargingForward = {};
    agent.bouncy = {};
    agent.mostRecentLandPos = {};
    agent.mostRecentLandPos2 = {};
    agent.mostRecentLandPosLight = {};
    agent.mostRecentLandPosLight2 = {};
    agent.previousPosTileDataCheck = {};
    agent.curWallDestroyVelocity = {};
    agent.curRightAngle = {};
    // Only the separate coordinates are handled here; curPosition itself is cleared in
    // RevertAllVars, after this function has returned.
    agent.curPosX = {};
    agent.curPosY = {};
    agent.curPosLateUpdate = {};
    agent.previousPosition = {};
    agent.previousPositionTick = {};
    agent.previousPositionMindControlled = {};
    agent.chargeDirection = {};
    agent.jumpDirection = {};
    agent.jumpEuler = {};
    agent.jumpSpeed = {};
    agent.justLanded = {};
    agent.justLandedFrame = {};
    agent.curAngle = {};
    agent.previousAngle = {};
    agent.previousPreviousAngle = {};
    agent.swimWater = {};
    agent.swimWaterID = {};
    agent.oozeTime = {};
    agent.timeInWater = {};
    agent.startingAngle = {};
    agent.teleporting = {};
    agent.justTeleported = {};
    agent.justTeleportedLonger = {};
    agent.justEndedTeleport = {};
    agent.toiletTeleporting = {};
    agent.useQuickEscapeTeleporter = {};
    agent.lastTeleportedLocation = {};
    agent.teleportLandingSpot = {};
    agent.lastTeleportedQuest = {};
    agent.teleportQuestNum = {};
    agent.teleportFailTries = {};
    agent.teleportToOptionalQuest = {};
    agent.cinematic = {};
    agent.aboveTheLaw = {};
    agent.copsDontCare = {};
    agent.upperCrusty = {};
    agent.shapeShifter = {};
    agent.inhuman = {};
    agent.beast = {};
    agent.enforcer = {};
    agent.shirtless = {};
    agent.pantsless = {};
    agent.scary = {};
    agent.scary2 = {};
    agent.usesNewHead = {};
    agent.killerRobot = {};
    agent.electronic = {};
    agent.copBot = {};
    agent.butlerBot = {};
    agent.firefighter = {};
    agent.fightsFires = {};
    agent.onFireServer = {};
    agent.spawnedAnotherButlerBot = {};
    agent.originalWerewolf = {};
    agent.guardingMayor = {};
    agent.angryAtMayor = {};
    agent.isMayor = {};
    agent.secretShapeShifter = {};
    agent.barrelMonkey = {};
    agent.mechEmpty = {};
    agent.mechFilled = {};
    agent.mechPilotTarget = {};
    // Starts far away. Zero would be the closest distance possible, and a reset agent would pass
    // any test for being near until the real distance was worked out.
    agent.distanceFromMayor = 99.0F;
    agent.hasLosMayor = {};
    agent.timeSinceWerewolfAlert = {};
    agent.mechTiedToPlayer = {};
    agent.noEnforcerAlert = {};
    agent.feelingLucky = {};
    agent.feelingUnlucky = {};
    agent.arsonist = {};
    agent.activeArsonist = {};
    agent.didArson = {};
    agent.usedAlarmButton = {};
    agent.usingAugmentationBooth = {};
    agent.clonedAgent = {};
    agent.startedDeliveries = {};
    agent.guardTargetKill = {};
    agent.guardSequence = {};
    agent.deliveriesMade = {};
    agent.courierPackageDamage = {};
    agent.needArsonist = {};
    agent.needArsonistTime = {};
    agent.arsonistAppearance = {};
    agent.bodyguardedNeedTime = {};
    agent.bodyguardedAnnoyThresholdTime = {};
    agent.bodyguardedFanTime = {};
    agent.bodyguardedFanTimeWindow = {};
    agent.bodyguardedFanTimeWindow2 = {};
    agent.bodyguardedNeed = {};
    agent.bodyguardedFilledNeed = {};
    agent.bodyguardedWantsRevenge = {};
    agent.bodyguardedSecondWarning = {};
    agent.bodyguardedNeedNumber = {};
    agent.bodyguardedNeedsTotal = {};
    agent.bodyguardedReward = {};
    agent.bodyguardedDisobey = {};
    agent.noRecognizeMusician = {};
    agent.bodyguardedSetNonFans = {};
    agent.bodyguardedCompleted.clear();
    agent.fireChunkTime = {};
    agent.curArsonTarget = {};
    agent.arsonTargets.clear();
    agent.possessing = {};
    agent.beingPossessed = {};
    agent.transforming = {};
    agent.wasTransforming = {};
    agent.wasPossessing = {};
    agent.wasPossessed = {};
    agent.wasPossessed2 = {};
    agent.possessingAndDestroying = {};
    agent.myBackupAgent = {};
    agent.finishedLevel = {};
    agent.finishedLevelImmediate = {};
    agent.finishedLevelImmediateMult = {};
    agent.finishedLevelRealMult = {};
    agent.stopTime = {};
    agent.addedEndLevelTrait = {};
    agent.disappearedArcade = {};
    agent.setUpBigQuestDetails = {};
    agent.removedBigQuestMarkerSpecial = {};
    agent.finishedBigQuestRun = {};
    agent.hasQuestGiverQuest = {};
    agent.hasQuestEnderQuest = {};
    agent.bigQuest = {};
    agent.bigQuestObjectCountTemp = {};
    agent.bigQuestObjectCountTotalTemp = {};
    agent.completedBigQuestLevel = {};
    agent.completingBigQuestLevel = {};
    agent.failingBigQuestLevel = {};
    agent.quitOnLevel = {};
    agent.spawnedSupercops = {};
    agent.changeElectionPoints = {};
    agent.changeElectionPoints2 = {};
    agent.changeElectionPoints3 = {};
    agent.changeElectionPoints4 = {};
    agent.missionElectionBonus = {};
    agent.playersReceivedPoints.clear();
    agent.curQuest = {};
    agent.questGiverQuest = {};
    agent.questEnderQuest = {};
    agent.killForQuest = {};
    agent.rescueForQuest = {};
    agent.streamingModified = {};
    agent.npcFromPreviousLevel = {};
    agent.spawnedInChunk = {};
    agent.fakeNotActiveStreaming = {};
    agent.modifiedChestStreaming = {};
    agent.streamingWanderTimer = {};
    agent.streamingChunkLoaded = {};
    agent.startingChunkWander = {};
    agent.startingChunkWanderReal = {};
    agent.agentActive = {};
    agent.glowDirty = {};
    agent.veskVisionSeenDead = {};
    agent.hasLight = {};
    agent.checkedVeskVision = {};
    agent.hasVeskVision = {};
    agent.lightingTypeMedNon = {};
    agent.showingCursorText = {};
    agent.onCameraOnce = {};
    agent.onCameraOnce2 = {};
    agent.reenabledRendererHead = {};
    agent.reenabledRendererArm1 = {};
    agent.reenabledRendererArm2 = {};
    agent.reenabledRendererLeg1 = {};
    agent.reenabledRendererLeg2 = {};
    agent.previousIdentifierAgentID = {};
    agent.previousIdentifierTime = {};
    agent.lightBrightnessTiming = {};
    agent.previousActiveState = {};
    agent.timeSinceSpawn = {};
    agent.pause = {};
    agent.justSpawned = {};
    agent.justSpawnedFourPlayer = {};
    agent.justSpawnedMult = {};
    agent.didStartReal = {};
    // The reset itself clears this flag, so code that sets it before calling RevertAllVars finds
    // it false afterwards and has to set it again if it still needs it.
    agent.initializingForPool = {};
    // The references from here on and the has flags below them belong together: employer with
    // hasEmployer, opponent with hasOpponent, and so on. Clearing only one half would leave a flag
    // that promises an agent that is not there. For an object agent this is the only place where
    // the employer links are cleared, as restoreBody does not run for it.
    agent.employer = {};
    agent.previousEmployer = {};
    agent.formerEmployer = {};
    agent.following = {};
    agent.previousFollowing = {};
    agent.gettingArrestedByAgent = {};
    agent.arrestingAgent = {};
    agent.bitingAgent = {};
    agent.bitingTarget = {};
    agent.cannibalizingTarget = {};
    agent.stealingFromAgent = {};
    agent.opponent = {};
    agent.previousOpponent = {};
    agent.goGettingTarget = {};
    agent.hasEmployer = false;
    agent.hasPreviousEmployer = false;
    agent.hasFormerEmployer = false;
    agent.hasFollowing = false;
    agent.hasGettingArrestedByAgent = false;
    agent.hasArrestingAgent = false;
    agent.hasBitingAgent = false;
    agent.hasBitingTarget = false;
    agent.hasCannibalizingTarget = false;
    agent.hasStealingFromAgent = false;
    agent.hasGoGettingTarget = false;
    agent.hasOpponent = false;
    agent.hasPreviousOpponent = false;
    // Has to be false even though justHitByAgent is not empty, because that field holds the dummy
    // agent.
    agent.hasJustHitByAgent = false;
    agent.temporaryStops = 0;
    agent.dragBeforeStop = 0;
    agent.streamingLoadChunkWorldDataList.clear();
}

// T is deduced from both the current value and the setter's parameter, so the two must be the same
// type; Value is separate, so a plain literal will do. With a playerUniqueNum of 3 the test 3 != 0
// holds and the setter is called with 0; with 0 already stored no setter runs, and whatever the
// setter would set off does not happen either.
template <class T, class Value>
void writeIfChanged(const T& current, Value value, void (Agent::*setter)(T), Agent& agent) {
    if (current != value) {
        (agent.*setter)(value);
    }
}

/// The state kept in the network component goes back to none, each value written only when it changes.
void resetReplicated(Agent& agent) {
    // Reads through the network component at once and without a null test, so an agent must have
    // that component before it can be reset.
    if (!agent.playerUniqueID().empty()) {
        agent.setPlayerUniqueID("");
    }
    writeIfChanged(agent.playerUniqueNum(), 0, &Agent::setPlayerUniqueNum, agent);
    writeIfChanged(agent.syncAngle(), 0, &Agent::setSyncAngle, agent);
    writeIfChanged(agent.influenceAngle(), 0, &Agent::setInfluenceAngle, agent);
    writeIfChanged(agent.multWalking(), false, &Agent::setMultWalking, agent);
    // The test matters more here than for the plain values, because setAgentName does more than
    // store: for a node called "Playerr" it goes on to the skin and the device id. Those two are
    // not reset by this function in any other way.
    if (!agent.agentName().empty()) {
        agent.setAgentName("");
    }
    using Flag = std::pair<bool (Agent::*)() const, void (Agent::*)(bool)>;
    // Each entry pairs a getter with its setter as member pointers, so a new replicated flag needs
    // just one more pair. A pair made of two different flags would still compile, as all getters
    // and all setters share one type. multWalking is handled above instead.
    for (const auto& [getter, setter] :
         {Flag{&Agent::dead, &Agent::setDead}, Flag{&Agent::knockedOut, &Agent::setKnockedOut},
          Flag{&Agent::sleeping, &Agent::setSleeping}, Flag{&Agent::tripped, &Agent::setTripped},
          Flag{&Agent::dancing, &Agent::setDancing}, Flag{&Agent::arrested, &Agent::setArrested},
          Flag{&Agent::fellInHole, &Agent::setFellInHole}, Flag{&Agent::disappeared, &Agent::setDisappeared},
          Flag{&Agent::isOperating, &Agent::setIsOperating}, Flag{&Agent::underWater, &Agent::setUnderWater}}) {
        // Only a flag that is set gets written, so an agent that was merely dead and tripped
        // causes two writes here, not ten.
        if ((agent.*getter)()) {
            (agent.*setter)(false);
        }
    }
    writeIfChanged(agent.mostRecentGoalByte(), 0, &Agent::setMostRecentGoalByte, agent);
    writeIfChanged(agent.playerColor(), 0, &Agent::setPlayerColor, agent);
    // The literal is unsigned to match the id's type, which keeps the comparison free of a mix of
    // signed and unsigned.
    writeIfChanged(agent.assignedObjectRealID(), 0U, &Agent::setAssignedObjectRealID, agent);
    // Written last, when dead has already been put back to false, so a health of 0 at this point
    // does not go with a dead flag.
    writeIfChanged(agent.currentHealth(), 0, &Agent::setCurrentHealth, agent);
}

// The first six resets apply to object agents as well; the later ones apply only to agents with a
// full body. Apart from the two that are tested, each component is used without a null check and
// must have been attached before the reset.
void resetComponents(Agent& agent) {
    agent.brain->RevertAllVars();
    agent.statusEffects->RevertAllVars();
    agent.pathfindingAI->RevertAllVars();
    agent.relationships->RevertAllVars();
    agent.brainUpdate->RevertAllVars();
    agent.objectMult->RevertAllVars();
    // The record reset leaves objectAgent as it is, so this test and the one in RevertAllVars see
    // the same answer. Moving a component's reset above this line means that object agents must
    // have that component too.
    if (agent.objectAgent) {
        return;
    }
    agent.agentSecurityBeams->RevertAllVars();
    agent.inventory->RevertAllVars();
    // The pointer is what decides, not hasSpecialInvDatabase, which RevertAllVars has already set
    // to false by now.
    if (agent.specialInvDatabase) {
        agent.specialInvDatabase->RevertAllVars();
    }
    if (agent.objectSprite) {
        agent.objectSprite->RevertAllVars();
    }
    agent.combat->RevertAllVars();
    agent.agentHitboxScript->RevertAllVars();
    agent.melee->RevertAllVars();
    // Reached through melee, so the melee component has to be valid and to have its hitbox linked.
    agent.melee->meleeHitbox->RevertAllVars();
    agent.gun->RevertAllVars();
    agent.wallDestroyDetector->RevertAllVars();
}

/// The body whole, upright and tangible again.
void restoreBody(Agent& agent) {
    // Undone first so that the body answers to physics again; it is set to simulate further down,
    // once its collider is back on.
    agent.rigidBody2D->setKinematic(false);
    agent.EnableHitboxes(true);
    agent.agentItemCollider->setEnabled(true);
    // Not every agent has all three parts, so a missing one is skipped. The scale is set outright
    // instead of multiplied back, so it comes out right however often the body was shrunk or
    // enlarged.
    for (const Ref<Node>& part : {agent.agentSpriteTransform, agent.agentHeadTransform, agent.agentHeadTransformWB}) {
        if (part) {
            part->setLocalScale({1, 1, 1});
        }
    }
    agent.extraLight = {};
    // The second arm may have been given another sprite, so both of its renderers return to the
    // plain one. This reads the arms through melee, which must be present for any agent that gets
    // this far.
    for (const Ref<SpriteRenderer>& arm : {agent.melee->realArm2Sprite, agent.melee->realArm2HSprite}) {
        if (arm) {
            arm->setSprite("Arm");
        }
    }
    agent.myCollider2D->setEnabled(true);
    agent.rigidBody2D->setSimulated(true);
    agent.EnableHitboxes(true);
    // The child bodies simulate separately from the main one, so switching that one on does not
    // bring them back. Any that the agent lacks is skipped.
    for (const Ref<RigidBody>& body :
         {agent.agentColliderNormalRb, agent.agentColliderDeadRb, agent.agentItemColliderRb}) {
        if (body) {
            body->setSimulated(true);
        }
    }
    agent.agentItemCollider->setEnabled(true);
    agent.agentItemColliderTr->setActive(true);
    // The mouse boxes are brought back only where the console flag is off.
    if (!gc->consoleVersion) {
        agent.SimulateMouseboxesRb(true);
    }
    // The two detectors are the exception to everything being switched on: their colliders start
    // disabled and have to be enabled by whoever needs them.
    agent.dangerDetector->setEnabled(false);
    agent.wallDestroyDetectorCollider->setEnabled(false);
    // The detector's body simulates although its colliders are off, so that enabling a collider
    // later does not also require waking the body.
    if (const Ref<RigidBody> detectorBody = agent.wallDestroyDetector->get<RigidBody>()) {
        detectorBody->setSimulated(true);
    }
    if (agent.wallDestroyDetector->mySmallerDetectorCollider) {
        agent.wallDestroyDetector->mySmallerDetectorCollider->setEnabled(false);
    }
    // These go through the setters even though resetRecord has already emptied the employer fields
    // and the arresting one. By now the setters therefore find the previous values gone, and
    // cannot use them to learn who the agent was linked to.
    agent.SetGettingArrestedByAgent({});
    agent.SetGettingBitByAgent({});
    agent.SetEmployer({});
    agent.SetPreviousEmployer({});
    agent.SetFormerEmployer({});
    // The layer belongs to the node and not to the record, so it needs its own step; an agent left
    // on another layer would keep colliding and being found by that layer's rules.
    agent.node()->setLayer(Layer::Agent);
    // Reset here and not in resetComponents, which has two effects: object agents skip both of
    // these, while a player in demo mode still gets them.
    agent.interactionHelper->RevertAllVars();
    agent.skillPoints->RevertAllVars();
}

}  // namespace

// The order is base class, networked state, record, components, movement, body. The networked
// state goes first among the agent's own parts, so its setters run while the record still holds
// the previous life's values. The body comes last because it works through components that have
// just been reset, such as melee and the wall detector.
void Agent::RevertAllVars() {
    PlayfieldObject::RevertAllVars();
    resetReplicated(*this);
    resetRecord(*this);
    tempRun = false;
    curPosition = {};
    hasSpecialInvDatabase = false;
    // A player in demo mode keeps what its components hold, the inventory and status effects among
    // them. Any value of isPlayer other than 0 counts as a player here, negative ones included,
    // while the log line in setAgentName asks for more than 0.
    if (!(isPlayer != 0 && gc->demoMode)) {
        resetComponents(*this);
    }
    // Outside both conditions, so movement is reset for object agents and for demo players too.
    movement->RevertAllVars();
    if (!objectAgent) {
        restoreBody(*this);
    }
    // This also runs for object agents, hence the test of the hitbox script itself. The lamp is a
    // child looked up by name: renaming that node would leave the light on without any error,
    // because a failed lookup is simply passed over.
    if (agentHitboxScript && agentHitboxScript->heldItem2TR) {
        if (const Ref<Node> lamp = agentHitboxScript->heldItem2TR->find("LampLight")) {
            lamp->setActive(false);
        }
    }
}

// Goes further than RevertAllVars in that it destroys the items and drops the custom character,
// but it resets far fewer fields. Neither calls the other, so a caller that wants both effects has
// to make both calls. The hitbox script, the inventory and the status effects must all be present.
void Agent::FullCleanUp() {
    agentHitboxScript->canHaveFacialHair = false;
    inventory->DestroyAllItems();
    inventory->startingHeadPiece.clear();
    // The equipped entries are kept apart from the item list, so they are nulled one by one after
    // the items are destroyed; otherwise they would go on naming items from the old inventory.
    inventory->equippedSpecialAbility = nullptr;
    inventory->defaultArmorHead = nullptr;
    inventory->equippedArmor = nullptr;
    inventory->equippedArmorHead = nullptr;
    customCharacterData = nullptr;
    // resetRecord clears this flag and zombified as well; repeating them here makes the clean-up
    // complete when it is called without a reset.
    hasSpecialAbilityArm2 = false;
    zombified = false;
    // The list is emptied directly, with no step taken here for each trait, so any stat that a
    // trait changed is not put back by this line.
    statusEffects->TraitList.clear();
}

}  // namespace gorvanth
