/*
 * Builds the list of ready-made lessons, each from start values, an optional experiment series, a
 * task and an answer. The helpers fill in what most lessons share, and a lesson that needs more
 * changes a named LessonSetup before handing it to experiment(). The numbers in the German texts
 * are typed by hand and follow from the values beside them, so a changed value needs its task and
 * answer worked out again. The titles carry their own numbers too and have to match the order of
 * the list.
 */
#include "core/handout/guided_experiments.h"

namespace zygora {
namespace {

// The standard start values with the given changes.
LessonSetup lesson(std::int32_t population, double frequency, std::int32_t generations,
                   bool drift) {
    LessonSetup setup;
    setup.values.populationSize = population;
    setup.values.initialFrequency = frequency;
    setup.values.generationCount = generations;
    setup.values.driftEnabled = drift;
    return setup;
}

GuidedExperiment experiment(std::string title, LessonSetup setup, std::string task,
                            std::string lookFor) {
    // The task goes in before the set-up is moved into the result; afterwards it would land in a
    // moved-from object. Since the set-up came by value, the caller's own stays untouched.
    setup.task = std::move(task);
    return {std::move(title), std::move(setup), std::move(lookFor)};
}

ExperimentSetup wrightFisher(int populations, int generations) {
    // Migration, bottleneck and seed keep their defaults here; lessons that need them set them on
    // the result.
    ExperimentSetup setup;
    setup.model = ExperimentModel::WrightFisher;
    setup.populationCount = populations;
    setup.generations = generations;
    return setup;
}

} // namespace

std::vector<GuidedExperiment> guidedExperiments() {
    std::vector<GuidedExperiment> list;

    list.push_back(experiment(
        "Versuch 1: Gendrift in einer kleinen Population", lesson(100, 0.5, 200, true),
        "Eine Population hat nur 100 Individuen, beide Allele beginnen bei 0.5. Berechne den Lauf "
        "mehrmals neu und sieh dir jedes Mal die Kurve von h(A) an. Was geschieht mit den Allelen "
        "nach vielen Generationen?",
        "Jeder Lauf sieht anders aus, weil der Zufall entscheidet, welche Individuen Nachkommen "
        "haben. In den meisten Läufen verschwindet ein Allel fast oder ganz: Gendrift wirkt in "
        "kleinen Populationen stark, hat aber keine Richtung."));

    // Everything but the population equals Versuch 1, so pupils can put the difference between the
    // curves down to its size alone.
    list.push_back(experiment(
        "Versuch 2: Gendrift in einer großen Population", lesson(30000, 0.5, 200, true),
        "Nun hat die Population 30000 Individuen. Berechne den Lauf wieder mehrmals neu. Wie "
        "unterscheiden sich die Kurven von denen der kleinen Population?",
        "Die Kurven bleiben fast gerade bei 0.5. In großen Populationen gleichen sich die "
        "Zufälle aus, Gendrift ändert die Allelfrequenzen kaum."));

    // Without drift the recessive allele follows q / (1 + t * q): from 0.5 over 50 generations
    // that is 0.5 / 26, about 0.02, the figure in the answer. The genotype chart is chosen because
    // the carriers Aa, in which the allele hides, can be seen there.
    LessonSetup lethal = lesson(1000, 0.5, 50, false);
    lethal.values.fitnessBB = 0;
    lethal.chart = ChartKind::Genotype;
    list.push_back(experiment(
        "Versuch 3: Selektion gegen aa", lethal,
        "Individuen mit dem Genotyp aa sterben, bevor sie sich fortpflanzen. Gendrift ist "
        "ausgeschaltet. Wie schnell verschwindet das Allel a, und warum wird es immer "
        "langsamer?",
        "Anfangs fällt h(a) schnell, nach 50 Generationen liegt es nur noch bei 0.02. Das Allel "
        "verschwindet aber nie ganz, weil es sich in den gesunden Trägern Aa versteckt, auf die "
        "die Selektion nicht wirkt."));

    // Both homozygotes lose the same 20 %, which puts the balance at 0.5. Starting at 0.9 makes
    // the way there visible; a start at 0.5 would show a flat line.
    LessonSetup advantage = lesson(1000, 0.9, 100, false);
    advantage.values.fitnessAA = 80;
    advantage.values.fitnessBB = 80;
    list.push_back(experiment(
        "Versuch 4: Vorteil der Mischerbigen", advantage,
        "Die Genotypen AA und aa haben nur 80 % der Fitness von Aa. Das Allel A beginnt bei 0.9, "
        "Gendrift ist ausgeschaltet. Wohin entwickeln sich die Allelfrequenzen? Begründe.",
        "h(A) sinkt von 0.9 auf 0.5 und bleibt dort: Weil die Mischerbigen Aa am fittesten sind, "
        "bleiben beide Allele erhalten. So ist es beim Sichelzellallel in Malariagebieten."));

    LessonSetup mutation = lesson(1000, 1.0, 200, false);
    // Mutation is given in percent, so 1.0 means 1 % per generation. What is left of A after 200
    // generations is 0.99^200, about 0.13.
    mutation.values.mutationAB = 1.0;
    list.push_back(experiment(
        "Versuch 5: Mutation", mutation,
        "Am Anfang tragen alle Individuen nur das Allel A. In jeder Generation mutiert 1 % der "
        "Allele A zu a. Gendrift ist ausgeschaltet. Wie verändert sich h(A) in 200 Generationen?",
        "h(A) sinkt in jeder Generation um 1 % seines Werts und liegt nach 200 Generationen bei "
        "etwa 0.13. Mutation "
        "allein verändert Allelfrequenzen nur langsam, aber stetig in eine Richtung."));

    LessonSetup many = lesson(100, 0.5, 200, true);
    // The series has a generation count of its own, which experimentSettings() puts in place of
    // the one in the start values. Here both are 200, so the single run and the series cover the
    // same time.
    many.experiment = wrightFisher(1000, 200);
    list.push_back(experiment(
        "Versuch 6: Viele Populationen und die Theorie", many,
        "Öffne die Versuchsreihe und starte 1000 Populationen mit je 100 Individuen. In wie "
        "vielen Populationen ist A nach 200 Generationen fixiert oder verloren? Vergleiche mit "
        "dem Wert unter „erwartet“.",
        "Etwa 23 % der Populationen haben A fixiert und etwa 23 % haben es verloren, wie die "
        "Theorie erwartet. Im Mittel bleibt p bei 0.5: Drift hat keine Richtung."));

    LessonSetup islands = lesson(100, 0.5, 300, true);
    islands.experiment = wrightFisher(100, 300);
    // Unlike mutation, migration is a fraction: 0.01 is 1 %. With N = 100 that makes Nm = 1, one
    // migrant per generation, and F_ST = 1 / (1 + 4) = 0.2.
    islands.experiment->migration = 0.01;
    list.push_back(experiment(
        "Versuch 7: Inseln mit Migration", islands,
        "100 Inseln mit je 100 Individuen tauschen in jeder Generation 1 % ihrer Allele aus. "
        "Starte die Versuchsreihe und beobachte F_ST. Was bewirkt die Migration?",
        "F_ST steigt zuerst und pendelt sich dann bei etwa 0.2 ein, wie das Inselmodell mit "
        "1/(1 + 4Nm) erwartet. Schon ein Einwanderer pro Generation hält die Inseln zusammen."));

    LessonSetup bottleneck = lesson(1000, 0.5, 100, true);
    bottleneck.experiment = wrightFisher(100, 100);
    // The order is first generation, last generation, size. Both ends count, so six generations
    // have N = 10 and 94 have N = 1000: 100 / (94 / 1000 + 6 / 10) gives the 144 of the answer.
    bottleneck.experiment->bottleneck = Bottleneck{20, 25, 10};
    list.push_back(experiment(
        "Versuch 8: Ein Engpass", bottleneck,
        "1000 Individuen schrumpfen von Generation 20 bis 25 auf 10 Individuen. Starte die "
        "Versuchsreihe und beobachte die mittlere Heterozygotie 2pq. Was richtet der kurze "
        "Engpass an?",
        "Während des Engpasses fällt 2pq steil und endet bei etwa 0.35 statt 0.48. Die "
        "wirksame Populationsgröße ist nur 144, weil die kleinen Generationen am meisten "
        "zählen."));

    return list;
}

} // namespace zygora
