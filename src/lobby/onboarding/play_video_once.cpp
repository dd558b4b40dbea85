/*
 * Plays a film unless its seen flag is set, then hands over to the object waiting behind it. Start
 * either skips to Done or lowers the music and plays; the player's Finished signal leads to
 * OnVideoEnd, which saves the flag, restores the music and calls Done. UIVideoImage separately
 * draws the current frame of the player on its own object.
 */
#include "lobby/onboarding/play_video_once.h"

#include "backend/settings/settings.h"
#include "foundation/audio/audio_manager.h"
#include "platform/device/preferences.h"
#include "platform/graphics/sprite_mesh.h"
#include "platform/graphics/video_player.h"
#include "platform/scene/object.h"

namespace vashtel {

namespace {
// Not owned, so the preferences must outlive their use here. While it is null, no flag is read or
// written and the film plays on each start.
Preferences* store = nullptr;

void SetMusic(float volume) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicVolume(volume);
}
}  // namespace

void PlayVideoOnce::SetStore(Preferences* preferences) { store = preferences; }

VideoPlayer* PlayVideoOnce::Player() const {
    if (auto* own = GetObject().GetComponent<VideoPlayer>()) return own;
    return GetObject().GetComponentInChildren<VideoPlayer>(true);
}

void PlayVideoOnce::Start() {
    // Built from videoID, so that must be set before Start. The default gives
    // "VideoSeen_IntroCinematic", and another film gets a flag of its own.
    prefKey = "VideoSeen_" + videoID;
    VideoPlayer* player = Player();
    if ((store && store->GetInt(prefKey) == 1) || !player) {
        Done();
        SetEnabled(false);
        return;
    }
    SetMusic(kMusicWhilePlaying);
    // Set before Play so that RestoreMusic has an effect on any way out, a failed start included.
    playing_ = true;
    finished_ = player->Finished.Connect([this] { OnVideoEnd(); });
    player->Play();
    if (!player->IsPlaying()) {
        // No film to show: the player goes on at once, and it is offered again next time.
        Log::Warning("The film '{}' cannot be played", player->Clip());
        finished_ = {};
        RestoreMusic();
        Done();
    }
}

void PlayVideoOnce::Done() {
    if (Object* parent = GetObject().Parent(); parent && !after.empty()) {
        if (Object* next = parent->Find(after)) next->SetActive(true);
    }
    GetObject().SetActive(false);
}

void PlayVideoOnce::OnVideoEnd() {
    finished_ = {};
    // The flag is written only here, at the end of the film, which is why an interrupted one is
    // not counted as seen.
    if (store) {
        store->SetInt(prefKey, 1);
        store->Save();
    }
    RestoreMusic();
    Done();
}

void PlayVideoOnce::RestoreMusic() {
    // Makes a second call harmless: after a normal end, OnDestroy leaves the volume alone, as it
    // does when no film was started.
    if (!playing_) return;
    playing_ = false;
    SetMusic(Settings::Instance().MusicVolume());
}

void PlayVideoOnce::OnDestroy() { RestoreMusic(); }

void PlayVideoOnce::Describe(Type<PlayVideoOnce>& type) {
    type.Property("videoID", &PlayVideoOnce::videoID)
        .Property("after", &PlayVideoOnce::after)
        .Property("IsPlaying", &PlayVideoOnce::IsPlaying);
}

void UIVideoImage::Populate(UIDrawContext& context) {
    auto* player = GetObject().GetComponent<VideoPlayer>();
    const Texture* frame = player ? player->Frame() : nullptr;
    // Until the player has a frame, nothing is drawn.
    if (!frame) return;
    // Frames are stored from the top row down.
    Sprite whole{.texture = frame, .uv = {0, 1, 1, 0}};
    AddSimple(context.list, context.State(frame),
              {.sprite = &whole, .rect = Rect().LocalRect(), .matrix = context.matrix, .tint = Tint(context)});
}

}  // namespace vashtel
