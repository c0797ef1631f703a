#include "appearance/chart_style_file_io.h"
#include "common/file_dialog.h"
#include "common/file_error_box.h"
#include "startvalues/start_value_file_io.h"

#include "file_test_support.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include <functional>

using namespace zygora;

namespace {

QLineEdit *fileNameEdit(QWidget *dialog) {
    return dialog->findChild<QLineEdit *>("fileNameEdit");
}

// Runs `step` on the modal widget that shows up next.
void onNextModal(std::function<void(QWidget *)> step) {
    QTimer::singleShot(0, [step] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        step(modal);
    });
}

void typeName(QWidget *dialog, const QString &name) {
    QLineEdit *edit = fileNameEdit(dialog);
    QVERIFY(edit);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Shows a box through `show`, notes what it says and closes it with its first button.
BoxSeen boxShownBy(const std::function<void()> &show) {
    BoxSeen seen;
    onNextModal([&seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        seen = {box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        box->buttons().first()->click();
    });
    show();
    return seen;
}

} // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QWidget window;

private slots:
    void offerTheirFileKind_data() {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QFileDialog::AcceptMode>("acceptMode");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("initialName");
        const QStringList zgp{"Zygora Parameter (*.zgp)", "Alle Dateien (*)"};
        const QStringList cfg{"Konfiguration (*.cfg)", "Alle Dateien (*)"};
        QTest::newRow("SaveDialog1") << "SaveDialog1" << QFileDialog::AcceptSave << zgp << "zgp"
                                     << "*.zgp";
        QTest::newRow("OpenDialog1") << "OpenDialog1" << QFileDialog::AcceptOpen << zgp << ""
                                     << "*.zgp";
        QTest::newRow("SaveDialog2") << "SaveDialog2" << QFileDialog::AcceptSave << cfg << "cfg"
                                     << "*.cfg";
        QTest::newRow("OpenDialog2") << "OpenDialog2" << QFileDialog::AcceptOpen << cfg << "cfg"
                                     << "*.cfg";
    }
    void offerTheirFileKind() {
        QFETCH(QString, objectName);
        QFETCH(QFileDialog::AcceptMode, acceptMode);
        QFETCH(QStringList, filters);
        QFETCH(QString, suffix);
        QFETCH(QString, initialName);
        createStartValueSaveDialog(&window);
        createStartValueOpenDialog(&window);
        createChartStyleSaveDialog(&window);
        createChartStyleOpenDialog(&window);
        auto *dialog = window.findChild<QFileDialog *>(objectName);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), acceptMode);
        QCOMPARE(dialog->nameFilters(), filters);
        QCOMPARE(dialog->selectedNameFilter(), filters.first());
        QCOMPARE(dialog->defaultSuffix(), suffix);
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(fileNameEdit(dialog)->text(), initialName);
        qDeleteAll(window.findChildren<QFileDialog *>());
    }

    void saveDialogAddsTheExtensionAndRemembersTheName() {
        QFileDialog *dialog = createStartValueSaveDialog(&window);
        dialog->setDirectory(dir.path());
        onNextModal([](QWidget *modal) { typeName(modal, "Versuch 1"); });
        QCOMPARE(chooseFile(*dialog), std::optional<QString>(dir.filePath("Versuch 1.zgp")));

        QString offeredName;
        QString offeredFolder;
        onNextModal([&](QWidget *modal) {
            offeredName = fileNameEdit(modal)->text();
            offeredFolder = static_cast<QFileDialog *>(modal)->directory().path();
            static_cast<QDialog *>(modal)->reject();
        });
        QCOMPARE(chooseFile(*dialog), std::nullopt);
        QCOMPARE(offeredName, "Versuch 1.zgp");
        QCOMPARE(offeredFolder, dir.path());
    }

    void saveDialogAsksBeforeReplacingAFile() {
        QVERIFY(writeFile(dir.filePath("alt.zgp"), "old"));
        QFileDialog *dialog = createStartValueSaveDialog(&window);
        dialog->setDirectory(dir.path());
        const auto answerAndType = [](QMessageBox::StandardButton answer, bool *asked) {
            return [answer, asked](QWidget *modal) {
                onNextModal([answer, asked](QWidget *question) {
                    auto *box = qobject_cast<QMessageBox *>(question);
                    QVERIFY(box);
                    *asked = true;
                    box->button(answer)->click();
                });
                typeName(modal, "alt.zgp");
                if (answer == QMessageBox::No)
                    static_cast<QDialog *>(modal)->reject();
            };
        };

        bool asked = false;
        onNextModal(answerAndType(QMessageBox::No, &asked));
        QCOMPARE(chooseFile(*dialog), std::nullopt);
        QVERIFY(asked);

        asked = false;
        onNextModal(answerAndType(QMessageBox::Yes, &asked));
        QCOMPARE(chooseFile(*dialog), std::optional<QString>(dir.filePath("alt.zgp")));
        QVERIFY(asked);
        QCOMPARE(fileBytes(dir.filePath("alt.zgp")), QByteArray("old"));
    }

    void openDialogsPassOnNamesOfMissingFiles_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("chartStyle");
        QTest::newRow("start values") << "fehlt.zgp"
                                      << "fehlt.zgp" << false;
        QTest::newRow("start values, no extension added") << "fehlt"
                                                          << "fehlt" << false;
        QTest::newRow("chart style, extension added") << "stil"
                                                      << "stil.cfg" << true;
        QTest::newRow("chart style, CFG kept") << "STIL.CFG"
                                               << "STIL.CFG" << true;
    }
    void openDialogsPassOnNamesOfMissingFiles() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(bool, chartStyle);
        QFileDialog *dialog =
            chartStyle ? createChartStyleOpenDialog(&window) : createStartValueOpenDialog(&window);
        dialog->setDirectory(dir.path());
        onNextModal([typed](QWidget *modal) { typeName(modal, typed); });
        QCOMPARE(chooseFile(*dialog), std::optional<QString>(dir.filePath(chosen)));
    }

    void wrongMarkBoxOffersOnlyCancel() {
        const BoxSeen seen = boxShownBy([this] {
            showStartValueFileRefusal(&window, {StartValueFileFault::WrongMark,
                                                std::string(wrongStartValueFileMarkText)});
        });
        QCOMPARE(seen.title, "Fehler");
        QCOMPARE(seen.text, "         Falsche Datei !                     ");
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QStringList{"&Abbrechen"});
    }

    void otherFailuresShowTheProgramsErrorBox_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("text");
        QTest::newRow("unreadable")
            << int(StartValueFileFault::Unreadable) << "Versuch hinter dem Dateiende zu lesen.";
        QTest::newRow("unsafe value") << int(StartValueFileFault::UnsafeValue)
                                      << "Die Datei enthält einen ungültigen Wert:\nAnzahl "
                                         "Generationen = 0 (erlaubt: 1 bis 300).";
    }
    void otherFailuresShowTheProgramsErrorBox() {
        QFETCH(int, fault);
        QFETCH(QString, text);
        const BoxSeen seen = boxShownBy([&] {
            showStartValueFileRefusal(
                &window, {static_cast<StartValueFileFault>(fault), text.toStdString()});
        });
        QCOMPARE(seen.title, "Zygora");
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons.size(), 1);
    }

    void errorBoxShowsTheTextOfAnIoError() {
        const BoxSeen seen = boxShownBy([this] {
            showFileErrorBox(&window, IoError{IoErrorKind::FileNotFound, 2});
        });
        QCOMPARE(seen.title, "Zygora");
        QCOMPARE(seen.text, "Datei nicht gefunden.");
        QCOMPARE(seen.icon, QMessageBox::Critical);
    }
};

QTEST_MAIN(FileDialogsTest)
#include "tst_file_dialogs.moc"
