#pragma once
// Label textures, one per text label, made with SDL2_ttf and kept until the label's text, size, weight,
// wrap width or alignment changes. Colour and alpha are applied at draw time, so a colour fade never
// rasterises again.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ref.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace rl {

class TextCache {
public:
  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Label {
    SDL_Texture* texture = nullptr; // white text on clear; null for an empty text
    int width = 0, height = 0;      // pixels
  };
  struct Key {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int wrapWidth = 0; // pixels; 0 breaks lines only at '\n'
    int align = 0;     // 0 left, 1 centre, 2 right, for wrapped lines
    bool smooth = false; // drawn scaled (world text): filter when sampled
    bool operator==(const Key&) const = default;
  };

  /// The label of `owner` (a Text or world-text shape) for this key; rasterises only when it changed.
  const Label& Get(const void* owner, const std::weak_ptr<LifeToken>& life, const Key& key);
  /// Drops labels whose owner is gone or that were not drawn for a while.
  void EndFrame();
  /// labels rasterised since start-up
  [[nodiscard]] int rasterized() const { return rasterized_; }
  [[nodiscard]] bool hasFonts() const { return hasFonts_; }

private:
  struct Entry {
    std::weak_ptr<LifeToken> life;
    Key key;
    Label label;
    int64_t lastUsed = 0;
  };
  _TTF_Font* Font(int pixelSize, bool bold);
  void Free(Entry& e);

  SDL_Renderer* renderer_;
  std::unordered_map<const void*, Entry> entries_;
  std::unordered_map<int, _TTF_Font*> fonts_;
  int64_t frame_ = 0;
  int rasterized_ = 0;
  bool hasFonts_ = true;
};

} // namespace rl
