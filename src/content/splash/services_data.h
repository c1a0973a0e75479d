#pragma once
// data/services.toml: the advertising mode, the analytics check's configured result and the push
// service's application identifier. Read once; a missing or damaged file is logged and these defaults stand.
#include <string>

struct ServicesDef {
  std::string adsMode = "cards";
  bool bannerFails = false;
  std::string dependencyStatus = "available";
  std::string pushApplicationId = "7c1e4b9a-2d5f-4e83-b6a0-91f3d8c2e475";
};

[[nodiscard]] const ServicesDef& ServicesDefs();
