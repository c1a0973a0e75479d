/*
 * Reads the service settings on the first call to ServicesDefs and keeps them for the rest of the
 * run. Trouble with the file is logged, and the struct's defaults take over, so callers get usable
 * settings without checking for errors.
 */
#include "content/splash/services_data.h"

#include <toml++/toml.h>

#include "platform/data_dir.h"
#include "platform/log.h"

namespace {

ServicesDef LoadServices() {
  ServicesDef d;
  std::string error;
  const auto path = rl::FindDataFile("services.toml", error);
  if (!path) {
    rl::Log("Content: " + error + "; using built-in service settings.");
    return d;
  }
  try {
    const toml::table t = toml::parse_file(path->string());
    // Each key falls back by itself: one that is missing or of the wrong type keeps its default
    // while the others are still read.
    d.adsMode = t["ads"]["mode"].value_or(d.adsMode);
    d.bannerFails = t["ads"]["banner_fails"].value_or(d.bannerFails);
    d.dependencyStatus = t["analytics"]["dependency_status"].value_or(d.dependencyStatus);
    d.pushApplicationId = t["push"]["application_id"].value_or(d.pushApplicationId);
  } catch (const toml::parse_error& e) {
    rl::Log("Content: services.toml: " + std::string(e.description()) + "; using built-in service settings.");
  }
  // The match is exact, so "Cards" with a capital is replaced by "cards" as well.
  if (d.adsMode != "cards" && d.adsMode != "instant" && d.adsMode != "off") {
    rl::Log("Content: services.toml: ads mode '" + d.adsMode + "' is none of cards, instant, off; using cards.");
    d.adsMode = "cards";
  }
  return d;
}

} // namespace

const ServicesDef& ServicesDefs() {
  static const ServicesDef defs = LoadServices();
  return defs;
}
