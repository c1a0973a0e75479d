/*
 * Plays recorded runs, either straight to the end with figures printed or interactively in the
 * window. ViewReplay swaps out the program's global state, lets a ReplayViewer run, and puts that
 * state back. Within the viewer, Run reads the controls each frame, Apply changes pause, speed or
 * position, and Advance steps the ReplayPlayer by the time owed before the scene is drawn. The
 * simulation only goes forward, so going back means Restart and playing again up to the target.
 */
#include "app/replay_viewer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>

#include "content/replay/replay_playback.h"
#include "content/replay/run_summary.h"
#include "foundation/prefs.h"
#include "foundation/replay_hooks.h"
#include "platform/class_field.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/replay_recorder.h"
#include "platform/save_store.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace rl::app {

// The failure message goes to stderr and the figures to stdout, so a script can read the figures
// as plain lines. The summary is printed only if the played run yielded one.
int PrintReplayRun(const Replay& replay, const std::string& name) {
  std::string error;
  const auto played = PlayHeadless(replay, error);
  if (!played) {
    std::fprintf(stderr, "ridgeline: %s: %s\n", name.c_str(), error.c_str());
    return 1;
  }
  std::printf("replay %s\nframes %zu\nseconds %.3f\n", name.c_str(), replay.frames.size(), replay.Duration());
  if (played->summary) std::printf("%s", played->summary->Describe().c_str());
  const bool same = played->SameEnd(replay);
  std::printf("bodies %u\nends_as_recorded %s\n", played->bodies, same ? "yes" : "no");
  return same ? 0 : 3;
}

namespace {

// Must stay in ascending order, because faster and slower move one index up or down. The viewer's
// starting index, 2, is normal speed.
constexpr std::array<float, 5> kSpeeds = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
constexpr double kSeekSeconds = 5;

ViewerControls ReadControls() {
  using rl::Input;
  ViewerControls c;
  c.leave =
      Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Backspace) || Input::GetPadButtonDown(PadButton::B);
  c.pause = Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::P) || Input::GetPadButtonDown(PadButton::A);
  c.faster = Input::GetKeyDown(Key::Up) || Input::GetPadButtonDown(PadButton::DPadUp) ||
             Input::GetPadButtonDown(PadButton::RightShoulder);
  c.slower = Input::GetKeyDown(Key::Down) || Input::GetPadButtonDown(PadButton::DPadDown) ||
             Input::GetPadButtonDown(PadButton::LeftShoulder);
  c.restart = Input::GetKeyDown(Key::R) || Input::GetPadButtonDown(PadButton::Y);
  // Left is tested after Right and so wins when both are pressed; a click in an outer third,
  // tested last, overrides both.
  if (Input::GetKeyDown(Key::Right) || Input::GetPadButtonDown(PadButton::DPadRight)) c.seek = 1;
  if (Input::GetKeyDown(Key::Left) || Input::GetPadButtonDown(PadButton::DPadLeft)) c.seek = -1;
  // The mouse: the lower band's thirds are back, play or pause, forward; a click above it pauses.
  if (Input::GetMouseButtonDown(0)) {
    const glm::vec2 p = Input::mousePosition();
    // y grows upwards, so the band is the lowest 80 units. Across a width of 1280 the thirds meet
    // at about 427 and 853.
    if (p.y > 80) {
      c.pause = true;
    } else if (p.x < 1280.0f / 3) {
      c.seek = -1;
    } else if (p.x > 2 * 1280.0f / 3) {
      c.seek = 1;
    } else {
      c.pause = true;
    }
  }
  return c;
}

// Drops the fraction and has no hours: 83.9 gives "1:23" and 3725 gives "62:05".
std::string Clock(double s) {
  const int t = static_cast<int>(s);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", t / 60, t % 60);
  return buf;
}

/// The viewer's band across the top of the replayed scene: it takes no pointer input.
Text& ViewerBand(Scene& scene) {
  GameObject& root = scene.CreateObject("ReplayViewer");
  root.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0, 0}, Canvas::canvasSize());
  root.AddComponent<Canvas>().sortingOrder = 9000;
  GameObject& band = scene.CreateObject("Band", &root.transform());
  band.AddComponent<RectTransform>().Set({0.5f, 0}, {0, 12}, {1240, 64}, {0.5f, 0});
  auto& image = band.AddComponent<Image>();
  image.color = {0.04f, 0.05f, 0.08f, 0.82f};
  image.cornerRadius = 14;
  image.raycastTarget = false;
  GameObject& label = scene.CreateObject("Text", &band.transform());
  auto& r = label.AddComponent<RectTransform>();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {-28, 0};
  auto& t = label.AddComponent<Text>();
  t.fontSize = 20;
  t.color = {1, 1, 1, 1};
  return t;
}

} // namespace

ReplayViewer::ReplayViewer(Engine& engine, const Replay& replay) : engine_(engine), replay_(replay) {}
ReplayViewer::~ReplayViewer() = default;

float ReplayViewer::speed() const { return kSpeeds[speed_]; }
double ReplayViewer::elapsed() const { return player_ ? player_->elapsed() : 0; }
// Without a player there is nothing left to play, so this is true before Begin.
bool ReplayViewer::finished() const { return !player_ || player_->finished(); }

bool ReplayViewer::Begin() { return Restart(); }

void ReplayViewer::Advance(double realSeconds) {
  if (!player_) return;
  // Time is owed in seconds of the run. At 4x, 0.016 s of watching adds 0.064; with recorded
  // frames of 0.02 s the loop plays four and leaves -0.016, which the next call makes up first.
  // Playback thus keeps the recorded frame lengths and still holds the chosen speed on average.
  if (!paused_) owed_ += realSeconds * kSpeeds[speed_];
  while (owed_ > 0 && !player_->finished()) {
    // The frame's length is read before Step moves the player on, and the finished test in the
    // loop guards the index.
    owed_ -= replay_.frames[player_->frame()].dt;
    player_->Step();
  }
  // Otherwise the debt would keep growing while the end of the run stays on screen.
  if (player_->finished()) owed_ = 0;
  Show();
}

bool ReplayViewer::Run(Display& display) {
  // A run that cannot be started counts as leaving the viewer, not as closing the window.
  if (!player_ && !Restart()) return true;
  using Clock = std::chrono::steady_clock;
  // Clock is the steady clock in this function; the alias hides the text function of that name.
  auto last = Clock::now();
  std::shared_ptr<const Input::Saved> mine = Input::Save();
  while (true) {
    const auto now = Clock::now();
    // A long stall, such as a dragged window, counts as at most 0.25 s, so it does not cause a
    // burst of simulation steps.
    const double real = std::min(0.25, std::chrono::duration<double>(now - last).count());
    last = now;
    // The viewer's own controls, read apart from the run's input.
    const auto run = Input::Save();
    // Two input states take turns: the viewer's is in place while events are pumped and controls
    // read, the run's while it is simulated. The viewer's is saved again after reading, so it
    // carries over to the next frame, and the run's is back before either return.
    Input::Restore(mine);
    display.feedsGame = false;
    const bool open = display.PumpEvents();
    display.feedsGame = true;
    const ViewerControls c = ReadControls();
    mine = Input::Save();
    Input::Restore(run);
    if (!open) return false;
    if (c.leave) return true;
    Apply(c);
    Advance(real);
    display.Render(*engine_.activeScene());
    display.UpdateAudio(*engine_.activeScene());
    display.PaceFrame();
  }
}

// Pause and speed are kept, while the time owed starts afresh. The band is an object of the played
// scene, so it has to be built again for each new start.
bool ReplayViewer::Restart() {
    player_ = std::make_unique<ReplayPlayer>(engine_, replay_);
    std::string error;
    if (!player_->Begin(error)) return false;
    band_ = &ViewerBand(*engine_.activeScene());
    owed_ = 0;
    return true;
}

// Needs a player, which Apply checks. Going from 12 s to 17 s simply steps on; going from 12 s to
// 7 s restarts and steps from 0. It stops at the last frame that ends at or before the target, so
// the position can fall short by less than one frame. The clamp turns a step back from 3 s into a
// seek to 0.
void ReplayViewer::SeekTo(double seconds) {
    seconds = std::clamp(seconds, 0.0, replay_.Duration());
    if (seconds < player_->elapsed() && !Restart()) return;
    while (!player_->finished() && player_->elapsed() + replay_.frames[player_->frame()].dt <= seconds) player_->Step();
    owed_ = 0;
}

void ReplayViewer::Apply(const ViewerControls& c) {
  if (!player_) return;
    if (c.pause) paused_ = !paused_;
    if (c.faster) speed_ = std::min(speed_ + 1, kSpeeds.size() - 1);
    if (c.slower && speed_ > 0) --speed_;
    if (c.restart) SeekTo(0);
    if (c.seek != 0) SeekTo(player_->elapsed() + c.seek * kSeekSeconds);
}

void ReplayViewer::Show() {
    if (!band_) return;
    // The end takes precedence over a pause, and %g drops needless zeros: 0.25x, 1x.
    std::string line = player_->finished() ? "END" : paused_ ? "PAUSED" : "PLAYING";
    char speed[16];
    std::snprintf(speed, sizeof speed, " %gx  ", static_cast<double>(kSpeeds[speed_]));
    line += speed + Clock(player_->elapsed()) + " / " + Clock(replay_.Duration());
    if (const auto s = SummarizeRun(*engine_.activeScene())) {
      line += "   " + std::to_string(s->distance) + " m   coins " + std::to_string(s->coins);
      if (s->crashed) line += "   CRASHED";
      if (s->finished) line += "   FINISHED";
    }
    line += "     Space pause   Up/Down speed   Left/Right 5 s   R start   Esc back";
    band_->SetText(line);
}

// The saving and restoring here must stay paired. The replay's store is owned by this function, so
// prefs has to point back at the earlier store before the function returns.
bool ViewReplay(Engine& engine, Display& display, const Replay& replay) {
  SaveStore* before = prefs::Current();
  // The replayed run writes class-wide state as any run does (the menu's panel to open, for one).
  const ClassFields::Snapshot classWide = ClassFields::Save();
  const glm::ivec2 screen{Screen::width(), Screen::height()};
  const glm::vec4 safeArea = Screen::safeArea();
  const std::unique_ptr<SaveStore> store = StoreOf(replay);
  prefs::Use(store.get());
  auto onRender = std::move(engine.onRender);
  auto onInput = std::move(engine.onInput);
  // The program's own render callback is set aside so that it does not run during the viewing.
  engine.onRender = nullptr;
  bool open = true;
  {
    // These objects are destroyed in reverse order when the block ends: the viewer first, then the
    // recorded settings, then the suspension of the hooks. All of that comes before the callbacks
    // return.
    const replay_hooks::Suspended hooksOff;
    const RecordedSettings settings(replay);
    ReplayViewer viewer(engine, replay);
    open = viewer.Run(display);
  }
  Input::Reset();
  engine.onRender = std::move(onRender);
  engine.onInput = std::move(onInput);
  // The replayed scene goes while its own store is still the one in use, so nothing it does on the way
  // out reaches the player's progress.
  engine.SetSceneLocked(false);
  engine.NewEmptyScene("AfterReplay");
  // Loaded only after the replayed scene has been replaced, so that anything it wrote to
  // class-wide fields while closing is overwritten too.
  ClassFields::Load(classWide);
  prefs::Use(before);
  Screen::SetSize(screen.x, screen.y); // the run was laid out for its own window, the menu is for this one
  Screen::SetSafeArea(safeArea);
  return open;
}

} // namespace rl::app
