// Everything that is made from sound/: voices spoken by espeak-ng and scores played by Synth, finished by
// SoX.
#pragma once

#include "bake/Oven.h"

namespace landlord::bake {

void planSounds(const fs::path& sound, Oven& oven);

}  // namespace landlord::bake
