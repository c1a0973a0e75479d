#pragma once
// The vibration setting's pulses: strong on the driver's death and on a hard landing, light on a flip
// bonus. Nothing when "Vibrate" is "False".
namespace vehicle_rumble {
void Strong();
void Light();
} // namespace vehicle_rumble
