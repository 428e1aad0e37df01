/*
 * Works out the table of opacities that the main window's splash timer handler steps through.
 */
#include "main/SplashFade.h"

#include <cmath>

namespace velinor {

std::array<int, kSplashFadeSteps> splashFadeOpacities()
{
    std::array<int, kSplashFadeSteps> opacities{};
    // Step 1 takes off 8.5, rounded to 8, giving 247; step 3 takes off 25.5, rounded to 26, giving
    // 229.
    for (int i = 0; i < kSplashFadeSteps; ++i)
        opacities[i] = 255 - static_cast<int>(std::nearbyint(i * 8.5)); // round-half-even by default
    return opacities;
}

} // namespace velinor
