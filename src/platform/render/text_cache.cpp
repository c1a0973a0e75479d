#include "platform/render/text_cache.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/log.h"

namespace rl {
namespace {
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
} // namespace

TextCache::TextCache(SDL_Renderer* renderer, bool atlas) : renderer_(renderer) {
  if (TTF_Init() != 0) {
    Log(std::string("Text: SDL_ttf failed to start (") + TTF_GetError() + "); labels are not drawn.");
    hasFonts_ = false;
  }
  if (atlas) {
    atlas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlas, kAtlas);
    if (atlas_) {
      SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(atlas_, SDL_ScaleModeLinear);
      Wipe();
    }
  }
}

void TextCache::Wipe() {
  shelves_.clear();
  nextY_ = 0;
  for (auto& [owner, e] : entries_) {
    if (!e.own) {
      e.label = {};
      e.slot = {0, 0, 0, 0};
      e.key.pixelSize = -1; // rasterised again when next drawn
    }
  }
  // The white block for untextured shapes comes first.
  SDL_Rect white;
  Allocate(4, 4, white);
  Put(white, std::vector<uint32_t>(static_cast<size_t>(white.w * white.h), 0xFFFFFFFFu));
  whiteUv_ = {(static_cast<float>(white.x) + white.w * 0.5f) / kAtlas,
              (static_cast<float>(white.y) + white.h * 0.5f) / kAtlas};
}

int TextCache::ShelfHeight(int h) {
  // Shelves come in a few heights, a quarter apart: a label growing through every size in a tween would
  // otherwise open a shelf the atlas's width for each, and fill it in a second.
  if (h <= 32) return (h + 7) & ~7;
  int shelf = 32;
  while (shelf < h) shelf = ((shelf + shelf / 4) + 7) & ~7;
  return shelf;
}

bool TextCache::Allocate(int w, int h, SDL_Rect& out) {
  w += 2; // a clear border keeps filtered neighbours apart
  h = ShelfHeight(h + 2);
  if (w > kAtlas) return false;
  for (Shelf& sh : shelves_) {
    if (sh.h == h && kAtlas - sh.x >= w) {
      out = {sh.x, sh.y, w, sh.h};
      sh.x += w;
      return true;
    }
  }
  if (nextY_ + h > kAtlas) return false;
  shelves_.push_back({nextY_, h, w});
  out = {0, nextY_, w, h};
  nextY_ += h;
  return true;
}

void TextCache::Upload(Entry& e, SDL_Surface* s) {
  // The whole slot, label in its corner and clear around, so that a reused slot keeps nothing old.
  std::vector<uint32_t> px(static_cast<size_t>(e.slot.w) * static_cast<size_t>(e.slot.h), 0u);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    std::copy(row, row + s->w, px.begin() + static_cast<std::ptrdiff_t>(y + 1) * e.slot.w + 1);
  }
  Put(e.slot, std::move(px));
  e.label.texture = atlas_;
  e.label.src = {e.slot.x + 1, e.slot.y + 1, s->w, s->h};
}

void TextCache::Put(const SDL_Rect& r, std::vector<uint32_t> px) {
  if (hold_) {
    held_.push_back({r, std::move(px)});
    return;
  }
  SDL_UpdateTexture(atlas_, &r, px.data(), r.w * 4);
}

void TextCache::ApplyUploads() {
  for (const Held& h : held_) SDL_UpdateTexture(atlas_, &h.rect, h.px.data(), h.rect.w * 4);
  held_.clear();
}

void TextCache::ReleaseRetired() {
  for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
  retired_.clear();
}

TextCache::~TextCache() {
  hold_ = false;
  for (auto& [owner, e] : entries_) Free(e);
  entries_.clear();
  ReleaseRetired();
  if (atlas_) SDL_DestroyTexture(atlas_);
  for (auto& [k, f] : fonts_) {
    if (f) TTF_CloseFont(f);
  }
  fonts_.clear();
  if (hasFonts_) TTF_Quit();
}

void TextCache::Free(Entry& e) {
  if (e.own && e.label.texture) {
    if (hold_)
      retired_.push_back(e.label.texture);
    else
      SDL_DestroyTexture(e.label.texture);
  }
  e.own = false;
  e.label = {};
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  const int key = pixelSize * 2 + (bold ? 1 : 0);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(bold ? kBold : kRegular, pixelSize);
  if (!f) LogOnce("font-missing", std::string("Text: cannot open the DejaVu fonts (") + TTF_GetError() + ").");
  fonts_.emplace(key, f);
  return f;
}

int TextCache::FittingSize(const std::string& text, int pixelSize, bool bold, int width) {
  const auto widest = [&](int px) {
    TTF_Font* font = hasFonts_ ? Font(std::clamp(px, 4, 400), bold) : nullptr;
    if (!font) return 0;
    int most = 0;
    for (size_t from = 0; from <= text.size();) {
      const size_t to = std::min(text.find('\n', from), text.size());
      int w = 0, h = 0;
      if (to > from && TTF_SizeUTF8(font, text.substr(from, to - from).c_str(), &w, &h) == 0) most = std::max(most, w);
      from = to + 1;
    }
    return most;
  };
  int px = pixelSize;
  // Glyph widths are close to proportional to the size: one guess, then single steps for the rounding.
  for (int w = widest(px); px > 4 && w > width; w = widest(px))
    px = std::max(4, std::min(px - 1, px * std::max(width, 1) / w));
  return px;
}

const TextCache::Label& TextCache::Get(const void* owner, const std::weak_ptr<LifeToken>& life, const Key& key) {
  Entry& e = entries_[owner];
  e.lastUsed = frame_;
  // A new owner at a freed owner's address must not inherit its label.
  const bool sameOwner = !e.life.owner_before(life) && !life.owner_before(e.life) && !e.life.expired();
  if (sameOwner && e.key == key) return e.label;
  const SDL_Rect oldSlot = sameOwner ? e.slot : SDL_Rect{0, 0, 0, 0};
  Free(e);
  e.slot = {0, 0, 0, 0};
  e.life = life;
  e.key = key;
  if (!hasFonts_ || key.text.empty() || key.pixelSize <= 0) return e.label;
  TTF_Font* font = Font(std::clamp(key.pixelSize, 4, 400), key.bold);
  if (!font) return e.label;
  TTF_SetFontWrappedAlign(font, key.align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                : key.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                 : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* raw = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(key.wrapWidth, 0)));
  ++rasterized_;
  if (!raw) return e.label;
  SDL_Surface* s = raw->format->format == SDL_PIXELFORMAT_ARGB8888
                       ? raw
                       : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  if (s != raw) SDL_FreeSurface(raw);
  if (!s) return e.label;
  e.label.width = s->w;
  e.label.height = s->h;
  if (atlas_ && s->w + 2 <= kAtlas / 2 && s->h + 2 <= kAtlas / 8) {
    // A changed counter usually fits where its last text was.
    const bool refit = oldSlot.w >= s->w + 2 && oldSlot.h >= s->h + 2;
    if (refit) e.slot = oldSlot;
    if (refit || Allocate(s->w, s->h, e.slot)) {
      Upload(e, s);
      SDL_FreeSurface(s);
      return e.label;
    }
    // Full. Labels queued earlier in this frame still read their places in the atlas, so it starts over
    // only once the frame is out; until then this label has a texture of its own.
    wipeDue_ = true;
  }
  e.own = true;
  e.label.texture = SDL_CreateTextureFromSurface(renderer_, s);
  e.label.src = {0, 0, s->w, s->h};
  SDL_FreeSurface(s);
  if (e.label.texture) {
    SDL_SetTextureBlendMode(e.label.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.label.texture, key.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  return e.label;
}

void TextCache::EndFrame() {
  ++frame_;
  if (wipeDue_) {
    wipeDue_ = false;
    Wipe(); // labels come back as they are drawn
  }
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.life.expired() || frame_ - it->second.lastUsed > 600) {
      // Its atlas space is not handed back: the next wipe reclaims it.
      Free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

} // namespace rl
