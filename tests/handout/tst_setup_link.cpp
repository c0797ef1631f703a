/*
 * Checks that a lesson's setup comes back unchanged after being written as a link fragment and
 * read again, and that malformed or impossible links are refused with a message naming the cause.
 * Many tests start from withExperiment(), encode it with setupLinkFragment() and pass the text,
 * plain, prefixed or altered by changed(), to decodeSetupLink(). The reading holds either a
 * LessonSetup or a SetupLinkRefusal, which setupOf() and messageOf() take out. The last test holds
 * the link's refusals against those of the start-value file. The tests share no state and can run
 * in any order.
 */
#include "core/handout/setup_link.h"
#include "core/startvalues/start_value_file.h"

#include <QtTest>

#include <limits>
#include <string>

// The data columns below carry both types through QVariant. The macros belong at global scope,
// ahead of the using directive.
Q_DECLARE_METATYPE(zygora::LessonSetup)
Q_DECLARE_METATYPE(std::string)

using namespace zygora;

namespace {

// Null if the link was refused. The pointer leads into the reading, so callers keep the reading in
// a variable of their own for as long as they use it.
const LessonSetup *setupOf(const SetupLinkReading &reading) {
    return std::get_if<LessonSetup>(&reading);
}

// Empty if the link was accepted. Returns a copy, so it may be called on a temporary reading.
std::string messageOf(const SetupLinkReading &reading) {
    const auto *refusal = std::get_if<SetupLinkRefusal>(&reading);
    return refusal ? refusal->message : std::string();
}

// The base for most altered links. It fills every experiment field but sets no task, so
// changed("aufgabe", ...) adds an entry instead of replacing one.
LessonSetup withExperiment() {
    LessonSetup setup;
    setup.values.populationSize = 100;
    setup.values.generationCount = 200;
    ExperimentSetup experiment;
    // Both 1000s are the largest counts accepted; the rows with 1001 further down are refused.
    experiment.populationCount = 1000;
    experiment.generations = 1000;
    experiment.migration = 0.015;
    experiment.bottleneck = Bottleneck{20, 25, 10};
    // 18446744073709551615, which fits neither a signed 64-bit number nor a double exactly.
    experiment.seed = std::numeric_limits<std::uint64_t>::max();
    setup.experiment = experiment;
    return setup;
}

// A valid link with one entry replaced, added (value given) or removed (value empty).
std::string changed(const std::string &name, const std::string &value) {
    std::string link = setupLinkFragment(withExperiment());
    // The sign before and the equals sign after the name make the match exact: "p" finds "&p=" and
    // not "&pops=".
    const std::size_t start = link.find('&' + name + '=');
    if (start == std::string::npos)
        return link + '&' + name + '=' + value;
    // Starts one further on, past the entry's own "&". For the last entry, here the seed, nothing
    // is found and the replacement runs to the end of the link.
    const std::size_t end = link.find('&', start + 1);
    // changed("G", "301") turns "&G=200" into "&G=301"; changed("G", "") drops the entry together
    // with its "&", so no empty entry remains.
    const std::string replacement = value.empty() ? "" : '&' + name + '=' + value;
    return link.replace(start, end == std::string::npos ? std::string::npos : end - start,
                        replacement);
}

} // namespace

class TestSetupLink : public QObject {
    Q_OBJECT

private slots:
    void writesKeysInFixedOrder() {
        LessonSetup setup = withExperiment();
        setup.values.mutationAB = 0.1;
        setup.mode = InheritanceMode::Intermediate;
        setup.chart = ChartKind::Genotype;
        setup.task = "Wie ändert sich p? (A/a)";
        // Spelled out in full because links already handed out depend on this form. Numbers appear
        // in their short form (0.1, not 0.10), and the task is encoded byte by byte: "ä" is two
        // bytes in UTF-8 and becomes %C3%A4.
        QCOMPARE(setupLinkFragment(setup),
                 std::string("v1&N=100&p=0.5&G=200&mut=0.1,0&fit=100,100,100&sel=1&drift=1&"
                             "erbgang=int&bild=genotyp&reihe=wf&pops=1000&gen=1000&mig=0.015&"
                             "engpass=20-25:10&seed=18446744073709551615&"
                             "aufgabe=Wie%20%C3%A4ndert%20sich%20p%3F%20%28A%2Fa%29"));
        // Without an experiment and a task their keys are left out, while the start values are
        // written even where they are the standard ones.
        QCOMPARE(setupLinkFragment(LessonSetup{}),
                 std::string("v1&N=1000&p=0.5&G=50&mut=0,0&fit=100,100,100&sel=1&drift=1&"
                             "erbgang=dom&bild=allel"));
    }

    void roundTrips_data() {
        QTest::addColumn<LessonSetup>("setup");
        QTest::newRow("standard start values") << LessonSetup{};
        LessonSetup fileOnly;
        // One third has no finite decimal form, so enough digits must be written for the very same
        // double to come back.
        fileOnly.values = {1, 300, 250, 0, 7, 299, 100.0, 0.0, 1.0 / 3.0, false};
        fileOnly.mode = InheritanceMode::Intermediate;
        QTest::newRow("values only a file can hold, drift off") << fileOnly;
        LessonSetup largest;
        largest.values.populationSize = std::numeric_limits<std::int32_t>::max();
        largest.values.fitnessAA = std::numeric_limits<std::int32_t>::max();
        // The smallest positive double. As exponents are refused on reading, it has to be written
        // out, with 323 zeros after the point before the 5.
        largest.values.initialFrequency = 5e-324;
        QTest::newRow("largest whole numbers, smallest frequency") << largest;
        QTest::newRow("Versuchsreihe with every field") << withExperiment();
        LessonSetup mainWindowModel;
        mainWindowModel.experiment =
            ExperimentSetup{ExperimentModel::MainWindow, 1, 300, 0.0, std::nullopt, std::nullopt};
        mainWindowModel.chart = ChartKind::Genotype;
        QTest::newRow("Versuchsreihe in the main window's model") << mainWindowModel;
        LessonSetup signs;
        // Unencoded, "&" would end the entry, "#" would look like the start of a fragment and "%"
        // like an encoded byte.
        signs.task = "Größe & Anteil: 50 % #1 = \"a+b\" ~ 'x' <b>?</b>";
        QTest::newRow("task with the link's own signs and markup") << signs;
        LessonSetup longest;
        // 500 characters are allowed, counted as characters and not as bytes. Each becomes twelve
        // signs such as %F0%9F%A7%AC, 6000 in all, which together with the other entries still
        // fits into the 8000 of a link.
        for (int i = 0; i < 500; ++i)
            longest.task += "\U0001F9EC"; // four bytes in UTF-8
        longest.experiment = withExperiment().experiment;
        QTest::newRow("longest task of four-byte characters") << longest;
    }

    void roundTrips() {
        QFETCH(LessonSetup, setup);
        const std::string fragment = setupLinkFragment(setup);
        const SetupLinkReading reading = decodeSetupLink(fragment);
        const auto *decoded = setupOf(reading);
        QVERIFY2(decoded, messageOf(reading).c_str());
        // Exact equality, also for the fractions; nearly the same value is not enough.
        QVERIFY(*decoded == setup);
    }

    // Every value the start-value dialog and the Versuchsreihe's field can step to.
    void roundTripsEveryDialogStep() {
        LessonSetup setup = withExperiment();
        // One counter drives four fields. Step 37 gives p = 0.37, mutation rates of 3.7 and 96.3
        // and a migration of 0.185; the ends reach p = 0 and 1 and a rate of 100.
        for (int step = 0; step <= 100; ++step) {
            setup.values.initialFrequency = step / 100.0;
            setup.values.mutationAB = step / 10.0;
            setup.values.mutationBA = (1000 - step) / 10.0;
            setup.experiment->migration = step * 0.005;
            const SetupLinkReading reading = decodeSetupLink(setupLinkFragment(setup));
            const auto *decoded = setupOf(reading);
            QVERIFY2(decoded && *decoded == setup, setupLinkFragment(setup).c_str());
        }
    }

    void readsWholeAddresses_data() {
        QTest::addColumn<std::string>("prefix");
        // The rows differ only in what stands before the fragment, and none of it may influence
        // the setup.
        QTest::newRow("fragment alone") << std::string();
        QTest::newRow("fragment with its hash") << std::string("#");
        QTest::newRow("web address") << std::string("https://schule.example/zygora.html#");
        QTest::newRow("local file") << std::string("file:///home/lehrer/Zygora/zygora.html#");
    }

    void readsWholeAddresses() {
        QFETCH(std::string, prefix);
        const LessonSetup setup = withExperiment();
        const SetupLinkReading reading = decodeSetupLink(prefix + setupLinkFragment(setup));
        const auto *decoded = setupOf(reading);
        QVERIFY(decoded && *decoded == setup);
    }

    void refuses_data() {
        QTest::addColumn<std::string>("link");
        // Only a part of the expected message, so the rest of the wording can change without
        // touching the rows.
        QTest::addColumn<std::string>("reason");
        const std::string valid = setupLinkFragment(withExperiment());
        const std::string notASetup = "Der Link enthält keine gültige Zygora-Einstellung";
        const std::string badExperiment = "Die Versuchsreihe im Link lässt sich so nicht berechnen";
        const std::string unsafe = "Der Link enthält einen ungültigen Wert: ";

        QTest::newRow("empty") << std::string() << notASetup;
        QTest::newRow("another program's fragment") << std::string("#section-2") << notASetup;
        // Cuts off "v1" and puts "v2" before the unchanged entries, so the version is the only
        // reason to refuse.
        QTest::newRow("later version") << "v2" + valid.substr(2) << std::string("(v2)");
        QTest::newRow("unknown key")
            << valid + "&farbe=rot" << std::string("„farbe“ ist unbekannt");
        // The repeated value equals the first one and is refused all the same.
        QTest::newRow("key twice") << valid + "&N=100" << std::string("„N“ steht mehrmals darin");
        QTest::newRow("entry without value") << valid + "&drift" << notASetup;
        QTest::newRow("required key missing") << changed("G", "") << std::string("„G“ fehlt");
        QTest::newRow("experiment key without experiment")
            << changed("reihe", "") << std::string("„pops“ gehört zu einer Versuchsreihe");
        QTest::newRow("experiment without its generations")
            << changed("gen", "") << std::string("„gen“");
        // The task would also be too long by itself, but the message must name the link's length,
        // so that limit is checked first.
        QTest::newRow("too long") << valid + "&aufgabe=" + std::string(maxSetupLinkLength, 'a')
                                  << std::string("länger als 8000 Zeichen");

        // Numbers read exactly or not at all.
        QTest::newRow("trailing junk") << changed("N", "100x") << std::string("„100x“");
        QTest::newRow("hex") << changed("N", "0x10") << std::string("„0x10“");
        QTest::newRow("plus sign") << changed("N", "+100") << std::string("„+100“");
        // 2 to the power of 31, one more than the largest population that the round trip accepts.
        QTest::newRow("beyond 32 bits") << changed("N", "2147483648") << std::string("„N“");
        QTest::newRow("decimal comma") << changed("p", "0,5") << std::string("„p“");
        QTest::newRow("exponent") << changed("p", "5e-1") << std::string("„5e-1“");
        QTest::newRow("bare point") << changed("p", ".5") << std::string("„.5“");
        QTest::newRow("infinity") << changed("mig", "inf") << std::string("„inf“");
        QTest::newRow("not a number") << changed("p", "nan") << std::string("„nan“");
        QTest::newRow("one mutation rate") << changed("mut", "0") << std::string("„mut“");
        QTest::newRow("four fitness values") << changed("fit", "1,2,3,4") << std::string("„fit“");
        QTest::newRow("drift neither 0 nor 1") << changed("drift", "ja") << std::string("„drift“");
        QTest::newRow("unknown mode") << changed("erbgang", "rez") << std::string("„erbgang“");
        QTest::newRow("unknown chart") << changed("bild", "balken") << std::string("„bild“");
        QTest::newRow("seed not digits") << changed("seed", "-1") << std::string("„seed“");
        // 2 to the power of 64, one more than the seed in withExperiment().
        QTest::newRow("seed beyond 64 bits")
            << changed("seed", "18446744073709551616") << std::string("„seed“");
        QTest::newRow("bottleneck without size") << changed("engpass", "20-25") << notASetup;

        // The start-value file's rules.
        QTest::newRow("N = 0") << changed("N", "0") << unsafe + "Größe der Population = 0";
        QTest::newRow("p above 1")
            << changed("p", "1.01") << unsafe + "Rel. Allelfrequenz p = 1.01";
        QTest::newRow("G above the run's length")
            << changed("G", "301") << unsafe + "Anzahl Generationen = 301";
        QTest::newRow("mutation above 100 %") << changed("mut", "0,100.5") << unsafe;
        QTest::newRow("negative fitness") << changed("fit", "100,-1,100") << unsafe;

        // What the Versuchsreihe's window can run.
        QTest::newRow("no populations") << changed("pops", "0") << badExperiment;
        QTest::newRow("too many populations") << changed("pops", "1001") << badExperiment;
        QTest::newRow("Wright-Fisher beyond its generations")
            << changed("gen", "1001") << badExperiment;
        // This model allows fewer generations than Wright-Fisher: 300 pass in the round trip, 301
        // are refused. It needs a link of its own, as withExperiment() uses the other model.
        LessonSetup mainWindowModel;
        mainWindowModel.experiment =
            ExperimentSetup{ExperimentModel::MainWindow, 10, 300, 0.0, std::nullopt, std::nullopt};
        std::string longRun = setupLinkFragment(mainWindowModel);
        // 7 is the length of "gen=300"; it has to change along with the text searched for.
        longRun.replace(longRun.find("gen=300"), 7, "gen=301");
        QTest::newRow("main window's model beyond its generations") << longRun << badExperiment;
        QTest::newRow("migration above its largest rate") << changed("mig", "0.6") << badExperiment;
        QTest::newRow("migration in the main window's model")
            << changed("reihe", "hf") << badExperiment;
        QTest::newRow("bottleneck ending before it begins")
            << changed("engpass", "25-20:10") << badExperiment;
        QTest::newRow("bottleneck from generation 0")
            << changed("engpass", "0-5:10") << badExperiment;
        QTest::newRow("bottleneck of nobody") << changed("engpass", "20-25:0") << badExperiment;

        // The task.
        QTest::newRow("percent sign without digits")
            << changed("aufgabe", "50%") << std::string("falsch kodiert");
        QTest::newRow("percent sign with a non-hex digit")
            << changed("aufgabe", "%G1") << std::string("falsch kodiert");
        // %C3 opens a two-byte character, but %28 is "(" and cannot continue it.
        QTest::newRow("invalid UTF-8") << changed("aufgabe", "%C3%28") << std::string("UTF-8");
        // A two-byte spelling of "/", which UTF-8 allows only as a single byte.
        QTest::newRow("overlong UTF-8") << changed("aufgabe", "%C0%AF") << std::string("UTF-8");
        // Decodes to U+D800, half of a surrogate pair and no character by itself.
        QTest::newRow("UTF-8 surrogate") << changed("aufgabe", "%ED%A0%80") << std::string("UTF-8");
        QTest::newRow("line break") << changed("aufgabe", "a%0Ab") << std::string("Steuerzeichen");
        // Decodes to U+0085: control characters beyond ASCII are refused as well.
        QTest::newRow("C1 control") << changed("aufgabe", "%C2%85") << std::string("Steuerzeichen");
        // One more than the longest task that the round trip accepts.
        QTest::newRow("501 characters")
            << changed("aufgabe", std::string(501, 'a')) << std::string("501 Zeichen lang");
    }

    void refuses() {
        QFETCH(std::string, link);
        QFETCH(std::string, reason);
        const SetupLinkReading reading = decodeSetupLink(link);
        QVERIFY2(!setupOf(reading), link.c_str());
        const std::string message = messageOf(reading);
        QVERIFY2(message.find(reason) != std::string::npos, message.c_str());
        // Whatever the reason, the message has to end as a full sentence, since the main window
        // shows it as it is.
        QVERIFY2(message.ends_with('.'), message.c_str());
    }

    // A value the start-value file refuses is refused by the link with the same words.
    void refusesWhatTheFileRefuses_data() {
        QTest::addColumn<LessonSetup>("setup");
        // Applies one change to the standard start values, so each row breaks a single rule.
        const auto unsafe = [](auto change) {
            LessonSetup setup;
            setup.mode = InheritanceMode::Intermediate;
            change(setup.values);
            return setup;
        };
        QTest::newRow("N = -5") << unsafe([](StartValues &v) { v.populationSize = -5; });
        QTest::newRow("p = -0.01") << unsafe([](StartValues &v) { v.initialFrequency = -0.01; });
        QTest::newRow("no generations") << unsafe([](StartValues &v) { v.generationCount = 0; });
        QTest::newRow("mutation B->A above 100 %")
            << unsafe([](StartValues &v) { v.mutationBA = 100.1; });
        QTest::newRow("fitness BB below 0") << unsafe([](StartValues &v) { v.fitnessBB = -3; });
    }

    void refusesWhatTheFileRefuses() {
        QFETCH(LessonSetup, setup);
        // Both writers take impossible values without complaint; the rules are applied on reading,
        // which is what lets the test produce a bad file and a bad link from the same setup.
        const auto bytes = encodeStartValueFile(setup.values, setup.mode);
        const StartValueFileReading reading = decodeStartValueFile(bytes);
        const auto *fileRefusal = std::get_if<StartValueFileRefusal>(&reading);
        QVERIFY(fileRefusal);
        // "Name = value (erlaubt: ...)." on the file's second line.
        const std::string &fileText = fileRefusal->message;
        // The second line begins after the first line break and ends before the next. It holds the
        // field's name, its value and the allowed range, for instance "Rel. Allelfrequenz p =
        // -0.01" and what follows, and must appear word for word in the link's message.
        const std::size_t from = fileText.find('\n') + 1;
        const std::string named = fileText.substr(from, fileText.find('\n', from) - from);
        const std::string message = messageOf(decodeSetupLink(setupLinkFragment(setup)));
        QVERIFY2(message.find(named) != std::string::npos, (message + " / " + named).c_str());
    }
};

// Runs without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestSetupLink)
#include "tst_setup_link.moc"
