// The commands of the "Crypt/Uncrypt" submenu (ids 280..287): DES, Rot-18,
// 7-bit and XOR, each to encrypt and to decrypt the lines of the block.
#pragma once

#include "app/command_ids.h"

namespace vrk {

struct App;

// Runs the command of a menu id 280..287; false for any other id.
bool CryptCommand(App& app, int id);
// Any of the eight commands; nothing without a marked block. The block
// is widened to whole lines first.
void RunCryptCommand(App& app, int id);

// At start-up: DES is offered when the cipher passes its known-answer test.
void PrepareDes(App& app);
// At start-up, once the menus exist: the two DES items are disabled
// without DES.
void ApplyDesAvailability(App& app);

}  // namespace vrk
