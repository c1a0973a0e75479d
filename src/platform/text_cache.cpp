/*
 * Rasterises text into textures on demand and hands back the stored one while owner and key are
 * unchanged. Get looks up the owner's entry, rebuilds it through Font when something differs, and
 * stamps it with the current frame. EndFrame advances that frame count and periodically erases
 * dead or idle entries, so a returned reference must not be kept across frames.
 */
#include "platform/text_cache.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/log.h"

namespace rl {
namespace {
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
} // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (TTF_Init() != 0) {
    Log(std::string("Text: SDL_ttf failed to start (") + TTF_GetError() + "); labels are not drawn.");
    hasFonts_ = false;
  }
}

TextCache::~TextCache() {
  for (auto& [owner, e] : entries_) Free(e);
  entries_.clear();
  for (auto& [k, f] : fonts_) {
    if (f) TTF_CloseFont(f);
  }
  fonts_.clear();
  // Comes last because fonts have to be closed while SDL_ttf is still running.
  if (hasFonts_) TTF_Quit();
}

void TextCache::Free(Entry& e) {
  if (e.label.texture) SDL_DestroyTexture(e.label.texture);
  e.label = {};
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  // Packs size and weight into one integer without collisions: 28 regular gives 56, 28 bold gives
  // 57.
  const int key = pixelSize * 2 + (bold ? 1 : 0);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(bold ? kBold : kRegular, pixelSize);
  if (!f) LogOnce("font-missing", std::string("Text: cannot open the DejaVu fonts (") + TTF_GetError() + ").");
  // A failed open is stored as null too, so later calls for that size and weight return null
  // without touching the disk again.
  fonts_.emplace(key, f);
  return f;
}

const TextCache::Label& TextCache::Get(const void* owner, const std::weak_ptr<LifeToken>& life, const Key& key) {
  Entry& e = entries_[owner];
  e.lastUsed = frame_;
  // A new owner at a freed owner's address must not inherit its label.
  const bool sameOwner = !e.life.owner_before(life) && !life.owner_before(e.life) && !e.life.expired();
  if (sameOwner && e.key == key) return e.label;
  Free(e);
  e.life = life;
  // Recorded before the early returns below, so an empty or failed label also counts as current
  // and is not retried until its key changes.
  e.key = key;
  if (!hasFonts_ || key.text.empty() || key.pixelSize <= 0) return e.label;
  TTF_Font* font = Font(std::clamp(key.pixelSize, 4, 400), key.bold);
  if (!font) return e.label;
  // Alignment is state on the font, which labels of the same size and weight share, so it is set
  // before each rasterisation.
  TTF_SetFontWrappedAlign(font, key.align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                : key.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                 : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(std::max(key.wrapWidth, 0)));
  ++rasterized_;
  if (!s) return e.label;
  e.label.texture = SDL_CreateTextureFromSurface(renderer_, s);
  e.label.width = s->w;
  e.label.height = s->h;
  SDL_FreeSurface(s);
  if (e.label.texture) {
    SDL_SetTextureBlendMode(e.label.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.label.texture, key.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  return e.label;
}

void TextCache::EndFrame() {
  ++frame_;
  // Sweeps on every 60th frame only. A label last used at frame 100 survives the sweep at 660 (560
  // idle) and goes at 720 (620 idle).
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.life.expired() || frame_ - it->second.lastUsed > 600) {
      Free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

} // namespace rl
