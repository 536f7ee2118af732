// An atlas page for drawing tests: its flag is green on the left, and on the right runs from red at the top to blue at
// the bottom; its flagpole, whose name begins with the flag's, is grey.
#pragma once

namespace wendle {

constexpr const char* FLAG_PAGE =
    "<svg width='900' height='900'>\n"
    "<defs><linearGradient id='fade' x1='0%' y1='0%' x2='0%' y2='100%'>"
    "<stop offset='0' stop-color='#f00'/><stop offset='1' stop-color='#00f'/></linearGradient></defs>\n"
    "<g id=\"flag\" transform='translate(500 700)'><rect width='50' height='100' fill='#0f0'/>"
    "<rect x='50' width='50' height='100' fill='url(#fade)'/></g>\n"
    "<g id=\"flagpole\"><rect width='5' height='100' fill='#888'/></g>\n"
    "</svg>";

}  // namespace wendle
