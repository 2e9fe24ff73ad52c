#pragma once
// The day controller of the house. It sets a game up when the house starts (difficulty set
// pieces, the item layout of this game, fog, the practice ad timer), plays the first morning,
// and after every end of day runs the next morning: the day's caption, the wake-up in bed, the
// day's changes to the house and Hexla re-armed; when the days are used up, a game-over
// cut-scene. It also tests every frame whether the four picture pieces hang in their frame.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/registry.h"
#include "game/common/day_verbs.h"
#include "game/common/hexla_verbs.h"

namespace engine {
class Image;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class AdsManager;
class BackgroundLoop;
class ClipHolder;

class DayController : public DayRecord {
public:
    using Obj = engine::Ref<engine::GameObject>;
    using Img = engine::Ref<engine::Image>;

    float fadeTextSpeed = 0;
    Img blackScreenTexture;
    Img bloodscreenImage;
    Obj NotifUser;
    Obj bloodscreen;
    Obj bloodOnBed;
    Obj bloodscreenDay4;
    Img day1;
    Obj day1Text;
    Img day2;
    Obj day2Text;
    Img day3;
    Obj day3Text;
    Img day4;
    Obj day4Text;
    Img day5;
    Obj day5Text;
    Img day5LastDay;
    Obj day5LastDayText;
    Img day6;
    Obj day6Text;
    Obj animationHolder;
    Obj playerInBed;
    Obj Player;
    engine::Ref<engine::Transform> playerCam;
    Obj clipPlaneHolder;
    Obj joystick;
    Img joystickTexture;
    Img joystickRingTexture;
    Obj crouchButton;
    Obj optionButton;
    Obj allBedButtons;
    Obj mittPrick;
    engine::Ref<ChaseRecord> Hexla;
    engine::Ref<HexlaSight> HexlaEye;
    engine::Ref<engine::MeshRenderer> HexlaEyeColor;
    float daysCounter = 0;
    Obj doorRoom2;
    Obj doorklocka1;
    Obj doorklocka2;
    Obj gameController;
    engine::Ref<ClipHolder> soundHolder;  // the morning voice
    engine::Ref<BackgroundLoop> soundHolder2;
    Obj musicHolder;
    Obj musicHolderNightmare;
    Obj kliverUrBedLjud;
    Obj haveToLeaveText;
    Obj KnarrandeGolv;
    Obj KnarrandeGolvExtreme;
    Obj adsPauseContinueButton;
    Obj savedValue;
    float RandomNR = 0;
    Obj OP1, OP1_2, OP1_3, OP1_4, OP1_5, OP1_6, OP1_7, OP1_8;
    Obj OP2, OP2_2, OP2_3, OP2_4, OP2_5, OP2_6;
    Obj OP3, OP3_2, OP3_3, OP3_4, OP3_5, OP3_6;
    Obj OP4, OP4_2, OP4_3, OP4_4, OP4_5, OP4_6, OP4_7;
    Obj OP5, OP5_2, OP5_3, OP5_4, OP5_5, OP5_6, OP5_7;
    float RandomNRTavelbitar = 0;
    Obj tavla;
    Obj tavelbitar;
    bool tavelbit1 = false;
    bool tavelbit2 = false;
    bool tavelbit3 = false;
    bool tavelbit4 = false;
    bool allaTavelbitarOnPlace = false;
    engine::Ref<GoneNotice> playerGetExtraDay;
    Obj tavelBitPlace1;
    Obj tavelBitPlace2;
    Obj tavelBitPlace3;
    Obj Teddy;
    engine::Ref<engine::Transform> TeddyPos;
    bool oriskaAppeard = false;
    bool oriskaMomAppeard = false;
    Obj HexlaMessage;
    Obj allTexts;
    Obj bloodHanging;
    Obj rats;
    engine::Ref<AdsManager> ads;  // found when the component starts
    int AdsTimer = 0;
    engine::AssetRef<engine::AudioClip> SquidSound;

    static constexpr int kLastPlainDay = 5;

    void start() override;
    void update(float dt) override;

    // The set-up and the first morning, run once when the component starts.
    engine::Routine setUpAndFirstMorning();
    engine::Routine newDay();
    void practiseAdTimer();

    // Caption and stick fades: start alpha, end alpha, and a number that is ignored.
    engine::Routine FadeText1(float from, float to, float ignored);
    engine::Routine FadeText2(float from, float to, float ignored);
    engine::Routine FadeText3(float from, float to, float ignored);
    engine::Routine FadeText4(float from, float to, float ignored);
    engine::Routine FadeText5(float from, float to, float ignored);
    engine::Routine FadeText5LD(float from, float to, float ignored);
    engine::Routine FadeText6(float from, float to, float ignored);
    engine::Routine FadeJoy(float from, float to, float ignored);

    // The item layout a stored "randomNR" value selects, and the value stored after it; a
    // value outside 0..5 is taken as 0, so the game draws a layout again.
    struct Layout {
        int layout;  // 1..5
        int stored;
    };
    static Layout chooseLayout(int stored, int drawn);
    // The objects of item layout n (1..5); empty for any other n.
    std::vector<Obj*> layoutObjects(int n);

    // ---- the verbs of the day's record
    void pieceHung(int n) override;
    bool allPiecesHung() const override { return allaTavelbitarOnPlace; }
    void ghostAppeared() override { oriskaMomAppeard = true; }
    // ---- the creatures
    void teddyInCradle() override { oriskaAppeard = true; }

    static void describe(engine::ClassInfo<DayController>& c);

private:
    engine::Routine fade(Img image, float from, float to);
    engine::Routine teddyReturn();
    void drawPiecePlace();
    void rearm();
    void lastDayGameOver();
    bool allPieces() const { return tavelbit1 && tavelbit2 && tavelbit3 && tavelbit4; }
    int setting(const char* key) const;
};

}  // namespace game
