#pragma once

#include <array>

namespace velinor {

constexpr int kSplashFadeSteps = 31;

// The splash's opacity at each fade step, 255 (opaque) down to 0: 255 - i * 8.5, with a
// half going to the even neighbour.
std::array<int, kSplashFadeSteps> splashFadeOpacities();

} // namespace velinor
