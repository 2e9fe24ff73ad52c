/*
 * Turns voice events into log entries and filters them by kind and clip name.
 */
#include "engine/audio/mixer.h"

namespace engine {

void RecordingMixer::add(Kind k, const VoiceInfo& v, double time) {
    // Names and values are copied, so an entry outlives the voice; a null voice gives an empty
    // clip name and id 0.
    Entry e{k,
            time,
            v.voice && v.voice->clip ? v.voice->clip->name : "",
            v.sourcePath,
            v.position,
            v.volume,
            v.voice && v.voice->oneShot,
            v.voice ? v.voice->id : 0,
            false};
    entries.push_back(std::move(e));
}

std::vector<RecordingMixer::Entry> RecordingMixer::of(Kind k, std::string_view clip) const {
    std::vector<Entry> out;
    for (auto& e : entries)
        if (e.kind == k && (clip.empty() || e.clip == clip)) out.push_back(e);
    return out;
}

}  // namespace engine
