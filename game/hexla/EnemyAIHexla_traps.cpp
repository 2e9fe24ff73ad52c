// What the traps and the hazard zones of the house do to Hexla's record: each verb does the
// writes its caller makes, no more; her step acts on them.

#include "game/hexla/EnemyAIHexla.h"

namespace game {

void EnemyAIHexla::enteredSauna() { hexlaInBastu = true; }

void EnemyAIHexla::leftSauna() {
    if (!bastuBomNere) hexlaInBastu = false;
    restartSaunaClocks();
}

void EnemyAIHexla::playerInSauna(bool inside) { playerHiding = inside; }

void EnemyAIHexla::saunaBarKnockedOff() { bastuBomNere = false; }

}  // namespace game
