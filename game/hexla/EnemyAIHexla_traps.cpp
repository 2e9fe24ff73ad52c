// What the traps and the hazard zones of the house do to Hexla's record: each verb does the
// writes its caller makes, no more; her step acts on them.

#include "game/hexla/EnemyAIHexla.h"

namespace game {

namespace {
constexpr float kSaunaHeat = 15;      // seconds of heat she stands, the bar down
constexpr float kSaunaLockTime = 20;  // seconds until the door locks on her
}  // namespace

void EnemyAIHexla::enteredSauna() { hexlaInBastu = true; }

void EnemyAIHexla::leftSauna() {
    if (!bastuBomNere) hexlaInBastu = false;
    bastuTimer = kSaunaHeat;
    bastuDoorTimer = kSaunaLockTime;
}

void EnemyAIHexla::playerInSauna(bool inside) { playerHiding = inside; }

void EnemyAIHexla::saunaBarKnockedOff() { bastuBomNere = false; }

}  // namespace game
