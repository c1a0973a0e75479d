#pragma once
// Names that components look up and scene builders give: scenes, layers, tags and object names. Components and
// builders use these constants so that the two sides cannot drift apart. Texts are character arrays, so
// they pass as std::string (object names, tags) and as std::string_view (look-ups) alike.

/// Scenes loaded by name, and the race scenes' names by build number 1 to 6 (stages 1 to 5, tutorial).
namespace scenes {
inline constexpr char Splash[] = "Splash";
inline constexpr char MainMenu[] = "MainMenu";
inline constexpr const char* kRaces[6] = {"Village", "Desert", "Hills", "Snow", "City", "Tutorial"};
} // namespace scenes

/// Layer numbers. The layer matrix and ray masks work on these.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kVehicle = 8;      // hulls and wheels of every vehicle
inline constexpr int kDriver = 9;       // the driver models and the head trigger
inline constexpr int kTerrain = 10;     // ground colliders (tagged "zorvant")
inline constexpr int kVehiclePart = 11; // further parts of a vehicle
inline constexpr int kSolid = 13;       // further solid world objects
inline constexpr int kPickup = 14;      // fuel cans
inline constexpr int kCreepSolid = 17;  // a solid a fuel can creeps forward off
// Further vehicle parts that pickups accept.
inline constexpr int kPickupPart1 = 1;
inline constexpr int kPickupPart22 = 22;

/// Bit of `layer` in a ray or culling mask.
constexpr unsigned Mask(int layer) { return 1u << layer; }
} // namespace layers

/// Tags.
namespace tags {
inline constexpr char Player[] = "Player";                           // the player's vehicle root and its parts
inline constexpr char yapay[] = "yapay";                             // a computer vehicle's root and its parts
inline constexpr char level[] = "level";                             // the holder of the terrain pieces
inline constexpr char Finish[] = "Finish";                           // the finish line
inline constexpr char zorvant[] = "zorvant";                         // terrain surfaces
inline constexpr char MainCamera[] = "MainCamera";                   // the camera Camera::main() picks
inline constexpr char Araba[] = "Araba";                             // holder of the player vehicles
inline constexpr char araclar_yapay[] = "araclar_yapay";             // holder of the computer vehicles
inline constexpr char BackroundGameSounds[] = "BackroundGameSounds"; // holder of the music tracks
inline constexpr char karakter_Arac[] = "karakter_Arac";             // the player's driver holder
inline constexpr char benzin[] = "benzin";                           // the fuel can template
inline constexpr char water[] = "water";                             // water volumes (the vehicle floats)
inline constexpr char ice[] = "ice";                                 // ice volumes (low tyre grip)
inline constexpr char air_time[] = "air_time";                       // the air-time label
// the air-time badges
inline constexpr char x1[] = "x1";
inline constexpr char x2[] = "x2";
inline constexpr char x3[] = "x3";
inline constexpr char airtimex[] = "airtimex";
inline constexpr char bigair[] = "bigair";
} // namespace tags

/// Scene object names.
namespace names {
inline constexpr char Canvas[] = "Canvas"; // the race interface and its manager
inline constexpr char CarFollowCollider[] = "CarFollowCollider";
inline constexpr char MainCamera[] = "Main Camera";
inline constexpr char Camera2D[] = "Camera2D";
inline constexpr char SpawnDot1[] = "SpawnDot1"; // single and vs start of the player
inline constexpr char SpawnDot3[] = "SpawnDot3"; // vs start of the opponent
inline constexpr char StartSoundThree[] = "StartSoundThree";
inline constexpr char StartSoundTwo[] = "StartSoundTwo";
inline constexpr char StartSoundOne[] = "StartSoundOne";
inline constexpr char StartSoundGo[] = "StartSoundGo";
inline constexpr char NitroVolume[] = "NitroVolume";
inline constexpr char TransitionSound[] = "TransitionSound";
inline constexpr char DefaultNotificationCenter[] = "Default Notification Center";
inline constexpr char WaterSound[] = "WaterSound";
inline constexpr char WoodSound[] = "WoodSound";
inline constexpr char BoxCrackedSound[] = "BoxCrackedSound";
} // namespace names
