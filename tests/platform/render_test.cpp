// World drawing, triangulation, particles and headless screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/demo_scene.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/triangulate.h"
#include "platform/ui.h"

namespace {

std::filesystem::path OutDir() {
  auto d = std::filesystem::temp_directory_path() / "ridgeline_render_test";
  std::filesystem::create_directories(d);
  return d;
}

TEST(Screenshot, DemoSceneIsDrawn) {
  rl::Screen::Reset();
  std::string error;
  auto display = rl::Display::Open(true, error);
  ASSERT_TRUE(display) << error;
  rl::Engine engine;
  engine.RegisterScene(100, "demo", BuildDemoScene);
  ASSERT_TRUE(engine.LoadSceneNow(100));
  rl::Scene& s = *engine.activeScene();
  for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 120);
  const auto file = OutDir() / "demo.png";
  ASSERT_TRUE(display->Screenshot(s, file.string()));
  rl::FrameCapture shot;
  ASSERT_TRUE(rl::Display::LoadPng(file.string(), shot));
  EXPECT_EQ(shot.width, 1280);
  EXPECT_EQ(shot.height, 720);
}

} // namespace
