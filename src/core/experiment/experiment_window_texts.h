/*
 * Holds the German wording, the opening sizes and the suggested inputs of the experiment window as
 * compile-time constants, so that each front end taking them from here shows the same texts and
 * defaults. The texts are views of string literals, which live for the whole run and can be passed
 * on without copying. One function derives a suggestion from the start values instead of fixing
 * it. Several texts quote or complete one another without the compiler checking it, so they have
 * to be changed together.
 */
#pragma once

#include "core/experiment/experiment_settings.h"

#include <string_view>

namespace zygora {

// The words of the window "Versuchsreihe", for the desktop and the page alike.
namespace experiment_window {

inline constexpr std::string_view title = "Versuchsreihe";
inline constexpr std::string_view openCaption = "Versuchsreihe ...";
// The key is written into the text, so it has to match the one the main window answers to.
inline constexpr std::string_view summaryCaption =
    "Startwerte aus dem Hauptfenster (dort mit F10 zu ändern):";

inline constexpr std::string_view experimentGroup = "Versuch";
inline constexpr std::string_view populationCountLabel = "Anzahl Populationen";
inline constexpr std::string_view generationsLabel = "Generationen";
inline constexpr std::string_view seedLabel = "Startwert des Zufalls";
inline constexpr std::string_view seedPlaceholder = "leer";
// Adjacent literals are joined without a separator, so each piece but the last carries its own
// trailing space. The first word takes up the placeholder of the empty field.
inline constexpr std::string_view seedHint =
    "Leer: jedes Mal ein neuer Versuch. Eine Zahl: derselbe Versuch auf jedem Rechner, etwa für "
    "die ganze Klasse.";
inline constexpr std::string_view startButton = "Start";

inline constexpr std::string_view modelGroup = "Modell";
// The button that shows or hides the models' explanations.
inline constexpr std::string_view modelInfoMark = "i";
inline constexpr std::string_view modelInfoButton = "Erklärung des Modells";
inline constexpr std::string_view mainWindowModel = "Modell des Hauptfensters";
// Describes the computation in words, so a change to the main window's generation step has to be
// carried over here by hand.
inline constexpr std::string_view mainWindowModelText =
    "Jede Population geht genau den Generationsschritt des Hauptfensters mit Gendrift, mit "
    "eigenen Zufallszahlen. Die Drift senkt p in der Hälfte der Generationen und hebt es in der "
    "anderen Hälfte, um Schritte proportional zu p; im Mittel ändert sie p nicht.";
inline constexpr std::string_view wrightFisherModel = "Wright-Fisher";
inline constexpr std::string_view wrightFisherText =
    "Das Lehrbuchmodell: Selektion und Mutation ergeben in jeder Generation die erwartete "
    "Häufigkeit von A unter den Keimzellen; aus ihr werden die 2N Genkopien der nächsten "
    "Generation binomial gezogen. Fitnesswerte, Mutationsraten und Selektionsbeginn bedeuten "
    "dasselbe wie im Hauptfenster.";
inline constexpr std::string_view migrationLabel = "Migration m";
// With m = 0.1 a tenth of a population's gene copies come from the common pool, to which the
// population itself contributes.
inline constexpr std::string_view migrationHint =
    "Anteil der Genkopien, den jede Population in jeder Generation aus dem gemeinsamen Vorrat "
    "aller Populationen erhält (Inselmodell)";
inline constexpr std::string_view bottleneckFromLabel = "Engpass von Generation";
// Reads on from the label before it and into the size label: "Engpass von Generation ... bis ...
// mit N = ...". The longer label below makes sense without that context.
inline constexpr std::string_view bottleneckToWord = "bis";
inline constexpr std::string_view bottleneckToLabel = "Engpass bis Generation";
inline constexpr std::string_view bottleneckSizeLabel = "mit N =";

inline constexpr std::string_view chartName = "Schaubild der Versuchsreihe";
// Quotes the start button's caption, so renaming the button means changing this sentence too.
inline constexpr std::string_view chartPrompt = "Start berechnet die Versuchsreihe.";
inline constexpr std::string_view noResultHeading = "Noch keine Versuchsreihe berechnet.";
inline constexpr std::string_view observedColumn = "beobachtet";
inline constexpr std::string_view expectedColumn = "erwartet";
inline constexpr std::string_view histogramName = "Endwerte von p: Anzahl der Populationen";
inline constexpr std::string_view copyButton = "Kopieren";
inline constexpr std::string_view copyHint =
    "Die Zahlen je Generation und je Population als Text kopieren";
inline constexpr std::string_view csvButton = "CSV ...";
inline constexpr std::string_view csvHint =
    "Die Zahlen je Generation und je Population als CSV-Datei speichern";
inline constexpr std::string_view chartButton = "Grafik ...";
inline constexpr std::string_view chartHint =
    "Das Schaubild kopieren, als Bild speichern oder drucken";
inline constexpr std::string_view notRunnable =
    "Mit diesen Startwerten lässt sich keine Versuchsreihe rechnen.";
// Exports are offered under this name with their type's suffix.
inline constexpr std::string_view suggestedFile = "Versuchsreihe";

} // namespace experiment_window

// The pictures' sizes as the window opens.
struct PictureExtent {
    int width = 0;
    int height = 0;
};
inline constexpr PictureExtent openingChartSize{580, 390};
inline constexpr PictureExtent openingHistogramSize{340, 130};

// What the window's fields offer before the user changes them, and their steps.
inline constexpr int suggestedPopulationCount = 20;
inline constexpr Bottleneck suggestedBottleneck{10, 20, 10};
// The step of 0.005 needs three decimals; two could not show it exactly.
inline constexpr int migrationDecimals = 3;
inline constexpr double migrationStep = 0.005;

// The generations the window suggests: the start values' count, at least one.
inline int suggestedGenerations(const StartValues &values) {
    // A count of 0 or below becomes 1, while 50 stays 50; no upper limit is applied here.
    return values.generationCount < 1 ? 1 : values.generationCount;
}

} // namespace zygora
