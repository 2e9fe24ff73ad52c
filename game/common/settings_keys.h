#pragma once
// The keys of the settings store, spelled once. Values are read through the store at the
// moment of use and never kept; these are only the names.

namespace game::keys {

inline constexpr const char* DiffData = "DiffData";
inline constexpr const char* fogOnExtreme = "fogOnExtreme";
inline constexpr const char* fogOnOff = "fogOnOff";
inline constexpr const char* twoLocksOnOff = "twoLocksOnOff";
inline constexpr const char* NightMareOnOff = "NightMareOnOff";
inline constexpr const char* musikOnOff = "musikOnOff";
inline constexpr const char* graphSettings = "graphSettings";
inline constexpr const char* slideData = "slideData";
inline constexpr const char* randomNR = "randomNR";
inline constexpr const char* DiffGOsceneData = "DiffGOsceneData";
inline constexpr const char* teddyInPlace = "teddyInPlace";
inline constexpr const char* ads = "ads";
inline constexpr const char* MenuKey = "MenuKey";
inline constexpr const char* QuitSniff = "QuitSniff";
inline constexpr const char* GDPRoption = "GDPRoption";
inline constexpr const char* OnlineOpened = "OnlineOpened";
inline constexpr const char* PlayOnline = "PlayOnline";

}  // namespace game::keys
