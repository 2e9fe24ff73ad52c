// The modules find their assets in a project's folders: clips/ and sounds/sounds.json.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/anim_module.h"
#include "engine/audio/audio.h"
#include "engine/modules.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"
#include "game/register.h"

using namespace engine;
namespace fs = std::filesystem;

// Runs the whole path from files to a playing scene: folders are written, the project is opened
// and attached to a world, and the scene's clip names must resolve to what lies in those folders.
TEST(MediaProject, ScenesBindClipsAndSoundsFromTheProjectFolders) {
    fs::path dir = fs::temp_directory_path() / ("media_project_" + std::to_string(::getpid()));
    fs::create_directories(dir / "clips");
    fs::create_directories(dir / "sounds");
    fs::create_directories(dir / "scenes" / "S");
    std::ofstream(dir / "project.json") << R"({"scenes": ["S"]})";
    // No wrap mode is given, and the clip must still end by itself, as the check after the frames
    // shows.
    std::ofstream(dir / "clips" / "door.json")
        << R"({"name": "DoorOpen", "length": 1, "tracks": [{"path": "Leaf", "rotation": [[0, 0, 0, 0], [1, 0, 90, 0]]}]})";
    std::ofstream(dir / "clips" / "broken.json") << R"({"name": "Bad", "length": 1, "wrap": "sideways"})";
    std::ofstream(dir / "sounds" / "sounds.json") << R"({"clips": {"doorOpen": {"length": 1.5, "file": "door.ogg"}}})";
    std::ofstream(dir / "scenes" / "S" / "a.json") << R"({"objects": [{"name": "Door", "children": [{"name": "Leaf"}],
        "components": [{"type": "Animation", "clip": "DoorOpen", "playAutomatically": true},
                       {"type": "AudioSource", "clip": "doorOpen", "playOnAwake": true}]}]})";

    // The world is given the addresses of the registry and the project, so both are declared
    // before it and are destroyed after it.
    Registry registry;
    registerEngineClasses(registry);
    game::registerAll(registry);
    Project project;
    std::string err;
    ASSERT_TRUE(project.open(dir, err)) << err;
    World w(&registry);
    installModules(w, &project);
    project.attach(w);
    // The faulty clip file is reported before a scene is loaded, and it does not keep the good
    // clip from being used.
    EXPECT_TRUE(w.log().contains(
        "clips/broken.json: clip \"Bad\": \"wrap\" must be \"once\", \"loop\", \"pingPong\" or \"clampForever\""))
        << (w.log().recent().empty() ? "" : w.log().recent().front());
    ASSERT_TRUE(w.loadSceneNow("S")) << (project.lastErrors().empty() ? "" : project.lastErrors().front());

    GameObject* door = w.find("Door");
    ASSERT_NE(door, nullptr);
    auto* anim = door->getComponent<Animation>();
    auto* src = door->getComponent<AudioSource>();
    EXPECT_TRUE(anim->isPlaying("DoorOpen"));  // played automatically on activation
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->clip.get()->file, "door.ogg");
    // 70 frames of 1/60 s make about 1.17 s: past the end of the one-second clip, but short of the
    // 1.5 s sound. That is why the animation has stopped below while the source still plays.
    for (int i = 0; i < 70; ++i) w.step(1.0f / 60);
    EXPECT_NEAR(door->transform().find("Leaf")->localEulerAngles().y, 90, 0.01f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(w.system<Audio>()->recorder()->count(RecordingMixer::Kind::Start, "doorOpen"), 1u);
    fs::remove_all(dir);
}
