/*
 * Holds the pupils' explanations as one constant table and maps each start-value bar to the key of
 * its entry. The two parts are joined only by the spelling of the keys: termOfBar hands out a key,
 * and the matching entry is the one in the table whose `term` is equal to it. The status line
 * takes its keys from termOfBar too, except for the drift, which has no bar and is named there
 * directly. Nothing here changes at run time, so the functions can be called in any order and as
 * often as needed.
 */
#include "core/lesson/term_explanations.h"

#include <array>

namespace zygora {
namespace {

// The array's length is deduced from the entries, so a new one needs no count to be adjusted. Keys
// must be unique and keep their spelling: renaming "mutation" here alone would leave termOfBar
// returning a key that no entry has, and the compiler would not notice. The order matters as well,
// since the header promises it: the start values up to "drift", the ideas behind the charts from
// "allele" on, the words of the Versuchsreihe from "versuchsreihe" on. Adjacent literals are
// joined without a gap, so a piece that ends between two words must keep its trailing blank.
constexpr std::array explanations{
    TermExplanation{
        "populationSize", "Populationsgröße N",
        "N ist die Zahl der Individuen in der Population, zum Beispiel aller Mäuse auf einer "
        "Insel. In einer kleinen Population hat der Zufall mehr Einfluss als in einer großen."},
    TermExplanation{
        "startFrequency", "p(A) am Anfang",
        "p ist der Anteil des Allels A an allen Allelen dieses Gens in der Population. Bei "
        "p = 0.5 ist die Hälfte der Allele A, die andere Hälfte das zweite Allel."},
    TermExplanation{"generations", "Generationen",
                    "Eine Generation ist ein Schritt von den Eltern zu ihren Kindern. Das "
                    "Programm rechnet Generation für Generation aus, wie sich die Population "
                    "verändert."},
    TermExplanation{
        "mutation", "Mutation",
        "Eine Mutation ist eine zufällige Änderung im Erbgut. Hier macht sie aus einem Allel das "
        "andere. Die Mutationsrate sagt, wie viel Prozent der Allele in jeder Generation so "
        "verändert werden."},
    TermExplanation{
        "fitness", "Fitness",
        "Die relative reproduktive Fitness sagt, wie viele Nachkommen ein Genotyp im Vergleich "
        "zu den anderen hat. Ein Genotyp mit 50 % hat nur halb so viele Nachkommen wie einer mit "
        "100 %."},
    TermExplanation{
        "selectionStart", "Selektion ab Generation",
        "Selektion heißt: Individuen mit einem günstigen Genotyp haben mehr Nachkommen. Ab "
        "dieser Generation zählen die Fitnesswerte, vorher haben alle Genotypen gleich viele "
        "Nachkommen."},
    TermExplanation{
        "drift", "Gendrift",
        "Gendrift ist die zufällige Änderung der Allelfrequenzen von Generation zu Generation. "
        "Welche Individuen Nachkommen haben, entscheidet auch der Zufall. In kleinen "
        "Populationen ist die Drift stark."},
    TermExplanation{"allele", "Allel",
                    "Ein Gen kann in verschiedenen Formen vorkommen, den Allelen. Hier gibt es "
                    "zwei: A und a, im intermediären Erbgang A und B."},
    TermExplanation{"genotype", "Genotyp",
                    "Jedes Individuum hat zwei Allele des Gens, eines von jedem Elternteil. Ihre "
                    "Kombination ist der Genotyp: AA, Aa oder aa."},
    TermExplanation{"alleleFrequency", "Allelfrequenz",
                    "Die Allelfrequenz ist der Anteil eines Allels an allen Allelen dieses Gens "
                    "in der Population. p ist der Anteil von A, q der des zweiten Allels. "
                    "Zusammen ergeben sie immer 1."},
    TermExplanation{"genotypeFrequency", "Genotypenfrequenz",
                    "Die Genotypenfrequenz zählt, wie viele Individuen einen Genotyp haben. Das "
                    "Schaubild zeigt für AA, Aa und aa, wie sich diese Zahlen mit den "
                    "Generationen ändern."},
    TermExplanation{
        "hardyWeinberg", "Hardy-Weinberg-Gesetz",
        "Paaren sich die Individuen zufällig, kommen die Genotypen im Verhältnis p² : 2pq : q² "
        "vor. Ohne Selektion, Mutation, Drift und Wanderung bleiben p und q dann gleich. Das "
        "Programm verteilt die Individuen jeder Generation nach dieser Regel."},
    TermExplanation{"dominantRecessive", "dominant - rezessiv",
                    "Das dominante Allel A setzt sich im Aussehen durch: Aa sieht aus wie AA. Das "
                    "rezessive Allel a zeigt sich nur bei aa."},
    TermExplanation{
        "intermediate", "intermediär",
        "Keines der beiden Allele A und B setzt sich durch. Individuen mit AB liegen im Aussehen "
        "zwischen AA und BB, zum Beispiel rosa Blüten zwischen roten und weißen."},
    TermExplanation{
        "versuchsreihe", "Versuchsreihe",
        "In einer Versuchsreihe laufen viele Populationen mit denselben Startwerten "
        "nebeneinander. Weil der Zufall in jeder anders wirkt, siehst du, wie verschieden die "
        "Ergebnisse ausfallen."},
    TermExplanation{"populationCount", "Anzahl Populationen",
                    "So viele Populationen rechnet die Versuchsreihe, jede mit eigenem Zufall. Je "
                    "mehr es sind, desto deutlicher zeigt sich, was im Mittel geschieht."},
    TermExplanation{
        "wrightFisher", "Wright-Fisher",
        "Das Wright-Fisher-Modell ist das Modell der Lehrbücher für die Gendrift. Jede neue "
        "Generation zieht ihre 2N Allele zufällig aus den Allelen der Eltern, wie Kugeln aus "
        "einer Urne."},
    TermExplanation{"mainWindowModel", "Modell des Hauptfensters",
                    "Jede Population rechnet wie das Hauptfenster. Die Drift schiebt p in jeder "
                    "Generation zufällig ein Stück nach oben oder nach unten."},
    TermExplanation{
        "migration", "Migration",
        "Migration heißt Wanderung: Individuen wechseln von einer Population in eine andere. m "
        "ist der Anteil der Allele, den jede Population in jeder Generation von außen bekommt. "
        "Migration macht die Populationen einander ähnlicher."},
    TermExplanation{"fixation", "Fixierung",
                    "Ein Allel ist fixiert, wenn es als einziges übrig ist: Für A heißt das "
                    "p = 1. Ohne Mutation bleibt es dann für immer so."},
    TermExplanation{"loss", "Verlust",
                    "Ein Allel ist verloren, wenn kein Individuum es mehr trägt: Für A heißt das "
                    "p = 0. Ohne Mutation kommt es nicht zurück."},
    TermExplanation{
        "expectation", "Erwartungswert",
        "Der Erwartungswert ist der Mittelwert, den sehr viele Populationen mit denselben "
        "Startwerten ergeben würden. Die Spalte „erwartet“ steht neben dem, was die "
        "Versuchsreihe beobachtet hat."},
    TermExplanation{"heterozygosity", "Mittleres 2pq",
                    "2pq ist der Anteil der Individuen mit zwei verschiedenen Allelen, wie es das "
                    "Hardy-Weinberg-Gesetz ausrechnet. Wenn die Drift ein Allel fixiert, sinkt "
                    "2pq auf 0."},
    TermExplanation{
        "fst", "F_ST",
        "F_ST misst, wie verschieden die Populationen geworden sind. 0 heißt: Alle haben "
        "dasselbe p. 1 heißt: Jede hat nur noch ein Allel, manche A und manche das andere."},
    TermExplanation{
        "bottleneck", "Engpass",
        "Bei einem Engpass schrumpft die Population für einige Generationen auf wenige "
        "Individuen, etwa nach einem Waldbrand. In dieser Zeit wirkt die Drift besonders stark."},
    TermExplanation{"effectiveSize", "Effektive Populationsgröße",
                    "N_e ist die Größe einer gleich bleibenden Population, die genauso stark "
                    "driftet. Ein kurzer Engpass macht N_e viel kleiner als das übliche N."},
    TermExplanation{
        "seed", "Startwert des Zufalls",
        "Der Rechner würfelt nicht wirklich, er berechnet seine Zufallszahlen aus einem "
        "Startwert. Mit demselben Startwert kommt auf jedem Rechner derselbe Versuch heraus, "
        "so kann die ganze Klasse vergleichen."},
};

} // namespace

// The span points straight into the constant table and copies nothing. The table and its literals
// last as long as the program, so callers may keep the span or the views in it.
std::span<const TermExplanation> termExplanations() {
    return explanations;
}

// Several bars can share one term, so the way back from a term to a single bar is not unique. The
// views returned refer to string literals and stay valid after the call.
std::string_view termOfBar(StartValueBar bar) {
    // Without a default label a compiler can warn when StartValueBar gains a value that has no
    // case here. Adding a default would silence that.
    switch (bar) {
    case StartValueBar::Population:
        return "populationSize";
    case StartValueBar::Frequency:
        return "startFrequency";
    case StartValueBar::Generations:
        return "generations";
    // Both directions of mutation are explained by the same text, so the two mutation rates in the
    // status line carry the same key.
    case StartValueBar::MutationAB:
    case StartValueBar::MutationBA:
        return "mutation";
    // One text covers the three fitness values because it explains fitness as a comparison between
    // genotypes, not the value of a single one.
    case StartValueBar::FitnessAA:
    case StartValueBar::FitnessAB:
    case StartValueBar::FitnessBB:
        return "fitness";
    // Kept apart from "fitness": this entry explains from which generation the fitness values
    // count, not what they mean.
    case StartValueBar::SelectionStart:
        return "selectionStart";
    }
    // Reached only by a value that matches no case, such as an integer cast to the enum. The empty
    // key equals no `term` in the table.
    return {};
}

} // namespace zygora
