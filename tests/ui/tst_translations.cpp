/*
 * Loads each compiled-in client translation in turn and checks the same eight texts against the
 * wording expected in that language. The data function gives a language code and a list of
 * expected strings. The test function installs the matching translator, builds a second list from
 * live lookups and compares the two by position, so both lists have to keep the same order and
 * length. The translator is in force only while the lookups run, which keeps the rows independent
 * of each other.
 */
#include <QTranslator>
#include <QtTest>

#include "service/store/abstractstore.h"
#include "util/abstractdispatcher.h"
#include "util/phonenumberutil.h"

// The translations compiled into the resources, as the program looks its
// texts up: through the tr() of the classes that own them (the extraction
// must have given each text its class's full name), the fixed contexts of
// the number tables and the command line, and the plural forms of a count.
class TstTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Registers the resource collection by name, which Qt requires when resources are linked in
    // from a static library. The translators are loaded from :/locale/, so this has to run before
    // the first row.
    void initTestCase() { Q_INIT_RESOURCE(vx_resources); }

    void textsInTheLanguage_data()
    {
        // The code serves twice: as the ending of the translation's file name and as the language
        // handed to formatNumber().
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        // The dispatcher's time-out, the store's full disk, +49 and +1 876
        // (a NANP territory) and +1 204 (Canada, a country rule), the
        // command line's value name, one and three participants.
        QTest::newRow("en") << "en" << QStringList{"Request timeout", "Failed to store data, disk is nearly full",
                                                   "Germany",         "Jamaica",
                                                   "Canada",          "arguments, eg dial,*100",
                                                   "1 participant",   "3 participants"};
        // Singular and plural are the same noun in German, so the last two entries differ only in
        // the number filled in. The other rows also show which plural form was chosen.
        QTest::newRow("de") << "de"
                            << QStringList{"Zeitüberschreitung der Anfrage",
                                           "Daten konnten nicht gespeichert werden, der Datenträger ist fast voll",
                                           "Deutschland",
                                           "Jamaika",
                                           "Kanada",
                                           "Argumente, z. B. dial,*100",
                                           "1 Teilnehmer",
                                           "3 Teilnehmer"};
        // Canada is spelt here as in English, and so it is in the Italian and Dutch rows. The
        // German and Spanish rows are the ones that tell a translated Canada from the English one.
        QTest::newRow("fr") << "fr"
                            << QStringList{"Délai de la requête dépassé",
                                           "Impossible d'enregistrer les données, le disque est presque plein",
                                           "Allemagne",
                                           "Jamaïque",
                                           "Canada",
                                           "arguments, par ex. dial,*100",
                                           "1 participant",
                                           "3 participants"};
        QTest::newRow("es") << "es"
                            << QStringList{"Tiempo de espera de la solicitud agotado",
                                           "No se pudieron guardar los datos, el disco está casi lleno",
                                           "Alemania",
                                           "Jamaica",
                                           "Canadá",
                                           "argumentos, p. ej. dial,*100",
                                           "1 participante",
                                           "3 participantes"};
        QTest::newRow("it") << "it"
                            << QStringList{"Timeout della richiesta",
                                           "Impossibile salvare i dati, il disco è quasi pieno",
                                           "Germania",
                                           "Giamaica",
                                           "Canada",
                                           "argomenti, ad es. dial,*100",
                                           "1 partecipante",
                                           "3 partecipanti"};
        QTest::newRow("nl") << "nl"
                            << QStringList{"Time-out van het verzoek",
                                           "Gegevens konden niet worden opgeslagen, de schijf is bijna vol",
                                           "Duitsland",
                                           "Jamaica",
                                           "Canada",
                                           "argumenten, bijv. dial,*100",
                                           "1 deelnemer",
                                           "3 deelnemers"};
    }

    void textsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        QTranslator translator;
        // For "de" this asks for client_de in :/locale/; QTranslator adds the .qm suffix itself.
        QVERIFY(translator.load(QStringLiteral("client_") + language, QStringLiteral(":/locale/")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The order has to match the rows above. The lookups give finished strings, so the list
        // stays valid after the translator is removed. The phone numbers carry the 00 prefix: 0049
        // leads to Germany, 001 with 876 to Jamaica and 001 with 204 to Canada, which proves that
        // one shared country code is split by area. The source text "%n participant(s)" needs a
        // translation even in English, where the counts 1 and 3 become "1 participant" and "3
        // participants".
        const QStringList shown{
                util::AbstractDispatcher::tr("Request timeout"),
                service::store::AbstractStore::tr("Failed to store data, disk is nearly full"),
                util::PhoneNumberUtil::formatNumber(QStringLiteral("0049301234567"), language).country,
                util::PhoneNumberUtil::formatNumber(QStringLiteral("0018765551234"), language).country,
                util::PhoneNumberUtil::formatNumber(QStringLiteral("0012045551234"), language).country,
                QCoreApplication::translate("main", "arguments, eg dial,*100"),
                QCoreApplication::translate("GroupHeader", "%n participant(s)", nullptr, 1),
                QCoreApplication::translate("GroupHeader", "%n participant(s)", nullptr, 3),
        };
        // Done before the comparison because QCOMPARE leaves the function when it fails, and a
        // later line would then be skipped.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, expected);
    }
};

// Text lookups need an event-free core application only, so no display is required.
QTEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"
