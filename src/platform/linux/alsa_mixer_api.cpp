#include "platform/linux/alsa_mixer_api.h"

#include <alsa/asoundlib.h>

namespace recolino::platform {

namespace {

constexpr const char* kSourceNames[] = {"Line", "Aux"};

/// An open simple mixer of a card; Get() is null when the card cannot be opened.
class SimpleMixer {
  public:
    explicit SimpleMixer(const std::string& card) {
        if (snd_mixer_open(&mixer_, 0) < 0) {
            mixer_ = nullptr;
            return;
        }
        if (snd_mixer_attach(mixer_, card.c_str()) < 0 ||
            snd_mixer_selem_register(mixer_, nullptr, nullptr) < 0 || snd_mixer_load(mixer_) < 0) {
            snd_mixer_close(mixer_);
            mixer_ = nullptr;
        }
    }
    ~SimpleMixer() {
        if (mixer_ != nullptr) {
            snd_mixer_close(mixer_);
        }
    }
    SimpleMixer(const SimpleMixer&) = delete;
    SimpleMixer& operator=(const SimpleMixer&) = delete;

    /// The line source's element with a playback switch, else the auxiliary one; or null.
    snd_mixer_elem_t* LineSwitch() const {
        if (mixer_ == nullptr) {
            return nullptr;
        }
        for (const char* name : kSourceNames) {
            snd_mixer_selem_id_t* id = nullptr;
            snd_mixer_selem_id_alloca(&id);
            snd_mixer_selem_id_set_name(id, name);
            snd_mixer_elem_t* element = snd_mixer_find_selem(mixer_, id);
            if (element != nullptr && snd_mixer_selem_has_playback_switch(element)) {
                return element;
            }
        }
        return nullptr;
    }

  private:
    snd_mixer_t* mixer_ = nullptr;
};

}  // namespace

bool AlsaMixerApi::SetLineMuteValue(bool muted) {
    const SimpleMixer mixer(card_);
    snd_mixer_elem_t* element = mixer.LineSwitch();
    return element != nullptr &&
           snd_mixer_selem_set_playback_switch_all(element, muted ? 0 : 1) >= 0;
}

bool AlsaMixerApi::GetLineMuteValue() {
    const SimpleMixer mixer(card_);
    snd_mixer_elem_t* element = mixer.LineSwitch();
    int on = 1;
    if (element == nullptr ||
        snd_mixer_selem_get_playback_switch(element, SND_MIXER_SCHN_FRONT_LEFT, &on) < 0) {
        return false;
    }
    return on == 0;
}

}  // namespace recolino::platform
