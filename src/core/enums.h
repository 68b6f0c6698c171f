// The enumerations that the whole game shares. Their numbers are saved and sent, so the order must not change.
#pragma once

namespace gorvanth {

/// The kind of a top-level AI goal. Step goals (paths, pauses, turns) have `None`.
enum class goalType {
    None,
    InitialGoal,
    Battle,
    Flee,
    FleeDanger,
    Tattle,
    Follow,
    Interact,
    WalkToExit,
    DoJob,
    NoiseReact,
    WaitForDangerEnd,
    Patrol,
    CuriousObject,
    Investigate,
    Wander,
    Sleep,
    DoNothing,
    RobotFollow,
    Idle,
    Cinematic,
    Guard,
    WanderInOwnedProperty,
    WanderFar,
    Dance,
    Joke,
    ListenToJokeNPC,
    Sit,
    Steal,
    IceSkate,
    Swim,
    Hide,
    FindFire,
    RobotClean,
    Bite,
    Cannibalize,
    GoGet,
    GetElectionResults,
    CommitArson,
};

enum class goalStatus {
    Inactive,
    Active,
    Completed,
    Failed,
};

/// An order that a follower carries out, or an errand of a bodyguarded agent.
enum class jobType {
    None,
    Follow,
    GoHere,
    Ruckus,
    Attack,
    LockpickDoor,
    HackSomething,
    UseToilet,
    GetSupplies,
    GetDrugs,
    GetDrink,
    UseATM,
};

/// How one agent regards another. The text form of `Hostile` is "Hateful".
enum class relStatus {
    Neutral,
    Aligned,
    Loyal,
    Friendly,
    Annoyed,
    Hostile,
    Submissive,
};

/// The kind of a danger zone.
enum class dangerStatus {
    None,
    Stop,
    ReallyMinor,
    Minor,
    MajorMinor,
    Major,
    Gas,
    Fire,
    Prison,
    Targeted,
    Hole,
    Water,
    ConveyorBelt,
    FireSpewer,
    BadMusic1,
    BadMusic2,
    Tracks,
    SawBlade,
    Haunting,
};

/// The shape and extent of a danger zone.
enum class dangerSizeType {
    None,
    Normal,
    Medium,
    Large,
    Huge,
    Spooked,
    AnnoyedAgent,
    ChunkSize,
    ChunkSizePlus,
    HoleSize,
    ConveyorBeltSize,
    TrackSize,
    Varied,
};

enum class weaponType {
    None,
    WeaponProjectile,
    WeaponThrown,
    WeaponMelee,
};

/// The kind of a projectile.
enum class bulletStatus {
    None,
    Normal,
    Shotgun,
    Fire,
    Fireball,
    GhostBlaster,
    Rocket,
    Tranquilizer,
    Taser,
    Dart,
    Shrink,
    FreezeRay,
    Water,
    Water2,
    WaterPistol,
    LeafBlower,
    ZombieSpit,
    FireExtinguisher,
    ResearchGun,
    Revolver,
    MindControl,
    Laser,
};

}  // namespace gorvanth
