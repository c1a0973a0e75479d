/*
 * Puts ads, analytics and push on one object and sets them up from ServicesDefs. DesktopAds comes
 * first, since both the cards and the ads controller are connected to it.
 */
#include "content/splash/services_object.h"

#include <memory>

#include "content/splash/ad_cards.h"
#include "content/splash/services_data.h"
#include "platform/scene.h"
#include "services/desktop_ads.h"
#include "services/desktop_analytics.h"
#include "services/desktop_push.h"
#include "services/my_analytics_controller.h"
#include "services/my_mobile_ads_controller.h"
#include "services/my_push_controller.h"

rl::GameObject& BuildServices(rl::Scene& s) {
  const ServicesDef& def = ServicesDefs();
  rl::GameObject& o = s.CreateObject(kServicesObject);
  auto& ads = o.AddComponent<DesktopAds>();
  ads.mode = def.adsMode;
  ads.bannerFails = def.bannerFails;
  BuildAdCards(s, o, ads);
  // The controller points at a component of its own object, so the two last equally long.
  o.AddComponent<MyMobileAdsController>().package = &ads;
  o.AddComponent<MyAnalyticsController>().sdk =
      std::make_shared<DesktopAnalytics>(analytics::StatusFromName(def.dependencyStatus));
  auto& push = o.AddComponent<MyPushController>();
  push.sdk = std::make_shared<DesktopPush>();
  push.applicationId = def.pushApplicationId;
  return o;
}
