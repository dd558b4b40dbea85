/*
 * Passes clipboard texts and links to SDL, logging refusals as warnings.
 */
#include "platform/device/system_shell.h"

#include "platform/core/log.h"

#include <SDL.h>

namespace vashtel {

std::string SdlClipboard::GetText() {
    char* text = SDL_GetClipboardText();
    // Copied before SDL's buffer is freed; null becomes an empty string.
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void SdlClipboard::SetText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

bool SdlLinkOpener::Open(std::string_view url) {
    // SDL needs a terminated string, which a string_view does not promise.
    if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    Log::Warning("Cannot open a link: {}", SDL_GetError());
    return false;
}

}  // namespace vashtel
