#include "game/needs.h"

namespace game::needs {

namespace {

// The house: the player with its controls, Hexla, the day cycle with its captures and ends, the
// sound holders, the ambience and its zones, and the records on "GameController" that the day
// writes. Classes of set pieces that are not in the house yet are left out until they come.
const std::vector<const char*> kHouse = {
    // the player
    "FPSControllerNEW", "Joystick", "Footsteps", "InputController", "playerCrawl", "hideCrouchButton",
    "playerInBeartrap",
    // Hexla
    "EnemyAIHexla", "EnemyEye", "HexlaSounds", "HexlaFootstep", "fadeUpDownHexlaHunt", "fadeUpDownTeddyMusic",
    // the noise props, and the furniture reset's props among them
    "objectFallFloor", "ljusstakeFallFloar", "objectsFallFloorTavla",
    // the use ray, its button and what it works; the doors, drawers, cabinet doors and lids
    "openDoors", "pressOpenDoor", "SeeDooropener", "seeDoors", "OpenCloseDoors", "OpenCloseSmallDoors",
    "OpenCloseDoorVind", "OpenCloseBackdoor", "OpenCloseGarde1", "OpenCloseKitchenDoor1", "OpenCloseKitchenDoor2",
    "OpenCloseKyl", "openCloseVitrindoorR", "openCloseVitrindoorL", "openCloseVitrindoorVRL", "openCloseVitrindoorVRR",
    "OpenCloseLoda1", "OpenCloseLoda2", "openCloseBaklucka", "openCloseMotorhuv", "OpenCloseOldDoor",
    "OpenCloseLeftOldDoor", "OpenCloseDoorV", "lockerdoorscript", "OpenMetalBox", "enableDisableCarve",
    // the sound holders
    "soundEffects", "soundEffects2", "soundEffectsBeds", "SoundEffectsPlayerInBed", "deactivateIceBreakSound",
    "playerFallingSound", "playSkiva", "generatorSound", "plaskLjudTrigger", "activatePlaskTrigger", "onlySound",
    "boxFall", "disableKinematic",
    // ambience and music
    "backgroundSound", "fadeBGsounds", "stratFallTimer", "playerResetFloor", "FadeNightSound", "TriggerNightSoundHigh",
    "TriggerNightSoundLow", "fadecrickers", "triggerForestSound", "fadeMusic", "stopMusik",
    // the course of a game
    "startNewDay", "endDay", "playerCaught", "playerCaughtUnderBed", "resetDay", "NeedToGetOuttrigger", "playerDead",
    "gameOverScenes", "GameOverScene4",
    // the records the day reaches on "GameController" and the buttons it resets
    "PlayerFreeze", "InventoryController", "hexlaRestart", "checkTheCar", "furnitureControlls", "bedButton",
    "bedButton2", "bedButton3", "coffinButton", "coffinButtonBackyard", "insideCarButton", "bedEyes", "bedEyes2",
    "bedEyes3", "HexlaGoneText", "TextInactivate",
    // the pause menu, the way back to the menu, the look sensitivity and the small player parts
    "OptionMenuSniffer", "clickOptionButtonIG", "closeOptionMenuIG", "backToMenu", "FetchAds", "BackToMenu",
    "setGameQuality", "SensitivitySlider", "saveSensitivityData", "pushRigidbody", "playerLandBR", "InvinsibleObj",
    "checkMapFloor", "FPS", "TestFPS", "FPSDisplay",
    // the ways out: the front door, the car's start and fuel, its drives, loose parts and escape, the well
    "CheckExitDoor", "PlayHouseLock", "ExtraLockPlaceLjud", "startTheCar", "fillingFuel", "pressFueltankButton",
    "inactivateButtons", "bedTrigger", "forwardCar", "reverseCar", "carFrontSensor", "carBackSensor", "motorhuvLoss",
    "carbumberTrigger", "destroyCarDoor", "theEndCarEscape", "playerVevar", "vevaBrunnsVev", "vevarBrunnLjud",
    "stopRopeTrigger",
    // the creatures: the attic spider and its zones, the crow, the rats, the cradle and the ghost
    "spiderControll", "spiderTrigger", "spiderHuntPlayer", "playerLeaveSpider", "SpiderBackoff", "resetSpider",
    "spiderFoodTrigger", "spiderHitPlayer", "spiderSoundEffects", "shootSpiderButton", "CrowControl", "crowArrowShot",
    "crowArrowShotEat", "ratController", "ratBite", "playerRatBite", "teddyInVagga", "teddyFalls", "oriskaAppear",
    "deactivateOriska"};

// The menu: its panels and back key, the buttons, the moving pictures and the settings panel.
const std::vector<const char*> kMenu = {"MenuTransitionSniffer",
                                        "QuitApp",
                                        "ClickPlayButton",
                                        "ClickContinueButton",
                                        "ClickContinueButton2",
                                        "clickBeartrapMenu",
                                        "soundEffectsMenu",
                                        "PlayOnlineController",
                                        "fadeText",
                                        "fadeText1",
                                        "checkIfEnabled",
                                        "movHead",
                                        "ButtonClicks",
                                        "dropDownOptions",
                                        "DiffEasyTextCheck",
                                        "FogOnOff",
                                        "LocksOnOff",
                                        "nightmareOnOff",
                                        "ClickOnOffMusic",
                                        "graphicsSettings",
                                        "ArabicFix",
                                        "LoadVideos",
                                        "CheckingGDPR"};

// The ending after the front door.
const std::vector<const char*> kEnd = {"startEndScene",
                                       "playEndMusic",
                                       "endSound",
                                       "EndHexlaSound",
                                       "animationSpeed1",
                                       "changeTextureNightmare",
                                       "changeTextureNightmareSecond"};

const std::vector<const char*> kNone;

}  // namespace

const std::vector<const char*>& classesIn(std::string_view scene) {
    if (scene == "Scene") return kHouse;
    if (scene == "Menu") return kMenu;
    if (scene == "EndScene") return kEnd;
    return kNone;
}

}  // namespace game::needs
