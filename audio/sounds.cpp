/*
 * Registers the compiled-in sound resources once, however often and from whichever threads it is
 * asked.
 */
#include "audio/sounds.h"

#include <QtCore/qglobal.h>

#include <mutex>

static void InitSoundResources() { Q_INIT_RESOURCE(sounds); }

namespace quarlo::audio {

void RegisterSounds() {
  static std::once_flag once;
  std::call_once(once, [] { InitSoundResources(); });
}

}  // namespace quarlo::audio
