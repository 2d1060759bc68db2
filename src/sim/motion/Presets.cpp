#include "Presets.h"

#include <array>

namespace Presets {

std::span<const Preset> All() {
    // The throw: from (5, 0) with Vx = -10 * omega / pi = -1.2732... the point
    // crosses the origin and, half a turn later (t = pi / omega), reaches
    // (-5, 0), where the thrower has been carried. The field holds two
    // decimals, so the run takes -1.27: the point then falls short of the
    // thrower by 0.025 units, half a pixel of the chart.
    static const std::array<Preset, 6> presets{{
        {QStringLiteral("Spoczynek w O'x'y' (ewolwenta okręgu)"),
         QStringLiteral("Punkt startuje w spoczynku względem O'x'y', więc w Oxy biegnie po "
                        "prostej stycznej do okręgu o promieniu 5, a w O'x'y' kreśli "
                        "ewolwentę tego okręgu."),
         {5, 0, 0, 2, 0.4},
         std::nullopt},
        {QStringLiteral("Spoczynek w Oxy (okrąg w O'x'y')"),
         QStringLiteral("Punkt stoi w miejscu w Oxy, a obserwator w O'x'y' widzi, jak krąży "
                        "on po okręgu o promieniu 5 w stronę przeciwną do obrotu układu."),
         {5, 0, 0, 0, 0.4},
         std::nullopt},
        {QStringLiteral("Start ze środka (spirala Archimedesa)"),
         QStringLiteral("Punkt oddala się od środka po prostej ze stałą prędkością, a w O'x'y' "
                        "kreśli spiralę Archimedesa, której zwoje są równo od siebie oddalone."),
         {0, 0, 1, 0, 0.4},
         std::nullopt},
        {QStringLiteral("Bez obrotu (ω = 0)"),
         QStringLiteral("Układ O'x'y' się nie obraca, więc obaj obserwatorzy widzą ten sam "
                        "ruch jednostajny po prostej."),
         {5, 0, 0, 2, 0},
         std::nullopt},
        {QStringLiteral("Rzut do siebie (powrót po pół obrotu)"),
         QStringLiteral("Punkt rzucony z (5, 0) leci w Oxy po prostej przez środek, a w O'x'y' "
                        "zatacza pętlę i po pół obrotu układu, po t = π/ω ≈ 7,85 s, wraca w "
                        "pierścień celu, do rąk rzucającego."),
         {5, 0, -1.27, 0, 0.4},
         CatchTarget{CatchTarget::Place::Start, {}, 0.5}},
        // Aimed straight at the catcher across the disc, the ball crosses
        // the origin at 2.5 s and reaches x = -5 at 5 s, when the catcher
        // has been carried two radians on: a miss by several metres.
        {QStringLiteral("Rzut do kolegi naprzeciwko"),
         QStringLiteral("Rzucający w (5, 0) celuje prosto w kolegę stojącego na tarczy "
                        "naprzeciwko, ale zanim piłka przeleci po prostej przez środek, tarcza "
                        "obróci kolegę o ponad 110° i piłka chybi."),
         {5, 0, -2, 0, 0.4},
         CatchTarget{CatchTarget::Place::Opposite, {}, 0.5}},
    }};
    return presets;
}

} // namespace Presets
