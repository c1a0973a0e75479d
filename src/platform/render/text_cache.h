#pragma once
// Label textures, one per text label, made with SDL2_ttf and kept until the label's text, size, weight,
// wrap width or alignment changes. Colour and alpha are applied at draw time, so a colour fade never
// rasterises again. On a GPU renderer the labels live in one shared atlas texture (with a white block
// for untextured shapes), so that a whole interface goes out in one draw call.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ref.h"

#include <SDL.h>

struct _TTF_Font;

namespace rl {

class TextCache {
public:
  TextCache(SDL_Renderer* renderer, bool atlas);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Label {
    SDL_Texture* texture = nullptr; // white text on clear; null for an empty text
    SDL_Rect src{0, 0, 0, 0};       // where in the texture (the atlas, or all of its own texture)
    int width = 0, height = 0;      // pixels
  };
  struct Key {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int wrapWidth = 0;   // pixels; 0 breaks lines only at '\n'
    int align = 0;       // 0 left, 1 centre, 2 right, for wrapped lines
    bool smooth = false; // drawn scaled (world text): filter when sampled
    bool operator==(const Key&) const = default;
  };

  /// The label of `owner` (a Text or world-text shape) for this key; rasterises only when it changed.
  const Label& Get(const void* owner, const std::weak_ptr<LifeToken>& life, const Key& key);
  /// The largest pixel size up to `pixelSize` (and at least 4) at which every line of `text` is at most
  /// `width` pixels wide.
  [[nodiscard]] int FittingSize(const std::string& text, int pixelSize, bool bold, int width);
  /// Drops labels whose owner is gone or that were not drawn for a while; after the frame that filled the
  /// atlas, starts it over.
  void EndFrame();
  /// Held: uploads to the atlas and the release of label textures wait for ApplyUploads and
  /// ReleaseRetired, so that a frame can be built while the one before is still drawing from them.
  void SetHold(bool hold) { hold_ = hold; }
  void ApplyUploads();
  void ReleaseRetired();
  /// labels rasterised since start-up
  [[nodiscard]] int rasterized() const { return rasterized_; }
  [[nodiscard]] bool hasFonts() const { return hasFonts_; }
  /// The shared texture, or null without an atlas.
  [[nodiscard]] SDL_Texture* atlas() const { return atlas_; }
  /// Texture coordinates of the atlas's white block, for untextured shapes drawn with the atlas.
  [[nodiscard]] SDL_FPoint whiteUv() const { return whiteUv_; }
  [[nodiscard]] static constexpr int atlasSize() { return kAtlas; }

private:
  static constexpr int kAtlas = 2048;
  struct Entry {
    std::weak_ptr<LifeToken> life;
    Key key;
    Label label;
    SDL_Rect slot{0, 0, 0, 0}; // atlas space held by this label, padding included
    bool own = false;          // label.texture is its own (too big for the atlas, or no atlas)
    int64_t lastUsed = 0;
  };
  _TTF_Font* Font(int pixelSize, bool bold);
  void Free(Entry& e);
  bool Allocate(int w, int h, SDL_Rect& out);
  static int ShelfHeight(int h);
  void Wipe();
  void Upload(Entry& e, SDL_Surface* argb);
  void Put(const SDL_Rect& r, std::vector<uint32_t> px);

  struct Shelf {
    int y, h, x;
  };
  SDL_Texture* atlas_ = nullptr;
  SDL_FPoint whiteUv_{0, 0};
  std::vector<Shelf> shelves_;
  int nextY_ = 0;
  bool wipeDue_ = false; // the atlas filled up during this frame
  bool hold_ = false;
  struct Held {
    SDL_Rect rect;
    std::vector<uint32_t> px;
  };
  std::vector<Held> held_;
  std::vector<SDL_Texture*> retired_;

  SDL_Renderer* renderer_;
  std::unordered_map<const void*, Entry> entries_;
  std::unordered_map<int, _TTF_Font*> fonts_;
  int64_t frame_ = 0;
  int rasterized_ = 0;
  bool hasFonts_ = true;
};

} // namespace rl
